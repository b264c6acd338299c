#pragma once
// The whole package, step by step: pictures, plists, sounds, fonts, data and shader copies,
// skeletons.

#include <string>

namespace assetgen {

struct GenerationResult {
    int files = 0;
    std::string error;  // empty on success
};

// sourceRoot holds assets/ and the tables; the package is written into outDir.
GenerationResult generatePackage(const std::string& sourceRoot, const std::string& outDir);

}  // namespace assetgen
