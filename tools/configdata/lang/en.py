"""English texts: the reference language; every other language falls back to these."""

CODE = "en"

TEXT = {
    1000: "Tap to start", 1001: "Loading data...", 1002: "Logging in...", 1003: "Network error",
    1004: "Retry", 1005: "Finding an opponent...", 1006: "Connecting...",
    1007: "The result could not be verified.", 1008: "Purchase successful", 1009: "Rate",
    1010: "Enjoying the game? Please rate it!", 1011: "UID", 1013: "Sign in with Apple",
    1014: "Sign in with Facebook",
    1020: "The save file was damaged. The game goes on from a save that was not finished; the latest progress may be lost.",
    1021: "The save file was damaged. The game goes on from the save before it; the last save's progress is lost.",
    1022: "The save files were damaged. A new game has started; the earlier progress is lost.",
    1023: "The game cannot save: progress made now will be lost. Free some space on the device.",
    1100: "Coming soon", 1101: "Locked", 1102: "Lv.", 1103: "N/A", 1104: "OK", 1105: "Cancel",
    1106: "Tip", 1107: "Claim", 1108: "Days left", 1109: "Claimed", 1110: "Delete", 1111: "Delete all",
    1112: "Claim all", 1113: "No mail", 1201: "Weekly missions", 1210: "Info", 1211: "Rank", 1212: "Rate",
    1213: "Material", 1214: "One box", 1215: "Ten boxes", 1216: "Free", 1217: "Skip", 1218: "New",
    2001: "Shop", 2002: "Command center", 2003: "Weapon center", 2004: "Biochemical center",
    2005: "Production area", 2006: "Achievements", 2007: "Store", 2008: "Combat center",
    2101: "VIP details", 2102: "Purchase", 2103: "# more VIP exp to reach VIP #", 2104: "Go to shop",
    2105: "Max", 2201: "Rank details",
    2301: "Settings", 2302: "Name", 2303: "Language", 2304: "Sound", 2305: "Music", 2306: "Gift",
    2307: "On", 2308: "Off", 2309: "Portrait", 2310: "Connect", 2311: "Log out", 2312: "Gift code",
    2313: "Enter a gift code", 2314: "This gift code is not valid.", 2315: "This gift code has been used.",
    2316: "Checking the gift code...",
    2400: "Rankings", 2401: "Military rank", 2402: "Combat power", 2403: "Occupied area", 2404: "Survival",
    2405: "Boss rush", 2410: "Main rankings", 2411: "Combat rankings", 2420: "My rank",
    2430: "Reward preview", 2501: "Settings", 2502: "Ranking", 2503: "Sign in", 2504: "Events",
    2505: "Mail",
    3001: "Weapon total CP", 3002: "ATK", 3003: "Fire rate", 3004: "Critical", 3005: "Crit damage",
    3006: "Ammo", 3007: "Reload", 3008: "Anti-zombie", 3009: "Primary", 3010: "Secondary", 3011: "CP",
    3012: "Number", 3013: "Cooldown", 3020: "Not active", 3021: "Active",
    3022: "Evolve to #1 to unlock this accessory slot.", 3023: "Research weapon", 3024: "Research turret",
    3025: "Evolve to #1 to equip this accessory.",
    3100: "Research", 3101: "Unlock", 3102: "Equip", 3103: "Equipped",
    3104: "This accessory is equipped on another weapon. Move it here?",
    3105: "Not enough materials", 3106: "Not enough coins", 3107: "Not enough crystals", 3108: "Upgrade",
    3109: "Star up", 3110: "Evolve", 3111: "Auto fill", 3112: "Evolve the weapon to unfreeze it.",
    3113: "Accessory packs are delivered right after the purchase and cannot be refunded.",
    3114: "Resetting returns the accessory to level 1 and gives back its materials and 80% of its coins.",
    3115: "Reset",
    4001: "Please select a mission", 4002: "Search", 4003: "Fight", 4004: "Ends in", 4005: "Reward",
    4006: "Main mission", 4007: "Emergency task", 4008: "Too many tasks. Finish one first.",
    4009: "Elite zombie attack!", 4010: "Auto complete",
    4011: "Buy the Centurion Card to complete missions automatically.",
    4021: "Normal", 4022: "Hard", 4023: "Nightmare", 4024: "Clear",
    4101: "Not enough energy", 4102: "Recover with a battery", 4103: "Recover with crystals",
    4104: "You have", 4105: "# times left today", 4106: "Attention",
    5000: "Equipment", 5002: "Equipment total CP", 5003: "Unlocks at stage #",
    6001: "Kills", 6002: "Life", 6003: "Rewards", 6004: "Touch the screen to continue", 6005: "Score",
    6101: "Auto attack", 6102: "Quit", 6103: "Continue",
    6104: "Buy the Diamond Card to enable auto attack.",
    7001: "Material", 7002: "Accessory", 7003: "Cube", 7010: "Sell", 7011: "Synthesize", 7012: "Decompose",
    7020: "Buy", 7021: "Slide to choose the amount", 7030: "Cost", 7031: "Exchange", 7032: "Weapon",
    7033: "Type", 7040: "Only once", 7041: "OFF", 7042: "Crystals", 7043: "Diamond Card",
    7044: "Centurion Card", 7051: "VIP", 7052: "Only", 7053: "Extra", 7054: "VIP exp", 7055: "First",
    7056: "Double", 7057: "Triple", 7058: "Purchased",
    8001: "Rules", 8002: "Rewards", 8003: "Reach stage # to unlock", 8004: "Best player",
    8005: "Best score", 8006: "Rank", 8007: "Wave", 8008: "Time",
    8101: "Use crystals to recover combat energy.",
    9000: "Championship", 9001: "Fight the recorded battle of a player near your cups.",
    9002: "Hold out at least as long as your opponent to win cups.",
    9003: "Season rewards are sent by mail when the season ends.",
    9050: "Season ending", 9100: "Weekly cup", 9101: "You win!", 9102: "You lose",
    10001: "Level", 10002: "Efficiency", 10003: "Max workers", 10004: "Max time", 10010: "Working",
    10011: "Complete", 10012: "Reward", 10013: "Claim", 10014: "Double claim", 10015: "Speed up",
    10020: "Upgrade", 10021: "Cost", 10030: "The mine is idle", 10031: "Work", 10032: "Start",
}

WEAPON = {
    11: ("Cannon", "A rapid-fire cannon that never runs dry."),
    12: ("Shotgun", "Fires a spread of pellets that shreds crowds up close."),
    13: ("Heavy Cannon", "Slow, armour-piercing shells that punch through a whole column."),
    14: ("Laser Cannon", "A focused beam with an extreme rate of fire."),
    21: ("Snipe Tower", "Picks off single targets with deadly critical hits."),
    22: ("Grenade Tower", "Lobs grenades that hurt every zombie in the blast."),
    23: ("Ice Tower", "Freezes zombies in place with every shot."),
    24: ("Lightning Tower", "Chains lightning between zombies and paralyses them."),
}
FORM = ["{w} I", "{w} II", "{w} III", "{w} IV"]

SKILL = {
    0: ("Air Bombardment", "Calls in a bomber that carpets the field for # damage."),
    11: ("Grenade", "Throws a grenade that deals # damage in an area."),
    12: ("Barbed Wall", "Raises a barbed wall that deals # damage to zombies that touch it."),
    13: ("Heavy Bomb", "Drops a heavy bomb that deals # damage in a wide area."),
    14: ("Laser Beam", "Sweeps a laser beam across the field for # damage."),
    21: ("Rocket Barrage", "Fires a salvo of rockets, each dealing # damage."),
    22: ("Napalm", "Sets the ground on fire, burning zombies for # damage."),
    23: ("Liquid Nitrogen", "Freezes zombies in an area and deals # damage."),
    24: ("Lightning", "Strikes zombies with lightning for # damage and paralyses them."),
}
SKILL_FORM = ["{s}", "{s} II", "{s} III"]

ITEM = {
    100: ("Crystal", "The premium currency. Buys energy, packs and rare goods."),
    101: ("Coin", "Pays for upgrades, star-ups and evolutions."),
    102: ("Worker", "Sends work to the mines. Workers come back when the job is claimed."),
    1001: ("Steel Plate", "Basic weapon upgrade material."),
    1002: ("Alloy Plate", "Advanced weapon upgrade material. Made from 10 steel plates."),
    1003: ("Titanium Plate", "Top weapon upgrade material. Made from 10 alloy plates."),
    1010: ("Tactics Manual", "Used to upgrade and star up skills."),
    1011: ("Elite Manual", "Advanced skill material. Made from 10 tactics manuals."),
    1020: ("Gunpowder", "Produced in the mines. Made into explosive cores."),
    1021: ("Explosive Core", "Needed to evolve weapons and skills."),
    1120: ("Bread", "Feeds the workers. Every mine job costs bread."),
    1230: ("Tool Kit", "Used to upgrade accessories."),
    1301: ("Battery", "Recovers 25 mission energy."),
    1302: ("Air Strike Charge", "Calls in one air bombardment in battle."),
}
FRAGMENT_DES = "Fragments of {name}. Collect them to unlock it and raise its stars."
CUBE_ITEM_DES = "Fragments of {name}. Collect them to unlock and upgrade the cube."
SKIN_ITEM_DES = "A look for the {weapon}."

ACC_KIND = {1: "Scope", 2: "Chip", 11: "Cannon Rounds", 21: "Shotgun Shells", 31: "Heavy Shells",
            41: "Laser Lens", 51: "Sniper Rounds", 61: "Grenade Charge", 71: "Cryo Charge",
            81: "Storm Coil", 12: "Cannon Magazine", 22: "Shotgun Drum", 32: "Heavy Loader",
            42: "Laser Capacitor"}
ACC_RANK = {1: "Standard", 2: "Tuned", 3: "Elite", 4: "Legendary"}
ACC_NAME = "{rank} {kind}"
ACC_DES = {1: "Raises critical chance and critical damage.", 2: "Raises damage against every zombie type.",
           "bullet": "Raises attack.", "magazine": "Raises fire rate."}

CUBE = {3001: "Blaze Cube", 3002: "Storm Cube", 3003: "Titan Cube", 3004: "Prism Cube",
        3005: "Hawk Cube", 3006: "Quake Cube", 3007: "Frost Cube", 3008: "Thunder Cube"}
CUBE_DES = "#1\nRaises the weapon's attack. While all eight cubes are active: attack +#3% and #2 more skill charge."

SKIN = ["{w} Standard", "{w} Camo", "{w} Gold"]

EVENT = {101: "Cards", 102: "Supply box", 103: "Weekly sale", 201: "Weapon pack", 202: "Cube pack",
         203: "Accessory pack", 204: "Golden skins", 205: "Research pack", 301: "Weekly missions"}

COMBAT = {1: ("Survival", "Hold the wall until the time runs out. Current level: #"),
          2: ("Boss Rush", "Defeat wave after wave of bosses. Starting wave: #")}

CUP = {1: "Power Cup", 2: "Honour Cup", 3: "Conquest Cup", 4: "Survival Cup", 5: "Hunter Cup",
       6: "Grand Power Cup", 7: "Grand Honour Cup", 8: "Grand Conquest Cup", 9: "Grand Survival Cup",
       10: "Grand Hunter Cup"}

MEDAL = {1: "Private", 2: "Corporal", 3: "Sergeant", 4: "Lieutenant", 5: "Captain", 6: "Major",
         7: "Colonel", 8: "Brigadier", 9: "General", 10: "Marshal"}

MAIL_FROM = "Headquarters"
MAIL = {10001: ("Combat power season reward", "You finished the combat power ranking in place #. Here is your reward."),
        10002: ("Military rank season reward", "You finished the military rank ranking in place #. Here is your reward."),
        10003: ("Occupied area season reward", "You finished the occupied area ranking in place #. Here is your reward."),
        10101: ("Survival season reward", "You finished the survival ranking in place #. Here is your reward."),
        10102: ("Boss rush season reward", "You finished the boss rush ranking in place #. Here is your reward."),
        11001: ("Championship season reward", "You finished the championship season in place #. Here is your reward.")}

MISSION = {0: ("Stage #", "Clear the stage to push the front line."),
           1: ("Supply Run", "Escort the supply trucks."),
           2: ("Rescue", "Rescue the survivors; they will join the workers."),
           3: ("Elite Attack", "Elite zombies are attacking."),
           4: ("Emergency Task", "Hold the position until help arrives.")}

NPC = {1: "Commander Reyes", 2: "Engineer Mila"}

TUTORIAL = {
    1: "Commander! The zombies are coming. Man the cannon!",
    2: "Drag on the battlefield to aim. The cannon fires on its own.",
    3: "Good shot! Keep them away from the wall.",
    4: "Each weapon has a skill. Skills recharge during the battle.",
    5: "Tap the skill button, then choose where it lands.",
    6: "Tap the air strike to bomb the whole field.",
    7: "Our weapons need work. Let me show you the weapon center.",
    8: "Upgrades cost coins and materials. Win battles to earn them.",
    9: "Tap here to upgrade the cannon.",
    10: "Stars make every level of a weapon stronger.",
    11: "Tap here to raise the weapon's stars.",
    20: "The command center shows the campaign map.",
    21: "Tap the main mission to see the next stage.",
    22: "Branch missions appear when you search the map.",
    23: "Searching costs energy. Energy refills over time.",
    24: "Tap fight to start the mission.",
    30: "Accessories make weapons much stronger.",
    31: "Open the weapon center.",
    32: "Choose a weapon to see its accessory slots.",
    33: "Collect fragments to unlock an accessory.",
    34: "Tap an empty slot.",
    35: "Pick an accessory and equip it.",
    36: "Upgrade accessories with tool kits.",
    37: "Evolving a weapon opens more slots.",
    40: "Towers defend the wall on their own.",
    41: "Equip a tower in the loadout.",
    42: "Each tower brings its own skill into battle.",
    43: "Now you are ready. Fight!",
    50: "The mines are open! Workers produce materials while you are away.",
    51: "Tap a mine to send workers.",
    60: "Survival and boss rush wait in the combat center.",
    61: "Tap a mode to see its rewards.",
    70: "The championship is open. Duel other commanders!",
    71: "Remember to sign in every day for rewards.",
    80: "Cubes are the cores of your weapons.",
    81: "Unlock a cube with its fragments.",
    82: "When all eight cubes are active, every skill gains a charge.",
}

VIP = {1: "Reach # VIP exp to become VIP #", 2: "Buy energy # times a day",
       3: "Energy limit: #", 4: "Mine output +#%"}

PACK = {0: "Starter Pack", 101: "Daily Supply", 102: "Weekly Arsenal", 103: "Rookie Pack",
        104: "Veteran Pack", 105: "Battery Crate"}
VIP_PACK = "VIP {lv} Pack"

ACHIEVEMENT = {1: ("Front Line", "Clear # stages on normal difficulty"),
               2: ("Exterminator", "Kill # zombies"),
               3: ("Big Spender", "Spend # coins"),
               4: ("Recruiter", "Win # workers in missions"),
               5: ("Pathfinder", "Win # branch missions"),
               6: ("Gunsmith", "Star up cannons # times"),
               7: ("Tower Master", "Star up towers # times")}

WEEKLY = {1: ("Daily Login", "Log in on # days"),
          2: ("Zombie Hunter", "Kill # zombies"),
          3: ("Survivor", "Play # survival battles"),
          4: ("Boss Slayer", "Play # boss rush battles"),
          5: ("Explorer", "Win # branch missions"),
          6: ("Supporter", "Make a purchase on # days"),
          7: ("Investor", "Collect # VIP exp")}

RATE = "{lo}% - {hi}%"
