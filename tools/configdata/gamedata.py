"""The rows of the sample data document (data/data.json).

Every function returns a list of row dicts for one table; keys left out of a
row are written with their defaults by the writer.  Ids are cross-checked by
qv_configcheck, so a reference here always names an existing row.
"""

CRYSTAL, COIN, WORKER = 100, 101, 102
STEEL, ALLOY, TITANIUM = 1001, 1002, 1003
MANUAL, ELITE_MANUAL = 1010, 1011
GUNPOWDER, EXPLOSIVE = 1020, 1021
BREAD, TOOLKIT = 1120, 1230
BATTERY, AIRSTRIKE = 1301, 1302

MATERIALS = [STEEL, ALLOY, TITANIUM, MANUAL, ELITE_MANUAL, GUNPOWDER, EXPLOSIVE, BREAD, TOOLKIT,
             BATTERY, AIRSTRIKE]

CANNONS = [11, 12, 13, 14]
TOWERS = [21, 22, 23, 24]
WEAPONS = CANNONS + TOWERS
CUBES = list(range(3001, 3009))
STAGES = 60
ACC_RANKS = [1, 2, 3, 4]
# Accessory kinds: 1 aim and 2 chip fit every weapon; each weapon has its own
# bullet kind, each cannon its own magazine kind.
BULLET_KIND = {11: 11, 12: 21, 13: 31, 14: 41, 21: 51, 22: 61, 23: 71, 24: 81}
MAGAZINE_KIND = {11: 12, 12: 22, 13: 32, 14: 42}
ACC_KINDS = [1, 2] + [BULLET_KIND[w] for w in WEAPONS] + [MAGAZINE_KIND[w] for w in CANNONS]


def acc_id(kind, rank):
    return 2000 + kind * 10 + rank


ACCESSORIES = [acc_id(k, r) for k in ACC_KINDS for r in ACC_RANKS]


def weapon_forms(w):
    return 4 if w in CANNONS else 3


def form_id(w, k):
    return w * 100 + k


def skin_prefix(w):
    return 4000 + (WEAPONS.index(w) + 1) * 100


def pairs(items, keys=("item", "num"), count=4, sep=""):
    """[(id, n), ...] -> {"item1": id, "num1": n, ...}."""
    row = {}
    for i, (mat, num) in enumerate(items, start=1):
        assert i <= count
        row[f"{keys[0]}{sep}{i}"] = mat
        row[f"{keys[1]}{sep}{i}"] = num
    return row


def stat(base, level=0, star=None):
    return f"{base}|{level}" if star is None else f"{base}|{level}|{star}"


# ---------------------------------------------------------------- materials

def item():
    rows = [
        (STEEL, 5, ALLOY, 10), (ALLOY, 60, TITANIUM, 10), (TITANIUM, 700, ALLOY, -8),
        (MANUAL, 20, ELITE_MANUAL, 10), (ELITE_MANUAL, 250, MANUAL, -8),
        (GUNPOWDER, 10, EXPLOSIVE, 10), (EXPLOSIVE, 120, GUNPOWDER, -8),
        (BREAD, 2, 0, 0), (TOOLKIT, 15, 0, 0), (BATTERY, 50, 0, 0), (AIRSTRIKE, 30, 0, 0),
    ]
    out = [dict(item_id=i, sell_price=p, compose_item=c, compose_cost=n) for i, p, c, n in rows]
    out += [dict(item_id=a, sell_price=20 * (a % 10)) for a in ACCESSORIES]
    out += [dict(item_id=c, sell_price=50) for c in CUBES]
    return out


def item_auto_supply():
    rows = [(STEEL, 10, 50), (ALLOY, 20, 10), (TITANIUM, 50, 2), (MANUAL, 10, 20), (ELITE_MANUAL, 40, 3),
            (GUNPOWDER, 10, 40), (EXPLOSIVE, 30, 5), (BREAD, 10, 100), (TOOLKIT, 10, 30),
            (BATTERY, 50, 1), (AIRSTRIKE, 30, 1)]
    return [dict(item_id=i, crystal=c, num=n, dollar=0) for i, c, n in rows]


# Cost lists ("item_custom"), by purpose.
WEAPON_UPGRADE_MAIN = {w: 101 + w for w in range(8)}
WEAPON_UPGRADE_TOWER = {w: 111 + w for w in range(8)}
WEAPON_STARUP_MAIN = {s: 121 + s for s in range(5)}
WEAPON_STARUP_TOWER = {s: 131 + s for s in range(5)}
WEAPON_EVOLVE = {k: 141 + k for k in range(3)}
WEAPON_EVOLVE_PLUS = 151
SKILL_UPGRADE = {w: 161 + w for w in range(4)}
SKILL_STARUP = {s: 171 + s for s in range(5)}
SKILL_EVOLVE = {k: 181 + k for k in range(2)}


def item_custom():
    lists = {}
    for w in range(8):
        if w < 2:
            main = [(STEEL, 3 + 2 * w)]
        elif w < 4:
            main = [(STEEL, 10), (ALLOY, 2 * w - 3)]
        elif w < 6:
            main = [(ALLOY, 5 + w), (TITANIUM, w - 3)]
        else:
            main = [(TITANIUM, w - 3), (EXPLOSIVE, w - 4)]
        lists[WEAPON_UPGRADE_MAIN[w]] = main
        lists[WEAPON_UPGRADE_TOWER[w]] = [(m, max(1, n * 3 // 4)) for m, n in main]
    for s in range(5):
        lists[WEAPON_STARUP_MAIN[s]] = [(ALLOY, 5 + 5 * s), (TITANIUM, s)] if s else [(ALLOY, 5)]
        lists[WEAPON_STARUP_TOWER[s]] = [(ALLOY, 4 + 4 * s), (TITANIUM, s)] if s else [(ALLOY, 4)]
    for k in range(3):
        lists[WEAPON_EVOLVE[k]] = [(EXPLOSIVE, 5 + 10 * k), (TITANIUM, 2 + 3 * k)]
    lists[WEAPON_EVOLVE_PLUS] = [(EXPLOSIVE, 10), (TITANIUM, 5)]
    for w in range(4):
        lists[SKILL_UPGRADE[w]] = [(MANUAL, 2 + 4 * w)] if w < 2 else [(MANUAL, 10), (ELITE_MANUAL, w)]
    for s in range(5):
        lists[SKILL_STARUP[s]] = [(MANUAL, 10 + 10 * s), (ELITE_MANUAL, s)] if s else [(MANUAL, 10)]
    for k in range(2):
        lists[SKILL_EVOLVE[k]] = [(ELITE_MANUAL, 5 + 10 * k), (EXPLOSIVE, 5 + 5 * k)]
    rows = []
    for cid in sorted(lists):
        rows.append(dict(custom_id=cid, **pairs(lists[cid], ("item_", "num_"))))
    return rows


# ---------------------------------------------------------------- weapons

WEAPON_BASE = {
    # atk, atk_growth, spd, critical, cri_dmg, special_1, special_2
    11: (40, 6, 3000, 50, 1500, 0, 0),
    12: (28, 4, 1100, 40, 1500, 5, 900),
    13: (160, 22, 700, 60, 1600, 1000, 600),
    14: (25, 4, 5000, 30, 1400, 0, 0),
    21: (120, 16, 800, 150, 2000, 0, 0),
    22: (70, 10, 700, 50, 1500, 800, 120),
    23: (30, 5, 600, 30, 1400, 2000, 100),
    24: (60, 8, 700, 50, 1500, 1500, 3),
}
UNLOCK_PRICE = {11: 0, 12: 500, 13: 800, 14: 1500, 21: 0, 22: 400, 23: 600, 24: 1200}
CANNON_MAX_LV = [20, 40, 60, 80]
TOWER_MAX_LV = [20, 40, 60]
CANNON_MAX_STAR = [2, 3, 4, 5]
TOWER_MAX_STAR = [2, 3, 5]


def _specials(w, k):
    _, _, _, _, _, s1, s2 = WEAPON_BASE[w]
    if w == 12:
        return s1 + k, s2 + 50 * k
    if w == 13:
        return s1, s2 + 50 * k
    if w == 22:
        return s1 + 100 * k, s2 + 15 * k
    if w == 23:
        return s1 + 400 * k, s2 + 10 * k
    if w == 24:
        return s1 + 250 * k, s2 + k
    return 0, 0


def weapon():
    rows = []
    for w in WEAPONS:
        atk, growth, spd, crit, cdmg, _, _ = WEAPON_BASE[w]
        forms = weapon_forms(w)
        for k in range(forms):
            slots = [1, 2, BULLET_KIND[w], MAGAZINE_KIND.get(w, -1)]
            slots = [t if i <= k or t < 0 else 0 for i, t in enumerate(slots)]
            s1, s2 = _specials(w, k)
            rows.append(dict(
                weapon_id=form_id(w, k), anti_speed=40 * k, skin=skin_prefix(w),
                atk_growth=growth + growth * 2 * k // 5, spd=spd + spd * k // 10,
                max_star=(CANNON_MAX_STAR if w in CANNONS else TOWER_MAX_STAR)[k],
                critical=crit + 10 * k, anti_normal=40 * k,
                max_lv=(CANNON_MAX_LV if w in CANNONS else TOWER_MAX_LV)[k],
                model_id=w * 10 + k, cube=CUBES[WEAPONS.index(w)], special_1=s1, anti_boss=30 * k,
                unlock_price=UNLOCK_PRICE[w] if k == 0 else 0, special_2=s2, acc_pack_id=k + 1,
                accessory_4=slots[3], accessory_1=slots[0], accessory_2=slots[1], accessory_3=slots[2],
                cri_dmg=cdmg + 100 * k, atk=atk + atk * k // 2, reload=0, acc_rank=min(k + 1, 3),
                anti_strong=40 * k, ammo=0))
    return rows


def weapon_upgrade():
    rows = []
    for w in range(8):
        rows.append(dict(coin_growth_main=25 + 20 * w, end_lv=10 * w + 9, coin_tower=120 + 500 * w,
                         coin_growth_tower=20 + 15 * w, start_lv=max(1, 10 * w),
                         item_tower=WEAPON_UPGRADE_TOWER[w], item_main=WEAPON_UPGRADE_MAIN[w],
                         coin_main=150 + 600 * w))
    return rows


def weapon_starup():
    rates = [1.0, 1.15, 1.3, 1.5, 1.75, 2.0]
    main = [2000, 6000, 15000, 40000, 90000]
    tower = [1500, 5000, 12000, 32000, 75000]
    rows = []
    for s, rate in enumerate(rates):
        last = s == len(rates) - 1
        rows.append(dict(star_num=s, atk_growth_rate=rate,
                         coin_tower=0 if last else tower[s], item_tower=0 if last else WEAPON_STARUP_TOWER[s],
                         item_main=0 if last else WEAPON_STARUP_MAIN[s], coin_main=0 if last else main[s]))
    return rows


def weapon_evolve():
    costs = [20000, 80000, 250000]
    rows = []
    for w in WEAPONS:
        for k in range(weapon_forms(w) - 1):
            cost = costs[k] if w in CANNONS else costs[k] * 3 // 4
            rows.append(dict(envolve_cost=cost, envolve_item=WEAPON_EVOLVE[k], weapon_id=form_id(w, k),
                             envolve_target=form_id(w, k + 1)))
    return rows


def weapon_evolve_plus():
    rows = []
    for w in WEAPONS:
        atk = WEAPON_BASE[w][0]
        rows.append(dict(weapon_id=form_id(w, weapon_forms(w) - 1), cri_dmg=20, atk=max(2, atk // 10),
                         envolve_cost=100, anti_speed=10, critical=5, anti_normal=10, anti_boss=10,
                         envolve_item=WEAPON_EVOLVE_PLUS, spd=WEAPON_BASE[w][2] // 50, anti_strong=10,
                         max_plus=10))
    return rows


# ---------------------------------------------------------------- skills

SKILL_BASE = {
    # damage, dmg_growth, cd (ms), params of the three forms
    11: (300, 30, 12000, (0, 0, 0)),
    12: (60, 6, 20000, (8, 10, 12)),
    13: (800, 80, 25000, (0, 0, 0)),
    14: (150, 15, 18000, (3, 4, 5)),
    21: (120, 12, 16000, (6, 8, 10)),
    22: (50, 5, 18000, (5, 6, 7)),
    23: (100, 10, 20000, (4, 5, 6)),
    24: (250, 25, 15000, (3, 4, 5)),
}


def skill():
    rows = []
    for w in WEAPONS:
        damage, growth, cd, params = SKILL_BASE[w]
        for k in range(3):
            rows.append(dict(skill_id=w * 10 + k, dmg_growth=growth + growth * k // 2,
                             evolve_target=w * 10 + k + 1 if k < 2 else 0, damage=damage + damage * k // 2,
                             param=params[k], cd=cd - 1000 * k, num=2 if k == 0 else 3,
                             evolve_cost=[30000, 120000, 0][k], evolve_item=SKILL_EVOLVE[k] if k < 2 else 0,
                             power_fix=[1.0, 1.1, 1.2][k]))
    return rows


def skill_starup():
    rates = [1.0, 1.1, 1.25, 1.4, 1.6, 1.8]
    coins = [3000, 8000, 20000, 50000, 100000]
    return [dict(star_num=s, atk_growth_rate=r, coin=coins[s] if s < 5 else 0,
                 item=SKILL_STARUP[s] if s < 5 else 0) for s, r in enumerate(rates)]


def skill_upgrade():
    coin = [200, 2000, 8000, 20000]
    growth = [50, 150, 400, 800]
    return [dict(start_lv=max(1, 10 * w), coin=coin[w], coin_growth=growth[w], end_lv=10 * w + 9,
                 item=SKILL_UPGRADE[w]) for w in range(4)]


# ---------------------------------------------------------------- accessories and cubes

def accessory():
    rows = []
    for kind in ACC_KINDS:
        for rank in ACC_RANKS:
            m = rank
            row = dict(accessory_id=acc_id(kind, rank), type=kind, factory=1, rank=rank)
            if kind == 1:
                row.update(critical=stat(10 * m, m, 5 * m), cri_dmg=stat(50 * m, 5 * m, 20 * m))
            elif kind == 2:
                row.update(anti_normal=stat(20 * m, 2 * m, 10 * m), anti_speed=stat(20 * m, 2 * m, 10 * m),
                           anti_strong=stat(20 * m, 2 * m, 10 * m), anti_boss=stat(15 * m, 2 * m, 8 * m))
            elif kind % 10 == 1:
                row.update(atk=stat(8 * m, 2 * m, 5 * m))
            else:
                row.update(spd=stat(30 * m, 3 * m, 15 * m))
            rows.append(row)
    return rows


def accessory_param():
    return [dict(rank=1, max_star=3, unlock_fragment=10, upg_coin_rate=1, upg_item_rate=1, max_lv=20),
            dict(rank=2, max_star=4, unlock_fragment=20, upg_coin_rate=2, upg_item_rate=2, max_lv=30),
            dict(rank=3, max_star=5, unlock_fragment=40, upg_coin_rate=3, upg_item_rate=3, max_lv=40),
            dict(rank=4, max_star=5, unlock_fragment=80, upg_coin_rate=4, upg_item_rate=4, max_lv=50)]


def accessory_reset():
    return [dict(crystal=c, rank=r) for r, c in zip(ACC_RANKS, [50, 100, 200, 400])]


def accessory_starup():
    return [dict(fragment=f, coin=c, star=s)
            for s, (f, c) in enumerate([(5, 1000), (10, 3000), (20, 8000), (40, 20000), (80, 50000)])]


def accessory_upgrade():
    return [dict(start_lv=max(1, 10 * b), coin=100 + 400 * b, coin_growth=20 + 20 * b, item_cost=2 + 2 * b,
                 end_lv=10 * b + 9) for b in range(5)]


def cube():
    rows = []
    for i, c in enumerate(CUBES):
        row = dict(skill_num="1|0", cube=c, atk=stat(20, 5), atk_extra=stat(50, 10))
        extra = ["critical", "spd", "cri_dmg", "anti_boss", "anti_normal", "anti_speed", "anti_strong",
                 "anti_boss"][i]
        row[extra] = stat(20, 4)
        rows.append(row)
    return rows


def cube_upgrade():
    return [dict(fragment=20 if lv == 0 else 10 * lv, coin=5000 * lv, level=lv) for lv in range(11)]


# ---------------------------------------------------------------- skins

def skins():
    """(id, weapon, box_id, price, model, bonuses) for every skin."""
    out = []
    for w in WEAPONS:
        p = skin_prefix(w)
        top = w * 10 + weapon_forms(w) - 1
        out.append((p, w, 0, 0, w * 10, {}))
        out.append((p + 1, w, 1, 5, top - 1 if w in CANNONS else top,
                    dict(atk=15, spd=50, critical=20)))
        if w in CANNONS:
            out.append((p + 2, w, 2, 10, top, dict(atk=40, spd=100, critical=50, cri_dmg=200, anti_boss=100)))
    return out


GOLDEN_SKINS = [4102, 4202, 4302, 4402]


def skin():
    rows = []
    for sid, w, box, price, model, bonus in skins():
        rows.append(dict(box_id=box, price=price, weapon_type=w, print=sid, model=model, **bonus))
    return rows


# ---------------------------------------------------------------- monsters

MONSTERS = [
    # id, model, type, blood, atk, aspd, move, range, body_rate, freeze, paralysis, burn
    (101, 101, 1, 100, 10, 1000, 40, 20, 1.0, 0, 0, 0),
    (102, 102, 1, 80, 8, 1200, 30, 15, 0.9, 0, 0, 0),
    (103, 103, 1, 90, 12, 800, 45, 20, 1.0, 0, 0, 100),
    (104, 201, 2, 70, 8, 1500, 90, 20, 0.95, 0, 0, 0),
    (105, 202, 2, 60, 10, 1500, 120, 25, 0.9, 100, 0, 0),
    (106, 502, 2, 90, 60, 500, 80, 10, 0.9, 0, 200, 0),
    (107, 203, 3, 450, 25, 600, 25, 25, 1.2, 100, 100, 100),
    (108, 204, 1, 120, 15, 700, 35, 350, 1.0, 0, 0, 0),
    (109, 304, 3, 500, 30, 700, 35, 25, 1.1, 200, 100, 0),
    (110, 504, 3, 400, 8, 400, 30, 400, 1.1, 100, 300, 200),
    (111, 5, 3, 600, 20, 800, 30, 20, 1.0, 300, 0, 0),
    (112, 301, 3, 700, 40, 500, 30, 30, 1.3, 200, 200, 200),
    (113, 401, 2, 50, 6, 1500, 110, 20, 0.8, 0, 0, 0),
    (901, 302, 4, 6000, 80, 600, 25, 35, 1.6, 300, 300, 300),
    (902, 903, 4, 9000, 60, 800, 40, 450, 1.2, 400, 300, 300),
    (903, 905, 4, 14000, 50, 800, 30, 500, 1.3, 500, 200, 400),
    (904, 904, 4, 20000, 120, 500, 45, 40, 1.4, 400, 400, 300),
    (905, 906, 4, 30000, 150, 500, 30, 40, 1.5, 500, 500, 800),
]

MODELS = [
    # model id, roar, English name
    (5, 9, "Worm"), (101, 1, "Walker"), (102, 2, "Crawler"), (103, 5, "Screamer"), (201, 3, "Runner"),
    (202, 8, "Hound"), (203, 4, "Fatty"), (204, 6, "Javelin"), (301, 4, "Brute"), (302, 4, "Brute King"),
    (304, 11, "Booter"), (401, 10, "Crow"), (502, 9, "Baneling"), (504, 13, "Gatling"),
    (903, 11, "Cowboy"), (904, 12, "Juli"), (905, 13, "Jixie"), (906, 14, "Lava Tyrant"),
]


def zombie():
    return [dict(aspd=a, model_id=m, resist_burn=rb, monster_id=i, move=mv, atk=atk, resist_repel=0,
                 body_rate=b, range=rg, resist_paralysis=rp, blood=hp, type=t, resist_freeze=rf)
            for i, m, t, hp, atk, a, mv, rg, b, rf, rp, rb in MONSTERS]


def zombie_model():
    return [dict(sound=s, model_id=m, name_en=n) for m, s, n in MODELS]


FORMATIONS = {1: [20, 40, 60], 2: [20, 40, 60, 80], 3: [15, 35, 55, 75, 90], 4: [15, 30, 50, 70, 90, 105],
              5: [15, 30, 45, 65, 85, 105, 120], 6: [10, 25, 40, 60, 80, 100, 120, 135]}


def zombie_formation():
    return [dict(formation_id=f, formation_time="|".join(map(str, t))) for f, t in FORMATIONS.items()]


# ---------------------------------------------------------------- campaign

TIER_MONSTERS = [
    [101, 101, 102, 104],
    [101, 102, 103, 104, 105, 107],
    [101, 103, 104, 105, 106, 107, 108],
    [102, 103, 105, 106, 107, 108, 109, 113],
    [101, 104, 106, 107, 109, 110, 111, 113],
    [103, 105, 106, 108, 109, 110, 111, 112, 113],
]
TIER_BOSS = [901, 902, 903, 904, 905, 905]
BRANCH_TYPES = [1, 2, 3, 4]


def tier_of(stage):
    return (stage - 1) // 10


def normal_mission(s):
    return s * 10 + 1


def boss_mission(s, difficulty):
    return s * 10 + 2 + difficulty


def branch_mission(tier, kind):
    return 5000 + tier * 10 + kind


def survival_mission(b):
    return 7000 + b


def survival_seconds(b):
    return 90 + 15 * (b - 1)


def championship_mission(lv):
    return 8000 + lv


def stage_cube(s):
    """Map cube index (0-based) of stage s: three winding bands across the 26 x 20 grid."""
    band, pos = (s - 1) // 20, (s - 1) % 20
    col = 3 + pos if band % 2 == 0 else 22 - pos
    return (2 + band * 6) * 26 + col


def branch_cubes(kind):
    cubes = []
    for band in range(3):
        for j in range(4):
            row = 4 + band * 6 + (kind % 2)
            col = 2 + 6 * j + (kind - 1) // 2 * 3
            cubes.append(row * 26 + col)
    return cubes


def stage_info():
    rows = []
    for s in range(1, STAGES + 1):
        t = tier_of(s)
        branches = [branch_mission(t, 1)] + [branch_mission(t, k) for k in BRANCH_TYPES]
        hp = round(1.0 + 0.15 * (s - 1), 2)
        rows.append(dict(
            search_mission="|".join(map(str, branches)), boss_hard=boss_mission(s, 1), attack_growth=0,
            energy_cost=5 + t, mission_exp=10 if s == 1 else (15 if s < 20 else 20),
            boss_nightmare=boss_mission(s, 2), zombie_sec=400 + 10 * s, hp_normal=hp, hp_growth=0.02,
            hp_growth_normal=0.02, attack_rate=1 + t // 2, hp_nightmare=round(hp * 6, 2), boss_sec=30,
            hp_growth_hard=0.05, normal_mission=normal_mission(s), formation_amount=3 + t, stage_id=s,
            player_exp=20 + 5 * s, boss_mission=boss_mission(s, 0), map_cube_id=stage_cube(s) + 1,
            hp_hard=round(hp * 2.5, 2), hp_rate=1.0, formation_id=min(6, 1 + t), hp_growth_nightmare=0.1))
    return rows


def _monsters(ids):
    return "|".join(map(str, ids))


def mission_info():
    rows = []
    for s in range(1, STAGES + 1):
        t = tier_of(s)
        scene = 1 + t % 6
        rows.append(dict(normal_monster=_monsters(TIER_MONSTERS[t]), custom_id=0, mission_type=0,
                         mission_id=normal_mission(s), player_exp=0, scene_id=scene,
                         reward_id=normal_mission(s)))
        for d in range(3):
            rows.append(dict(normal_monster=_monsters(TIER_MONSTERS[t]), custom_id=boss_mission(s, 0),
                             mission_type=0, mission_id=boss_mission(s, d), player_exp=0, scene_id=scene,
                             reward_id=boss_mission(s, d)))
    for t in range(6):
        for kind in BRANCH_TYPES:
            mid = branch_mission(t, kind)
            rows.append(dict(normal_monster=_monsters(TIER_MONSTERS[t]), custom_id=mid if kind == 3 else 0,
                             mission_type=kind, mission_id=mid, player_exp=10 + 5 * t,
                             scene_id=1 + (t + kind) % 6, reward_id=mid))
    for b in range(1, 11):
        t = min(5, (b - 1) // 2 + 1)
        rows.append(dict(normal_monster=_monsters(TIER_MONSTERS[t]), custom_id=survival_mission(b),
                         mission_type=0, mission_id=survival_mission(b), player_exp=0, scene_id=1 + b % 6,
                         reward_id=survival_mission(b)))
    for lv in range(1, 11):
        t = min(5, (lv - 1) // 2)
        rows.append(dict(normal_monster=_monsters(TIER_MONSTERS[t]), custom_id=championship_mission(lv),
                         mission_type=0, mission_id=championship_mission(lv), player_exp=0,
                         scene_id=1 + lv % 6, reward_id=championship_mission(lv)))
    return rows


def bossrush_waves():
    """Wave number -> scripted monsters [(monster, quantity, boss flag)]."""
    waves = {}
    for w in range(1, 16):
        boss = TIER_BOSS[min(5, (w - 1) // 3)]
        escort = TIER_MONSTERS[min(5, (w - 1) // 2)]
        waves[w] = [(boss, 1 + (w - 1) // 10, 1), (escort[w % len(escort)], 3 + w // 3, 0),
                    (escort[(w + 2) % len(escort)], 2 + w // 4, 0)]
    return waves


def mission_custom():
    rows = []

    def add(cid, monster, qty, start, flag, param=0):
        rows.append(dict(custom_id=cid, boss_param=param, start_time=start, boss_flag=flag, mosterid=monster,
                         quantity=qty))

    for s in range(1, STAGES + 1):
        t = tier_of(s)
        cid = boss_mission(s, 0)
        times = FORMATIONS[min(6, 1 + t)]
        boss_at = times[len(times) // 2 - 1] + 5
        add(cid, TIER_MONSTERS[t][-1], 2 + t, boss_at - 10, 0)
        add(cid, TIER_BOSS[t], 1, boss_at, 1, 1)
        if t >= 3:
            add(cid, TIER_MONSTERS[t][-2], 3, boss_at + 5, 0)
    for t in range(6):
        cid = branch_mission(t, 3)
        strong = [m for m in TIER_MONSTERS[t] if MONSTERS[[x[0] for x in MONSTERS].index(m)][2] == 3] or [107]
        add(cid, strong[0], 3 + t, 15, 0)
        add(cid, strong[-1], 2 + t, 35, 0)
    for b in range(1, 11):
        cid = survival_mission(b)
        length = survival_seconds(b)
        add(cid, TIER_BOSS[min(5, (b - 1) // 2)], 1, length // 3, 1, 1)
        add(cid, TIER_BOSS[min(5, b // 2)], 1 + b // 5, 2 * length // 3, 1, 1)
    for lv in range(1, 11):
        cid = championship_mission(lv)
        add(cid, TIER_BOSS[min(5, (lv - 1) // 2)], 1, 45, 1, 1)
        add(cid, TIER_BOSS[min(5, lv // 2)], 1, 90, 1, 1)
    for w, spawns in bossrush_waves().items():
        for monster, qty, flag in spawns:
            add(6000 + w, monster, qty, 0, flag, flag)
    return rows


def mission_cube_set():
    return [dict(map_cube_id=c, mission_type=k) for k in BRANCH_TYPES for c in branch_cubes(k)]


def mission_rewards():
    """Reward lists of every mission, keyed by the mission's reward id."""
    out = {}
    for s in range(1, STAGES + 1):
        t = tier_of(s)
        out[normal_mission(s)] = [(COIN, 100 + 20 * s), (STEEL, 2 + s // 5)] + (
            [(AIRSTRIKE, 1)] if s % 5 == 0 else [])
        out[boss_mission(s, 0)] = [(COIN, 300 + 40 * s), (STEEL, 5 + s // 3), (MANUAL, 2 + t), (CRYSTAL, 20)]
        out[boss_mission(s, 1)] = [(COIN, 600 + 80 * s), (ALLOY, 2 + t), (MANUAL, 4 + 2 * t), (CRYSTAL, 30)]
        out[boss_mission(s, 2)] = [(COIN, 1000 + 120 * s), (TITANIUM, 1 + t // 2), (ELITE_MANUAL, 1 + t // 2),
                                   (CRYSTAL, 50)]
    for t in range(6):
        out[branch_mission(t, 1)] = [(COIN, 500 + 300 * t), (BREAD, 20 + 10 * t)]
        out[branch_mission(t, 2)] = [(WORKER, 2 + t // 2), (COIN, 300 + 200 * t)]
        out[branch_mission(t, 3)] = [(TOOLKIT, 10 + 5 * t), (acc_id(1 + t % 2, 1 + t // 2), 3), (COIN, 400 + 200 * t)]
        out[branch_mission(t, 4)] = [(ALLOY, 2 + t), (GUNPOWDER, 10 + 5 * t), (COIN, 300 + 200 * t)]
    for b in range(1, 11):
        out[survival_mission(b)] = [(MANUAL, 3 + b), (AIRSTRIKE, 1 + b // 4), (CRYSTAL, 10 * b)]
    for lv in range(1, 11):
        out[championship_mission(lv)] = [(COIN, 500 * lv), (CRYSTAL, 10 * lv)]
    return out


# ---------------------------------------------------------------- player progress

RANK_LEVELS = 30
MEDALS = 10


def player_rank():
    rows = []
    for lv in range(1, RANK_LEVELS + 1):
        last = lv == RANK_LEVELS
        rows.append(dict(star=(lv - 1) % 3 + 1, honor_rank=(lv - 1) // 3 + 1, level=lv,
                         exp=0 if last else 100 + 60 * (lv - 1), reward=0 if last else 20000 + lv,
                         wall_hp=1000 + 150 * (lv - 1), max_star=3))
    return rows


def rank_rewards():
    return {20000 + lv: [(CRYSTAL, 20 + 5 * lv), (COIN, 500 * lv), (AIRSTRIKE, 1 + lv // 10)]
            for lv in range(1, RANK_LEVELS)}


VIP_EXP = [0, 100, 300, 600, 1000, 2000, 4000, 8000, 15000, 30000, 50000]


def vip_rank():
    return [dict(combat_num=1 + lv // 3, ore_rate=50 * lv, level=lv, battery=2 + lv // 2,
                 energy_max=60 + 5 * lv, auto_atk=1 if lv >= 3 else 0, exp=e) for lv, e in enumerate(VIP_EXP)]


def battery_price():
    return [dict(price=p, num=n) for n, p in enumerate([50, 100, 150, 200, 300], start=1)]


ACHIEVEMENTS = {
    1: ("1|3|5|8|10", "13|16|20|25|30", "35|40|45|50|59"),
    2: ("50|200|500|1000|2000", "4000|7000|10000|15000|20000", "30000|45000|60000|80000|100000"),
    3: ("1000|5000|20000|50000|100000", "200000|400000|700000|1000000|1500000",
        "2000000|3000000|4000000|5000000|7000000"),
    4: ("2|5|10|20|30", "40|60|80|100|130", "160|200|250|300|400"),
    5: ("1|5|10|20|30", "45|60|80|100|130", "160|200|250|300|400"),
    6: ("1|2|3|4|5", "6|7|8|9|10", "12|14|16|18|20"),
    7: ("1|2|3|4|5", "6|7|8|9|10", "12|14|16|18|20"),
}


def achievement():
    return [dict(reward1=30000 + k * 10 + 1, reward2=30000 + k * 10 + 2, reward3=30000 + k * 10 + 3,
                 exp3=e3, exp2=e2, exp1=e1, id=k) for k, (e1, e2, e3) in ACHIEVEMENTS.items()]


def achievement_rewards():
    out = {}
    for k in ACHIEVEMENTS:
        out[30000 + k * 10 + 1] = [(CRYSTAL, 20), (COIN, 1000)]
        out[30000 + k * 10 + 2] = [(CRYSTAL, 50), (COIN, 5000), (ALLOY, 5)]
        out[30000 + k * 10 + 3] = [(CRYSTAL, 100), (COIN, 20000), (TITANIUM, 2)]
    return out


WEEKLY_KINDS = [1, 2, 3, 4, 5, 6, 7]
WEEKLY_TARGETS = {
    1: [1, 2, 3, 4, 5, 6, 7],
    2: [100, 250, 500, 800, 1200, 1700, 2300],
    3: [1, 2, 3, 4, 5, 6, 7],
    4: [1, 2, 3, 4, 5, 6, 7],
    5: [2, 4, 6, 9, 12, 15, 20],
    6: [1, 2, 3, 4, 5, 6, 7],
    7: [20, 50, 100, 200, 300, 500, 1000],
}


def weekly_reward(kind, day):
    return 40000 + kind * 10 + day


def event_weekly_mission():
    rows = []
    for week in (1, 2, 3):
        for kind in WEEKLY_KINDS:
            factor = 1 if kind in (1, 6) else week
            targets = [x * factor for x in WEEKLY_TARGETS[kind]]
            rows.append(dict(week=week, num="|".join(map(str, targets)), mission_type=kind,
                             reward="|".join(str(weekly_reward(kind, d)) for d in range(7))))
    return rows


def weekly_rewards():
    out = {}
    for kind in WEEKLY_KINDS:
        for d in range(7):
            big = d == 6
            out[weekly_reward(kind, d)] = [(CRYSTAL, 100 if big else 10 + 5 * d), (COIN, 1000 * (d + 1))] + (
                [(AIRSTRIKE, 2)] if big else [])
    return out


def reward_custom():
    rewards = {}
    for part in (mission_rewards(), rank_rewards(), achievement_rewards(), weekly_rewards()):
        assert not set(part) & set(rewards)
        rewards.update(part)
    return [dict(reward_id=rid, **pairs(rewards[rid])) for rid in sorted(rewards)]


# ---------------------------------------------------------------- combat modes and championship

def combat_info():
    return [dict(unlock_zone=12, id=1, number=3), dict(unlock_zone=18, id=2, number=3)]


def combat_survive():
    return [dict(attack_rate=1 + b // 3, coin_rate=round(0.5 + 0.1 * b, 2), time_rate=round(2.0 + 0.5 * b, 2),
                 mission=survival_mission(b), zombie_sec=600 + 100 * b, score_base=100 * b,
                 hp_growth_sec=round(0.02 * b, 2), time_sec=survival_seconds(b), hp_rate=b,
                 formation_amount=3 + b // 2, battle_id=b) for b in range(1, 11)]


BOSSRUSH_ITEMS = [AIRSTRIKE, TOOLKIT, MANUAL, ALLOY, 3001, 3002, 3003, 3004, TITANIUM, ELITE_MANUAL,
                  3005, 3006, 3007, 3008, EXPLOSIVE]


def combat_bossrush():
    return [dict(custom_id=6000 + w, wave=w, item_num=1 + w // 3, item_id=BOSSRUSH_ITEMS[w - 1],
                 hp_rate=1 + (w - 1) // 3, atk_rate=1 + (w - 1) // 4) for w in range(1, 16)]


def battle_info():
    rows = []
    for lv in range(1, 11):
        base = 30 + 15 * (lv - 1)
        rows.append(dict(hp_growth_final=1, attack_rate=round(1.0 + 0.2 * (lv - 1), 2), lv_up_time=base + 60,
                         fix_param=2, min_cup=5, max_cup=30, hp_growth_sec=round(0.02 + 0.01 * lv, 2),
                         mission=championship_mission(lv), zombie_sec=800 + 100 * lv, battle_lv=lv,
                         start_cup=100 * (lv - 1), base_time=base, hp_rate=lv, formation_amount=3 + lv // 2))
    return rows


PLACEMENT_TIERS = [1, 3, 10, 50, 100, 500]


def battle_season_reward():
    rows = []
    for season in range(1, 5):
        for i, rank in enumerate(PLACEMENT_TIERS):
            scale = len(PLACEMENT_TIERS) - i
            items = [(CRYSTAL, 100 * scale), (COIN, 10000 * scale)]
            if i < 3:
                items.append((CUBES[(season * 2 + i) % 8], 10 * scale))
            if i == 0:
                items.append((TITANIUM, 5 * season))
            rows.append(dict(season_id=season, rank=rank, **pairs(items)))
    return rows


RANK_TYPES = [1, 2, 3, 101, 102]
SEASONS = 30


def season_info():
    rows = []
    for season in range(1, SEASONS + 1):
        grand = season % 4 == 0
        for i, rt in enumerate(RANK_TYPES):
            rows.append(dict(season_id=season, rank_type=rt, cup_type=i + 1 + (5 if grand else 0)))
    return rows


def season_cup_info():
    return [dict(image=min(4, 1 + (c - 1) % 5), cup_type=c, reward=0) for c in range(1, 11)]


def reward_cup():
    rows = []
    for cup in range(1, 11):
        factor = 2 if cup > 5 else 1
        for i, rank in enumerate([1, 3, 10, 50, 100]):
            scale = (5 - i) * factor
            items = [(CRYSTAL, 60 * scale), (COIN, 5000 * scale)]
            if i < 2:
                items.append((TITANIUM, scale))
            rows.append(dict(type=cup, rank=rank, **pairs(items)))
    return rows


# ---------------------------------------------------------------- mines

def mine_info():
    mines = [(1, 8, COIN, 200, 2000), (2, 12, STEEL, 4, 3000), (3, 18, GUNPOWDER, 3, 4000),
             (4, 25, TOOLKIT, 3, 6000), (5, 35, MANUAL, 2, 8000)]
    return [dict(open_stage=o, rate_1worker_30min=r, mine_id=m, cost_1worker_30min=1, coin_base=c, item=i,
                 cost_item=BREAD) for m, o, i, r, c in mines]


def mine_level():
    return [dict(efficiency=100 + 20 * (lv - 1), time=4 + 2 * (lv - 1), worker=5 + 3 * (lv - 1), coin_rate=lv,
                 level=lv) for lv in range(1, 11)]


# ---------------------------------------------------------------- shop

CRYSTAL_OFFERS = [(1, 1.99, 100), (2, 4.99, 280), (3, 9.99, 600), (4, 19.99, 1300), (5, 49.99, 3500),
                  (6, 99.99, 7500)]


def _vip_exp(dollars):
    return (round(dollars * 100) + 1) // 10


def shop_purchase():
    rows = [dict(vip_exp=_vip_exp(p), price=p, num=n, first_rate=3 if i == 6 else 2, type=1, id=i)
            for i, p, n in CRYSTAL_OFFERS]
    rows.append(dict(vip_exp=_vip_exp(4.99), price=4.99, num=0, first_rate=1, type=2, id=7))
    rows.append(dict(vip_exp=_vip_exp(19.99), price=19.99, num=0, first_rate=1, type=3, id=8))
    return rows


def shop_item():
    prices = [(STEEL, 2), (ALLOY, 20), (TITANIUM, 200), (MANUAL, 5), (ELITE_MANUAL, 50), (GUNPOWDER, 3),
              (EXPLOSIVE, 30), (BREAD, 1), (TOOLKIT, 3), (BATTERY, 40), (AIRSTRIKE, 25)]
    return [dict(item_type=m, price=p, id=i) for i, (m, p) in enumerate(prices, start=1)]


VIP_PACKS = list(range(0, 11))
SHOP_PACKS = [101, 102, 103, 104, 105]


def shop_giftpack():
    rows = []
    for lv in VIP_PACKS:
        items = [(CRYSTAL, 50 + 50 * lv), (COIN, 5000 * (lv + 1)), (ALLOY, 5 + 5 * lv), (AIRSTRIKE, 1 + lv // 2)]
        if lv >= 3:
            items.append((TITANIUM, lv - 2))
        if lv >= 6:
            items.append((CUBES[lv % 8], 10 * (lv - 5)))
        rows.append(dict(start_lv=1, id=lv, recover_hour=0, end_lv=RANK_LEVELS, type=13, vip_lv=lv,
                         price=100 + 200 * lv, off_rate=50 + 2 * lv, icon=1 + lv % 6, max_num=1,
                         **pairs(items, count=6)))
    packs = [
        (101, 1, RANK_LEVELS, 24, 1, 60, 11, [(COIN, 5000), (STEEL, 20), (BREAD, 50)]),
        (102, 1, RANK_LEVELS, 168, 1, 300, 12, [(COIN, 30000), (ALLOY, 15), (MANUAL, 30), (AIRSTRIKE, 3)]),
        (103, 1, 10, 0, 1, 100, 13, [(COIN, 10000), (STEEL, 50), (MANUAL, 20), (BATTERY, 2), (AIRSTRIKE, 2)]),
        (104, 11, RANK_LEVELS, 0, 1, 500, 13, [(COIN, 50000), (ALLOY, 30), (TITANIUM, 3), (ELITE_MANUAL, 5),
                                               (EXPLOSIVE, 10), (AIRSTRIKE, 5)]),
        (105, 1, RANK_LEVELS, 12, 3, 80, 11, [(BATTERY, 2), (AIRSTRIKE, 1)]),
    ]
    for pid, lo, hi, hours, stock, price, kind, items in packs:
        rows.append(dict(start_lv=lo, id=pid, recover_hour=hours, end_lv=hi, type=kind, vip_lv=0, price=price,
                         off_rate=40, icon=pid % 6 + 1, max_num=stock, **pairs(items, count=6)))
    return rows


def shop_exchange():
    tab = {w: i + 1 for i, w in enumerate(WEAPONS)}
    rows = []
    costs = {1: (5, [(TOOLKIT, 20), (COIN, 5000)]), 2: (3, [(TOOLKIT, 40), (ALLOY, 5), (COIN, 10000)]),
             3: (2, [(TITANIUM, 2), (TOOLKIT, 80), (CRYSTAL, 50)])}
    for kind in ACC_KINDS:
        owner = [w for w in WEAPONS if BULLET_KIND[w] == kind or MAGAZINE_KIND.get(w) == kind]
        for rank in (1, 2, 3):
            n, cost = costs[rank]
            rows.append(dict(accessory_id=acc_id(kind, rank), fragment_num=n, weapon=tab[owner[0]] if owner else 0,
                             rank=rank, position=len(rows) + 1, **pairs(cost, count=3)))
    return rows


def gift_accessory_v2():
    packs = [(1, 499, 999, 1), (2, 999, 1999, 2), (3, 1999, 3999, 3), (4, 4999, 9999, 4)]
    rows = []
    for pid, price, base, prio in packs:
        items = [(acc_id(1, min(4, pid)), 10 * pid), (acc_id(2, min(4, pid)), 10 * pid), (TOOLKIT, 100 * pid),
                 (CRYSTAL, 200 * pid)]
        rows.append(dict(price=price, priority=prio, id=pid, base_price=base, **pairs(items)))
    return rows


def gift_research():
    packs = [(1, 2, 499, 999), (2, 3, 999, 1999), (3, 4, 1999, 3999), (4, 5, 4999, 9999)]
    rows = []
    for pid, star, price, base in packs:
        items = [(ALLOY, 20 * pid), (TITANIUM, 3 * pid), (ELITE_MANUAL, 5 * pid), (COIN, 50000 * pid)]
        rows.append(dict(star=star, price=price, id=pid, base_price=base, **pairs(items)))
    return rows


def gift_accessory():
    items = [(acc_id(1, 3), 20), (acc_id(2, 3), 20), (TOOLKIT, 200), (CRYSTAL, 300)]
    return [dict(price=499.0, id=1, **pairs(items))]


# ---------------------------------------------------------------- events, sign-in, wheel

def sign_reward():
    rows = []
    for cycle in (1, 2, 3):
        for week in range(1, 5):
            days = [(COIN, 1000 * week * cycle), (STEEL, 10 * week), (MANUAL, 5 * week), (BREAD, 30),
                    (CRYSTAL, 20 * week), (GUNPOWDER, 10 * week), (CRYSTAL, 100) if week < 4 else (AIRSTRIKE, 5)]
            if cycle > 1 and week == 2:
                days[3] = (TOOLKIT, 20 * cycle)
            row = dict(week=week, month=cycle)
            for d, (mat, n) in enumerate(days, start=1):
                row[f"day{d}"] = mat
                row[f"num{d}"] = n
            rows.append(row)
    return rows


def sign_vip():
    return [dict(double_vip={7: 2, 14: 3, 21: 4, 28: 5}.get(day, 1 if day % 2 == 0 else 0), day=day)
            for day in range(1, 29)]


def reward_spin():
    cells = [(COIN, 2000, 30), (CRYSTAL, 20, 10), (STEEL, 20, 20), (AIRSTRIKE, 2, 10), (TOOLKIT, 30, 15),
             (acc_id(1, 1), 5, 8), (BATTERY, 1, 5), (CRYSTAL, 200, 2)]
    return [dict(item=i, num=n, id=k, weight=w) for k, (i, n, w) in enumerate(cells, start=1)]


POOLS = {1: "material", 2: 1, 3: 2, 4: 3, 5: 4}


def pool_info():
    bands = {1: [(1, 70), (2, 25), (3, 5)], 2: [(1, 55), (2, 30), (3, 12), (4, 3)],
             3: [(1, 40), (2, 30), (3, 20), (4, 8), (5, 2)]}
    return [dict(weight=w, id=band, pool=p) for band, pools in bands.items() for p, w in pools]


def pool_base():
    rows = [dict(item=m, num=n, pool_id=1) for m, n in
            [(COIN, 3000), (STEEL, 15), (ALLOY, 3), (MANUAL, 8), (GUNPOWDER, 10), (TOOLKIT, 15), (BREAD, 40),
             (AIRSTRIKE, 1)]]
    for pool in (2, 3, 4, 5):
        rank = POOLS[pool]
        for kind in ACC_KINDS:
            rows.append(dict(item=acc_id(kind, rank), num=max(1, 4 - rank), pool_id=pool))
    return rows


def version():
    return [dict(change_log="Sample configuration of the project", version=1, data="", need_update=0)]


def tables():
    """Every data table in name order."""
    g = globals()
    names = ["accessory", "accessory_param", "accessory_reset", "accessory_starup", "accessory_upgrade",
             "achievement", "battery_price", "battle_info", "battle_season_reward", "combat_bossrush",
             "combat_info", "combat_survive", "cube", "cube_upgrade", "event_weekly_mission", "gift_accessory",
             "gift_accessory_v2", "gift_research", "item", "item_auto_supply", "item_custom", "mine_info",
             "mine_level", "mission_cube_set", "mission_custom", "mission_info", "player_rank", "pool_base",
             "pool_info", "reward_cup", "reward_custom", "reward_spin", "season_cup_info", "season_info",
             "shop_exchange", "shop_giftpack", "shop_item", "shop_purchase", "sign_reward", "sign_vip", "skill",
             "skill_starup", "skill_upgrade", "skin", "stage_info", "version", "vip_rank", "weapon",
             "weapon_evolve", "weapon_evolve_plus", "weapon_starup", "weapon_upgrade", "zombie",
             "zombie_formation", "zombie_model"]
    return {n: g[n]() for n in names}
