package com.vostrel.stats;

import qv.standin.CallLog;

/** Stand-in of the maker's statistics service. */
public final class VostrelStats {
    private VostrelStats() {}

    public static void setDataVersion(int version) {
        CallLog.record("VostrelStats.setDataVersion", version);
    }

    public static void pay(int stageId, String storeText, String productId, int price) {
        CallLog.record("VostrelStats.pay", stageId, storeText, productId, price);
    }

    public static void levelEnd(int levelCode, boolean flag1, boolean flag2, int seconds, boolean specialSkill) {
        CallLog.record("VostrelStats.levelEnd", levelCode, flag1, flag2, seconds, specialSkill);
    }

    public static void setCurrentLevel(int stageId) {
        CallLog.record("VostrelStats.setCurrentLevel", stageId);
    }

    public static void setIsPay(boolean paying) {
        CallLog.record("VostrelStats.setIsPay", paying);
    }

    public static void itemUse(int stageId, int id, int count) {
        CallLog.record("VostrelStats.itemUse", stageId, id, count);
    }

    public static void itemGet(int stageId, int id, int count, int source) {
        CallLog.record("VostrelStats.itemGet", stageId, id, count, source);
    }

    public static void currencyUse(int stageId, int id, int count, int use) {
        CallLog.record("VostrelStats.currencyUse", stageId, id, count, use);
    }

    public static void currencyGet(int stageId, int id, int count, int source) {
        CallLog.record("VostrelStats.currencyGet", stageId, id, count, source);
    }

    public static void customCountEventWithValue(int event, int value) {
        CallLog.record("VostrelStats.customCountEventWithValue", event, value);
    }
}
