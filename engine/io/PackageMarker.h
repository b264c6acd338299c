#pragma once
// The file that marks a folder as a generated application package: the asset generator writes it,
// hosts check for it before they run on a folder.

namespace engine {

inline constexpr const char* kPackageMarker = ".qv_package";

}  // namespace engine
