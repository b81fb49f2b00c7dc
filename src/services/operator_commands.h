// What an operator does by hand: `rummy-services operator COMMAND ...`.
#pragma once

#include <QStringList>

#include "services/domain.h"

namespace rummy::services {

struct CommandResult {
  bool ok = true;
  QStringList lines;
};

// `words` are the command's name and its arguments. A command that fails changes nothing.
CommandResult RunOperatorCommand(Domain& domain, QStringList words);
QString OperatorHelp();

}  // namespace rummy::services
