#include "app/game.h"

#include "platform/kit/gallery.h"
#include "platform/scene/world.h"

namespace quenvald {

void StartGame(const GameOptions& /*options*/) {
    TheWorld().DefineScene("Boot", BuildGallery);
    LoadScene("Boot");
}

}  // namespace quenvald
