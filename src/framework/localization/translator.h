#pragma once

#include <string>

#include "platform/scene/component.h"

namespace quenvald {

struct TextStyle;

// Writes the translation of its key into the text field on its object, and turns the field to the language's reading
// direction. It does nothing while there is no Localization.
class Translator final : public Component {
public:
    // Left empty, it becomes the first key of the pool.
    std::string key;
    bool atStart = true;
    bool atEnable = false;

    // Into the current language.
    void Translate();
    void Translate(const std::string& language);

    void Enabled() override;
    void Started() override;

private:
    void SetDirection(TextStyle& style, bool rightToLeft);

    std::string _translatedKey;
    bool _movedToTheRight = false;
};

}  // namespace quenvald
