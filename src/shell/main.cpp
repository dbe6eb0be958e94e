#include "platform/host/host.h"
#include "shell/startup.h"

int main() {
  host::start_from_environment();
  return zorbel::zorbel_main();
}
