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

template <class Call>
void notifyAll(Call call) {
  if (observers().empty()) return;
  // A snapshot, so that observers may change the list while being called; observers removed
  // during the event are skipped.
  const std::vector<NodeObserver*> snapshot = observers();
  for (NodeObserver* o : snapshot) {
    const auto& now = observers();
    if (std::find(now.begin(), now.end(), o) == now.end()) continue;
    call(o);
  }
}

}  // namespace

namespace NodeHooks {

void addObserver(NodeObserver* observer) {
  auto& list = observers();
  if (observer && std::find(list.begin(), list.end(), observer) == list.end()) list.push_back(observer);
}

void removeObserver(NodeObserver* observer) {
  auto& list = observers();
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
