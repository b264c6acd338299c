#pragma once
// The idle-income mines, whether the mine feature was introduced, and the owned worker total.

#include "document/BaseSaver.h"
#include "document/MineItemSaver.h"
#include "document/SaverItems.h"

class MineSaver : public BaseSaver {
public:
    static const char* const NAME;
    static const char* const KEY_ITEMS;
    static const char* const KEY_VIEWED;
    static const char* const KEY_WORKER_TOTAL;

    MineSaver();

    void parse(const engine::JsonNode& node) override;
    void dump(engine::JsonNode& parent) const override;

    virtual bool getViewed() const { return viewed_; }
    virtual void setViewed(bool v) { viewed_ = v; }
    virtual int getWorkerTotal() const { return workerTotal_; }
    virtual void setWorkerTotal(int v) { workerTotal_ = v; }

    const SaverItems<MineItemSaver>::Map& getItems() const { return items_.all(); }
    // The mine's item, or its defaults while it has none (nothing is added); never null.
    const MineItemSaver* getItem(int mineId) const { return items_.view(mineId); }
    // The mine's item, created with its defaults when missing, for a change that is kept; never null.
    MineItemSaver* createItem(int mineId) { return items_.get(mineId); }

private:
    SaverItems<MineItemSaver> items_;
    bool viewed_ = false;
    int workerTotal_ = 0;
};
