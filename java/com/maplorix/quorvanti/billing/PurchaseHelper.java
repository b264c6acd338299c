package com.maplorix.quorvanti.billing;

import com.maplorix.quorvanti.AppJniHelper;
import qv.standin.CallLog;
import qv.standin.Device;

/**
 * Stand-in of the store billing: records each purchase it is asked for and completes it on demand,
 * or, with the host's device on, answers it as the store does.
 */
public final class PurchaseHelper {
    private static String lastProductId = "";
    private static String lastPayload = "";

    private PurchaseHelper() {}

    public static void purchaseItem(String productId, String payload) {
        CallLog.record("PurchaseHelper.purchaseItem", productId, payload);
        lastProductId = productId;
        lastPayload = payload;
        if (Device.isOn()) Device.answerPurchase(productId, payload);
    }

    public static void setPurchaseUserAccount(String accountId) {
        CallLog.record("PurchaseHelper.setPurchaseUserAccount", accountId);
    }

    /** The store confirms the last purchase asked for, under the order id, as the app reports it. */
    public static void completeLastPurchase(String orderId) {
        AppJniHelper.reportPurchase(lastProductId, lastPayload, orderId, 1);
    }
}
