#pragma once
// Sanity checks over a loaded configuration: ids used twice, list columns that do not parse,
// references to rows that do not exist and, with a language document, ids the game asks for that
// have no text.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "ConfigTableView.h"

struct ConfigCheckReport {
    // Table name and row count, in name order.
    std::vector<std::pair<std::string, std::size_t>> rowCounts;
    // One line per failed check, naming the table, the row and what is wrong.
    std::vector<std::string> problems;

    bool ok() const { return problems.empty(); }
};

// Checks the store. With `withTexts` the text tables must hold a text for every id that the game
// asks for; without it the text tables are only counted.
ConfigCheckReport checkConfigStore(const ConfigStoreView& store, bool withTexts);

// Whether the text is a list of decimal integers separated by "|" (each piece an optional "-"
// and digits, within 32 bits); the integers are appended to `out`. The empty text is no list.
// Stricter than the game's reader (splitConfigList), which accepts any text and reads what is no
// number as 0: this flags exactly what that reader would silently turn into 0.
bool parseIntList(const std::string& text, std::vector<int>& out);
