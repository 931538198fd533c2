// parts.h: the plain-data parts an object may carry besides its behaviour components:
// sprite, collider, audio source, particles, UI element, button, text and sprite animation.
// They hold no behaviour of their own; the world steps, routes, draws and plays them.
#pragma once

#include "engine/component.h"
#include "engine/ids.h"
#include "engine/math.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sq {

class Component;

// Drawing rank of a sorting layer, shared by the painter and the pointer router so that what is
// drawn on top is what a finger reaches: "DragLayer" over "Default" over "Background" and any
// unknown layer.
[[nodiscard]] inline int sortingLayerRank(const std::string& layer) {
    if (layer == "DragLayer") return 2;
    if (layer == "Default") return 1;
    return 0;
}

struct Sprite {
    std::string image; // art path under assets/art, e.g. "bathroom/wiper.svg"
    Color color;       // multiplies the art; alpha fades it
    bool shown = true; // hidden sprites are not drawn but keep their state
    std::string layer = "Default";
    int order = 0;                         // order within the layer, higher on top
    Bounds rect{-0.5f, -0.5f, 0.5f, 0.5f}; // drawn rectangle in local units around the pivot
    Vec2 anchor{0.5f, 0.5f};               // where the pivot lies in the rectangle, 0..1 from its lower left
    float fill = 1;                        // horizontal fill amount 0..1 (progress bars)
    bool flipX = false;
};

// The drawn width and height of a sprite, in local units.
[[nodiscard]] inline Vec2 drawnSize(const Sprite& s) {
    return {s.rect.maxX - s.rect.minX, s.rect.maxY - s.rect.minY};
}

// Draws the sprite at a new size, its pivot kept where the art puts it: art that stands on its
// pivot grows upwards. A width or height of 0 or less draws nothing.
inline void setDrawnSize(Sprite& s, Vec2 size) {
    s.rect = {-s.anchor.x * size.x, -s.anchor.y * size.y, (1 - s.anchor.x) * size.x,
              (1 - s.anchor.y) * size.y};
}

enum class ColliderShape : std::uint8_t { Box, Circle };

struct Collider {
    ColliderShape shape = ColliderShape::Box;
    Vec2 size{1, 1};     // box size in local units
    Vec2 offset;         // centre relative to the object, local units
    float radius = 0.5f; // circle radius in local units
    bool enabled = true;
};

struct AudioSource {
    std::string clip; // sound path under assets/sounds without extension, e.g. "hit"
    bool loop = false;
    float volume = 1;
    bool playOnAwake = false;
    bool playing = false;   // a looping or playing clip on this source (not one-shots)
    bool music = false;     // drawn from the music stream rather than an effect channel
    bool awakeDone = false; // playOnAwake has been honoured
};

struct Particle {
    Vec2 pos, vel;
    float age = 0, life = 1, size = 0.3f, spin = 0, angle = 0;
    std::uint8_t tint = 0; // confetti: which of its colours
};

struct Particles {
    std::string style = "stars"; // "stars", "bubbles", "spray", "confetti"
    int count = 24;              // particles per burst, or per second when looping
    float speed = 3;             // initial speed in units per second
    float life = 1;              // seconds each particle lives
    float spread = 0;            // half the width of the line along x that particles are born on
    bool loop = false;           // emit continuously while playing
    bool playing = false;
    float emitCarry = 0; // fractional particles owed to a looping emitter
    std::vector<Particle> live;
    void play() {
        playing = true;
        emitCarry = loop ? 0.0f : static_cast<float>(count);
    }
    void stop() { playing = false; }
};

// An object with a UI element is drawn on the canvas above the world and hit-tested before it.
struct UiElement {
    Vec2 size{1, 1};    // hit rectangle in design units, centred on the object
    bool modal = false; // while shown, swallows every press outside the panel's own buttons
    // Takes no press while any modal panel shows, even drawn above it (the house banner, which
    // stays over every scene).
    bool pressedOnlyWithoutModals = false;
};

// A call wired to a button in a scene file: a public operation of a component, found by name.
struct WiredCall {
    ObjectId object; // the object holding the component
    std::string component;
    std::string method;
    bool hasArg = false;
    int arg = 0;
};

struct Button {
    bool interactable = true;
    bool pressed = false; // held down right now: drawn with the pressed look
    std::vector<WiredCall> onClick;
    struct Listener {
        ComponentWatch owner; // heard only while its component is there
        std::function<void()> fn;
    };
    std::vector<Listener> listeners;
    // Set: a click is handed to the guard instead (the grown-ups' check), which runs the button's
    // calls itself once it lets them through (World::clickPastGuard). A guard whose component
    // has gone lets nothing through.
    std::optional<Listener> guard;
};

struct TextLabel {
    std::string text;
    float size = 0.5f; // glyph height in design units
    Color color{0.29f, 0.23f, 0.32f, 1};
    float width = 0; // wrap width in design units, 0 = no wrap
};

struct SpriteAnimation {
    std::vector<std::string> frames; // art paths cycled at fps
    float fps = 6;
    float wiggle = 0; // degrees of a gentle sway, for creatures
    float wiggleSpeed = 4;
    bool enabled = true;
    float time = 0;
};

} // namespace sq
