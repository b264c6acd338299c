#pragma once
// The class of a monster by its model id: the ten model ids below get a kind of their own, every
// other id is a plain monster.

#include <memory>

class MonsterModel;

namespace MonsterKindFactory {

constexpr int WORM = 5;
constexpr int FATTY = 203;
constexpr int JAVELIN = 204;
constexpr int BOOTER = 304;
constexpr int BANELING = 502;
constexpr int GATLING = 504;
constexpr int COWBOY = 903;
constexpr int JULI = 904;
constexpr int JIXIE = 905;
constexpr int LAVA_TYRANT = 906;

std::unique_ptr<MonsterModel> create(int modelId);

}  // namespace MonsterKindFactory
