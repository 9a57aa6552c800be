#include "run/scene/fight_pictures.h"

#include <algorithm>
#include <numbers>
#include <string_view>

#include "framework/context/service_locator.h"
#include "framework/localization/localization_manager.h"
#include "framework/localization/text_ids.h"
#include "platform/app/application.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/scene/world.h"
#include "platform/text/glyph_cache.h"
#include "platform/text/label.h"
#include "platform/ui/image.h"
#include "progression/catalog/ability_data.h"
#include "run/abilities/body_abilities.h"
#include "run/hero/hero_animation_controller.h"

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
    // The crosses that rise from a healed hero, from a fifth of their size to a little beyond it.
    {"hero/heal", 0.2f, 1.3f},
    {"weapons/", 1, 1.5f},
    {"weapons/", 1, 1.5f, PictureVariant::Silhouette},
    {"weapons/", 1, 1.5f, PictureVariant::Rim},
    {"bullets/"},
    {"phoenix/", 0.7f, 1},
    {"abilities/phoenix", 0.7f, 2},
    {"fx/", 0.17f, 2.9f},
    {"fx/ring", 4, 5.7f},
    // The wisps of a companion who enters from nearly nothing.
    {"fx/spark", 0.06f, 0.17f},
    {"enemies/fx/", 0.5f, 2},
    {"enemies/bar_", 1, 2},
    {"enemies/shadow", 0.7f, 2.9f},
    {"enemies/loot_halo", 0.7f, 2.9f},
    {"currency/soft", 0.04f, 0.8f},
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
const TextStyle LargestDamageNumber{.size = 96, .outline = 0.12f};
const TextStyle LargestEnemyHp{.size = 32, .outline = 0.13f};
const TextStyle LargestPraise{.size = 64, .outline = 0.13f};
// The word over a dodge, as it pops up.
const TextStyle LargestDodge{.size = 22 * CanvasUnitsPerWorldUnit * 1.2f};

// At every size that the atlas keeps between these shares of its natural size.
void PrewarmBetween(Sprite picture, float smallest, float largest, PictureVariant variant) {
    // The atlas keeps two sizes of a picture to each doubling.
    constexpr float Step = std::numbers::sqrt2_v<float>;
    for (float share = smallest;; share *= Step) {
        const float shown = std::min(share, largest);
        App().graphics->atlas.Prewarm(picture, Pictures().Info(picture).size * shown, variant);
        if (shown == largest) break;
    }
}

void Prewarm(const PictureGroup& group, const std::vector<Sprite>& pictures) {
    for (const Sprite picture : pictures) {
        if (!picture.Path().starts_with(group.prefix) || picture.Path() == Dais) continue;
        PrewarmBetween(picture, group.smallest, group.largest, group.variant);
    }
}

// A landing squashes the hero by as much as this.
constexpr float HeroSquash = 1.25f;
// A shot stretches the weapon by its own share, and the hero sways a little on top.
constexpr float WeaponSway = 1.1f;

void PrewarmHeroBetween(const SceneObject& hero, float smallest, float largest) {
    for (const SpriteRenderer* part : hero.FindAllInChildren<SpriteRenderer>()) {
        // What keeps one raster whatever its size needs nothing more.
        if (!part->sprite || part->rasterScale) continue;
        float reach = HeroSquash;
        if (const auto* punch = part->Object().FindInParents<WeaponScale>()) {
            reach = std::max({1.0f, punch->scale.x, punch->scale.y}) * WeaponSway;
        }
        for (const PictureVariant variant : {PictureVariant::Plain, PictureVariant::Silhouette, PictureVariant::Rim}) {
            PrewarmBetween(part->sprite, smallest, largest * reach, variant);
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
    PrewarmText(localizer.GetTranslation("UI_Hero_Dodge"), LargestDodge, GlyphSizes::Stepped);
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

void PrewarmAbilityNames(const SceneObject& view, std::span<const AbilityData* const> abilities) {
    PrewarmView(view);
    const auto& localizer = *FindComponent<ServiceLocator>()->Resolve<LocalizationManager>();
    for (const Label* label : view.FindAllInChildren<Label>()) {
        for (const AbilityData* ability : abilities) {
            PrewarmText(localizer.GetTranslation(ability->title), label->style, GlyphSizes::Exact);
        }
    }
}

void PrewarmGrownHero(const SceneObject& hero, float scale) {
    PrewarmHeroBetween(hero, scale, scale);
}

void PrewarmHeroReach(const SceneObject& hero, std::span<const AbilityData* const> abilities) {
    const Vec2 reach = HeroScaleReach(abilities);
    PrewarmHeroBetween(hero, reach.x, reach.y);
}

bool FightPicturesAreReady() {
    const Atlas& atlas = App().graphics->atlas;
    return !atlas.IsPrewarming() && !(HasTextToPrewarm() && atlas.IsDrawn());
}

void PrewarmView(const SceneObject& view, float largestScale) {
    for (const Image* image : view.FindAllInChildren<Image>()) {
        image->Prewarm();
    }
    for (const Label* label : view.FindAllInChildren<Label>()) {
        const std::string text = label->PlainText();
        PrewarmText(Digits, label->style, GlyphSizes::Exact);
        PrewarmText(text, label->style, GlyphSizes::Exact);
        // A label blown up beyond a little takes the stepped sizes.
        if (largestScale <= 1) continue;
        TextStyle blownUp = label->style;
        blownUp.size *= largestScale;
        PrewarmText(Digits, blownUp, GlyphSizes::Stepped);
        PrewarmText(text, blownUp, GlyphSizes::Stepped);
    }
}

}  // namespace quenvald
