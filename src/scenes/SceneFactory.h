#pragma once
// Builds the scene of an id (0 to 15) and reaches into the battle scene for the tutorial.

namespace engine {
class Scene;
}
class TutorialBattleInput;

// An initialised, auto-released scene, or null when the id is unknown or its init fails.
engine::Scene* createGameScene(int sceneId);

// The battle layer of a battle scene as the tutorial drives it; null for any other scene.
TutorialBattleInput* battleInput(engine::Scene* scene);
// The battle under a tutorial step: paused without its pause panel, then resumed.
void pauseBattle(engine::Scene* scene);
void resumeBattle(engine::Scene* scene);
