#pragma once

#include "progression/profile/profiles.h"
#include "screens/gear_widgets/gear_container.h"

namespace quenvald {

// A frame that a stack of gear can be put into and taken out of.
class FusionSlotController final : public Component {
public:
    GearContainer* slot = nullptr;

    IGearProfile* Profile() const { return _profile; }

    void Fill(IGearProfile& profile, Sprite sprite) {
        _profile = &profile;
        slot->SetIcon(sprite);
    }

    void Empty(Color color) {
        slot->SetColor(color);
        slot->SetIcon({});
        _profile = nullptr;
    }

private:
    IGearProfile* _profile = nullptr;
};

}  // namespace quenvald
