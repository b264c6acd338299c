#pragma once
// The game's play-through: its segments in play order on a script runner.

#include <memory>
#include <string>
#include <vector>

#include "ScriptRunner.h"

namespace host::playthrough {

// Who plays: a new player from the first start, or a returning player from a document.
enum class Player { New, Returning };

// The runner of the player's segments, writing its pictures into the directory through the camera
// and checking the layout of each; with layoutProblemsFail false the problems are only printed.
std::unique_ptr<ScriptRunner> makePlayThrough(const std::string& pictureDir,
                                              std::function<bool(const std::string& path)> camera, Player player,
                                              bool layoutProblemsFail = true);

// One line per segment of the player with its pictures.
std::string describeSegments(Player player);

// The layout check of what the running scene shows, a line per problem.
std::vector<std::string> layoutProblemsNow();

}  // namespace host::playthrough
