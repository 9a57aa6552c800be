/*
 * Creates the Localization component, lends it the pool and routes the kit's captions through
 * TranslationComponent. Initialize must come before any look-up, because the look-ups go through
 * the handle that it fills.
 */
#include "framework/localization/localization_manager.h"

#include "framework/localization/localization.h"
#include "framework/localization/translation_component.h"
#include "framework/localization/translator.h"
#include "platform/kit/labels.h"
#include "platform/scene/world.h"

namespace quenvald {

void LocalizationManager::Initialize() {
    _localizationInstance = Object().Add<Localization>();
    // A pointer to this component's own pool, set first because the next two calls read it to pick
    // the language and list the keys.
    _localizationInstance->actualPool = &translationPool;
    _localizationInstance->SetForcedLanguage(EnglishCode);
    _localizationInstance->GenerateKeyArray();

    kit::SetCaptionHook({*this, [](Label& label, const std::string& key) {
                             label.Object().FindOrAdd<TranslationComponent>().SetTranslationKey(key);
                         }});
}

std::string LocalizationManager::GetTranslation(const std::string& key) const {
    return _localizationInstance->GetTranslation(key);
}

void LocalizationManager::ChangeLanguage(const std::string& language) {
    _localizationInstance->SetLanguage(language);
    for (Translator* translator : FindComponents<Translator>()) {
        translator->Translate(language);
    }
    // Raised after the translators have run, so a subscriber finds them already asked for the new
    // language.
    OnLanguageChange.Raise();
}

}  // namespace quenvald
