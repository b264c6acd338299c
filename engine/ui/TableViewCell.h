#pragma once
// A cell of a table view: a plain node that knows the index it shows (-1 while unused).

#include "engine/core/Node.h"

namespace engine {

class TableViewCell : public Node {
public:
    static TableViewCell* create();

    int getIdx() const { return idx_; }
    void setIdx(int idx) { idx_ = idx; }
    // Runs when the cell leaves the table's view (it goes to the reuse queue); the base forgets the
    // index. Subclasses that override it call the base.
    virtual void reset() { idx_ = -1; }

private:
    int idx_ = -1;
};

}  // namespace engine
