#pragma once

#include <string>
#include <string_view>

#include "platform/text/label.h"
#include "platform/ui/image.h"

namespace quenvald {

class StatTypeData;

// How a stat compares with that of the item equipped in its place.
enum class StatWorth { Better, Equal, Worse };

// One of an item's base stats: its picture, name and value, and an arrow for its worth.
class GearBaseStatInfoController final : public Component {
public:
    Label* statText = nullptr;
    Label* infoText = nullptr;
    Image* iconImage = nullptr;
    SceneObject* upIcon = nullptr;
    SceneObject* downIcon = nullptr;
    // {0} is the value and {1} what a merge would add.
    std::string standardText = "{0}";
    std::string upgradeText = "{0} +{1}";

    void SetStatWorth(StatWorth worth);
    void SetInfoText(std::string_view text) { infoText->SetText(text); }
    void SetVal(std::string_view value) { statText->SetFormatted(standardText, value); }
    void SetVal(std::string_view value, std::string_view gain) { statText->SetFormatted(upgradeText, value, gain); }
    void SetOverrideText(std::string_view text) { statText->SetText(text); }
    void SetIcon(Sprite icon) { iconImage->sprite = icon; }
};

// One of an item's attributes, as a sentence.
class StatModifierEntryController final : public Component {
public:
    Label* statEntryText = nullptr;

    void SetText(std::string_view text) { statEntryText->SetText(text); }
};

// "12", "25%", or "-" for nothing. Fractions are cut off.
std::string FormatStatValue(const StatTypeData& stat, float value);

}  // namespace quenvald
