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
    // With the new page's number, as soon as it is chosen. Choosing the current page again raises nothing.
    Signal<int> onPageChangeStarted;
    // The same, late in the frame in which the page comes to rest, so listeners find everything on it in place.
    Signal<int> onPageChanged;
    // With the normalized position, whenever the pages move.
    Signal<float> onPositionChanged;

    // The page that it opens on, counted from 0, unless one is chosen before its first frame.
    int defaultPageIndex = 0;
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
    void Disabled() override;

    bool AcceptsDrag(Axis axis) const override { return axis == Axis::Horizontal && !swipeLocked; }
    void DragBegan(const PointerEvent& event) override;
    void Dragged(const PointerEvent& event) override;
    void DragEnded(const PointerEvent& event) override;

private:
    float PageWidth() const;
    float LastPosition() const;
    void MoveTo(float position);
    void SlideTo(int number);
    void Slide();

    Handle<RectTransform> _strip;
    std::vector<Handle<SceneObject>> _pages;
    DragMotion _drag;
    // In pages from the first.
    float _position = 0;
    float _slideFrom = 0;
    float _slideTime = 0;
    int _currentPage = 0;
    bool _arriving = false;
    bool _opened = false;
};

}  // namespace quenvald
