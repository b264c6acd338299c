package qv.standin;

import com.maplorix.quorvanti.AdHelper;
import com.maplorix.quorvanti.AppJniHelper;

/**
 * The host's device: while it is on, the stand-ins answer as a phone's services do. The store
 * and the advert SDK answer from threads of their own; each answer is handed to the game's GL
 * thread through {@link #nativeRunOnGLThread}, after the game time it takes.
 */
public final class Device {
    /** How the store answers a purchase. */
    public static final String ACCEPT = "accept";
    public static final String CANCEL = "cancel";
    public static final String FAIL = "fail";

    private static final float VIDEO_SECONDS = 2.0f;

    private static boolean on;
    private static String storeAnswer = ACCEPT;
    private static int orders;
    private static boolean videoReady;

    private Device() {}

    /** Turns the device on with the store's answer; the first video is loaded at once. */
    public static void start(String answer) {
        synchronized (Device.class) {
            on = true;
            storeAnswer = answer;
            orders = 0;
            videoReady = false;
        }
        fromServiceThread("advert", new FirstVideo());
    }

    public static synchronized void stop() {
        on = false;
        videoReady = false;
    }

    public static synchronized boolean isOn() {
        return on;
    }

    /** The store's answer to a purchase: accepted with a new order id, cancelled or failed. */
    public static void answerPurchase(String productId, String payload) {
        final String answer;
        final String orderId;
        synchronized (Device.class) {
            answer = storeAnswer;
            ++orders;
            orderId = String.format("GPA.%04d-%04d", 3300 + orders / 10000, orders % 10000);
        }
        fromServiceThread("store", () -> {
            if (ACCEPT.equals(answer)) {
                runOnGLThread(() -> AppJniHelper.reportPurchase(productId, payload, orderId, 1), 0);
            } else {
                // The store shows its own message; the game hears nothing, as on a phone.
                CallLog.record("Store." + (CANCEL.equals(answer) ? "cancelled" : "failed"), productId);
            }
        });
    }

    public static synchronized boolean isVideoReady() {
        return videoReady;
    }

    /** Plays the loaded video: complete after two seconds of game time, then the next is loaded. */
    public static void playVideo() {
        synchronized (Device.class) {
            if (!videoReady) return;
            videoReady = false;
        }
        fromServiceThread("advert", () -> {
            runOnGLThread(AdHelper::reportVideoComplete, VIDEO_SECONDS);
            // The video's screen closes: the game comes back to the foreground, as on a phone.
            runOnGLThread(Device::nativeReturnFromVideo, VIDEO_SECONDS);
            runOnGLThread(new VideoLoaded(), VIDEO_SECONDS);
        });
    }

    private static void videoLoaded() {
        synchronized (Device.class) {
            if (!on) return;
            videoReady = true;
        }
        AdHelper.reportVideoReady();
    }

    // The start's answers are named classes, not lambdas, and its thread's name is not joined by
    // `+`: the first lambda or string `+` bootstraps invokedynamic, which costs the host's
    // interpreter-only VM several milliseconds at start.

    /** On the advert thread: the first video is loaded. */
    private static final class FirstVideo implements Runnable {
        @Override
        public void run() {
            runOnGLThread(new VideoLoaded(), 0);
        }
    }

    /** On the GL thread: the video is ready. */
    private static final class VideoLoaded implements Runnable {
        @Override
        public void run() {
            videoLoaded();
        }
    }

    private static void fromServiceThread(String name, Runnable work) {
        Thread thread = new Thread(work, "qv-".concat(name));
        thread.setDaemon(true);
        thread.start();
    }

    private static void runOnGLThread(Runnable answer, float gameSeconds) {
        nativeRunOnGLThread(answer, gameSeconds);
    }

    /** Queues the answer for the GL thread; it runs there once the game time has passed. */
    private static native void nativeRunOnGLThread(Runnable answer, float gameSeconds);

    /** The game leaves the foreground for the video's screen and comes back (on the GL thread). */
    private static native void nativeReturnFromVideo();
}
