// Table views: a scroll view whose rows (cells) come from a data source and
// exist only while they are in view; cells scrolled away wait to be reused.
// Reloading keeps the content offset (held in range).
#pragma once

#include <sys/types.h>

#include <set>
#include <vector>

#include "engine/scroll_view.h"

namespace kv {

class TableView;

class TableViewCell : public Node {
  public:
    static TableViewCell* create();
    ssize_t getIdx() const { return idx_; }
    void setIdx(ssize_t i) { idx_ = i; }
    /// Forgets its row (done when it is put aside for reuse).
    void reset() { idx_ = -1; }

  protected:
    TableViewCell() = default;
    ssize_t idx_ = -1;
};

class TableViewDataSource {
  public:
    virtual ~TableViewDataSource() = default;
    virtual Size tableCellSizeForIndex(TableView* table, ssize_t idx) {
        (void)idx;
        return cellSizeForTable(table);
    }
    virtual Size cellSizeForTable(TableView* table) {
        (void)table;
        return Size();
    }
    virtual TableViewCell* tableCellAtIndex(TableView* table, ssize_t idx) = 0;
    virtual ssize_t numberOfCellsInTableView(TableView* table) = 0;
};

class TableViewDelegate : public ScrollViewDelegate {
  public:
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) = 0;
    virtual void tableCellHighlight(TableView* table, TableViewCell* cell) {
        (void)table;
        (void)cell;
    }
    virtual void tableCellUnhighlight(TableView* table, TableViewCell* cell) {
        (void)table;
        (void)cell;
    }
    virtual void tableCellWillRecycle(TableView* table, TableViewCell* cell) {
        (void)table;
        (void)cell;
    }
};

class TableView : public ScrollView {
  public:
    enum class VerticalFillOrder { TOP_DOWN, BOTTOM_UP };

    static TableView* create(TableViewDataSource* source, const Size& view_size);

    void setDataSource(TableViewDataSource* s) { source_ = s; }
    TableViewDataSource* getDataSource() const { return source_; }
    /// The table delegate (also told of every scroll).
    void setDelegate(TableViewDelegate* d);
    TableViewDelegate* getDelegate() const { return tableDelegate_; }
    void setVerticalFillOrder(VerticalFillOrder o);
    VerticalFillOrder getVerticalFillOrder() const { return fill_; }

    /// Asks the data source again for every row.
    void reloadData();
    /// A cell put aside for reuse, or null.
    TableViewCell* dequeueCell();
    /// The cell shown for that row, or null.
    TableViewCell* cellAtIndex(ssize_t idx) const;
    void updateCellAtIndex(ssize_t idx);
    /// The row under a point of the container, or -1.
    ssize_t indexFromOffset(const Vec2& container_point) const;
    size_t usedCellCount() const { return used_.size(); }
    size_t freeCellCount() const { return free_.size(); }

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

  protected:
    TableView() = default;
    void didScroll() override;
    void updateCellPositions();
    Vec2 cellOrigin(ssize_t idx) const;
    void recycle(TableViewCell* cell);
    void layoutVisible();

    TableViewDataSource* source_ = nullptr;
    TableViewDelegate* tableDelegate_ = nullptr;
    VerticalFillOrder fill_ = VerticalFillOrder::BOTTOM_UP;
    std::vector<float> positions_;  // start of each row along the scroll direction, plus the end
    std::vector<RefPtr<TableViewCell>> used_;
    std::vector<RefPtr<TableViewCell>> free_;
    WeakRef<TableViewCell> touched_;
    bool placedOnce_ = false;
    bool laying_ = false;
};

}  // namespace kv
