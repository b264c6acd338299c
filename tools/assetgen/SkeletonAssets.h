#pragma once
// The skeletons of the package: for each entry of the skeleton table a JSON skeleton, its text
// atlas and the atlas picture, with the bones and the named animations of the manifest. The
// picture hangs on the first listed bone (the root when none is listed); every animation moves
// that bone a little and lasts the manifest's length.
//
// origin= in the manifest places the picture: "bottom" stands it on the origin (monsters),
// "pivot" puts the origin near its left end (weapons turning about their mount), anything else
// centres it. pages= adds pictures of the same size, each in a slot of its own, and then every
// page's picture is cut to the part that shows (its region keeps the place and the skeleton's
// size as its original, so it draws where the whole picture would); shows= lists, as
// "animation:picture", which of them an animation shows (an animation not listed shows them all).
// motion=still keeps the pictures where they are (scenery layers). An image line of a page's
// path gives that page its figure and colour.

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/skeleton/SkeletonData.h"
#include "tools/assetgen/Manifest.h"
#include "tools/assetgen/PackageWriter.h"
#include "tools/assetgen/SheetPacking.h"

namespace assetgen {

// Skeleton data of a manifest entry (the picture's region named after the file); pagePictures
// are the file names of the pictures, the main one first.
engine::RefPtr<engine::SkeletonData> buildSkeleton(const ManifestEntry& entry, const std::string& jsonPath,
                                                   PixelSize size, const std::vector<std::string>& pagePictures);

// A skeleton whose picture is packed points its atlas at the sheet (its own picture is still written).
bool writeSkeletons(const Manifest& manifest, const Packing& packing, PackageWriter& writer,
                    const std::string& fontFile);

}  // namespace assetgen
