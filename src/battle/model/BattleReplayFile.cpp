/*
 * Serialises a replay into a gzip file whose path is passed on for upload, and turns such a file
 * back into a replay. Reading tests the format first, then inflates under one limit for the
 * compressed size and one for the text, and leaves the content checks to the parse.
 */
#include "battle/model/BattleReplayFile.h"

#include "base/util/FileHelper.h"
#include "battle/model/BattleReplayModel.h"
#include "battle/model/BattleServices.h"
#include "engine/base/Log.h"
#include "engine/io/Gzip.h"

bool BattleReplayFile::upload(const BattleReplayModel& replay) {
    const std::string path = FileHelper::getWritablePath() + BattleServices::UPLOAD_FILE;
    const engine::WriteResult written = engine::writeGzipFile(path, replay.write());
    if (!written) {
        QV_LOGE("BattleReplayFile: the replay could not be written to %s; it is not uploaded", path.c_str());
        return false;
    }
    BattleServices::uploadReplay(path);
    // True means written and handed over; uploadReplay returns nothing, so a skipped upload is not
    // seen here.
    return true;
}

bool BattleReplayFile::read(const std::string& path, BattleReplayModel& replay) {
    if (!engine::isGzipFile(path)) {
        QV_LOGW("BattleReplayFile: %s is no gzip data; the replay is not used", path.c_str());
        return false;
    }
    std::string error;
    const std::optional<std::string> text =
        engine::inflateGzipFile(path, MAX_FILE_BYTES, BattleReplayModel::MAX_TEXT_BYTES, &error);
    if (!text) {
        QV_LOGW("BattleReplayFile: %s does not inflate (%s); the replay is not used", path.c_str(), error.c_str());
        return false;
    }
    return replay.parse(*text);
}
