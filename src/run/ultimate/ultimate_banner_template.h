#pragma once

#include <string>

#include "platform/core/color.h"
#include "platform/graphics/sprite.h"
#include "progression/catalog/template_sorts.h"

namespace quenvald {

// What announces an ultimate: a band that sweeps across the screen with its icon and its name. It lasts about a second
// of real time, takes no taps and removes itself.
class UltimateBannerTemplate final : public BannerTemplateAsset {
public:
    Sprite icon;
    std::string title;
    Color color;

    void Read(RecordReader& in) override;
    void Prewarm() const override;

private:
    void Build(SceneObject& root) const override;
};

}  // namespace quenvald
