#pragma once
// Random UUIDs made on this device.

#include <string>

// A version 4 UUID (RFC 4122) from the system's random device, in lower-case hexadecimal
// "xxxxxxxx-xxxx-4xxx-[89ab]xxx-xxxxxxxxxxxx" form.
std::string makeRandomUUID();
