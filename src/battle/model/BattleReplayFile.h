#pragma once
// The replay on disk: the local recording written gzip-compressed for the upload, and a
// downloaded opponent replay read back (bounded, checked, then parsed).

#include <cstddef>
#include <string>

class BattleReplayModel;

class BattleReplayFile {
public:
    // The largest compressed file that is read.
    static constexpr std::size_t MAX_FILE_BYTES = 4u << 20;

    // Writes the replay gzip-compressed to "battle.json" in the writable directory and hands it to
    // the upload; false (logged) when the file could not be written.
    static bool upload(const BattleReplayModel& replay);
    // Reads a gzip replay file into the replay; false (logged, the replay unchanged) when the file
    // is not gzip, is corrupt, inflates beyond the text limit or is rejected by the parse.
    static bool read(const std::string& path, BattleReplayModel& replay);
};
