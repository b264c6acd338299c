package com.maplorix.quorvanti.billing;

import com.maplorix.quorvanti.AppJniHelper;
import qv.standin.CallLog;

/** Stand-in of the store billing: records each purchase it is asked for and completes it on demand. */
public final class PurchaseHelper {
    private static String lastProductId = "";
    private static String lastPayload = "";

    private PurchaseHelper() {}

    public static void purchaseItem(String productId, String payload) {
        CallLog.record("PurchaseHelper.purchaseItem", productId, payload);
        lastProductId = productId;
        lastPayload = payload;
    }

    public static void setPurchaseUserAccount(String accountId) {
        CallLog.record("PurchaseHelper.setPurchaseUserAccount", accountId);
    }

    /** The store confirms the last purchase asked for, under the order id, as the app reports it. */
    public static void completeLastPurchase(String orderId) {
        AppJniHelper.reportPurchase(lastProductId, lastPayload, orderId, 1);
    }
}
