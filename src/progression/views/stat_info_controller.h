#pragma once

#include <string>
#include <string_view>

#include "platform/text/format.h"
#include "platform/text/label.h"
#include "platform/ui/image.h"

namespace quenvald {

// An icon and a number, which is written alone or together with what an upgrade would make of it.
class StatInfoController final : public UiComponent {
public:
    Label* statText = nullptr;
    Image* iconImage = nullptr;
    // {0} is the value and {1} the upgrade.
    std::string standardText = "{0}";
    std::string upgradeText = "{0} +{1}";

    void SetText(int value) { SetOverrideText(Format(standardText, value)); }
    void SetText(std::string_view value) { SetOverrideText(Format(standardText, value)); }
    void SetText(int value, int upgrade) { SetOverrideText(Format(upgradeText, value, upgrade)); }
    void SetVal(float value) { SetOverrideText(Format(standardText, value)); }
    void SetVal(float value, float upgrade) { SetOverrideText(Format(upgradeText, value, upgrade)); }
    // Bypasses both formats.
    void SetOverrideText(std::string_view text) { statText->SetText(text); }
    void SetIcon(Sprite icon) { iconImage->sprite = icon; }
};

}  // namespace quenvald
