#include "GameSteps.h"
#include "HomeTown.h"
#include "Segments.h"
#include "scenes/SceneManager.h"
#include "screens/progression/SkinPreview.h"

namespace host::playthrough {

// The research scene by taps, from the town's weapon building: a locked weapon's thumbnail and back to the first
// cannon, its information page, an accessory slot with its card grid, wearing a skin from the grid and previewing
// another.
Segment researchSegment() {
    return {"research",
            {
                tapBuilding("building_weapon"),
                waitScene(SceneManager::RESEARCH),
                settle(),
                tapNode("weapon_12"),
                settle(),
                tapNode("weapon_11"),
                settle(),
                tapNode("tab_skill_info"),
                settle(),
                tapNode("tab_weapon_info"),
                settle(),
                picture("research"),
                tapNode("accessory_slot_0"),
                settle(),
                picture("accessories"),
                tapNode("accessory_slot_5"),
                settle(),
                tapNode("accessory_card_0"),
                tapNode("equip"),
                settle(),
                tapNode("accessory_card_1"),
                tapNode("skin_preview"),
                waitPopup<SkinPreview>("the skin preview"),
                settle(),
                picture("skin_preview"),
                tapNode("skin_preview_back"),
                waitNoPopup(),
                backKey(),
                waitUntil(
                    "the way back from the research scene",
                    [] { return SceneManager::getInstance()->getCurrentSceneType() != SceneManager::RESEARCH; },
                    APPEAR_FRAMES),
            }};
}

}  // namespace host::playthrough
