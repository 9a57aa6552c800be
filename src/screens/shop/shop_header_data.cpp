#include "screens/shop/shop_header_data.h"

#include "framework/catalog/record_reader.h"
#include "platform/kit/kit.h"

namespace quenvald {
namespace {

constexpr Vec2 HeaderSize{480, 112};
// The ribbon's tails hang low, so this sets it closer to its own section than to the one above.
constexpr Vec2 RibbonOffset{0, -10};

}  // namespace

void ShopHeaderData::Read(RecordReader& in) {
    in.Field("title", title).Required().TextKey();
}

void ShopHeaderData::Build(SceneObject& root) const {
    root.Add<RectTransform>().SetSize(HeaderSize);
    kit::AddRibbon(root, "Ribbon", title, HeaderSize.x).root.SetAnchoredPosition(RibbonOffset);
}

}  // namespace quenvald
