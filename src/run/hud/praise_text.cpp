/*
 * Spawns a word over each dying enemy and recycles it. The spawner takes a word from its pool,
 * places it and listens for its completion; the word draws its key and starts its timer when
 * enabled, and its signal then sends it back to the pool.
 */
#include "run/hud/praise_text.h"

#include "framework/localization/text_ids.h"
#include "framework/localization/translation_component.h"
#include "framework/utilities/routine_utils.h"
#include "platform/core/random.h"
#include "platform/text/world_label.h"
#include "run/arena/arena.h"
#include "run/enemies/agent_manager.h"

namespace quenvald {
namespace {

struct PraiseChance {
    const char* key;
    float chance;
};

// Each is tried in turn, with a draw of its own.
constexpr PraiseChance Praises[] = {
    {TextIDs::PraiseAmazing, 0.1f},
    {TextIDs::PraiseAwesome, 0.2f},
    {TextIDs::PraiseGreat, 0.3f},
    {TextIDs::PraiseNice, 0.4f},
};

}  // namespace

// An earlier word lowers the odds of those after it. The chances come to 10%, 0.9 * 0.2 = 18%,
// 21.6% and about 20.2%, which leaves about 30.2% for the blank.
const char* PraiseText::DrawKey(RandomGenerator& random) {
    for (const PraiseChance& praise : Praises) {
        if (random.Value() < praise.chance) return praise.key;
    }
    return TextIDs::LeaveBlank;
}

void PraiseText::Enabled() {
    tmp->Object().FindOrAdd<TranslationComponent>().SetTranslationKey(DrawKey(Random::Cosmetic()));
    Object().SetRotation(0);
    RoutineUtils::WaitForTime(
        Lifetime, [this] { OnComplete.Raise(*this); }, *this);
}

void PraiseTextSpawner::Created() {
    _pool.emplace(praiseTextTemplate, &Object(), amountToPrespawn);
    agentManager->OnAgentPreDestroyed.Subscribe(*this, &PraiseTextSpawner::Praise);
}

void PraiseTextSpawner::Praise(Agent& agent) {
    Vec3 position = agent.Object().Position();
    // Holds the word's centre half a width from either wall. The word must not be wider than the
    // arena, or the bounds would cross.
    position.x = std::clamp(position.x, wordWidth / 2, Arena::Width - wordWidth / 2);
    SceneObject& word = _pool->GetObject();
    word.SetPosition(position);
    word.Get<PraiseText>().OnComplete.Subscribe(*this, &PraiseTextSpawner::TakeBack);
}

void PraiseTextSpawner::TakeBack(PraiseText& text) {
    // Praise subscribes at every use, so a reused word would otherwise be taken back more than
    // once.
    text.OnComplete.Unsubscribe(*this, &PraiseTextSpawner::TakeBack);
    _pool->PutObject(text.Object());
}

}  // namespace quenvald
