/*
 * Reads the daily objectives and builds their descriptions. The base class reads the fields that
 * all kinds share, and a kind with more fields calls that Read first and then adds its own. For
 * the text, a kind either passes just the count or, through DescribeWith, also the title of its
 * filter.
 */
#include "progression/catalog/quest_objective_data.h"

#include "framework/catalog/record_reader.h"
#include "framework/localization/localization_manager.h"
#include "progression/catalog/gear_data.h"
#include "progression/catalog/store_data.h"

namespace quenvald {

std::string QuestObjectiveData::GetDescription(const LocalizationManager& localizer) const {
    return localizer.TranslateWithArgs(description, count);
}

// The title is itself a text key and is translated before it goes in. A count of 3 and a title
// that translates to "Rare" give the arguments 3 and "Rare", in that order.
std::string QuestObjectiveData::DescribeWith(const std::string& title, const LocalizationManager& localizer) const {
    return localizer.TranslateWithArgs(description, count, localizer.GetTranslation(title));
}

void QuestObjectiveData::Read(RecordReader& in) {
    using enum Menu;
    in.Field("count", count).AtLeast(1);
    in.Field("description", description).Required().TextKey();
    in.Field("reward", reward).Required();
    // The names are matched by hand to the Menu values, so a value added to Menu cannot be written
    // in content until it has a pair here.
    in.Choice("goTo", goTo,
              {{"Campaign", Campaign},
               {"Adventure", Adventure},
               {"DailyQuests", DailyQuests},
               {"Seasons", Seasons},
               {"Character", Character},
               {"HeroSelection", HeroSelection},
               {"Equipment", Equipment},
               {"Talents", Talents},
               {"Shop", Shop}});
}

std::string ChestOpenedQuestObjectiveData::GetDescription(const LocalizationManager& localizer) const {
    // The base version is called by its qualified name, which bypasses virtual dispatch. A plain
    // GetDescription call would come back to this override without end.
    return chestData ? DescribeWith(chestData->title, localizer) : QuestObjectiveData::GetDescription(localizer);
}

void ChestOpenedQuestObjectiveData::Read(RecordReader& in) {
    QuestObjectiveData::Read(in);
    in.Field("chestData", chestData);
}

std::string CurrencySpentQuestObjectiveData::GetDescription(const LocalizationManager& localizer) const {
    return currencyToSpend ? DescribeWith(currencyToSpend->title, localizer)
                           : QuestObjectiveData::GetDescription(localizer);
}

void CurrencySpentQuestObjectiveData::Read(RecordReader& in) {
    QuestObjectiveData::Read(in);
    in.Field("currencyToSpend", currencyToSpend);
}

std::string GearCollectQuestObjectiveData::GetDescription(const LocalizationManager& localizer) const {
    return rarity ? DescribeWith(rarity->title, localizer) : QuestObjectiveData::GetDescription(localizer);
}

void GearCollectQuestObjectiveData::Read(RecordReader& in) {
    QuestObjectiveData::Read(in);
    in.Field("rarity", rarity);
}

// This kind keeps the base GetDescription, so its text receives the count alone and has to do
// without the rarity's title.
void GearUpgradeQuestObjectiveData::Read(RecordReader& in) {
    QuestObjectiveData::Read(in);
    in.Field("rarity", rarity);
}

void PlayQuestObjectiveData::Read(RecordReader& in) {
    QuestObjectiveData::Read(in);
    in.Field("anyGameMode", anyGameMode);
    // Read whatever anyGameMode says, so a record can name a mode while the flag stays true.
    in.Choice("gameMode", gameMode, {{"CAMPAIGN", GameMode::CAMPAIGN}, {"ENDLESS", GameMode::ENDLESS}});
}

}  // namespace quenvald
