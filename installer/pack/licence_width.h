// The installer's licence field does not wrap: a line wider than the field is read only by
// scrolling sideways. `create` measures the licence's lines against the field and can wrap them.
#pragma once

#include <cstddef>
#include <string>

namespace zendrix::pack {

// The licence field of the stub's DLG_LIC is 296 dialog units wide. A dialog unit is a quarter
// of the dialog font's average character width, so the field spans about 74 characters; its
// vertical scroll bar takes about 3 of them and its border and margins one.
constexpr std::size_t kLicenceFieldCharacters = 70;

// The warning for a licence (Windows-1252, CR LF) with lines wider than the field, or an empty
// text. `wrapping`: the lines will go through WrapLicence, so only a word wider than the field
// still counts. Lines are numbered as in the licence given.
std::string LicenceWidthWarning(const std::string& licence, bool wrapping);

// Breaks every line wider than the field at its last space that keeps it within the field (a
// word wider than the field keeps a line of its own).
std::string WrapLicence(const std::string& licence);

}  // namespace zendrix::pack
