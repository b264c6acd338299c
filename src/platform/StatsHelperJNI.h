/*
 * Declares a stateless set of static functions that pass statistics events to Java. They return
 * nothing, so a caller cannot learn from them whether an event was delivered.
 */
#pragma once
// The maker's statistics service on the Java side; what the arguments mean is StatisticsService's.

class StatsHelperJNI {
public:
    // No instance can be made; the class only groups static functions.
    StatsHelperJNI() = delete;
    static void setDataVersion(int version);
    static void pay(int stageId, const char* storeText, const char* productId, int price);
    static void levelEnd(int levelCode, bool flag1, bool flag2, int seconds, bool specialSkill);
    static void setCurrentLevel(int stageId);
    static void setIsPay(bool paying);
    static void itemUse(int stageId, int id, int count);
    static void itemGet(int stageId, int id, int count, int source);
    static void currencyUse(int stageId, int id, int count, int use);
    static void currencyGet(int stageId, int id, int count, int source);
    static void customCountEventWithValue(int event, int value);
};
