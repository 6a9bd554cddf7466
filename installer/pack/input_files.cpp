/*
 * Turns the command line's inputs into the list of files a package holds, each with its
 * Windows-1252 entry name, size and modification time. CollectInputFiles handles each input in
 * turn. A folder goes to AddFolder, which walks it recursively, skips anything that is not a
 * regular file, the output package and excluded names, sorts what it found and passes each path to
 * Describe. A plain file is described under its own file name. Describe converts and checks the
 * entry name, calling WhyRefused only to word a refusal, then reads the size and time. Once every
 * input is gathered, names are compared after FoldCase so that no two entries differ only in case.
 */
#include "input_files.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <map>
#include <system_error>

#include "entry_name.h"
#include "glob_match.h"
#include "pack_error.h"
#include "path_text.h"
#include "windows1252.h"

namespace zendrix::pack {
namespace {

// The installer reads entry names into a buffer of 258 bytes.
constexpr TextLimit kNameLimit{255, "entry name"};

// Converts from the file clock to system_clock so the time fits a time_t; file_clock's epoch need
// not be the Unix one. Throws PackError when the time cannot be read.
std::time_t ModificationTime(const std::filesystem::path& path) {
  std::error_code error;
  const auto written = std::filesystem::last_write_time(path, error);
  if (error) throw PackError("cannot read the time of " + PathToUtf8(path) + ": " + error.message());
  const auto system = std::chrono::file_clock::to_sys(written);
  return std::chrono::system_clock::to_time_t(
      std::chrono::time_point_cast<std::chrono::system_clock::duration>(system));
}

// The one reason the installer refuses `name` (Windows-1252), in words.
std::string WhyRefused(const std::string& name) {
  // Reads name[0], so the name must not be empty.
  if (name[0] == '/' || name[0] == '\\') {
    return "it starts with a separator, which makes it absolute (\"\\\" in a file's name is one for Windows)";
  }
  std::size_t start = 0;
  // The loop runs one past the end so that the last part, which has no separator after it, is
  // checked too: for "a/b" the part "a" is cut when end is 1 and "b" when end is 3.
  for (std::size_t end = 0; end <= name.size(); ++end) {
    if (end < name.size() && name[end] != '/' && name[end] != '\\') continue;
    const std::string part = name.substr(start, end - start);
    start = end + 1;
    if (part.empty() || part == ".") continue;  // dropped, as Windows drops them
    const std::string quoted = "\"" + Windows1252ToUtf8(part) + "\"";
    std::size_t at = 0;
    // For kForbiddenCharacter, CheckEntryPart sets at to the index of the offending byte. The
    // first faulty part decides the message.
    switch (CheckEntryPart(part.data(), part.size(), at)) {
      case PartFault::kNone: break;
      case PartFault::kParent: return "the part \"..\" leads out of the installer's folder";
      case PartFault::kForbiddenCharacter: {
        const auto byte = static_cast<unsigned char>(part[at]);
        // A control character cannot be shown, so its code is printed instead.
        if (byte < 0x20) return "it holds the control character " + std::to_string(byte) + ", which Windows forbids in names";
        return "it holds the character " + std::string(1, part[at]) + ", which Windows forbids in names";
      }
      case PartFault::kEndsInDotOrSpace:
        return "the part " + quoted + " ends in a " + (part.back() == '.' ? "dot" : "space") +
               ", which Windows drops from names";
      case PartFault::kDeviceName: {
        // The device is the text before the part's first dot, upper-cased for the message:
        // "nul.txt" gives "NUL".
        std::string device = part.substr(0, part.find('.'));
        for (char& c : device) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return "the part " + quoted + " names the device " + device +
               " for Windows, whatever its extension";
      }
    }
  }
  // Reached when no part showed a fault, as for "./.", whose parts are all dropped.
  return "it leaves no name once \".\" parts are dropped";
}

// The entry name is the path relative to its input folder, or the bare file name. It is taken in
// generic form so separators are "/" on every platform, then converted to Windows-1252 within
// kNameLimit.
InputFile Describe(const std::filesystem::path& path, const std::filesystem::path& relative) {
  InputFile file;
  file.path = path;
  const std::u8string generic = relative.generic_u8string();
  // Copies the UTF-8 bytes into a char string, the form the conversion functions take.
  const std::string utf8Name(generic.begin(), generic.end());
  file.entryName = NameToWindows1252(utf8Name, PathToUtf8(path), kNameLimit);
  // The check runs on the converted bytes, the form the installer will see.
  if (!IsSafeEntryName(file.entryName.data(), file.entryName.size())) {
    throw PackError(PathToUtf8(path) + ": the entry name \"" + utf8Name +
                    "\" is one the installer refuses: " + WhyRefused(file.entryName) +
                    "; rename the file");
  }
  std::error_code error;
  file.size = std::filesystem::file_size(path, error);
  if (error) throw PackError("cannot read the size of " + PathToUtf8(path) + ": " + error.message());
  // kLargestPackage is 0x7FFFFFFF, so a file of exactly 2^31 - 1 bytes still passes.
  if (file.size > kLargestPackage) {
    throw PackError(PathToUtf8(path) + " is too large: a package holds less than 2 GiB, since the "
                    "installer cannot seek further without ZIP64");
  }
  file.modified = ModificationTime(path);
  return file;
}

// Patterns are matched against the "/"-separated relative name, so one pattern works on every
// platform. An empty excludes list excludes nothing.
bool IsExcluded(const std::filesystem::path& relative, const std::vector<std::string>& excludes) {
  const std::u8string generic = relative.generic_u8string();
  const std::string name(generic.begin(), generic.end());
  return std::any_of(excludes.begin(), excludes.end(),
                     [&](const std::string& pattern) { return GlobMatches(pattern, name); });
}

// Any error, such as the output not existing yet, counts as a different file, since equivalent
// then returns false.
bool IsSameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code error;
  return std::filesystem::equivalent(a, b, error);
}

void AddFolder(const std::filesystem::path& folder, const std::filesystem::path& output,
               const std::vector<std::string>& excludes, std::vector<InputFile>& files) {
  std::error_code error;
  std::vector<std::filesystem::path> found;
  // The walk stops at its first error, which is thrown after the loop. A single entry whose type
  // cannot be read only lands in unreadable.
  for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    // A broken link or a file gone meanwhile is no file to pack, not a failure of the walk.
    std::error_code unreadable;
    // Excludes see the path relative to the walked folder, the same path Describe turns into the
    // entry name.
    if (it->is_regular_file(unreadable) && !IsSameFile(it->path(), output) &&
        !IsExcluded(it->path().lexically_relative(folder), excludes)) {
      found.push_back(it->path());
    }
  }
  if (error) throw PackError("cannot read the folder " + PathToUtf8(folder) + ": " + error.message());
  // Sorting gives a fixed entry order whatever order the directory walk yields.
  std::sort(found.begin(), found.end());
  for (const auto& path : found) files.push_back(Describe(path, path.lexically_relative(folder)));
}

}  // namespace

// Upper-cases ASCII letters and the Windows-1252 letters that have a capital, and turns "\" into
// "/": "Readme.TXT" and "README.txt" both fold to "README.TXT".
std::string FoldCase(std::string name) {
  for (char& c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 'a' && byte <= 'z') c = static_cast<char>(byte - 0x20);
    // 0xE0 to 0xFE hold lower-case accented letters, each 0x20 above its capital. 0xF7 is the
    // division sign and has no capital.
    if (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7) c = static_cast<char>(byte - 0x20);
    // Their capitals sit 0x10 lower, at 0x8A, 0x8C and 0x8E.
    if (byte == 0x9A || byte == 0x9C || byte == 0x9E) c = static_cast<char>(byte - 0x10);  // š œ ž
    if (byte == 0xFF) c = static_cast<char>(0x9F);                                         // ÿ
    // The case steps above read the original byte, so each byte is changed at most once, and none
    // of them yields a backslash.
    if (c == '\\') c = '/';
  }
  return name;
}

// Inputs keep their command-line order. A status that cannot be read is neither folder nor file,
// so the input is reported as missing.
std::vector<InputFile> CollectInputFiles(const std::vector<std::filesystem::path>& inputs,
                                         const std::filesystem::path& output,
                                         const std::vector<std::string>& excludes) {
  std::vector<InputFile> files;
  for (const auto& input : inputs) {
    std::error_code error;
    const auto status = std::filesystem::status(input, error);
    if (std::filesystem::is_directory(status)) {
      AddFolder(input, output, excludes, files);
    } else if (std::filesystem::is_regular_file(status)) {
      // A single file is matched against excludes by its file name alone, the same name it is
      // packed under.
      if (!IsExcluded(input.filename(), excludes)) files.push_back(Describe(input, input.filename()));
    } else {
      throw PackError(PathToUtf8(input) + ": no such file or folder");
    }
  }
  // Checked after exclusions, so empty folders or inputs that are all excluded fail here.
  if (files.empty()) throw PackError("no file to pack: the inputs hold no file");
  // Keys are folded names. The pointers stay valid because files does not change during this loop.
  // The second file with a key fails and names both paths.
  std::map<std::string, const InputFile*> seen;
  for (const InputFile& file : files) {
    const auto [where, added] = seen.emplace(FoldCase(file.entryName), &file);
    if (!added) {
      throw PackError(PathToUtf8(file.path) + " and " + PathToUtf8(where->second->path) +
                      " would both be the entry " + Windows1252ToUtf8(file.entryName) +
                      " (Windows names ignore case)");
    }
  }
  return files;
}

}  // namespace zendrix::pack
