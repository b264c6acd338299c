#pragma once
// Base of every saver: a named part of the player document that reads itself from its JSON
// object and writes itself back.

#include <string>

#include "engine/json/JsonNode.h"

class BaseSaver {
public:
    explicit BaseSaver(std::string name) : name_(std::move(name)) {}
    virtual ~BaseSaver() = default;
    BaseSaver(const BaseSaver&) = delete;
    BaseSaver& operator=(const BaseSaver&) = delete;

    std::string getName() const { return name_; }

    // A top saver receives its own member of "data"; item savers receive what their owner
    // passes (their container or their own member).
    virtual void parse(const engine::JsonNode& node) = 0;
    // Appends one member named after the saver to `parent`.
    virtual void dump(engine::JsonNode& parent) const = 0;

private:
    std::string name_;
};
