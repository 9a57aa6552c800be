/*
 * Climbs from the menu until a named object is on screen. Before each climb ClimbUntil buys hero
 * levels and fills empty gear slots, then starts a run and leaves it to Autoplay. Taps go through
 * TapEach, which pauses after each one so that the next finds the page at rest.
 */
#include "playtest/bot/climber.h"

#include <fmt/core.h>

#include "playtest/bot/bot.h"
#include "playtest/game_service.h"
#include "progression/gear/gear_registry.h"
#include "progression/wallet/player_registry.h"

namespace quenvald {
namespace {

constexpr int MostClimbs = 12;
// Longer than any page takes to slide, or any pop-up to close by itself.
constexpr float Pause = 1.2f;

void TapEach(Tester& tester, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        tester.Tap(name);
        tester.Wait(Pause);
    }
}

void BuyLevels(Tester& tester, const PlayerRegistry& wallet) {
    while (wallet.CanUpgradeHero()) {
        TapEach(tester, {"HeroNav", "LevelUp"});
        // One level may bring several pop-ups in a row, and they are closed before the next
        // purchase.
        while (tester.CanTap("PopUps//Continue")) {
            TapEach(tester, {"PopUps//Continue"});
        }
    }
}

void FillEmptySlots(Tester& tester, const GearRegistry& gear) {
    for (IGearProfile* stack : gear.GearProfiles()) {
        // Passes over gear that is not owned or whose slot is taken. Once an item is equipped,
        // later ones of its type are passed over too, even better ones.
        if (stack->count == 0 || gear.GetEquippedGearByType(gear.GetGearType(*stack))) continue;
        TapEach(tester, {"GearNav", "EquipmentTab"});
        tester.ScrollTo(stack->id);
        TapEach(tester, {stack->id, "Equip"});
    }
}

}  // namespace

void ClimbUntil(Tester& tester, std::string_view name) {
    // Looks before climbing, so nothing is touched if the object is there already. After 12 climbs
    // it looks once more before giving up.
    for (int climbs = 0; !tester.Sees(name); ++climbs) {
        if (climbs == MostClimbs) throw PlayError(fmt::format("{} never showed: {}", name, tester.Dump()));
        BuyLevels(tester, Service<PlayerRegistry>());
        FillEmptySlots(tester, Service<GearRegistry>());
        TapEach(tester, {"TowerNav", "Home/Play"});
        Autoplay(tester);
        tester.Wait(Pause);
    }
}

}  // namespace quenvald
