/*
 * Turns the command-line texts and the UTF-8 text files into the Windows-1252 bytes of
 * PackageTexts, each checked against the limit of the header field that carries it.
 * LoadPackageTexts converts the title and INF name first, then looks the INF name up among the
 * input files, then loads the three optional files. Any failure throws PackError, so no partly
 * filled PackageTexts is returned.
 */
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

// The limit for the title, the INF name and the licence note; the message and the licence get
// kLengthField instead.
constexpr std::size_t kByteField = 255;
constexpr std::size_t kLengthField = 0x7FFFFFFF;  // signed 32-bit lengths

// An empty path means the option was not given and yields an empty text, which the stub reads as
// its own message or as no licence dialog. Otherwise the whole file is read as bytes and converted
// with CRLF line ends under the given limit.
std::string LoadTextFile(const std::filesystem::path& path, const TextLimit& limit) {
  if (path.empty()) return {};
  std::ifstream stream(path, std::ios::binary);
  if (!stream) throw PackError("cannot open the text file " + PathToUtf8(path));
  const std::string utf8((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
  // Only bad() is tested, because reaching the end sets eof and fail, and that is the normal end
  // of the iterator read.
  if (stream.bad()) throw PackError("cannot read the text file " + PathToUtf8(path));
  return ToWindows1252(utf8, PathToUtf8(path), LineEnds::kCrLf, limit);
}

// Builds the tail of the not-found message. It lists up to ten INF names as stored, converted to
// UTF-8, and case is folded only for the comparison. With 13 INF files it lists ten and ends in "
// and 3 more".
std::string InfFilesHeld(const std::vector<InputFile>& files) {
  constexpr std::size_t kShown = 10;
  std::vector<std::string> infs;
  for (const InputFile& file : files) {
    const std::string name = FoldCase(file.entryName);
    // The folded name is compared with ".INF", and size > 4 leaves out a name that is only the
    // extension.
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".INF") == 0) {
      infs.push_back(Windows1252ToUtf8(file.entryName));
    }
  }
  if (infs.empty()) return "the package holds no .inf file";
  std::string list = "the package holds " + infs.front();
  for (std::size_t i = 1; i < std::min(infs.size(), kShown); ++i) list += ", " + infs[i];
  if (infs.size() > kShown) list += " and " + std::to_string(infs.size() - kShown) + " more";
  return list;
}

// The entry of `files` named `infName` (Windows-1252); refused when there is none, listing the
// INF files there are, and when it lies in a sub-folder.
const InputFile& FindInfFile(const std::string& infName, const std::vector<InputFile>& files) {
  // Case is folded on both sides, so --inf setup.inf matches an entry SETUP.INF; the first match
  // in the order of `files` wins.
  const std::string wanted = FoldCase(infName);
  const auto inf = std::find_if(files.begin(), files.end(), [&](const InputFile& file) {
    return FoldCase(file.entryName) == wanted;
  });
  const std::string shown = Windows1252ToUtf8(infName);
  if (inf == files.end()) {
    throw PackError("--inf: " + shown + " is not a file of the package: the name is relative to "
                    "the input folder that holds the INF (a file given by itself goes by its own "
                    "name); " + InfFilesHeld(files));
  }
  // The stub hands the INF installer the work folder joined to the name.
  if (inf->entryName.find('/') != std::string::npos) {
    const std::string entry = Windows1252ToUtf8(inf->entryName);
    // The '/' is certain to be found because the check above saw one; for "drivers/x/setup.inf"
    // base is "setup.inf" and folder is "drivers/x".
    const std::string base = entry.substr(entry.rfind('/') + 1);
    const std::string folder = entry.substr(0, entry.rfind('/'));
    throw PackError("--inf: " + shown + " lies in the sub-folder " + folder + " of the package, "
                    "but the INF must stand at its top level with the files it installs beside "
                    "it: the system's INF installer looks for them in the INF's folder (missing, "
                    "it asks for a disk, and an unattended installation waits), and the "
                    "installer's clean-up leaves sub-folders behind; move " + base + " and its "
                    "files to the top of the input folder and give --inf " + base);
  }
  return *inf;
}

}  // namespace

PackageTexts LoadPackageTexts(const CreateOptions& options, const std::vector<InputFile>& files) {
  PackageTexts texts;
  // Command-line texts are converted as one line; the label in each limit names the text in an
  // error.
  texts.title = ToWindows1252(options.title, "--title", LineEnds::kOneLine, {kByteField, "title"});
  texts.infName = ToWindows1252(options.infName, "--inf", LineEnds::kOneLine, {kByteField, "INF name"});
  texts.inf = FindInfFile(texts.infName, files);
  texts.note = LoadTextFile(options.noteFile, {kByteField, "licence note"});
  texts.message = LoadTextFile(options.messageFile, {kLengthField, "message"});
  texts.licence = LoadTextFile(options.licenceFile, {kLengthField, "licence"});
  return texts;
}

// Windows-1252 holds one byte per character, so the dialog's 79-character limit is also a 79-byte
// limit.
std::string PasswordBytes(const std::string& utf8) {
  // The stub's password dialog takes at most 79 characters.
  return ToWindows1252(utf8, "--password", LineEnds::kOneLine, {79, "password"});
}

}  // namespace zendrix::pack
