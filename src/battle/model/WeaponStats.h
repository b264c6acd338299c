#pragma once
// What a cannon or tower takes from the player's weapon when the battle starts: its model,
// power, interval between shots and the two kind parameters.

struct WeaponStats {
    // An interval so long that the weapon never fires: its rate of fire is below one shot per
    // 1000 s.
    static constexpr float NEVER = 1.0e9f;

    int modelId = 0;
    int power = 0;
    float interval = NEVER;
    int special1 = 0;
    int special2 = 0;
    float barrelLength = 0;
    bool found = false;

    // From the document and stat calculator of the battle index; found false (logged) when the
    // weapon has no stats.
    static WeaponStats load(int battleIndex, int weaponId);
    // Seconds between shots of a rate of fire with its bonus (per mille); NEVER below 1.
    static float intervalOf(int speed, int speedBonus);
};
