package com.maplorix.quorvanti;

/** Stand-in of the application's billing glue; declares the purchase natives. */
public final class AppJniHelper {
    private AppJniHelper() {}

    public static native void nativeBuyItemFinished(String productId, String payload, String storeText, int storeValue);

    public static native String[] nativeGetProductIdArray();

    public static native int nativeGetItemPrice(String productId);

    /** What the billing code does when the store confirms a purchase. */
    public static void reportPurchase(String productId, String payload, String storeText, int storeValue) {
        nativeBuyItemFinished(productId, payload, storeText, storeValue);
    }

    public static String[] productIds() {
        return nativeGetProductIdArray();
    }

    public static int price(String productId) {
        return nativeGetItemPrice(productId);
    }
}
