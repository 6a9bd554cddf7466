/*
 * Defines the texts declared in front_texts.h as constant zero-terminated arrays. Start-up, the
 * extraction and the dialogs pass them to the user interface as message texts, captions, button
 * labels and status lines, some with a path or number added after them.
 */
#include "front_texts.h"

namespace zendrix::texts {

const char kError[] = "Erreur";
const char kCannotOpenFile[] = "Impossible d'ouvrir le fichier...";
const char kCannotCloseFile[] = "Impossible de fermer le fichier...";
const char kDirectoryError[] = "Error in directory ..";
// ReadPackage shows this when the header asks for an administrator and the administrator check
// answers false; start-up then stops.
const char kAdministratorOnly[] =
    "Ce programme ne peut être installé que par l'Administrateur du Système.";
// Start-up shows this for a header cut short after its magic, for texts the package cannot supply,
// and for a tail that fails its check.
const char kCorruptPackage[] =
    "Le fichier est corrompu. Veuillez obtenir une nouvelle copie de ce fichier.";
const char kInsertDisk[] = "Veuillez insérer le disque n° ";
const char kJoinFailed[] = "L'archive d'installation n'a pu être créée.";
const char kDefaultMessage[] =
    "\r\r\rVeuillez cliquer sur \"Installer\" pour lancer l'installation.";
const char kReadError[] = "Error reading archive.";
const char kInvalidFilename[] = "Invalid filename.";
const char kUnknownMethod[] = "Type de compression inconnu";
const char kExtractionError[] = "Erreur d'extraction du fichier(s).";
const char kExtractionErrorStatus[] = "Error extracting file(s).";
const char kProgressPrefix[] = "\r\n\r\n\r\n\r\n  Extraction: ";
const char kTruncatedEntry[] = "L'archive est incomplète : un fichier s'arrête avant sa fin.";
const char kZip64Entry[] = "Format ZIP64 non pris en charge : un fichier est trop grand.";
const char kSizesInDescriptor[] =
    "Fichier sans taille dans l'en-tête de l'archive : format non pris en charge.";

const char kInstallButton[] = "&Installer";
const char kCloseButton[] = "&Quitter";
const char kInfoButton[] = "&Info";
const char kOkButton[] = "&OK";
const char kInstalling[] = "\r\n\r\n\r\nMise à jour du système:\r\n\r\nVeuillez patienter...";
const char kInstallDone[] = "\r\n\r\n\r\n\r\nInstallation complétée avec succès!";
const char kLicenceInfoCaption[] = "License Information";
const char kLicenceCaption[] = "Informations sur la licence...";
const char kLicenceInstruction[] =
    "Pour continuer l'installation, vous devez accepter les termes de cette licence.";
const char kAcceptButton[] = "J'accepte";
const char kCancelButton[] = "&Annule";
const char kPasswordCaption[] = "Veuillez saisir le mot de passe pour continuer...";
const char kDeletingPrefix[] = "\r\n\r\n\r\n\r\nEfface ";

const char kInstallerNotStarted[] = "N'a pu initialiser l'installation.";
const char kFatalError[] = "Erreur fatale n° ";

}  // namespace zendrix::texts
