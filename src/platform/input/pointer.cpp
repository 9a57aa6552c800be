/*
 * Plays queued device reports back to the game frame by frame, as a position, a held state and
 * flags that last one frame.
 */
#include "platform/input/pointer.h"

namespace quenvald {

void Pointer::BeginFrame() {
    _wentDown = _wentUp = _cancelled = false;
    _wheel = 0;

    // Stops after a press or release, so Press, Move and Release queued together take two frames:
    // the press, then the move with the release.
    auto next = _queue.begin();
    while (next != _queue.end() && !_wentDown && !_wentUp) {
        Apply(*next++);
    }
    _queue.erase(_queue.begin(), next);
}

void Pointer::Apply(const Report& report) {
    switch (report.action) {
        case Action::Press:
            _position = report.position;
            // A press while already held just moves the finger.
            _wentDown = !_held;
            _held = true;
            break;
        case Action::Move:
            if (_held) _position = report.position;
            break;
        case Action::Release:
        case Action::Cancel:
            _wentUp = _held;
            _cancelled = _held && report.action == Action::Cancel;
            _held = false;
            break;
        case Action::Wheel:
            _wheel += report.notches;
            _wheelPosition = report.position;
            break;
    }
}

}  // namespace quenvald
