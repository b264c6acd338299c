/*
 * Keeps one element per target, owned by a list that fixes the stepping order and indexed by a map
 * for lookup. Actions may add or remove actions while update walks the list, so removal only
 * empties slots and marks elements dead. compact later closes the gaps, and runs only when no pass
 * is under way. Node hooks feed cleanup, destruction, pausing and resuming into the same methods.
 */
#include "engine/core/ActionManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Action.h"
#include "engine/core/Node.h"

namespace engine {

ActionManager::ActionManager() { NodeHooks::addObserver(this); }

ActionManager::~ActionManager() {
    NodeHooks::removeObserver(this);
    removeAllActions();
    compact();
}

ActionManager::Element* ActionManager::find(const Node* target) const {
    auto found = byTarget_.find(target);
    return found == byTarget_.end() ? nullptr : found->second;
}

// The paused argument counts only when the target's element is made here; later actions share the
// state the element already has.
bool ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        QV_LOGE("ActionManager::addAction without an action or target");
        return false;
    }
    // A non-null target is what marks an action as running; stop clears it, after which the action
    // can be added again.
    if (action->getTarget()) {
        QV_LOGE("ActionManager::addAction: the action is already running");
        return false;
    }
    Element* element = find(target);
    if (!element) {
        auto created = std::make_unique<Element>();
        created->target = target;
        created->paused = paused;
        element = created.get();
        elements_.push_back(std::move(created));
        byTarget_[target] = element;
    }
    action->retain();
    element->actions.push_back(action);
    // Comes last, so the action is already retained and listed if starting it calls back into the
    // manager.
    action->startWithTarget(target);
    return true;
}

void ActionManager::removeAt(Element& element, size_t index) {
    Action* action = element.actions[index];
    if (!action) return;
    // The slot is emptied before stop and release, so a nested removal from either finds it null
    // and cannot release the action twice. Leaving the slot in place keeps the indexes of a
    // running pass valid.
    element.actions[index] = nullptr;
    element.hasHoles = true;
    needsCompaction_ = true;
    action->stop();
    action->release();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    // The action's own target leads to its element; an action that is not running has a null
    // target, for which no element exists.
    Element* element = find(action->getTarget());
    if (!element) return;
    for (size_t i = 0; i < element->actions.size(); ++i) {
        if (element->actions[i] == action) {
            removeAt(*element, i);
            break;
        }
    }
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    Element* element = find(target);
    if (!element || tag == kInvalidTag) return;
    for (size_t i = 0; i < element->actions.size(); ++i) {
        if (element->actions[i] && element->actions[i]->getTag() == tag) {
            removeAt(*element, i);
            break;
        }
    }
}

void ActionManager::removeAllActionsByTag(int tag, const Node* target) {
    Element* element = find(target);
    if (!element || tag == kInvalidTag) return;
    for (size_t i = 0; i < element->actions.size(); ++i) {
        if (element->actions[i] && element->actions[i]->getTag() == tag) removeAt(*element, i);
    }
}

// When called for a target without an element, or a second time for the same one, this does
// nothing.
void ActionManager::removeAllActionsFromTarget(const Node* target) {
    Element* element = find(target);
    if (!element) return;
    // The element leaves the index now, so that a new node at the same address starts afresh.
    byTarget_.erase(target);
    // Makes a running update leave this element at its next check; the element itself stays in
    // memory until compact.
    element->dead = true;
    needsCompaction_ = true;
    for (size_t i = 0; i < element->actions.size(); ++i) removeAt(*element, i);
}

void ActionManager::removeAllActions() {
    // Works from a copy of the targets, because stopping or releasing an action may change
    // elements_ or the index.
    std::vector<const Node*> targets;
    targets.reserve(elements_.size());
    for (const auto& element : elements_) {
        if (!element->dead) targets.push_back(element->target);
    }
    for (const Node* target : targets) removeAllActionsFromTarget(target);
    // During a pass, update still holds an element pointer and indexes, so compaction is left to
    // its end.
    if (!iterating_) compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Element* element = find(target);
    if (!element || tag == kInvalidTag) return nullptr;
    for (Action* action : element->actions) {
        if (action && action->getTag() == tag) return action;
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Element* element = find(target);
    if (!element) return 0;
    return static_cast<size_t>(
        std::count_if(element->actions.begin(), element->actions.end(), [](const Action* a) { return a != nullptr; }));
}

size_t ActionManager::getNumberOfRunningActions() const {
    size_t count = 0;
    // The index holds no dead elements, so actions of removed targets are not counted.
    for (const auto& [target, element] : byTarget_) count += getNumberOfRunningActionsInTarget(target);
    return count;
}

// Nothing is remembered for a target without an element; its first action brings its own paused
// value.
void ActionManager::pauseTarget(const Node* target) {
    if (Element* element = find(target)) element->paused = true;
}

void ActionManager::resumeTarget(const Node* target) {
    if (Element* element = find(target)) element->paused = false;
}

void ActionManager::update(float dt) {
    iterating_ = true;
    // The count is fixed up front, so targets added during the pass wait for the next frame;
    // actionCount does the same for actions.
    const size_t targetCount = elements_.size();
    for (size_t i = 0; i < targetCount; ++i) {
        // The raw pointer stays good if elements_ grows during a step, since the vector moves only
        // the owning pointers, not the elements.
        Element* element = elements_[i].get();
        if (element->dead || element->paused) continue;
        const size_t actionCount = element->actions.size();
        if (actionCount == 0) continue;
        // Held for the whole inner loop, so the node outlives any step that drops its other
        // references.
        RefPtr<Node> keepTarget(element->target);
        for (size_t j = 0; j < actionCount; ++j) {
            // Checked again for each action, because the previous step may have removed or paused
            // this target.
            if (element->dead || element->paused) break;
            Action* action = element->actions[j];
            if (!action) continue;
            RefPtr<Action> keepAction(action);
            action->step(dt);
            // The step may have removed the action already; the slot is then null and must not be
            // handled again.
            if (element->actions[j] == action && action->isDone()) removeAt(*element, j);
        }
    }
    iterating_ = false;
    compact();
}

void ActionManager::compact() {
    if (!needsCompaction_) return;
    needsCompaction_ = false;
    for (auto& element : elements_) {
        if (!element->hasHoles) continue;
        element->hasHoles = false;
        auto& list = element->actions;
        list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
    }
    // Kept elements close up in their order, in place.
    size_t kept = 0;
    for (size_t i = 0; i < elements_.size(); ++i) {
        std::unique_ptr<Element>& element = elements_[i];
        // With live A, dead B and live C, C moves into slot 1 and the list shrinks to two.
        if (!element->dead && !element->actions.empty()) {
            if (kept != i) elements_[kept] = std::move(element);
            ++kept;
        } else if (!element->dead) {
            // Only live, empty elements are erased here. A dead one left the index earlier, and
            // its address may by now belong to a new node's element.
            byTarget_.erase(element->target);
        }
    }
    elements_.resize(kept);
}

void ActionManager::onNodeCleanup(Node* node) { removeAllActionsFromTarget(node); }
void ActionManager::onNodeDestroyed(Node* node) { removeAllActionsFromTarget(node); }
void ActionManager::onNodePaused(Node* node) { pauseTarget(node); }
void ActionManager::onNodeResumed(Node* node) { resumeTarget(node); }

}  // namespace engine
