/*
 * Paints a finished draw list through SDL. It first brings one texture per atlas page up to date,
 * then clears the window, draws the batches in their order and covers the bars. Graphics counts y
 * upwards from the picture's lower left while SDL counts it downwards from the window's top, so
 * positions are flipped on the way out and mouse points on the way in. Any failure that is checked
 * ends in an exception with SDL's message.
 */
#include "platform/graphics/display.h"

#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include "platform/graphics/graphics.h"

namespace quenvald {
namespace {

constexpr float WidestShape = 9.0f / 16;
constexpr float NarrowestShape = 9.0f / 21;
constexpr Color BarColor = Color::Rgb(0x120d1f);

[[noreturn]] void Fail(std::string_view action) {
    throw std::runtime_error(fmt::format("cannot {}: {}", action, SDL_GetError()));
}

// The result is source + target * (1 - source alpha). Vertices that blend additively carry alpha
// 0, which leaves the target whole, so one mode serves both kinds in a single batch.
SDL_BlendMode PremultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

void SetFillColor(SDL_Renderer* device, Color color) {
    const auto channel = [](float value) { return static_cast<Uint8>(RoundToInt(Clamp01(value) * 255)); };
    // Fills must replace what is there, whatever mode the last batch left behind.
    SDL_SetRenderDrawBlendMode(device, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(device, channel(color.r), channel(color.g), channel(color.b), SDL_ALPHA_OPAQUE);
}

SDL_Rect ToDeviceRect(const Rect& rect) {
    return {RoundToInt(rect.min.x), RoundToInt(rect.min.y), RoundToInt(rect.Width()), RoundToInt(rect.Height())};
}

}  // namespace

Rect FitPicture(Vec2 windowPixels) {
    // A window of 1920 x 1080 gets a picture 608 wide and 1080 high, starting at x = 656. One of
    // 900 x 2400 gets 900 x 2100, starting at y = 150. The lower bound of 1 keeps the picture from
    // vanishing with the window.
    const Vec2 size(std::max(1.0f, std::min(windowPixels.x, std::round(windowPixels.y * WidestShape))),
                    std::max(1.0f, std::min(windowPixels.y, std::round(windowPixels.x / NarrowestShape))));
    const Vec2 corner(std::floor((windowPixels.x - size.x) / 2), std::floor((windowPixels.y - size.y) / 2));
    return {corner, corner + size};
}

Display::Display(const WindowSettings& settings) : window(settings), _hasBars(!settings.offscreen) {}

Vec2 Display::WindowToPicture(Vec2 point) const {
    // The mouse reports window units, which may be coarser than pixels. In a window of 500 x 1000
    // units and 1000 x 2000 pixels, which has no bars, (100, 200) becomes pixel (200, 400) and
    // then (200, 1600) from the lower left.
    const Vec2 pixel = point * window.SizeInPixels() / window.Size();
    const Rect area = PictureArea();
    return {pixel.x - area.min.x, area.max.y - pixel.y};
}

void Display::Paint(Graphics& graphics) {
    // Comes before drawing, because batches refer to textures by the index of their page.
    UpdateTextures(graphics.atlas.Pages());
    window.SetAntiAliasing(graphics.antiAliasingSamples > 0);

    SetFillColor(window.Device(), graphics.BackgroundColor());
    SDL_RenderClear(window.Device());
    PaintTriangles(graphics.drawList);
    // Comes last, because clearing has filled the whole window with the background colour.
    PaintBars();
}

void Display::Present() {
    SDL_RenderPresent(window.Device());
}

Bitmap Display::Capture() const {
    const SDL_Rect area = ToDeviceRect(PictureArea());
    Bitmap picture(area.w, area.h);
    if (SDL_RenderReadPixels(window.Device(), &area, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), picture.Pitch())) {
        Fail("read the screen");
    }
    return picture;
}

void Display::SaveScreenshot(const std::filesystem::path& file) const {
    Bitmap picture = Capture();
    // The surface borrows the bitmap's pixels, so `picture` has to outlive it.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), picture.width, picture.height, 32, picture.Pitch(),
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) Fail("write " + file.string());
}

// In the window's pixels, y down.
Rect Display::PictureArea() const {
    return _hasBars ? FitPicture(window.SizeInPixels()) : Rect{Vec2(0), window.SizeInPixels()};
}

void Display::UpdateTextures(AtlasPages& pages) {
    // Shrinking releases the textures of pages that are gone. A slot that remains is reused only
    // if its serial still matches.
    _textures.resize(pages.All().size());
    for (std::size_t i = 0; i < _textures.size(); ++i) {
        const AtlasPages::Page& page = pages.All()[i];
        if (_textures[i].serial == page.serial) continue;
        // The old one goes first, so that the two never take up memory together.
        _textures[i] = {};
        SDL_Texture* texture = SDL_CreateTexture(window.Device(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                 page.width, page.height);
        if (!texture) Fail("make a texture");
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        // The serial is stored only once the texture exists, so after a failure the slot is tried
        // again.
        _textures[i] = {page.serial, {texture, SDL_DestroyTexture}};
    }

    for (const AtlasPages::Upload& upload : pages.TakeUploads()) {
        const SDL_Rect place{upload.x, upload.y, upload.bitmap.width, upload.bitmap.height};
        SDL_UpdateTexture(_textures[static_cast<std::size_t>(upload.page)].texture.get(), &place,
                          upload.bitmap.pixels.data(), upload.bitmap.Pitch());
    }
}

void Display::PaintTriangles(const DrawList& list) {
    const Rect area = PictureArea();
    _positions.clear();
    // Keeps the order of the list's vertices, so that `firstVertex` of a batch indexes both
    // arrays.
    for (const DrawList::PackedVertex& vertex : list.Vertices()) {
        _positions.emplace_back(area.min.x + vertex.position.x, area.max.y - vertex.position.y);
    }

    for (const DrawList::Batch& batch : list.Batches()) {
        const SDL_BlendMode blending = batch.isOpaque ? SDL_BLENDMODE_NONE : PremultipliedBlending();
        SDL_Texture* texture = nullptr;
        // Without a texture SDL blends by the renderer's draw mode, with one by the texture's own.
        if (batch.page == AtlasRegion::AnyPage) {
            SDL_SetRenderDrawBlendMode(window.Device(), blending);
        } else {
            texture = _textures[static_cast<std::size_t>(batch.page)].texture.get();
            SDL_SetTextureBlendMode(texture, blending);
        }

        const DrawList::PackedVertex& first = list.Vertices()[batch.firstVertex];
        // There are no indices, so each three vertices make a triangle. Positions come from the
        // flipped copy, colours and texture coordinates straight from the packed vertices, hence
        // the different strides.
        if (SDL_RenderGeometryRaw(window.Device(), texture, &_positions[batch.firstVertex].x, sizeof(Vec2),
                                  reinterpret_cast<const SDL_Color*>(first.color.data()), sizeof(first), &first.uv.x,
                                  sizeof(first), static_cast<int>(batch.vertexCount), nullptr, 0, 0) != 0) {
            Fail("draw");
        }
    }
}

void Display::PaintBars() {
    const Vec2 whole = window.SizeInPixels();
    const Rect area = PictureArea();
    SetFillColor(window.Device(), BarColor);
    for (const Rect& bar : {Rect{{0, 0}, {area.min.x, whole.y}}, Rect{{area.max.x, 0}, whole},
                            Rect{{0, 0}, {whole.x, area.min.y}}, Rect{{0, area.max.y}, whole}}) {
        const SDL_Rect rect = ToDeviceRect(bar);
        // Offscreen, the picture covers everything and all four bars are empty.
        if (!bar.IsEmpty()) SDL_RenderFillRect(window.Device(), &rect);
    }
}

}  // namespace quenvald
