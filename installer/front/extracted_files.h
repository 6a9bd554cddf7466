// The files an extraction created, kept so that the clean-up can delete every one of them.
#pragma once

#include <cstdint>

#include "path_routines.h"

namespace zendrix {

class ExtractedFileList {
 public:
  ExtractedFileList() = default;
  ExtractedFileList(const ExtractedFileList&) = delete;
  ExtractedFileList& operator=(const ExtractedFileList&) = delete;
  ~ExtractedFileList();

  // Appends a copy of `path`; false when no memory is left for it.
  bool Add(const char* path);
  void Clear();

  std::uint32_t Count() const { return count_; }
  // The index-th path, 0 first; index below Count().
  const char* Path(std::uint32_t index) const { return paths_[index].text; }

 private:
  PathText* paths_ = nullptr;
  std::uint32_t count_ = 0;
  std::uint32_t capacity_ = 0;
};

}  // namespace zendrix
