/*
 * Builds integers, reals and bytes from one primitive, an even draw below a bound, so a generator
 * has to supply only that draw. One generator asks libsodium; the other steps a counter, so its
 * results depend on the seed and on how many draws came before.
 */
#include "platform/engine/random.h"

#include <sodium.h>

namespace engine {

int RandomSource::Range(int low, int high) {
  if (high <= low) return low;
  // Subtracted in 64 bits, as the full range overflows int: -2147483648 to 2147483647 gives
  // 4294967295, which still fits.
  const auto width = static_cast<std::uint32_t>(std::int64_t{high} - low);
  return static_cast<int>(std::int64_t{low} + Below(width));
}

double RandomSource::Real(double low, double high) {
  constexpr std::uint32_t kSteps = 1U << 30;
  return low + (high - low) * Below(kSteps) / kSteps;
}

QByteArray RandomSource::Bytes(int count) {
  QByteArray bytes(count, '\0');
  for (char& byte : bytes) byte = static_cast<char>(Below(256));
  return bytes;
}

SecureRandom::SecureRandom() {
  if (sodium_init() < 0) qFatal("No source of randomness is available.");
}

std::uint32_t SecureRandom::Below(std::uint32_t bound) {
  return randombytes_uniform(bound);
}

std::uint32_t SeededRandom::Below(std::uint32_t bound) {
  // A counter through a 64-bit mixer; against 32-bit bounds the remainder's bias is negligible.
  std::uint64_t mixed = state_ += 0x9E3779B97F4A7C15;
  mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
  mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
  mixed ^= mixed >> 31;
  // The state has already advanced, so a draw with a bound under 2 still uses up a step.
  return bound < 2 ? 0 : static_cast<std::uint32_t>(mixed % bound);
}

}  // namespace engine
