#include "platform/PlatformUi.h"

#include "engine/base/Log.h"

namespace {

class MissingUi : public PlatformUi {
public:
    void showToast(const std::string& text) override { skipped("showToast", text.c_str()); }
    void showRewards(const ItemAmounts&, int) override { skipped("showRewards", ""); }
    void removeEventPage(int) override { skipped("removeEventPage", ""); }
    void showNetworkError() override { skipped("showNetworkError", ""); }

private:
    void skipped(const char* call, const char* detail) {
        // One flag serves all four calls: after a skipped showToast is logged, a skipped
        // showRewards stays silent.
        if (warned_) return;
        warned_ = true;
        QV_LOGW("platform: no screens registered; %s skipped %s", call, detail);
    }
    bool warned_ = false;
};

PlatformUi* g_ui = nullptr;

}  // namespace

void PlatformUiHooks::set(PlatformUi* ui) { g_ui = ui; }

PlatformUi& PlatformUiHooks::get() {
    static MissingUi missing;
    return g_ui != nullptr ? *g_ui : missing;
}
