#include "platform/dos/speaker.h"

#include "platform/dos/host_port.h"

namespace dos {

void sound(unsigned frequency_hz) {
  host::sound(frequency_hz);
}
void nosound() {
  host::nosound();
}
void delay(unsigned milliseconds) {
  host::delay(milliseconds);
}

}  // namespace dos
