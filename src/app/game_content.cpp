#include "app/game_content.h"

#include "app/english_files.h"

namespace quenvald {

GameContent LoadGameContent() {
    CheckEnglishFiles();
    GameContent content;
    content.texts = LoadLocalizationPool();
    return content;
}

}  // namespace quenvald
