#pragma once

// Every French text the dialogs put on screen. The source is UTF-8; the dialogs library is
// compiled with -fexec-charset=CP1252, so these arrays hold the Windows-1252 bytes that the
// ANSI calls expect.

namespace zendrix::texts {

inline constexpr char kInstallButton[] = "&Installer";
inline constexpr char kCloseButton[] = "&Quitter";
inline constexpr char kInfoButton[] = "&Info";
inline constexpr char kOkButton[] = "&OK";
inline constexpr char kInstalling[] =
    "\r\n\r\n\r\nMise à jour du système:\r\n\r\nVeuillez patienter...";
inline constexpr char kInstallDone[] = "\r\n\r\n\r\n\r\nInstallation complétée avec succès!";
inline constexpr char kLicenceInfoCaption[] = "License Information";

inline constexpr char kLicenceCaption[] = "Informations sur la licence...";
inline constexpr char kLicenceInstruction[] =
    "Pour continuer l'installation, vous devez accepter les termes de cette licence.";
inline constexpr char kAcceptButton[] = "J'accepte";
inline constexpr char kCancelButton[] = "&Annule";

inline constexpr char kPasswordCaption[] = "Veuillez saisir le mot de passe pour continuer...";

inline constexpr char kDeletingPrefix[] = "\r\n\r\n\r\n\r\nEfface ";
inline constexpr char kErrorCaption[] = "Erreur";
inline constexpr char kInstallerNotStarted[] = "N'a pu initialiser l'installation.";
inline constexpr char kCannotClosePackage[] = "Impossible de fermer le fichier...";
inline constexpr char kFatalError[] = "Erreur fatale n° ";

}  // namespace zendrix::texts
