/*
 * Connects the overlay's widgets to DebugOptions through pointers to its members. Construct stores
 * the options that the buttons and labels work on, so it has to run before a button is pressed or
 * the panel is shown.
 */
#include "services/debug/debug_console.h"

#include <algorithm>

#include "platform/input/console_key.h"
#include "platform/text/label.h"
#include "platform/ui/button.h"

namespace quenvald {

void DebugConsole::Construct(DebugOptions& options) {
    _options = &options;
    options.PropertyChanged.Subscribe(*this, &DebugConsole::ShowNumbers);
    ConsoleKey::Get().OnPressed.Subscribe(*this, &DebugConsole::Toggle);
}

void DebugConsole::Bind(const DebugOptions::Action& action, Button& button) {
    button.onClick.Subscribe(*this, [this, run = action.run] { (_options->*run)(); });
}

void DebugConsole::Bind(const DebugOptions::Number& number, Label& value, Button& less, Button& more) {
    // Keeps both addresses, and the handlers below hold the number by reference, so number and
    // label must outlive the console's use of them.
    _values.emplace_back(&number, &value);
    less.onClick.Subscribe(*this, [this, &number] { Move(number, -1); });
    more.onClick.Subscribe(*this, [this, &number] { Move(number, 1); });
}

void DebugConsole::Toggle() {
    panel->SetActive(!panel->IsActiveSelf());
}

void DebugConsole::Update() {
    if (panel->IsActiveSelf()) ShowNumbers();
}

void DebugConsole::Move(const DebugOptions::Number& number, int steps) {
    // The sum saturates before it is clamped, so a step near the limits of int cannot wrap round.
    // With a range of 1 to 50, a step up from 50 gives 51 and is set as 50.
    const int moved = SaturatingAdd((_options->*number.get)(), steps * number.increment);
    (_options->*number.set)(std::clamp(moved, number.min, number.max));
}

void DebugConsole::ShowNumbers() {
    for (const auto& [number, label] : _values) {
        label->SetNumber((_options->*number->get)());
    }
}

}  // namespace quenvald
