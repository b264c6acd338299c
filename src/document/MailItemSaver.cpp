/*
 * Carries one mail between its fields and a member of the shared items object, named after the
 * sequence id. parse and dump both work on that surrounding object, so several mails can read from
 * and add to the same one.
 */
#include "document/MailItemSaver.h"

#include "base/util/JSONHelper.h"
#include "document/SaverJson.h"

const char* const MailItemSaver::KEY_TYPE_ID = "type";
const char* const MailItemSaver::KEY_PARAM = "param";
const char* const MailItemSaver::KEY_CLAIMED = "claimed";
const char* const MailItemSaver::KEY_VIEWED = "viewed";
const char* const MailItemSaver::KEY_TIME = "time";
const char* const MailItemSaver::KEY_ITEMS = "items";

MailItemSaver::MailItemSaver(int seqId) : BaseSaver(saverjson::idName(seqId)), seqId_(seqId) {}

void MailItemSaver::parse(const engine::JsonNode& items) {
    if (items.find(getName()) == nullptr) return;
    const engine::JsonNode node = JSONHelper::opt(items, getName());
    setParam(JSONHelper::optInt(node, KEY_PARAM, 0));
    setTypeId(JSONHelper::optInt(node, KEY_TYPE_ID, 0));
    setClaimed(JSONHelper::optBool(node, KEY_CLAIMED, false));
    setViewed(JSONHelper::optBool(node, KEY_VIEWED, false));
    setTime(JSONHelper::optLong(node, KEY_TIME, 0));
    // The loop below appends, so without this a second parse would add the goods again. For
    // example, {"3":10,"5":1} gives the pairs (3, 10) and (5, 1).
    items_.clear();
    saverjson::forEachMember(JSONHelper::opt(node, KEY_ITEMS), [this](int id, const engine::JsonNode& v) {
        items_.emplace_back(id, saverjson::toInt(v));
    });
}

void MailItemSaver::dump(engine::JsonNode& parent) const {
    using engine::JsonNode;
    JsonNode goods = JsonNode::object();
    for (const auto& [id, count] : items_) goods.add(saverjson::idName(id), JsonNode::integer(count));
    JsonNode out = JsonNode::object();
    out.add(KEY_TYPE_ID, JsonNode::integer(getTypeId()));
    // getParam unmasks, so the file holds the plain number and can be read in a run with another
    // key.
    out.add(KEY_PARAM, JsonNode::integer(getParam()));
    out.add(KEY_CLAIMED, JsonNode::boolean(getClaimed()));
    out.add(KEY_VIEWED, JsonNode::boolean(getViewed()));
    out.add(KEY_TIME, JsonNode::integer(getTime()));
    out.add(KEY_ITEMS, goods);
    parent.add(getName(), out);
}
