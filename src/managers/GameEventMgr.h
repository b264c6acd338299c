#pragma once
// The timed events on the corrected server clock: the card event, the supply box with its free
// daily draw, the weekly sale, the five gift-pack offers shown a day at a time, and the seven-day
// weekly missions with their counters and day rewards; and which offers popped up in this run.

#include <vector>

#include "document/ItemAmount.h"

class EventWeeklyMissionConfigItem;
class GameEventSaver;
class GiftpackSaver;

class GameEventMgr {
public:
    static constexpr int EVENT_CARD = 101;
    static constexpr int EVENT_SUPPLY_BOX = 102;
    static constexpr int EVENT_WEEKLY_SALE = 103;
    static constexpr int EVENT_GIFTPACK_WEAPON = 201;
    static constexpr int EVENT_GIFTPACK_CUBE = 202;
    static constexpr int EVENT_GIFTPACK_ACCESSORY = 203;
    static constexpr int EVENT_GIFTPACK_SKIN = 204;
    static constexpr int EVENT_GIFTPACK_RESEARCH = 205;
    static constexpr int EVENT_WEEKLY_MISSION = 301;

    static constexpr int PRICE_SLOT_ONE = 200;
    static constexpr int PRICE_SLOT_TEN = 1800;
    // Seconds between two free single draws.
    static constexpr int SLOT_FREE_CD = 82800;
    // Seconds a gift-pack offer shows.
    static constexpr int GIFTPACK_SHOW_TIME = 86400;
    // Seconds of one week of weekly missions.
    static constexpr int WEEKLY_MISSION_TIME = 604800;
    // Offers that pop up at a time.
    static constexpr int MAX_POPUPS = 2;

    // Weekly-mission kinds.
    static constexpr int WEEKLY_LOGIN_DAYS = 1;
    static constexpr int WEEKLY_KILLS = 2;
    static constexpr int WEEKLY_SURVIVAL_PLAYED = 3;
    static constexpr int WEEKLY_BOSS_RUSH_PLAYED = 4;
    static constexpr int WEEKLY_BRANCH_WON = 5;
    static constexpr int WEEKLY_PURCHASE_DAYS = 6;
    static constexpr int WEEKLY_SPENDING = 7;

    static GameEventMgr* getInstance();

    // The events to show, in tab order; may start a new week and count a login.
    std::vector<int> getActiveEvents();
    int getLeftTime(int eventId);
    static bool isGiftpack(int eventId);
    static int getGiftpackCD(int eventId);
    // Whether the gift-pack offer is showing; may restart it and save.
    bool checkGiftpackEvent(int eventId);
    // Whether the weekly missions run; may start the next week (not saved) and counts a login.
    bool checkWeeklyMissions();
    bool isActiveWeeklyDay(int day);
    // Adds to the kind's experience (logins and purchase days once a server day); does not save.
    void addWeeklyMissionExp(int kind, int amount);
    const EventWeeklyMissionConfigItem* getWeeklyMissionConfigItem(int week, int kind) const;
    // The target and reward id of a kind's day in the current week; false when the day has none.
    bool getWeeklyMissionStep(int kind, int day, int& target, int& rewardId) const;
    bool hasWeeklyMissionReward(int day);
    // Gives the day's reward of the kind from its row: 0 given; 6 already claimed; 7 no such
    // mission, the day not reached or the target not met. Saves.
    int claimWeeklyMissionReward(int kind, int day);

    // 0 drawn; 2 crystals short.
    int slotOne();
    int slotTen();
    ItemAmount getSlotOne() const { return slotOne_; }
    const ItemAmounts& getSlotTen() const { return slotTen_; }
    int getSlotLeftTime();
    // The pool of the next draw, by the player's stage group and the pools' weights; 0 when none.
    int getSlotPoolId();
    // The player's stage group, whose pool weights the draws use: 1 below stage 20, 2 below 40, else 3.
    static int getSlotPoolGroup();
    ItemAmount getSlotPoolItem(int pool);
    // The percent chance that a draw of the group picks the pool: its weight among the group's
    // weights, as getSlotPoolId draws; 0 when the group has no weight.
    static double getSlotPoolRate(int group, int pool);

    bool isPopuped(int eventId) const;
    void addPopupedEvent(int eventId);
    void addPopupedEvents(const std::vector<int>& eventIds);
    void resetPopupEvent(int eventId);
    // The offers to pop up now: active, not a card, supply box or weekly event, not popped up yet.
    std::vector<int> getPopupEvents();

private:
    GameEventSaver* saver() const;
    const GiftpackSaver* localGiftpack(int eventId) const;
    bool giftpackOfferShowing(int eventId);
    void startGiftpackShowing(int eventId, int count);

    std::vector<int> popuped_;
    ItemAmount slotOne_{0, 0};
    ItemAmounts slotTen_;
};
