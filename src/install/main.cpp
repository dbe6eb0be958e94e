#include "install/installer.h"
#include "platform/host/host.h"

int main() {
  host::start_from_environment();
  return zorbel::install_main();
}
