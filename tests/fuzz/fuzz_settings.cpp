// Stored settings (the user_settings file).
// Dictionary: settings
//
// The first byte picks the form: 'W' takes the rest as the lines between the header and the
// check line and adds both (so mutations reach the line reader rather than the CRC); anything
// else is taken as the file's bytes. Promises: a rejected file is kept aside byte for byte, an
// earlier rejected copy moves on unchanged, and later writes touch neither; an accepted file
// takes a change, is written again and reads back without complaint, and its own text is stable.

#include <zlib.h>

#include <cstdio>

#include "engine/io/UserSettings.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

const std::string kPath = std::string(fuzz::kWritable) + engine::UserSettings::kFileName;
const std::string kAside = kPath + ".corrupt";
const std::string kEarlier = "an earlier damaged file";

std::string wrapped(std::string_view lines) {
    std::string text = "quorvanti-settings 1\n";
    text.append(lines);
    char crc[16];
    const uLong value = crc32(0L, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size()));
    std::snprintf(crc, sizeof crc, "%08lx", static_cast<unsigned long>(value & 0xffffffffUL));
    return text + "end " + crc + "\n";
}

bool loadsCleanly(const std::string& bytes) {
    fuzz::files().remove(kAside);
    FUZZ_CHECK(fuzz::files().setFile(kPath, bytes));
    engine::UserSettings settings(kPath);
    return !fuzz::files().isFile(kAside) && fuzz::files().file(kPath) == bytes;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::text(data, size);
    const std::string file = !input.empty() && input[0] == 'W' ? wrapped(input.substr(1)) : std::string(input);
    fuzz::freshFiles();
    FUZZ_CHECK(fuzz::files().setFile(kPath, file));
    FUZZ_CHECK(fuzz::files().setFile(kAside, kEarlier));

    engine::UserSettings settings(kPath);
    // A rejected file moves the earlier copy on.
    const bool rejected = fuzz::files().isFile(kAside + ".1");
    if (rejected) {
        FUZZ_CHECK(fuzz::files().file(kAside) == file);
        FUZZ_CHECK(fuzz::files().file(kAside + ".1") == kEarlier);
        FUZZ_CHECK(!fuzz::files().isFile(kPath));
        FUZZ_CHECK(!settings.has("fuzz.probe"));
        settings.setString("fuzz.probe", "a\tb\\c\n");
        FUZZ_CHECK(fuzz::files().file(kAside) == file);
        FUZZ_CHECK(fuzz::files().file(kAside + ".1") == kEarlier);
        FUZZ_CHECK(loadsCleanly(*fuzz::files().file(kPath)));
        return 0;
    }
    FUZZ_CHECK(fuzz::files().file(kPath) == file);
    FUZZ_CHECK(fuzz::files().file(kAside) == kEarlier);

    // A change is written and read back; taking it out again leaves a stable text.
    const bool had = settings.has("fuzz.probe");
    const std::string before = settings.getString("fuzz.probe");
    settings.setString("fuzz.probe", "a\tb\\c\n");
    FUZZ_CHECK(settings.flush() && !settings.hasPendingChanges());
    const std::string changed = *fuzz::files().file(kPath);
    FUZZ_CHECK(loadsCleanly(changed));
    FUZZ_CHECK(engine::UserSettings(kPath).getString("fuzz.probe") == "a\tb\\c\n");
    settings.remove("fuzz.probe");
    if (had) settings.setString("fuzz.probe", before);
    FUZZ_CHECK(settings.flush());
    const std::string restored = *fuzz::files().file(kPath);
    FUZZ_CHECK(loadsCleanly(restored));
    engine::UserSettings reread(kPath);
    FUZZ_CHECK(reread.has("fuzz.probe") == had && reread.getString("fuzz.probe") == before);
    if (reread.has("fuzz.number")) return 0;
    reread.setInt("fuzz.number", -7);
    FUZZ_CHECK(reread.getInt("fuzz.number") == -7);
    reread.remove("fuzz.number");
    FUZZ_CHECK(fuzz::files().file(kPath) == restored);
    return 0;
}
