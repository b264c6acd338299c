package qv.standin;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.HashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;

/**
 * The record of every call that the stand-in classes receive, and the answers they give.
 *
 * <p>A call is kept as text: {@code Class.method(args)}, with texts quoted and every character
 * outside printable ASCII written as its code point ({@code <U+1F600>}), so a test sees exactly
 * which characters reached Java.
 */
public final class CallLog {
    private static final List<String> calls = new ArrayList<>();
    private static final Map<String, Object> answers = new HashMap<>();
    private static final Set<String> failing = new HashSet<>();

    private CallLog() {}

    /** Records the call; throws when the test asked this call to fail. */
    public static synchronized void record(String call, Object... args) {
        StringBuilder entry = new StringBuilder(call).append('(');
        for (int i = 0; i < args.length; ++i) {
            if (i > 0) entry.append(", ");
            entry.append(format(args[i]));
        }
        calls.add(entry.append(')').toString());
        if (failing.remove(call)) throw new IllegalStateException("stand-in failure in " + call);
    }

    /** The calls recorded since the last take, oldest first. */
    public static synchronized String[] take() {
        String[] taken = calls.toArray(new String[0]);
        calls.clear();
        return taken;
    }

    public static synchronized void reset() {
        calls.clear();
        answers.clear();
        failing.clear();
    }

    /** The next call of that name throws after it is recorded. */
    public static synchronized void failNext(String call) {
        failing.add(call);
    }

    public static synchronized void answerText(String call, String value) {
        answers.put(call, value);
    }

    public static synchronized void answerInt(String call, int value) {
        answers.put(call, value);
    }

    public static synchronized void answerBoolean(String call, boolean value) {
        answers.put(call, value);
    }

    /** The test's answer for the call, or the fallback. */
    public static synchronized String text(String call, String fallback) {
        return answers.containsKey(call) ? (String) answers.get(call) : fallback;
    }

    public static synchronized int number(String call, int fallback) {
        return answers.containsKey(call) ? (Integer) answers.get(call) : fallback;
    }

    public static synchronized boolean flag(String call, boolean fallback) {
        return answers.containsKey(call) ? (Boolean) answers.get(call) : fallback;
    }

    /** The loader of the stand-ins, and one that sees none of them. */
    public static ClassLoader applicationLoader() {
        return CallLog.class.getClassLoader();
    }

    public static ClassLoader emptyLoader() {
        return new java.net.URLClassLoader(new java.net.URL[0], ClassLoader.getPlatformClassLoader());
    }

    private static String format(Object value) {
        if (value == null) return "null";
        if (!(value instanceof String)) return String.valueOf(value);
        StringBuilder out = new StringBuilder("\"");
        ((String) value).codePoints().forEach(code -> {
            if (code >= 0x20 && code < 0x7F && code != '"' && code != '<') {
                out.appendCodePoint(code);
            } else {
                out.append("<U+").append(Integer.toHexString(code).toUpperCase()).append('>');
            }
        });
        return out.append('"').toString();
    }
}
