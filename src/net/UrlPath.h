#pragma once
// Values from outside (server replies) that become part of a URL path.

#include <string>
#include <string_view>

namespace UrlPath {

// One path segment: letters, digits and "-._~" stay, every other byte is "%XX", so the value
// can neither leave its segment ("/", "..") nor start a query or fragment.
std::string escapeSegment(std::string_view value);

}  // namespace UrlPath
