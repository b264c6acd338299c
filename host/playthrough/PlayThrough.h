#pragma once
// The game's play-through: its segments in play order on a script runner.

#include <memory>
#include <string>

#include "ScriptRunner.h"

namespace host::playthrough {

// The runner of every segment, writing its pictures into the directory through the camera and
// checking the layout of each; with layoutProblemsFail false the problems are only printed.
std::unique_ptr<ScriptRunner> makePlayThrough(const std::string& pictureDir,
                                              std::function<bool(const std::string& path)> camera,
                                              bool layoutProblemsFail = true);

// One line per segment with its pictures, then the steps still taken for a screen not built.
std::string describeSegments();

}  // namespace host::playthrough
