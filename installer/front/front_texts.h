// Every text the installer shows: start-up, extraction, dialogs, hand-over and clean-up. Defined
// in front_texts.cpp, which is compiled to Windows-1252 like the rest of the front end, so the
// bytes are the ones Windows shows.
#pragma once

namespace zendrix::texts {

extern const char kError[];              // caption of most error boxes
extern const char kCannotOpenFile[];     // caption; the text is the path
// Caption when an extracted file will not close (the text is its path); the text when the
// package itself will not close at exit.
extern const char kCannotCloseFile[];
extern const char kDirectoryError[];     // caption; the text is the folder path
extern const char kAdministratorOnly[];
extern const char kCorruptPackage[];
extern const char kInsertDisk[];         // followed by the disk number and ".."
extern const char kJoinFailed[];
extern const char kDefaultMessage[];
extern const char kReadError[];
extern const char kInvalidFilename[];
extern const char kUnknownMethod[];
extern const char kExtractionError[];
extern const char kExtractionErrorStatus[];
extern const char kProgressPrefix[];     // four CR LF and "  Extraction: ", then the path
extern const char kTruncatedEntry[];
extern const char kZip64Entry[];
extern const char kSizesInDescriptor[];

// The dialogs.
extern const char kInstallButton[];
extern const char kCloseButton[];
extern const char kInfoButton[];
extern const char kOkButton[];
extern const char kInstalling[];
extern const char kInstallDone[];
extern const char kLicenceInfoCaption[];
extern const char kLicenceCaption[];
extern const char kLicenceInstruction[];
extern const char kAcceptButton[];
extern const char kCancelButton[];
extern const char kPasswordCaption[];
extern const char kDeletingPrefix[];  // four CR LF and "Efface ", then the path

// The hand-over to the INF installer.
extern const char kInstallerNotStarted[];
extern const char kFatalError[];  // followed by the system's error code

}  // namespace zendrix::texts
