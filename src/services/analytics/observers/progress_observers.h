/*
 * Ties each progress event to its own observer. ObserverOf subscribes, empties the parameters and
 * calls the private OnEvent overridden here, so a subclass only fills and sends. The classes hold
 * no state of their own.
 */
#pragma once

#include "progression/events/progression_events.h"
#include "services/analytics/observers/analytics_event_observer.h"

// What happens between runs: upgrades, claims, visits to the screens and the migration of a save.
namespace quenvald {

// Reports twice: in full under the event's name, and to attribution with only the gear's id and
// level.
class GearUpgradeObserver final : public ObserverOf<GearUpgradeEvent> {
    void OnEvent(const GearUpgradeEvent& event) override;
};

class TalentRollObserver final : public ObserverOf<TalentRolledEvent> {
    void OnEvent(const TalentRolledEvent& event) override;
};

class HeroLevelUpObserver final : public ObserverOf<HeroLevelUpEvent> {
    void OnEvent(const HeroLevelUpEvent& event) override;
};

// Only the opening is reported, not which gear was shown.
class UiGearStatOpenedObserver final : public ObserverOf<EquipmentStatOpenedEvent> {
    void OnEvent(const EquipmentStatOpenedEvent& event) override;
};

// Has no fixed event name: the event supplies it.
class UiMenuOpenedObserver final : public ObserverOf<MenuOpenedEvent> {
    void OnEvent(const MenuOpenedEvent& event) override;
};

// Sends the previous and the current version, and nothing of the player's progress.
class MigrationEventObserver final : public ObserverOf<MigrationEvent> {
    void OnEvent(const MigrationEvent& event) override;
};

class MilestoneRewardClaimedObserver final : public ObserverOf<MilestoneRewardClaimedEvent> {
    void OnEvent(const MilestoneRewardClaimedEvent& event) override;
};

class DailyQuestCompleteObserver final : public ObserverOf<DailyQuestCompleteEvent> {
    void OnEvent(const DailyQuestCompleteEvent& event) override;
};

class DailyQuestRewardClaimedObserver final : public ObserverOf<DailyQuestRewardClaimedEvent> {
    void OnEvent(const DailyQuestRewardClaimedEvent& event) override;
};

class SeasonRewardClaimedObserver final : public ObserverOf<SeasonRewardClaimedEvent> {
    void OnEvent(const SeasonRewardClaimedEvent& event) override;
};

}  // namespace quenvald
