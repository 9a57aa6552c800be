#pragma once

#include "platform/core/handle.h"

namespace quenvald {

class SceneObject;
class Sdks;

namespace kit {

class AdPlaceholder;
class PurchaseSheet;

// Puts the placeholder advertisement and the test store's sheet on the screen whenever their stand-ins ask. Each is
// built on first use, on a canvas that outlasts the scenes and lies above all others. The application owns this.
class StandInScreens final : public Trackable {
public:
    explicit StandInScreens(Sdks& sdks);

private:
    SceneObject& TopCanvas();

    Handle<SceneObject> _canvas;
    Handle<AdPlaceholder> _ad;
    Handle<PurchaseSheet> _sheet;
};

}  // namespace kit
}  // namespace quenvald
