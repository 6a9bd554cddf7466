#include "draws.h"

#include <cmath>

namespace velmora {

namespace {

constexpr double kScale = 10000.0;

// u * factor in ten-thousandths; the factor has at most 17 bits, so the double product of a value
// with at most 36 significant bits is exact.
double ScaledProduct(double u, Fixed4 factor) {
  return u * static_cast<double>(factor.tenThousandths);
}

}  // namespace

int FloorTimes(double u, Fixed4 factor) {
  const double product = ScaledProduct(u, factor);
  // The quotient may round up onto a boundary the product does not reach; settle it exactly.
  auto k = static_cast<std::int64_t>(std::floor(product / kScale));
  if (product < static_cast<double>(k) * kScale) --k;
  if (product >= static_cast<double>(k + 1) * kScale) ++k;
  return static_cast<int>(k);
}

Fixed4 RoundedTimes(double u, Fixed4 factor) {
  // nearbyint under the default rounding mode rounds halves to even.
  return Fixed4{static_cast<std::int64_t>(std::nearbyint(ScaledProduct(u, factor)))};
}

}  // namespace velmora
