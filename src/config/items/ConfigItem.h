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
};

// True when the member name is the key; the key's length is known here, so the comparison inlines.
template <std::size_t N>
inline bool isConfigKey(const std::string& name, const char (&key)[N]) {
    return name.size() == N - 1 && std::char_traits<char>::compare(name.data(), key, N - 1) == 0;
}

#define QV_CONFIG_FIELD_Int std::int32_t
#define QV_CONFIG_FIELD_Float float
#define QV_CONFIG_FIELD_Text std::string

#define QV_CONFIG_KEY_CONSTANT(constant, key, type, getter) static constexpr const char* constant = key;
#define QV_CONFIG_KEY_COLUMN(constant, key, type, getter) ConfigColumn{key, ConfigFieldType::type},
#define QV_CONFIG_KEY_GETTER(constant, key, type, getter) \
    virtual QV_CONFIG_FIELD_##type get##getter() const { return field##getter; }
#define QV_CONFIG_KEY_FIELD(constant, key, type, getter) QV_CONFIG_FIELD_##type field##getter{};
#define QV_CONFIG_KEY_PARSE(constant, key, type, getter) \
    if (isConfigKey(name, key)) {                        \
        reader.read(index, field##getter);               \
        continue;                                        \
    }
#define QV_CONFIG_KEY_DUMP(constant, key, type, getter) object.add(key, configFieldValue(field##getter));

// Declares the row class `Name` from its key list `KEYS`.
#define QV_CONFIG_ITEM(Name, KEYS)                                                                                    \
    class Name final {                                                                                                \
    public:                                                                                                           \
        KEYS(QV_CONFIG_KEY_CONSTANT)                                                                                  \
        static constexpr ConfigColumn COLUMNS[] = {KEYS(QV_CONFIG_KEY_COLUMN)};                                       \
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
            for (std::size_t index = 0, count = row.size(); index < count; ++index) {                                 \
                const std::string& name = row.nameAt(index);                                                          \
                KEYS(QV_CONFIG_KEY_PARSE)                                                                             \
            }                                                                                                         \
        }                                                                                                             \
        /* Appends one member per key, in key order. */                                                               \
        void dump(engine::JsonNode& object) const { KEYS(QV_CONFIG_KEY_DUMP) }                                        \
        bool isSameKey(const Name* other) const { return other != nullptr && other->getConfigId() == fieldConfigId; } \
        KEYS(QV_CONFIG_KEY_GETTER)                                                                                    \
                                                                                                                      \
    private:                                                                                                          \
        KEYS(QV_CONFIG_KEY_FIELD)                                                                                     \
    }
