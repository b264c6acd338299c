"""Texte auf Deutsch."""

CODE = "de"

TEXT = {
    1000: "Tippen zum Starten", 1001: "Daten werden geladen...", 1002: "Anmeldung...", 1003: "Netzwerkfehler",
    1004: "Erneut versuchen", 1005: "Gegner wird gesucht...", 1006: "Verbindung wird hergestellt...",
    1007: "Das Ergebnis konnte nicht bestätigt werden.", 1008: "Kauf erfolgreich", 1009: "Bewerten",
    1010: "Gefällt dir das Spiel? Bitte bewerte es!", 1011: "UID", 1013: "Mit Apple anmelden",
    1014: "Mit Facebook anmelden",
    1020: "Der Spielstand war beschädigt. Das Spiel geht mit einem unvollständigen Spielstand weiter; der letzte Fortschritt kann verloren sein.",
    1021: "Der Spielstand war beschädigt. Das Spiel geht mit dem vorherigen Spielstand weiter; der Fortschritt seit dem letzten Speichern ist verloren.",
    1022: "Die Spielstände waren beschädigt. Ein neues Spiel hat begonnen; der bisherige Fortschritt ist verloren.",
    1023: "Das Spiel kann nicht speichern: Fortschritt geht jetzt verloren. Gib Speicherplatz auf dem Gerät frei.",
    1100: "Demnächst", 1101: "Gesperrt", 1102: "St.", 1103: "k. A.", 1104: "OK", 1105: "Abbrechen",
    1106: "Tipp", 1107: "Abholen", 1108: "Verbleibende Tage", 1109: "Abgeholt", 1110: "Löschen",
    1111: "Alle löschen", 1112: "Alle abholen", 1113: "Keine Post", 1201: "Wochenmissionen", 1210: "Info",
    1211: "Rang", 1212: "Quote", 1213: "Material", 1214: "Eine Kiste", 1215: "Zehn Kisten", 1216: "Gratis",
    1217: "Überspringen", 1218: "Neu",
    2001: "Shop", 2002: "Kommandozentrale", 2003: "Waffenzentrum", 2004: "Biochemiezentrum",
    2005: "Produktionsgebiet", 2006: "Erfolge", 2007: "Lager", 2008: "Kampfzentrum",
    2101: "VIP-Details", 2102: "Kaufen", 2103: "Noch # VIP-EP bis VIP #", 2104: "Zum Shop", 2105: "Max",
    2201: "Rangdetails",
    2301: "Einstellungen", 2302: "Name", 2303: "Sprache", 2304: "Ton", 2305: "Musik", 2306: "Geschenk",
    2307: "An", 2308: "Aus", 2309: "Porträt", 2310: "Verbinden", 2311: "Abmelden", 2312: "Geschenkcode",
    2313: "Geschenkcode eingeben", 2314: "Dieser Geschenkcode ist ungültig.",
    2315: "Dieser Geschenkcode wurde bereits verwendet.", 2316: "Geschenkcode wird geprüft...",
    2400: "Ranglisten", 2401: "Dienstgrad", 2402: "Kampfkraft", 2403: "Besetztes Gebiet", 2404: "Überleben",
    2405: "Bossansturm", 2410: "Hauptranglisten", 2411: "Kampfranglisten", 2420: "Mein Rang",
    2430: "Belohnungsvorschau", 2501: "Einstellungen", 2502: "Rangliste", 2503: "Anmeldebonus",
    2504: "Events", 2505: "Post",
    3001: "Gesamt-KK der Waffe", 3002: "ANG", 3003: "Feuerrate", 3004: "Kritisch", 3005: "Krit. Schaden",
    3006: "Munition", 3007: "Nachladen", 3008: "Anti-Zombie", 3009: "Primär", 3010: "Sekundär", 3011: "KK",
    3012: "Anzahl", 3013: "Abklingzeit", 3020: "Inaktiv", 3021: "Aktiv",
    3022: "Entwickle zu #1, um diesen Zubehörplatz freizuschalten.", 3023: "Waffe erforschen",
    3024: "Geschütz erforschen", 3025: "Entwickle zu #1, um dieses Zubehör auszurüsten.",
    3100: "Forschung", 3101: "Freischalten", 3102: "Ausrüsten", 3103: "Ausgerüstet",
    3104: "Dieses Zubehör steckt an einer anderen Waffe. Hierher verschieben?",
    3105: "Nicht genug Material", 3106: "Nicht genug Münzen", 3107: "Nicht genug Kristalle",
    3108: "Verbessern", 3109: "Stern +", 3110: "Entwickeln", 3111: "Auto-Auffüllen",
    3112: "Entwickle die Waffe, um sie aufzutauen.",
    3113: "Zubehörpakete werden sofort nach dem Kauf geliefert und nicht erstattet.",
    3114: "Zurücksetzen bringt das Zubehör auf Stufe 1 und erstattet Material und 80 % der Münzen.",
    3115: "Zurücksetzen",
    4001: "Bitte wähle eine Mission", 4002: "Suchen", 4003: "Kämpfen", 4004: "Endet in", 4005: "Belohnung",
    4006: "Hauptmission", 4007: "Notfallauftrag", 4008: "Zu viele Aufträge. Schließe erst einen ab.",
    4009: "Angriff der Elite-Zombies!", 4010: "Auto-Abschluss",
    4011: "Kaufe die Centurion-Karte, um Missionen automatisch abzuschließen.",
    4021: "Normal", 4022: "Schwer", 4023: "Albtraum", 4024: "Geschafft",
    4101: "Nicht genug Energie", 4102: "Mit Batterie aufladen", 4103: "Mit Kristallen aufladen",
    4104: "Du hast", 4105: "Heute noch # Mal", 4106: "Achtung",
    5000: "Ausrüstung", 5002: "Gesamt-KK der Ausrüstung", 5003: "Ab Level # verfügbar",
    6001: "Abschüsse", 6002: "Leben", 6003: "Belohnungen", 6004: "Zum Fortfahren Bildschirm berühren",
    6005: "Punkte", 6101: "Auto-Angriff", 6102: "Beenden", 6103: "Weiter",
    6104: "Kaufe die Diamantkarte, um den Auto-Angriff zu aktivieren.",
    7001: "Material", 7002: "Zubehör", 7003: "Würfel", 7010: "Verkaufen", 7011: "Herstellen",
    7012: "Zerlegen", 7020: "Kaufen", 7021: "Schieben, um die Menge zu wählen", 7030: "Kosten",
    7031: "Tauschen", 7032: "Waffe", 7033: "Typ", 7040: "Nur einmal", 7041: "RABATT", 7042: "Kristalle",
    7043: "Diamantkarte", 7044: "Centurion-Karte", 7051: "VIP", 7052: "Nur", 7053: "Extra",
    7054: "VIP-EP", 7055: "Erstkauf", 7056: "Doppelt", 7057: "Dreifach", 7058: "Gekauft",
    8001: "Regeln", 8002: "Belohnungen", 8003: "Erreiche Level #, um es freizuschalten",
    8004: "Bester Spieler", 8005: "Bestwert", 8006: "Rang", 8007: "Welle", 8008: "Zeit",
    8101: "Nutze Kristalle, um Kampfenergie aufzuladen.",
    9000: "Meisterschaft", 9001: "Kämpfe die aufgezeichnete Schlacht eines Spielers mit ähnlich vielen Pokalen.",
    9002: "Halte mindestens so lange durch wie dein Gegner, um Pokale zu gewinnen.",
    9003: "Saisonbelohnungen kommen am Saisonende per Post.",
    9050: "Saison endet", 9100: "Wochenpokal", 9101: "Sieg!", 9102: "Niederlage",
    10001: "Stufe", 10002: "Effizienz", 10003: "Max. Arbeiter", 10004: "Max. Zeit", 10010: "In Arbeit",
    10011: "Fertig", 10012: "Belohnung", 10013: "Abholen", 10014: "Doppelt abholen",
    10015: "Beschleunigen", 10020: "Verbessern", 10021: "Kosten", 10030: "Die Mine steht still",
    10031: "Arbeiten", 10032: "Starten",
}

WEAPON = {
    11: ("Kanone", "Eine Schnellfeuerkanone, der nie die Munition ausgeht."),
    12: ("Schrotflinte", "Verschießt eine Schrotgarbe, die Gruppen aus der Nähe zerfetzt."),
    13: ("Schwere Kanone", "Langsame panzerbrechende Granaten, die eine ganze Reihe durchschlagen."),
    14: ("Laserkanone", "Ein gebündelter Strahl mit extremer Feuerrate."),
    21: ("Scharfschützenturm", "Schaltet einzelne Ziele mit tödlichen kritischen Treffern aus."),
    22: ("Granatenturm", "Wirft Granaten, die jeden Zombie im Explosionsradius treffen."),
    23: ("Eisturm", "Friert Zombies mit jedem Schuss ein."),
    24: ("Blitzturm", "Lässt Blitze zwischen Zombies überspringen und lähmt sie."),
}

SKILL = {
    0: ("Luftangriff", "Ruft einen Bomber, der das Feld mit # Schaden eindeckt."),
    11: ("Granate", "Wirft eine Granate, die # Flächenschaden verursacht."),
    12: ("Stacheldrahtwall", "Errichtet einen Wall, der berührenden Zombies # Schaden zufügt."),
    13: ("Schwere Bombe", "Wirft eine schwere Bombe, die großflächig # Schaden verursacht."),
    14: ("Laserstrahl", "Fegt mit einem Laserstrahl über das Feld und verursacht # Schaden."),
    21: ("Raketensalve", "Feuert eine Raketensalve, jede Rakete verursacht # Schaden."),
    22: ("Napalm", "Setzt den Boden in Brand und verbrennt Zombies für # Schaden."),
    23: ("Flüssigstickstoff", "Friert Zombies in einem Bereich ein und verursacht # Schaden."),
    24: ("Blitzschlag", "Trifft Zombies mit Blitzen für # Schaden und lähmt sie."),
}

ITEM = {
    100: ("Kristall", "Die Premiumwährung. Kauft Energie, Pakete und seltene Waren."),
    101: ("Münze", "Bezahlt Verbesserungen, Sterne und Entwicklungen."),
    102: ("Arbeiter", "Arbeitet in den Minen. Arbeiter kehren zurück, wenn der Auftrag abgeholt wird."),
    1001: ("Stahlplatte", "Einfaches Material zum Verbessern von Waffen."),
    1002: ("Legierungsplatte", "Fortgeschrittenes Material. Aus 10 Stahlplatten hergestellt."),
    1003: ("Titanplatte", "Bestes Verbesserungsmaterial. Aus 10 Legierungsplatten hergestellt."),
    1010: ("Taktikhandbuch", "Dient zum Verbessern von Fähigkeiten und für deren Sterne."),
    1011: ("Elitehandbuch", "Fortgeschrittenes Fähigkeitsmaterial. Aus 10 Taktikhandbüchern hergestellt."),
    1020: ("Schießpulver", "Wird in den Minen gewonnen. Daraus entstehen Sprengkerne."),
    1021: ("Sprengkern", "Wird zum Entwickeln von Waffen und Fähigkeiten gebraucht."),
    1120: ("Brot", "Ernährt die Arbeiter. Jeder Minenauftrag kostet Brot."),
    1230: ("Werkzeugkasten", "Dient zum Verbessern von Zubehör."),
    1301: ("Batterie", "Lädt 25 Missionsenergie auf."),
    1302: ("Luftschlag-Ladung", "Ruft im Kampf einen Luftangriff."),
}
FRAGMENT_DES = "Fragmente von {name}. Sammle sie, um es freizuschalten und seine Sterne zu erhöhen."
CUBE_ITEM_DES = "Fragmente von {name}. Sammle sie, um den Würfel freizuschalten und zu verbessern."
SKIN_ITEM_DES = "Ein Aussehen für: {weapon}."

ACC_KIND = {1: "Zielfernrohr", 2: "Chip", 11: "Kanonengeschosse", 21: "Schrotpatronen", 31: "Schwere Granaten",
            41: "Laserlinse", 51: "Scharfschützenmunition", 61: "Granatladung", 71: "Kryoladung",
            81: "Sturmspule", 12: "Kanonenmagazin", 22: "Trommelmagazin", 32: "Schwerlader",
            42: "Laserkondensator"}
ACC_RANK = {1: "Standard", 2: "Getunt", 3: "Elite", 4: "Legendär"}
ACC_NAME = "{kind} ({rank})"
ACC_DES = {1: "Erhöht kritische Trefferchance und kritischen Schaden.",
           2: "Erhöht den Schaden gegen alle Zombiearten.",
           "bullet": "Erhöht den Angriff.", "magazine": "Erhöht die Feuerrate."}

CUBE = {3001: "Glutwürfel", 3002: "Sturmwürfel", 3003: "Titanwürfel", 3004: "Prismenwürfel",
        3005: "Falkenwürfel", 3006: "Bebenwürfel", 3007: "Frostwürfel", 3008: "Donnerwürfel"}
CUBE_DES = ("#1\nErhöht den Angriff der Waffe. Solange alle acht Würfel aktiv sind: Angriff +#3 % "
            "und #2 zusätzliche Fähigkeitsladung(en).")

SKIN = ["{w}: Standard", "{w}: Tarnung", "{w}: Gold"]

EVENT = {101: "Karten", 102: "Nachschubkiste", 103: "Wochenangebot", 201: "Waffenpaket", 202: "Würfelpaket",
         203: "Zubehörpaket", 204: "Goldene Skins", 205: "Forschungspaket", 301: "Wochenmissionen"}

COMBAT = {1: ("Überleben", "Halte den Wall, bis die Zeit abläuft. Aktuelles Level: #"),
          2: ("Bossansturm", "Besiege Welle um Welle von Bossen. Startwelle: #")}

CUP = {1: "Kraftpokal", 2: "Ehrenpokal", 3: "Eroberungspokal", 4: "Überlebenspokal", 5: "Jägerpokal",
       6: "Großer Kraftpokal", 7: "Großer Ehrenpokal", 8: "Großer Eroberungspokal",
       9: "Großer Überlebenspokal", 10: "Großer Jägerpokal"}

MEDAL = {1: "Gefreiter", 2: "Korporal", 3: "Feldwebel", 4: "Leutnant", 5: "Hauptmann", 6: "Major",
         7: "Oberst", 8: "Brigadegeneral", 9: "General", 10: "Marschall"}

MAIL_FROM = "Hauptquartier"
MAIL = {10001: ("Saisonbelohnung: Kampfkraft", "Du hast die Kampfkraft-Rangliste auf Platz # beendet. Hier ist deine Belohnung."),
        10002: ("Saisonbelohnung: Dienstgrad", "Du hast die Dienstgrad-Rangliste auf Platz # beendet. Hier ist deine Belohnung."),
        10003: ("Saisonbelohnung: Besetztes Gebiet", "Du hast die Gebiets-Rangliste auf Platz # beendet. Hier ist deine Belohnung."),
        10101: ("Saisonbelohnung: Überleben", "Du hast die Überlebens-Rangliste auf Platz # beendet. Hier ist deine Belohnung."),
        10102: ("Saisonbelohnung: Bossansturm", "Du hast die Bossansturm-Rangliste auf Platz # beendet. Hier ist deine Belohnung."),
        11001: ("Saisonbelohnung: Meisterschaft", "Du hast die Meisterschaftssaison auf Platz # beendet. Hier ist deine Belohnung.")}

MISSION = {0: ("Level #", "Schließe das Level ab, um die Front vorzuschieben."),
           1: ("Nachschubfahrt", "Eskortiere die Nachschublaster."),
           2: ("Rettung", "Rette die Überlebenden; sie werden zu Arbeitern."),
           3: ("Eliteangriff", "Elite-Zombies greifen an."),
           4: ("Notfallauftrag", "Halte die Stellung, bis Hilfe eintrifft.")}

NPC = {1: "Kommandantin Reyes", 2: "Ingenieurin Mila"}

TUTORIAL = {
    1: "Kommandant! Die Zombies kommen. An die Kanone!",
    2: "Ziehe auf dem Schlachtfeld, um zu zielen. Die Kanone feuert von selbst.",
    3: "Guter Schuss! Halte sie vom Wall fern.",
    4: "Jede Waffe hat eine Fähigkeit. Fähigkeiten laden sich im Kampf auf.",
    5: "Tippe auf die Fähigkeit und wähle dann, wo sie einschlägt.",
    6: "Tippe auf den Luftangriff, um das ganze Feld zu bombardieren.",
    7: "Unsere Waffen brauchen Arbeit. Ich zeige dir das Waffenzentrum.",
    8: "Verbesserungen kosten Münzen und Material. Gewinne Kämpfe, um sie zu verdienen.",
    9: "Tippe hier, um die Kanone zu verbessern.",
    10: "Sterne machen jede Stufe einer Waffe stärker.",
    11: "Tippe hier, um die Sterne der Waffe zu erhöhen.",
    20: "Die Kommandozentrale zeigt die Kampagnenkarte.",
    21: "Tippe auf die Hauptmission, um das nächste Level zu sehen.",
    22: "Nebenmissionen erscheinen, wenn du die Karte durchsuchst.",
    23: "Suchen kostet Energie. Energie lädt sich mit der Zeit auf.",
    24: "Tippe auf Kämpfen, um die Mission zu starten.",
    30: "Zubehör macht Waffen deutlich stärker.",
    31: "Öffne das Waffenzentrum.",
    32: "Wähle eine Waffe, um ihre Zubehörplätze zu sehen.",
    33: "Sammle Fragmente, um ein Zubehör freizuschalten.",
    34: "Tippe auf einen freien Platz.",
    35: "Wähle ein Zubehör und rüste es aus.",
    36: "Verbessere Zubehör mit Werkzeugkästen.",
    37: "Das Entwickeln einer Waffe öffnet weitere Plätze.",
    40: "Türme verteidigen den Wall selbstständig.",
    41: "Rüste in der Ausrüstung einen Turm aus.",
    42: "Jeder Turm bringt seine eigene Fähigkeit in den Kampf.",
    43: "Jetzt bist du bereit. Kämpfe!",
    50: "Die Minen sind offen! Arbeiter produzieren Material, während du weg bist.",
    51: "Tippe auf eine Mine, um Arbeiter hinzuschicken.",
    60: "Überleben und Bossansturm warten im Kampfzentrum.",
    61: "Tippe auf einen Modus, um seine Belohnungen zu sehen.",
    70: "Die Meisterschaft ist eröffnet. Tritt gegen andere Kommandanten an!",
    71: "Melde dich jeden Tag an, um Belohnungen zu erhalten.",
    80: "Würfel sind das Herz deiner Waffen.",
    81: "Schalte einen Würfel mit seinen Fragmenten frei.",
    82: "Sind alle acht Würfel aktiv, erhält jede Fähigkeit eine Ladung mehr.",
}

VIP = {1: "Erreiche # VIP-EP, um VIP # zu werden", 2: "Energie # Mal am Tag kaufen",
       3: "Energielimit: #", 4: "Minenertrag +#%"}

PACK = {0: "Startpaket", 101: "Tagesnachschub", 102: "Wochenarsenal", 103: "Rekrutenpaket",
        104: "Veteranenpaket", 105: "Batteriekiste"}
VIP_PACK = "VIP-{lv}-Paket"

ACHIEVEMENT = {1: ("Frontlinie", "Schließe # Level auf Normal ab"),
               2: ("Vernichter", "Töte # Zombies"),
               3: ("Großverdiener", "Gib # Münzen aus"),
               4: ("Anwerber", "Gewinne # Arbeiter in Missionen"),
               5: ("Pfadfinder", "Gewinne # Nebenmissionen"),
               6: ("Büchsenmacher", "Erhöhe # Mal die Sterne von Kanonen"),
               7: ("Turmmeister", "Erhöhe # Mal die Sterne von Türmen")}

WEEKLY = {1: ("Tägliche Anmeldung", "Melde dich an # Tagen an"),
          2: ("Zombiejäger", "Töte # Zombies"),
          3: ("Überlebender", "Spiele # Überlebenskämpfe"),
          4: ("Bossbezwinger", "Spiele # Bossansturm-Kämpfe"),
          5: ("Entdecker", "Gewinne # Nebenmissionen"),
          6: ("Unterstützer", "Kaufe an # Tagen etwas"),
          7: ("Investor", "Sammle # VIP-EP")}

RATE = "{lo} % - {hi} %"
