// DOS name patterns: '*' stands for any run of characters, '?' for one;
// letters match without regard to case.
#pragma once

#include <string>
#include <string_view>

namespace dos {

bool matches_pattern(std::string_view pattern, std::string_view name);

bool same_name_ignoring_case(std::string_view a, std::string_view b);
// The name in lower case: equal for names that are the same ignoring case.
std::string folded_name(std::string_view name);

// Case-insensitive order for names, ties broken by the bytes so it is total.
bool name_before(std::string_view a, std::string_view b);

}  // namespace dos
