#include "platform/ui/ui.h"

#include "platform/app/application.h"
#include "platform/graphics/draw_list.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout.h"

namespace quenvald {

void Ui::LayOut() {
    for (Canvas* canvas : RootCanvases()) {
        canvas->CoverScreen();
        LayOutNow(canvas->Object());
    }
}

void Ui::Draw(DrawList& list) const {
    const float pixelsPerUnit = App().screen.PixelsPerCanvasUnit();
    const Affine toPixels = Affine::From(Vec2(0), 0, Vec2(pixelsPerUnit));
    const UiSurvey survey = Survey();
    for (const UiSurvey::Entry& entry : survey.Entries()) {
        if (!entry.graphic) continue;
        const Color color = entry.graphic->color.WithAlpha(entry.graphic->color.a * entry.alpha);
        if (color.a <= 0) continue;
        const RectTransform& element = *entry.element;
        list.PushClip(toPixels.MapBounds(entry.clip));
        entry.graphic->Draw({list, toPixels * element.Object().ToWorld(), element.LocalRect(), color, pixelsPerUnit});
        list.PopClip();
    }
}

UiSurvey Ui::Survey() const {
    return {RootCanvases(), {Vec2(0), App().screen.CanvasSize()}};
}

std::vector<Canvas*> Ui::RootCanvases() const {
    std::vector<Canvas*> roots;
    _canvases.ForEach([&](Canvas& canvas) {
        if (canvas.IsRoot()) roots.push_back(&canvas);
    });
    return roots;
}

}  // namespace quenvald
