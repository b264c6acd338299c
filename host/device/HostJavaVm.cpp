#include "HostJavaVm.h"

// The VM uses SIGSEGV itself (null checks, safepoints), so under the sanitizers it must own that
// signal; and it keeps memory for the life of the process, which is not a leak of ours.
extern "C" const char* __asan_default_options() { return "handle_segv=0:allow_user_segv_handler=1"; }
extern "C" const char* __lsan_default_suppressions() { return "leak:libjvm.so\nleak:libjava.so\nleak:libjli.so\n"; }

JavaVM* createHostJavaVm(const std::string& classPath, std::string* error) {
    std::string classPathOption = "-Djava.class.path=" + classPath;
    JavaVMOption options[] = {
        {const_cast<char*>(classPathOption.c_str()), nullptr},
        {const_cast<char*>("-Xrs"), nullptr},
        {const_cast<char*>("-Xmx64m"), nullptr},
        // G1 is the collector that maps the archived heap of the JDK's class-data sharing (the
        // module graph among it): the VM starts about 10 ms sooner than with the serial one.
        {const_cast<char*>("-XX:+UseG1GC"), nullptr},
        {const_cast<char*>("-XX:-UsePerfData"), nullptr},
        // The stand-ins answer a few calls, never hot code: the interpreter alone starts sooner.
        {const_cast<char*>("-Xint"), nullptr},
    };
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = sizeof(options) / sizeof(options[0]);
    args.options = options;
    args.ignoreUnrecognized = JNI_FALSE;
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    const jint status = JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args);
    if (status != JNI_OK) {
        if (error) *error = "the Java VM did not start (JNI error " + std::to_string(status) + ")";
        return nullptr;
    }
    return vm;
}
