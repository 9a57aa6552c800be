#pragma once

#include <string>

#include "platform/kit/buttons.h"
#include "progression/views/currency_button.h"
#include "progression/views/product_view_controller.h"
#include "progression/views/stat_info_controller.h"

// The pieces that every screen with a price on it shares. Like the kit's, each is a named child of a sensible size;
// its Transform() places it. Add them within a template or an Assemble.
namespace quenvald {

// With a key, that caption stands before the price, as on the play button.
CurrencyButton& AddPriceButton(SceneObject& parent, std::string name, kit::Tone tone = kit::Tone::Green,
                               Vec2 size = kit::ButtonSize::Medium, const std::string& captionKey = {});

// Three of these fill a row of the shop.
inline constexpr Vec2 ProductTileSize{216, 332};

// A tile may be made or stretched wider. Its buttons are named "Buy" and "WatchAd".
ProductViewController& AddProductTile(SceneObject& parent, std::string name, kit::Tone tone = kit::Tone::Violet,
                                      Vec2 size = ProductTileSize);
// The same, for an offer that is free at times.
ProductViewController& AddProductTileWithAd(SceneObject& parent, std::string name, kit::Tone tone = kit::Tone::Plain,
                                            Vec2 size = ProductTileSize);

// A dark capsule that reads "1,250", or "1,250 +40" with the gain in green.
StatInfoController& AddStatLine(SceneObject& parent, std::string name, Sprite icon = {}, float width = 280);

}  // namespace quenvald
