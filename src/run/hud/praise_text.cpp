#include "run/hud/praise_text.h"

#include "framework/localization/text_ids.h"
#include "framework/localization/translation_component.h"
#include "framework/utilities/routine_utils.h"
#include "platform/core/random.h"
#include "platform/text/world_label.h"
#include "platform/time/time.h"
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

const char* DrawPraiseKey() {
    for (const PraiseChance& praise : Praises) {
        if (Random::Cosmetic().Value() < praise.chance) return praise.key;
    }
    return TextIDs::LeaveBlank;
}

}  // namespace

bool PraiseText::IsShowingWord() const {
    return Time::SinceStart() < _wordEnd;
}

void PraiseText::Enabled() {
    const std::string_view key = DrawPraiseKey();
    tmp->Object().FindOrAdd<TranslationComponent>().SetTranslationKey(std::string(key));
    _wordEnd = key == TextIDs::LeaveBlank ? 0 : Time::SinceStart() + shownSeconds;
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
    position.x = std::clamp(position.x, wordSize.x / 2, Arena::Width - wordSize.x / 2);
    if (IsTaken(position)) return;

    SceneObject& word = _pool->GetObject();
    word.SetPosition(position);
    _inUse.push_back(&word.Get<PraiseText>());
    _inUse.back()->OnComplete.Subscribe(*this, &PraiseTextSpawner::TakeBack);
}

bool PraiseTextSpawner::IsTaken(Vec2 place) const {
    return std::ranges::any_of(_inUse, [&](const PraiseText* text) {
        const Vec2 gap = Vec2(text->Object().Position()) - place;
        return text->IsShowingWord() && std::abs(gap.x) < wordSize.x && std::abs(gap.y) < wordSize.y;
    });
}

void PraiseTextSpawner::TakeBack(PraiseText& text) {
    text.OnComplete.Unsubscribe(*this, &PraiseTextSpawner::TakeBack);
    std::erase(_inUse, &text);
    _pool->PutObject(text.Object());
}

}  // namespace quenvald
