#pragma once

#include <string>

#include "progression/catalog/currency_data.h"
#include "progression/catalog/game_mode.h"
#include "progression/catalog/menu.h"

namespace quenvald {

class ChestData;
class LocalizationManager;
class RarityData;

// Something to do each day: how often, for what reward, and where in the menu. A kind's filter lets everything count
// while it is null.
class QuestObjectiveData : public IdentifiedAsset {
public:
    int count = 1;
    std::string description;
    // Its quantity is also added to the day's points.
    CurrencyInfoData reward;
    Menu goTo = Menu::Campaign;

    virtual std::string GetDescription(const LocalizationManager& localizer) const;

    void Read(RecordReader& in) override;

protected:
    // The description with the translation of a filter's title as its second placeholder.
    std::string DescribeWith(const std::string& title, const LocalizationManager& localizer) const;
};

class ChestOpenedQuestObjectiveData final : public QuestObjectiveData {
public:
    const ChestData* chestData = nullptr;

    std::string GetDescription(const LocalizationManager& localizer) const override;
    void Read(RecordReader& in) override;
};

class CurrencySpentQuestObjectiveData final : public QuestObjectiveData {
public:
    const CurrencyTypeData* currencyToSpend = nullptr;

    std::string GetDescription(const LocalizationManager& localizer) const override;
    void Read(RecordReader& in) override;
};

class GearCollectQuestObjectiveData final : public QuestObjectiveData {
public:
    const RarityData* rarity = nullptr;

    std::string GetDescription(const LocalizationManager& localizer) const override;
    void Read(RecordReader& in) override;
};

class GearUpgradeQuestObjectiveData final : public QuestObjectiveData {
public:
    // That of the item which the merge makes.
    const RarityData* rarity = nullptr;

    void Read(RecordReader& in) override;
};

class PlayQuestObjectiveData final : public QuestObjectiveData {
public:
    bool anyGameMode = true;
    GameMode gameMode = GameMode::ENDLESS;

    void Read(RecordReader& in) override;
};

class HeroLevelUpQuestObjectiveData final : public QuestObjectiveData {};
class LoginQuestObjectiveData final : public QuestObjectiveData {};
class PurchaseQuestObjectiveData final : public QuestObjectiveData {};
class TalentRollQuestObjectiveData final : public QuestObjectiveData {};

}  // namespace quenvald
