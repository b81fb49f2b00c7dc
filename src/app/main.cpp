/*
 * Runs the server if the first argument is exactly "server", and the phone otherwise, also without
 * arguments.
 */
#include <string_view>

#include "app/phone_role.h"
#include "app/server_role.h"

int main(int argc, char** argv) {
  const bool server = argc > 1 && std::string_view(argv[1]) == "server";
  return server ? rummy::RunServer(argc, argv) : rummy::RunPhone(argc, argv);
}
