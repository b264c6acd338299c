#pragma once
// Runs the actions of every node, one instance per Director.
//
// Targets are kept in the order they first got an action, and each target's actions in the order
// they were added. Actions added during a step start stepping with the next frame. A removed action
// is stopped and released at once; the bookkeeping is compacted after the next update. While an action
// steps, both it and its target are retained, so an action may remove or release its own node.

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/NodeHooks.h"

namespace engine {

class Action;
class Node;

class ActionManager : public NodeObserver {
public:
    ActionManager();
    ~ActionManager() override;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Retains the action and starts it on the target. Refused (false, logged) for a null action or
    // target and for an action that is already running.
    bool addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    // The first action of the target with the tag.
    void removeActionByTag(int tag, const Node* target);
    void removeAllActionsByTag(int tag, const Node* target);
    void removeAllActionsFromTarget(const Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    size_t getNumberOfRunningActions() const;

    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);

    // Steps every running action of every target that is not paused by dt (already time-scaled).
    void update(float dt);

    void onNodeCleanup(Node* node) override;
    void onNodeDestroyed(Node* node) override;
    void onNodePaused(Node* node) override;
    void onNodeResumed(Node* node) override;

private:
    struct Element {
        Node* target = nullptr;
        std::vector<Action*> actions;  // null slots are removed actions, compacted after a pass
        bool paused = false;
        bool dead = false;
        bool hasHoles = false;
    };

    Element* find(const Node* target) const;
    void removeAt(Element& element, size_t index);
    void compact();

    std::vector<std::unique_ptr<Element>> elements_;
    std::unordered_map<const Node*, Element*> byTarget_;
    bool iterating_ = false;
    bool needsCompaction_ = false;
};

}  // namespace engine
