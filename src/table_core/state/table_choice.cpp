/*
 * Gives a game mode as the text of its enumerator; a value outside the enum reads "NONE" too.
 */
#include "table_core/state/table_choice.h"

namespace rummy {

QString NameOf(GameMode mode) {
  switch (mode) {
    case GameMode::POINTRUMMY:
      return "POINTRUMMY";
    case GameMode::DEALRUMMY:
      return "DEALRUMMY";
    case GameMode::POOLRUMMY:
      return "POOLRUMMY";
    case GameMode::NONE:
      break;
  }
  return "NONE";
}

}  // namespace rummy
