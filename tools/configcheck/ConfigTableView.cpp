/*
 * Expands the registry macro once per table class, so that each registered table dumps its rows
 * under its table name, and empties the same store by parsing a document that gives every table an
 * empty array.
 */
#include "ConfigTableView.h"

#include "base/util/JSONHelper.h"
#include "config/ConfigTables.h"
#include "config/ConfigsManager.h"

namespace {

template <class Table>
void addView(ConfigStoreView& views) {
    ConfigTableView view;
    view.idKey = Table::Item::CONFIG_ID;
    Table::getConfig()->dump(view.rows);
    views.emplace(Table::TABLE_NAME, std::move(view));
}

}  // namespace

std::set<int> ConfigTableView::ids() const { return values(idKey); }

std::set<int> ConfigTableView::values(std::string_view key) const {
    std::set<int> out;
    // Equal values collapse in the set, so a set smaller than the row count means that some rows
    // share a value.
    for (std::size_t i = 0; i < rows.size(); ++i) out.insert(JSONHelper::optInt(rows.at(i), key));
    return out;
}

ConfigStoreView viewConfigStore() {
    ConfigStoreView views;
#define QV_ADD_VIEW(Table) addView<Table>(views);
    QV_CONFIG_TABLES(QV_ADD_VIEW)
#undef QV_ADD_VIEW
    return views;
}

void clearConfigStore() {
    ConfigsManager* store = ConfigsManager::getInstance();
    store->init();
    engine::JsonNode empty = engine::JsonNode::object();
    for (const auto& entry : store->getTables()) empty.add(entry.first, engine::JsonNode::array());
    store->parse(empty);
}
