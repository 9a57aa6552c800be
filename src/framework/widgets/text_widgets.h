#pragma once

#include "platform/scene/scene_object.h"
#include "platform/text/text_field.h"

namespace quenvald {

// Puts a text back to its natural scale, whatever it was given while it was being placed.
class TextScaleFix final : public Component {
public:
    void Created() override { Object().SetLocalScale(1); }
};

// Writes an amount that was lost or spent, for a layout to bind to a signal.
class TextUpdater final : public Component {
public:
    TextField* target = nullptr;

    void UpdateText(int value) { target->SetFormatted("-{0}", value); }
};

}  // namespace quenvald
