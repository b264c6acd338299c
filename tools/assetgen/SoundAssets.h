#pragma once
// The sound files: short PCM WAV tones (16-bit mono, 22050 Hz) under the names the game uses.
// A zero frequency gives soft noise (rain).

#include <string>

#include "tools/assetgen/Manifest.h"
#include "tools/assetgen/PackageWriter.h"

namespace assetgen {

// The bytes of a WAV file: a tone of the frequency with a short fade in and out.
std::string makeWav(double seconds, double hz, int sampleRate = 22050);

bool writeSounds(const Manifest& manifest, PackageWriter& writer);

}  // namespace assetgen
