/*
 * Looks the hero up once at the start, then hands its position to the shader globals each frame
 * while the handle holds.
 */
#include "run/backdrop/set_shader_globals.h"

#include "platform/scene/world.h"
#include "run/backdrop/backdrop_shading.h"
#include "run/hero/hero.h"

namespace quenvald {

void SetShaderGlobals::Started() {
    if (Hero* hero = FindComponent<Hero>()) playerTransform = &hero->Object();
}

void SetShaderGlobals::Update() {
    if (playerTransform) ShaderGlobals().SetVector(shader::PlayerPos, playerTransform->Position());
}

}  // namespace quenvald
