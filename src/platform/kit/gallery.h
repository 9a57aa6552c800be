#pragma once

namespace quenvald {

class SceneObject;

// A scene of a few pages that shows every widget of the kit at work, for judging the look and for the tests.
void BuildGallery(SceneObject& root);

}  // namespace quenvald
