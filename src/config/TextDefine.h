/*
 * Names text ids as compile-time integers and repeats them in one array, ALL, so code can use a
 * single id by name or walk the whole set. Nothing here loads or holds a text: the numbers are
 * keys, so a number may change only together with the row it points to. The ids rise strictly from
 * 1000 to 10032, with gaps between and inside the groups. ALL is filled by name from the
 * constants, so it follows a changed number by itself, but a new constant reaches it only when its
 * name is added there too.
 */
#pragma once
// The ids that the program asks of the general text table "t_text", in id order.

struct TextDefine {
    // The lowest id, and so the first entry of ALL. A new id below 1000 would have to go in front
    // of it in both places to keep the order.
    static constexpr int PRESS_TO_START = 1000;
    static constexpr int Loading_Data = 1001;
    static constexpr int Logging = 1002;
    static constexpr int Network_error = 1003;
    static constexpr int RETRY = 1004;
    static constexpr int Auto_matching = 1005;
    // Connecting, CONNECT (2310) and Gift_Connecting (2316) are three separate keys; a changed
    // text in one row does not reach the other two.
    static constexpr int Connecting = 1006;
    static constexpr int ILLEGLE_RESULT = 1007;
    static constexpr int Purchase_succeed = 1008;
    static constexpr int Game_Rate = 1009;
    static constexpr int Enjoy_Our_Game_Rate_it = 1010;
    static constexpr int UID = 1011;
    // 1012 has no constant, so the step from UID is two. An id must not be worked out by counting
    // names from the start of a block.
    static constexpr int SIGN_IN_WITH_APPLE = 1013;
    static constexpr int SIGN_IN_WITH_FB = 1014;
    // The four SAVE_ ids run from 1020 to 1023 without a gap, while 1015 to 1019 have no constant.
    static constexpr int SAVE_FROM_TEMPORARY = 1020;
    static constexpr int SAVE_FROM_BACKUP = 1021;
    static constexpr int SAVE_ALL_DAMAGED = 1022;
    static constexpr int SAVE_IMPOSSIBLE = 1023;
    // A block from 1100 to 1113 without a gap. A name inserted in the middle would force later ids
    // to move, and their table rows with them, so additions belong after 1113.
    static constexpr int COMING_SOON = 1100;
    static constexpr int LOCKED = 1101;
    static constexpr int LV = 1102;
    static constexpr int NA = 1103;
    static constexpr int OK = 1104;
    static constexpr int CANCEL = 1105;
    static constexpr int TIP = 1106;
    // CLAIM is 1107 and CLAIMED is 1109, with DAYS_REMAIN between them, so CLAIM + 1 is not
    // CLAIMED.
    static constexpr int CLAIM = 1107;
    static constexpr int DAYS_REMAIN = 1108;
    static constexpr int CLAIMED = 1109;
    // The Windows headers define a macro that is also called DELETE. If they are included before
    // this struct, the preprocessor replaces the name here and the declaration no longer compiles.
    static constexpr int DELETE = 1110;
    static constexpr int ALL_DELETE = 1111;
    static constexpr int ALL_CLAIM = 1112;
    static constexpr int NO_MAIL = 1113;
    // The single constant between NO_MAIL (1113) and INFO (1210).
    static constexpr int WEEKLY_MISSION = 1201;
    static constexpr int INFO = 1210;
    // Not the same id as RANK (8006). C++ names are case-sensitive, so both compile, and a slip in
    // the case silently selects another row.
    static constexpr int Rank = 1211;
    static constexpr int Rate = 1212;
    // Has a twin in capitals, MATERIAL, with the id 7001.
    static constexpr int Material = 1213;
    static constexpr int ONE_BOX = 1214;
    static constexpr int TEN_BOX = 1215;
    static constexpr int FREE = 1216;
    static constexpr int SKIP = 1217;
    // Legal as a name because C++ keywords are lower case; the same holds for DELETE, CONTINUE and
    // DOUBLE. None of them could be renamed to plain lower case.
    static constexpr int NEW = 1218;
    // Starts a run of eight ids, 2001 to 2008. STORE (2007) in the same run is a key of its own,
    // not another name for this one.
    static constexpr int SHOP = 2001;
    static constexpr int COMMAND_CENTER = 2002;
    static constexpr int WEAPON_CENTER = 2003;
    static constexpr int BIOCHEMICAL_CENTER = 2004;
    static constexpr int PRODUCTION_AREA = 2005;
    static constexpr int ACHIEVEMENT = 2006;
    static constexpr int STORE = 2007;
    static constexpr int COMBAT_CENTER = 2008;
    static constexpr int VIP_DETAIL = 2101;
    static constexpr int PURCHASE = 2102;
    static constexpr int NEED_EXP_TO_VIP = 2103;
    static constexpr int GO_TO_BUY = 2104;
    // Some system headers define a function-like macro MAX. It leaves this name alone, because
    // such a macro expands only where an opening parenthesis follows.
    static constexpr int MAX = 2105;
    static constexpr int Rank_Detail = 2201;
    // SETTING and BTN_SETTING (2501) are two ids, so a change to one row leaves the other as it
    // was.
    static constexpr int SETTING = 2301;
    static constexpr int Name = 2302;
    static constexpr int Language = 2303;
    static constexpr int Sound = 2304;
    static constexpr int Music = 2305;
    // Differs from GIFT (2312) only in case, and both lie in the same block, so one can be typed
    // for the other without a compile error.
    static constexpr int Gift = 2306;
    // ON comes before OFF, the reverse of false and true. Adding a bool to ON would therefore pick
    // the wrong one: 2307 + 1 is 2308, which is OFF. Choose between the two names instead.
    static constexpr int ON = 2307;
    static constexpr int OFF = 2308;
    static constexpr int HEAD_PORTRAIT = 2309;
    static constexpr int CONNECT = 2310;
    static constexpr int LOGOUT = 2311;
    static constexpr int GIFT = 2312;
    static constexpr int ENTER_GIFT_CODE = 2313;
    static constexpr int INVALID_GIFT_CODE = 2314;
    static constexpr int USED_GIFT_CODE = 2315;
    static constexpr int Gift_Connecting = 2316;
    // This block begins on 2400 itself, unlike those that begin at 2101, 2201 and 2301, so a range
    // test for it must include the lower bound.
    static constexpr int Rank_List = 2400;
    static constexpr int Military_Rank = 2401;
    static constexpr int Combat_Power = 2402;
    static constexpr int Occupied_Area = 2403;
    static constexpr int Survival = 2404;
    static constexpr int Boss_Rush = 2405;
    // The 2400s are split by tens: 2400 to 2405, then 2410 and 2411, then 2420 and 2430. A loop
    // over the plain numbers would meet ids without a constant, such as 2406; a walk over ALL does
    // not.
    static constexpr int MAIN_RANKING = 2410;
    static constexpr int COMBAT_RANKING = 2411;
    static constexpr int My_Rank = 2420;
    static constexpr int REWARD_PREVIEW = 2430;
    static constexpr int BTN_SETTING = 2501;
    static constexpr int RANKING = 2502;
    static constexpr int SIGN_IN = 2503;
    static constexpr int EVENT = 2504;
    static constexpr int MAIL = 2505;
    // Equipment_TOTAL_CP is the similarly named id in another block, 5002; the distance between
    // the two has no meaning in this code.
    static constexpr int WEAPON_TOTAL_CP = 3001;
    static constexpr int Atk = 3002;
    static constexpr int F_Rate = 3003;
    static constexpr int Critical = 3004;
    static constexpr int Cri_Damage = 3005;
    static constexpr int Ammo = 3006;
    static constexpr int Reload = 3007;
    static constexpr int Anti_Zombie = 3008;
    static constexpr int PRIMARY = 3009;
    static constexpr int SECONDARY = 3010;
    static constexpr int CP = 3011;
    static constexpr int Number = 3012;
    static constexpr int Cooldown = 3013;
    // Here the negative form comes first, 3020 before 3021, which is the opposite order to ON and
    // OFF. One rule for turning a flag into an id cannot serve both pairs.
    static constexpr int Not_active = 3020;
    static constexpr int Active = 3021;
    // Shares its first words with the id 3025, and two RESEARCH_ ids stand between them. Only the
    // ending of the name tells the two apart.
    static constexpr int EVOVLE_WEAPON_TO_UNLOCK_ACCESSORY_SLOT = 3022;
    // RESEARCH_WEAPON, RESEARCH_TURRET and Research (3100) are three keys, each with its own row
    // to look up.
    static constexpr int RESEARCH_WEAPON = 3023;
    static constexpr int RESEARCH_TURRET = 3024;
    static constexpr int EVOVLE_WEAPON_TO_EQUIP_ACCESSORY = 3025;
    // From here to RESET the ids run from 3100 to 3115 without a gap.
    static constexpr int Research = 3100;
    static constexpr int UNLOCK = 3101;
    static constexpr int Equip = 3102;
    static constexpr int Equipped = 3103;
    static constexpr int Accessory_equipped_tip = 3104;
    // Three names with this prefix are consecutive, 3105 to 3107, but Insufficient_Energy is 4101.
    // A range test over these three would miss it.
    static constexpr int Insufficient_material = 3105;
    static constexpr int Insufficient_coin = 3106;
    static constexpr int Insufficient_crystal = 3107;
    // MINE_UPGRADE (10020) is a separate key, so a new text for one does not change the other.
    static constexpr int UPGRADE = 3108;
    static constexpr int UPSTAR = 3109;
    static constexpr int EVOLVE = 3110;
    static constexpr int AUTO_FILL = 3111;
    static constexpr int EVOLVE_TO_UNFREEZE = 3112;
    static constexpr int ACCESSORY_PURCHASE_DESC = 3113;
    static constexpr int ACCESSORY_RESET_TIP = 3114;
    static constexpr int RESET = 3115;
    static constexpr int Please_select_a_mission = 4001;
    static constexpr int SEARCH = 4002;
    static constexpr int Fight = 4003;
    static constexpr int End_in = 4004;
    // Reward (4005), Rewards (6003) and REWARDS (8002) differ only in case or in the last letter,
    // and MINE_Reward (10012) is a fourth key. Check the number, not just the word, when one of
    // them is used.
    static constexpr int Reward = 4005;
    static constexpr int Main_Mission = 4006;
    static constexpr int Emergency_Task = 4007;
    static constexpr int Too_many_tasks = 4008;
    static constexpr int ELITE_ZOMBIE_ATTACK = 4009;
    // The same words end the longer name below, so a rename of this constant must match whole
    // words or it will alter that one as well.
    static constexpr int AUTO_COMPLETE = 4010;
    static constexpr int PURCHASE_CENTURION_CARD_TO_ENABLE_AUTO_COMPLETE = 4011;
    // NORMAL, HARD and NIGHTMARE are consecutive, and CLEAR follows at once. NORMAL plus an offset
    // stays within the three only for 0 to 2: 4021 + 2 is NIGHTMARE, while 4021 + 3 is already
    // CLEAR.
    static constexpr int NORMAL = 4021;
    static constexpr int HARD = 4022;
    static constexpr int NIGHTMARE = 4023;
    static constexpr int CLEAR = 4024;
    static constexpr int Insufficient_Energy = 4101;
    static constexpr int Cost_Battery_Recover = 4102;
    static constexpr int Cost_Crystal_Recover = 4103;
    static constexpr int You_have = 4104;
    static constexpr int Var_times_left_today = 4105;
    static constexpr int ATTENTION = 4106;
    // The block begins on 5000 itself and then skips 5001, so the next constant is 5002.
    static constexpr int Equipment = 5000;
    static constexpr int Equipment_TOTAL_CP = 5002;
    static constexpr int UNLOCK_AT_ZONE = 5003;
    static constexpr int Kills = 6001;
    static constexpr int Life = 6002;
    static constexpr int Rewards = 6003;
    static constexpr int Touch_screen_to_continue = 6004;
    static constexpr int SCORE = 6005;
    // Opens a second run in the 6000s, 6101 to 6104; 6006 to 6100 have no constant.
    static constexpr int Auto_Atk = 6101;
    static constexpr int QUIT = 6102;
    static constexpr int CONTINUE = 6103;
    static constexpr int Purchase_DIAMOND_CARD_to_enable_Auto_Attack = 6104;
    // MATERIAL, ACCESSORY and CUBE are 7001 to 7003, but WEAPON is 7032, so the four cannot be
    // handled as one range.
    static constexpr int MATERIAL = 7001;
    static constexpr int ACCESSORY = 7002;
    static constexpr int CUBE = 7003;
    static constexpr int SELL = 7010;
    static constexpr int SYNTHESIZE = 7011;
    static constexpr int DECOMPOSE = 7012;
    static constexpr int BUY = 7020;
    static constexpr int SLIDE_TIP = 7021;
    // MINE_Cost (10021) is a different key for a similar word.
    static constexpr int COST = 7030;
    static constexpr int EXCHANGE = 7031;
    static constexpr int WEAPON = 7032;
    static constexpr int TYPE = 7033;
    // ONLY_ONCE and ONLY (7052) are unrelated keys; the shorter one is no prefix that code here
    // adds to.
    static constexpr int ONLY_ONCE = 7040;
    static constexpr int SHOP_OFF = 7041;
    static constexpr int CRYSTALS = 7042;
    static constexpr int DIAMOND_CARD = 7043;
    static constexpr int CENTURION_CARD = 7044;
    // 7050 has no constant, so this run begins at 7051 and goes on to 7058 without a gap.
    static constexpr int VIP = 7051;
    static constexpr int ONLY = 7052;
    static constexpr int EXTRA = 7053;
    static constexpr int VIP_EXP = 7054;
    static constexpr int FIRST = 7055;
    // DOUBLE and TRIPLE are 7056 and 7057, so 7054 plus a factor happens to work for 2 and 3. For
    // a factor of 1 it gives 7055, which is FIRST.
    static constexpr int DOUBLE = 7056;
    static constexpr int TRIPLE = 7057;
    static constexpr int PURCHASED = 7058;
    static constexpr int RULES = 8001;
    static constexpr int REWARDS = 8002;
    static constexpr int COMPETE_ZONE_TO_UNLOCK = 8003;
    static constexpr int BEST_PLAYER = 8004;
    static constexpr int BEST_SCORE = 8005;
    static constexpr int RANK = 8006;
    static constexpr int WAVE = 8007;
    static constexpr int TIME = 8008;
    static constexpr int USE_CRYSTAL_TO_RECOVER_COMBAT_ENERGY = 8101;
    static constexpr int COMPETITION = 9000;
    // The number in the name matches the id: 9000 + 1 is 9001, and so on to 9003. The scheme holds
    // for 1 to 3 only, since 9000 is COMPETITION and 9004 has no constant.
    static constexpr int CHAMPIONSHIP_RULE_1 = 9001;
    static constexpr int CHAMPIONSHIP_RULE_2 = 9002;
    static constexpr int CHAMPIONSHIP_RULE_3 = 9003;
    static constexpr int SEASON_ENDING = 9050;
    static constexpr int WEEKLY_CUP = 9100;
    // YOU_WIN is the lower of the pair, 9101, and YOU_LOSE is 9102; pick by name rather than by
    // adding a result flag.
    static constexpr int YOU_WIN = 9101;
    static constexpr int YOU_LOSE = 9102;
    // From here the ids have five digits, so numeric order and text order part ways: as strings,
    // "10001" sorts before "9102". ALL is in numeric order, which matters to a binary search over
    // it.
    static constexpr int MINE_Level = 10001;
    static constexpr int MINE_Efficiency = 10002;
    static constexpr int MINE_Max_Worker = 10003;
    static constexpr int MINE_Max_Time = 10004;
    static constexpr int MINE_WORKING = 10010;
    static constexpr int MINE_COMPLETE = 10011;
    static constexpr int MINE_Reward = 10012;
    // MINE_CLAIM and CLAIM (1107) are separate keys, as are MINE_DOUBLE_CLAIM and DOUBLE (7056).
    static constexpr int MINE_CLAIM = 10013;
    static constexpr int MINE_DOUBLE_CLAIM = 10014;
    static constexpr int MINE_SPEED_UP = 10015;
    static constexpr int MINE_UPGRADE = 10020;
    static constexpr int MINE_Cost = 10021;
    static constexpr int MINE_IS_IDLE = 10030;
    // MINE_WORK (10031) is also the beginning of MINE_WORKING (10010), so a search for the shorter
    // name finds both.
    static constexpr int MINE_WORK = 10031;
    // The highest id, and so the last entry of ALL. The array's length is deduced from its
    // initializer, so a constant left out of ALL causes no compile error. ALL must stay below the
    // constants, because a static member's initializer can use only names already declared.
    static constexpr int MINE_START = 10032;

    // Every id above, in id order.
    static constexpr int ALL[] = {PRESS_TO_START,
                                  Loading_Data,
                                  Logging,
                                  Network_error,
                                  RETRY,
                                  Auto_matching,
                                  Connecting,
                                  ILLEGLE_RESULT,
                                  Purchase_succeed,
                                  Game_Rate,
                                  Enjoy_Our_Game_Rate_it,
                                  UID,
                                  SIGN_IN_WITH_APPLE,
                                  SIGN_IN_WITH_FB,
                                  SAVE_FROM_TEMPORARY,
                                  SAVE_FROM_BACKUP,
                                  SAVE_ALL_DAMAGED,
                                  SAVE_IMPOSSIBLE,
                                  COMING_SOON,
                                  LOCKED,
                                  LV,
                                  NA,
                                  OK,
                                  CANCEL,
                                  TIP,
                                  CLAIM,
                                  DAYS_REMAIN,
                                  CLAIMED,
                                  DELETE,
                                  ALL_DELETE,
                                  ALL_CLAIM,
                                  NO_MAIL,
                                  WEEKLY_MISSION,
                                  INFO,
                                  Rank,
                                  Rate,
                                  Material,
                                  ONE_BOX,
                                  TEN_BOX,
                                  FREE,
                                  SKIP,
                                  NEW,
                                  SHOP,
                                  COMMAND_CENTER,
                                  WEAPON_CENTER,
                                  BIOCHEMICAL_CENTER,
                                  PRODUCTION_AREA,
                                  ACHIEVEMENT,
                                  STORE,
                                  COMBAT_CENTER,
                                  VIP_DETAIL,
                                  PURCHASE,
                                  NEED_EXP_TO_VIP,
                                  GO_TO_BUY,
                                  MAX,
                                  Rank_Detail,
                                  SETTING,
                                  Name,
                                  Language,
                                  Sound,
                                  Music,
                                  Gift,
                                  ON,
                                  OFF,
                                  HEAD_PORTRAIT,
                                  CONNECT,
                                  LOGOUT,
                                  GIFT,
                                  ENTER_GIFT_CODE,
                                  INVALID_GIFT_CODE,
                                  USED_GIFT_CODE,
                                  Gift_Connecting,
                                  Rank_List,
                                  Military_Rank,
                                  Combat_Power,
                                  Occupied_Area,
                                  Survival,
                                  Boss_Rush,
                                  MAIN_RANKING,
                                  COMBAT_RANKING,
                                  My_Rank,
                                  REWARD_PREVIEW,
                                  BTN_SETTING,
                                  RANKING,
                                  SIGN_IN,
                                  EVENT,
                                  MAIL,
                                  WEAPON_TOTAL_CP,
                                  Atk,
                                  F_Rate,
                                  Critical,
                                  Cri_Damage,
                                  Ammo,
                                  Reload,
                                  Anti_Zombie,
                                  PRIMARY,
                                  SECONDARY,
                                  CP,
                                  Number,
                                  Cooldown,
                                  Not_active,
                                  Active,
                                  EVOVLE_WEAPON_TO_UNLOCK_ACCESSORY_SLOT,
                                  RESEARCH_WEAPON,
                                  RESEARCH_TURRET,
                                  EVOVLE_WEAPON_TO_EQUIP_ACCESSORY,
                                  Research,
                                  UNLOCK,
                                  Equip,
                                  Equipped,
                                  Accessory_equipped_tip,
                                  Insufficient_material,
                                  Insufficient_coin,
                                  Insufficient_crystal,
                                  UPGRADE,
                                  UPSTAR,
                                  EVOLVE,
                                  AUTO_FILL,
                                  EVOLVE_TO_UNFREEZE,
                                  ACCESSORY_PURCHASE_DESC,
                                  ACCESSORY_RESET_TIP,
                                  RESET,
                                  Please_select_a_mission,
                                  SEARCH,
                                  Fight,
                                  End_in,
                                  Reward,
                                  Main_Mission,
                                  Emergency_Task,
                                  Too_many_tasks,
                                  ELITE_ZOMBIE_ATTACK,
                                  AUTO_COMPLETE,
                                  PURCHASE_CENTURION_CARD_TO_ENABLE_AUTO_COMPLETE,
                                  NORMAL,
                                  HARD,
                                  NIGHTMARE,
                                  CLEAR,
                                  Insufficient_Energy,
                                  Cost_Battery_Recover,
                                  Cost_Crystal_Recover,
                                  You_have,
                                  Var_times_left_today,
                                  ATTENTION,
                                  Equipment,
                                  Equipment_TOTAL_CP,
                                  UNLOCK_AT_ZONE,
                                  Kills,
                                  Life,
                                  Rewards,
                                  Touch_screen_to_continue,
                                  SCORE,
                                  Auto_Atk,
                                  QUIT,
                                  CONTINUE,
                                  Purchase_DIAMOND_CARD_to_enable_Auto_Attack,
                                  MATERIAL,
                                  ACCESSORY,
                                  CUBE,
                                  SELL,
                                  SYNTHESIZE,
                                  DECOMPOSE,
                                  BUY,
                                  SLIDE_TIP,
                                  COST,
                                  EXCHANGE,
                                  WEAPON,
                                  TYPE,
                                  ONLY_ONCE,
                                  SHOP_OFF,
                                  CRYSTALS,
                                  DIAMOND_CARD,
                                  CENTURION_CARD,
                                  VIP,
                                  ONLY,
                                  EXTRA,
                                  VIP_EXP,
                                  FIRST,
                                  DOUBLE,
                                  TRIPLE,
                                  PURCHASED,
                                  RULES,
                                  REWARDS,
                                  COMPETE_ZONE_TO_UNLOCK,
                                  BEST_PLAYER,
                                  BEST_SCORE,
                                  RANK,
                                  WAVE,
                                  TIME,
                                  USE_CRYSTAL_TO_RECOVER_COMBAT_ENERGY,
                                  COMPETITION,
                                  CHAMPIONSHIP_RULE_1,
                                  CHAMPIONSHIP_RULE_2,
                                  CHAMPIONSHIP_RULE_3,
                                  SEASON_ENDING,
                                  WEEKLY_CUP,
                                  YOU_WIN,
                                  YOU_LOSE,
                                  MINE_Level,
                                  MINE_Efficiency,
                                  MINE_Max_Worker,
                                  MINE_Max_Time,
                                  MINE_WORKING,
                                  MINE_COMPLETE,
                                  MINE_Reward,
                                  MINE_CLAIM,
                                  MINE_DOUBLE_CLAIM,
                                  MINE_SPEED_UP,
                                  MINE_UPGRADE,
                                  MINE_Cost,
                                  MINE_IS_IDLE,
                                  MINE_WORK,
                                  MINE_START};
};
