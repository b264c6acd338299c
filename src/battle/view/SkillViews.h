#pragma once
// Registers the skill sprite classes of this folder with the skill sprite manager: 0 air
// bombardment, 11 grenade, 12 barbed wall, 13 heavy bomb, 14 laser beam, 21 rocket barrage, 22
// napalm, 23 liquid nitrogen, 24 lightning. Running it again changes nothing.

namespace SkillViews {
void registerAll();
}
