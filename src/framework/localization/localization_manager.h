#pragma once

#include <string>

#include "framework/localization/localization_pool.h"
#include "platform/core/signal.h"
#include "platform/scene/component.h"
#include "platform/text/format.h"

namespace quenvald {

class Localization;

// The service that turns keys into the texts that the player reads. The game ships in English, whatever the device's
// language.
//
//     title.SetText(localizer.TranslateWithArgs(TextIDs::TowerNumber, index + 1));
class LocalizationManager final : public Component {
public:
    // Set before Initialize; see LoadLocalizationPool.
    LocalizationPool translationPool;
    Signal<> OnLanguageChange;

    // From here on the kit's captions are translated too.
    void Initialize();

    // A missing key comes back as it is.
    std::string GetTranslation(const std::string& key) const;

    // The translation with its placeholders filled; see Format.
    template <class... Args>
    std::string TranslateWithArgs(const std::string& key, const Args&... args) const {
        return Format(GetTranslation(key), args...);
    }

    // Rewrites every caption, for trying out another language. Look-ups from code go on answering in English.
    void ChangeLanguage(const std::string& language);

private:
    Handle<Localization> _localizationInstance;
};

}  // namespace quenvald
