// Chance, handed in: unpredictable in the programs, repeatable in tests.
#pragma once

#include <QByteArray>
#include <cstdint>
#include <iterator>
#include <utility>

namespace engine {

class RandomSource {
 public:
  virtual ~RandomSource() = default;

  // Each of 0 to `bound` - 1 with equal chance; 0 when `bound` is under 2.
  virtual std::uint32_t Below(std::uint32_t bound) = 0;

  // From `low` up to, but without, `high`; `low` when the range is empty.
  int Range(int low, int high);
  double Real(double low, double high);
  QByteArray Bytes(int count);

  template <class Items>
  void Shuffle(Items& items) {
    for (auto left = static_cast<std::uint32_t>(std::size(items)); left > 1; --left) {
      std::swap(items[left - 1], items[Below(left)]);
    }
  }
};

class SecureRandom final : public RandomSource {
 public:
  SecureRandom();
  std::uint32_t Below(std::uint32_t bound) override;
};

// The same seed gives the same draws on every machine.
class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(std::uint64_t seed) : state_(seed) {}
  std::uint32_t Below(std::uint32_t bound) override;

 private:
  std::uint64_t state_;
};

}  // namespace engine
