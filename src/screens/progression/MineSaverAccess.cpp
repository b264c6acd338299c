/*
 * Looks the mine saver up by name on every call and keeps no pointer; a missing saver comes back
 * as null.
 */
#include "screens/progression/MineSaverAccess.h"

#include "document/GameDataMgr.h"
#include "document/MineItemSaver.h"
#include "document/MineSaver.h"

namespace MineSaverAccess {

const MineItemSaver* item(int mineId) {
    auto* mines = dynamic_cast<MineSaver*>(GameDataMgr::getInst(0)->getSaver(MineSaver::NAME));
    return mines != nullptr ? mines->getItem(mineId) : nullptr;
}

}  // namespace MineSaverAccess
