#pragma once

#include <string>

#include "platform/kit/palette.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_view.h"

namespace quenvald::kit {

// The sort orders of canvases, with room between them. A tutorial covers the screen and the one pop-up that it
// explains, and every other pop-up covers the tutorial.
enum class Layer { Screen = 0, Explained = 40, Tutorial = 70, PopUps = 100, System = 1000, StandIns = 30000 };

RectTransform& AddCanvas(SceneObject& parent, std::string name, Layer layer);

// The menus' dusk sky with stars, clouds and hills. It fills its parent and takes the taps that nothing else does.
RectTransform& AddBackdrop(SceneObject& parent, std::string name = "Backdrop");

// Fills its parent, darkens what is behind and keeps taps from it.
RectTransform& AddScrim(SceneObject& parent, std::string name);

// These three are invisible and as large as what they hold; a column also fills the width that its parent's layout
// offers. A label in such a row must be a snug one. For one of a set size, see AsRow and AsColumn.
RectTransform& AddRow(SceneObject& parent, std::string name, float gap = Gap::Medium);
RectTransform& AddColumn(SceneObject& parent, std::string name, float gap = Gap::Medium);
RectTransform& AddGrid(SceneObject& parent, std::string name, Vec2 cell, int columns, float gap = Gap::Medium);

// A raised surface, a sunken one, and a tile for an item or an offer.
RectTransform& AddPanel(SceneObject& parent, std::string name, Vec2 size = {640, 200});
RectTransform& AddWell(SceneObject& parent, std::string name, Vec2 size = {520, 160});
RectTransform& AddCard(SceneObject& parent, std::string name, Tone tone = Tone::Plain, Vec2 size = {128, 128});

// Makes a surface arrange its children: in a column that it grows to hold, or from the left within its own size.
RectTransform& AsColumn(RectTransform& surface, float gap = Gap::Medium, Insets padding = Insets::All(Gap::Large));
RectTransform& AsRow(RectTransform& surface, float gap = Gap::Medium, Insets padding = Insets::All(Gap::Medium));

// Makes an element as wide as its column, or gives it what its row has left.
RectTransform& FillWidth(RectTransform& element);
// Takes an element out of its parent's row, column or grid, to be placed by its anchors.
RectTransform& Overlay(RectTransform& element);

// A list that fills its parent. Its entries go into Content(), a column or a row that grows with them.
ScrollView& AddList(SceneObject& parent, std::string name, Axis axis = Axis::Vertical, float gap = Gap::Medium);

}  // namespace quenvald::kit
