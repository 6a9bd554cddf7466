/*
 * Cuts a finished package into volume files and names them: VolumeName derives each volume's path
 * from OUTPUT, VolumeCount gives how many volumes a size needs, and CommitVolumes reads the staged
 * package back in volumeSize pieces. Each piece goes to its own staged file, and the volumes are
 * committed only after all of them are written and closed.
 */
#include "volume_split.h"

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "pack_error.h"
#include "path_text.h"
#include "volume_name.h"

namespace zendrix::pack {

std::uint64_t VolumeCount(std::uint64_t totalSize, std::uint64_t volumeSize) {
  // Rounds up: 100 bytes in volumes of 40 need 3. A volumeSize of 0 means an unsplit package,
  // which is one volume.
  return volumeSize == 0 ? 1 : (totalSize + volumeSize - 1) / volumeSize;
}

std::filesystem::path VolumeName(const std::filesystem::path& output, unsigned index) {
  const std::string extension = PathToUtf8(output.extension());
  // The extension includes its dot, so ".EXE" has size 4. The check also runs for index 0, so an
  // unsuitable name is refused even for OUTPUT itself.
  if (extension.size() != 4) {
    throw PackError("a split package needs an output name with a three-character extension, "
                    "such as SETUP.EXE, not " + PathToUtf8(output.filename()));
  }
  if (index == 0) return output;
  std::string name = PathToUtf8(output);
  SetVolumeNumber(name.data(), index);
  return PathFromUtf8(name);
}

void CommitVolumes(const StagedFile& package, const std::filesystem::path& output,
                   std::uint64_t volumeSize) {
  std::ifstream in(package.TemporaryPath(), std::ios::binary);
  if (!in) throw PackError("cannot read back " + PathToUtf8(package.TemporaryPath()));
  std::vector<std::unique_ptr<StagedFile>> volumes;
  std::vector<char> buffer(64 * 1024);
  // Peeking before each volume means a package that ends exactly on a volume boundary gets no
  // empty trailing volume.
  for (unsigned index = 0; in.peek() != std::char_traits<char>::eof(); ++index) {
    volumes.push_back(std::make_unique<StagedFile>(VolumeName(output, index)));
    // A short read at the end of the package fails the stream, which ends this loop. gcount still
    // gives the bytes that were read, so the last piece is written whole.
    for (std::uint64_t left = volumeSize; left > 0 && in;) {
      const std::uint64_t wanted = left < buffer.size() ? left : buffer.size();
      in.read(buffer.data(), static_cast<std::streamsize>(wanted));
      volumes.back()->Write(buffer.data(), static_cast<std::size_t>(in.gcount()));
      left -= static_cast<std::uint64_t>(in.gcount());
    }
  }
  if (in.bad()) throw PackError("cannot read back " + PathToUtf8(package.TemporaryPath()));
  // Every volume is closed before any is committed, so a failing Close throws before a single
  // Commit has run.
  for (auto& volume : volumes) volume->Close();
  for (auto& volume : volumes) volume->Commit();
}

}  // namespace zendrix::pack
