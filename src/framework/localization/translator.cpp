#include "framework/localization/translator.h"

#include "framework/localization/localization.h"
#include "platform/scene/scene_object.h"
#include "platform/text/text_field.h"

namespace quenvald {
namespace {

bool IsRightToLeft(const std::string& language) {
    return language == "HE";
}

}  // namespace

void Translator::Translate() {
    const Localization* localization = Localization::Instance();
    if (!localization) return;
    if (key.empty() && !localization->dictionnaryKeys.empty()) key = localization->dictionnaryKeys.front();
    Translate(localization->Language());
}

void Translator::Translate(const std::string& language) {
    const Localization* localization = Localization::Instance();
    auto* field = Object().Find<TextField>();
    if (!localization || !field) return;
    field->SetText(localization->GetTranslation(key, language));
    SetDirection(field->style, IsRightToLeft(language));
    _translatedKey = key;
}

void Translator::Enabled() {
    if (atEnable) Translate();
}

// A caption is translated as its layout is built. Doing it again would wipe what a controller has written since.
void Translator::Started() {
    if (atStart && (key.empty() || key != _translatedKey)) Translate();
}

// Only a text that was moved goes back to the left: one that its layout aligns right stays there.
void Translator::SetDirection(TextStyle& style, bool rightToLeft) {
    style.rightToLeft = rightToLeft;
    if (rightToLeft && style.alignment == TextAlignment::Left) {
        style.alignment = TextAlignment::Right;
        _movedToTheRight = true;
    } else if (!rightToLeft && _movedToTheRight) {
        style.alignment = TextAlignment::Left;
        _movedToTheRight = false;
    }
}

}  // namespace quenvald
