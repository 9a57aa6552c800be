#pragma once

#include <string>
#include <vector>

#include "platform/core/signal.h"
#include "platform/ui/drag_motion.h"
#include "platform/ui/pointer_handlers.h"
#include "platform/ui/rect_transform.h"

namespace quenvald {

// Pages side by side, each as large as the menu and numbered from 1. A swipe turns one page; a header click slides to
// any. All pages stay active, and those out of sight are not drawn.
class PagedMenu final : public UiComponent, public DragHandler {
public:
    // Both come with the new page's number, in this order, as soon as it is chosen and before the slide. Choosing the
    // current page again raises neither.
    Signal<int> onPageChangeStarted;
    Signal<int> onPageChanged;
    // With the normalized position, whenever the pages move.
    Signal<float> onPositionChanged;

    // The page that it opens on, unless one is chosen before it starts.
    int defaultPage = 1;
    // Header clicks work regardless.
    bool swipeLocked = false;

    RectTransform& AddPage(std::string name);
    int PageCount() const { return static_cast<int>(_pages.size()); }
    SceneObject& Page(int number) const;

    // 0 until the menu has started or a page was chosen.
    int CurrentPage() const { return _currentPage; }
    // 0 at the first page, 1 at the last.
    float NormalizedPosition() const;

    // Slides to a page; before the menu's first frame it is there at once. A number that is no page's is ignored.
    void ClickHeader(int number);
    void JumpToPage(int number);

    void Attached() override;
    void LateUpdate() override;
    void Disabled() override { _drag.End(); }

    bool AcceptsDrag(Axis axis) const override { return axis == Axis::Horizontal && !swipeLocked; }
    void DragBegan(const PointerEvent& event) override;
    void Dragged(const PointerEvent& event) override;
    void DragEnded(const PointerEvent& event) override;

private:
    float PageWidth() const;
    float Range() const;
    void MoveTo(float position);
    void Choose(int number);

    Handle<RectTransform> _strip;
    std::vector<Handle<SceneObject>> _pages;
    DragMotion _drag;
    // In pages from the first.
    float _position = 0;
    int _currentPage = 0;
    bool _opened = false;
};

}  // namespace quenvald
