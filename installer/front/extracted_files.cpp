#include "extracted_files.h"

#include <cstdlib>
#include <cstring>

namespace zendrix {

ExtractedFileList::~ExtractedFileList() { std::free(paths_); }

bool ExtractedFileList::Add(const char* path) {
  if (count_ == capacity_) {
    // Doubling keeps the copies few; 32 slots cover a typical package without a second step.
    const std::uint32_t capacity = capacity_ == 0 ? 32 : capacity_ * 2;
    void* grown = std::realloc(paths_, capacity * sizeof(PathText));
    if (grown == nullptr) return false;
    paths_ = static_cast<PathText*>(grown);
    capacity_ = capacity;
  }
  paths_[count_++] = BufferToString(path, kMaxPathText);
  return true;
}

void ExtractedFileList::Clear() { count_ = 0; }

}  // namespace zendrix
