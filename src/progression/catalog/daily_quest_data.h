#pragma once

#include <string_view>
#include <vector>

#include "progression/catalog/currency_data.h"

namespace quenvald {

class BundleData;
class QuestObjectiveData;

// A chest that opens once the day's points reach the goal's quantity.
struct DailyQuestRewardData {
    CurrencyInfoData goal;
    const BundleData* bundleData = nullptr;

    void Read(RecordReader& in);
};

// The objectives and chests that every day brings.
class DailyQuestConfigData final : public DataAsset {
public:
    // As many as the quest screen has room for.
    static constexpr int MaxRewards = 4;

    // The hours in a day.
    float duration = 24;
    std::vector<const QuestObjectiveData*> questObjectives;
    std::vector<DailyQuestRewardData> dailyQuestRewards;
    const CurrencyTypeData* mainCurrency = nullptr;

    // Null when there is none.
    const QuestObjectiveData* GetQuestObjectiveById(std::string_view id) const;

    void Read(RecordReader& in) override;
};

}  // namespace quenvald
