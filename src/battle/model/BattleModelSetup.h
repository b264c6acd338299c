#pragma once
// Registers the battle model with the managers below it: the campaign mission claimed without a
// battle. The start-up calls it once, after the managers' own set-up.

namespace BattleModelSetup {

void registerServices();

}  // namespace BattleModelSetup
