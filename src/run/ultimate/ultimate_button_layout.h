#pragma once

namespace quenvald {

class BaseGameContext;
class SceneObject;
class UltimateButtonView;

// In the lower right corner of the head-up display. The context must have its hero.
UltimateButtonView& AddUltimateButton(SceneObject& hudArea, BaseGameContext& context);

}  // namespace quenvald
