#pragma once
// What the skill views share: their skeletons and pictures, the impact light, sounds of the local
// battle only, the shake of the battle's view, its container, its monster sprites and the model's
// skill manager.

#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Vec2.h"

namespace engine {
class Node;
class ParticleSystem;
class Sprite;
}  // namespace engine

class Monster;
class SkeletonAnimationExt;
class SkillModelMgr;

namespace skill_view {

// A skeleton node of the JSON file (through the shared data cache); an empty node when the
// files are missing.
SkeletonAnimationExt* skeleton(const char* jsonPath);
// Plays the animation when the skeleton has it.
void playOptional(SkeletonAnimationExt* skeleton, const std::string& name, bool loop);
// The orange light of an impact, requested for the owner; it brightens what lies beneath it.
engine::Sprite* light(const void* owner);
// That light on the parent, fading over the seconds.
engine::Sprite* impactLight(const void* owner, engine::Node* parent, float seconds);
// A sprite of the picture, requested for the owner; an empty sprite when the picture is missing.
engine::Sprite* picture(const void* owner, const char* path);
// The particle system of the plist, its picture taken from the battle's sheet when the sheet
// holds it (the particles then share the draw call of what lies around them); null when the
// plist cannot be loaded.
engine::ParticleSystem* particles(const char* plist);
// A circle of four quarter pictures on the parent, turned by 0, 90, 180 and 270 degrees about
// its origin, requested for the owner; the quarter's width, or 1 when the picture is missing.
float addCircleQuarters(const void* owner, engine::Node* parent, const char* path, bool additive);
// Plays the effect in the local battle (0) only; its id, or 0 when none plays.
engine::SoundId sound(int battleId, const char* path, bool loop = false);
void shake(int battleId, int level);
engine::Node* container(int battleId);
// The skill manager of the battle model; null without that battle. Looked up each time: the
// battle's skills may be rebuilt while a view lives.
SkillModelMgr* skills(int battleId);
// The battle's sprite of the monster of that sequence id; null when it has none (any more).
Monster* monster(int battleId, int seqId);
// Moves a marker in the monster's container to the monster's head, at the monster's depth raised
// by the head's height.
void placeOnHead(engine::Node* marker, const Monster& monster);

}  // namespace skill_view
