#pragma once

#include <vector>

#include "platform/core/roster.h"
#include "platform/ui/pointer_dispatcher.h"
#include "platform/ui/ui_survey.h"

namespace quenvald {

class DrawList;

// The interface's part in a frame: the finger at its start, layout at its end, and drawing on top of the world.
class Ui final {
public:
    void HandleInput(const Pointer& pointer) { _dispatcher.Dispatch(pointer, *this); }
    void LayOut();
    void Draw(DrawList& list) const;

    // What is on screen and what can be tapped right now.
    UiSurvey Survey() const;

private:
    friend class Canvas;

    const std::vector<Canvas*>& RootCanvases() const;
    void TakeSurvey(UiSurvey& survey) const;

    // A walk may tidy it up.
    mutable Roster<Canvas> _canvases;
    PointerDispatcher _dispatcher;
    // Kept only so that a frame allocates nothing.
    mutable std::vector<Canvas*> _roots;
    mutable UiSurvey _drawn;
};

}  // namespace quenvald
