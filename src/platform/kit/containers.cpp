/*
 * Builds the surfaces and groups that the kit's screens are made of. A builder adds an element to
 * its parent, gives it pictures or layout components and returns it for further chaining. AsColumn
 * and AsRow turn an existing surface into a container, while FillWidth and Overlay change how an
 * element is treated by its parent's layout. AddList joins these with a scroll view, whose content
 * becomes the column or row.
 */
#include "platform/kit/containers.h"

#include "platform/app/screen.h"

namespace quenvald::kit {
namespace {

constexpr Color Zenith = Color::Rgb(0x35247a);
constexpr Color Horizon = Color::Rgb(0xf09478);
constexpr Color CloudTint = White.WithAlpha(0.13f);

// Keeps a drag from a list or a paged menu that the scrim lies in. Where there is none it takes no drag, since that
// would cancel the tap of a finger that slips a little.
class DragShield final : public Component, public DragHandler {
public:
    bool AcceptsDrag(Axis /*axis*/) const override {
        // The search starts at the parent, as the shield is itself a DragHandler.
        const SceneObject* parent = Object().Parent();
        return parent && parent->FindInParents<DragHandler>();
    }

    // Taking the drag and doing nothing with it is what keeps it from the list behind.
    void Dragged(const PointerEvent& /*event*/) override {}
};

RectTransform& AddSurface(SceneObject& parent, std::string name, Sprite sprite, Vec2 size) {
    RectTransform& surface = AddElement(parent, std::move(name)).SetSize(size);
    surface.Add<Image>(sprite);
    return surface;
}

}  // namespace

RectTransform& AddCanvas(SceneObject& parent, std::string name, Layer layer) {
    // Layer values serve as plain sort orders, so Tutorial at 70 covers Explained at 40.
    return quenvald::AddCanvas(parent, std::move(name), static_cast<int>(layer)).Transform();
}

RectTransform& AddBackdrop(SceneObject& parent, std::string name) {
    // Overlay keeps a parent's layout from arranging the sky, which Fill then fits to the parent.
    RectTransform& sky = Overlay(AddElement(parent, std::move(name))).Fill();
    auto& dusk = sky.Add<Image>(Zenith);
    dusk.bottomColor = Horizon;
    dusk.takesTaps = true;
    const float width = ReferenceSize.x;
    AddElement(sky, "Stars").Place(Anchor::Top, {0, -60}, {width, 520}).Add<Image>(Sprite("ui/stars"));
    AddElement(sky, "LowCloud").Place(Anchor::Left, {8, -80}, {286, 121}).Add<Image>(Sprite("ui/cloud"), CloudTint);
    AddElement(sky, "HighCloud").Place(Anchor::Right, {-12, 70}, {234, 99}).Add<Image>(Sprite("ui/cloud"), CloudTint);
    AddElement(sky, "Hills").DockBottom(400).Add<Image>(Sprite("ui/hills"));
    return sky;
}

RectTransform& AddScrim(SceneObject& parent, std::string name) {
    RectTransform& scrim = Overlay(AddElement(parent, std::move(name))).Fill();
    // Taps are stopped by the image, drags by the shield.
    scrim.Add<Image>(Palette::Scrim).takesTaps = true;
    scrim.Add<DragShield>();
    return scrim;
}

RectTransform& AddRow(SceneObject& parent, std::string name, float gap) {
    RectTransform& row = AddElement(parent, std::move(name));
    row.Add<RowLayout>(gap);
    row.Add<SizeToContent>();
    return row;
}

RectTransform& AddColumn(SceneObject& parent, std::string name, float gap) {
    RectTransform& column = AddElement(parent, std::move(name));
    column.Add<ColumnLayout>(gap);
    column.Add<SizeToContent>();
    return FillWidth(column);
}

RectTransform& AddGrid(SceneObject& parent, std::string name, Vec2 cell, int columns, float gap) {
    RectTransform& grid = AddElement(parent, std::move(name));
    grid.Add<GridLayout>(cell, Vec2(gap), columns);
    grid.Add<SizeToContent>();
    return grid;
}

RectTransform& AddPanel(SceneObject& parent, std::string name, Vec2 size) {
    return AddSurface(parent, std::move(name), "ui/panel", size);
}

RectTransform& AddWell(SceneObject& parent, std::string name, Vec2 size) {
    return AddSurface(parent, std::move(name), "ui/well", size);
}

RectTransform& AddCard(SceneObject& parent, std::string name, Tone tone, Vec2 size) {
    return AddSurface(parent, std::move(name), CardSprite(tone), size);
}

RectTransform& AsColumn(RectTransform& surface, float gap, Insets padding) {
    surface.Add<ColumnLayout>(gap, Anchor::Top, padding);
    // Fits the height alone: a 640 by 200 panel stays 640 wide, and its 200 gives way to the
    // height of its children.
    surface.Add<SizeToContent>(Fit::Height);
    return surface;
}

RectTransform& AsRow(RectTransform& surface, float gap, Insets padding) {
    // Nothing here resizes the surface, so children wider than it do not widen it.
    surface.Add<RowLayout>(gap, Anchor::Left, padding);
    return surface;
}

RectTransform& FillWidth(RectTransform& element) {
    // FindOrAdd lets FillWidth and Overlay share one LayoutElement, in either order and however
    // often they are called.
    element.Object().FindOrAdd<LayoutElement>().flexible.x = 1;
    return element;
}

RectTransform& Overlay(RectTransform& element) {
    element.Object().FindOrAdd<LayoutElement>().ignoreLayout = true;
    return element;
}

ScrollView& AddList(SceneObject& parent, std::string name, Axis axis, float gap) {
    auto& list = AddElement(parent, std::move(name)).Fill().Add<ScrollView>(axis);
    const Insets padding = Insets::All(Gap::Medium);
    if (axis == Axis::Vertical) {
        AsColumn(list.Content(), gap, padding);
    } else {
        // AsColumn already fits the height, but AsRow fits nothing, so a sideways list needs this
        // to grow with its entries.
        AsRow(list.Content(), gap, padding).Add<SizeToContent>(Fit::Width);
    }
    return list;
}

}  // namespace quenvald::kit
