/*
 * Chooses an ability card by adding a random whim to a fixed worth and taking the highest sum.
 * PickCard goes through the cards that are shown, and WorthOf finds each one's worth by comparing
 * its icon with the table, with a bonus that grows as the hero loses hit points.
 */
#include "playtest/bot/ability_taste.h"

#include "platform/ui/image.h"
#include "run/screens/ability_choice/ability_items.h"
#include "run/screens/ability_choice/ability_selector_controller.h"
#include "run/stats/hero_stats.h"

namespace quenvald {
namespace {

struct Taste {
    const char* icon;
    float worth;
    // What it gains for a hero with no hit points left.
    float worthWhenHurt = 0;
};

// The bot knows abilities by their pictures.
constexpr Taste Tastes[] = {
    {"abilities/extra_bullet", 8},    {"abilities/attack", 7},   {"abilities/spread", 7},
    {"abilities/attack_speed", 7},    {"abilities/flame", 7},    {"abilities/lightning", 7},
    {"abilities/doppelganger", 6},    {"abilities/frost", 6},    {"abilities/critical", 6},
    {"abilities/maximize", 6},        {"abilities/pierce", 4},   {"abilities/side_arrows", 4},
    {"abilities/invulnerability", 6}, {"abilities/minimize", 3}, {"abilities/gold", 1},
    {"abilities/max_hp", 4, 7},       {"abilities/heal", 0, 16},
};
// Ranks an ability that the table lacks above pierce and below frost.
constexpr float WorthOfAnyOther = 5;
// Enough for a worth of 6 to beat an 8 now and then, but not for a 4 to beat a 7.
constexpr float Fickleness = 2.5f;

// The share of hit points lost runs from 0 at full health to 1 at none. At 30 of 100 it is 0.7, so
// healing is worth 0 + 16 * 0.7 = 11.2 and beats an extra bullet even with the highest whim, 10.5.
float WorthOf(const Sprite& icon, const HeroStats& hero) {
    const float hurt = InverseLerp(static_cast<float>(hero.maxHp), 0, static_cast<float>(hero.hp));
    for (const Taste& taste : Tastes) {
        if (icon == Sprite(taste.icon)) return taste.worth + taste.worthWhenHurt * hurt;
    }
    return WorthOfAnyOther;
}

}  // namespace

const Button* PickCard(const AbilitySelectorController& choice, const HeroStats& hero, RandomGenerator& whim) {
    const Button* best = nullptr;
    float bestWorth = 0;
    for (const AbilitySelectorItemController* card : choice.abilitySelectorItems) {
        if (!card->face->IsActiveAndEnabled()) continue;
        const float worth = WorthOf(card->face->icon->sprite, hero) + whim.Range(0.0f, Fickleness);
        // The first shown card is taken whatever its worth, so a lone healing card is still picked
        // at full health.
        if (!best || worth > bestWorth) {
            best = card->abilityButton;
            bestWorth = worth;
        }
    }
    return best;
}

}  // namespace quenvald
