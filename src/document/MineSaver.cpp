/*
 * Loads and saves the mine section: the per-mine items, the viewed flag and the worker total,
 * nested under one named member of the parent.
 */
#include "document/MineSaver.h"

#include "base/util/JSONHelper.h"
#include "document/SaverJson.h"

const char* const MineSaver::NAME = "mine";
const char* const MineSaver::KEY_ITEMS = "items";
const char* const MineSaver::KEY_VIEWED = "viewed";
const char* const MineSaver::KEY_WORKER_TOTAL = "total_worker";

MineSaver::MineSaver() : BaseSaver(NAME) {}

void MineSaver::parse(const engine::JsonNode& node) {
    // Each item gets the whole container because it looks up its own name in it; mines absent from
    // the container stay as they are.
    items_.parseByOwnName(JSONHelper::opt(node, KEY_ITEMS));
    setViewed(JSONHelper::optBool(node, KEY_VIEWED, false));
    setWorkerTotal(JSONHelper::optInt(node, KEY_WORKER_TOTAL, 0));
}

void MineSaver::dump(engine::JsonNode& parent) const {
    engine::JsonNode out = engine::JsonNode::object();
    out.add(KEY_ITEMS, items_.dump());
    out.add(KEY_VIEWED, engine::JsonNode::boolean(getViewed()));
    out.add(KEY_WORKER_TOTAL, engine::JsonNode::integer(getWorkerTotal()));
    parent.add(NAME, out);
}
