#pragma once
// Thins out the zombies' roars: per sound kind only every other request of a battle plays.

#include <map>

class BattleSoundMgr {
public:
    static BattleSoundMgr* getInstance();

    void clear() { counts_.clear(); }
    // Counts the request and plays the kind's roar on the 1st, 3rd, 5th, ... request.
    void zombieRoar(int soundKind);
    int getCount(int soundKind) const;

private:
    std::map<int, int> counts_;
};
