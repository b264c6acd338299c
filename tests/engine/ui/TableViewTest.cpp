/*
 * Checks how a TableView fills itself from a data source, recycles cells while scrolling and turns
 * taps into selections. A test sets up a source, adds the table to the running scene through the
 * fixture, calls reloadData and then scrolls, taps or changes the source. The table pulls the
 * count, sizes and cells from the source and reports taps to the delegate, whose records the test
 * reads. Content y grows upwards and the offset is the container's position, so the top of a 500
 * high list in a 120 high view is offset 120 - 500 = -380.
 */
#include <algorithm>
#include <set>
#include <vector>

#include "engine/ui/TableView.h"
#include "tests/engine/ui/UiTestFixture.h"

namespace {

using engine::RefPtr;
using engine::Size;
using engine::TableView;
using engine::TableViewCell;
using engine::Vec2;

// Makes cells on demand and takes them back from the reuse queue when it can.
struct ReusingSource : engine::TableViewDataSource {
    int count = 10;
    Size size{100, 50};
    int created = 0;
    std::vector<int> asked;
    Size cellSizeForTable(TableView*) override { return size; }
    TableViewCell* tableCellAtIndex(TableView* table, int idx) override {
        asked.push_back(idx);
        // The queue is tried first, so created grows only when no cell is waiting there. That
        // makes it a measure of how well the table recycles.
        TableViewCell* cell = table->dequeueCell();
        if (!cell) {
            cell = TableViewCell::create();
            ++created;
        }
        return cell;
    }
    int numberOfCellsInTableView(TableView*) override { return count; }
};

// Builds every cell once and hands back the same cell for an index every time.
struct KeepingSource : engine::TableViewDataSource {
    // Each RefPtr holds a reference of its own, so a cell outlives its removal from the table and
    // can be handed out again.
    std::vector<RefPtr<TableViewCell>> cells;
    explicit KeepingSource(int n) {
        for (int i = 0; i < n; ++i) {
            cells.emplace_back(TableViewCell::create());
            cells.back()->setContentSize({100, 50});
        }
    }
    Size tableCellSizeForIndex(TableView*, int idx) override {
        return cells[static_cast<size_t>(idx)]->getContentSize();
    }
    TableViewCell* tableCellAtIndex(TableView*, int idx) override { return cells[static_cast<size_t>(idx)].get(); }
    int numberOfCellsInTableView(TableView*) override { return static_cast<int>(cells.size()); }
};

struct RecordingDelegate : engine::TableViewDelegate {
    std::vector<int> touched;
    int highlighted = 0;
    int unhighlighted = 0;
    // Stores the index rather than the cell, because a recycled cell carries another index later.
    void tableCellTouched(TableView*, TableViewCell* cell) override { touched.push_back(cell->getIdx()); }
    void tableCellHighlight(TableView*, TableViewCell*) override { ++highlighted; }
    void tableCellUnhighlight(TableView*, TableViewCell*) override { ++unhighlighted; }
};

class TableViewTest : public test_support::UiTest {
protected:
    // The default view is 120 high and rows are 50, so at the top rows 0 and 1 show in full and
    // row 2 shows its upper 20.
    TableView* addTable(engine::TableViewDataSource* source, Size view = {100, 120}) {
        TableView* t = TableView::create(source, view);
        t->setDelegate(&delegate);
        scene->addChild(t);
        return t;
    }
    // The indexes of the cells in the container, sorted.
    static std::vector<int> shown(TableView* t) {
        std::vector<int> out;
        for (engine::Node* n : t->getContainer()->getChildren()) {
            // The cast relies on the container having nothing but cells as children. Sorting is
            // needed because the order of the children depends on which cells were added or
            // recycled last.
            out.push_back(static_cast<TableViewCell*>(n)->getIdx());
        }
        std::sort(out.begin(), out.end());
        return out;
    }
    RecordingDelegate delegate;
};

TEST_F(TableViewTest, FillsFromTheTopAndAsksOnlyForCellsInView) {
    ReusingSource source;
    TableView* t = addTable(&source);
    t->reloadData();
    EXPECT_EQ(t->getContentSize(), Size(100, 500));
    EXPECT_EQ(shown(t), (std::vector<int>{0, 1, 2}));
    // Index 0 is the top row, flush with the view's top edge.
    const Vec2 top = t->cellAtIndex(0)->convertToWorldSpace({0, 50});
    EXPECT_EQ(top, Vec2(0, 120));
    EXPECT_EQ(t->cellAtIndex(1)->getPosition(), Vec2(0, 400));
}

TEST_F(TableViewTest, CellsThatScrollAwayAreReusedForTheNewOnes) {
    ReusingSource source;
    TableView* t = addTable(&source);
    t->reloadData();
    // The view now covers 0 to 120 of the content. Rows 0 to 2 must reach the queue before rows 7
    // to 9 are requested, or created would go beyond 3.
    t->setContentOffset({0, 0});  // the bottom
    EXPECT_EQ(shown(t), (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(source.created, 3);
    EXPECT_EQ(t->reusableCellCount(), 0u);
    // Covers 190 to 310, which cuts rows 3 and 6 and so needs four cells: three are recycled and
    // one is new.
    t->setContentOffset({0, -190});
    EXPECT_EQ(shown(t), (std::vector<int>{3, 4, 5, 6}));
    EXPECT_EQ(source.created, 4);
    EXPECT_EQ(t->cellAtIndex(3)->getPosition(), Vec2(0, 300));
    EXPECT_EQ(t->cellAtIndex(9), nullptr);
}

TEST_F(TableViewTest, KeptCellsAreNeitherAddedTwiceNorDestroyedAcrossReloadsAndScrolls) {
    KeepingSource source(10);
    TableView* t = addTable(&source);
    t->reloadData();
    // The second reload gets back the very cells it has just taken down, so they must leave the
    // queue again when they are shown.
    t->reloadData();
    EXPECT_EQ(shown(t), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(t->cellAtIndex(0), source.cells[0].get());
    EXPECT_EQ(t->reusableCellCount(), 0u);

    t->setContentOffset({0, 0});
    EXPECT_EQ(shown(t), (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(source.cells[0]->getParent(), nullptr);
    t->setContentOffset({0, -380});
    t->reloadData();
    EXPECT_EQ(shown(t), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(t->getContainer()->getChildrenCount(), 3u);
    EXPECT_EQ(source.cells[0]->getParent(), t->getContainer());
    // The queue holds only cells that are out of view.
    EXPECT_EQ(t->reusableCellCount(), 3u);
    frames(2);  // the autorelease pool drains
    // References: the source's, plus the container's and the table's while shown, or the queue's.
    for (int i = 0; i < 10; ++i) {
        // Rows 0 to 2 are shown (source, container, table), rows 7 to 9 wait in the queue (source,
        // queue), and rows 3 to 6 were never requested, so only the source holds them.
        const unsigned expected = i < 3 ? 3u : (i >= 7 ? 2u : 1u);
        EXPECT_EQ(source.cells[static_cast<size_t>(i)]->getReferenceCount(), expected) << i;
    }
}

TEST_F(TableViewTest, ACellHandedOutForTwoIndexesShowsOnlyTheLaterOne) {
    KeepingSource source(3);
    // Content 150 high in a 120 high view shows all three rows, so the shared cell is requested
    // for 0 and then for 1. It moves to index 1 and leaves index 0 without a cell.
    source.cells[1] = source.cells[0];
    TableView* t = addTable(&source);
    t->reloadData();
    EXPECT_EQ(t->getContainer()->getChildrenCount(), 2u);
    EXPECT_EQ(t->cellAtIndex(0), nullptr);
    EXPECT_EQ(t->cellAtIndex(1), source.cells[1].get());
}

TEST_F(TableViewTest, ATapSelectsTheCellUnderTheFingerAndADragSelectsNothing) {
    ReusingSource source;
    TableView* t = addTable(&source);
    t->reloadData();
    fingers.tap({50, 100});  // row 0
    fingers.tap({50, 10});   // row 2
    EXPECT_EQ(delegate.touched, (std::vector<int>{0, 2}));

    // A small wobble is still a tap; a drag past the threshold only scrolls.
    fingers.began(0, {50, 60});
    fingers.moved(0, {54, 64});
    fingers.ended(0, {54, 64});
    EXPECT_EQ(delegate.touched, (std::vector<int>{0, 2, 1}));
    fingers.drag({50, 40}, {50, 100});
    EXPECT_EQ(delegate.touched.size(), 3u);
    // Each highlight has to be taken back, also when the touch turns into a drag and selects
    // nothing.
    EXPECT_EQ(delegate.highlighted, delegate.unhighlighted);

    // After scrolling the same point is another row.
    t->stopScrolling();
    t->setContentOffset({0, 0});
    fingers.tap({50, 110});
    EXPECT_EQ(delegate.touched.back(), 7);
}

TEST_F(TableViewTest, ATouchThatEndsOnAnotherCellOrOutsideTheTableSelectsNothing) {
    ReusingSource source;
    source.count = 2;  // rows 0 and 1 at the top, empty below
    TableView* t = addTable(&source);
    t->setBounceable(false);
    t->reloadData();
    // The finger moves 50, below this threshold, so the touch does not become a drag. It is the
    // change from row 0 to row 1 that rules out a selection.
    t->setDragThreshold(100);
    fingers.began(0, {50, 110});
    fingers.moved(0, {50, 60});
    fingers.ended(0, {50, 60});
    fingers.tap({50, 10});  // below the last row
    EXPECT_TRUE(delegate.touched.empty());
}

TEST_F(TableViewTest, GridTablesMapTapsToTheCellInTheirColumn) {
    ReusingSource source;
    source.count = 7;
    source.size = {30, 40};
    TableView* t = addTable(&source, {110, 100});
    // The grid settings are made before reloadData, which lays out the cells. The height is 5 + 3
    // * 40 + 2 * 10 + 5 = 150, so the offset at the top is 100 - 150 = -50, and a tap at y 80
    // lands at content y 130, in the first row.
    t->setCellsPerRow(3);
    t->setCellMargin({10, 10});
    t->setBorder({0, 5});
    t->reloadData();
    // Rows: y 105..145 (0-2), 55..95 (3-5), 5..45 (6); the offset shows the top.
    EXPECT_EQ(t->getContentSize(), Size(110, 150));
    EXPECT_EQ(t->cellAtIndex(4)->getPosition(), Vec2(40, 55));
    fingers.tap({45, 80});  // row 0, column 1
    fingers.tap({95, 20});  // row 1, column 2
    fingers.tap({35, 80});  // the gap between columns
    EXPECT_EQ(delegate.touched, (std::vector<int>{1, 5}));
}

TEST_F(TableViewTest, ReloadKeepsTheScrolledDistanceFromTheTopAsFarAsTheContentAllows) {
    ReusingSource source;
    TableView* t = addTable(&source);
    t->reloadData();
    t->setContentOffset({0, -180});  // scrolled 200 down: row 4 at the top
    source.count = 20;
    t->reloadData();
    EXPECT_EQ(shown(t).front(), 4);
    // The distance from the top stays 200: 20 rows are 1000 high, the top is at 120 - 1000 = -880,
    // and 200 further down is -680. The old offset of -180 would show rows near the end instead.
    EXPECT_EQ(t->getContentOffset(), Vec2(0, -680));
    source.count = 2;
    t->reloadData();
    EXPECT_EQ(shown(t), (std::vector<int>{0, 1}));
    // Two rows need only 100 of the 120 high view, so there is nothing to scroll and the kept
    // distance drops to 0.
    EXPECT_EQ(t->getContentOffset(), Vec2(0, 0));
    source.count = 0;
    t->reloadData();
    EXPECT_TRUE(shown(t).empty());
}

TEST_F(TableViewTest, NullCellsAndNegativeCountsShowNothing) {
    struct NullSource : engine::TableViewDataSource {
        int count = 3;
        Size cellSizeForTable(TableView*) override { return {100, 50}; }
        TableViewCell* tableCellAtIndex(TableView*, int) override { return nullptr; }
        int numberOfCellsInTableView(TableView*) override { return count; }
    } source;
    TableView* t = addTable(&source);
    t->reloadData();
    EXPECT_EQ(t->getContainer()->getChildrenCount(), 0u);
    // A tap where row 0 would be must find no cell and not reach the delegate.
    fingers.tap({50, 100});
    source.count = -4;
    t->reloadData();
    EXPECT_EQ(t->numberOfCells(), 0);
    EXPECT_TRUE(delegate.touched.empty());
}

// Closes the list from inside the tap, as a picker does.
struct ClosingDelegate : engine::TableViewDelegate {
    int touched = 0;
    void tableCellTouched(TableView* table, TableViewCell*) override {
        ++touched;
        // The table is still in the middle of handling the touch here, so it has to stay alive
        // until this call has returned.
        table->removeFromParent();
    }
};

TEST_F(TableViewTest, ADelegateMayRemoveTheTableWhileHandlingATap) {
    ReusingSource source;
    TableView* t = addTable(&source);
    ClosingDelegate closing;
    t->setDelegate(&closing);
    t->reloadData();
    fingers.tap({50, 100});
    EXPECT_EQ(closing.touched, 1);
    // Lets a frame pass, after which t may be gone and is not used again. The second tap hits an
    // empty scene, so the count stays at 1.
    frames(1);
    fingers.tap({50, 100});
    EXPECT_EQ(closing.touched, 1);
}

// Shrinks its list and reloads the table while the table asks it for a cell.
struct ShrinkingSource : ReusingSource {
    bool shrunk = false;
    TableViewCell* tableCellAtIndex(TableView* table, int idx) override {
        if (!shrunk && idx == 1) {
            // Set before the reload, so that a nested request cannot start another one.
            shrunk = true;
            count = 1;
            table->reloadData();
        }
        // After the nested reload the outer request still returns a cell for index 1, which no
        // longer exists. The table has to discard it, and the test expects row 0 alone.
        return ReusingSource::tableCellAtIndex(table, idx);
    }
};

TEST_F(TableViewTest, ADataSourceMayReloadTheTableFromInsideACellRequest) {
    ShrinkingSource source;
    TableView* t = addTable(&source);
    t->reloadData();
    EXPECT_EQ(t->numberOfCells(), 1);
    EXPECT_EQ(shown(t), (std::vector<int>{0}));
}

TEST_F(TableViewTest, AResizedViewShowsTheCellsThatNowFit) {
    ReusingSource source;
    TableView* t = addTable(&source, {100, 60});
    t->reloadData();
    EXPECT_EQ(shown(t), (std::vector<int>{0, 1}));
    t->setContentOffset({0, -380});  // view over 380..440 of the 500 high content
    EXPECT_EQ(shown(t), (std::vector<int>{1, 2}));
    // No reload follows: changing the view size must itself request the missing row 0, at 450 to
    // 500. The view reaches 40 past the end of the content, and no row is expected there.
    t->setViewSize({100, 160});  // now over 380..540
    EXPECT_EQ(shown(t), (std::vector<int>{0, 1, 2}));
}

TEST_F(TableViewTest, HorizontalTablesRunFromTheLeft) {
    ReusingSource source;
    source.size = {40, 100};
    TableView* t = TableView::create(&source, {100, 100});
    // The direction is set before the reload, so the ten 40 wide cells form one line of 400.
    // Offset -300 shows x 300 to 400, which cuts cell 7 at 280 to 320.
    t->setDirection(engine::ScrollDirection::Horizontal);
    scene->addChild(t);
    t->reloadData();
    EXPECT_EQ(t->getContentSize(), Size(400, 100));
    EXPECT_EQ(shown(t), (std::vector<int>{0, 1, 2}));
    t->setContentOffset({-300, 0});
    EXPECT_EQ(shown(t), (std::vector<int>{7, 8, 9}));
}

}  // namespace
