package com.maplorix.quorvanti.billing;

import qv.standin.CallLog;

/** Stand-in of the store billing. */
public final class PurchaseHelper {
    private PurchaseHelper() {}

    public static void purchaseItem(String productId, String payload) {
        CallLog.record("PurchaseHelper.purchaseItem", productId, payload);
    }

    public static void setPurchaseUserAccount(String accountId) {
        CallLog.record("PurchaseHelper.setPurchaseUserAccount", accountId);
    }
}
