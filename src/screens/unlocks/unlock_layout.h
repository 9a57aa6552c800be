#pragma once

namespace quenvald {

class SceneObject;
class UnlockPopUpController;

// It is named "Unlocks", and its button "Continue".
UnlockPopUpController& AddUnlockPopUp(SceneObject& canvas);

}  // namespace quenvald
