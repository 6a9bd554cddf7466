/*
 * Collects the warnings `create` reports, or with --strict refuses. They cover install sections
 * the chosen entry point runs but the INF lacks, dialogs that stop an unattended install, files in
 * sub-folders, a password too long for the installer's field, and a stub whose program image does
 * not end where the file does. Each check appends one text, so the caller can print them all or
 * join them into a single refusal. The stub check wraps the bytes in StubImage, so the installer's
 * PE reader can measure them.
 */
#include "create_warnings.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <utility>

#include "inf_sections.h"
#include "pack_error.h"
#include "package_source.h"
#include "path_text.h"
#include "pe_image_size.h"
#include "windows1252.h"

namespace zendrix::pack {
namespace {

// The password field of the stub's DLG_PASS is 181 dialog units wide and does not scroll. A
// dialog unit is a quarter of the dialog font's average character width, so the field shows
// about 45 characters, one of which the border and margins take.
constexpr std::size_t kPasswordFieldCharacters = 44;

// The stub's bytes as the installer's own PE reader sees a file.
class StubImage final : public Package {
 public:
  // Holds only a reference to the bytes, so the vector must outlive the image; CreateWarnings uses
  // it only within its own call.
  explicit StubImage(const std::vector<char>& bytes) : bytes_(bytes) {}
  std::int32_t Read(std::uint8_t* buffer, std::int32_t count) override {
    // A position past the end leaves 0 bytes, and a negative count is read as 0; in both cases
    // Read returns 0.
    const std::size_t left = bytes_.size() - std::min(position_, bytes_.size());
    const std::size_t got = std::min(left, static_cast<std::size_t>(std::max(count, 0)));
    if (got != 0) std::memcpy(buffer, bytes_.data() + position_, got);
    position_ += got;
    return static_cast<std::int32_t>(got);
  }
  std::int32_t Seek(std::int32_t offset) override {
    // Any offset is accepted; a later read beyond the end returns 0 instead of failing.
    position_ = static_cast<std::size_t>(offset);
    return offset;
  }
  std::uint32_t Size() const override { return static_cast<std::uint32_t>(bytes_.size()); }

 private:
  const std::vector<char>& bytes_;
  std::size_t position_ = 0;
};

// Example: ("the licence dialog", "--licence") gives "--unattended with --licence: the licence
// dialog waits for the user, ...; drop --licence or --unattended".
std::string UnattendedStops(const char* what, const char* option) {
  return std::string("--unattended with ") + option + ": " + what +
         " waits for the user, so the installation does not run on its own; drop " + option +
         " or --unattended";
}

// The install sections the entry point runs that the INF lacks, as one warning ("" if none).
std::string MissingInstallSections(const InputFile& inf, bool advpack) {
  std::ifstream in(inf.path, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Reading to the end sets eof, so only a failure without eof, such as a file that would not
  // open, is refused.
  if (!in.good() && !in.eof()) throw PackError("cannot read the INF file " + PathToUtf8(inf.path));
  const std::set<std::string> names = InfSectionNames(text);
  // Each name is folded with FoldCase before it is looked up in the INF's section names.
  const auto declares = [&](const char* name) { return names.count(FoldCase(name)) != 0; };
  std::string missing;
  int count = 0;
  for (const InstallSection& section : SectionsTheInstallerRuns(advpack)) {
    if (declares(section.name)) continue;
    // Builds text such as "[A] (x), [B] (y)": a comma before every name but the first, each
    // followed by the step that runs it.
    missing += std::string(count++ == 0 ? "" : ", ") + "[" + section.name + "] (" + section.runBy + ")";
  }
  if (count == 0) return "";
  std::string warning = Windows1252ToUtf8(inf.entryName) + " has no section " + missing +
                        (count == 1 ? ": that step installs nothing; add the section ("
                                    : ": those steps install nothing; add the sections (") +
                        (advpack ? "'zendrix-pack inf --advpack'" : "'zendrix-pack inf'") +
                        " writes a starting INF with every section)";
  // An INF written for the other entry point is the likely cause.
  const bool other = advpack ? declares("DefaultInstall")
                             : declares("DefaultInstall2") || declares("DefaultInstall2.ntx86");
  // The hint is added only when the INF holds the other entry point's sections, for example
  // [DefaultInstall] while --advpack is given.
  if (other) {
    warning += advpack ? ", or drop --advpack: the INF has the classic entry point's [DefaultInstall]"
                       : ", or give --advpack: the INF has advpack's [DefaultInstall2] sections";
  }
  return warning;
}

}  // namespace

std::vector<std::string> CreateWarnings(const CreateOptions& options,
                                        const std::vector<InputFile>& files, const InputFile& inf,
                                        const std::vector<char>& stub, const std::string& password) {
  std::vector<std::string> warnings;
  if (std::string missing = MissingInstallSections(inf, options.useAdvpack); !missing.empty()) {
    warnings.push_back(std::move(missing));
  }
  if (options.unattended) {
    if (!options.messageFile.empty()) warnings.push_back(UnattendedStops("the main dialog with its message", "--message"));
    if (!options.licenceFile.empty()) warnings.push_back(UnattendedStops("the licence dialog", "--licence"));
    if (!password.empty()) warnings.push_back(UnattendedStops("the password dialog", "--password"));
  }
  // A '/' in an entry name marks a sub-folder. The first such entry serves as the example, and all
  // of them are counted.
  const auto nested = std::find_if(files.begin(), files.end(), [](const InputFile& file) {
    return file.entryName.find('/') != std::string::npos;
  });
  if (nested != files.end()) {
    const auto count = std::count_if(files.begin(), files.end(), [](const InputFile& file) {
      return file.entryName.find('/') != std::string::npos;
    });
    warnings.push_back(std::to_string(count) + " file(s) lie in sub-folders (such as " +
                       Windows1252ToUtf8(nested->entryName) +
                       "): the installer's clean-up deletes the files it extracted but not their "
                       "folders, so the work folder stays behind on the user's disk; put every "
                       "file at the top level");
  }
  // `password` is in Windows-1252, one byte per character, so its size is its character count.
  if (password.size() > kPasswordFieldCharacters) {
    warnings.push_back("--password has " + std::to_string(password.size()) +
                       " characters, but the installer's password field shows about " +
                       std::to_string(kPasswordFieldCharacters) +
                       " and does not scroll: the user cannot type it; choose a shorter one");
  }
  StubImage image(stub);
  // PeImageEnd returns 0 when the bytes are no Windows program, and otherwise the offset where the
  // image ends. That offset must equal the stub's size, or the warning below is added.
  const std::uint32_t imageEnd = PeImageEnd(image);
  if (imageEnd != stub.size()) {
    const std::string size = std::to_string(stub.size());
    warnings.push_back(
        imageEnd == 0
            ? "the stub is " + size + " bytes but no Windows program, so nothing reads the "
                  "package it carries; use the zendrix.exe of the build"
            : "the stub is " + size + " bytes but reads its package at " +
                  std::to_string(imageEnd) +
                  " (where its program ends): the installer will not find the package; use "
                  "the zendrix.exe of the build, not a signed or already packed copy");
  }
  return warnings;
}

}  // namespace zendrix::pack
