/*
 * Registers event listeners and delivers touch, keyboard and custom events to them synchronously.
 * For one key the order is negative fixed priorities, then node-bound listeners from the last
 * drawn node to the first, then positive priorities. dispatch() selects the routine for the event
 * type, ordered() takes a snapshot of the listeners as Turns, and takesEvents() checks each Turn
 * again right before its call, because callbacks may change the registrations. While depth_ is
 * above zero, removal only marks a listener and additions wait in pending_; afterDispatch()
 * settles both when the outermost dispatch ends.
 */
#include "engine/core/EventDispatcher.h"

#include "engine/base/Log.h"
#include "engine/core/EventCustom.h"
#include "engine/core/EventKeyboard.h"
#include "engine/core/EventListenerCustom.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/EventTouch.h"
#include "engine/core/Node.h"
#include "engine/core/NodeHooks.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace engine {
namespace {

bool nodeTakesEvents(const Node* node) { return node->isRunning() && !node->isPaused(); }

// Where a node is drawn, as a key that compares like the drawing order: one entry per level
// from the root down, (2 * local z, arrival) for the child taken at that level, and finally the
// node itself as (-1, 0), which falls between its children of negative z and the others. Each
// entry is one 128-bit number: the biased level value above, the arrival below.
struct DrawKeys {
    using Entry = unsigned __int128;
    // The keys of all nodes lie end to end: node i owns the entries from begin[i] up to, but not
    // including, begin[i + 1].
    std::vector<Entry> entries;
    std::vector<std::size_t> begin;  // per node, where its key starts; end is the next begin
    std::vector<Node*> roots;

    static Entry entry(std::int64_t level, std::uint64_t arrival) {
        // Flipping the top bit makes unsigned comparison follow signed order: -1 becomes
        // 0x7FFFFFFFFFFFFFFF and 0 becomes 0x8000000000000000. The arrival sits in the low half,
        // so it only decides between equal levels.
        const std::uint64_t biased = static_cast<std::uint64_t>(level) ^ (std::uint64_t{1} << 63);
        return (static_cast<Entry>(biased) << 64) | arrival;
    }

    // A null node (a listener removed during this dispatch) gets an empty key.
    void add(Node* node) {
        // Pushed for a null node as well, so that position i here stays the position i of the
        // listener list.
        begin.push_back(entries.size());
        if (!node) return;
        const std::size_t first = entries.size();
        Node* n = node;
        // The path is collected from the node upwards and reversed at the end, so the node's own
        // entry goes in first and finishes last.
        entries.push_back(entry(-1, 0));
        for (; n->getParent(); n = n->getParent()) {
            // Doubling leaves -1 free for the parent itself: a child with z -1 gets -2 and is
            // drawn before it, one with z 0 gets 0 and is drawn after it. The cast comes before
            // the multiplication so that the product is computed in 64 bits.
            entries.push_back(entry(2 * static_cast<std::int64_t>(n->getLocalZOrder()), n->getOrderOfArrival()));
        }
        // Trees are told apart by the order in which their roots were met.
        auto r = std::find(roots.begin(), roots.end(), n);
        // Taken before push_back, which may invalidate r. For a root not met before, the index
        // equals the old size, which is the place it is about to get.
        const std::size_t rootIndex = static_cast<std::size_t>(r - roots.begin());
        if (r == roots.end()) roots.push_back(n);
        entries.push_back(entry(static_cast<std::int64_t>(rootIndex), 0));
        std::reverse(entries.begin() + static_cast<std::ptrdiff_t>(first), entries.end());
    }
    // Must run after the last add(): before() reads begin[i + 1], which for the last node exists
    // only once this is pushed.
    void finish() { begin.push_back(entries.size()); }
    // True when node i is drawn before node j.
    bool before(std::size_t i, std::size_t j) const {
        // An empty key is less than every other key, so a listener without a node counts as drawn
        // first and sorts to the end of the asking order.
        return std::lexicographical_compare(entries.begin() + static_cast<std::ptrdiff_t>(begin[i]),
                                            entries.begin() + static_cast<std::ptrdiff_t>(begin[i + 1]),
                                            entries.begin() + static_cast<std::ptrdiff_t>(begin[j]),
                                            entries.begin() + static_cast<std::ptrdiff_t>(begin[j + 1]));
    }
};

}  // namespace

// Drops the listeners of nodes that are cleaned up or destroyed.
class EventDispatcher::NodeWatcher final : public NodeObserver {
public:
    explicit NodeWatcher(EventDispatcher& dispatcher) : dispatcher_(dispatcher) {}
    void onNodeCleanup(Node* node) override { dispatcher_.removeNodeListeners(node, false); }
    // With recursive false the node serves only as a map key and is not dereferenced, which
    // matters while it is being destroyed.
    void onNodeDestroyed(Node* node) override { dispatcher_.removeNodeListeners(node, false); }

private:
    EventDispatcher& dispatcher_;
};

// ---- one-by-one claims ----

bool EventListenerTouchOneByOne::claims(int id) const {
    return std::find(claimed_.begin(), claimed_.end(), id) != claimed_.end();
}

void EventListenerTouchOneByOne::claim(int id) {
    // An id is stored at most once, so the single erase in release() ends the claim completely.
    if (!claims(id)) claimed_.push_back(id);
}

// The result tells dispatchTouch() whether this listener held the touch, and so whether its ended
// or cancelled handler is due.
bool EventListenerTouchOneByOne::release(int id) {
    auto it = std::find(claimed_.begin(), claimed_.end(), id);
    if (it == claimed_.end()) return false;
    claimed_.erase(it);
    return true;
}

// ---- registration ----

EventDispatcher& EventDispatcher::getInstance() {
    // Never destroyed: nodes may still go away during static destruction.
    static auto* instance = new EventDispatcher();
    return *instance;
}

EventDispatcher::EventDispatcher() : watcher_(std::make_unique<NodeWatcher>(*this)) {
    NodeHooks::addObserver(watcher_.get());
}

EventDispatcher::~EventDispatcher() {
    // The observer goes first because NodeHooks was given a raw pointer to it. Unregistering the
    // listeners then lets those still held elsewhere be registered again.
    NodeHooks::removeObserver(watcher_.get());
    removeAllListeners();
}

// Both ways of registering come through here before they change any field, so a refused listener
// stays as it was.
bool EventDispatcher::admit(const std::shared_ptr<EventListener>& listener) {
    if (!listener) {
        QV_LOGW("event dispatcher: a null listener was not added");
        return false;
    }
    if (listener->registered_) {
        QV_LOGW("event dispatcher: listener %s is already registered", listener->getKey().c_str());
        return false;
    }
    if (!listener->hasCallbacks()) {
        QV_LOGW("event dispatcher: listener %s has no callbacks", listener->getKey().c_str());
        return false;
    }
    return true;
}

bool EventDispatcher::addNodeListener(const std::shared_ptr<EventListener>& listener, Node* node) {
    if (!node) {
        QV_LOGW("event dispatcher: a node listener needs a node");
        return false;
    }
    if (!admit(listener)) return false;
    listener->node_ = node;
    listener->fixedPriority_ = 0;
    listener->registered_ = true;
    // Every registration gets a fresh number. A Turn taken before a removal and new registration
    // carries the old number, and takesEvents() rejects it.
    listener->sequence_ = nextSequence_++;
    // Entered at once even during a dispatch, so that a node cleaned up before the dispatch ends
    // still takes its waiting listener with it. These are raw pointers; ownership lies in lists_
    // or pending_.
    byNode_[node].push_back(listener.get());
    if (depth_ > 0) {
        pending_.push_back(listener);
    } else {
        insert(listener);
    }
    return true;
}

bool EventDispatcher::addFixedListener(const std::shared_ptr<EventListener>& listener, int priority) {
    if (priority == 0) {
        QV_LOGW("event dispatcher: fixed priority 0 is reserved for node listeners");
        return false;
    }
    if (!admit(listener)) return false;
    listener->node_ = nullptr;
    listener->fixedPriority_ = priority;
    listener->registered_ = true;
    listener->sequence_ = nextSequence_++;
    if (depth_ > 0) {
        pending_.push_back(listener);
    } else {
        insert(listener);
    }
    return true;
}

std::shared_ptr<EventListener> EventDispatcher::addCustomListener(const std::string& eventName,
                                                                  std::function<void(EventCustom*)> callback,
                                                                  int priority) {
    if (eventName.empty() || !callback) {
        QV_LOGW("event dispatcher: a custom listener needs a name and a callback");
        return nullptr;
    }
    std::shared_ptr<EventListener> listener = EventListenerCustom::create(eventName, std::move(callback));
    // Priority 0 is refused by addFixedListener(), so it is turned into 1 here, which places the
    // listener after the node-bound ones.
    if (!addFixedListener(listener, priority == 0 ? 1 : priority)) return nullptr;
    return listener;
}

void EventDispatcher::insert(const std::shared_ptr<EventListener>& listener) {
    KeyList& list = lists_[listener->getKey()];
    // storedIn_ uses the same codes: 1 for the fixed list, 2 for the node-bound list, 0 for
    // neither.
    const int where = listener->node_ ? 2 : 1;
    // Removed and registered again within one dispatch: the old entry is still there.
    if (listener->storedIn_ != where) {
        if (where == 2) {
            list.nodeBound.push_back(listener);
        } else {
            list.fixed.push_back(listener);
        }
        listener->storedIn_ = where;
    }
    // Set even when the entry was already there, since a new registration may have changed its
    // priority. The node-bound list needs no flag because ordered() checks its order on each call.
    if (where == 1) list.fixedDirty = true;
}

// Marks the listener as gone but leaves its entry in place until purge(). Loops over the lists can
// therefore call this freely, and raw pointers held by a running dispatch stay valid.
void EventDispatcher::unregister(EventListener* listener) {
    if (!listener || !listener->registered_) return;
    listener->registered_ = false;
    if (Node* node = listener->node_) {
        auto it = byNode_.find(node);
        if (it != byNode_.end()) {
            auto& v = it->second;
            v.erase(std::remove(v.begin(), v.end(), listener), v.end());
            if (v.empty()) byNode_.erase(it);
        }
        // From here on DrawKeys sees a null node, so ordering never follows a pointer to a node
        // that may be gone.
        listener->node_ = nullptr;
    }
    if (listener->kind_ == EventListener::Kind::TouchOneByOne) {
        // Otherwise a listener registered again could receive the moves or the end of a touch it
        // had claimed earlier.
        static_cast<EventListenerTouchOneByOne*>(listener)->claimed_.clear();
    }
    needsPurge_ = true;
}

void EventDispatcher::removeListener(EventListener* listener) {
    unregister(listener);
    // Outside a dispatch this may drop the last reference, so the caller must not use the pointer
    // afterwards unless it holds its own shared_ptr.
    if (depth_ == 0) purge();
}

void EventDispatcher::removeNodeListeners(Node* node, bool recursive) {
    if (!node) return;
    auto it = byNode_.find(node);
    if (it != byNode_.end()) {
        // A copy, because unregister() erases from this very vector and removes the map entry when
        // it becomes empty.
        std::vector<EventListener*> listeners = it->second;
        for (EventListener* l : listeners) unregister(l);
    }
    if (recursive) {
        // The walk is completed before any listener is dropped, since purge() may destroy
        // callbacks together with whatever they captured.
        std::vector<Node*> subtree;
        Node::walkInDrawOrder(node, [&](Node* n) {
            if (n != node) subtree.push_back(n);
        });
        for (Node* n : subtree) removeNodeListeners(n, false);
    }
    if (depth_ == 0) purge();
}

void EventDispatcher::removeCustomListeners(const std::string& eventName) {
    auto it = lists_.find(EventListenerCustom::keyFor(eventName));
    if (it != lists_.end()) {
        for (auto& l : it->second.fixed) unregister(l.get());
        for (auto& l : it->second.nodeBound) unregister(l.get());
    }
    // Listeners added during the running dispatch are not in lists_ yet and have to be looked for
    // separately.
    for (auto& l : pending_) {
        if (l->getKey() == EventListenerCustom::keyFor(eventName)) unregister(l.get());
    }
    if (depth_ == 0) purge();
}

void EventDispatcher::removeAllListeners() {
    for (auto& [key, list] : lists_) {
        for (auto& l : list.fixed) unregister(l.get());
        for (auto& l : list.nodeBound) unregister(l.get());
    }
    for (auto& l : pending_) unregister(l.get());
    if (depth_ == 0) purge();
}

// Runs only with depth_ at 0: the Turns of a running dispatch hold raw pointers, and these entries
// may be the last owners of the listeners.
void EventDispatcher::purge() {
    if (!needsPurge_) return;
    needsPurge_ = false;
    // An entry goes when its listener is no longer registered, or is registered the other way
    // (fixed / bound to a node) and waits in pending_ for its new place.
    auto goneFrom = [](int where) {
        return [where](const std::shared_ptr<EventListener>& l) {
            // Example: a fixed listener is removed and then bound to a node within one callback.
            // It is registered, but its node asks for list 2 while the entry is in list 1, so the
            // entry goes. Resetting storedIn_ to 0 lets insert() store it in the other list.
            const bool gone = !l->registered_ || (l->node_ ? 2 : 1) != where;
            if (gone && l->storedIn_ == where) l->storedIn_ = 0;
            return gone;
        };
    };
    auto gone = [](const std::shared_ptr<EventListener>& l) { return !l->registered_; };
    for (auto it = lists_.begin(); it != lists_.end();) {
        auto& list = it->second;
        list.fixed.erase(std::remove_if(list.fixed.begin(), list.fixed.end(), goneFrom(1)), list.fixed.end());
        list.nodeBound.erase(std::remove_if(list.nodeBound.begin(), list.nodeBound.end(), goneFrom(2)),
                             list.nodeBound.end());
        if (list.fixed.empty() && list.nodeBound.empty()) {
            it = lists_.erase(it);
        } else {
            ++it;
        }
    }
    pending_.erase(std::remove_if(pending_.begin(), pending_.end(), gone), pending_.end());
}

void EventDispatcher::afterDispatch() {
    // A nested dispatch ends here; its outer dispatch still works through its own snapshot.
    if (depth_ > 0) return;
    // Forced whenever additions wait, so that stale entries are gone before insert() relies on
    // storedIn_.
    needsPurge_ = needsPurge_ || !pending_.empty();
    purge();
    std::vector<std::shared_ptr<EventListener>> added;
    added.swap(pending_);
    for (auto& l : added) {
        // A listener added, removed and added again in one dispatch is in this list twice. The
        // second insert() finds storedIn_ already set and stores nothing more.
        if (l->registered_) insert(l);
    }
}

std::size_t EventDispatcher::countListeners(const std::string& key) const {
    std::size_t n = 0;
    auto it = lists_.find(key);
    if (it != lists_.end()) {
        // Removed entries stay in the lists until the dispatch ends, so they are filtered out
        // rather than relying on the list size.
        for (auto& l : it->second.fixed) n += l->registered_ ? 1 : 0;
        for (auto& l : it->second.nodeBound) n += l->registered_ ? 1 : 0;
    }
    for (auto& l : pending_) n += (l->registered_ && l->getKey() == key) ? 1 : 0;
    return n;
}

// ---- ordering ----

bool EventDispatcher::takesEvents(const Turn& turn) const {
    // The listener may have been removed, disabled or registered anew by an earlier callback of
    // the same event, and its node may have been paused, so nothing from the time of the snapshot
    // is assumed.
    const EventListener* listener = turn.listener;
    if (!listener->registered_ || listener->sequence_ != turn.sequence || !listener->enabled_) return false;
    Node* node = listener->node_;
    return node == nullptr || nodeTakesEvents(node);
}

void EventDispatcher::ordered(const std::string& key, std::vector<Turn>& out) {
    // Done before the lookup, so that a reused vector comes back empty when the key has no
    // listeners.
    out.clear();
    auto it = lists_.find(key);
    if (it == lists_.end()) return;
    KeyList& list = it->second;
    if (list.fixedDirty) {
        std::stable_sort(list.fixed.begin(), list.fixed.end(), [](const auto& a, const auto& b) {
            if (a->fixedPriority_ != b->fixedPriority_) return a->fixedPriority_ < b->fixedPriority_;
            return a->sequence_ < b->sequence_;
        });
        list.fixedDirty = false;
    }
    // Registration refuses 0, so this splits negative from positive priorities: with -5, -1 and 3
    // the first two are taken before the node-bound listeners and 3 after them. Without a positive
    // one it is the end, and the last loop does nothing.
    auto firstPositive =
        std::find_if(list.fixed.begin(), list.fixed.end(), [](const auto& l) { return l->fixedPriority_ > 0; });
    // Listeners registered during the running dispatch wait for the next event.
    const bool dispatching = depth_ > 0;
    const std::uint64_t firstNew = firstSequenceOfDispatch_;
    auto take = [&out, dispatching, firstNew](EventListener* l) {
        // Skips entries awaiting purge(), including those of listeners now registered the other
        // way, which would otherwise appear in the wrong group.
        if (!l->registered_ || l->storedIn_ != (l->node_ ? 2 : 1)) return;
        if (dispatching && l->sequence_ >= firstNew) return;
        out.push_back({l, l->sequence_});
    };
    for (auto f = list.fixed.begin(); f != firstPositive; ++f) take(f->get());
    if (!list.nodeBound.empty()) {
        // The node drawn last is asked first; within one node the earlier registration first. The
        // stored list keeps the last order, so that an unchanged scene costs one pass, not a sort.
        auto& stored = list.nodeBound;
        DrawKeys keys;
        keys.entries.reserve(stored.size() * 8);
        keys.begin.reserve(stored.size() + 1);
        std::vector<std::pair<Node*, std::uint64_t>> who;  // node and sequence, side by side
        who.reserve(stored.size());
        for (auto& l : stored) {
            keys.add(l->node_);
            who.emplace_back(l->node_, l->sequence_);
        }
        keys.finish();
        auto askedBefore = [&](std::size_t a, std::size_t b) {
            // The arguments are swapped on purpose: a is asked before b when b is drawn before a.
            if (who[a].first != who[b].first) return keys.before(b, a);
            return who[a].second < who[b].second;
        };
        // Runs that are still in order are merged (a changed scene usually moves a few blocks), so
        // the cost grows with the number of runs, not with a full sort.
        std::vector<std::size_t> runStarts{0};
        for (std::size_t i = 0; i + 1 < stored.size(); ++i) {
            if (askedBefore(i + 1, i)) runStarts.push_back(i + 1);
        }
        if (runStarts.size() > 1) {
            // Positions are sorted instead of the listeners, because askedBefore() looks up who
            // and keys by the original position. The stored list must not move until the merging
            // is done.
            std::vector<std::size_t> index(stored.size());
            for (std::size_t i = 0; i < index.size(); ++i) index[i] = i;
            // Closes the last run, so a run always reaches to the next start. Two values left, 0
            // and the size, mean a single ordered run.
            runStarts.push_back(stored.size());
            while (runStarts.size() > 2) {
                std::vector<std::size_t> merged{0};
                for (std::size_t r = 0; r + 1 < runStarts.size(); r += 2) {
                    const std::size_t first = runStarts[r];
                    const std::size_t middle = runStarts[r + 1];
                    // With an odd number of runs the last has no partner and is carried over.
                    // Starts 0 2 5 7 merge into 0 5 7 in the first pass and 0 7 in the second.
                    const std::size_t last = r + 2 < runStarts.size() ? runStarts[r + 2] : middle;
                    if (middle != last) {
                        std::inplace_merge(index.begin() + static_cast<std::ptrdiff_t>(first),
                                           index.begin() + static_cast<std::ptrdiff_t>(middle),
                                           index.begin() + static_cast<std::ptrdiff_t>(last), askedBefore);
                    }
                    merged.push_back(last);
                }
                if (merged.back() != stored.size()) merged.push_back(stored.size());
                runStarts.swap(merged);
            }
            std::vector<std::shared_ptr<EventListener>> sorted;
            sorted.reserve(stored.size());
            // Each position occurs exactly once in index, so no pointer is moved from twice.
            for (std::size_t i : index) sorted.push_back(std::move(stored[i]));
            stored.swap(sorted);
        }
        for (auto& l : stored) take(l.get());
    }
    for (auto f = firstPositive; f != list.fixed.end(); ++f) take(f->get());
}

// ---- delivery ----

void EventDispatcher::dispatch(Event& event) {
    // A disabled dispatcher drops the event; nothing is queued for later.
    if (!enabled_) return;
    // Only the outermost dispatch sets the limit, so listeners added by a callback are also left
    // out of events that are dispatched from within it.
    if (depth_++ == 0) firstSequenceOfDispatch_ = nextSequence_;
    switch (event.getType()) {
        case Event::Type::Touch:
            dispatchTouch(static_cast<EventTouch&>(event));
            break;
        case Event::Type::Keyboard:
            dispatchKeyboard(static_cast<EventKeyboard&>(event));
            break;
        case Event::Type::Custom:
            dispatchCustomEvent(static_cast<EventCustom&>(event));
            break;
    }
    // The event belongs to the caller and may outlive the node, so it keeps no pointer to it.
    event.currentTarget_ = nullptr;
    --depth_;
    afterDispatch();
}

void EventDispatcher::dispatchCustom(const std::string& eventName, void* userData) {
    // The event lives on the stack and delivery is complete on return, so the payload only has to
    // last for this call.
    EventCustom event(eventName, userData);
    dispatch(event);
}

void EventDispatcher::dispatchCustomEvent(EventCustom& event) {
    std::vector<Turn> listeners;
    ordered(EventListenerCustom::keyFor(event.getEventName()), listeners);
    for (const Turn& turn : listeners) {
        if (!takesEvents(turn)) continue;
        EventListener* l = turn.listener;
        event.currentTarget_ = l->node_;
        // The callback may remove its own listener; the object survives because purge() waits for
        // the outermost dispatch to end.
        static_cast<EventListenerCustom*>(l)->callback_(&event);
        if (event.isStopped()) break;
    }
}

void EventDispatcher::dispatchKeyboard(EventKeyboard& event) {
    std::vector<Turn> listeners;
    ordered(EventListenerKeyboard::kKey, listeners);
    for (const Turn& turn : listeners) {
        if (!takesEvents(turn)) continue;
        EventListener* l = turn.listener;
        auto* keyboard = static_cast<EventListenerKeyboard*>(l);
        event.currentTarget_ = l->node_;
        auto& handler = event.isPressed() ? keyboard->onKeyPressed : keyboard->onKeyReleased;
        // A listener may have set only one of the two handlers; it is then passed over for the
        // other kind of event.
        if (handler) handler(event.getKeyCode(), &event);
        if (event.isStopped()) break;
    }
}

void EventDispatcher::dispatchTouch(EventTouch& event) {
    const TouchPhase phase = event.getPhase();
    std::vector<Touch*> remaining;
    remaining.reserve(event.getTouches().size());
    for (Touch* t : event.getTouches()) {
        if (t) remaining.push_back(t);
    }
    if (remaining.empty()) return;

    std::vector<Turn> listeners;
    ordered(EventListenerTouchOneByOne::kKey, listeners);
    if (!listeners.empty()) {
        std::vector<Touch*> unswallowed;
        unswallowed.reserve(remaining.size());
        // Each touch goes through the whole list on its own, using the same snapshot. If a
        // listener swallows the first of two touches, the second is still offered from the top.
        for (Touch* touch : remaining) {
            bool swallowed = false;
            for (const Turn& turn : listeners) {
                EventListener* l = turn.listener;
                auto* one = static_cast<EventListenerTouchOneByOne*>(l);
                if (!takesEvents(turn)) {
                    // A claimer that can no longer take events loses the claim when the touch ends.
                    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) one->release(touch->getId());
                    continue;
                }
                event.currentTarget_ = l->node_;
                bool claimed = false;
                switch (phase) {
                    case TouchPhase::Began:
                        if (one->onTouchBegan(touch, &event)) {
                            // The callback may have removed the listener: a removed one claims nothing.
                            if (one->registered_) one->claim(touch->getId());
                            // Stays true even if the callback removed the listener, so a
                            // swallowing listener still keeps this touch from the ones after it.
                            claimed = true;
                        }
                        break;
                    case TouchPhase::Moved:
                        if (one->claims(touch->getId())) {
                            claimed = true;
                            if (one->onTouchMoved) one->onTouchMoved(touch, &event);
                        }
                        break;
                    case TouchPhase::Ended:
                    case TouchPhase::Cancelled:
                        // The claim is given up before the handler runs, so it is gone whatever
                        // the handler does, and a listener that never claimed the touch hears
                        // nothing of its end.
                        if (one->release(touch->getId())) {
                            claimed = true;
                            auto& handler = phase == TouchPhase::Ended ? one->onTouchEnded : one->onTouchCancelled;
                            if (handler) handler(touch, &event);
                        }
                        break;
                }
                // Stopping ends the whole event: the other touches and the all-at-once listeners
                // get nothing either.
                if (event.isStopped()) return;
                // Swallowing needs a claim, so a swallowing listener that declined the touch at
                // its beginning does not hold back later phases.
                if (claimed && one->swallow_) {
                    swallowed = true;
                    break;
                }
            }
            if (!swallowed) unswallowed.push_back(touch);
        }
        // What no one-by-one listener swallowed goes on as one batch to the all-at-once listeners.
        remaining.swap(unswallowed);
    }
    if (remaining.empty()) return;

    // Taken only now, so listeners removed by the callbacks above are already missing, and those
    // added by them are kept out by their sequence number.
    ordered(EventListenerTouchAllAtOnce::kKey, listeners);
    for (const Turn& turn : listeners) {
        if (!takesEvents(turn)) continue;
        EventListener* l = turn.listener;
        auto* all = static_cast<EventListenerTouchAllAtOnce*>(l);
        event.currentTarget_ = l->node_;
        const EventListenerTouchAllAtOnce::Handler* handler = nullptr;
        switch (phase) {
            case TouchPhase::Began:
                handler = &all->onTouchesBegan;
                break;
            case TouchPhase::Moved:
                handler = &all->onTouchesMoved;
                break;
            case TouchPhase::Ended:
                handler = &all->onTouchesEnded;
                break;
            case TouchPhase::Cancelled:
                handler = &all->onTouchesCancelled;
                break;
        }
        // Each listener gets the remaining touches in a single call; one with no handler for this
        // phase is passed over.
        if (*handler) (*handler)(remaining, &event);
        if (event.isStopped()) return;
    }
}

}  // namespace engine
