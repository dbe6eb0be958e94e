// Drive names: one letter and a colon, in either case. Each drive stands for a
// directory of this machine: ZORBEL_DRIVE_<LETTER> (upper case letter) names
// it, and C: is the user's home directory unless ZORBEL_DRIVE_C says otherwise.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dos {

// "c:", "Q:": exactly a letter and a colon.
bool is_drive_name(std::string_view text);

// The directory that stands for the drive's root, or nothing when the letter
// has none (an unset or empty variable; C: without a home directory).
std::optional<std::string> drive_directory(char letter);

}  // namespace dos
