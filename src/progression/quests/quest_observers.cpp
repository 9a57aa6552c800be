/*
 * Turns game events and registry signals into progress on daily objectives. Each OnInitialized
 * subscribes its observer; when the source fires, the handler passes Count an amount and a test on
 * the objective, or counts one where nothing has to match. A filter left unset in an objective
 * accepts everything.
 */
#include "progression/quests/quest_observers.h"

#include "framework/events/event_dispatcher.h"
#include "progression/events/progression_events.h"
#include "progression/gear/gear_registry.h"
#include "progression/wallet/player_registry.h"

namespace quenvald {
namespace {

// No rarity lets all gear through.
bool MatchesRarity(const QuestServices& services, const std::string& gearId, const RarityData* rarity) {
    if (!rarity) return true;
    const GearData* gear = services.database->Current().GetGearById(gearId);
    // Rarities are compared by address, so both sides must be the same object; gear that the
    // catalog lacks matches no set rarity.
    return gear && &services.gearRegistry->GetRarity(*gear) == rarity;
}

}  // namespace

void ChestOpenedQuestObserver::OnInitialized() {
    services.eventDispatcher->Add<ChestOpenedEvent>(*this, [this](const ChestOpenedEvent& opened) {
        Count(1, [&](const Objective& quest) { return !quest.chestData || quest.chestData == opened.chestData; });
    });
}

void CurrencySpentQuestObserver::OnInitialized() {
    services.playerRegistry->OnCurrencyConsumed.Subscribe(*this, [this](const CurrencyInfo& spent) {
        // Counts the amount, not the purchase: spending 300 adds 300.
        Count(spent.quantity, [&](const Objective& quest) {
            return !quest.currencyToSpend || quest.currencyToSpend->id == spent.currencyId;
        });
    });
}

void GearCollectedQuestObserver::OnInitialized() {
    services.gearRegistry->OnCollected.Subscribe(*this, [this](const std::vector<GearInfo>& collected) {
        for (const GearInfo& gear : collected) {
            // Each entry is tested by itself, so 2 of a wanted rarity and 1 of another add 2, or 3
            // when the objective names no rarity.
            Count(gear.quantity,
                  [&](const Objective& quest) { return MatchesRarity(services, gear.gearId, quest.rarity); });
        }
    });
}

void GearUpgradeQuestObserver::OnInitialized() {
    services.eventDispatcher->Add<GearUpgradeEvent>(*this, [this](const GearUpgradeEvent& upgrade) {
        Count(1, [&](const Objective& quest) { return MatchesRarity(services, upgrade.gearId, quest.rarity); });
    });
}

void HeroLevelUpQuestObserver::OnInitialized() {
    services.eventDispatcher->Add<HeroLevelUpEvent>(*this, [this] { CountOne(); });
}

// OnLogin is a method of its own because DailyQuestManager also calls it directly, for a login
// missed while the day was unchecked.
void LoginQuestObserver::OnInitialized() {
    services.eventDispatcher->Add<LoginEvent>(*this, &LoginQuestObserver::OnLogin);
}

void PlayQuestObserver::OnInitialized() {
    services.eventDispatcher->Add<GameStartEvent>(*this, [this](const GameStartEvent& start) {
        // anyGameMode wins; gameMode is then not looked at.
        Count(1, [&](const Objective& quest) { return quest.anyGameMode || quest.gameMode == start.gameMode; });
    });
}

void TalentRollQuestObserver::OnInitialized() {
    services.eventDispatcher->Add<TalentRolledEvent>(*this, [this] { CountOne(); });
}

void PurchaseQuestObserver::OnInitialized() {
    services.eventDispatcher->Add<PurchaseCompleteEvent>(*this, [this] { CountOne(); });
    services.eventDispatcher->Add<BundleBoughtEvent>(*this, [this] { CountOne(); });
}

}  // namespace quenvald
