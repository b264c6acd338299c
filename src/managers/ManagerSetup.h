#pragma once
// Registers the managers with the document layer below them: achievement experience goes to
// AchievementMgr, the weapon red-dot refresh to the red-dot checks registered in ManagerHooks.
// The start-up step calls it once, before the document loads.

namespace ManagerSetup {

void registerDocumentSinks();

}  // namespace ManagerSetup
