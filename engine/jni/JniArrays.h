#pragma once
// Java string arrays to and from lists of texts.

#include <jni.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace engine {

// A new local reference to a String[] holding the texts in order; null (exception cleared and
// logged) when Java could not make it.
jobjectArray newJavaStringArray(JNIEnv* env, const std::vector<std::string>& texts);

// Arrays that Java sends side by side (element i of each belongs together), read only as far as
// the shortest of them, so that arrays of unequal length never read past one's end. A null array
// has length 0; a null element reads as "". One list per array, all of the same length.
std::vector<std::vector<std::string>> readStringColumns(JNIEnv* env, std::initializer_list<jobjectArray> arrays);

}  // namespace engine
