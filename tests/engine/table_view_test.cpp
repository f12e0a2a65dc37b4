// Scroll and table views: cells exist only while shown and are reused;
// reloading keeps the offset; the delegate hears every scroll; touches.
#include "engine/engine_fixture.h"

namespace kvtest {
namespace {

using kv::Size;

// One object serves as data source and delegate and keeps the counters the tests read. A `touched`
// of -1 means that no cell was touched.
struct Rows : kv::TableViewDataSource, kv::TableViewDelegate {
    ssize_t count = 640;
    int made = 0, touched = -1, highlights = 0, scrolls = 0;
    Size cellSizeForTable(kv::TableView*) override { return Size(400, 50); }
    kv::TableViewCell* tableCellAtIndex(kv::TableView* table, ssize_t idx) override {
        kv::TableViewCell* cell = table->dequeueCell();
        // An empty reuse queue is the one case that creates a cell, so `made` tells creation from
        // reuse.
        if (!cell) {
            cell = kv::TableViewCell::create();
            cell->setContentSize(Size(400, 50));
            ++made;
        }
        // Set on reused cells too, which would otherwise keep the name of the row they showed
        // before; the probe finds cells by this name.
        cell->setName("row" + std::to_string(idx));
        return cell;
    }
    ssize_t numberOfCellsInTableView(kv::TableView*) override { return count; }
    void tableCellTouched(kv::TableView*, kv::TableViewCell* cell) override {
        touched = static_cast<int>(cell->getIdx());
    }
    void tableCellHighlight(kv::TableView*, kv::TableViewCell*) override { ++highlights; }
    void scrollViewDidScroll(kv::ScrollView*) override { ++scrolls; }
};

class TableViewTest : public EngineTest {
  protected:
    // The table is given the address of the caller's Rows, so tests declare Rows first. Delegate
    // and fill order are set before reloadData builds the first cells.
    kv::TableView* makeTable(Rows& rows) {
        kv::Scene* scene = runScene();
        kv::TableView* t = kv::TableView::create(&rows, Size(400, 500));
        t->setDelegate(&rows);
        t->setVerticalFillOrder(kv::TableView::VerticalFillOrder::TOP_DOWN);
        t->setPosition(100, 100);
        scene->addChild(t, 0, "table");
        t->reloadData();
        return t;
    }
};

TEST_F(TableViewTest, SixHundredFortyRowsMakeOnlyTheCellsShown) {
    Rows rows;
    kv::TableView* t = makeTable(rows);
    EXPECT_EQ(t->usedCellCount(), 10u);  // 500 / 50
    EXPECT_LE(rows.made, 11);
    EXPECT_NE(t->cellAtIndex(0), nullptr) << "a top-down table starts at its first row";
    // Rows 0 to 9 fill the view, so row 10 has no cell yet.
    EXPECT_EQ(t->cellAtIndex(10), nullptr);

    // Scroll through the whole list: cells are reused, never many more made.
    for (int i = 0; i < 63; ++i) t->setContentOffset(t->getContentOffset() + kv::Vec2(0, 500));
    // 63 steps of 500 make 31500, which is the 32000 of 640 rows less the 500 in view, so the loop
    // ends exactly at the last row.
    EXPECT_LE(rows.made, 12);
    EXPECT_LE(t->usedCellCount(), 11u);
    EXPECT_NE(t->cellAtIndex(639), nullptr);
}

TEST_F(TableViewTest, ReloadKeepsOffsetWithinRange) {
    Rows rows;
    kv::TableView* t = makeTable(rows);
    // 5000 is 100 rows of 50, which brings row 100 into view.
    kv::Vec2 mid = t->getContentOffset() + kv::Vec2(0, 5000);
    t->setContentOffset(mid);
    ASSERT_NE(t->cellAtIndex(100), nullptr);
    rows.count = 641;
    t->reloadData();
    EXPECT_EQ(t->getContentOffset().y, mid.y);
    rows.count = 5;  // far fewer rows: the offset comes back into range
    t->reloadData();
    // Five rows take 250 of the 500 units, so the old offset no longer fits and all five rows have
    // cells.
    EXPECT_EQ(t->getContentOffset().y, t->minContainerOffset().y);
    EXPECT_EQ(t->usedCellCount(), 5u);
}

TEST_F(TableViewTest, TapTouchesCellAndDragScrollsWithoutTouching) {
    Rows rows;
    kv::TableView* t = makeTable(rows);
    int scrolls_before = rows.scrolls;
    ASSERT_TRUE(probe.tap("table/row2"));
    EXPECT_EQ(rows.touched, 2);
    EXPECT_GE(rows.highlights, 1);
    // Cleared so that the row left by the tap can't be taken for one touched by the drag.
    rows.touched = -1;
    kv::Vec2 before = t->getContentOffset();
    // The finger goes up 150 and the content follows it, so the offset grows.
    probe.drag({300, 300}, {300, 450}, 5);
    EXPECT_EQ(rows.touched, -1) << "a drag touched a cell";
    EXPECT_GT(t->getContentOffset().y, before.y);
    EXPECT_GT(rows.scrolls, scrolls_before);
    probe.runFrames(120);  // the flick runs out and stays in range
    EXPECT_LE(t->getContentOffset().y, t->maxContainerOffset().y);
    EXPECT_GE(t->getContentOffset().y, t->minContainerOffset().y);
}

TEST_F(TableViewTest, ScrollViewSpringsBackIntoRange) {
    kv::Scene* scene = runScene();
    kv::ScrollView* v = kv::ScrollView::create(Size(300, 300));
    v->setDirection(kv::ScrollView::Direction::VERTICAL);
    v->setContentSize(Size(300, 900));
    scene->addChild(v);
    // The minimum is view height less content height: 300 - 900 = -600.
    v->setContentOffset(v->minContainerOffset());
    EXPECT_FLOAT_EQ(v->getContentOffset().y, -600);
    v->setContentOffset({0, 200});  // past the bottom end
    probe.tapAt({150, 150});        // a touch without a move puts it back
    // The way back takes some frames, so the offset is read after them.
    probe.runFrames(20);
    EXPECT_FLOAT_EQ(v->getContentOffset().y, 0);
    // Content shorter than the view sits at the top.
    v->setContentSize(Size(300, 100));
    probe.tapAt({150, 150});
    probe.runFrames(20);
    // The same sum as before, 300 - 100 = 200, now gives a positive offset, which lifts the short
    // content to the top.
    EXPECT_FLOAT_EQ(v->getContentOffset().y, 200);
}

}  // namespace
}  // namespace kvtest
