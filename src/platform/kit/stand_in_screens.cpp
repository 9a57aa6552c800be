#include "platform/kit/stand_in_screens.h"

#include "platform/kit/ad_placeholder.h"
#include "platform/kit/containers.h"
#include "platform/kit/purchase_sheet.h"
#include "platform/scene/world.h"
#include "platform/sdk/sdks.h"

namespace quenvald::kit {

StandInScreens::StandInScreens(Sdks& sdks) {
    // The handlers keep a reference to sdks, which must therefore outlive the subscriptions.
    sdks.pellix.OnShowRequested.Subscribe(*this, [this, &sdks](AdKind kind) {
        if (!_ad) Assemble([&] { _ad = BuildAdPlaceholder(TopCanvas(), sdks.pellix); });
        _ad->Show(kind);
    });
    sdks.store.OnPurchaseRequested.Subscribe(*this, [this, &sdks](const ProductDescriptor& product) {
        if (!_sheet) Assemble([&] { _sheet = BuildPurchaseSheet(TopCanvas(), sdks.store); });
        _sheet->Show(product);
    });
}

SceneObject& StandInScreens::TopCanvas() {
    if (!_canvas) _canvas = AddCanvas(TheWorld().LastingRoot(), "StandIns", Layer::StandIns).Object();
    return *_canvas;
}

}  // namespace quenvald::kit
