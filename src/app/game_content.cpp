#include "app/game_content.h"

namespace quenvald {

GameContent LoadGameContent() {
    GameContent content;
    content.texts = LoadLocalizationPool();
    return content;
}

}  // namespace quenvald
