#pragma once

#include "framework/catalog/database.h"
#include "progression/catalog/daily_quest_data.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/quest_objective_data.h"
#include "progression/quests/daily_quest_registry.h"
#include "progression/quests/quest_observer.h"

// One observer for each kind of objective. A new kind needs one here and a line in DailyQuestManager's constructor.
namespace quenvald {

// The counting that all observers share.
template <class Kind>
class QuestObserverOf : public QuestObserver {
protected:
    using Objective = Kind;

    // Adds to each of the day's unfinished objectives of this kind that the filter lets through.
    template <class Filter>
    void Count(int amount, Filter matches) {
        DailyQuestRegistry& registry = *services.dailyQuestRegistry;
        const DailyQuestConfigData& config = services.database->Current().dailyQuestConfigData;
        for (IQuestObjectiveProfile* profile : registry.GetActiveQuestProfileOfType<Kind>()) {
            const auto& objective = static_cast<const Kind&>(*config.GetQuestObjectiveById(profile->id));
            if (matches(objective)) registry.IncrementObjectiveCount(*profile, amount);
        }
    }

    void CountOne() {
        Count(1, [](const Kind&) { return true; });
    }
};

class ChestOpenedQuestObserver final : public QuestObserverOf<ChestOpenedQuestObjectiveData> {
    void OnInitialized() override;
};

class CurrencySpentQuestObserver final : public QuestObserverOf<CurrencySpentQuestObjectiveData> {
    void OnInitialized() override;
};

class GearCollectedQuestObserver final : public QuestObserverOf<GearCollectQuestObjectiveData> {
    void OnInitialized() override;
};

class GearUpgradeQuestObserver final : public QuestObserverOf<GearUpgradeQuestObjectiveData> {
    void OnInitialized() override;
};

class HeroLevelUpQuestObserver final : public QuestObserverOf<HeroLevelUpQuestObjectiveData> {
    void OnInitialized() override;
};

class LoginQuestObserver final : public QuestObserverOf<LoginQuestObjectiveData> {
public:
    void OnLogin() { CountOne(); }

private:
    void OnInitialized() override;
};

class PlayQuestObserver final : public QuestObserverOf<PlayQuestObjectiveData> {
    void OnInitialized() override;
};

class TalentRollQuestObserver final : public QuestObserverOf<TalentRollQuestObjectiveData> {
    void OnInitialized() override;
};

// Counts real money, currency and free bundles alike.
class PurchaseQuestObserver final : public QuestObserverOf<PurchaseQuestObjectiveData> {
    void OnInitialized() override;
};

}  // namespace quenvald
