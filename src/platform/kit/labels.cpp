/*
 * Turns a label style into a text style and builds three kinds of label from it: one that fills
 * the width, one as wide as its text and one that wraps. All three go through AddText, which sets
 * size, colour and caption. Captions pass through a hook kept per application, or show the key
 * itself without one.
 */
#include "platform/kit/labels.h"

#include "platform/app/per_application.h"
#include "platform/kit/containers.h"

namespace quenvald::kit {
namespace {

// A line with its outline, in text sizes.
constexpr float BoxHeight = 1.4f;
constexpr float DefaultWidth = 520;
// Small text needs more than its share to be read over a bright bar.
constexpr float ThinnestOutline = 3.2f;

struct Captions {
    CaptionHook hook;
};

// The box is one line high, such as 42 for a text of 30. With an empty key the label stays blank
// for a controller to fill.
Label& AddText(SceneObject& parent, std::string name, LabelStyle look, const std::string& key) {
    auto& label = AddElement(parent, std::move(name)).Add<Label>("", TextStyleOf(look));
    label.Transform().SetSize({DefaultWidth, std::round(look.size * BoxHeight)});
    label.color = look.color;
    SetCaption(label, key);
    return label;
}

}  // namespace

TextStyle TextStyleOf(LabelStyle look) {
    // The smaller of the two keeps the minimum from exceeding the size of a style below 22.
    TextStyle style{.size = look.size, .minSize = std::min(look.size, SmallestText), .alignment = look.alignment};
    // The outline is relative to the text size, so small text gets a larger share: 3.2 / 24 is
    // about 0.13, but 3.2 / 64 is 0.05. The style's default wins where it is larger.
    style.outline = look.outlined ? std::max(style.outline, ThinnestOutline / look.size) : 0;
    return style;
}

Label& AddLabel(SceneObject& parent, std::string name, LabelStyle style, const std::string& key) {
    Label& label = AddText(parent, std::move(name), style, key);
    FillWidth(label.Transform());
    return label;
}

Label& AddSnugLabel(SceneObject& parent, std::string name, LabelStyle style, const std::string& key) {
    Label& label = AddText(parent, std::move(name), style, key);
    label.Object().Add<SizeToContent>(Fit::Width);
    return label;
}

Label& AddParagraph(SceneObject& parent, std::string name, LabelStyle style, const std::string& key) {
    Label& label = AddLabel(parent, std::move(name), style, key);
    label.style.wrap = true;
    label.style.minSize = 0;
    label.Object().Add<SizeToContent>(Fit::Height);
    return label;
}

void SetCaption(Label& label, const std::string& key) {
    if (key.empty()) return;
    // The hook is looked up at the time of the call, so installing one later does not change
    // captions that are already set.
    if (const CaptionHook& hook = PerApplication<Captions>().hook) {
        hook(label, key);
    } else {
        label.SetText(key);
    }
}

void SetCaptionHook(CaptionHook hook) {
    PerApplication<Captions>().hook = std::move(hook);
}

}  // namespace quenvald::kit
