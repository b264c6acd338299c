/*
 * Checks how references are counted: a new object holds one, the pool takes back one per pending
 * autorelease when it drains, and a RefPtr adds and drops its own. The test objects count
 * themselves in and out through a live counter, so destruction can be seen without touching freed
 * memory. The pool is one shared instance, so the tests that fill it drain it before they end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"

namespace {

using engine::AutoreleasePool;
using engine::Ref;
using engine::RefPtr;

class Counted : public Ref {
public:
    explicit Counted(int* alive) : alive_(alive) { ++*alive_; }
    ~Counted() override { --*alive_; }
    bool init() { return true; }

private:
    int* alive_;
};

// Autoreleases another object from its destructor.
class Chained : public Ref {
public:
    explicit Chained(Ref* next) : next_(next) {}
    // Run by a drain, this adds a new entry to the pool in the middle of that drain. The next
    // object is not retained here; its creation reference is what the pool receives.
    ~Chained() override { next_->autorelease(); }

private:
    Ref* next_;
};

TEST(RefTest, PoolReleasesOncePerAutorelease) {
    int alive = 0;
    Counted* a = engine::createAutoreleased<Counted>(&alive);
    a->retain();
    a->retain();
    a->autorelease();  // two pending releases against three references
    EXPECT_EQ(a->getReferenceCount(), 3u);
    // An object listed twice loses two references, 3 - 2 = 1, so it survives until the explicit
    // release.
    AutoreleasePool::instance().drain();
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(a->getReferenceCount(), 1u);
    a->release();
    EXPECT_EQ(alive, 0);
}

TEST(RefTest, ObjectsAutoreleasedWhileDrainingWaitForTheNextDrain) {
    int alive = 0;
    auto* tail = new Counted(&alive);
    (new Chained(tail))->autorelease();
    AutoreleasePool::instance().drain();
    EXPECT_EQ(alive, 1);
    EXPECT_TRUE(AutoreleasePool::instance().contains(tail));
    AutoreleasePool::instance().drain();
    EXPECT_EQ(alive, 0);
}

TEST(RefTest, RefPtrHoldsOneReference) {
    int alive = 0;
    {
        RefPtr<Counted> held(new Counted(&alive));
        held->release();  // the maker's reference; the RefPtr keeps it alive
        EXPECT_EQ(alive, 1);
        RefPtr<Counted> copy = held;
        EXPECT_EQ(held->getReferenceCount(), 2u);
        RefPtr<Counted> moved = std::move(copy);
        // Moving hands the reference over instead of adding one, so the count stays at 2.
        EXPECT_FALSE(copy);
        EXPECT_EQ(held->getReferenceCount(), 2u);
        moved = nullptr;
        EXPECT_EQ(held->getReferenceCount(), 1u);
        RefPtr<Ref> base = held;
        EXPECT_EQ(held->getReferenceCount(), 2u);
    }
    EXPECT_EQ(alive, 0);
}

struct Tracked : Ref {
    static inline int alive = 0;
    Tracked() { ++alive; }
    ~Tracked() override { --alive; }
};

TEST(RefTest, FailedInitGivesNullAndFreesTheObject) {
    EXPECT_EQ(engine::createAutoreleasedWith<Tracked>([](Tracked&) { return false; }), nullptr);
    // Checked before any drain: a refused object must be gone at once, not left pending in the
    // pool.
    EXPECT_EQ(Tracked::alive, 0);
    Tracked* made = engine::createAutoreleasedWith<Tracked>([](Tracked&) { return true; });
    EXPECT_TRUE(AutoreleasePool::instance().contains(made));
    AutoreleasePool::instance().drain();
    EXPECT_EQ(Tracked::alive, 0);
}

}  // namespace
