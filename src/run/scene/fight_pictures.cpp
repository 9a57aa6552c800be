#include "run/scene/fight_pictures.h"

#include <algorithm>
#include <numbers>
#include <string_view>

#include "framework/context/service_locator.h"
#include "framework/localization/localization_manager.h"
#include "framework/localization/text_ids.h"
#include "platform/app/application.h"
#include "platform/graphics/graphics.h"
#include "platform/scene/world.h"
#include "platform/text/glyph_cache.h"
#include "platform/text/label.h"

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
    {"weapons/", 1, 1.5f, PictureVariant::Silhouette},
    {"weapons/", 1, 1.5f, PictureVariant::Rim},
    {"bullets/"},
    {"phoenix/", 0.7f, 1},
    {"abilities/phoenix", 0.7f, 2},
    {"fx/", 0.17f, 2.9f},
    {"fx/ring", 4, 5.7f},
    {"enemies/fx/", 0.5f, 2},
    {"enemies/bar_", 1, 2},
    {"enemies/shadow", 0.7f, 2.9f},
    {"enemies/loot_halo", 0.7f, 2.9f},
    {"currency/soft", 0.08f, 0.8f},
    {"enemies/bubble"},
    {"enemies/charge"},
    {"ui/rays", 0.08f, 0.7f},
    {"ui/glow"},
    {"ui/vignette"},
    {"ui/ring_"},
    {"ui/fill_"},
    {"icons/pause", 0.7f, 1},
};
constexpr PictureGroup RouletteIcons{"abilities/", 0.7f, 1.5f};
// It is only the menu's hero who stands on it.
constexpr std::string_view Dais = "hero/dais";

constexpr std::string_view Digits = "-,0123456789";
const TextStyle LargestDamageNumber{.size = 72, .outline = 0.12f};
const TextStyle LargestEnemyHp{.size = 32, .outline = 0.13f};
const TextStyle LargestPraise{.size = 64, .outline = 0.13f};

void Prewarm(const PictureGroup& group, const std::vector<Sprite>& pictures) {
    // The atlas keeps two sizes of a picture to each doubling.
    constexpr float Step = std::numbers::sqrt2_v<float>;
    for (const Sprite picture : pictures) {
        if (!picture.Path().starts_with(group.prefix) || picture.Path() == Dais) continue;
        for (float share = group.smallest;; share *= Step) {
            const float shown = std::min(share, group.largest);
            App().graphics->atlas.Prewarm(picture, Pictures().Info(picture).size * shown, group.variant);
            if (shown == group.largest) break;
        }
    }
}

void PrewarmFightTexts() {
    PrewarmText(Digits, LargestDamageNumber, GlyphSizes::Stepped);
    PrewarmText(Digits, LargestEnemyHp, GlyphSizes::Stepped);
    const auto& localizer = *FindComponent<ServiceLocator>()->Resolve<LocalizationManager>();
    for (const char* key :
         {TextIDs::PraiseAmazing, TextIDs::PraiseAwesome, TextIDs::PraiseGreat, TextIDs::PraiseNice}) {
        PrewarmText(localizer.GetTranslation(key), LargestPraise, GlyphSizes::Stepped);
    }
}

}  // namespace

void PrewarmFightPictures(GameMode mode) {
    App().graphics->atlas.ClearIfCrowded();
    const std::vector<Sprite> pictures = Pictures().List();
    for (const PictureGroup& group : FightPictures) {
        Prewarm(group, pictures);
    }
    if (mode == GameMode::ENDLESS) Prewarm(RouletteIcons, pictures);
    PrewarmFightTexts();
}

void PrewarmCounters(const SceneObject& view, float largestScale) {
    for (const Label* label : view.FindAllInChildren<Label>()) {
        PrewarmText(Digits, label->style, GlyphSizes::Exact);
        // A label blown up beyond a little takes the stepped sizes.
        if (largestScale <= 1) continue;
        TextStyle blownUp = label->style;
        blownUp.size *= largestScale;
        PrewarmText(Digits, blownUp, GlyphSizes::Stepped);
    }
}

}  // namespace quenvald
