// Feeds arbitrary bytes to the installer as its own file (the package at offset 0, or after the
// sections of a PE image, signed or not): start-up reads the header, texts and tail, then the
// walk extracts into a scratch folder, which is emptied after every input. Anything written
// outside it, a crash, a leak or undefined behaviour is a finding.
#include <cstdint>
#include <cstring>
#include <filesystem>

#include "crc32.h"
#include "extraction_walk.h"
#include "native_file_system.h"
#include "package_reader.h"
#include "pe_image_size.h"
#include "platform_files.h"
#include "test_packages.h"

namespace {

bool Administrator() { return true; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zendrix;
  static const test::ScratchFolder scratch;
  static const bool ready = (MakeCrcTable(), true);
  (void)ready;

  InstallerState state;
  const std::string work = scratch.Native() + "/work";
  std::strcpy(state.WorkDir, work.c_str());
  NativeFileSystem files;
  test::RecordingUi ui;  // every disk prompt is cancelled
  test::MemoryPackage ownFile(test::Bytes(data, data + size));
  const std::string ownPath = scratch.Native() + "/SETUP.EXE";  // no volumes beside it
  // A bare package starts at 0; one behind a PE image where its sections end, as tools find it.
  const StartUpInputs inputs{ownPath.c_str(), PeImageEnd(ownFile), Administrator};
  // A split package is joined from files that do not exist: the walk then has nothing to read.
  if (ReadPackage(files, ui, ownFile, inputs, state) == StartUpResult::kProceed &&
      state.MultiVolume == 0) {
    test::ScriptedPrompt prompt({"fuzz", "password"});
    ExtractEntries(ownFile, files, ui, prompt, state);
  }
  if (state.ArchiveHandle != nullptr) files.Close(state.ArchiveHandle);
  std::filesystem::remove_all(work);
  return 0;
}
