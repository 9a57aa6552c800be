#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui.h"
#include "support/scene_test.h"

namespace quenvald {

// A scene with one canvas, on a screen whose pixels are not canvas units.
class UiTest : public SceneTest, public Trackable {
protected:
    UiTest() {
        App().screen.size = ReferenceSize * 1.5f;
        Step();
    }

    static UiSurvey Survey() { return App().ui->Survey(); }
    // From canvas units to fractions of the screen.
    static Vec2 At(float x, float y) { return Vec2(x, y) / App().screen.CanvasSize(); }

    // Writes its name into `clicks` when it is tapped.
    Button& NewButton(SceneObject& parent, const std::string& name) {
        auto& button = AddElement(parent, name).Add<Button>();
        button.onClick.Subscribe(*this, [this, name] { clicks.push_back(name); });
        return button;
    }

    using Names = std::vector<std::string>;
    Names TakeClicks() { return std::exchange(clicks, {}); }

    SceneObject& canvas = AddCanvas(SceneRoot(), "Canvas").Object();
    Names clicks;
};

inline testing::AssertionResult Covers(const RectTransform& element, Vec2 min, Vec2 max) {
    const Rect rect = element.WorldRect();
    if (glm::length(rect.min - min) + glm::length(rect.max - max) < 0.01f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << element.Object().name << " covers (" << rect.min.x << ", " << rect.min.y
                                       << ") to (" << rect.max.x << ", " << rect.max.y << ")";
}

}  // namespace quenvald
