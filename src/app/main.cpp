#include "app/phone_role.h"

int main(int argc, char** argv) {
  return rummy::RunPhone(argc, argv);
}
