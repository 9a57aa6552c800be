/*
 * Makes each player on first request, below the lasting root, and keeps a handle to it per
 * application. Later calls return the same player for as long as that handle is filled.
 */
#include "framework/sound/feedback.h"

#include "platform/app/per_application.h"
#include "platform/scene/world.h"

namespace quenvald {
namespace {

template <class Player>
Player& LastingPlayer(const char* name) {
    Handle<Player>& player = PerApplication<Handle<Player>>();
    if (!player) player = TheWorld().LastingRoot().AddChild(name).Add<Player>();
    return *player;
}

}  // namespace

AudioManager& TheAudioManager() {
    return LastingPlayer<AudioManager>("AudioManager");
}

HapticsController& TheHapticsController() {
    return LastingPlayer<HapticsController>("HapticsController");
}

}  // namespace quenvald
