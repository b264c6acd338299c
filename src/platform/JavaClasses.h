#pragma once
// The Java classes of the application that the bridges call, as their lookups write them.

namespace JavaClasses {
inline constexpr const char* VOSTREL = "com/vostrel/Vostrel";
inline constexpr const char* AD_HELPER = "com/maplorix/quorvanti/AdHelper";
inline constexpr const char* PURCHASE_HELPER = "com/maplorix/quorvanti/billing/PurchaseHelper";
inline constexpr const char* DEVICE_ID_HELPER = "com/maplorix/quorvanti/DeviceIdHelper";
inline constexpr const char* EVENT_STATS_HELPER = "com/maplorix/quorvanti/EventStatsHelper";
inline constexpr const char* NOTIFICATION_HELPER = "com/maplorix/quorvanti/NotificationHelper";
inline constexpr const char* RATE_HELPER = "com/maplorix/quorvanti/RateHelperForJNI";
// Written with dots; the class loader takes either form.
inline constexpr const char* VOSTREL_STATS = "com.vostrel.stats.VostrelStats";
// Declares the purchase natives.
inline constexpr const char* APP_JNI_HELPER = "com/maplorix/quorvanti/AppJniHelper";
// The social network's client; declares the Facebook natives.
inline constexpr const char* FACEBOOK_HELPER = "com/game/framework/facebook/FacebookHelper";
}  // namespace JavaClasses
