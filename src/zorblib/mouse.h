// The mouse layer: one routine per mouse driver function (interrupt 33h).
// Left button reports 1, right button 2; buttons are sampled, never queued.
#pragma once

#include <cstdint>

namespace zorbel {

void P_Interrupt_Mouse(int16_t L_Action);
void P_Reset_Mouse();
void P_Open_Mouse();
void P_Mostra_Mouse();
void P_Nascondi_Mouse();
void P_Close_Mouse();  // a driver reset: cursor hidden and centred
int16_t F_Left_Button();
int16_t F_Right_Button();
int16_t F_X_Mouse();
int16_t F_Y_Mouse();
void P_Pos_Mouse(int16_t L_X, int16_t L_Y);
void P_Window_Mouse(int16_t L_Top_X, int16_t L_Top_Y, int16_t L_Bottom_X, int16_t L_Bottom_Y);
int16_t F_Buttons();

// AX after the last driver call (the reset's answer: 0 when no driver).
int16_t mouse_ax();

}  // namespace zorbel
