/*
 * Sizes and places a branch of elements from the top down. LayOutNow climbs through the enabled
 * groups that enclose an object, and LayOutBranch then settles an element's own size, lets its
 * group arrange the members and goes on to the children, which so find their room already decided.
 * Wishes travel the other way: a group's preferred size is built from WidthOf and HeightOf, which
 * ask nested groups and graphics in turn.
 */
#include "platform/ui/layout.h"

#include "platform/ui/graphic.h"

namespace quenvald {
namespace {

// Not "running": a branch may be laid out before it is first shown.
template <class T>
T* IfEnabled(const Handle<T>& handle) {
    // An empty handle and a disabled component give the same answer, so switching a component off
    // makes the layout behave as if it were absent.
    T* component = handle.Get();
    return component && component->IsComponentEnabled() ? component : nullptr;
}

float FittedWidth(const RectTransform& element) {
    const SizeToContent* sizer = IfEnabled(element.parts.sizeToContent);
    if (!sizer || sizer->fit == Fit::Height) return element.Width();
    float width = 0;
    if (const LayoutGroup* group = IfEnabled(element.parts.layout)) {
        width = group->PreferredWidth();
    } else if (const Graphic* graphic = IfEnabled(element.parts.graphic)) {
        width = graphic->PreferredWidth();
    }
    // Without a maxWidth the width is compared with itself. A text that asks for 500 under a
    // maxWidth of 300 gets 300, and its height is then asked for at 300.
    return std::min(width, sizer->maxWidth.value_or(width));
}

float FittedHeight(const RectTransform& element, float width) {
    const SizeToContent* sizer = IfEnabled(element.parts.sizeToContent);
    if (!sizer || sizer->fit == Fit::Width) return element.Height();
    if (const LayoutGroup* group = IfEnabled(element.parts.layout)) return group->PreferredHeight(width);
    const Graphic* graphic = IfEnabled(element.parts.graphic);
    return graphic ? graphic->PreferredHeight(width) : 0;
}

bool TakesRoom(const RectTransform& element) {
    const LayoutElement* wishes = IfEnabled(element.parts.layoutElement);
    return element.Object().IsActiveSelf() && !element.Object().IsDoomed() && !(wishes && wishes->ignoreLayout);
}

// The width is written first because the height of wrapped content is asked for at the width that
// the element has by then.
void FitToContent(RectTransform& element) {
    const SizeToContent* sizer = IfEnabled(element.parts.sizeToContent);
    if (!sizer) return;
    if (sizer->fit != Fit::Height) element.SetWidth(FittedWidth(element));
    if (sizer->fit != Fit::Width) element.SetHeight(FittedHeight(element, element.Width()));
}

void LayOutBranch(SceneObject& object, bool parentArranges) {
    LayoutGroup* group = nullptr;
    if (auto* element = object.Find<RectTransform>()) {
        // A member that takes room in an arranging parent has just been sized by Assign, and
        // fitting it again here would undo a stretched or shared size. One that ignores the layout
        // still fits itself.
        if (!parentArranges || !TakesRoom(*element)) FitToContent(*element);
        group = IfEnabled(element->parts.layout);
        if (group) group->Arrange();
    }
    for (const auto& child : object.Children()) {
        if (child->IsActiveSelf()) LayOutBranch(*child, group != nullptr);
    }
}

}  // namespace

void LayoutElement::Attached() {
    // The base call finds or adds the rectangle that Transform() dereferences, so it has to come
    // before the handle is recorded.
    UiComponent::Attached();
    Transform().parts.layoutElement = this;
}

void SizeToContent::Attached() {
    UiComponent::Attached();
    Transform().parts.sizeToContent = this;
}

void LayoutGroup::Attached() {
    UiComponent::Attached();
    Transform().parts.layout = this;
}

std::vector<RectTransform*> LayoutGroup::Members() const {
    std::vector<RectTransform*> members;
    members.reserve(Object().ChildCount());
    for (const auto& child : Object().Children()) {
        auto* element = child->Find<RectTransform>();
        if (element && TakesRoom(*element)) members.push_back(element);
    }
    return members;
}

void LayoutGroup::Assign(RectTransform& member, Vec2 corner, Vec2 size) {
    // The corner is measured downward but rectangles have y up, hence the signs. Corner {10, 20}
    // with size {100, 50} gives a slot from {10, -70} to {110, -20}, and a centred pivot lands at
    // {60, -45} from the parent's top left.
    const Rect slot{{corner.x, -corner.y - size.y}, {corner.x + size.x, -corner.y}};
    if (member.parts.slot != slot) {
        member.SetAnchors(Anchor::TopLeft, Anchor::TopLeft).SetAnchoredPosition(slot.min + size * member.Pivot());
        // Recorded last, since SetAnchors clears the slot.
        member.parts.slot = slot;
    }
    // Runs even when the slot is unchanged, so a member that was moved keeps its place but gets
    // its assigned size back.
    member.SetSizeDelta(size);
}

Vec2 LayoutGroup::CornerOf(Vec2 blockSize) const {
    // In a group 300 wide with 10 of padding on both sides, a block of 200 leaves 80 to spare, and
    // centring starts it at 10 + 40 = 50. The spare room is negative when the block is too large,
    // which then spills over according to the same alignment.
    const Vec2 spare = Transform().Size() - padding.Total() - blockSize;
    return Vec2(padding.left, padding.top) + spare * Vec2(alignment.x, 1 - alignment.y);
}

Vec2 LayoutGroup::FlexibilityOf(const RectTransform& element) {
    const LayoutElement* wishes = IfEnabled(element.parts.layoutElement);
    return wishes ? wishes->flexible : Vec2(0);
}

// A flexible element's present size is the group's own doing, so it must not count as a wish.
float LayoutGroup::WidthOf(const RectTransform& element) {
    const LayoutElement* wishes = IfEnabled(element.parts.layoutElement);
    // A stated preference comes before everything else, including the sizer's maxWidth.
    if (wishes && wishes->preferredWidth) return *wishes->preferredWidth;
    const SizeToContent* sizer = IfEnabled(element.parts.sizeToContent);
    const bool fitted = sizer && sizer->fit != Fit::Height;
    return !fitted && FlexibilityOf(element).x > 0 ? 0 : FittedWidth(element);
}

float LayoutGroup::HeightOf(const RectTransform& element, float width) {
    const LayoutElement* wishes = IfEnabled(element.parts.layoutElement);
    if (wishes && wishes->preferredHeight) return *wishes->preferredHeight;
    const SizeToContent* sizer = IfEnabled(element.parts.sizeToContent);
    const bool fitted = sizer && sizer->fit != Fit::Width;
    return !fitted && FlexibilityOf(element).y > 0 ? 0 : FittedHeight(element, width);
}

void LayOutNow(SceneObject& object) {
    // A member's size and place come from its group.
    const SceneObject* parent = object.Parent();
    const RectTransform* outer = parent ? parent->Find<RectTransform>() : nullptr;
    // An inactive object takes no room in its parent's group, so the climb ends there and the
    // object is laid out by itself.
    if (outer && IfEnabled(outer->parts.layout) && object.IsActiveSelf()) return LayOutNow(outer->Object());
    LayOutBranch(object, false);
}

}  // namespace quenvald
