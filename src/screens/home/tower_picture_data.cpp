/*
 * Reads a chapter's tower picture from its record and builds it as a floating island over a
 * pulsing glow, with a button that fills the parent.
 */
#include "screens/home/tower_picture_data.h"

#include "framework/catalog/record_reader.h"
#include "platform/animation/animator.h"
#include "platform/kit/kit.h"
#include "platform/kit/motion.h"

namespace quenvald {
namespace {

constexpr float GlowSize = 620;
constexpr float GlowAlpha = 0.45f;

// One set is built on first use and shared by all towers. The clip returns to its first values
// after 4 seconds, so the loop has no jump. "Island" and "Glow" must match the element names in
// Build.
const Animations& Floating() {
    static const Animations animations = MakeAnimations({
        .clips = {AnimationClip("Float")
                      .Loop()
                      .Move("Island", {{0, {0, -7}}, {2, {0, 7}}, {4, {0, -7}}})
                      .Scale("Glow", {{0, 0.92f}, {2, 1.04f}, {4, 0.92f}})},
        .transitions = {},
    });
    return animations;
}

}  // namespace

void TowerPictureData::Read(RecordReader& in) {
    // A record must name a picture; the glow may be left out and then stays white.
    in.Field("picture", picture).Required();
    in.Field("glow", glow);
}

void TowerPictureData::Build(SceneObject& root) const {
    root.Add<RectTransform>().Fill();
    root.Add<kit::PopIn>();
    kit::AddIcon(root, "Glow", GlowSize, "ui/glow").color = glow.WithAlpha(GlowAlpha);

    const kit::ButtonParts tower = kit::AddBareButton(root, "TowerPicture", {});
    tower.root.Fill();
    kit::AddIcon(tower.content, "Island", 0, picture).Transform().Fill();
    root.Add<Animator>(Floating());
}

}  // namespace quenvald
