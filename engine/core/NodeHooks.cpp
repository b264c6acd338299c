#include "engine/core/NodeHooks.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

// Reachable for the whole process: nodes may be destroyed during static destruction.
std::vector<NodeObserver*>& observers() {
    static auto* list = new std::vector<NodeObserver*>();
    return *list;
}

int g_notifyDepth = 0;   // nested notifications in progress
bool g_hasGaps = false;  // observers removed during a notification leave null slots

template <class Call>
void notifyAll(Call call) {
    auto& list = observers();
    // Observers added during the event wait for the next one; removed ones are skipped.
    const size_t count = list.size();
    ++g_notifyDepth;
    for (size_t i = 0; i < count; ++i) {
        if (NodeObserver* o = list[i]) call(o);
    }
    if (--g_notifyDepth == 0 && g_hasGaps) {
        g_hasGaps = false;
        list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
    }
}

}  // namespace

namespace NodeHooks {

void addObserver(NodeObserver* observer) {
    auto& list = observers();
    if (observer && std::find(list.begin(), list.end(), observer) == list.end()) list.push_back(observer);
}

void removeObserver(NodeObserver* observer) {
    if (!observer) return;
    auto& list = observers();
    if (g_notifyDepth > 0) {
        for (auto& slot : list) {
            if (slot == observer) {
                slot = nullptr;
                g_hasGaps = true;
            }
        }
        return;
    }
    list.erase(std::remove(list.begin(), list.end(), observer), list.end());
}

void notifyCleanup(Node* node) {
    notifyAll([node](NodeObserver* o) { o->onNodeCleanup(node); });
}
void notifyDestroyed(Node* node) {
    notifyAll([node](NodeObserver* o) { o->onNodeDestroyed(node); });
}
void notifyPaused(Node* node) {
    notifyAll([node](NodeObserver* o) { o->onNodePaused(node); });
}
void notifyResumed(Node* node) {
    notifyAll([node](NodeObserver* o) { o->onNodeResumed(node); });
}

}  // namespace NodeHooks
}  // namespace engine
