/*
 * Anchors the element to the screen's safe area, and sets the anchors again only when that area's
 * fractions of the screen change.
 */
#include "framework/widgets/ui_safe_area.h"

#include "platform/app/application.h"

namespace quenvald {

void UISafeArea::Refresh() {
    const Screen& screen = App().screen;
    const Rect area{screen.SafeArea().min / screen.size, screen.SafeArea().max / screen.size};
    if (area.min == _lastSafeArea.min && area.max == _lastSafeArea.max) return;
    _lastSafeArea = area;
    Transform().SetAnchors(area.min, area.max);
}

}  // namespace quenvald
