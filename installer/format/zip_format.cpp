/*
 * Each call reads the volatile and subtracts one, so the signature only exists at run time.
 */
#include "zip_format.h"

namespace zendrix {
namespace {

volatile std::uint32_t localHeaderAbove = 0x04034B51u;
volatile std::uint32_t endRecordAbove = 0x06054B51u;

}  // namespace

std::uint32_t LocalHeaderSignature() { return localHeaderAbove - 1u; }
std::uint32_t EndRecordSignature() { return endRecordAbove - 1u; }

}  // namespace zendrix
