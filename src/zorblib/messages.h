// The message box and the information page.
#pragma once

#include <cstdint>

namespace zorbel {

// The message box's messages, by number.
inline constexpr int16_t kOnlyWithoutGrid =
    1;  // "This oparation will be done" / "only witouth the grid"
inline constexpr int16_t kInsertionError = 2;      // "Error during data insertin"
inline constexpr int16_t kNotAllowed = 3;          // "Operation not alowed"
inline constexpr int16_t kTableFullMessage = 4;    // "Vector database is full"
inline constexpr int16_t kMaxEightCharacters = 5;  // "Max 8 Carachters"
inline constexpr int16_t kFileNotFound = 6;        // "File not found"
inline constexpr int16_t kGridTooHigh = 7;         // "Grid level too high"
inline constexpr int16_t kFileOrGridRefused = 8;   // "File not found or grid" / "is not alowed"
inline constexpr int16_t kNotEditable = 9;         // "Not editable vector"
inline constexpr int16_t kFilledImage = 10;        // "Impossible to edit a" / "filled image"

// Beeps, shows message y for three seconds, then puts back the clean screen.
void errore(int16_t y);

// Draws the information page in the message port.
void info();

}  // namespace zorbel
