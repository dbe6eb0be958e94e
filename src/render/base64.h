// Base64 (RFC 4648, with padding), for pictures embedded in SVG as data URIs.
#pragma once

#include <string>
#include <string_view>

namespace zorbel::render {

std::string base64(std::string_view bytes);

}  // namespace zorbel::render
