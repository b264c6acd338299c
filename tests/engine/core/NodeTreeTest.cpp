/*
 * Checks how the node tree changes and who keeps its nodes alive: child order, lookup, refused
 * additions, life-cycle calls, and removals that happen inside other removals. LoggingNode writes
 * its calls into a log owned by the fixture, and the tests compare the whole log, so a missing,
 * repeated or misplaced call fails. Reference counts matter throughout: a new node belongs to the
 * autorelease pool, a parent adds a reference of its own, and a test retains what it must still
 * read after a removal. Draining the pool makes the moment of destruction predictable.
 */
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Node;
using test_support::EngineTest;

// Records its life-cycle calls into a shared log.
class LoggingNode : public Node {
public:
    LoggingNode(std::string id, std::vector<std::string>* log) : id_(std::move(id)), log_(log) {}
    static LoggingNode* make(const std::string& id, std::vector<std::string>* log) {
        return engine::createAutoreleased<LoggingNode>(id, log);
    }
    // Logs before the base call, which passes the event on to the children, so a parent appears
    // ahead of them.
    void onEnter() override {
        log_->push_back("enter " + id_);
        Node::onEnter();
    }
    void onEnterTransitionFinished() override {
        log_->push_back("finished " + id_);
        Node::onEnterTransitionFinished();
    }
    // Logs after the base call, the reverse of onEnter, so the children's exits appear first.
    void onExit() override {
        Node::onExit();
        log_->push_back("exit " + id_);
    }
    void cleanup() override {
        log_->push_back("cleanup " + id_);
        Node::cleanup();
    }
    // Runs before Node's own destructor gives up the children, so a parent is logged before
    // children that only it holds.
    ~LoggingNode() override { log_->push_back("destroyed " + id_); }

private:
    std::string id_;
    // Not owned. It is written to even in the destructor, so it must outlive the node.
    std::vector<std::string>* log_;
};

// The log outlives the nodes: the fixture tears the Director down before its members go.
class NodeLifeTest : public EngineTest {
protected:
    std::vector<std::string> log;
};

// Sorts explicitly first, so the result does not depend on whether a frame has already put the
// children in order.
std::vector<int> tagsInOrder(Node* parent) {
    parent->sortAllChildren();
    std::vector<int> tags;
    for (Node* child : parent->getChildren()) tags.push_back(child->getTag());
    return tags;
}

TEST_F(EngineTest, ChildrenSortByZThenArrivalAndResortWhenZChanges) {
    Node* parent = Node::create();
    parent->addChild(Node::create(), 0, 1);
    parent->addChild(Node::create(), -1, 2);
    parent->addChild(Node::create(), 0, 3);
    parent->addChild(Node::create(), 5, 4);
    parent->addChild(Node::create(), -1, 5);
    // By z: 2 and 5 at -1, 1 and 3 at 0, then 4 at 5; equal z keeps the order of arrival.
    EXPECT_EQ(tagsInOrder(parent), (std::vector<int>{2, 5, 1, 3, 4}));

    // A changed z goes after the siblings of its new z; an unchanged z keeps the place.
    parent->getChildByTag(2)->setLocalZOrder(0);
    parent->getChildByTag(3)->setLocalZOrder(0);
    // Tag 2 moved from -1 to 0 and now follows 1 and 3, while tag 3 was set to the z it already
    // had and stays where it was.
    EXPECT_EQ(tagsInOrder(parent), (std::vector<int>{5, 1, 3, 2, 4}));
    parent->getChildByTag(4)->setLocalZOrder(-7);
    EXPECT_EQ(tagsInOrder(parent), (std::vector<int>{4, 5, 1, 3, 2}));
}

TEST_F(EngineTest, TagsNamesAndRemoval) {
    Node* parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    parent->addChild(a, 0, 7);
    parent->addChild(b, 0, std::string("bee"));
    EXPECT_EQ(parent->getChildByTag(7), a);
    EXPECT_EQ(parent->getChildByName("bee"), b);
    EXPECT_EQ(parent->getChildByTag(8), nullptr);
    EXPECT_EQ(parent->getChildByName("none"), nullptr);
    EXPECT_EQ(b->getParent(), parent);

    // Keeps b readable after its removal and usable for the additions further down.
    b->retain();
    parent->removeChildByName("bee");
    EXPECT_EQ(b->getParent(), nullptr);
    EXPECT_EQ(b->getReferenceCount(), 2u);  // ours and the pool's
    parent->removeChildByTag(7);
    EXPECT_EQ(parent->getChildrenCount(), 0u);

    // Refused: a second parent, a node as its own descendant, null.
    Node* other = Node::create();
    parent->addChild(b);
    // b still has a parent, so the call leaves it where it is; moving a node takes a removal
    // first.
    other->addChild(b);
    EXPECT_EQ(b->getParent(), parent);
    // parent is b's ancestor, and accepting it would close a cycle.
    b->addChild(parent);
    EXPECT_EQ(parent->getParent(), nullptr);
    parent->addChild(nullptr);
    // Only b counts; the null was not stored.
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    b->release();
}

TEST_F(NodeLifeTest, EnterAndExitOrderAcrossTheTree) {
    engine::Scene* scene = runScene();
    LoggingNode* a = LoggingNode::make("a", &log);
    a->addChild(LoggingNode::make("a1", &log));
    a->addChild(LoggingNode::make("a2", &log));
    EXPECT_TRUE(log.empty());  // not running yet

    scene->addChild(a);  // the scene runs: a enters at once and finishes its transition
    EXPECT_EQ(
        log, (std::vector<std::string>{"enter a", "enter a1", "enter a2", "finished a", "finished a1", "finished a2"}));
    EXPECT_TRUE(a->isRunning());
    EXPECT_FALSE(a->isPaused());

    log.clear();
    a->removeFromParent();
    // After the removal the pool holds the last reference to a, so the destroyed entries appear
    // only with this drain.
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(log, (std::vector<std::string>{"exit a1", "exit a2", "exit a", "cleanup a", "cleanup a1", "cleanup a2",
                                             "destroyed a", "destroyed a1", "destroyed a2"}));
}

TEST_F(NodeLifeTest, RemovalWithoutCleanupKeepsTheNodeReusable) {
    engine::Scene* scene = runScene();
    LoggingNode* a = LoggingNode::make("a", &log);
    a->retain();
    scene->addChild(a);
    log.clear();
    a->removeFromParent(false);
    // One entry: without cleanup there is an exit and nothing else, and a can enter again later.
    EXPECT_EQ(log, (std::vector<std::string>{"exit a"}));
    EXPECT_FALSE(a->isRunning());
    EXPECT_TRUE(a->isPaused());
    scene->addChild(a);
    EXPECT_TRUE(a->isRunning());
    a->release();
}

TEST_F(NodeLifeTest, RemoveAllChildrenWhileAChildRemovesASibling) {
    engine::Scene* scene = runScene();
    Node* parent = Node::create();
    scene->addChild(parent);
    Node* first = Node::create();
    Node* second = Node::create();
    parent->addChild(first);
    parent->addChild(second);
    // first's exit removes second and adds a newcomer; nothing is freed twice.
    first->setOnExitCallback([this, parent, second] {
        parent->removeChild(second);
        parent->addChild(LoggingNode::make("newcomer", &log));
    });
    parent->removeAllChildren();
    // An assertion that stops the test, because the next line indexes the first child.
    ASSERT_EQ(parent->getChildrenCount(), 1u);
    // The parent never left the running scene, so a child added in the middle of the removal
    // enters like any other.
    EXPECT_TRUE(parent->getChildren()[0]->isRunning());
}

TEST_F(NodeLifeTest, AChildLeavingDuringItsOwnExitCanBeRemovedNormallyLater) {
    engine::Scene* scene = runScene();
    Node* parent = Node::create();
    scene->addChild(parent);
    LoggingNode* child = LoggingNode::make("c", &log);
    child->retain();
    parent->addChild(child);
    // The child asks for its own removal while the parent is already removing it, so the inner
    // call must not take it out a second time.
    child->setOnExitCallback([child] { child->removeFromParent(false); });
    parent->removeAllChildren(false);
    EXPECT_EQ(child->getParent(), nullptr);
    // Cleared so that the last removal takes the plain path, without a nested call.
    child->setOnExitCallback(nullptr);
    scene->addChild(child);
    log.clear();
    child->removeFromParent();
    // One exit and one cleanup show that the nested removal left nothing behind that would skip or
    // double these steps.
    EXPECT_EQ(log, (std::vector<std::string>{"exit c", "cleanup c"}));
    child->release();
}

// Keeps a part of its own under its parent, as a skill's unit keeps its beam on the battlefield,
// and takes the part along when it goes.
class PartOwner : public LoggingNode {
public:
    PartOwner(std::vector<std::string>* log, Node* part) : LoggingNode("owner", log), part_(part) {}
    ~PartOwner() override {
        // The part may have left its parent earlier, and then there is nothing to detach.
        if (part_->getParent()) part_->removeFromParent();
    }

private:
    // A counted reference keeps the part valid for the destructor, even if the parent has already
    // let go of it.
    engine::RefPtr<Node> part_;
};

TEST_F(NodeLifeTest, AChildDestroyedWithItsParentMayRemoveASiblingThatComesAfterIt) {
    Node* parent = Node::create();
    parent->retain();
    LoggingNode* part = LoggingNode::make("part", &log);
    parent->addChild(engine::createAutoreleased<PartOwner>(&log, part));
    parent->addChild(part);
    LoggingNode* last = LoggingNode::make("last", &log);
    parent->addChild(last);
    // Two references of the test's own: if the parent released last twice, the count would read 1
    // instead of the node being freed under the test.
    last->retain();
    last->retain();
    // Takes the pool's references away, leaving the children to their parent and the explicit
    // holders: 2 + 1 = 3 for last.
    engine::AutoreleasePool::instance().drain();
    ASSERT_EQ(last->getReferenceCount(), 3u);

    parent->release();
    // part_ is released before the base destructor logs the owner. The owner still comes first, so
    // the parent's reference to the part lasts until the owner is gone.
    EXPECT_EQ(log, (std::vector<std::string>{"destroyed owner", "destroyed part"}));
    // The parent's reference on each child is given back once.
    EXPECT_EQ(last->getReferenceCount(), 2u);
    EXPECT_EQ(last->getParent(), nullptr);
    last->release();
    last->release();
}

TEST_F(EngineTest, WalkInDrawOrderVisitsInvisibleNodesToo) {
    Node* root = Node::create();
    root->setTag(0);
    root->addChild(Node::create(), 1, 3);
    root->addChild(Node::create(), -1, 1);
    Node* hidden = Node::create();
    hidden->setVisible(false);
    root->addChild(hidden, 2, 4);
    root->getChildByTag(1)->addChild(Node::create(), -1, 2);
    std::vector<int> order;
    Node::walkInDrawOrder(root, [&order](Node* n) { order.push_back(n->getTag()); });
    // Children with negative z come before their parent and the rest after it: 2 before 1, both
    // before the root 0, then 3 and the hidden 4.
    EXPECT_EQ(order, (std::vector<int>{2, 1, 0, 3, 4}));
}

TEST_F(EngineTest, UserObjectIsRetainedWhileSet) {
    Node* node = Node::create();
    Node* object = Node::create();
    node->setUserObject(object);
    // One reference from the pool and one from the node.
    EXPECT_EQ(object->getReferenceCount(), 2u);
    node->setUserObject(nullptr);
    EXPECT_EQ(object->getReferenceCount(), 1u);
    int data = 5;
    node->setUserData(&data);
    EXPECT_EQ(node->getUserData(), &data);
}

}  // namespace
