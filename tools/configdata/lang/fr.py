"""Textes en français."""

CODE = "fr"

TEXT = {
    1000: "Touchez pour commencer", 1001: "Chargement des données...", 1002: "Connexion...",
    1003: "Erreur réseau", 1004: "Réessayer", 1005: "Recherche d'un adversaire...", 1006: "Connexion...",
    1007: "Le résultat n'a pas pu être vérifié.", 1008: "Achat réussi", 1009: "Noter",
    1010: "Le jeu vous plaît ? Donnez-lui une note !", 1011: "UID", 1013: "Se connecter avec Apple",
    1014: "Se connecter avec Facebook",
    1020: "La sauvegarde était endommagée. La partie reprend d'une sauvegarde inachevée ; les derniers progrès peuvent être perdus.",
    1021: "La sauvegarde était endommagée. La partie reprend de la sauvegarde précédente ; les progrès de la dernière sauvegarde sont perdus.",
    1022: "Les sauvegardes étaient endommagées. Une nouvelle partie a commencé ; les progrès précédents sont perdus.",
    1023: "Le jeu ne peut pas sauvegarder : les progrès faits maintenant seront perdus. Libérez de l'espace sur l'appareil.",
    1100: "Bientôt disponible", 1101: "Verrouillé", 1102: "Niv.", 1103: "N/D", 1104: "OK", 1105: "Annuler",
    1106: "Astuce", 1107: "Récupérer", 1108: "Jours restants", 1109: "Récupéré", 1110: "Supprimer",
    1111: "Tout supprimer", 1112: "Tout récupérer", 1113: "Aucun message", 1201: "Missions de la semaine",
    1210: "Infos", 1211: "Rang", 1212: "Taux", 1213: "Matériau", 1214: "Une caisse", 1215: "Dix caisses",
    1216: "Gratuit", 1217: "Passer", 1218: "Nouveau",
    2001: "Boutique", 2002: "Centre de commandement", 2003: "Centre d'armement", 2004: "Centre biochimique",
    2005: "Zone de production", 2006: "Succès", 2007: "Entrepôt", 2008: "Centre de combat",
    2101: "Détails VIP", 2102: "Acheter", 2103: "Encore # points VIP pour atteindre VIP #",
    2104: "Aller à la boutique", 2105: "Max", 2201: "Détails du rang",
    2301: "Paramètres", 2302: "Nom", 2303: "Langue", 2304: "Son", 2305: "Musique", 2306: "Cadeau",
    2307: "Activé", 2308: "Désactivé", 2309: "Portrait", 2310: "Se connecter", 2311: "Se déconnecter",
    2312: "Code cadeau", 2313: "Saisissez un code cadeau", 2314: "Ce code cadeau n'est pas valide.",
    2315: "Ce code cadeau a déjà été utilisé.", 2316: "Vérification du code cadeau...",
    2400: "Classements", 2401: "Grade militaire", 2402: "Puissance de combat", 2403: "Zone occupée",
    2404: "Survie", 2405: "Assaut de boss", 2410: "Classements principaux", 2411: "Classements de combat",
    2420: "Mon rang", 2430: "Aperçu des récompenses", 2501: "Paramètres", 2502: "Classement",
    2503: "Connexion quotidienne", 2504: "Événements", 2505: "Courrier",
    3001: "PC totale de l'arme", 3002: "ATQ", 3003: "Cadence", 3004: "Critique", 3005: "Dégâts critiques",
    3006: "Munitions", 3007: "Rechargement", 3008: "Anti-zombie", 3009: "Principale", 3010: "Secondaire",
    3011: "PC", 3012: "Nombre", 3013: "Recharge", 3020: "Inactif", 3021: "Actif",
    3022: "Faites évoluer en #1 pour débloquer cet emplacement d'accessoire.",
    3023: "Rechercher une arme", 3024: "Rechercher une tourelle",
    3025: "Faites évoluer en #1 pour équiper cet accessoire.",
    3100: "Recherche", 3101: "Débloquer", 3102: "Équiper", 3103: "Équipé",
    3104: "Cet accessoire est équipé sur une autre arme. Le déplacer ici ?",
    3105: "Matériaux insuffisants", 3106: "Pièces insuffisantes", 3107: "Cristaux insuffisants",
    3108: "Améliorer", 3109: "Étoile +", 3110: "Évoluer", 3111: "Remplissage auto",
    3112: "Faites évoluer l'arme pour la dégeler.",
    3113: "Les packs d'accessoires sont livrés dès l'achat et ne sont pas remboursables.",
    3114: "La réinitialisation ramène l'accessoire au niveau 1 et rend ses matériaux et 80 % de ses pièces.",
    3115: "Réinitialiser",
    4001: "Veuillez choisir une mission", 4002: "Chercher", 4003: "Combattre", 4004: "Se termine dans",
    4005: "Récompense", 4006: "Mission principale", 4007: "Tâche urgente",
    4008: "Trop de tâches. Terminez-en une d'abord.", 4009: "Attaque de zombies d'élite !",
    4010: "Terminer auto", 4011: "Achetez la Carte Centurion pour terminer les missions automatiquement.",
    4021: "Normal", 4022: "Difficile", 4023: "Cauchemar", 4024: "Terminé",
    4101: "Énergie insuffisante", 4102: "Recharger avec une batterie", 4103: "Recharger avec des cristaux",
    4104: "Vous avez", 4105: "Encore # fois aujourd'hui", 4106: "Attention",
    5000: "Équipement", 5002: "PC totale de l'équipement", 5003: "Débloqué au niveau #",
    6001: "Éliminations", 6002: "Vie", 6003: "Récompenses", 6004: "Touchez l'écran pour continuer",
    6005: "Score", 6101: "Tir auto", 6102: "Quitter", 6103: "Continuer",
    6104: "Achetez la Carte Diamant pour activer le tir automatique.",
    7001: "Matériau", 7002: "Accessoire", 7003: "Cube", 7010: "Vendre", 7011: "Synthétiser",
    7012: "Décomposer", 7020: "Acheter", 7021: "Glissez pour choisir la quantité", 7030: "Coût",
    7031: "Échanger", 7032: "Arme", 7033: "Type", 7040: "Une seule fois", 7041: "DE RÉDUCTION",
    7042: "Cristaux", 7043: "Carte Diamant", 7044: "Carte Centurion", 7051: "VIP", 7052: "Réservé",
    7053: "Bonus", 7054: "Points VIP", 7055: "Premier achat", 7056: "Double", 7057: "Triple",
    7058: "Acheté",
    8001: "Règles", 8002: "Récompenses", 8003: "Atteignez le niveau # pour débloquer",
    8004: "Meilleur joueur", 8005: "Meilleur score", 8006: "Rang", 8007: "Vague", 8008: "Temps",
    8101: "Utilisez des cristaux pour recharger l'énergie de combat.",
    9000: "Championnat", 9001: "Affrontez la bataille enregistrée d'un joueur proche de vos coupes.",
    9002: "Tenez au moins aussi longtemps que votre adversaire pour gagner des coupes.",
    9003: "Les récompenses de saison sont envoyées par courrier à la fin de la saison.",
    9050: "Fin de saison", 9100: "Coupe de la semaine", 9101: "Victoire !", 9102: "Défaite",
    10001: "Niveau", 10002: "Rendement", 10003: "Ouvriers max", 10004: "Durée max", 10010: "En cours",
    10011: "Terminé", 10012: "Récompense", 10013: "Récupérer", 10014: "Récupérer x2", 10015: "Accélérer",
    10020: "Améliorer", 10021: "Coût", 10030: "La mine est inactive", 10031: "Travailler", 10032: "Lancer",
}

WEAPON = {
    11: ("Canon", "Un canon à tir rapide qui ne s'épuise jamais."),
    12: ("Fusil à pompe", "Tire une gerbe de plombs qui déchiquette les groupes de près."),
    13: ("Canon lourd", "Des obus perforants lents qui traversent toute une colonne."),
    14: ("Canon laser", "Un rayon concentré à la cadence extrême."),
    21: ("Tour de sniper", "Élimine les cibles une à une avec des coups critiques mortels."),
    22: ("Tour à grenades", "Lance des grenades qui blessent tous les zombies de la zone."),
    23: ("Tour de glace", "Gèle les zombies sur place à chaque tir."),
    24: ("Tour d'éclairs", "Propage la foudre entre les zombies et les paralyse."),
}

SKILL = {
    0: ("Bombardement aérien", "Appelle un bombardier qui pilonne le terrain pour # dégâts."),
    11: ("Grenade", "Lance une grenade qui inflige # dégâts de zone."),
    12: ("Mur barbelé", "Dresse un mur barbelé qui inflige # dégâts aux zombies qui le touchent."),
    13: ("Bombe lourde", "Largue une bombe lourde qui inflige # dégâts sur une large zone."),
    14: ("Rayon laser", "Balaie le terrain d'un rayon laser pour # dégâts."),
    21: ("Salve de roquettes", "Tire une salve de roquettes infligeant chacune # dégâts."),
    22: ("Napalm", "Embrase le sol et brûle les zombies pour # dégâts."),
    23: ("Azote liquide", "Gèle les zombies d'une zone et inflige # dégâts."),
    24: ("Foudre", "Foudroie les zombies pour # dégâts et les paralyse."),
}

ITEM = {
    100: ("Cristal", "La monnaie premium. Achète de l'énergie, des packs et des objets rares."),
    101: ("Pièce", "Paie les améliorations, les étoiles et les évolutions."),
    102: ("Ouvrier", "Travaille dans les mines. Les ouvriers reviennent quand la tâche est récupérée."),
    1001: ("Plaque d'acier", "Matériau de base pour améliorer les armes."),
    1002: ("Plaque d'alliage", "Matériau avancé. Fabriqué avec 10 plaques d'acier."),
    1003: ("Plaque de titane", "Meilleur matériau d'amélioration. Fabriqué avec 10 plaques d'alliage."),
    1010: ("Manuel tactique", "Sert à améliorer les compétences et à leur donner des étoiles."),
    1011: ("Manuel d'élite", "Matériau de compétence avancé. Fabriqué avec 10 manuels tactiques."),
    1020: ("Poudre à canon", "Produite dans les mines. Sert à fabriquer des noyaux explosifs."),
    1021: ("Noyau explosif", "Nécessaire pour faire évoluer armes et compétences."),
    1120: ("Pain", "Nourrit les ouvriers. Chaque tâche de mine coûte du pain."),
    1230: ("Trousse à outils", "Sert à améliorer les accessoires."),
    1301: ("Batterie", "Recharge 25 points d'énergie de mission."),
    1302: ("Frappe aérienne", "Déclenche un bombardement aérien en combat."),
}
FRAGMENT_DES = "Fragments de {name}. Réunissez-les pour le débloquer et lui donner des étoiles."
CUBE_ITEM_DES = "Fragments de {name}. Réunissez-les pour débloquer et améliorer le cube."
SKIN_ITEM_DES = "Une apparence pour : {weapon}."

ACC_KIND = {1: "Viseur", 2: "Puce", 11: "Obus de canon", 21: "Cartouches", 31: "Obus lourds",
            41: "Lentille laser", 51: "Balles de sniper", 61: "Charge de grenade", 71: "Charge cryo",
            81: "Bobine d'orage", 12: "Chargeur de canon", 22: "Tambour de fusil", 32: "Chargeur lourd",
            42: "Condensateur laser"}
ACC_RANK = {1: "Standard", 2: "Réglage fin", 3: "Élite", 4: "Légendaire"}
ACC_NAME = "{kind} ({rank})"
ACC_DES = {1: "Augmente les chances et les dégâts critiques.",
           2: "Augmente les dégâts contre tous les types de zombies.",
           "bullet": "Augmente l'attaque.", "magazine": "Augmente la cadence de tir."}

CUBE = {3001: "Cube de brasier", 3002: "Cube de tempête", 3003: "Cube titan", 3004: "Cube prisme",
        3005: "Cube faucon", 3006: "Cube séisme", 3007: "Cube de givre", 3008: "Cube tonnerre"}
CUBE_DES = ("#1\nAugmente l'attaque de l'arme. Tant que les huit cubes sont actifs : attaque +#3 % "
            "et #2 charge(s) de compétence en plus.")

SKIN = ["{w} : Standard", "{w} : Camouflage", "{w} : Or"]

EVENT = {101: "Cartes", 102: "Caisse de ravitaillement", 103: "Promo de la semaine", 201: "Pack d'armes",
         202: "Pack de cubes", 203: "Pack d'accessoires", 204: "Apparences dorées", 205: "Pack de recherche",
         301: "Missions de la semaine"}

COMBAT = {1: ("Survie", "Tenez le mur jusqu'à la fin du temps. Niveau actuel : #"),
          2: ("Assaut de boss", "Battez des vagues de boss successives. Vague de départ : #")}

CUP = {1: "Coupe de puissance", 2: "Coupe d'honneur", 3: "Coupe de conquête", 4: "Coupe de survie",
       5: "Coupe du chasseur", 6: "Grande coupe de puissance", 7: "Grande coupe d'honneur",
       8: "Grande coupe de conquête", 9: "Grande coupe de survie", 10: "Grande coupe du chasseur"}

MEDAL = {1: "Soldat", 2: "Caporal", 3: "Sergent", 4: "Lieutenant", 5: "Capitaine", 6: "Commandant",
         7: "Colonel", 8: "Général de brigade", 9: "Général", 10: "Maréchal"}

MAIL_FROM = "Quartier général"
MAIL = {10001: ("Récompense de saison : puissance", "Vous avez terminé le classement de puissance à la place #. Voici votre récompense."),
        10002: ("Récompense de saison : grade", "Vous avez terminé le classement des grades à la place #. Voici votre récompense."),
        10003: ("Récompense de saison : zone occupée", "Vous avez terminé le classement de zone occupée à la place #. Voici votre récompense."),
        10101: ("Récompense de saison : survie", "Vous avez terminé le classement de survie à la place #. Voici votre récompense."),
        10102: ("Récompense de saison : assaut de boss", "Vous avez terminé le classement d'assaut de boss à la place #. Voici votre récompense."),
        11001: ("Récompense de saison : championnat", "Vous avez terminé la saison du championnat à la place #. Voici votre récompense.")}

MISSION = {0: ("Niveau #", "Terminez le niveau pour faire avancer le front."),
           1: ("Ravitaillement", "Escortez les camions de ravitaillement."),
           2: ("Sauvetage", "Sauvez les survivants ; ils rejoindront les ouvriers."),
           3: ("Attaque d'élite", "Des zombies d'élite attaquent."),
           4: ("Tâche urgente", "Tenez la position jusqu'à l'arrivée des renforts.")}

NPC = {1: "Commandante Reyes", 2: "Ingénieure Mila"}

TUTORIAL = {
    1: "Commandant ! Les zombies arrivent. Au canon !",
    2: "Faites glisser sur le champ de bataille pour viser. Le canon tire tout seul.",
    3: "Joli tir ! Tenez-les loin du mur.",
    4: "Chaque arme a une compétence. Les compétences se rechargent pendant le combat.",
    5: "Touchez le bouton de compétence, puis choisissez où elle tombe.",
    6: "Touchez la frappe aérienne pour bombarder tout le terrain.",
    7: "Nos armes ont besoin d'entretien. Je vous montre le centre d'armement.",
    8: "Les améliorations coûtent des pièces et des matériaux. Gagnez des combats pour en obtenir.",
    9: "Touchez ici pour améliorer le canon.",
    10: "Les étoiles renforcent chaque niveau d'une arme.",
    11: "Touchez ici pour augmenter les étoiles de l'arme.",
    20: "Le centre de commandement affiche la carte de campagne.",
    21: "Touchez la mission principale pour voir le niveau suivant.",
    22: "Des missions secondaires apparaissent quand vous fouillez la carte.",
    23: "La fouille coûte de l'énergie. L'énergie se recharge avec le temps.",
    24: "Touchez Combattre pour lancer la mission.",
    30: "Les accessoires rendent les armes bien plus fortes.",
    31: "Ouvrez le centre d'armement.",
    32: "Choisissez une arme pour voir ses emplacements d'accessoires.",
    33: "Réunissez des fragments pour débloquer un accessoire.",
    34: "Touchez un emplacement vide.",
    35: "Choisissez un accessoire et équipez-le.",
    36: "Améliorez les accessoires avec des trousses à outils.",
    37: "Faire évoluer une arme ouvre davantage d'emplacements.",
    40: "Les tours défendent le mur toutes seules.",
    41: "Équipez une tour dans votre arsenal.",
    42: "Chaque tour apporte sa propre compétence au combat.",
    43: "Vous êtes prêt. Au combat !",
    50: "Les mines sont ouvertes ! Les ouvriers produisent des matériaux pendant votre absence.",
    51: "Touchez une mine pour y envoyer des ouvriers.",
    60: "La survie et l'assaut de boss vous attendent au centre de combat.",
    61: "Touchez un mode pour voir ses récompenses.",
    70: "Le championnat est ouvert. Défiez d'autres commandants !",
    71: "N'oubliez pas de vous connecter chaque jour pour vos récompenses.",
    80: "Les cubes sont le cœur de vos armes.",
    81: "Débloquez un cube avec ses fragments.",
    82: "Quand les huit cubes sont actifs, chaque compétence gagne une charge.",
}

VIP = {1: "Atteignez # points VIP pour devenir VIP #", 2: "Achetez de l'énergie # fois par jour",
       3: "Limite d'énergie : #", 4: "Production des mines +#%"}

PACK = {0: "Pack de départ", 101: "Ravitaillement du jour", 102: "Arsenal de la semaine",
        103: "Pack de la recrue", 104: "Pack du vétéran", 105: "Caisse de batteries"}
VIP_PACK = "Pack VIP {lv}"

ACHIEVEMENT = {1: ("Ligne de front", "Terminez # niveaux en mode normal"),
               2: ("Exterminateur", "Éliminez # zombies"),
               3: ("Panier percé", "Dépensez # pièces"),
               4: ("Recruteur", "Gagnez # ouvriers en mission"),
               5: ("Éclaireur", "Gagnez # missions secondaires"),
               6: ("Armurier", "Donnez # étoiles aux canons"),
               7: ("Maître des tours", "Donnez # étoiles aux tours")}

WEEKLY = {1: ("Connexion quotidienne", "Connectez-vous # jours"),
          2: ("Chasseur de zombies", "Éliminez # zombies"),
          3: ("Survivant", "Jouez # combats de survie"),
          4: ("Tueur de boss", "Jouez # assauts de boss"),
          5: ("Explorateur", "Gagnez # missions secondaires"),
          6: ("Soutien", "Faites un achat # jours"),
          7: ("Investisseur", "Cumulez # points VIP")}

RATE = "{lo} % - {hi} %"
