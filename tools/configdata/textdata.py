"""The rows of one language document (data/data_<code>.json).

A language module (lang/<code>.py) holds the words; this module lays them out
over the ids of the data document.  Any entry a language lacks is taken from
English, so every language carries a text for every id the game asks for.
"""

import gamedata as g
from lang import en

SPEAKERS = {7: 2, 8: 2, 9: 2, 10: 2, 11: 2, 71: 2}
ROMAN = ["I", "II", "III", "IV"]


class Words:
    """Looks a name up in the language, falling back to English (keyed misses are counted)."""

    def __init__(self, lang):
        self.lang = lang
        self.fallbacks = 0

    def get(self, attr, key=None):
        mine = getattr(self.lang, attr, None)
        ref = getattr(en, attr)
        if key is None:
            return ref if mine is None else mine
        if mine is not None and key in mine:
            return mine[key]
        self.fallbacks += 1
        return ref[key]


def _pool_rates():
    """Lowest and highest chance of each pool over the three progress bands, in percent."""
    by_band = {}
    for row in g.pool_info():
        by_band.setdefault(row["id"], []).append(row)
    rates = {}
    for rows in by_band.values():
        total = sum(r["weight"] for r in rows)
        for r in rows:
            rates.setdefault(r["pool"], []).append(100.0 * r["weight"] / total)
    return rates


def _pct(x):
    return f"{x:.1f}".rstrip("0").rstrip(".")


def tables(lang):
    w = Words(lang)
    t = {}

    weapon_rows = []
    for wid in g.WEAPONS:
        name, des = w.get("WEAPON", wid)
        weapon_rows.append(dict(des=des, weapon_id=wid, name=name))
        for k in range(g.weapon_forms(wid)):
            weapon_rows.append(dict(des=des, weapon_id=g.form_id(wid, k),
                                    name=w.get("FORM")[k].format(w=name, n=ROMAN[k])))
    t["t_weapon"] = weapon_rows

    skill_rows = []
    name, des = w.get("SKILL", 0)
    skill_rows.append(dict(skill_id=0, des=des, name=name))
    for row in g.skill():
        sid = row["skill_id"]
        name, des = w.get("SKILL", sid // 10)
        skill_rows.append(dict(skill_id=sid, des=des, name=w.get("SKILL_FORM")[sid % 10].format(s=name)))
    t["t_skill_active"] = skill_rows

    def acc_name(aid):
        kind, rank = (aid - 2000) // 10, aid % 10
        return w.get("ACC_NAME").format(rank=w.get("ACC_RANK", rank), kind=w.get("ACC_KIND", kind))

    def acc_des(kind):
        if kind in (1, 2):
            return w.get("ACC_DES", kind)
        return w.get("ACC_DES", "bullet" if kind % 10 == 1 else "magazine")

    t["t_accessory"] = [dict(des=acc_des(r["type"]), id=r["accessory_id"], name=acc_name(r["accessory_id"]))
                        for r in g.accessory()]

    items = []
    for mid in [g.CRYSTAL, g.COIN, g.WORKER] + g.MATERIALS:
        name, des = w.get("ITEM", mid)
        items.append(dict(item_id=mid, des=des, name=name))
    for aid in g.ACCESSORIES:
        items.append(dict(item_id=aid, des=w.get("FRAGMENT_DES").format(name=acc_name(aid)), name=acc_name(aid)))
    for c in g.CUBES:
        items.append(dict(item_id=c, des=w.get("CUBE_ITEM_DES").format(name=w.get("CUBE", c)),
                          name=w.get("CUBE", c)))
    skin_names = {}
    for sid, wid, box, _, _, _ in g.skins():
        weapon_name = w.get("WEAPON", wid)[0]
        skin_names[sid] = w.get("SKIN")[box].format(w=weapon_name)
        items.append(dict(item_id=sid, des=w.get("SKIN_ITEM_DES").format(weapon=weapon_name),
                          name=skin_names[sid]))
    t["t_item"] = items
    t["t_skin"] = [dict(print=sid, text=name) for sid, name in skin_names.items()]

    t["t_cube"] = [dict(cube=c, des=w.get("CUBE_DES"), name=w.get("CUBE", c)) for c in g.CUBES]
    t["t_event"] = [dict(id=e, name=w.get("EVENT", e)) for e in en.EVENT]
    t["t_combat"] = [dict(des=w.get("COMBAT", m)[1], id=m, name=w.get("COMBAT", m)[0]) for m in en.COMBAT]
    t["t_cup"] = [dict(cup_type=c["cup_type"], name=w.get("CUP", c["cup_type"])) for c in g.season_cup_info()]
    medals = sorted({r["honor_rank"] for r in g.player_rank()})
    t["t_player_rank"] = [dict(name=w.get("MEDAL", m), rank=m) for m in medals]
    t["t_mail"] = [dict(des=w.get("MAIL", m)[1], **{"from": w.get("MAIL_FROM")}, id=m, title=w.get("MAIL", m)[0])
                   for m in en.MAIL]
    kinds = [0] + g.BRANCH_TYPES
    t["t_mission"] = [dict(type_name=w.get("MISSION", k)[0], des=w.get("MISSION", k)[1], type_id=k) for k in kinds]
    t["t_npc"] = [dict(name=w.get("NPC", n), npc=n) for n in en.NPC]
    t["t_tutorial"] = [dict(text=w.get("TUTORIAL", i), id=i, npc=SPEAKERS.get(i, 1)) for i in en.TUTORIAL]
    t["t_vip"] = [dict(des=w.get("VIP", i), id=i) for i in en.VIP]

    packs = []
    for row in g.shop_giftpack():
        pid = row["id"]
        name = w.get("PACK", pid) if pid in en.PACK else w.get("VIP_PACK").format(lv=pid)
        packs.append(dict(id=pid, name=name))
    t["t_shop_giftpack"] = packs

    rates = _pool_rates()
    pool_rows = []
    for pool in sorted(rates):
        lo, hi = min(rates[pool]), max(rates[pool])
        if len(rates[pool]) < 3:
            lo = 0.0
        text = w.get("RATE").format(lo=_pct(lo), hi=_pct(hi))
        pool_rows.append(dict(pool_type=pool - 1, rate=text))
    t["t_pool"] = pool_rows

    t["t_achievement"] = [dict(des=w.get("ACHIEVEMENT", a["id"])[1], id=a["id"], name=w.get("ACHIEVEMENT", a["id"])[0])
                          for a in g.achievement()]
    t["t_event_weekly_mission"] = [dict(mission_id=k, des=w.get("WEEKLY", k)[1], name=w.get("WEEKLY", k)[0])
                                   for k in g.WEEKLY_KINDS]
    t["t_text"] = [dict(text=w.get("TEXT", i), id=i) for i in sorted(en.TEXT)]
    return dict(sorted(t.items())), w.fallbacks
