/*
 * Keeps the mail list and the counter for new ids, and rebuilds both from the save. mails_ owns
 * the mails, which are handed out as raw pointers; parse moves the old ones to retired_, while
 * deletion destroys them. Each mail reads and writes itself within the shared items object.
 */
#include "document/MailSaver.h"

#include <algorithm>

#include "base/util/JSONHelper.h"
#include "config/ConfigMath.h"
#include "document/SaverJson.h"
#include "engine/base/Log.h"

const char* const MailSaver::NAME = "mail";
const char* const MailSaver::KEY_ITEMS = "items";
const char* const MailSaver::KEY_GEN_SEQ_ID = "gen_seq_id";

MailSaver::MailSaver() : BaseSaver(NAME) {}

MailItemSaver* MailSaver::getItem(int seqId) const {
    for (const auto& mail : mails_)
        if (mail->getSeqId() == seqId) return mail.get();
    return nullptr;
}

MailItemSaver* MailSaver::createItem() {
    const int seq = genSeqId_;
    genSeqId_ = saturatingAdd(seq, 1);
    return createItem(seq);
}

// Does not look for an existing mail of that id; parse does so before calling this, because
// getItem finds only the first match.
MailItemSaver* MailSaver::createItem(int seqId) {
    mails_.push_back(std::make_unique<MailItemSaver>(seqId));
    return mails_.back().get();
}

// An unclaimed mail stays, so its goods are not lost here. Erasing destroys the mail, so pointers
// to it must not be used afterwards.
void MailSaver::deleteItem(int seqId) {
    auto it = std::find_if(mails_.begin(), mails_.end(),
                           [seqId](const auto& m) { return m->getSeqId() == seqId && m->getClaimed(); });
    if (it != mails_.end()) mails_.erase(it);
}

void MailSaver::deleteItemAll(bool all) {
    if (all) {
        mails_.clear();
        return;
    }
    mails_.erase(std::remove_if(mails_.begin(), mails_.end(), [](const auto& m) { return m->getClaimed(); }),
                 mails_.end());
}

void MailSaver::parse(const engine::JsonNode& node) {
    for (auto& mail : mails_) retired_.push_back(std::move(mail));
    mails_.clear();
    const engine::JsonNode items = JSONHelper::opt(node, KEY_ITEMS);
    saverjson::forEachMember(items, [&](int seq, const engine::JsonNode&) {
        // Names such as "7" and "07" denote the same mail; one mail per sequence id.
        if (getItem(seq) != nullptr) {
            QV_LOGW("mail saver: second mail %d ignored", seq);
            return;
        }
        createItem(seq)->parse(items);
    });
    // Sorting puts the highest id last, where the counter correction below reads it with back().
    std::stable_sort(mails_.begin(), mails_.end(),
                     [](const auto& a, const auto& b) { return a->getSeqId() < b->getSeqId(); });
    // With a stored counter of 5 and mails up to id 9, the counter becomes 10; a stored 12 would
    // stay.
    genSeqId_ = JSONHelper::optInt(node, KEY_GEN_SEQ_ID, -1);
    // The next id issued must be above every stored one, whatever the stored counter says.
    if (!mails_.empty() && genSeqId_ <= mails_.back()->getSeqId())
        genSeqId_ = saturatingAdd(mails_.back()->getSeqId(), 1);
}

void MailSaver::dump(engine::JsonNode& parent) const {
    engine::JsonNode items = engine::JsonNode::object();
    for (const auto& mail : mails_) mail->dump(items);
    engine::JsonNode out = engine::JsonNode::object();
    out.add(KEY_ITEMS, items);
    out.add(KEY_GEN_SEQ_ID, engine::JsonNode::integer(genSeqId_));
    parent.add(NAME, out);
}
