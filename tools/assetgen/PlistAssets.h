#pragma once
// The plist files of the package with their pictures: sprite sheets that carry the frame names
// the code asks for, and particle systems. Each particle file also holds an empty frame list, so
// that loading it as a sheet (the preloads do) succeeds without frames.

#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/Manifest.h"
#include "tools/assetgen/PackageWriter.h"

namespace assetgen {

bool writePlists(const Manifest& manifest, PackageWriter& writer, TextPainter& text);

// The picture of a particle system: a soft white dot of the size (particles take their colour
// from the system's colours).
Canvas particleDot(PixelSize size);
// The particle plist text of a manifest entry over the generator's defaults.
std::string particlePlistText(const ManifestEntry& entry, const std::string& pictureFile);

}  // namespace assetgen
