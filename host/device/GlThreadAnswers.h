#pragma once
// Answers of the Java services on their way to the GL thread: a Java thread queues a Runnable
// with the game time it waits for; the GL thread runs each once that time has passed, in order.

#include <jni.h>

#include <cstddef>

class GlThreadAnswers {
public:
    GlThreadAnswers() = delete;

    // Any thread: keeps a global reference of the Runnable.
    static void queue(JNIEnv* env, jobject runnable, float gameSeconds);
    // GL thread, once a frame: counts the frame's game time off and runs the answers that are due.
    static void runDue(float dt);
    // Drops every queued answer.
    static void clear();
    static std::size_t pending();
};
