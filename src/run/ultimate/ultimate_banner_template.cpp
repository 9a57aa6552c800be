/*
 * Builds a banner on a screen canvas of its own and plays a single clip over it. The clip finds
 * the band, the icon and the title by their element names, and its closing event destroys the
 * root. Prewarm prepares the pictures and the title's glyphs beforehand, so its sizes and text
 * style have to agree with those in Build.
 */
#include "run/ultimate/ultimate_banner_template.h"

#include "framework/catalog/record_reader.h"
#include "framework/context/service_locator.h"
#include "framework/localization/localization_manager.h"
#include "platform/animation/animator.h"
#include "platform/app/application.h"
#include "platform/audio/audio_clip.h"
#include "platform/effects/ui_particles.h"
#include "platform/graphics/graphics.h"
#include "platform/kit/kit.h"
#include "platform/text/glyph_cache.h"

namespace quenvald {
namespace {

constexpr Vec2 BandSize{900, 210};
constexpr float BandTilt = 8;
constexpr float EdgeThickness = 10;
constexpr float RaysSize = 560;
constexpr kit::LabelStyle TitleStyle = kit::Style::Display.Tinted(kit::Palette::Gold);

const Animations& Sweep() {
    using Shape = AnimationClip::Shape;
    // The band opens to 1.1 of its height at 0.14 seconds, settles at 1 by 0.22 and closes from
    // 0.82 on, while the whole fades. The title rushes in from 700, drifts only 28 units between
    // 0.22 and 0.8 seconds, when it can be read, and rushes out on the other side.
    static const Animations sweep = MakeAnimations(
        {.clips = {
             AnimationClip("Sweep")
                 .Set<&CanvasGroup::alpha>("", {{0, 0}, {0.08f, 1}, {0.82f, 1}, {1, 0}}, Shape::Linear)
                 .Scale("Band", {{0, {1, 0}}, {0.14f, {1, 1.1f}}, {0.22f, 1}, {0.82f, 1}, {1, {1, 0.1f}}})
                 .Scale("Icon", {{0, 0.1f}, {0.18f, 1.15f}, {0.28f, 0.95f}, {0.8f, 1.05f}, {1, 1.4f}})
                 .Move("Title", {{0, {700, 0}}, {0.22f, {14, 0}}, {0.8f, {-14, 0}}, {1, {-700, 0}}}, Shape::Linear)
                 .Event(1, "Done")}});
    return sweep;
}

RectTransform& AddBand(RectTransform& canvas, Color color) {
    RectTransform& band = AddElement(canvas, "Band").PlaceCentre({0.5f, 0.6f}, Vec2(0), BandSize);
    // The tilt is on the band itself, so the edges, the streaks, the icon and the title lean with
    // it.
    band.Object().SetLocalRotation(BandTilt);
    band.Add<Image>(kit::Palette::Ink).bottomColor = kit::Palette::Violet;
    AddElement(band, "UpperEdge").DockTop(EdgeThickness).Add<Image>(color);
    AddElement(band, "LowerEdge").DockBottom(EdgeThickness).Add<Image>(color);
    // Their area is 210 - 50 = 160 high, which keeps them from starting on the edges.
    AddElement(band, "Streaks")
        .Add<UiParticles>(ParticleSettings{.sprite = "fx/streak",
                                           .playOnEnable = true,
                                           .rate = 60,
                                           .lifetime = 0.3f,
                                           .area = {BandSize.x, BandSize.y - 50},
                                           .direction = 180,
                                           .spread = 0,
                                           .speed = {900, 1500},
                                           .size = {60, 130},
                                           .faceMotion = true,
                                           .colors = {color, kit::Palette::Gold}});
    return band;
}

}  // namespace

void UltimateBannerTemplate::Read(RecordReader& in) {
    in.Field("icon", icon).Required();
    // Holds a translation key and not the words themselves.
    in.Field("title", title).Required().TextKey();
    in.Field("color", color);
}

void UltimateBannerTemplate::Prewarm() const {
    Atlas& atlas = App().graphics->atlas;
    atlas.Prewarm("ui/rays", Vec2(RaysSize));
    atlas.Prewarm(icon, Vec2(kit::IconSize::Huge));
    const auto& localizer = *FindComponent<ServiceLocator>()->Resolve<LocalizationManager>();
    // The glyphs depend on the language, so the key is translated first. That needs a
    // ServiceLocator in the scene that can resolve the LocalizationManager.
    PrewarmText(localizer.GetTranslation(title), kit::TextStyleOf(TitleStyle), GlyphSizes::Exact);
}

void UltimateBannerTemplate::Build(SceneObject& root) const {
    RectTransform& canvas = kit::AddCanvas(root, "UltimateBanner", kit::Layer::Screen);
    RectTransform& banner = AddElement(canvas, "Banner").Fill();
    banner.Add<CanvasGroup>().blocksTaps = false;
    kit::AddVignette(banner, "Heat", color.WithAlpha(0.55f));

    RectTransform& band = AddBand(banner, color);
    RectTransform& emblem = AddElement(band, "Icon").PlaceCentre(Anchor::Top, {0, 20}, Vec2(kit::IconSize::Huge));
    // Added before the picture, so that the rays lie behind it.
    kit::AddRays(emblem, "Rays", RaysSize);
    kit::AddIcon(emblem, "Picture", kit::IconSize::Huge, icon);
    kit::AddLabel(band, "Title", TitleStyle, title).Transform().PlaceCentre(Anchor::Bottom, {0, 58}, {640, 84});

    auto& animator = banner.Add<Animator>(Sweep());
    // Keeps the clip at its own pace, and the closing event on time, while the frame clock is
    // slowed or stopped.
    animator.unscaledTime = true;
    // The handler ignores which event it gets, as the clip has just the one. A second event in
    // Sweep would remove the banner early.
    animator.onEvent.Subscribe(root, [&root](Symbol /*done*/) { root.Destroy(); });
    PlaySound("hero/ultimate_call");
}

}  // namespace quenvald
