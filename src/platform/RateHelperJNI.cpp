/*
 * Starts the store rating through a static Java call without arguments.
 */
#include "platform/RateHelperJNI.h"

#include "engine/jni/JniStaticCall.h"
#include "platform/JavaClasses.h"

void RateHelperJNI::rate() { engine::JniStaticCall::callVoid(JavaClasses::RATE_HELPER, "rate", "()V"); }
