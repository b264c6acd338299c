#pragma once
// Values from outside (server replies, social ids) that become part of a URL or a form.

#include <string>
#include <string_view>

namespace UrlPath {

// Letters, digits and "-._~" stay, every other byte is "%XX" (upper case).
std::string escape(std::string_view value);

// One path segment, escaped as above, so that the value can neither leave its segment ("/",
// "..") nor start a query or fragment.
std::string escapeSegment(std::string_view value);

}  // namespace UrlPath
