/*
 * Compares a parsed document with the column lists of the registered row classes and reports each
 * difference as a line of text. The column lists are gathered once from the table registry and
 * looked up by table name. One pass walks the document's members from table to row to value,
 * leaving a level as soon as its shape is wrong, because the deeper checks rely on that shape. A
 * second pass walks the registry to find tables that the document leaves out.
 */
#include "DocumentLayoutCheck.h"

#include <cstdint>
#include <map>
#include <set>
#include <string_view>

#include "config/ConfigTables.h"
#include "config/items/ConfigItem.h"

namespace {

using Layouts = std::map<std::string, std::vector<ConfigColumn>, std::less<>>;

// The map is built on the first call and shared by all later ones, so iterators and references
// into it stay valid for the whole run.
const Layouts& layouts() {
    static const Layouts all = [] {
        Layouts out;
#define QV_ADD_LAYOUT(Table)       \
    out.emplace(Table::TABLE_NAME, \
                std::vector<ConfigColumn>(std::begin(Table::Item::COLUMNS), std::end(Table::Item::COLUMNS)));
        QV_CONFIG_TABLES(QV_ADD_LAYOUT)
#undef QV_ADD_LAYOUT
        return out;
    }();
    return all;
}

// A JSON number written as a plain decimal integer within 32 bits.
bool isInt32Text(const std::string& text) {
    std::size_t i = text.empty() || text[0] != '-' ? 0 : 1;
    // A lone "-" or an empty text has no digits left and fails here. The limit of ten digits also
    // keeps std::stoll below from throwing on a long number.
    if (i == text.size() || text.size() - i > 10) return false;
    for (std::size_t k = i; k < text.size(); ++k)
        if (text[k] < '0' || text[k] > '9') return false;
    // Ten digits can still exceed 32 bits: 2147483648 gets this far and is refused by the range
    // test, while -2147483648 passes.
    const long long value = std::stoll(text);
    return value >= INT32_MIN && value <= INT32_MAX;
}

const char* typeName(ConfigFieldType type) {
    switch (type) {
        case ConfigFieldType::Int:
            return "a 32-bit integer";
        case ConfigFieldType::Float:
            return "a number";
        case ConfigFieldType::Text:
            return "a string";
    }
    return "a value";
}

bool isTextTable(std::string_view name) { return name.substr(0, 2) == "t_"; }

bool hasType(const engine::JsonNode& value, ConfigFieldType type) {
    switch (type) {
        case ConfigFieldType::Int:
            // The number's text is tested, not its value, so 1.0 and 1e3 are refused for an Int
            // column although they are whole.
            return value.isNumber() && isInt32Text(std::string(value.text()));
        case ConfigFieldType::Float:
            return value.isNumber();
        case ConfigFieldType::Text:
            return value.isString();
    }
    return false;
}

std::string keyList(const std::vector<ConfigColumn>& columns) {
    std::string out;
    for (const ConfigColumn& column : columns) out += (out.empty() ? "" : ", ") + std::string(column.key);
    return out;
}

std::string memberList(const engine::JsonNode& row) {
    std::string out;
    for (std::size_t i = 0; i < row.size(); ++i) out += (out.empty() ? "" : ", ") + std::string(row.nameAt(i));
    return out;
}

}  // namespace

void checkDocumentLayout(const std::string& documentName, DocumentKind kind, const engine::JsonNode& root,
                         std::vector<std::string>& problems) {
    if (!root.isObject()) {
        problems.push_back(documentName + ": the root is no object, so no table is loaded");
        return;
    }
    std::set<std::string, std::less<>> seen;
    for (std::size_t t = 0; t < root.size(); ++t) {
        const std::string name(root.nameAt(t));
        const std::string at = documentName + " \"" + name + "\"";
        const auto layout = layouts().find(name);
        if (layout == layouts().end()) {
            problems.push_back(at + ": names no table, so it is ignored");
            continue;
        }
        // A repeated table is reported, but its rows are still checked like those of the first.
        if (!seen.insert(name).second) problems.push_back(at + ": the table is named twice; the later member wins");
        // Both sides are yes/no answers, so they differ exactly when a text table sits in the data
        // document or a data table in a language document.
        if (isTextTable(name) != (kind == DocumentKind::Language))
            problems.push_back(at + (kind == DocumentKind::Language ? ": a data table in a language document"
                                                                    : ": a text table in the data document"));
        const engine::JsonNode& rows = root.at(t);
        if (!rows.isArray()) {
            problems.push_back(at + ": is no array of rows");
            continue;
        }
        const std::vector<ConfigColumn>& columns = layout->second;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const engine::JsonNode& row = rows.at(r);
            const std::string where = at + " row " + std::to_string(r + 1);
            if (!row.isObject()) {
                problems.push_back(where + ": is no object");
                continue;
            }
            // The sizes are compared first, so that the loop can index both lists by k. Keys are
            // matched by position: the right keys in another order also fail.
            bool sameKeys = row.size() == columns.size();
            for (std::size_t k = 0; sameKeys && k < columns.size(); ++k) sameKeys = row.nameAt(k) == columns[k].key;
            if (!sameKeys) {
                problems.push_back(where + ": has the keys [" + memberList(row) + "], expected [" + keyList(columns) +
                                   "]");
                // The type check below pairs value k with column k, which means nothing once the
                // keys differ.
                continue;
            }
            for (std::size_t k = 0; k < columns.size(); ++k)
                if (!hasType(row.at(k), columns[k].type))
                    problems.push_back(where + ": \"" + columns[k].key + "\" should be " + typeName(columns[k].type));
        }
    }
    // A name enters `seen` before its value is examined, so a table that holds no array is
    // reported above but not again here as missing.
    for (const auto& [name, columns] : layouts())
        if (isTextTable(name) == (kind == DocumentKind::Language) && !seen.count(name))
            problems.push_back(documentName + ": does not name the table \"" + name + "\"");
}
