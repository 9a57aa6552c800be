#pragma once

#include <utility>
#include <vector>

#include "platform/scene/component.h"
#include "services/debug/debug_options.h"

namespace quenvald {

class Button;
class Label;

// The overlay from which a tester runs the debug options. F1 opens and closes it, in any scene; the game goes on
// behind it.
class DebugConsole final : public Component {
public:
    SceneObject* panel = nullptr;

    void Construct(DebugOptions& options);
    void Bind(const DebugOptions::Action& action, Button& button);
    void Bind(const DebugOptions::Number& number, Label& value, Button& less, Button& more);
    void Toggle();

    // Abilities and scene loads change the numbers too.
    void Update() override;

private:
    void Move(const DebugOptions::Number& number, int steps);
    void ShowNumbers();

    DebugOptions* _options = nullptr;
    std::vector<std::pair<const DebugOptions::Number*, Label*>> _values;
};

// A canvas of its own above the game's, with a button for each action and a stepper for each number.
DebugConsole& BuildDebugConsole(SceneObject& parent);

}  // namespace quenvald
