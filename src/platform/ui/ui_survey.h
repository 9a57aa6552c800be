#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/ui/rect_transform.h"

namespace quenvald {

// Something that reacts to a tap, and a point at which a tap really reaches it.
struct TapTarget {
    SceneObject* object = nullptr;
    Rect rect;
    Vec2 point{0};
};

// The interface as it stands at one moment: every element that shows or takes taps, in drawing order. Drawing, the
// finger and automated play all read this one list, so they cannot disagree. Everything is in canvas units from the
// screen's lower left. A survey is good until the next frame runs.
class UiSurvey final {
public:
    // By its canvas's sorting order, then by canvas, then by its place in the tree.
    struct Turn {
        int order = 0;
        int layer = 0;
        std::size_t arrival = 0;

        // NOLINTNEXTLINE(modernize-use-nullptr): a false alarm on defaulted comparisons
        auto operator<=>(const Turn&) const = default;
    };

    struct Entry {
        RectTransform* element = nullptr;
        // Null for a control that has no picture of its own.
        Graphic* graphic = nullptr;
        Rect clip;
        // That of the groups above it.
        float alpha = 1;
        bool takesTaps = false;
        Turn turn;
    };

    // Replaces what it held, in the same memory.
    void Take(std::span<Canvas* const> rootCanvases, const Rect& screen);

    // From back to front.
    const std::vector<Entry>& Entries() const { return _entries; }

    // The frontmost object that takes taps at a point, or null.
    SceneObject* HitTest(Vec2 point) const;

    // Whether the object or anything below it can be seen, or is an invisible area that takes taps: it is active, not
    // faded out or shrunk to nothing, and within the screen and its clips. It may still be covered.
    bool IsOnScreen(const SceneObject& object) const;
    std::vector<Graphic*> VisibleGraphics() const;

    // Where a tap reaches the object, its middle if possible. A part of a button, or a holder of one, stands for it.
    std::optional<Vec2> TapPoint(const SceneObject& object) const;
    // All that would react to a tap now, from back to front.
    std::vector<TapTarget> TapTargets() const;

private:
    std::vector<Entry> _entries;
};

}  // namespace quenvald
