#pragma once

#include <optional>
#include <vector>

#include "platform/ui/rect_transform.h"

namespace quenvald {

// Tells the parent's layout group how to size this element, in place of the size that it has or that its content asks.
class LayoutElement final : public UiComponent {
public:
    std::optional<float> preferredWidth;
    std::optional<float> preferredHeight;
    // Along a row or column: its share of the room that is left over, or lacking. Across: above 0, it fills the group.
    Vec2 flexible{0};
    // Leaves it to its own anchors, as for a background or a badge.
    bool ignoreLayout = false;

    void Attached() override;
};

enum class Fit { Width, Height, Both };

// Sizes an element, about its pivot, to what its layout group or else its graphic asks for. With Fit::Height a text
// wraps at the width that it is given and grows downward, and so does a list's content.
class SizeToContent final : public UiComponent {
public:
    explicit SizeToContent(Fit axes = Fit::Both) : fit(axes) {}

    Fit fit;
    // The content gets no wider than this; a text wraps instead.
    std::optional<float> maxWidth;

    void Attached() override;
};

// Places its object's active children at the end of every frame. A child keeps the size that it has, unless it carries
// a SizeToContent or a LayoutElement or the group stretches it. A child is touched only when its slot changes, so one
// that is moved by hand or by a tween stays moved.
class LayoutGroup : public UiComponent {
public:
    Insets padding;
    // Where the children gather when they do not fill the group.
    Vec2 alignment = Anchor::Centre;

    virtual float PreferredWidth() const = 0;
    virtual float PreferredHeight(float width) const = 0;
    virtual void Arrange() = 0;

    void Attached() override;

protected:
    std::vector<RectTransform*> Members() const;
    // Corners are top left ones, measured rightward and downward from the group's.
    static void Assign(RectTransform& member, Vec2 corner, Vec2 size);
    Vec2 CornerOf(Vec2 blockSize) const;

    // The size that an element wants in a group.
    static float WidthOf(const RectTransform& element);
    static float HeightOf(const RectTransform& element, float width);
    static Vec2 FlexibilityOf(const RectTransform& element);
};

// What rows and columns share.
class LinearLayout : public LayoutGroup {
public:
    float spacing = 0;
    // Makes every child as tall as the row, or as wide as the column.
    bool stretchAcross = false;
    // Gives every child an equal part of the row's width, or of the column's height.
    bool shareEqually = false;

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void Arrange() override;

protected:
    LinearLayout(int axis, float gap, Vec2 gathering, Insets margins);

private:
    struct Cell {
        RectTransform* member;
        Vec2 size{0};
    };

    std::vector<Cell> Measure(std::optional<float> width, std::optional<float> height) const;
    void Distribute(std::vector<Cell>& cells, int axis, float outerSize) const;
    float Extent(const std::vector<Cell>& cells, int axis) const;

    int _axis;
};

// Left to right.
class RowLayout final : public LinearLayout {
public:
    explicit RowLayout(float gap = 0, Vec2 gathering = Anchor::Centre, Insets margins = {})
        : LinearLayout(0, gap, gathering, margins) {}
};

// Top to bottom.
class ColumnLayout final : public LinearLayout {
public:
    explicit ColumnLayout(float gap = 0, Vec2 gathering = Anchor::Top, Insets margins = {})
        : LinearLayout(1, gap, gathering, margins) {}
};

// Equal cells in reading order.
class GridLayout final : public LayoutGroup {
public:
    explicit GridLayout(Vec2 cell, Vec2 gap = Vec2(0), int columnCount = 0);

    Vec2 cellSize;
    Vec2 spacing;
    // With 0, as many as fit.
    int columns;
    // Aligns a short row by itself, as for a handful of rewards, instead of keeping it in the columns.
    bool alignShortRow = false;

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void Arrange() override;

private:
    int ColumnsIn(float width) const;
    Vec2 BlockSize(int cellCount, int columnCount) const;
};

// Lays out a branch now, for code that must measure it before the frame ends. The object itself may be inactive.
// Children that are waiting to be destroyed take no room.
void LayOutNow(SceneObject& object);

}  // namespace quenvald
