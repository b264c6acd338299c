#pragma once
// Calls that the document layer makes into subsystems built above it (achievements, red dots,
// statistics, the platform's UUIDs). Each of those registers its side at start-up; until then a
// call is skipped and logged once (UUIDs are then made on this device).

#include <functional>
#include <string>

class AchievementSink {
public:
    virtual ~AchievementSink() = default;
    // Achievement `kind` of the local document gains `amount` (kind 1 stores it instead).
    virtual void addExp(int kind, int amount) = 0;
};

class RedDotSink {
public:
    virtual ~RedDotSink() = default;
    // Recomputes the weapon red dots from the local document.
    virtual void checkWeapon() = 0;
};

class StatisticsSink {
public:
    virtual ~StatisticsSink() = default;
    virtual void currencyGet(int materialId, int amount, int reason) = 0;
    virtual void currencyUse(int materialId, int amount, int reason) = 0;
};

// The registered sinks; the registering side keeps them alive (null unregisters).
class DocumentServices {
public:
    static void setAchievements(AchievementSink* sink);
    static void setRedDots(RedDotSink* sink);
    static void setStatistics(StatisticsSink* sink);
    // The platform's source of new UUIDs; an empty function removes it.
    static void setUUIDSource(std::function<std::string()> source);

    static void addAchievementExp(int kind, int amount);
    static void checkWeaponRedDot();
    static void currencyGet(int materialId, int amount, int reason);
    static void currencyUse(int materialId, int amount, int reason);
    // A new UUID from the registered source; one made on this device when there is none or it
    // answers with the empty text (a document never gets an empty id).
    static std::string newUUID();
};
