// Writes one file as a local ZIP entry: deflated or stored, whichever is smaller, enciphered
// when a password is set. Data flows through fixed buffers, so any file size needs the same
// memory.
#pragma once

#include <string>

#include "input_files.h"
#include "staged_file.h"
#include "zip_records.h"

namespace zendrix::pack {

struct CompressionSettings {
  int level = 9;         // 0: store every file
  std::string password;  // Windows-1252; empty: no encryption
};

// Appends the entry at the file's write position and answers its record. Throws PackError when
// the file cannot be read or changes while it is packed.
ZipEntryRecord WriteEntry(StagedFile& out, const InputFile& file, const CompressionSettings& settings);

}  // namespace zendrix::pack
