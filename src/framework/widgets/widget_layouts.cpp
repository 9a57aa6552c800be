/*
 * Assembles reusable widgets from kit parts, connects each controller to the parts it drives and
 * leaves texts, signals and later state to the caller. The locked overlay is a page cover with a
 * controller and a paragraph added. Page dots begin as an empty row with a template, from which
 * PageController makes a dot for each page.
 */
#include "framework/widgets/widget_layouts.h"

#include "framework/localization/translation_component.h"
#include "framework/widgets/ui_safe_area.h"
#include "platform/kit/kit.h"

namespace quenvald {
namespace {

constexpr float CoverPanelWidth = 560;

void BuildPageDot(SceneObject& object) {
    const kit::PageDot dot = kit::AddPageDot(object, "Dot");
    // The outer object takes the dot's size, since it is the one that sits in the row.
    object.Add<RectTransform>().SetSize(dot.root.Size());

    auto& icon = object.Add<PageIconController>();
    icon.focusImage = &dot.focused.Object();
    icon.unfocusImage = &dot.unfocused.Object();
}

}  // namespace

RectTransform& AddSafeArea(SceneObject& parent) {
    return AddElement(parent, "SafeArea").Fill().Add<UISafeArea>().Transform();
}

NotificationController& AddNotification(SceneObject& parent) {
    Image& badge = kit::AddBadge(parent, "Notification");
    auto& notification = badge.Object().Add<NotificationController>();
    notification.icon = &badge;
    // The icon is the controller's own object, so switching the mark off deactivates the object
    // that holds the controller too.
    notification.SetNotificationEnabled(false);
    return notification;
}

UIMenuTab& AddMenuTab(SceneObject& parent, std::string name, UIMenuTabSkin skin, Vec2 size) {
    const kit::ButtonParts parts =
        kit::AddBareButton(parent, std::move(name), size, kit::ButtonSprite(kit::Tone::Blue));

    auto& look = parts.root.Add<UIMenuTabSkinController>();
    // Added before the content row, so that it lies behind the icon and the caption.
    look.backer = &AddElement(parts.content, "Backer").Fill().Add<Image>(kit::ButtonSprite(kit::Tone::Plain));
    RectTransform& row = AddElement(parts.content, "Content").Fill({.left = 16, .top = 6, .right = 16, .bottom = 12});
    row.Add<RowLayout>(kit::Gap::Small);
    look.icon = &kit::AddIcon(row, "Icon", kit::IconSize::Small);
    look.tabLabel = &kit::AddSnugLabel(row, "Label");
    // The caption gets what the icon and the gap leave of the row. With 16 taken off at both
    // sides, a content area 264 wide gives a row of 232, from which those two are subtracted.
    look.tabLabel->Object().Get<SizeToContent>().maxWidth = row.Width() - kit::IconSize::Small - kit::Gap::Small;
    look.translationComponent = &look.tabLabel->Object().Add<TranslationComponent>();
    look.skin = std::move(skin);

    auto& tab = parts.root.Add<UIMenuTab>();
    tab.button = &parts.button;
    tab.skinController = &look;
    return tab;
}

PageController& AddPageDots(SceneObject& parent, std::string name) {
    auto& dots = kit::AddRow(parent, std::move(name), kit::Gap::Small).Add<PageController>();
    // The row itself holds the dots, so PageController::Initialize destroys whatever else is put
    // into it.
    dots.container = &dots.Object();
    dots.pageIconTemplate = {"PageDot", BuildPageDot};
    return dots;
}

LockedOverlayController& AddLockedOverlay(SceneObject& page) {
    const PageCover cover = AddPageCover(page, "LockedOverlay", "icons/lock");
    auto& overlay = cover.root.Add<LockedOverlayController>();
    // Has no text until the screen calls SetText with the reason.
    overlay.lockedText = &kit::AddParagraph(cover.panel, "Reason", kit::Style::Body.Sized(36));
    return overlay;
}

PageCover AddPageCover(SceneObject& page, std::string name, Sprite icon) {
    RectTransform& root = kit::Overlay(AddElement(page, std::move(name))).Fill();
    root.Object().SetActive(false);
    root.Add<Image>(kit::Palette::Scrim).takesTaps = true;

    RectTransform& panel = kit::AddPanel(root, "Panel", {CoverPanelWidth, 0});
    kit::AsColumn(panel, kit::Gap::Medium, Insets::All(40));
    kit::AddIcon(panel, "Icon", kit::IconSize::Large, icon);
    return {root, panel};
}

}  // namespace quenvald
