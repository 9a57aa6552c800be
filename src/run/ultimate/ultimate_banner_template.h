#pragma once

#include <string>

#include "framework/catalog/template_asset.h"
#include "platform/core/color.h"
#include "platform/graphics/sprite.h"

namespace quenvald {

// What announces an ultimate: a band that sweeps across the screen with its icon and its name. It lasts about a second
// of real time, takes no taps and removes itself.
class UltimateBannerTemplate final : public TemplateAsset {
public:
    Sprite icon;
    std::string title;
    Color color;

    void Read(RecordReader& in) override;

private:
    void Build(SceneObject& root) const override;
};

}  // namespace quenvald
