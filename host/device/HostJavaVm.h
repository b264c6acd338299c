#pragma once
// The host's own Java VM, the one a process may create, with the stand-in classes on its class path.

#include <jni.h>

#include <string>

// Null, with the reason in *error, when the VM did not start.
JavaVM* createHostJavaVm(const std::string& classPath, std::string* error);
