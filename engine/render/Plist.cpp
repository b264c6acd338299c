/*
 * Parses XML property list text into a tree of PlistValue objects and gives lenient access to the
 * values in it. Reader moves one cursor forward through the text: parse() gets past the prolog and
 * the plist tag, then readValue() takes one element and recurses through readDict() and
 * readArray() for containers. A failing step returns false up the chain, so parsing ends at the
 * first error, and parse() reports it with the byte where the cursor stood. The pair and rectangle
 * functions handle geometry strings separately and share readNumbers().
 */
#include "engine/render/Plist.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "engine/base/Utf8.h"

namespace engine {

// Each factory starts from an empty value and fills type_ and the one field that belongs to it.
// The other fields keep their defaults, so readers must test type_ before using a field.
PlistValue PlistValue::string(std::string text) {
    PlistValue v;
    v.type_ = Type::String;
    v.text_ = std::move(text);
    return v;
}
PlistValue PlistValue::integer(int64_t value) {
    PlistValue v;
    v.type_ = Type::Integer;
    v.integer_ = value;
    return v;
}
PlistValue PlistValue::real(double value) {
    PlistValue v;
    v.type_ = Type::Real;
    v.real_ = value;
    return v;
}
PlistValue PlistValue::boolean(bool value) {
    PlistValue v;
    v.type_ = Type::Boolean;
    v.boolean_ = value;
    return v;
}
PlistValue PlistValue::array(Array items) {
    PlistValue v;
    v.type_ = Type::Array;
    v.array_ = std::move(items);
    return v;
}
PlistValue PlistValue::dict(Dict members) {
    PlistValue v;
    v.type_ = Type::Dict;
    v.dict_ = std::move(members);
    return v;
}

// A string counts as a number if it begins with one: "12.5" gives 12.5, while "abc" leaves end at
// begin and gives the fallback. Containers and empty values give the fallback too.
double PlistValue::asDouble(double fallback) const {
    switch (type_) {
        case Type::Integer:
            return static_cast<double>(integer_);
        case Type::Real:
            return real_;
        case Type::Boolean:
            return boolean_ ? 1 : 0;
        case Type::String: {
            const char* begin = text_.c_str();
            char* end = nullptr;
            double value = std::strtod(begin, &end);
            return end == begin ? fallback : value;
        }
        default:
            return fallback;
    }
}

int PlistValue::asInt(int fallback) const {
    if (type_ == Type::Integer) return static_cast<int>(integer_);
    double value = asDouble(fallback);
    // Casting a double outside the range of int is undefined, so such values give the fallback: a
    // real of 3e9 does, while 12.9 is cut to 12.
    if (value > 2147483647.0 || value < -2147483648.0) return fallback;
    return static_cast<int>(value);
}

bool PlistValue::asBool(bool fallback) const {
    switch (type_) {
        case Type::Boolean:
            return boolean_;
        case Type::Integer:
            return integer_ != 0;
        case Type::Real:
            return real_ != 0;
        case Type::String:
            // A string does not use the fallback: text that is neither one of the two words nor a
            // nonzero number reads as false, so "1" is true and "no" is false even when fallback
            // is true.
            return text_ == "true" || text_ == "YES" || (asDouble(0) != 0);
        default:
            return fallback;
    }
}

std::string PlistValue::asString() const {
    switch (type_) {
        case Type::String:
            return text_;
        case Type::Integer:
            return std::to_string(integer_);
        case Type::Real: {
            char buffer[64];
            // Seventeen significant digits let a finite double survive the trip to text and back;
            // the cost is that 0.1 is written as 0.10000000000000001.
            std::snprintf(buffer, sizeof buffer, "%.17g", real_);
            return buffer;
        }
        case Type::Boolean:
            return boolean_ ? "true" : "false";
        default:
            return {};
    }
}

// A value of another type yields a shared empty array, so callers can loop over the result without
// testing the type. Otherwise the reference points into this value and lasts no longer than it
// does.
const PlistValue::Array& PlistValue::items() const {
    static const Array empty;
    return type_ == Type::Array ? array_ : empty;
}

const PlistValue::Dict& PlistValue::members() const {
    static const Dict empty;
    return type_ == Type::Dict ? dict_ : empty;
}

const PlistValue* PlistValue::find(const std::string& key) const {
    if (type_ != Type::Dict) return nullptr;
    auto it = dict_.find(key);
    return it == dict_.end() ? nullptr : &it->second;
}

// The fallback serves both a missing key and an entry that cannot be read as a number.
float PlistValue::floatAt(const std::string& key, float fallback) const {
    const PlistValue* v = find(key);
    return v ? v->asFloat(fallback) : fallback;
}
int PlistValue::intAt(const std::string& key, int fallback) const {
    const PlistValue* v = find(key);
    return v ? v->asInt(fallback) : fallback;
}
bool PlistValue::boolAt(const std::string& key, bool fallback) const {
    const PlistValue* v = find(key);
    return v ? v->asBool(fallback) : fallback;
}
std::string PlistValue::stringAt(const std::string& key) const {
    const PlistValue* v = find(key);
    return v ? v->asString() : std::string();
}

namespace {

// Documents nest only a few levels; a hostile one must not exhaust the stack.
constexpr int kMaxDepth = 64;

// Single-use parser over a view: the text must outlive the reader, and pos_ must not pass
// text_.size(), since startsWith() calls substr(), which throws beyond the end. The skipping loops
// therefore stop at the end when a terminator is not found.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    PlistParseResult parse() {
        PlistParseResult result;
        skipProlog();
        std::string name;
        bool selfClosing = false;
        if (!readOpenTag(name, selfClosing) || name != "plist") return fail("no <plist> element");
        if (selfClosing) return fail("empty <plist>");
        PlistValue value;
        if (!readValue(value, 0)) return fail(error_);
        skipSpaceAndComments();
        if (!readCloseTag("plist")) return fail("no </plist>");
        result.value = std::move(value);
        return result;
    }

private:
    PlistParseResult fail(const std::string& message) {
        PlistParseResult result;
        result.error = message + " (at byte " + std::to_string(pos_) + ")";
        return result;
    }

    bool atEnd() const { return pos_ >= text_.size(); }
    bool startsWith(std::string_view s) const { return text_.substr(pos_, s.size()) == s; }

    void skipSpace() {
        while (!atEnd() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    }

    void skipSpaceAndComments() {
        for (;;) {
            skipSpace();
            if (startsWith("<!--")) {
                // The search starts after the four opening characters so that their dashes cannot
                // serve as the end of the comment as well.
                size_t end = text_.find("-->", pos_ + 4);
                pos_ = end == std::string_view::npos ? text_.size() : end + 3;
            } else {
                return;
            }
        }
    }

    void skipProlog() {
        for (;;) {
            // Comments have to be taken first: they begin with the same two characters as a
            // declaration, and would otherwise end at the first closing angle bracket inside them.
            skipSpaceAndComments();
            if (startsWith("<?")) {
                size_t end = text_.find("?>", pos_);
                pos_ = end == std::string_view::npos ? text_.size() : end + 2;
            } else if (startsWith("<!")) {
                size_t end = text_.find('>', pos_);
                pos_ = end == std::string_view::npos ? text_.size() : end + 1;
            } else {
                return;
            }
        }
    }

    // Reads "<name attrs>" or "<name/>".
    bool readOpenTag(std::string& name, bool& selfClosing) {
        skipSpaceAndComments();
        if (atEnd() || text_[pos_] != '<' || startsWith("</")) return false;
        ++pos_;
        size_t start = pos_;
        while (!atEnd() && (std::isalnum(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '_')) ++pos_;
        name = std::string(text_.substr(start, pos_ - start));
        // Attributes are skipped, not read: everything from the name to the next closing bracket
        // is passed over, so a version on the plist tag has no effect.
        size_t end = text_.find('>', pos_);
        if (end == std::string_view::npos || name.empty()) return false;
        selfClosing = text_[end - 1] == '/';
        pos_ = end + 1;
        return true;
    }

    bool readCloseTag(std::string_view name) {
        skipSpaceAndComments();
        if (!startsWith("</")) return false;
        pos_ += 2;
        if (text_.substr(pos_, name.size()) != name) return false;
        pos_ += name.size();
        // After the name only space and the closing bracket may follow, so a tag named dictionary
        // is not taken for dict.
        skipSpace();
        if (atEnd() || text_[pos_] != '>') return false;
        ++pos_;
        return true;
    }

    // Character data up to the closing tag of name, entities decoded.
    bool readText(std::string_view name, std::string& out) {
        // Text runs to the next tag or comment and keeps its white space. Because readCloseTag()
        // comes next, a nested element makes the read fail.
        size_t end = text_.find('<', pos_);
        if (end == std::string_view::npos) return false;
        if (!decode(text_.substr(pos_, end - pos_), out)) return false;
        pos_ = end;
        return readCloseTag(name);
    }

    bool decode(std::string_view raw, std::string& out) {
        out.clear();
        for (size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] != '&') {
                out += raw[i];
                continue;
            }
            size_t semi = raw.find(';', i);
            if (semi == std::string_view::npos) {
                error_ = "unterminated entity";
                return false;
            }
            std::string_view entity = raw.substr(i + 1, semi - i - 1);
            if (entity == "amp")
                out += '&';
            else if (entity == "lt")
                out += '<';
            else if (entity == "gt")
                out += '>';
            else if (entity == "quot")
                out += '"';
            else if (entity == "apos")
                out += '\'';
            else if (entity.size() > 1 && entity[0] == '#') {
                std::string digits(entity.substr(1));
                int base = 10;
                // An x after the # selects hexadecimal: #65 and #x41 both give the letter A.
                if (!digits.empty() && (digits[0] == 'x' || digits[0] == 'X')) {
                    base = 16;
                    digits.erase(0, 1);
                }
                char* end = nullptr;
                unsigned long code = std::strtoul(digits.c_str(), &end, base);
                // The empty test catches a bare x, for which strtoul() would report no leftover
                // characters. 0x10FFFF is the last Unicode code point.
                if (digits.empty() || *end != '\0' || code > 0x10FFFF) {
                    error_ = "bad character reference";
                    return false;
                }
                appendUtf8(out, static_cast<char32_t>(code));
            } else {
                error_ = "unknown entity";
                return false;
            }
            i = semi;
        }
        return true;
    }

    // Reads one whole element. value is assigned only on success, and each failing path leaves a
    // message in error_, which parse() relies on. Containers pass depth + 1 to their children,
    // which bounds the recursion: the root is depth 0 and a value at depth 65 is refused.
    bool readValue(PlistValue& value, int depth) {
        if (depth > kMaxDepth) {
            error_ = "nested too deeply";
            return false;
        }
        std::string name;
        bool selfClosing = false;
        if (!readOpenTag(name, selfClosing)) {
            error_ = "expected a value element";
            return false;
        }
        if (name == "true" || name == "false") {
            if (!selfClosing && !readCloseTag(name)) {
                error_ = "bad <" + name + ">";
                return false;
            }
            value = PlistValue::boolean(name == "true");
            return true;
        }
        if (name == "dict") return selfClosing ? (value = PlistValue::dict({}), true) : readDict(value, depth);
        if (name == "array") return selfClosing ? (value = PlistValue::array({}), true) : readArray(value, depth);
        std::string text;
        if (!selfClosing && !readText(name, text)) {
            // decode() may already have left a more exact message, which must not be overwritten.
            if (error_.empty()) error_ = "unterminated <" + name + ">";
            return false;
        }
        if (name == "string" || name == "data" || name == "date") {
            value = PlistValue::string(std::move(text));
        } else if (name == "integer") {
            char* end = nullptr;
            long long number = std::strtoll(text.c_str(), &end, 10);
            // No digits were consumed, which also covers a self-closed integer, whose text is
            // empty.
            if (end == text.c_str()) {
                error_ = "bad <integer>";
                return false;
            }
            value = PlistValue::integer(number);
        } else if (name == "real") {
            char* end = nullptr;
            double number = std::strtod(text.c_str(), &end);
            if (end == text.c_str()) {
                error_ = "bad <real>";
                return false;
            }
            value = PlistValue::real(number);
        } else {
            error_ = "unknown element <" + name + ">";
            return false;
        }
        return true;
    }

    bool readDict(PlistValue& value, int depth) {
        PlistValue::Dict members;
        for (;;) {
            skipSpaceAndComments();
            if (startsWith("</")) {
                if (!readCloseTag("dict")) {
                    error_ = "bad </dict>";
                    return false;
                }
                value = PlistValue::dict(std::move(members));
                return true;
            }
            std::string name;
            bool selfClosing = false;
            if (!readOpenTag(name, selfClosing) || name != "key") {
                error_ = "expected <key> in <dict>";
                return false;
            }
            std::string key;
            if (!selfClosing && !readText("key", key)) {
                if (error_.empty()) error_ = "unterminated <key>";
                return false;
            }
            PlistValue member;
            if (!readValue(member, depth + 1)) return false;
            // A repeated key overwrites the earlier entry, so the last one wins.
            members[key] = std::move(member);
        }
    }

    bool readArray(PlistValue& value, int depth) {
        PlistValue::Array items;
        for (;;) {
            skipSpaceAndComments();
            // Any closing tag ends the list, and readCloseTag() then insists that it is the
            // array's own, so a stray closing dict tag is reported here.
            if (startsWith("</")) {
                if (!readCloseTag("array")) {
                    error_ = "bad </array>";
                    return false;
                }
                value = PlistValue::array(std::move(items));
                return true;
            }
            PlistValue item;
            if (!readValue(item, depth + 1)) return false;
            items.push_back(std::move(item));
        }
    }

    std::string_view text_;
    size_t pos_ = 0;
    std::string error_;
};

// Reads the numbers of a brace expression in order, ignoring braces, commas and spaces.
int readNumbers(std::string_view text, float* out, int wanted) {
    // strtof() needs a terminated string, which a view does not promise, hence the copy. The
    // result is the count of numbers found, or -1 for a character that fits neither a number nor a
    // separator: "{{1,2},{3,4}}" gives 4 and "{1,x}" gives -1.
    std::string copy(text);
    const char* p = copy.c_str();
    int count = 0;
    while (*p && count < wanted) {
        if (*p == '{' || *p == '}' || *p == ',' || std::isspace(static_cast<unsigned char>(*p))) {
            ++p;
            continue;
        }
        char* end = nullptr;
        float value = std::strtof(p, &end);
        if (end == p) return -1;
        out[count++] = value;
        p = end;
    }
    // Only separators may follow the wanted numbers, so "{1,2,3}" is refused when two are asked
    // for.
    while (*p) {
        if (!(*p == '{' || *p == '}' || *p == ',' || std::isspace(static_cast<unsigned char>(*p)))) return -1;
        ++p;
    }
    return count;
}

}  // namespace

PlistParseResult parsePlist(std::string_view text) { return Reader(text).parse(); }

// Numbers go to a local array first, so a and b keep their values when the text is malformed or
// holds too few.
bool parsePlistPair(std::string_view text, float& a, float& b) {
    float n[2];
    if (readNumbers(text, n, 2) != 2) return false;
    a = n[0];
    b = n[1];
    return true;
}

bool parsePlistRect(std::string_view text, float& x, float& y, float& w, float& h) {
    float n[4];
    if (readNumbers(text, n, 4) != 4) return false;
    x = n[0];
    y = n[1];
    w = n[2];
    h = n[3];
    return true;
}

}  // namespace engine
