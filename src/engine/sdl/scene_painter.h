// scene_painter.h: draws one frame of a world: the design area on a soft background, the world's
// sprites by sorting layer ("Background" < "Default" < "DragLayer"), order in layer and scene
// order, then the particles, then the UI canvas (objects with a UI element) in scene order.
#pragma once

#include "engine/sdl/art_cache.h"
#include "engine/sdl/particle_art.h"
#include "engine/sdl/text_cache.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace sq {
class World;
struct OverlayBox;
class GameObject;
struct Particles;
struct Particle;
} // namespace sq

namespace sq::sdl {

// Letterbox margins, and the design area under everything.
inline constexpr SDL_Color kMarginColor{0xF2, 0xE4, 0xCF, 0xFF};
inline constexpr SDL_Color kStageColor{0xFF, 0xF4, 0xE0, 0xFF};

// How a label is set at ppu output pixels per world unit, before it is fitted: its pixel size, its
// wrap width (0: only at line breaks) and the box it must fit in, its object's ui rectangle
// (0 x 0: none). The label of a button, or one drawn on its own object's picture (a badge), keeps
// clear of the picture's rounded ends.
struct LabelLayout {
    int px = 0, wrap = 0, boxW = 0, boxH = 0;
};
constexpr float kButtonLabelShare = 0.86f; // of a button's or badge's width its label may take
[[nodiscard]] LabelLayout labelLayout(const GameObject& o, float ppu);

class ScenePainter {
  public:
    ScenePainter(SDL_Renderer* renderer, ArtCache& art, TextCache& text, ParticleArt& particles)
        : renderer_(renderer), art_(art), text_(text), particles_(particles) {}

    // Draws at the renderer's output size (real pixels on a HiDPI screen). With the software
    // renderer, `target` is the surface it draws into: plain art is copied onto it directly.
    void paint(const World& world, int outW, int outH, SDL_Surface* target = nullptr);

    // Draws one picture alone, centred on the margin colour as large as fits in 70% of the
    // shorter side (the pause's turn picture). The next paint draws the scene whole again.
    void paintPicture(const std::string& image, int outW, int outH, double now);
    // With a target kept from frame to frame (the software renderer's window), redraw only what
    // changed: each frame lists what it draws where, and only the rectangles where that list
    // differs from the last frame's are drawn again; a frame where nothing changed draws nothing.
    void setRedrawChanges(bool on) { redrawChanges_ = on; }
    // What the last paint drew anew: everything, some rectangles, or nothing at all.
    struct Damage {
        bool whole = true;
        std::vector<SDL_Rect> rects; // when not whole; none: nothing changed
    };
    [[nodiscard]] const Damage& lastDamage() const { return damage_; }
    // The target lost what was drawn on it (a window uncovered): the next paint draws it all.
    void invalidate() { drawn_.clear(); }

  private:
    struct Look {
        float shrink = 1; // pressed buttons draw a little smaller
        float darken = 1; // and a little darker
    };
    // Where a sprite lands in output pixels.
    struct Placement {
        SDL_Rect dst{};
        int w = 0, h = 0; // the size to rasterize at (before shrink and fill)
        float pivotX = 0, pivotY = 0, angle = 0, fill = 1;
        int flip = 0;
        bool turned = false; // rotated or mirrored
    };
    [[nodiscard]] std::optional<Placement> place(const GameObject& o, const Look& look) const;
    // One thing drawn, as the frame lists it: what it is, what it looks like and where it lands.
    enum class Part : std::uint8_t { Sprite, Text, Particles };
    struct Drawn {
        const GameObject* object = nullptr;
        Part part = Part::Sprite;
        Look look;
        std::uint64_t key = 0;    // the object and the part
        std::uint64_t digest = 0; // of everything that decides its pixels
        SDL_Rect bounds{};
        bool exact = true; // drawn clipped, the same pixels as drawn whole (unscaled, unturned)
    };
    void list(std::vector<Drawn>& out, const GameObject& o, Part part, const Look& look);
    [[nodiscard]] std::optional<Drawn> describe(const GameObject& o, Part part, const Look& look);
    // Where this frame's list differs from the last one's; whole when it is better drawn whole.
    [[nodiscard]] Damage compare(const std::vector<Drawn>& now, const SDL_Rect& out) const;
    void drawAll(const std::vector<Drawn>& items, const SDL_Rect* within);
    void fillBackground(const SDL_Rect& area, int outW, int outH);
    struct TextLook {
        int px = 0, wrap = 0;
        SDL_Color color{};
    };
    // How a text is set: labelLayout's size, made smaller where its words are more than its box holds.
    [[nodiscard]] std::optional<TextLook> textOf(const GameObject& o) const; // nothing: not drawn
    [[nodiscard]] static std::uint64_t whoOf(const GameObject& o);           // the art cache's sprite key
    // Makes the art and text this frame needs that are not made yet, all at once.
    template <class Items> void prepare(const Items& world2d, const std::vector<const GameObject*>& ui);
    // Returns true when the sprite was copied opaque (nothing under it shows through).
    bool drawSprite(const GameObject& o, const Look& look);
    void drawText(const GameObject& o);
    void drawOverlay(const std::vector<OverlayBox>& boxes);
    void drawParticles(const GameObject& o);
    struct ParticleLook {
        SDL_Rect dst{};
        Uint8 alpha = 255;
        ParticleShape shape = ParticleShape::Star;
        const char* artFile = nullptr; // nothing: drawn in code
        bool turned = false;
        Uint8 r = 255, g = 255, b = 255; // the shape's tint
    };
    [[nodiscard]] std::optional<ParticleLook> particleLook(const Particles& ps, const Particle& q) const;

    SDL_Renderer* renderer_;
    ArtCache& art_;
    TextCache& text_;
    ParticleArt& particles_;
    void flushRenderer();
    SDL_Surface* target_ = nullptr;
    bool rendererPending_ = false; // renderer draws queued but not yet on the target
    SDL_Rect stage_{};
    SDL_Rect clip_{}; // where this pass draws: the stage, or a part of it
    bool redrawChanges_ = false;
    std::vector<Drawn> drawn_; // what the target shows, as last drawn
    SDL_Surface* drawnOn_ = nullptr;
    int drawnW_ = 0, drawnH_ = 0;
    Damage damage_;
    float ppu_ = 72;                  // output pixels per world unit
    float originX_ = 0, originY_ = 0; // output pixel of world (0, 0)
    double now_ = 0;
    std::vector<ArtCache::Request> wanted_; // kept between frames for its capacity
};

} // namespace sq::sdl
