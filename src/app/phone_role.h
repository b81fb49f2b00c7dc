// The program as a player's phone, in a window on the desktop.
#pragma once

namespace rummy {

// Gives the program's exit code.
int RunPhone(int argc, char** argv);

}  // namespace rummy
