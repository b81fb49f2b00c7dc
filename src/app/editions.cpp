/*
 * Finds an edition by the position of its name: "gavrinel" at index 1 becomes Edition::Gavrinel,
 * so names and enumerators must keep the same order. An unknown name gives nullopt.
 */
#include "app/editions.h"

#include <QString>

namespace rummy {

std::optional<Edition> EditionNamed(QStringView name) {
  for (std::size_t i = 0; i < kEditionNames.size(); ++i) {
    if (name == QLatin1String(kEditionNames[i])) return static_cast<Edition>(i);
  }
  return std::nullopt;
}

}  // namespace rummy
