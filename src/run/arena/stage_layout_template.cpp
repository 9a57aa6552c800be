/*
 * Reads a layout of boxes from a catalog record and builds it under a scene object as one child
 * for each block, with a collider and, where a sprite is given, a picture.
 */
#include "run/arena/stage_layout_template.h"

#include "framework/catalog/record_reader.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/physics/collider.h"
#include "run/arena/layers.h"

namespace quenvald {

void StageLayoutTemplate::Block::Read(RecordReader& in) {
    in.Field("centre", centre).Required();
    in.Field("size", size).Required();
    in.Field("sprite", sprite);
}

void StageLayoutTemplate::Read(RecordReader& in) {
    in.Field("blocks", blocks);
}

void StageLayoutTemplate::Build(SceneObject& root) const {
    for (const Block& block : blocks) {
        SceneObject& object = root.AddChild("Block");
        object.layer = Layers::Block;
        object.SetLocalPosition({block.centre, 0});
        object.Add<BoxCollider>(block.size);
        if (!block.sprite) continue;

        auto& picture = object.Add<SpriteRenderer>(block.sprite);
        // The sprite is drawn at the collider's size, so the picture ends where the block does.
        picture.size = block.size;
        picture.sortingLayer = SortingLayers::Stage;
    }
}

}  // namespace quenvald
