/*
 * Walks items while a running sum gathers heights and gaps, places each one from that sum, then
 * gives the sum to the content as its height. The two list routines start from zero on each call,
 * while the append routine takes the content's current height as its starting sum.
 */
#include "framework/ui/game/BaseContent.h"

#include "engine/ui/widgets/LayoutRebuilder.h"
#include "framework/ui/game/PosPara.h"

namespace Halvoran {
namespace {

void SetHeight(engine::RectTransform* rect, float height) {
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
}

}  // namespace

void BaseContent::SetSize(const std::vector<engine::RectTransform*>& trans, engine::RectTransform* aimTrans,
                          float space, bool isUpAnc, float bottom) {
    if (!aimTrans) return;
    float sum = 0;
    bool first = true;
    for (engine::RectTransform* item : trans) {
        // Null entries take neither height nor gap, and the lead of 20 waits for the first real
        // item.
        if (!item) continue;
        // Rebuilt first, because the height read next depends on it.
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(item);
        float h = item->rect().height;
        if (first) sum += 20;
        first = false;
        sum += h + space;
        // The middle of the item. With space 10, bottom 20 and heights 100 and 50, the middles are
        // 80 and 165 and the content becomes 210 high.
        float y = sum - h / 2;
        item->SetAnchoredPosition({0, isUpAnc ? -y : y});
    }
    SetHeight(aimTrans, first ? 0 : sum + bottom);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(aimTrans);
}

void BaseContent::SetSize(const PosPara& para) {
    engine::RectTransform* aim = para.AimTrans();
    if (!aim) return;
    float sum = 0;
    bool first = true;
    for (engine::RectTransform* item : para.Trans()) {
        if (!item) continue;
        float h = item->rect().height;
        if (first) sum += para.TopOffest();
        first = false;
        sum += h + para.Space();
        item->SetAnchoredPosition({para.LeftOffset(), -(sum - h / 2)});
    }
    SetHeight(aim, sum);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(aim);
}

void BaseContent::AddItemToContent(engine::RectTransform* trans, engine::RectTransform* aimTrans, float space,
                                   float top, bool isUpAnc) {
    if (!trans || !aimTrans) return;
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(trans);
    float c = aimTrans->rect().height;
    float h = trans->rect().height;
    // The top offset counts only while the content is practically empty, so later items are not
    // pushed down by it again.
    float height = c + h + space + (c < 0.1f ? top : 0);
    float y = height - h / 2;
    trans->SetAnchoredPosition({0, isUpAnc ? -y : y});
    SetHeight(aimTrans, height);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(aimTrans);
}

}  // namespace Halvoran
