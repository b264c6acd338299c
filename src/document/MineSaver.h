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
    // The mine's item, created with its defaults when missing; never null.
    MineItemSaver* getItem(int mineId);

private:
    SaverItems<MineItemSaver> items_;
    bool viewed_ = false;
    int workerTotal_ = 0;
};
