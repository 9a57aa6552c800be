#include "platform/kit/ad_placeholder.h"

#include "platform/app/application.h"
#include "platform/kit/kit.h"
#include "platform/time/time.h"

namespace quenvald::kit {
namespace {

constexpr float OrbitRadius = 232;
// In radians a second.
constexpr float OrbitSpeed = 0.9f;
constexpr float SwayDegrees = 14;
// From the top of the safe area.
constexpr float TopMargin = 90;

void AddCarousel(SceneObject& screen, AdPlaceholder& ad) {
    RectTransform& stage = AddElement(screen, "Carousel").PlaceCentre(Anchor::Centre, {0, -10}, Vec2(0));
    AddRays(stage, "Rays", 700);
    AddIcon(stage, "Emblem", IconSize::Huge, "icons/app");
    for (const char* picture :
         {"currency/soft", "currency/hard", "icons/heart", "currency/goldenapples", "currency/energy", "icons/star"}) {
        ad.treasures.push_back(&AddIcon(stage, "Treasure", IconSize::Tile, picture).Transform());
    }
}

}  // namespace

void AdPlaceholder::Show(AdKind kind) {
    _elapsed = 0;
    rewardHint->SetActive(kind == AdKind::RewardedVideo);
    // The inset is in pixels and the layout in canvas units: 100 pixels at 2 per unit put the
    // controls at -90 - 50 = -140.
    const float notch = App().screen.topInset / App().screen.PixelsPerCanvasUnit();
    for (RectTransform* control : topControls) {
        control->SetAnchoredPosition({control->AnchoredPosition().x, -TopMargin - notch});
    }
    // Drawn before the screen appears, so that it does not open on the last moment of an earlier
    // showing.
    ShowMoment();
    Object().SetActive(true);
}

void AdPlaceholder::Update() {
    _elapsed += Time::UnscaledDeltaTime();
    ShowMoment();
    if (_elapsed >= Duration || !_pellix->IsShowing()) Finish(true);
}

void AdPlaceholder::ShowMoment() {
    progress->fillAmount = Clamp01(1 - _elapsed / Duration);
    // Rounded up, so 4.2 seconds left reads 5, and 0 comes when the time is up.
    countdown->SetNumber(TruncateToInt(std::ceil(Duration - _elapsed)));
    // The angle falls with time, which turns the ring clockwise.
    float angle = -_elapsed * OrbitSpeed;
    for (RectTransform* treasure : treasures) {
        treasure->SetAnchoredPosition(Vec2(std::cos(angle), std::sin(angle)) * OrbitRadius);
        // A treasure sways four times per turn, up to 14 degrees either way.
        treasure->Object().SetLocalRotation(std::sin(angle * 4) * SwayDegrees);
        // Spaces the treasures evenly; six of them stand 60 degrees apart.
        angle += 2 * Pi / static_cast<float>(treasures.size());
    }
}

void AdPlaceholder::Finish(bool watchedToEnd) {
    Object().SetActive(false);
    _pellix->FinishShowing(watchedToEnd);
}

AdPlaceholder& BuildAdPlaceholder(SceneObject& canvas, PellixStandIn& pellix) {
    SceneObject& screen = AddBackdrop(canvas, "Advertisement");
    auto& ad = screen.Add<AdPlaceholder>(pellix);
    AddCarousel(screen, ad);

    const Meter timer = AddRing(screen, "Timer", 104);
    timer.root.PlaceCentre(Anchor::TopLeft, {80, -TopMargin}, timer.root.Size());
    ad.progress = &timer.fill;
    ad.countdown = &timer.label;

    const IconButton close = AddIconButton(screen, "CloseAd", "icons/close", Tone::Red);
    close.root.PlaceCentre(Anchor::TopRight, {-80, -TopMargin}, close.root.Size());
    close.button.onClick.Subscribe(ad, &AdPlaceholder::Skip);
    ad.topControls = {&timer.root, &close.root};

    const Ribbon ribbon = AddRibbon(screen, "Ribbon", {});
    ribbon.root.PlaceCentre(Anchor::Centre, {0, 380}, ribbon.root.Size());
    ribbon.title.SetText("Advertisement");

    RectTransform& notice = AsColumn(AddPanel(screen, "Notice"), Gap::Small);
    notice.PlaceCentre(Anchor::Centre, {0, -440}, notice.Size());
    AddParagraph(notice, "Placeholder", Style::Heading).SetText("This is only a placeholder");
    Label& hint = AddParagraph(notice, "RewardHint");
    hint.SetText("Watch to the end for your reward.");
    ad.rewardHint = &hint.Object();
    return ad;
}

}  // namespace quenvald::kit
