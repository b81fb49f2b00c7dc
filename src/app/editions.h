// The arrangements of the phone's screens. Each edition adds the pages and tab bar of its own and
// may redraw shared pages its own way; the logic behind them is shared.
#pragma once

#include <QStringView>
#include <optional>

#include "foundation/pages/ui_controller.h"

namespace rummy {

enum class Edition { Standard, Gavrinel, Hesteray };

// The launch option's names, in the order that `--help` lists them.
inline constexpr std::array kEditionNames{"standard", "gavrinel", "hesteray"};
std::optional<Edition> EditionNamed(QStringView name);

// Landscape, with the wheel, the scrolling menu and the standard wallet.
void AddStandardEdition(engine::Scene& scene, UIController& ui);
// Portrait, with the bottom tab bar and the wallet tab.
void AddGavrinelEdition(engine::Scene& scene, UIController& ui);
// Portrait, with its own tabs and bank tab.
void AddHesterayEdition(engine::Scene& scene, UIController& ui);

}  // namespace rummy
