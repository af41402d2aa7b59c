/*
 * Turns the child list into size requests and then into cell positions. The horizontal input pass
 * has to run first, because its base call refills the list that the other three passes read. A
 * flexible grid derives its row count from the rect's width, so the width must be settled before
 * the vertical input pass. The horizontal layout pass only sizes the cells, and the vertical one
 * places them on both axes.
 */
#include "engine/ui/widgets/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// Rounds up in integers: 7 items at 3 per line give (7 + 2) / 3 = 3 lines. A per of 0 or less
// returns count instead of dividing by it.
int CeilDiv(int count, int per) {
    return per <= 0 ? count : (count + per - 1) / per;
}
}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int count = static_cast<int>(rectChildren().size());
    int minColumns = 0, preferredColumns = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, constraintCount_);
    } else {
        minColumns = 1;
        // Prefers a roughly square grid: 10 children ask for ceil(3.16) = 4 columns, while one
        // column is enough as the minimum.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    float pad = padding().horizontal();
    // Each column is counted with a gap, so one gap is taken back: 3 columns of 100 spaced by 10
    // give 330 - 10 = 320 plus padding.
    SetLayoutInputForAxis(pad + (cellSize_.x + spacing_.x) * minColumns - spacing_.x,
                          pad + (cellSize_.x + spacing_.x) * preferredColumns - spacing_.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int count = static_cast<int>(rectChildren().size());
    int minRows = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = CeilDiv(count, constraintCount_);
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        float width = rectTransform()->rect().width;
        // The last column needs no gap after it, so one gap is added before dividing: 320 wide
        // without padding, cells 100 and gap 10 give 330.001 / 110, so 3. The 0.001 keeps float
        // rounding from losing a column that fits exactly.
        int perRow =
            std::max(1, static_cast<int>(std::floor((width - padding().horizontal() + spacing_.x + 0.001f) /
                                                    (cellSize_.x + spacing_.x))));
        minRows = CeilDiv(count, perRow);
    }
    float minSpace = padding().vertical() + (cellSize_.y + spacing_.y) * minRows - spacing_.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    SetCellsAlongAxis(0);
}
void GridLayoutGroup::SetLayoutVertical() {
    SetCellsAlongAxis(1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = rectChildren();
    int count = static_cast<int>(children.size());
    if (axis == 0) {
        // Sizes only; positions need both axes and are set in the vertical pass.
        for (RectTransform* child : children) {
            child->SetAnchors({0, 1}, {0, 1});
            child->SetSizeDelta(cellSize_);
        }
        return;
    }
    // With no children the upper bounds of the clamps below would fall under 1, which std::clamp
    // does not allow.
    if (count == 0) return;
    Rect r = rectTransform()->rect();
    int cellsX = 1, cellsY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellsX = constraintCount_;
        if (count > cellsX) cellsY = CeilDiv(count, cellsX);
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellsY = constraintCount_;
        if (count > cellsY) cellsX = CeilDiv(count, cellsY);
    } else {
        auto fit = [](float size, float pad, float cell, float gap) {
            if (cell + gap <= 0) return INT_MAX;
            return std::max(1, static_cast<int>(std::floor((size - pad + gap + 0.001f) / (cell + gap))));
        };
        cellsX = fit(r.width, padding().horizontal(), cellSize_.x, spacing_.x);
        cellsY = fit(r.height, padding().vertical(), cellSize_.y, spacing_.y);
    }
    // The corner value packs both sides: LowerLeft is 2, so cornerX is 0 (left) and cornerY is 1
    // (bottom).
    int cornerX = static_cast<int>(startCorner_) % 2;
    int cornerY = static_cast<int>(startCorner_) / 2;
    int perMainAxis, usedX, usedY;
    if (startAxis_ == Axis::Horizontal) {
        perMainAxis = cellsX;
        // Counts the cells the children occupy, not those that would fit, so alignment moves the
        // visible block: room for 10 by 10 with 4 children uses 4 by 1.
        usedX = std::clamp(cellsX, 1, count);
        usedY = std::clamp(cellsY, 1, CeilDiv(count, perMainAxis));
    } else {
        perMainAxis = cellsY;
        usedY = std::clamp(cellsY, 1, count);
        usedX = std::clamp(cellsX, 1, CeilDiv(count, perMainAxis));
    }
    float requiredX = usedX * cellSize_.x + (usedX - 1) * spacing_.x;
    float requiredY = usedY * cellSize_.y + (usedY - 1) * spacing_.y;
    float startX = GetStartOffset(0, requiredX);
    float startY = GetStartOffset(1, requiredY);
    for (int i = 0; i < count; ++i) {
        int x, y;
        if (startAxis_ == Axis::Horizontal) {
            x = i % perMainAxis;
            y = i / perMainAxis;
        } else {
            x = i / perMainAxis;
            y = i % perMainAxis;
        }
        // Mirrors the index inside the used block, so with 3 used columns, column 0 becomes column
        // 2.
        if (cornerX == 1) x = usedX - 1 - x;
        if (cornerY == 1) y = usedY - 1 - y;
        SetChildAlongAxis(children[i], 0, startX + (cellSize_.x + spacing_.x) * x, cellSize_.x);
        SetChildAlongAxis(children[i], 1, startY + (cellSize_.y + spacing_.y) * y, cellSize_.y);
    }
}

}  // namespace engine
