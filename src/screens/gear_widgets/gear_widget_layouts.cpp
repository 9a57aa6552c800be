/*
 * Builds the gear widgets that several screens share: the framed picture, the copies bar and the
 * rarity ladder. Each function adds a named child, puts a controller on it and points that
 * controller at its parts. Looks that change later are drawn by subscribers to the controllers'
 * signals, so the controllers know nothing of colours or sprites.
 */
#include "screens/gear_widgets/gear_widget_layouts.h"

#include "platform/kit/kit.h"
#include "screens/gear_widgets/rarity_stack_controller.h"

namespace quenvald {
namespace {

constexpr float RungIconSize = 36;
constexpr float FadedRung = 0.55f;

void BuildRung(SceneObject& root) {
    auto& rung = root.Add<RarityStackItemController>();
    auto& marker = AddElement(root, "Marker").Fill().Add<Image>(kit::CardSprite(kit::Tone::Plain));
    marker.borderScale = 0.6f;
    rung.image = &kit::AddIcon(root, "Gem", RungIconSize);
    rung.image->Transform().PlaceCentre(Anchor::Left, {30, 1}, Vec2(RungIconSize));
    rung.titleLabel = &kit::AddLabel(root, "Title", kit::Style::Note.Left());
    rung.titleLabel->Transform().Fill({.left = 56, .right = kit::Gap::Small});

    // The captures refer to the components themselves, not to the local names, so they stay valid
    // after BuildRung returns. Each subscription holds its own copy of draw.
    const auto draw = [&rung, &marker](bool selected) {
        marker.Object().SetActive(selected);
        rung.image->SetAlpha(selected ? 1 : FadedRung);
        rung.titleLabel->color = selected ? kit::Palette::Gold : kit::Palette::Lilac;
    };
    rung.onSelected.Subscribe(rung, [draw] { draw(true); });
    rung.onUnselected.Subscribe(rung, [draw] { draw(false); });
    // The signals tell only of later calls, so the first look has to be drawn by hand.
    draw(false);
}

}  // namespace

GearContainer& AddGearContainer(SceneObject& parent, std::string name, float size) {
    RectTransform& root = AddElement(parent, std::move(name)).SetSize(Vec2(size));
    auto& container = root.Add<GearContainer>();
    container.outline = &kit::AddIcon(root, "Frame");
    container.outline->Transform().Fill();
    container.icon = &kit::AddIcon(root, "Icon");
    // Set as shares of the frame, so the icon follows any resize: 78% each way, or about 148 in a
    // frame of 190.
    container.icon->Transform().Stretch({0.11f, 0.13f}, {0.89f, 0.91f});
    return container;
}

GearProgressBar& AddGearProgressBar(SceneObject& parent, std::string name, Vec2 size) {
    const kit::Meter meter = kit::AddBar(parent, std::move(name), kit::Tone::Blue, size);
    auto& bar = meter.root.Add<GearProgressBar>();
    bar.progressText = &meter.label;
    bar.progressText->SetText("{0}/{1}");
    // Captures the fill itself, as meter is a local that ends with this function. With 3 of 2
    // copies the share is 1.5: the fill stops at 1 and turns green. With 1 of 2 it is half full
    // and blue.
    bar.onProgress.Subscribe(meter.fill, [&fill = meter.fill](float share) {
        fill.fillAmount = std::min(share, 1.0f);
        fill.sprite = kit::FillSprite(share >= 1 ? kit::Tone::Green : kit::Tone::Blue);
    });
    return bar;
}

RarityStackController& AddRarityStack(SceneObject& parent, std::string name, Vec2 size) {
    RectTransform& root = AddElement(parent, std::move(name)).SetSize(size);
    auto& column = root.Add<ColumnLayout>();
    column.stretchAcross = true;
    column.shareEqually = true;

    auto& stack = root.Add<RarityStackController>();
    stack.itemContainer = &root.Object();
    stack.itemTemplate = {"Rung", BuildRung};
    return stack;
}

}  // namespace quenvald
