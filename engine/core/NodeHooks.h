#pragma once
// Observers of node lifetime events, for the parts of the engine that keep per-node state
// (scheduler, action manager, event dispatcher, resource bookkeeping).
//
// - cleanup: Node::cleanup ran (the node was removed with cleanup, or its owner asked for it):
//   drop what runs on the node's behalf (callbacks, actions, listeners).
// - destroyed: the node's destructor is running; the pointer must not be used afterwards and is
//   only an identity. Virtual calls on it are not allowed (the derived parts are gone).
// - paused / resumed: Node::pause and Node::resume (a node pauses when it leaves the running
//   scene and resumes when it enters it).
//
// Observers are called on the GL thread in the order they were added. An observer may add or
// remove observers (itself included) while being called; the change applies to the next event.

namespace engine {

class Node;

class NodeObserver {
public:
    virtual ~NodeObserver() = default;
    virtual void onNodeCleanup(Node* node) { (void)node; }
    virtual void onNodeDestroyed(Node* node) { (void)node; }
    virtual void onNodePaused(Node* node) { (void)node; }
    virtual void onNodeResumed(Node* node) { (void)node; }
};

namespace NodeHooks {

// The observer is not owned; remove it before it is destroyed. Adding twice has no effect.
void addObserver(NodeObserver* observer);
void removeObserver(NodeObserver* observer);

// Called by Node.
void notifyCleanup(Node* node);
void notifyDestroyed(Node* node);
void notifyPaused(Node* node);
void notifyResumed(Node* node);

}  // namespace NodeHooks
}  // namespace engine
