#pragma once
// The shape shared by every configuration row class. A row class lists its keys once, in key order,
// as an X-macro of entries KEY(constant, "json_key", Int|Float|Text, GetterSuffix); QV_CONFIG_ITEM
// turns that list into the key constants, the fields, the virtual getters, parse, dump, create and
// the key comparison. The id key's constant is CONFIG_ID and its getter suffix ConfigId.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "config/items/ConfigRowReader.h"
#include "engine/json/JsonNode.h"

enum class ConfigFieldType { Int, Float, Text };

// One key of a row class: its JSON member name and its field type.
struct ConfigColumn {
    const char* key;
    ConfigFieldType type;
    std::size_t keyLength;
};

// True when the member name is the key; the key's length is known here, so the comparison inlines.
template <std::size_t N>
inline bool isConfigKey(std::string_view name, const char (&key)[N]) {
    return name.size() == N - 1 && std::char_traits<char>::compare(name.data(), key, N - 1) == 0;
}

// Keys are short: a byte loop costs less than a call to memcmp.
inline bool isConfigKey(std::string_view name, const ConfigColumn& column) {
    if (name.size() != column.keyLength) return false;
    for (std::size_t i = 0; i < column.keyLength; ++i)
        if (name[i] != column.key[i]) return false;
    return true;
}

// True when no two columns share a key, so a name matches one column at most.
template <std::size_t N>
constexpr bool configKeysDistinct(const ConfigColumn (&columns)[N]) {
    for (std::size_t i = 0; i < N; ++i)
        for (std::size_t j = i + 1; j < N; ++j)
            if (std::string_view(columns[i].key) == std::string_view(columns[j].key)) return false;
    return true;
}

#define QV_CONFIG_FIELD_Int std::int32_t
#define QV_CONFIG_FIELD_Float float
#define QV_CONFIG_FIELD_Text std::string

#define QV_CONFIG_KEY_CONSTANT(constant, key, type, getter) static constexpr const char* constant = key;
#define QV_CONFIG_KEY_COLUMN(constant, key, type, getter) ConfigColumn{key, ConfigFieldType::type, sizeof(key) - 1},
#define QV_CONFIG_KEY_INDEX(constant, key, type, getter) KEY_INDEX_##constant,
#define QV_CONFIG_KEY_GETTER(constant, key, type, getter) \
    virtual QV_CONFIG_FIELD_##type get##getter() const { return field##getter; }
#define QV_CONFIG_KEY_FIELD(constant, key, type, getter) QV_CONFIG_FIELD_##type field##getter{};
#define QV_CONFIG_KEY_MATCH(constant, key, type, getter) \
    if (isConfigKey(name, key)) return KEY_INDEX_##constant;
#define QV_CONFIG_KEY_PARSE(constant, key, type, getter) \
    case KEY_INDEX_##constant:                           \
        reader.read(index, field##getter);               \
        break;
#define QV_CONFIG_KEY_DUMP(constant, key, type, getter) object.add(key, configFieldValue(field##getter));

// Declares the row class `Name` from its key list `KEYS`.
#define QV_CONFIG_ITEM(Name, KEYS)                                                                                    \
    class Name final {                                                                                                \
    public:                                                                                                           \
        KEYS(QV_CONFIG_KEY_CONSTANT)                                                                                  \
        static constexpr ConfigColumn COLUMNS[] = {KEYS(QV_CONFIG_KEY_COLUMN)};                                       \
        static_assert(configKeysDistinct(COLUMNS), "a key listed twice");                                             \
                                                                                                                      \
        /* A new row with every field at its default, then set from the row's members. */                             \
        static std::unique_ptr<Name> create(const engine::JsonNode& row) {                                            \
            auto item = std::make_unique<Name>();                                                                     \
            item->parse(row);                                                                                         \
            return item;                                                                                              \
        }                                                                                                             \
        /* Members are taken in document order; a key given twice keeps the later value. */                           \
        void parse(const engine::JsonNode& row) {                                                                     \
            if (!row.isObject()) return;                                                                              \
            const ConfigRowReader reader(row);                                                                        \
            std::size_t expected = 0;                                                                                 \
            for (std::size_t index = 0, count = row.size(); index < count; ++index) {                                 \
                const std::size_t column = columnOf(row.nameAt(index), expected);                                     \
                switch (column) {                                                                                     \
                    KEYS(QV_CONFIG_KEY_PARSE)                                                                         \
                    default:                                                                                          \
                        continue;                                                                                     \
                }                                                                                                     \
                expected = column + 1;                                                                                \
            }                                                                                                         \
        }                                                                                                             \
        /* Appends one member per key, in key order. */                                                               \
        void dump(engine::JsonNode& object) const { KEYS(QV_CONFIG_KEY_DUMP) }                                        \
        bool isSameKey(const Name* other) const { return other != nullptr && other->getConfigId() == fieldConfigId; } \
        KEYS(QV_CONFIG_KEY_GETTER)                                                                                    \
                                                                                                                      \
    private:                                                                                                          \
        enum : std::size_t { KEYS(QV_CONFIG_KEY_INDEX) KEY_COUNT };                                                   \
        /* The column of a member name, KEY_COUNT for none. Rows mostly list their keys in key order,                 \
           so the column after the last one found is tried first. */                                                  \
        static std::size_t columnOf(std::string_view name, std::size_t expected) {                                    \
            if (expected < KEY_COUNT && isConfigKey(name, COLUMNS[expected])) return expected;                        \
            KEYS(QV_CONFIG_KEY_MATCH)                                                                                 \
            return KEY_COUNT;                                                                                         \
        }                                                                                                             \
        KEYS(QV_CONFIG_KEY_FIELD)                                                                                     \
    }
