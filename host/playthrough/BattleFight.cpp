/*
 * Plays one battle frame by frame: the step from fightBattle keeps its progress in a shared Fight
 * and runs until the battle is finished or something fails. Each call checks the battle first,
 * then a tutorial, which takes the whole frame, and after that aims, switches the weapon, drags a
 * skill and takes the picture, in that order. frontMonster gives the point that both the aim and a
 * skill drag head for, and readySkill the button where a drag starts. battleResultSettled is a
 * separate test for the page that follows the battle.
 */
#include "BattleFight.h"

#include <cstdio>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "NodeFinder.h"
#include "TutorialSteps.h"
#include "battle/model/BattleModel.h"
#include "battle/model/BattleModelMgr.h"
#include "battle/model/MonsterModel.h"
#include "battle/model/MonsterModelMgr.h"
#include "battle/view/BattleResultPage.h"
#include "battle/view/SkillButton.h"
#include "engine/core/Node.h"
#include "engine/core/TouchTracker.h"

namespace host::playthrough {

namespace {

// The three touches need different ids because they overlap: the aim stays down while a skill is
// dragged or the switch is tapped.
constexpr int AIM_FINGER = 5;
constexpr int SKILL_FINGER = 6;
constexpr int SWITCH_FINGER = 7;
constexpr int SWITCH_FRAME = 60 * 3;
// A skill is tried every so often, and dragged over so many frames.
constexpr int SKILL_EVERY = 60 * 6;
constexpr int SKILL_DRAG_FRAMES = 20;
constexpr int MAX_SKILLS = 8;
constexpr int TUTORIAL_PICTURE_FRAME = 36;

// Where the monster nearest the wall is on the screen, or nothing while none is alive.
std::optional<engine::Vec2> frontMonster(BattleModel& battle) {
    engine::Node* field = findNamed("battlefield");
    MonsterModelMgr* monsters = battle.getMonsterModelMgr();
    if (field == nullptr || monsters == nullptr) return std::nullopt;
    const MonsterModel* front = nullptr;
    float nearest = std::numeric_limits<float>::max();
    // The smallest x wins, and the dead are passed over: with a dead monster at 300 and living
    // ones at 510 and 480, the one at 480 is taken. On equal x the earlier one in the list stays.
    for (const auto& monster : monsters->getMonsters()) {
        if (monster->isDead() || monster->getPosition().x >= nearest) continue;
        nearest = monster->getPosition().x;
        front = monster.get();
    }
    if (front == nullptr) return std::nullopt;
    // Positions are in the battlefield's own space, while touches are given in world space.
    return field->convertToWorldSpace(front->getPosition());
}

// The first skill button that a finger can press and that is charged.
engine::Node* readySkill() {
    for (int slot = 0; slot < MAX_SKILLS; ++slot) {
        auto* button = dynamic_cast<SkillButton*>(findNamed("skill_" + std::to_string(slot)));
        // The first slot without a skill button ends the search, so slots must be numbered from 0
        // without gaps.
        if (button == nullptr) return nullptr;
        if (whyNotTappable(button).empty() && button->isReady()) return button;
    }
    return nullptr;
}

struct Fight {
    bool aiming = false;
    bool switched = false;
    bool pictured = false;
    // Frame from which the next skill may be tried; the first try comes at frame 360.
    int nextSkill = SKILL_EVERY;
    // A skill drag under way: its start, and the frame it began.
    std::optional<engine::Vec2> skillFrom;
    // A float, so that the progress worked out from it is a fraction and not a whole number.
    float skillBegan = 0;
    int skillsDragged = 0;
    bool tutorialPictured = false;
    int tutorialFrames = 0;
};

}  // namespace

Step fightBattle(const std::string& pictureName, int pictureFrame) {
    // Shared so that the state outlives this call and copies of the step work on the same fight.
    auto fight = std::make_shared<Fight>();
    Step step{"fight-the-battle", [fight, pictureName, pictureFrame](StepContext& context) {
                  BattleModel* battle = BattleModelMgr::getInstance()->getBattle(0);
                  if (battle == nullptr || findNamed("battlefield") == nullptr)
                      return context.fail("the battle to go on (its field closed)");
                  if (battle->isFinished()) {
                      // The aim or a skill drag may still be down when the battle ends; neither
                      // may reach into the steps that follow.
                      context.finger.cancelAll();
                      std::printf("qv_host: play-through: the battle ended after %d frames, %s, %d skills dragged\n",
                                  static_cast<int>(context.frames), battle->isWin() ? "won" : "lost",
                                  fight->skillsDragged);
                      return StepState::Done;
                  }
                  // The battle's tutorial pauses the field: the player reads it and does what it shows.
                  if (tutorialOnScreen()) {
                      // The aim is lifted before the tutorial's own taps. Clearing the flag makes
                      // the aim start with a new touch once the tutorial is gone.
                      if (fight->aiming) {
                          context.finger.ended(AIM_FINGER, engine::Vec2());
                          fight->aiming = false;
                      }
                      // Its picture once the text box has come in, before the first tap.
                      if (!fight->tutorialPictured && ++fight->tutorialFrames >= TUTORIAL_PICTURE_FRAME) {
                          fight->tutorialPictured = true;
                          if (!context.camera("battle_tutorial.png"))
                              return context.fail("the picture battle_tutorial.png to be written");
                      }
                      playTutorial(context.finger);
                      return StepState::Running;
                  }
                  // Looked up once per frame, so the aim and a skill drag follow the same monster.
                  const std::optional<engine::Vec2> target = frontMonster(*battle);
                  // The aim: down on the front monster, following it, up while none is left.
                  if (target && !fight->aiming) {
                      context.finger.began(AIM_FINGER, *target);
                      fight->aiming = true;
                  } else if (target) {
                      context.finger.moved(AIM_FINGER, *target);
                  } else if (fight->aiming) {
                      context.finger.ended(AIM_FINGER, engine::Vec2());
                      fight->aiming = false;
                  }
                  if (!fight->switched && context.frames >= SWITCH_FRAME) {
                      // Set before the button is looked up, so there is a single try even when no
                      // switch is found.
                      fight->switched = true;
                      if (engine::Node* weaponSwitch = findNamed("weapon_switch"))
                          context.finger.tap(worldCentre(weaponSwitch), SWITCH_FINGER);
                  }
                  if (fight->skillFrom) {
                      const float progress = (context.frames - fight->skillBegan) / SKILL_DRAG_FRAMES;
                      // The end point follows the monster during the drag. With no monster left it
                      // is the start point, so the finger goes back to the button.
                      const engine::Vec2 to = target.value_or(*fight->skillFrom);
                      // A drag begun at frame 360 is a quarter of the way at frame 365 and is let
                      // go at frame 380, when progress reaches 1.
                      if (progress < 1.0f) {
                          context.finger.moved(SKILL_FINGER, *fight->skillFrom + (to - *fight->skillFrom) * progress);
                      } else {
                          context.finger.moved(SKILL_FINGER, to);
                          context.finger.ended(SKILL_FINGER, to);
                          fight->skillFrom.reset();
                          ++fight->skillsDragged;
                      }
                  } else if (target && context.frames >= fight->nextSkill) {
                      // Moved on before a skill is looked for, so a try at frame 360 that finds
                      // none charged is repeated at 720 and not on the next frame.
                      fight->nextSkill = static_cast<int>(context.frames) + SKILL_EVERY;
                      if (engine::Node* skill = readySkill()) {
                          fight->skillFrom = worldCentre(skill);
                          fight->skillBegan = context.frames;
                          context.finger.began(SKILL_FINGER, *fight->skillFrom);
                      }
                  }
                  // At or after the frame, not exactly on it, since a tutorial may hold that very
                  // frame; the flag keeps it to one picture.
                  if (!pictureName.empty() && !fight->pictured && context.frames >= pictureFrame) {
                      fight->pictured = true;
                      if (!context.camera(pictureName + ".png"))
                          return context.fail("the picture " + pictureName + ".png to be written");
                  }
                  if (context.frames >= BATTLE_FRAMES) return context.fail("the battle to end");
                  return StepState::Running;
              }};
    // Names the file this step writes. The tutorial's picture is not named here, because it is
    // written only when a tutorial comes up.
    if (!pictureName.empty()) step.picture = pictureName + ".png";
    return step;
}

// False while the page is missing or of another type, so a wait on it simply goes on.
bool battleResultSettled() {
    auto* page = dynamic_cast<BattleResultPage*>(findNamed("result_page"));
    return page != nullptr && page->isCountingDone() && page->isArmed();
}

}  // namespace host::playthrough
