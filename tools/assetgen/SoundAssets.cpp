/*
 * Synthesises a mono 16-bit WAV in memory for the entries of the sound table and hands each to the
 * package writer. Length and base frequency come from the manifest, and a missing entry or failed
 * write ends the run at once. The noise seed and path hash are fixed, so equal inputs give equal
 * bytes.
 */
#include "tools/assetgen/SoundAssets.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tools/assetgen/AssetLists.h"

namespace assetgen {

namespace {

void put16(std::string& out, uint16_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}

void put32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// 32-bit FNV-1a; the multiplication relies on unsigned wraparound.
uint32_t hashOf(const std::string& text) {
    uint32_t hash = 2166136261u;
    for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
    return hash;
}

}  // namespace

std::string makeWav(double seconds, double hz, int sampleRate) {
    const uint32_t samples = static_cast<uint32_t>(std::max(1.0, seconds * sampleRate));
    std::string out;
    out.reserve(44 + samples * 2);
    out += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 36 of the 44 header bytes plus the data.
    put32(out, 36 + samples * 2);
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, static_cast<uint32_t>(sampleRate));
    put32(out, static_cast<uint32_t>(sampleRate) * 2);
    put16(out, 2);
    put16(out, 16);
    out += "data";
    put32(out, samples * 2);
    // 20 ms, 441 samples at 22050 Hz, but at most a quarter of a short sound, so the ramps never
    // overlap.
    const double fade = std::min(0.02 * sampleRate, samples / 4.0);
    uint32_t noise = 12345;
    for (uint32_t i = 0; i < samples; ++i) {
        double envelope = std::min({1.0, i / std::max(fade, 1.0), (samples - 1 - i) / std::max(fade, 1.0)});
        double value;
        if (hz > 0) {
            value = std::sin(2 * M_PI * hz * i / sampleRate);
        } else {
            // Bits 16 to 30 of the generator map to -1 up to just below 1.
            noise = noise * 1103515245u + 12345u;
            value = ((noise >> 16) & 0x7FFF) / 16384.0 - 1.0;
        }
        put16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(value * envelope * 0.3 * 32767))));
    }
    return out;
}

bool writeSounds(const Manifest& manifest, PackageWriter& writer) {
    for (const TableEntry& sound : soundTable()) {
        const std::string& path = sound.paths[0];
        const ManifestEntry* entry = manifest.find("sound", path);
        if (!entry) {
            writer.fail("no sound entry for " + path);
            return false;
        }
        // Sounds of one folder differ in pitch by up to an octave, so that each is told apart.
        double hz = entry->number("hz", 440);
        // A remainder of 6 turns 440 Hz into 660; zero must stay zero to select noise.
        if (hz > 0) hz *= 1.0 + (hashOf(path) % 12) / 12.0;
        if (!writer.write(path, makeWav(entry->number("seconds", 0.3), hz))) return false;
    }
    return true;
}

}  // namespace assetgen
