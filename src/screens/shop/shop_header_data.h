#pragma once

#include <string>

#include "framework/catalog/template_asset.h"

namespace quenvald {

// The ribbon over one section of the shop.
class ShopHeaderData final : public TemplateAsset {
public:
    std::string title;

    void Read(RecordReader& in) override;

private:
    void Build(SceneObject& root) const override;
};

}  // namespace quenvald
