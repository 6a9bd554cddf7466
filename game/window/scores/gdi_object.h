#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace velmora::window::high_scores {

struct GdiObjectDeleter {
  void operator()(HGDIOBJ object) const { DeleteObject(object); }
};

// Owns a font, brush or pen and deletes it once; move-only.
template <class Handle>
using GdiObject = std::unique_ptr<std::remove_pointer_t<Handle>, GdiObjectDeleter>;

}  // namespace velmora::window::high_scores
