/*
 * Lays out the root canvases and draws what a survey of them finds, from back to front. Layout
 * must come before drawing, since the survey reads the rectangles as they stand.
 */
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
    // Refills the survey kept for drawing, while Survey() hands out one of its own.
    TakeSurvey(_drawn);
    for (const UiSurvey::Entry& entry : _drawn.Entries()) {
        // Such an entry is a control that takes taps without a picture.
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
    UiSurvey survey;
    TakeSurvey(survey);
    return survey;
}

// Each call refills the same list, so a result must not be kept across another call.
const std::vector<Canvas*>& Ui::RootCanvases() const {
    _roots.clear();
    _canvases.ForEach([this](Canvas& canvas) {
        if (canvas.IsRoot()) _roots.push_back(&canvas);
    });
    return _roots;
}

void Ui::TakeSurvey(UiSurvey& survey) const {
    survey.Take(RootCanvases(), {Vec2(0), App().screen.CanvasSize()});
}

}  // namespace quenvald
