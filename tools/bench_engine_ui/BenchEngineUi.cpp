// Table views under load: a shop-like grid of 3,000 cells scrolled through, and a reload of it.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/ui/TableView.h"

namespace {

using namespace engine;

// Cells made on demand and reused, as list pages do.
class GridSource : public TableViewDataSource {
public:
    explicit GridSource(int count) : count_(count) {}
    Size cellSizeForTable(TableView*) override { return Size(350, 400); }
    // Takes a used cell if the table has one and makes a new one otherwise. The index is ignored
    // and the cells stay empty, so the time is that of the table and not of cell contents.
    TableViewCell* tableCellAtIndex(TableView* table, int) override {
        TableViewCell* cell = table->dequeueCell();
        return cell ? cell : TableViewCell::create();
    }
    int numberOfCellsInTableView(TableView*) override { return count_; }

private:
    int count_;
};

// The layout is set before reloadData(), which builds the grid from it: 3,000 cells, 3 per row,
// make 1,000 rows. The table is given a plain pointer, so source must outlive it.
TableView* makeGrid(Scene* scene, GridSource* source) {
    TableView* table = TableView::create(source, Size(1090, 600));
    table->setCellsPerRow(3);
    table->setCellMargin(Vec2(20, 10));
    table->setBorder(Vec2(0, 30));
    scene->addChild(table);
    table->reloadData();
    return table;
}

void BM_ScrollGridOneStep(benchmark::State& state) {
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    Director::getInstance()->mainLoop(0);
    GridSource source(3000);
    TableView* table = makeGrid(scene, &source);
    const float low = table->getMinContainerOffset().y;
    float y = low;
    for (auto _ : state) {
        // Cells are 400 high, so a new row comes in about every eleventh step, and most steps only
        // move the container. Past 0 the offset jumps back to the low end.
        y += 37.0f;
        if (y > 0) y = low;
        table->setContentOffset(Vec2(0, y));
        benchmark::DoNotOptimize(table->cellAtIndex(0));
    }
    // Director and pool let go of the table here, while the local source still exists.
    Director::destroyInstance();
    AutoreleasePool::instance().drain();
}
BENCHMARK(BM_ScrollGridOneStep);

void BM_ReloadGrid(benchmark::State& state) {
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    Director::getInstance()->mainLoop(0);
    GridSource source(3000);
    TableView* table = makeGrid(scene, &source);
    for (auto _ : state) {
        table->reloadData();
        // No frame runs in this loop, so the pool is drained by hand to keep released objects from
        // piling up; the time includes it.
        AutoreleasePool::instance().drain();
    }
    Director::destroyInstance();
    AutoreleasePool::instance().drain();
}
BENCHMARK(BM_ReloadGrid);

}  // namespace
