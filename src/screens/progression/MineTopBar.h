#pragma once
// The mine scene's top bar: the common bar titled "production area" with, left of the coins, the
// idle workers and the mine material 1120.

#include "ui/CommonTopBar.h"

class MineTopBar : public CommonTopBar {
public:
    static constexpr int MINE_MATERIAL = 1120;

    MineTopBar();
    ~MineTopBar() override;

    bool initItems() override;
    void updateData() override;
    void layout();

    CurrencyNode* getWorkersNode() const { return workers_; }
    CurrencyNode* getMaterialNode() const { return material_; }

private:
    CurrencyNode* workers_ = nullptr;
    CurrencyNode* material_ = nullptr;
};
