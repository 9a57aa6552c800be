#pragma once

namespace quenvald {

class SceneObject;

// The main menu's scene. Start-up must be over.
void BuildMainMenuScene(SceneObject& root);

}  // namespace quenvald
