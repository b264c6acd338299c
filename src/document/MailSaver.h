#pragma once
// The player's mails in ascending sequence id, and the next sequence id.

#include <memory>
#include <vector>

#include "document/BaseSaver.h"
#include "document/MailItemSaver.h"

class MailSaver : public BaseSaver {
public:
    static const char* const NAME;
    static const char* const KEY_ITEMS;
    static const char* const KEY_GEN_SEQ_ID;

    using Mails = std::vector<std::unique_ptr<MailItemSaver>>;

    MailSaver();

    // Rebuilds the list from the text; mails handed out before stay valid.
    void parse(const engine::JsonNode& node) override;
    void dump(engine::JsonNode& parent) const override;

    const Mails& getItems() const { return mails_; }
    // The first mail with that sequence id, or null.
    MailItemSaver* getItem(int seqId) const;
    // A new mail with the next sequence id, appended.
    MailItemSaver* createItem();
    // A new mail with the given sequence id, appended; the counter does not move.
    MailItemSaver* createItem(int seqId);
    // Removes the first claimed mail of that id; nothing when no claimed mail has it.
    void deleteItem(int seqId);
    // Every mail, or only the claimed ones.
    void deleteItemAll(bool all);

private:
    Mails mails_;
    int genSeqId_ = 0;
    // Mails dropped by a parse; kept so that pointers taken earlier never dangle.
    Mails retired_;
};
