#pragma once
// Makes a new top saver from its name.

#include <memory>
#include <string>

#include "document/BaseSaver.h"

class SaverManager {
public:
    // A new saver with its constructor defaults; null for a name that is none of the 16.
    static std::unique_ptr<BaseSaver> createSaver(const std::string& name);
};
