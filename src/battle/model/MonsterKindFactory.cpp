/*
 * Turns a model id into a new monster object of the matching class and hands its ownership to the
 * caller through the base pointer. The id only picks the class and is not stored, so the object
 * still holds its constructor defaults until its config is set and init runs.
 */
#include "battle/model/MonsterKindFactory.h"

#include "battle/model/BanelingModel.h"
#include "battle/model/BooterModel.h"
#include "battle/model/CowboyModel.h"
#include "battle/model/FattyModel.h"
#include "battle/model/GatlingModel.h"
#include "battle/model/JavelinModel.h"
#include "battle/model/JixieModel.h"
#include "battle/model/JuliModel.h"
#include "battle/model/LavaTyrantModel.h"
#include "battle/model/MonsterModel.h"
#include "battle/model/WormModel.h"

std::unique_ptr<MonsterModel> MonsterKindFactory::create(int modelId) {
    switch (modelId) {
        case WORM:
            return std::make_unique<WormModel>();
        case FATTY:
            return std::make_unique<FattyModel>();
        case JAVELIN:
            return std::make_unique<JavelinModel>();
        case BOOTER:
            return std::make_unique<BooterModel>();
        case BANELING:
            return std::make_unique<BanelingModel>();
        case GATLING:
            return std::make_unique<GatlingModel>();
        case COWBOY:
            return std::make_unique<CowboyModel>();
        case JULI:
            return std::make_unique<JuliModel>();
        case JIXIE:
            return std::make_unique<JixieModel>();
        case LAVA_TYRANT:
            return std::make_unique<LavaTyrantModel>();
        // Any unlisted id, such as 7, lands here, so the result is never null.
        default:
            return std::make_unique<MonsterModel>();
    }
}
