// Packages and ZIP streams made in memory for the front end's tests and fuzzer, plus a recording
// user interface and a scripted password dialog.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "installer_ui.h"
#include "package_header.h"
#include "package_source.h"
#include "unlock_entry.h"

namespace zendrix::test {

using Bytes = std::vector<std::uint8_t>;

inline constexpr std::uint16_t kNoonTime = 12 << 11;                      // 12:00:00
inline constexpr std::uint16_t kSampleDate = (2024 - 1980) << 9 | 7 << 5 | 14;  // 14 July 2024

struct TestEntry {
  enum class Sizes {
    kInHeader,               // no descriptor
    kInHeaderAndDescriptor,  // flag bit 3, sizes in both places
    kOnlyInDescriptor,       // flag bit 3, zeros in the header: what a writer to a pipe makes
    kOnlyInUnsignedDescriptor,
    kFlagWithoutDescriptor,  // flag bit 3, sizes in the header, and no descriptor after all
  };
  std::string name;
  Bytes data;
  std::uint16_t method = 8;
  Sizes sizes = Sizes::kInHeader;
  const char* password = nullptr;  // traditional encryption when set
  std::uint16_t time = kNoonTime;
  std::uint16_t date = kSampleDate;
};

// Local headers and data only, as the stub reads them.
Bytes ZipEntries(const std::vector<TestEntry>& entries);
// Offsets within a single entry made by ZipEntries.
inline constexpr std::size_t kCrcOffset = 14;
inline constexpr std::size_t kCompressedSizeOffset = 18;
inline constexpr std::size_t kUncompressedSizeOffset = 22;

struct TestPackage {
  PackageHeader header;
  std::string title, infName, note, message, licence;  // the last three are scrambled on the way
  Bytes zip;
  bool trailer = true;
};

// Stand-in for the stub: "MZ" and filler that holds no ZIP signature.
Bytes StubBytes(std::size_t size);

// The shape of a signed PE image's headers; the defaults are those of a sound PE32 image.
struct PeSigning {
  std::uint16_t magic = 0x10B;  // 0x20B: PE32+
  std::uint32_t directoryEntries = 16;
  std::uint16_t optionalHeaderSize = 0;  // 0: the standard size for the magic
  std::size_t bytesAfterTable = 0;
};

// A signed PE image: 512 bytes of headers with one empty section ending there, then `body`,
// `padding` zero bytes and a 16-byte certificate table that the security entry points at.
Bytes SignedImage(const Bytes& body, std::size_t padding, const PeSigning& signing = {});
// The header (lengths taken from the texts) with its texts, the ZIP stream and the trailer.
Bytes PackageBytes(const TestPackage& package);

class MemoryPackage final : public Package {
 public:
  explicit MemoryPackage(Bytes bytes) : bytes_(std::move(bytes)) {}
  std::int32_t Read(std::uint8_t* buffer, std::int32_t count) override;
  std::int32_t Seek(std::int32_t offset) override;
  std::uint32_t Size() const override { return static_cast<std::uint32_t>(bytes_.size()); }

 private:
  Bytes bytes_;
  std::size_t pos_ = 0;
};

struct ShownMessage {
  std::string text;
  std::string caption;
  bool operator==(const ShownMessage&) const = default;
};

class RecordingUi final : public InstallerUi {
 public:
  void ShowError(const char* text, const char* caption) override;
  bool AskForDisk(const char* text, const char* caption) override;
  void ShowProgress(const char* text) override { progress.emplace_back(text); }

  std::vector<ShownMessage> errors;
  std::vector<ShownMessage> diskPrompts;
  std::deque<bool> diskAnswers;  // OK while true; Cancel once they run out
  std::vector<std::string> progress;
};

// Answers the password dialog from a list; cancels once it runs out.
class ScriptedPrompt final : public PasswordPrompt {
 public:
  explicit ScriptedPrompt(std::vector<std::string> answers = {}) : answers_(std::move(answers)) {}
  int AskPassword(PasswordState& state) override;
  int asked = 0;

 private:
  std::vector<std::string> answers_;
};

}  // namespace zendrix::test
