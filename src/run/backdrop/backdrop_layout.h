#pragma once

namespace quenvald {

class EnvironmentManager;
class SceneObject;

// The sky, the scenery and the ground around the arena. They show once the manager has loaded a chapter.
EnvironmentManager& BuildBackdrop(SceneObject& parent);

}  // namespace quenvald
