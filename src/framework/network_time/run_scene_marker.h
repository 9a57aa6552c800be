#pragma once

namespace quenvald {

// A scene that holds a component with this base is a run, during which the server is left alone.
class RunSceneMarker {
protected:
    ~RunSceneMarker() = default;
};

}  // namespace quenvald
