#pragma once

namespace quenvald {

// The base of every record that travels on the event bus.
struct BaseEvent {};

// Requests that carry nothing but their name.
enum class GameEvent { RequestSkipStage = 0, RequestSkipChapter = 1 };

}  // namespace quenvald
