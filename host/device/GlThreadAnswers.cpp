/*
 * Keeps Java Runnables in one list under a mutex, each with the game seconds it still has to wait.
 * queue() adds to it, runDue() takes a frame's time off and runs those that reach zero, and
 * clear() releases the rest without running them.
 */
#include "GlThreadAnswers.h"

#include <mutex>
#include <vector>

#include "engine/base/Log.h"
#include "engine/jni/JniHelper.h"

namespace {

struct Answer {
    jobject runnable;  // global reference
    float seconds;
};

std::mutex g_mutex;
std::vector<Answer> g_answers;

void release(const std::vector<Answer>& answers) {
    JNIEnv* env = engine::JniHelper::getEnv();
    if (env == nullptr) return;
    for (const Answer& answer : answers) env->DeleteGlobalRef(answer.runnable);
}

}  // namespace

void GlThreadAnswers::queue(JNIEnv* env, jobject runnable, float gameSeconds) {
    if (env == nullptr || runnable == nullptr) {
        QV_LOGE("device: an answer without its code was dropped");
        return;
    }
    // A reference passed to a native method ends with that call, so the queue holds a global one
    // until the answer has run or is dropped.
    jobject held = env->NewGlobalRef(runnable);
    std::lock_guard<std::mutex> lock(g_mutex);
    g_answers.push_back({held, gameSeconds > 0 ? gameSeconds : 0.0f});
}

void GlThreadAnswers::runDue(float dt) {
    std::vector<Answer> due;
    {
        // The lock ends with this block, because a Runnable may call queue() again on this same
        // thread.
        std::lock_guard<std::mutex> lock(g_mutex);
        std::vector<Answer> waiting;
        for (Answer& answer : g_answers) {
            // A wait of 0.03 s with frames of 0.016 s leaves 0.014 s after the first frame; the
            // second runs it.
            answer.seconds -= dt;
            (answer.seconds <= 0 ? due : waiting).push_back(answer);
        }
        g_answers.swap(waiting);
    }
    if (due.empty()) return;
    JNIEnv* env = engine::JniHelper::getEnv();
    if (env == nullptr) return;
    jclass type = env->FindClass("java/lang/Runnable");
    jmethodID run = type != nullptr ? env->GetMethodID(type, "run", "()V") : nullptr;
    engine::JniHelper::clearException(env, "device: Runnable.run");
    for (const Answer& answer : due) {
        // Answers queued while these run wait for the next frame.
        if (run != nullptr) env->CallVoidMethod(answer.runnable, run);
        engine::JniHelper::clearException(env, "device: a Java answer");
        env->DeleteGlobalRef(answer.runnable);
    }
    if (type != nullptr) env->DeleteLocalRef(type);
}

void GlThreadAnswers::clear() {
    std::vector<Answer> dropped;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        dropped.swap(g_answers);
    }
    release(dropped);
}

std::size_t GlThreadAnswers::pending() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_answers.size();
}
