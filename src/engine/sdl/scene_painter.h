// scene_painter.h: draws one frame of a world: the design area on a soft background, the world's
// sprites by sorting layer ("Background" < "Default" < "DragLayer"), order in layer and scene
// order, then the particles, then the UI canvas (objects with a UI element) in scene order.
#pragma once

#include "engine/sdl/art_cache.h"
#include "engine/sdl/particle_art.h"
#include "engine/sdl/text_cache.h"

namespace sq {
class World;
class GameObject;
} // namespace sq

namespace sq::sdl {

// Letterbox margins, and the design area under everything.
inline constexpr SDL_Color kMarginColor{0xF2, 0xE4, 0xCF, 0xFF};
inline constexpr SDL_Color kStageColor{0xFF, 0xF4, 0xE0, 0xFF};

class ScenePainter {
public:
    ScenePainter(SDL_Renderer* renderer, ArtCache& art, TextCache& text, ParticleArt& particles)
        : renderer_(renderer), art_(art), text_(text), particles_(particles) {}

    // Draws at the renderer's output size (real pixels on a HiDPI screen).
    void paint(const World& world, int outW, int outH);

private:
    struct Look {
        float shrink = 1;  // pressed buttons draw a little smaller
        float darken = 1;  // and a little darker
    };
    void drawSprite(const GameObject& o, const Look& look);
    void drawText(const GameObject& o);
    void drawParticles(const GameObject& o);

    SDL_Renderer* renderer_;
    ArtCache& art_;
    TextCache& text_;
    ParticleArt& particles_;
    float ppu_ = 72;                 // output pixels per world unit
    float originX_ = 0, originY_ = 0; // output pixel of world (0, 0)
    double now_ = 0;
};

// Drawing rank of a sorting layer: unknown layers draw with "Background", below "Default".
[[nodiscard]] int sortingLayerRank(const std::string& layer);

} // namespace sq::sdl
