/*
 * Makes, places and fills a fixed set of four value lines; create, layout and load share the order
 * of its table, so a line moved in one must move in all three.
 */
#include "screens/progression/MineAttributes.h"

#include "base/LayoutUtil.h"
#include "config/TextDefine.h"
#include "managers/MineMgr.h"

namespace MineAttributes {

// On failure the lines made so far stay in the parent and in out. Time is the one line with a
// divisor: 5 half hours read as 2.5h.
bool create(engine::Node* parent, std::vector<engine::RefPtr<AttributeNode>>& out) {
    const struct {
        int textId;
        const char* format;
        float divisor;
    } lines[] = {
        {TextDefine::MINE_Level, "%d", 0},
        {TextDefine::MINE_Efficiency, "%d%%", 0},
        {TextDefine::MINE_Max_Worker, "%d", 0},
        // Half-hour units read as hours.
        {TextDefine::MINE_Max_Time, "%.1fh", 2},
    };
    for (const auto& line : lines) {
        engine::RefPtr<AttributeNode> node(
            AttributeNode::create(line.textId, AttributeNode::STYLE_NORMAL, line.format, line.divisor));
        if (!node) return false;
        parent->addChild(node.get());
        out.push_back(node);
    }
    return true;
}

// Needs all four lines, so it may only follow a create that returned true; the same holds for
// load.
void layout(const std::vector<engine::RefPtr<AttributeNode>>& lines) {
    LayoutUtil::layoutParentLeftTop(lines[0].get(), 3, -2);
    LayoutUtil::layoutRight(lines[1].get(), lines[0].get(), 2, 0);
    LayoutUtil::layoutBottom(lines[2].get(), lines[0].get(), 0, -2);
    LayoutUtil::layoutRight(lines[3].get(), lines[2].get(), 2, 0);
}

void load(const std::vector<engine::RefPtr<AttributeNode>>& lines, int level) {
    const MineMgr* mines = MineMgr::getInst();
    lines[0]->setNumber(level);
    lines[1]->setNumber(mines->getEfficiency(level));
    lines[2]->setNumber(mines->getMaxWorker(level));
    lines[3]->setNumber(mines->getMaxTime(level));
}

}  // namespace MineAttributes
