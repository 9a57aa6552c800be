#pragma once

#include <vector>

#include "platform/ui/rect_transform.h"
#include "screens/gear_celebration/gear_celebration_sequence.h"

namespace quenvald {

class UiParticles;

// What goes on around the item in a merge: its copies fan out above it and dive in one by one with a spray of sparks,
// and the flash throws out stars and leaves turning light in the new rarity's colour. It sits behind the item.
class MergeEffects final : public UiComponent {
public:
    explicit MergeEffects(GearCelebrationSequence& sequence) : _sequence(&sequence) {}

    void Attached() override;

private:
    void FanOut(const GearCelebrationSequence::Merge& merge);
    void SendCopy(float seconds);
    void Flash(Color color);

    GearCelebrationSequence* _sequence;
    Image* _rays = nullptr;
    SceneObject* _copies = nullptr;
    UiParticles* _sparks = nullptr;
    UiParticles* _stars = nullptr;
    UiParticles* _shockwave = nullptr;
    // The next to dive is the last.
    std::vector<SceneObject*> _waiting;
};

}  // namespace quenvald
