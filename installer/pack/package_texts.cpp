#include "package_texts.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>

#include "pack_error.h"
#include "path_text.h"
#include "windows1252.h"

namespace zendrix::pack {
namespace {

constexpr std::size_t kByteField = 255;
constexpr std::size_t kLengthField = 0x7FFFFFFF;  // signed 32-bit lengths

std::string LoadTextFile(const std::filesystem::path& path, const TextLimit& limit) {
  if (path.empty()) return {};
  std::ifstream stream(path, std::ios::binary);
  if (!stream) throw PackError("cannot open the text file " + PathToUtf8(path));
  const std::string utf8((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
  if (stream.bad()) throw PackError("cannot read the text file " + PathToUtf8(path));
  return ToWindows1252(utf8, PathToUtf8(path), LineEnds::kCrLf, limit);
}

}  // namespace

PackageTexts LoadPackageTexts(const CreateOptions& options, const std::vector<InputFile>& files) {
  PackageTexts texts;
  texts.title = ToWindows1252(options.title, "--title", LineEnds::kOneLine, {kByteField, "title"});
  texts.infName = ToWindows1252(options.infName, "--inf", LineEnds::kOneLine, {kByteField, "INF name"});
  // The stub builds a Windows path from the INF name, so it keeps Windows separators.
  std::replace(texts.infName.begin(), texts.infName.end(), '/', '\\');
  const std::string wanted = FoldCase(texts.infName);
  const bool inPackage = std::any_of(files.begin(), files.end(), [&](const InputFile& file) {
    return FoldCase(file.entryName) == wanted;
  });
  if (!inPackage) {
    throw PackError("--inf: " + options.infName + " is not a file of the package");
  }
  texts.note = LoadTextFile(options.noteFile, {kByteField, "licence note"});
  texts.message = LoadTextFile(options.messageFile, {kLengthField, "message"});
  texts.licence = LoadTextFile(options.licenceFile, {kLengthField, "licence"});
  return texts;
}

std::string PasswordBytes(const std::string& utf8) {
  // The stub's password dialog takes at most 79 characters.
  return ToWindows1252(utf8, "--password", LineEnds::kOneLine, {79, "password"});
}

}  // namespace zendrix::pack
