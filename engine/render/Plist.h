#pragma once
// XML property lists (the format of sprite sheets and particle files): a small reader that turns
// the text into a tree of values. Unknown elements and malformed text give an error, never a crash.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PlistValue {
public:
    enum class Type { None, String, Integer, Real, Boolean, Array, Dict };
    using Array = std::vector<PlistValue>;
    using Dict = std::map<std::string, PlistValue>;

    PlistValue() = default;
    static PlistValue string(std::string text);
    static PlistValue integer(int64_t value);
    static PlistValue real(double value);
    static PlistValue boolean(bool value);
    static PlistValue array(Array items);
    static PlistValue dict(Dict members);

    Type type() const { return type_; }
    bool isDict() const { return type_ == Type::Dict; }
    bool isArray() const { return type_ == Type::Array; }

    // Loose readers: numbers from integers, reals, booleans or numeric strings; the default otherwise.
    double asDouble(double fallback = 0) const;
    float asFloat(float fallback = 0) const { return static_cast<float>(asDouble(fallback)); }
    int asInt(int fallback = 0) const;
    bool asBool(bool fallback = false) const;
    // Text of strings; numbers as decimal text; empty for containers.
    std::string asString() const;

    const Array& items() const;
    const Dict& members() const;
    // Null when this is not a dictionary or has no such key.
    const PlistValue* find(const std::string& key) const;
    float floatAt(const std::string& key, float fallback = 0) const;
    int intAt(const std::string& key, int fallback = 0) const;
    bool boolAt(const std::string& key, bool fallback = false) const;
    std::string stringAt(const std::string& key) const;

private:
    Type type_ = Type::None;
    std::string text_;
    int64_t integer_ = 0;
    double real_ = 0;
    bool boolean_ = false;
    Array array_;
    Dict dict_;
};

struct PlistParseResult {
    std::optional<PlistValue> value;
    std::string error;  // set when value is empty
};

// Parses the whole document; the root is the single value inside <plist>.
PlistParseResult parsePlist(std::string_view text);

// Geometry strings of sprite sheets: "{x,y}" and "{{x,y},{w,h}}". False when malformed.
bool parsePlistPair(std::string_view text, float& a, float& b);
bool parsePlistRect(std::string_view text, float& x, float& y, float& w, float& h);

}  // namespace engine
