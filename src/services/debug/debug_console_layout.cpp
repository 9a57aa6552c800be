/*
 * Builds the console's widgets from the tables in DebugOptions, so a new table entry gets its
 * button or stepper without a change here. The pop-up body receives the grid of actions first and
 * then a row for each number, and every widget is bound to the console as soon as it exists.
 */
#include "platform/kit/kit.h"
#include "services/debug/debug_console.h"

// Only testers see the console, so its texts are not translated.
namespace quenvald {
namespace {

constexpr Vec2 ActionSize{276, kit::FingerSize};
constexpr Vec2 StepSize{kit::FingerSize, 76};
constexpr Vec2 NumberSize{560, 104};

Button& AddPlainButton(SceneObject& parent, std::string_view name, std::string_view text, kit::Tone tone, Vec2 size) {
    const kit::TextButton button = kit::AddButton(parent, std::string(name), {}, tone, size);
    button.label.SetText(std::string(text));
    return button.button;
}

void AddNumber(DebugConsole& console, SceneObject& parent, const DebugOptions::Number& number) {
    SceneObject& row = kit::AsRow(kit::AddWell(parent, std::string(number.name), NumberSize));
    kit::AddLabel(row, "Name", kit::Style::Body.Left()).SetText(std::string(number.displayName));
    Button& less = AddPlainButton(row, "Less", "-", kit::Tone::Blue, StepSize);
    Label& value = kit::AddSnugLabel(row, "Value", kit::Style::Heading);
    Button& more = AddPlainButton(row, "More", "+", kit::Tone::Blue, StepSize);
    console.Bind(number, value, less, more);
}

}  // namespace

DebugConsole& BuildDebugConsole(SceneObject& parent) {
    SceneObject& canvas = kit::AddCanvas(parent, "DebugCanvas", kit::Layer::StandIns);
    const kit::PopUp popUp = kit::AddPopUp(canvas, "DebugConsole", {}, 660);
    popUp.title.SetText("Debug options");

    // The component sits on the canvas and not on the panel. Toggle switches the panel alone, so
    // the object that listens for the key stays active while the panel is hidden.
    auto& console = canvas.Add<DebugConsole>();
    console.panel = &popUp.root;
    popUp.close.onClick.Subscribe(console, &DebugConsole::Toggle);

    SceneObject& grid = kit::AddGrid(popUp.body, "Actions", ActionSize, 2, kit::Gap::Small);
    for (const DebugOptions::Action& action : DebugOptions::Actions()) {
        // The name decides the colour: ClearSave and ClearPrefs turn red, and so would a new
        // action whose name begins with "Clear".
        const kit::Tone tone = action.name.starts_with("Clear") ? kit::Tone::Red : kit::Tone::Blue;
        console.Bind(action, AddPlainButton(grid, action.name, action.displayName, tone, ActionSize));
    }
    // Has to loop by reference over the table itself, since Bind keeps the number's address. A
    // copy would be gone after the iteration.
    for (const DebugOptions::Number& number : DebugOptions::Numbers()) {
        AddNumber(console, popUp.body, number);
    }
    // Construct has not been called here, and the buttons work on the options that it stores.
    return console;
}

}  // namespace quenvald
