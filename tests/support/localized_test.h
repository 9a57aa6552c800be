#pragma once

#include "framework/localization/localization_manager.h"
#include "support/ui_test.h"

namespace quenvald {

// A canvas, with the game's own texts behind every key.
class LocalizedTest : public UiTest {
protected:
    LocalizedTest() {
        localizer.translationPool = LoadLocalizationPool();
        localizer.Initialize();
    }

    LocalizationManager& localizer = NewObject("Localization").Add<LocalizationManager>();
};

}  // namespace quenvald
