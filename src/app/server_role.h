// `rummy server`: the table server, which needs no display.
#pragma once

namespace rummy {

int RunServer(int argc, char** argv);

}  // namespace rummy
