package com.maplorix.quorvanti;

import qv.standin.CallLog;

/** Stand-in of the device facts. */
public final class DeviceIdHelper {
    private DeviceIdHelper() {}

    public static String getDeviceId() {
        CallLog.record("DeviceIdHelper.getDeviceId");
        return CallLog.text("DeviceIdHelper.getDeviceId", null);
    }

    public static int getVersionCode() {
        CallLog.record("DeviceIdHelper.getVersionCode");
        return CallLog.number("DeviceIdHelper.getVersionCode", 0);
    }

    public static String getVersionName() {
        CallLog.record("DeviceIdHelper.getVersionName");
        return CallLog.text("DeviceIdHelper.getVersionName", null);
    }

    public static String getPackageName() {
        CallLog.record("DeviceIdHelper.getPackageName");
        return CallLog.text("DeviceIdHelper.getPackageName", null);
    }

    public static String getNewUuid() {
        CallLog.record("DeviceIdHelper.getNewUuid");
        return CallLog.text("DeviceIdHelper.getNewUuid", null);
    }

    public static String getTimeZoneID() {
        CallLog.record("DeviceIdHelper.getTimeZoneID");
        return CallLog.text("DeviceIdHelper.getTimeZoneID", null);
    }

    public static String getBackupDir() {
        CallLog.record("DeviceIdHelper.getBackupDir");
        return CallLog.text("DeviceIdHelper.getBackupDir", null);
    }
}
