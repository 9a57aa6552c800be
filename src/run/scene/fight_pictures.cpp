#include "run/scene/fight_pictures.h"

#include <numbers>
#include <string_view>

#include "platform/app/application.h"
#include "platform/graphics/graphics.h"
#include "platform/text/glyph_cache.h"
#include "platform/text/text_style.h"

namespace quenvald {
namespace {

// The pictures whose path begins like this, and the shares of their natural size between which they are shown.
struct PictureGroup {
    std::string_view prefix;
    float smallest = 1;
    float largest = 1;
    PictureVariant variant = PictureVariant::Plain;
};

constexpr PictureGroup FightPictures[] = {
    {"hero/", 0.7f, 1.5f},
    {"hero/", 1, 1.5f, PictureVariant::Silhouette},
    {"hero/", 1, 1.5f, PictureVariant::Rim},
    {"weapons/", 1, 1.5f},
    {"bullets/"},
    {"phoenix/", 0.7f, 1},
    {"abilities/phoenix", 0.7f, 2},
    {"fx/", 0.17f, 2.9f},
    {"fx/ring", 4, 5.7f},
    {"fx/glow", 8, 8},
    {"enemies/fx/", 0.5f, 2},
    {"enemies/bar_", 1, 2},
    {"enemies/shadow", 0.7f, 2.9f},
    {"enemies/loot_halo", 0.7f, 2.9f},
    {"currency/soft", 0.08f, 0.8f},
    {"ui/rays", 0.08f, 1.5f},
    {"ui/glow", 4, 4},
};
constexpr PictureGroup RouletteIcons{"abilities/", 0.7f, 1.5f};
const TextStyle LargestDamageNumber{.size = 72, .outline = 0.12f};

void Prewarm(const PictureGroup& group, const std::vector<Sprite>& pictures) {
    // The atlas keeps two sizes of a picture to each doubling.
    constexpr float Step = std::numbers::sqrt2_v<float>;
    for (const Sprite picture : pictures) {
        if (!picture.Path().starts_with(group.prefix)) continue;
        for (float share = group.smallest; share <= group.largest; share *= Step) {
            App().graphics->atlas.Prewarm(picture, Pictures().Info(picture).size * share, group.variant);
        }
    }
}

}  // namespace

void PrewarmFightPictures(GameMode mode) {
    Atlas& atlas = App().graphics->atlas;
    const std::vector<Sprite> pictures = Pictures().List();
    for (const PictureGroup& group : FightPictures) {
        Prewarm(group, pictures);
    }
    if (mode == GameMode::ENDLESS) Prewarm(RouletteIcons, pictures);
    // The flash of a hit.
    atlas.Prewarm("ui/vignette", App().screen.CanvasSize());
    PrewarmText("-0123456789", LargestDamageNumber, GlyphSizes::Stepped);
    atlas.Clear();
}

}  // namespace quenvald
