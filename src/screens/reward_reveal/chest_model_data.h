#pragma once

#include "framework/catalog/template_asset.h"
#include "platform/core/color.h"
#include "platform/graphics/sprite.h"

namespace quenvald {

class DatabaseConfig;

// The clips that every chest model has for the reward reveal.
namespace ChestClip {
inline constexpr char Open[] = "ChestOpening_OPEN";
inline constexpr char Drop[] = "ChestOpening_DROPGearAnim";
}  // namespace ChestClip

// A chest as the reward reveal shows it: it lands, fidgets, rattles and bursts open in its own light. Its three
// pictures share one square canvas.
class ChestModelData final : public TemplateAsset {
public:
    Sprite base;
    Sprite lid;
    // Stands behind the base once the chest is open. Without one the lid lifts off, as a gift's does.
    Sprite openLid;
    Color light = White;

    void Read(RecordReader& in) override;
    void Check(const AssetManager& assets, const RecordFaults& faults) const override;

private:
    void Build(SceneObject& root) const override;
};

// For rewards that come from no chest of the shop: the reveal's default, and the one for milestones.
const TemplateAsset& GiftModel(const DatabaseConfig& catalog);
const TemplateAsset& GoldChestModel(const DatabaseConfig& catalog);

}  // namespace quenvald
