#pragma once
// Texts across JNI. Java strings are UTF-16; JNI's own "UTF" functions speak modified UTF-8, in
// which a character outside the basic plane is two 3-byte halves. The game's texts are standard
// UTF-8, so both directions go through UTF-16 here.

#include <jni.h>

#include <string>
#include <string_view>

namespace engine {

// UTF-8 to UTF-16; bytes that are not well-formed UTF-8 become U+FFFD.
std::u16string utf8ToUtf16(std::string_view text);
// UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string utf16ToUtf8(std::u16string_view text);

// A new local reference to a Java string of the text; null when Java could not make it
// (the exception is cleared and logged).
jstring newJavaString(JNIEnv* env, std::string_view text);

// The text of a Java string as UTF-8; "" for null.
std::string javaStringToUtf8(JNIEnv* env, jstring text);

}  // namespace engine
