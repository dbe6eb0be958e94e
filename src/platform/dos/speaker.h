// The PC speaker and the millisecond delay.
#pragma once

namespace dos {

void sound(unsigned frequency_hz);
void nosound();
void delay(unsigned milliseconds);

}  // namespace dos
