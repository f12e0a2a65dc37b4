/*
 * Lays out a scrolling list of rows and keeps cells for just those in view. Row starts are summed
 * from the data source's sizes into positions_, and layout, hit testing and placement all read
 * that table. A reload or a scroll leads to layoutVisible, which recycles cells outside the view
 * and asks the source for the rows that lack one. Cells move between used_ and free_, and the
 * source can take them back through dequeueCell. Touches go through the scroll view first, then
 * become highlight and tap calls on the table delegate. Positions must be rebuilt by reloadData
 * when the row count or sizes change.
 */
#include "engine/table_view.h"

#include <algorithm>

namespace kv {

TableViewCell* TableViewCell::create() {
    return finishCreate(new TableViewCell());
}

TableView* TableView::create(TableViewDataSource* source, const Size& view_size) {
    auto* t = new TableView();
    if (!keepCreated(t, t->initWithViewSize(view_size, nullptr))) return nullptr;
    t->source_ = source;
    t->direction_ = Direction::VERTICAL;
    return t;
}

void TableView::setDelegate(TableViewDelegate* d) {
    tableDelegate_ = d;
    ScrollView::setDelegate(d);
}

void TableView::setVerticalFillOrder(VerticalFillOrder o) {
    // An unchanged order costs nothing. With no cells shown there is nothing to move, since the
    // next reload reads the new order.
    if (fill_ == o) return;
    fill_ = o;
    if (!used_.empty()) reloadData();
}

// Sums the row sizes along the scroll direction. Rows of 10, 20 and 30 give 0, 10, 30, 60: n rows
// make n + 1 entries, so row i spans entries i to i + 1. Without a source or rows the single entry
// 0 is left, which is why other methods test for fewer than two.
void TableView::updateCellPositions() {
    positions_.clear();
    ssize_t n = source_ ? source_->numberOfCellsInTableView(this) : 0;
    float at = 0;
    for (ssize_t i = 0; i < n; ++i) {
        positions_.push_back(at);
        Size s = source_->tableCellSizeForIndex(this, i);
        at += direction_ == Direction::HORIZONTAL ? s.width : s.height;
    }
    positions_.push_back(at);
}

// Bottom-left corner of a row in the container; idx must be a valid row. Top-down measures from
// the top but y points up, so with rows ending at 10, 30 and 60 in a content height of 60, row 0
// sits at y 50 and row 2 at 0.
Vec2 TableView::cellOrigin(ssize_t idx) const {
    if (direction_ == Direction::HORIZONTAL) return {positions_[idx], 0};
    if (fill_ == VerticalFillOrder::TOP_DOWN)
        return {0, getContentSize().height - positions_[idx + 1]};
    return {0, positions_[idx]};
}

ssize_t TableView::indexFromOffset(const Vec2& p) const {
    if (positions_.size() < 2) return -1;
    float d;
    if (direction_ == Direction::HORIZONTAL)
        d = p.x;
    else if (fill_ == VerticalFillOrder::TOP_DOWN)
        d = getContentSize().height - p.y;
    else
        d = p.y;
    if (d < 0 || d >= positions_.back()) return -1;
    // upper_bound finds the first start beyond d, and the row before it holds the point. With 0,
    // 10, 30, 60, a distance of 10 gives row 1, so a shared edge belongs to the later row. A row
    // of zero size is never hit.
    auto it = std::upper_bound(positions_.begin(), positions_.end(), d);
    return static_cast<ssize_t>(it - positions_.begin()) - 1;
}

TableViewCell* TableView::dequeueCell() {
    if (free_.empty()) return nullptr;
    // The caller gets it as if newly created: held by the frame's pool only.
    TableViewCell* c = free_.front().get();
    // Retained before the erase, which drops the free list's reference and could otherwise destroy
    // the cell.
    c->retain();
    free_.erase(free_.begin());
    c->autorelease();
    return c;
}

TableViewCell* TableView::cellAtIndex(ssize_t idx) const {
    for (auto& c : used_)
        if (c->getIdx() == idx) return c.get();
    return nullptr;
}

void TableView::recycle(TableViewCell* cell) {
    RefPtr<TableViewCell> keep(cell);
    // The delegate is told first, while the cell still has its row index and its place in the
    // container.
    if (tableDelegate_) tableDelegate_->tableCellWillRecycle(this, cell);
    if (touched_.get() == cell) touched_ = nullptr;
    free_.push_back(keep);
    std::erase_if(used_, [&](const RefPtr<TableViewCell>& c) { return c.get() == cell; });
    container_->removeChild(cell, true);
    cell->reset();
}

void TableView::reloadData() {
    // A copy, because recycle erases from used_ during the loop.
    std::vector<RefPtr<TableViewCell>> shown = used_;
    for (auto& c : shown) recycle(c.get());
    updateCellPositions();
    Size view = getViewSize();
    float length = positions_.empty() ? 0 : positions_.back();
    Size content =
        direction_ == Direction::HORIZONTAL ? Size(length, view.height) : Size(view.width, length);
    // Must come before the offset and layout steps: top-down placement is measured from the
    // content height.
    container_->setContentSize(content);
    if (!placedOnce_) {
        // The first load starts at the first row: the top for a top-down table.
        placedOnce_ = true;
        Vec2 start = fill_ == VerticalFillOrder::TOP_DOWN && direction_ != Direction::HORIZONTAL
                         ? minContainerOffset()
                         : maxContainerOffset();
        container_->setPosition(start);
    } else {
        relocateContainer(false);
    }
    layoutVisible();
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

void TableView::updateCellAtIndex(ssize_t idx) {
    // With n rows there are n + 1 positions, so the last valid idx is n - 1.
    if (!source_ || idx < 0 || idx + 1 >= static_cast<ssize_t>(positions_.size())) return;
    // The old cell goes back first, so the source may dequeue it again while building the new one.
    if (TableViewCell* old = cellAtIndex(idx)) recycle(old);
    TableViewCell* cell = source_->tableCellAtIndex(this, idx);
    // A source may return null; the row then stays without a cell and is asked for again at the
    // next layout.
    if (!cell) return;
    cell->setIdx(idx);
    cell->setAnchorPoint({0, 0});
    cell->setPosition(cellOrigin(idx));
    if (!cell->getParent()) container_->addChild(cell);
    used_.emplace_back(cell);
}

void TableView::layoutVisible() {
    // laying_ stops re-entry: source and delegate callbacks below may scroll the table, which
    // would come back here through didScroll while used_ is changing.
    if (!source_ || positions_.size() < 2 || laying_) return;
    laying_ = true;
    // The stretch of rows the view shows, as distances from the first row.
    Vec2 off = getContentOffset();
    Size view = getViewSize();
    float total = positions_.back();
    float from, to;
    if (direction_ == Direction::HORIZONTAL) {
        from = -off.x;
        to = from + view.width;
    } else if (fill_ == VerticalFillOrder::TOP_DOWN) {
        float height = getContentSize().height;
        // The offset is the container's position, so it is negative once scrolled up from the
        // bottom. Height 60, view 25 and offset -35 give from 0 and to 25: the top of the list.
        from = height - (-off.y + view.height);
        to = height - (-off.y);
    } else {
        from = -off.y;
        to = from + view.height;
    }
    // This empty range makes the loop below recycle every cell and the last loop add none.
    ssize_t first = 0, last = -1;  // none
    if (to > 0 && from < total) {
        from = std::max(from, 0.0f);
        to = std::min(to, total);
        auto row_at = [&](float d) {
            auto it = std::upper_bound(positions_.begin(), positions_.end(), d);
            return static_cast<ssize_t>(it - positions_.begin()) - 1;
        };
        first = row_at(from);
        // Stepping back a little keeps a row that merely starts at the view's edge out. With
        // starts 0, 10, 30 and a stretch ending at 30, 29.99 gives row 1, not 2.
        last = row_at(std::max(from, to - 0.01f));
    }
    // Recycling comes before filling, so cells that just left the view are available for the rows
    // entering it.
    std::vector<RefPtr<TableViewCell>> shown = used_;
    for (auto& c : shown)
        if (c->getIdx() < first || c->getIdx() > last) recycle(c.get());
    for (ssize_t i = first; i <= last; ++i)
        if (!cellAtIndex(i)) updateCellAtIndex(i);
    laying_ = false;
}

void TableView::didScroll() {
    layoutVisible();
    ScrollView::didScroll();
}

bool TableView::onTouchBegan(Touch* touch, Event* event) {
    bool claimed = ScrollView::onTouchBegan(touch, event);
    if (!claimed) return false;
    ssize_t idx = indexFromOffset(container_->convertToNodeSpace(touch->getLocation()));
    TableViewCell* cell = idx >= 0 ? cellAtIndex(idx) : nullptr;
    touched_ = cell;
    if (cell && tableDelegate_) tableDelegate_->tableCellHighlight(this, cell);
    return true;
}

void TableView::onTouchMoved(Touch* touch, Event* event) {
    ScrollView::onTouchMoved(touch, event);
    // Once the touch counts as a drag the cell is let go, so ending the touch over it is no tap.
    if (TableViewCell* cell = touched_.get(); cell && isTouchMoved()) {
        if (tableDelegate_) tableDelegate_->tableCellUnhighlight(this, cell);
        touched_ = nullptr;
    }
}

void TableView::onTouchEnded(Touch* touch, Event* event) {
    TableViewCell* cell = touched_.get();
    if (cell && !isTouchMoved()) {
        // Delegate calls may reload the table or drop cells; this reference keeps the cell alive
        // until both are done.
        RefPtr<TableViewCell> keep(cell);
        ssize_t idx = indexFromOffset(container_->convertToNodeSpace(touch->getLocation()));
        touched_ = nullptr;
        if (tableDelegate_) {
            tableDelegate_->tableCellUnhighlight(this, cell);
            // A tap needs the finger to lift over the row it pressed.
            if (idx == cell->getIdx()) tableDelegate_->tableCellTouched(this, cell);
        }
    }
    ScrollView::onTouchEnded(touch, event);
}

void TableView::onTouchCancelled(Touch* touch, Event* event) {
    if (TableViewCell* cell = touched_.get(); cell && tableDelegate_)
        tableDelegate_->tableCellUnhighlight(this, cell);
    touched_ = nullptr;
    ScrollView::onTouchCancelled(touch, event);
}

}  // namespace kv
