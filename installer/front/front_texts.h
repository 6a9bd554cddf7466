// Every text the installer's start-up and extraction show. Defined in front_texts.cpp, which is
// compiled to Windows-1252 like the rest of the front end, so the bytes are the ones Windows shows.
#pragma once

namespace zendrix::texts {

extern const char kError[];              // caption of most error boxes
extern const char kCannotOpenFile[];     // caption; the text is the path
extern const char kCannotCloseFile[];    // caption; the text is the path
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

}  // namespace zendrix::texts
