// scene_painter.cpp: sprites, text and particles of a world into an SDL renderer.
#include "engine/sdl/scene_painter.h"

#include "engine/camera.h"
#include "engine/world.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <unordered_map>

namespace sq::sdl {

namespace {

// A particle is born at kBornSize of its size and reaches all of it in kPopSeconds; bubbles are a
// little clear and swell by kBubbleGrowth of their size over their life.
constexpr float kPopSeconds = 0.12f;
// The two sizes add up to 1, so a particle that has finished popping is exactly its own size. At
// age 0.06 s the pop is half done and it measures 0.4 + 0.6 * 0.5 = 0.7 of it.
constexpr float kBornSize = 0.4f, kPopGrowth = 0.6f;
constexpr float kBubbleAlpha = 0.9f, kBubbleGrowth = 0.3f;

// Clamped before it is scaled, so a colour outside 0 to 1 ends at 0 or 255 instead of wrapping
// round in the byte; 0.5 gives 128.
Uint8 channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

} // namespace

// SDL queues render commands, while blits onto target_ happen at once. Whatever is queued has to
// be carried out before such a blit or it would land on top of it. The flag spares a run of blits
// the repeated flush, so code that queues something must raise it.
void ScenePainter::flushRenderer() {
    if (!rendererPending_) return;
    SDL_RenderFlush(renderer_);
    rendererPending_ = false;
}

// Shows one picture in the middle of a plain screen. Its side is 0.7 of the shorter output side:
// at 1000 x 600 that is 420, placed at (290, 90). Without art or a texture the cleared screen
// still stands.
void ScenePainter::paintPicture(const std::string& image, int outW, int outH, double now) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, kMarginColor.r, kMarginColor.g, kMarginColor.b, 255);
    SDL_RenderClear(renderer_);
    const int side = static_cast<int>(std::lround(0.7 * std::min(outW, outH)));
    if (ArtCache::Art* art = side > 0 ? art_.get(image, side, side, now) : nullptr) {
        if (SDL_Texture* tex = art_.textureOf(*art)) {
            const SDL_Rect dst{(outW - side) / 2, (outH - side) / 2, side, side};
            // Colour, alpha and blend mode stay with a texture between draws, so what a sprite set
            // on the same texture is undone here.
            SDL_SetTextureColorMod(tex, 255, 255, 255);
            SDL_SetTextureAlphaMod(tex, 255);
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
            SDL_RenderCopy(renderer_, tex, nullptr, &dst);
        }
    }
    SDL_RenderFlush(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    drawn_.clear(); // the scene's list no longer says what the target shows
    damage_ = Damage{};
}

// Draws one frame: collects what is visible, has its art and text made, lists it in drawing order,
// compares that list with the last frame's and redraws what differs. With a null `target`
// everything goes through the renderer; with one, plain pictures are blitted straight onto it.
void ScenePainter::paint(const World& world, int outW, int outH, SDL_Surface* target) {
    target_ = target;
    rendererPending_ = true;
    // The smaller ratio wins, so the whole design area fits and the longer direction gets margins.
    // place(), textOf() and particleLook() read the scale, and the first and last of them the
    // origin too, so these are set before anything is measured.
    ppu_ = std::min(static_cast<float>(outW) / kDesignWidth, static_cast<float>(outH) / kDesignHeight);
    originX_ = static_cast<float>(outW) / 2;
    originY_ = static_cast<float>(outH) / 2;
    now_ = world.time().unscaledTime;

    // `seq` is the order of the visit and settles ties. std::sort may swap equal elements, and a
    // swap between frames would make compare() ask for a whole redraw.
    struct Item {
        const GameObject* object;
        int rank, order, seq;
    };
    std::vector<Item> world2d;
    std::vector<const GameObject*> ui, bursts;
    int seq = 0;
    // UI objects leave early: they are drawn in the order they are visited, not sorted by layer,
    // and their particles are taken up with them further down.
    world.forEachObject([&](GameObject& o) {
        if (!o.activeInHierarchy()) return;
        if (o.ui) {
            ui.push_back(&o);
            return;
        }
        if ((o.sprite && o.sprite->shown) || o.text) {
            const Sprite* s = o.sprite ? &*o.sprite : nullptr;
            // An object with text and no sprite has no layer of its own and sorts as "Default",
            // order 0.
            world2d.push_back({&o, sortingLayerRank(s ? s->layer : "Default"), s ? s->order : 0, seq++});
        }
        if (o.particles && !o.particles->live.empty()) bursts.push_back(&o);
    });
    std::sort(world2d.begin(), world2d.end(), [](const Item& a, const Item& b) {
        return std::tie(a.rank, a.order, a.seq) < std::tie(b.rank, b.order, b.seq);
    });
    // Comes after the scale, origin and time are set, as placing needs them, and before the
    // listing, as describe() asks the caches for the same art and text.
    prepare(world2d, ui);

    // Things waiting outside the room stay out of sight on a wide window.
    const int stageW = static_cast<int>(std::lround(kDesignWidth * ppu_));
    const int stageH = static_cast<int>(std::lround(kDesignHeight * ppu_));
    // Whole division puts an odd pixel on the right or at the bottom: a stage 800 wide in 1001 has
    // 100 pixels to its left and 101 to its right.
    stage_ = {(outW - stageW) / 2, (outH - stageH) / 2, stageW, stageH};

    // The frame as a list, in drawing order: the world, its particles, then the UI canvas.
    std::vector<Drawn> items;
    items.reserve(drawn_.size() + 8);
    for (const Item& item : world2d) {
        const GameObject& o = *item.object;
        // The sprite goes before the text, so a label lies on its own picture.
        if (o.sprite && o.sprite->shown) list(items, o, Part::Sprite, Look{});
        if (o.text) list(items, o, Part::Text, Look{});
    }
    for (const GameObject* o : bursts)
        list(items, *o, Part::Particles, Look{});
    for (const GameObject* o : ui) {
        // A button that is not interactable keeps its normal look even while pressed. The pressed
        // look touches the sprite alone; the label is listed with the default one.
        const bool pressed = o->button && o->button->pressed && o->button->interactable;
        if (o->sprite && o->sprite->shown)
            list(items, *o, Part::Sprite, pressed ? Look{0.92f, 0.82f} : Look{});
        if (o->text) list(items, *o, Part::Text, Look{});
        if (o->particles && !o->particles->live.empty()) list(items, *o, Part::Particles, Look{});
    }

    const SDL_Rect out{0, 0, outW, outH};
    // The overlay is not part of the list, so a frame that has one is not remembered and the next
    // is drawn whole. Without a target surface there is no picture to build on either: SDL does
    // not promise that a window's back buffer survives being presented.
    const bool keep = redrawChanges_ && target_ && world.overlay().empty();
    // The last list describes the pixels only if they are on the same surface at the same size;
    // otherwise everything is drawn again.
    damage_ = keep && target_ == drawnOn_ && outW == drawnW_ && outH == drawnH_ && !drawn_.empty()
                  ? compare(items, out)
                  : Damage{};
    // Each damaged rectangle is a pass of its own over the full list, clipped to it. When nothing
    // changed there are no rectangles and the target is left as it is.
    if (damage_.whole)
        drawAll(items, nullptr);
    else
        for (const SDL_Rect& r : damage_.rects)
            drawAll(items, &r);
    if (!world.overlay().empty()) drawOverlay(world.overlay());
    if (keep) {
        // The list outlives the frame, and so may its object pointers outlive the objects.
        // compare() reads the key, digest and bounds of old entries and must not follow `object`.
        drawn_ = std::move(items);
        drawnOn_ = target_;
        drawnW_ = outW;
        drawnH_ = outH;
    } else {
        drawn_.clear();
    }
}

namespace {

// A running digest of the values that decide a drawn thing's pixels.
struct Digest {
    // Equal digests count as "nothing changed", so whatever affects the pixels has to be added.
    // The order counts as well: the same values added in another order give another digest.
    // Addresses and std::hash values go in, so a digest means something within one run at most.
    std::uint64_t h = 1469598103934665603ull;
    void add(std::uint64_t v) { h = (h ^ v) * 1099511628211ull; }
    void add(float v) {
        // The bits are taken, not the value, so 0.0 and -0.0 differ; that costs a needless redraw
        // at worst.
        std::uint32_t bits = 0; // the browser build's library has no std::bit_cast
        std::memcpy(&bits, &v, sizeof bits);
        add(std::uint64_t{bits});
    }
    // Goes through 32 unsigned bits so that a negative number does not spread its sign over the
    // upper half: -1 adds 0xFFFFFFFF.
    void add(int v) { add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(v))); }
    // Stands for the address alone, not what lies there; describe() adds the name and sizes beside
    // it.
    void add(const void* p) { add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p))); }
    void add(const std::string& text) { add(std::uint64_t{std::hash<std::string>{}(text)}); }
    void add(const SDL_Rect& r) {
        add(r.x);
        add(r.y);
        add(r.w);
        add(r.h);
    }
};

// An empty box gives way to the other, so bounds can be gathered starting from a zero rectangle
// without pulling in the corner (0, 0).
SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    if (a.w <= 0 || a.h <= 0) return b;
    if (b.w <= 0 || b.h <= 0) return a;
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}

// Boxes that share just an edge do not meet: {0, 0, 10, 10} and {10, 0, 5, 5} stay apart. An empty
// box meets nothing.
bool meets(const SDL_Rect& a, const SDL_Rect& b) {
    return SDL_HasIntersection(&a, &b) == SDL_TRUE;
}

// Shared edges count as inside, so a box is inside itself.
bool inside(const SDL_Rect& inner, const SDL_Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// The box around a rectangle turned by `degrees` (clockwise on screen) about a point.
SDL_Rect turnedBounds(const SDL_Rect& r, float pivotX, float pivotY, float degrees) {
    // The four corners are turned and the smallest and largest coordinates kept. A 100 x 20 strip
    // turned 90 degrees about its middle becomes about 20 x 100, and then gets two pixels more on
    // each side for what the renderer's rounding may touch.
    const float a = degrees * kPi / 180, c = std::cos(a), s = std::sin(a);
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const float x : {static_cast<float>(r.x), static_cast<float>(r.x + r.w)})
        for (const float y : {static_cast<float>(r.y), static_cast<float>(r.y + r.h)}) {
            const float dx = x - pivotX, dy = y - pivotY;
            const float tx = pivotX + dx * c - dy * s, ty = pivotY + dx * s + dy * c;
            minX = std::min(minX, tx);
            maxX = std::max(maxX, tx);
            minY = std::min(minY, ty);
            maxY = std::max(maxY, ty);
        }
    const int x0 = static_cast<int>(std::floor(minX)) - 2, y0 = static_cast<int>(std::floor(minY)) - 2;
    return {x0, y0, static_cast<int>(std::ceil(maxX)) + 2 - x0, static_cast<int>(std::ceil(maxY)) + 2 - y0};
}

} // namespace

// Something that shows nothing gets no entry. If it had one in the last frame, compare() finds it
// gone and repaints the place where it was.
void ScenePainter::list(std::vector<Drawn>& out, const GameObject& o, Part part, const Look& look) {
    if (auto d = describe(o, part, look)) out.push_back(*d);
}

// Works out what a thing will look like without drawing it. The size, place and look come from the
// same helpers the draw methods use; if the two drift apart, a changed thing is not redrawn or its
// old pixels stay behind.
std::optional<ScenePainter::Drawn> ScenePainter::describe(const GameObject& o, Part part, const Look& look) {
    Drawn d{&o, part, look};
    // The shift makes room for the part in the low two bits, and the two bits it pushes out at the
    // top are folded back in. Index 5, generation 3 gives (5 << 34) | 12 before the part is mixed
    // in. An object with another generation in the same slot gets another key and counts as new.
    d.key = (whoOf(o) << 2) ^ static_cast<std::uint64_t>(part) ^ (whoOf(o) >> 62);
    Digest dig;
    if (part == Part::Sprite) {
        const auto p = place(o, look);
        if (!p) return std::nullopt;
        const Sprite& s = *o.sprite;
        ArtCache::Art* art = art_.get(s.image, p->w, p->h, now_, whoOf(o));
        if (!art) return std::nullopt;
        // The size of the pixels at hand: the surface's if there is one, else the run code's, else
        // the size noted with the art.
        const int keptW = art->surface ? art->surface->w : art->runs.w > 0 ? art->runs.w : art->w;
        const int keptH = art->surface ? art->surface->h : art->runs.h > 0 ? art->runs.h : art->h;
        for (const int v : {keptW, keptH, p->w, p->h, p->flip})
            dig.add(v);
        for (const float v : {p->angle, p->fill, p->pivotX, p->pivotY, s.color.r, s.color.g, s.color.b,
                              s.color.a, look.shrink, look.darken})
            dig.add(v);
        dig.add(static_cast<const void*>(art));
        dig.add(s.image);
        dig.add(p->dst);
        // The angle is negated because turnedBounds() turns clockwise and the world
        // counterclockwise. A flip alone needs no wider box, as place() has mirrored the rectangle
        // already.
        d.bounds =
            std::abs(p->angle) >= 0.01f ? turnedBounds(p->dst, p->pivotX, p->pivotY, -p->angle) : p->dst;
        // Unscaled copies come out the same clipped or whole: a plain sprite copied straight onto
        // the target (within a pixel of its size, as drawSprite does), or any at its exact size.
        const Color& c = s.color;
        const bool plain =
            c.r >= 1 && c.g >= 1 && c.b >= 1 && c.a >= 1 && look.darken == 1 && look.shrink == 1;
        const bool sized = std::abs(keptW - p->w) <= 1 && std::abs(keptH - p->h) <= 1;
        // Must agree with the choice of route in drawSprite(). Art 199 wide for a place of 200 is
        // blitted as it is when plain, so it is exact; tinted, it is stretched to 200, and a
        // clipped copy could differ from a whole one.
        d.exact = !p->turned &&
                  ((target_ && plain && sized) || (look.shrink == 1 && keptW == p->w && keptH == p->h));
    } else if (part == Part::Text) {
        const auto t = textOf(o);
        if (!t) return std::nullopt;
        const TextTexture tt = text_.get(o.text->text, t->px, t->color, t->wrap);
        const Vec3 pos = o.position();
        const float cx = originX_ + pos.x * ppu_, cy = originY_ - pos.y * ppu_;
        // The same centring and rounding as in drawText(), so the bounds are the pixels it covers.
        d.bounds = {static_cast<int>(std::lround(cx - static_cast<float>(tt.w) / 2)),
                    static_cast<int>(std::lround(cy - static_cast<float>(tt.h) / 2)), tt.w, tt.h};
        dig.add(o.text->text);
        for (const int v : {t->px, t->wrap, int{t->color.r}, int{t->color.g}, int{t->color.b}})
            dig.add(v);
        // Alpha is added by itself because the look's colour has a fixed alpha of 255; without
        // this a fading label would not be redrawn.
        dig.add(o.text->color.a);
        dig.add(static_cast<const void*>(tt.texture));
        dig.add(static_cast<const void*>(tt.surface));
        dig.add(d.bounds);
    } else {
        d.exact = false; // scaled and turned copies
        for (const Particle& q : o.particles->live) {
            const auto look = particleLook(*o.particles, q);
            if (!look) continue;
            dig.add(look->dst);
            dig.add(look->alpha);
            // The angle of a particle that is drawn upright is left out, so a change nobody can
            // see causes no redraw.
            dig.add(look->turned ? q.angle : 0.0f);
            dig.add(int{look->r} << 16 | int{look->g} << 8 | int{look->b});
            // A star turned inside its square reaches a little past it.
            const int grow = look->turned ? look->dst.w / 4 + 1 : 1;
            // A square's corner reaches about 0.71 of its side from the middle, 0.21 more than its
            // edge. For a side of 40 that is some 8.3 pixels, and `grow` gives 40 / 4 + 1 = 11.
            d.bounds = unite(d.bounds, {look->dst.x - grow, look->dst.y - grow, look->dst.w + 2 * grow,
                                        look->dst.h + 2 * grow});
        }
        // With every particle faded out or too small the burst has no entry.
        if (d.bounds.w <= 0) return std::nullopt;
    }
    d.digest = dig.h;
    return d;
}

// Finds the parts of the picture that differ from the last frame by matching entries on their
// keys. A default Damage, returned early, asks for the whole picture.
ScenePainter::Damage ScenePainter::compare(const std::vector<Drawn>& now, const SDL_Rect& out) const {
    Damage damage{false, {}};
    std::unordered_map<std::uint64_t, std::size_t> before;
    before.reserve(drawn_.size());
    for (std::size_t i = 0; i < drawn_.size(); ++i)
        before.emplace(drawn_[i].key, i);
    std::vector<char> kept(drawn_.size(), 0);
    std::vector<SDL_Rect> rects;
    // The last frame's index of the latest entry found in both lists. It has to keep rising: if A,
    // B, C were drawn before and now B, A, then A's 0 after B's 1 means a new order. Entries that
    // come or go leave the rest rising.
    std::size_t lastIndex = 0;
    bool first = true;
    for (const Drawn& d : now) {
        const auto it = before.find(d.key);
        if (it == before.end()) {
            rects.push_back(d.bounds);
            continue;
        }
        const Drawn& was = drawn_[it->second];
        kept[it->second] = 1;
        // Two things that changed places in the drawing order change what covers what.
        if (!first && it->second < lastIndex) return Damage{};
        first = false;
        lastIndex = it->second;
        if (was.digest != d.digest || !SDL_RectEquals(&was.bounds, &d.bounds)) {
            // Both places are needed: the old one to uncover what was beneath, the new one to show
            // the thing.
            rects.push_back(was.bounds);
            rects.push_back(d.bounds);
        }
    }
    // What was not found again has gone, and its place is repainted.
    for (std::size_t i = 0; i < drawn_.size(); ++i)
        if (!kept[i]) rects.push_back(drawn_[i].bounds);

    // Clipped to the picture, then merged where they meet; what is drawn scaled or turned is
    // drawn whole, as clipping it could move its pixels.
    const auto merge = [&out](std::vector<SDL_Rect>& rs) {
        // A rectangle wholly outside the picture drops out here.
        std::vector<SDL_Rect> in;
        for (const SDL_Rect& r : rs)
            if (SDL_Rect c; SDL_IntersectRect(&r, &out, &c)) in.push_back(c);
        // Joining two boxes can make the result meet a third, so the search starts over after each
        // join until none meet. {0, 0, 10, 10} and {5, 5, 10, 10} become {0, 0, 15, 15}.
        // Afterwards no pixel is in two boxes, so the area summed below counts none twice.
        for (bool merged = true; merged;) {
            merged = false;
            for (std::size_t i = 0; i < in.size() && !merged; ++i)
                for (std::size_t j = i + 1; j < in.size(); ++j)
                    if (meets(in[i], in[j])) {
                        in[i] = unite(in[i], in[j]);
                        in.erase(in.begin() + static_cast<std::ptrdiff_t>(j));
                        merged = true;
                        break;
                    }
        }
        rs = std::move(in);
    };
    merge(rects);
    // A box grown around one scaled thing may now cut into another, hence the rounds. A thing that
    // sticks out of the picture never fits in a box clipped to it and would grow it again each
    // time; the limit ends that.
    for (int round = 0; round < 8; ++round) {
        bool grown = false;
        for (SDL_Rect& r : rects)
            for (const Drawn& d : now)
                if (!d.exact && meets(d.bounds, r) && !inside(d.bounds, r)) {
                    r = unite(r, d.bounds);
                    grown = true;
                }
        if (!grown) break;
        merge(rects);
    }
    std::int64_t area = 0;
    for (const SDL_Rect& r : rects)
        area += std::int64_t{r.w} * r.h;
    // The bound is 60 percent, in 64-bit whole numbers: at 1920 x 1080, more than 1,244,160
    // damaged pixels. Beyond it one whole pass replaces several clipped ones.
    if (area * 10 > std::int64_t{out.w} * out.h * 6) return Damage{}; // most of it: drawn whole
    damage.rects = std::move(rects);
    return damage;
}

// Lays the ground for a pass: the margin colour where `area` reaches past the stage, then the
// stage colour over clip_, which drawAll() must have set.
void ScenePainter::fillBackground(const SDL_Rect& area, int outW, int outH) {
    SDL_RenderSetClipRect(renderer_, &area);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    // The margin is skipped when the area lies within the stage or the stage covers the whole
    // output.
    if (!inside(area, stage_) && (stage_.x > 0 || stage_.y > 0 || stage_.w < outW || stage_.h < outH)) {
        SDL_SetRenderDrawColor(renderer_, kMarginColor.r, kMarginColor.g, kMarginColor.b, 255);
        SDL_RenderFillRect(renderer_, &area);
    }
    // The stage is filled first, always: skipping the fill under an opaque full-screen room left
    // the picture blank on the software target (the fill is what brings it up to date).
    SDL_RenderSetClipRect(renderer_, &clip_);
    SDL_SetRenderDrawColor(renderer_, kStageColor.r, kStageColor.g, kStageColor.b, 255);
    SDL_RenderFillRect(renderer_, &clip_);
}

// One pass over the list, for the whole picture or for `within`. Overlapping things are redrawn
// from the background up, since a translucent one drawn again over its old self would come out too
// strong.
void ScenePainter::drawAll(const std::vector<Drawn>& items, const SDL_Rect* within) {
    // The output size is got back from the centre: 1001 wide gives an origin of 500.5, and doubled
    // 1001 again.
    const int outW = static_cast<int>(std::lround(originX_ * 2)),
              outH = static_cast<int>(std::lround(originY_ * 2));
    const SDL_Rect area = within ? *within : SDL_Rect{0, 0, outW, outH};
    // An area that lies in the margin gets an empty clip: it is filled with the margin colour and
    // no item is drawn.
    if (!SDL_IntersectRect(&area, &stage_, &clip_)) clip_ = {area.x, area.y, 0, 0};
    // The background is queued on the renderer, so the flag has to be up for the first direct blit
    // to flush it beneath itself.
    rendererPending_ = true;
    fillBackground(area, outW, outH);
    if (clip_.w > 0 && clip_.h > 0)
        for (const Drawn& d : items) {
            // Passes over what the damaged area does not touch. In a whole pass nothing is passed
            // over.
            if (within && !meets(d.bounds, clip_)) continue;
            if (d.part == Part::Sprite)
                drawSprite(*d.object, d.look);
            else if (d.part == Part::Text)
                drawText(*d.object);
            else
                drawParticles(*d.object);
        }
    SDL_RenderSetClipRect(renderer_, nullptr);
    // A direct blit may have lowered the flag; it is raised so that the flush surely happens and
    // the pass is on the target before anything else writes there.
    rendererPending_ = true;
    flushRenderer();
}

// A template because the item type is local to paint() and cannot be named here.
template <class Items>
void ScenePainter::prepare(const Items& world2d, const std::vector<const GameObject*>& ui) {
    // The frame's new art as one batch over the cores, its text set here meanwhile.
    wanted_.clear();
    const auto want = [&](const GameObject& o) {
        if (!o.sprite || !o.sprite->shown) return;
        // The default look will do for a pressed button as well: shrinking changes where place()
        // puts the copy, not the w and h the art is made at.
        if (const auto p = place(o, {})) wanted_.push_back({o.sprite->image, p->w, p->h, whoOf(o)});
    };
    for (const auto& item : world2d)
        want(*item.object);
    for (const GameObject* o : ui)
        want(*o);
    // The texts are set with exactly the arguments describe() and drawText() use later, so those
    // ask for something already made.
    art_.prefetch(wanted_, now_, [&] {
        for (const auto& item : world2d)
            if (const auto t = textOf(*item.object))
                text_.get(item.object->text->text, t->px, t->color, t->wrap);
        for (const GameObject* o : ui)
            if (const auto t = textOf(*o)) text_.get(o->text->text, t->px, t->color, t->wrap);
    });
}

// Index in the upper half, generation in the lower: index 5, generation 3 gives
// 0x0000000500000003.
std::uint64_t ScenePainter::whoOf(const GameObject& o) {
    const ObjectId id = o.id();
    return (std::uint64_t{id.index} << 32) | id.generation;
}

// Turns a label's world measures into pixels at `ppu` pixels a unit. The box stays unset for text
// outside the UI, which textOf() takes to mean that nothing has to be fitted.
LabelLayout labelLayout(const GameObject& o, float ppu) {
    LabelLayout l;
    if (!o.text) return l;
    const TextLabel& t = *o.text;
    // Absolute, so a mirrored parent does not give a negative size.
    const float scaleX = std::abs(o.lossyScale().x), scaleY = std::abs(o.lossyScale().y);
    l.px = static_cast<int>(std::lround(t.size * scaleY * ppu));
    l.wrap = t.width > 0 ? static_cast<int>(std::lround(t.width * scaleX * ppu)) : 0;
    if (o.ui) { // within its box: wrapped no wider, and smaller where the words are more than it holds
        // A label on a button or a picture gets a share of the width, bare UI text the full width.
        const float across = o.button || o.sprite ? kButtonLabelShare : 1.0f;
        l.boxW = static_cast<int>(std::lround(o.ui->size.x * across * scaleX * ppu));
        l.boxH = static_cast<int>(std::lround(o.ui->size.y * scaleY * ppu));
        // A label with a wrap width is kept within the box: 300 in a box of 240 becomes 240. One
        // without stays at 0, on its own lines.
        if (l.wrap > 0) l.wrap = std::min(l.wrap, l.boxW);
    }
    return l;
}

// Settles size, wrap and colour for prepare(), describe() and drawText() alike, so the three ask
// the text cache for the same thing. Empty or fully clear text gives nothing.
std::optional<ScenePainter::TextLook> ScenePainter::textOf(const GameObject& o) const {
    if (!o.text) return std::nullopt;
    const TextLabel& t = *o.text;
    if (t.text.empty() || t.color.a <= 0) return std::nullopt;
    TextLook look;
    const LabelLayout layout = labelLayout(o, ppu_);
    look.px =
        layout.boxW > 0 ? text_.fit(t.text, layout.px, layout.wrap, layout.boxW, layout.boxH) : layout.px;
    look.wrap = layout.wrap;
    // The alpha is fixed here and the label's own is applied at drawing, so a fading label keeps
    // using the same set text.
    look.color = {channel(t.color.r), channel(t.color.g), channel(t.color.b), 255};
    return look;
}

// Works out where a sprite goes and at what size its art is made. `w` and `h` are the full size of
// the art; `dst` is where it is copied, after shrinking and filling. Nothing is returned for a
// sprite that would not show.
std::optional<ScenePainter::Placement> ScenePainter::place(const GameObject& o, const Look& look) const {
    const Sprite& s = *o.sprite;
    if (s.image.empty() || s.color.a <= 0 || s.fill <= 0) return std::nullopt;
    const Vec3 pos = o.position();
    const Vec3 scale = o.lossyScale();
    Placement p;
    p.angle = o.worldRotationZ();
    // The wiggle swings the angle by at most its own amount to either side: 5 gives -5 to 5
    // degrees around the object's rotation.
    if (o.animation && o.animation->enabled && o.animation->wiggle != 0)
        p.angle += o.animation->wiggle * std::sin(o.animation->time * o.animation->wiggleSpeed);
    // Two mirrorings cancel out: a flipped picture under a negative x scale reads the normal way
    // round.
    const bool flipH = s.flipX != (scale.x < 0), flipV = scale.y < 0;
    p.flip = (flipH ? SDL_FLIP_HORIZONTAL : 0) | (flipV ? SDL_FLIP_VERTICAL : 0);
    const float sx = std::abs(scale.x), sy = std::abs(scale.y);
    if (sx == 0 || sy == 0) return std::nullopt;
    // The rectangle around the pivot, mirrored by the flips, in output pixels; edges rounded
    // once so the art is rasterized at exactly the size it is copied at.
    const float x0 = flipH ? -s.rect.maxX : s.rect.minX, x1 = flipH ? -s.rect.minX : s.rect.maxX;
    const float y0 = flipV ? -s.rect.maxY : s.rect.minY, y1 = flipV ? -s.rect.minY : s.rect.maxY;
    p.pivotX = originX_ + pos.x * ppu_;
    // World y grows upwards and output y downwards, which is why the top edge below comes from y1.
    p.pivotY = originY_ - pos.y * ppu_;
    // The edges are rounded, not the width, so sprites that share an edge meet without a gap. With
    // the pivot at 100, edges at -1 and 1 and 10.3 pixels a unit, 89.7 and 110.3 become 90 and
    // 110: 20 wide, not 21.
    const int left = static_cast<int>(std::lround(p.pivotX + x0 * sx * ppu_));
    const int right = static_cast<int>(std::lround(p.pivotX + x1 * sx * ppu_));
    const int top = static_cast<int>(std::lround(p.pivotY - y1 * sy * ppu_));
    const int bottom = static_cast<int>(std::lround(p.pivotY - y0 * sy * ppu_));
    p.w = right - left;
    p.h = bottom - top;
    // From here on both sides are between 1 and 16384.
    if (p.w <= 0 || p.h <= 0 || p.w > 16384 || p.h > 16384) return std::nullopt;
    p.dst = {left, top, p.w, p.h};
    if (look.shrink != 1) { // around the pivot
        // With the left edge at 100, the pivot at 150 and a width of 100, a shrink of 0.92 gives x
        // = 104 and a width of 92.
        p.dst.x =
            static_cast<int>(std::lround(p.pivotX + (static_cast<float>(left) - p.pivotX) * look.shrink));
        p.dst.y =
            static_cast<int>(std::lround(p.pivotY + (static_cast<float>(top) - p.pivotY) * look.shrink));
        p.dst.w = static_cast<int>(std::lround(static_cast<float>(p.w) * look.shrink));
        p.dst.h = static_cast<int>(std::lround(static_cast<float>(p.h) * look.shrink));
    }
    p.fill = std::min(1.0f, s.fill);
    // Cuts the copy and leaves `w` alone, so a bar that fills uses one piece of art throughout.
    // 200 pixels at 0.35 become 70, and the least fill still shows one.
    if (p.fill < 1)
        p.dst.w = std::max(1, static_cast<int>(std::lround(static_cast<float>(p.dst.w) * p.fill)));
    // A flip counts as turned even at angle 0, because a plain blit cannot mirror.
    p.turned = std::abs(p.angle) >= 0.01f || p.flip != 0;
    return p;
}

// Draws by one of two routes: a direct blit when the pixels can go on the target unchanged, else a
// texture that can be tinted, scaled and turned. Returns true when the sprite went down as an
// opaque, unturned copy.
bool ScenePainter::drawSprite(const GameObject& o, const Look& look) {
    const auto p = place(o, look);
    if (!p) return false;
    const Sprite& s = *o.sprite;
    ArtCache::Art* art = art_.get(s.image, p->w, p->h, now_, whoOf(o));
    if (!art) return false;
    const Color& c = s.color;
    // The same test as in describe(), whose `exact` relies on it; the two have to change together.
    const bool plain = c.r >= 1 && c.g >= 1 && c.b >= 1 && c.a >= 1 && look.darken == 1 && look.shrink == 1;
    // Opaque art at full alpha is a plain copy: much cheaper for the software renderer.
    const bool copy = art->opaque && c.a >= 1 && !p->turned;
    // The rasterizer keeps the art's aspect, so a side may come out a pixel short: close enough.
    const RunArt& runs = art->runs;
    const SDL_Surface* kept = art->surface.get();
    const int keptW = kept ? kept->w : runs.w, keptH = kept ? kept->h : runs.h;
    const bool sized = keptW > 0 && std::abs(keptW - p->w) <= 1 && std::abs(keptH - p->h) <= 1;
    if (target_ && sized && plain && !p->turned) {
        flushRenderer(); // what the renderer queued goes under this
        // A plain sprite is not shrunk, so the filled width in `dst` is also the number of art
        // columns to take.
        const int srcW = p->fill < 1 ? p->dst.w : keptW;
        if (kept) {
            // SDL writes the clipped rectangle back into `dst`, hence a copy.
            SDL_Rect src{0, 0, srcW, keptH}, dst = p->dst;
            SDL_SetClipRect(target_, &clip_);
            SDL_BlitSurface(art->surface.get(), &src, target_, &dst);
        } else {
            drawRuns(runs, srcW, target_, p->dst.x, p->dst.y, clip_);
        }
        return copy;
    }
    SDL_Texture* tex = art_.textureOf(*art);
    if (!tex) return false;
    rendererPending_ = true;
    SDL_Rect src{0, 0, 0, 0};
    SDL_QueryTexture(tex, nullptr, nullptr, &src.w, &src.h);
    // Cut in the texture's own pixels, whose size may differ from the copy's, so the visible part
    // is not stretched.
    if (p->fill < 1) // the left part only, as a progress bar fills
        src.w = std::max(1, static_cast<int>(std::lround(static_cast<float>(src.w) * p->fill)));
    // Darkening multiplies the tint: 0.82 on white gives 209. Tint, alpha and blend mode are set
    // for each draw because they stay with the texture.
    SDL_SetTextureColorMod(tex, channel(c.r * look.darken), channel(c.g * look.darken),
                           channel(c.b * look.darken));
    SDL_SetTextureAlphaMod(tex, channel(c.a));
    SDL_SetTextureBlendMode(tex, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (!p->turned) {
        SDL_RenderCopy(renderer_, tex, &src, &p->dst);
        return copy;
    }
    // SDL wants the turning point relative to the copy's corner. Its angles run clockwise, so the
    // world's is negated below.
    const SDL_Point center{static_cast<int>(std::lround(p->pivotX)) - p->dst.x,
                           static_cast<int>(std::lround(p->pivotY)) - p->dst.y};
    SDL_RenderCopyEx(renderer_, tex, &src, &p->dst, -p->angle, &center,
                     static_cast<SDL_RendererFlip>(p->flip));
    return false;
}

// Each box as a two-pixel outline with its label inside its top-left corner, over everything.
void ScenePainter::drawOverlay(const std::vector<OverlayBox>& boxes) {
    flushRenderer();
    // The labels follow the zoom but never get smaller than 10 pixels.
    const int px = std::max(10, static_cast<int>(std::lround(0.22f * ppu_)));
    for (const OverlayBox& b : boxes) {
        const int x0 = static_cast<int>(std::lround(originX_ + b.box.minX * ppu_));
        const int x1 = static_cast<int>(std::lround(originX_ + b.box.maxX * ppu_));
        const int y0 = static_cast<int>(std::lround(originY_ - b.box.maxY * ppu_));
        const int y1 = static_cast<int>(std::lround(originY_ - b.box.minY * ppu_));
        const SDL_Color c{channel(b.color.r), channel(b.color.g), channel(b.color.b), 255};
        const SDL_Rect edges[] = {{x0, y0, x1 - x0, 2}, {x0, y1 - 2, x1 - x0, 2}, {x0, y0, 2, y1 - y0},
                                  {x1 - 2, y0, 2, y1 - y0}};
        if (target_) {
            // The sprites and texts blitted before left their clip on the target; the boxes may
            // reach past it.
            SDL_SetClipRect(target_, nullptr);
            for (const SDL_Rect& e : edges)
                SDL_FillRect(target_, &e, SDL_MapRGB(target_->format, c.r, c.g, c.b));
        } else {
            SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
            SDL_RenderFillRects(renderer_, edges, 4);
        }
        if (b.label.empty()) continue;
        const TextTexture tt = text_.get(b.label, px, c, 0);
        SDL_Rect dst{x0 + 4, y0 + 3, tt.w, tt.h};
        if (tt.surface && target_) {
            // The surface may still carry the alpha of an earlier fading label.
            SDL_SetSurfaceAlphaMod(tt.surface, 255);
            SDL_BlitSurface(tt.surface, nullptr, target_, &dst);
        } else if (tt.texture) {
            SDL_RenderCopy(renderer_, tt.texture, nullptr, &dst);
        }
    }
    // Rectangles and labels may have been queued here without raising the flag, so it is raised to
    // make the flush happen.
    rendererPending_ = true;
    flushRenderer();
}

void ScenePainter::drawText(const GameObject& o) {
    const auto look = textOf(o);
    if (!look) return;
    const TextLabel& t = *o.text;
    const TextTexture tt = text_.get(t.text, look->px, look->color, look->wrap);
    if (!tt.texture && !tt.surface) return;
    const Vec3 pos = o.position();
    const float cx = originX_ + pos.x * ppu_, cy = originY_ - pos.y * ppu_;
    SDL_Rect dst{static_cast<int>(std::lround(cx - static_cast<float>(tt.w) / 2)),
                 static_cast<int>(std::lround(cy - static_cast<float>(tt.h) / 2)), tt.w, tt.h};
    if (tt.surface && target_) { // straight onto the software renderer's target, as sprites are
        flushRenderer();
        // The fade is applied here, as the text was set at full alpha.
        SDL_SetSurfaceAlphaMod(tt.surface, channel(t.color.a));
        SDL_SetClipRect(target_, &clip_);
        SDL_BlitSurface(tt.surface, nullptr, target_, &dst);
        return;
    }
    if (!tt.texture) return;
    rendererPending_ = true;
    SDL_SetTextureAlphaMod(tt.texture, channel(t.color.a));
    SDL_RenderCopy(renderer_, tt.texture, nullptr, &dst);
}

// Decides shape, size, colour and fade of one particle from its age, for describe() and
// drawParticles() alike. A style it does not know becomes a star.
std::optional<ScenePainter::ParticleLook> ScenePainter::particleLook(const Particles& ps,
                                                                     const Particle& q) const {
    const bool bubbles = ps.style == "bubbles", spray = ps.style == "spray", confetti = ps.style == "confetti";
    ParticleLook look;
    look.shape = bubbles    ? ParticleShape::Bubble
                 : spray    ? ParticleShape::Drop
                 : confetti ? ParticleShape::Confetti
                            : ParticleShape::Star;
    // Drops and confetti have no art file and use the drawn shapes.
    look.artFile = bubbles ? "ui/bubble.svg" : look.shape == ParticleShape::Star ? "ui/star.svg" : nullptr;
    look.turned = look.shape == ParticleShape::Star || confetti;
    if (confetti) {
        // The palette's bright colours, one a slip.
        static constexpr std::array<std::array<Uint8, 3>, 6> kTints{
            {{0xFF, 0xD1, 0x66}, {0xFF, 0x8A, 0x65}, {0xF7, 0xA1, 0xC4}, {0xC3, 0xA6, 0xE8}, {0x7B, 0xC9, 0x6F}, {0x4F, 0xA3, 0xE0}}};
        // Tints past the sixth start over: 8 takes the third colour.
        const auto& t = kTints[q.tint % kTints.size()];
        look.r = t[0], look.g = t[1], look.b = t[2];
    }
    // A particle without a life counts as spent; its alpha is then 0 and it is not drawn.
    const float t = q.life > 0 ? std::clamp(q.age / q.life, 0.0f, 1.0f) : 1.0f;
    const float pop = std::min(1.0f, q.age / kPopSeconds); // grow in quickly, fade out softly
    // The square keeps a particle strong at first: halfway through its life 0.75 is left, or 0.675
    // for a bubble.
    const float alpha = (1 - t * t) * (bubbles ? kBubbleAlpha : 1.0f);
    // A star 40 pixels across is 28 at age 0.06 s. A bubble of the same size, halfway through its
    // life and done popping, is 40 * 1.15 = 46.
    const int px = static_cast<int>(
        std::lround(q.size * ppu_ * (kBornSize + kPopGrowth * pop) * (bubbles ? 1 + kBubbleGrowth * t : 1)));
    if (px <= 0 || alpha <= 0) return std::nullopt;
    look.alpha = channel(alpha);
    const float cx = originX_ + q.pos.x * ppu_, cy = originY_ - q.pos.y * ppu_;
    look.dst = {static_cast<int>(std::lround(cx - static_cast<float>(px) / 2)),
                static_cast<int>(std::lround(cy - static_cast<float>(px) / 2)), px, px};
    return look;
}

void ScenePainter::drawParticles(const GameObject& o) {
    for (const Particle& q : o.particles->live) {
        const auto look = particleLook(*o.particles, q);
        if (!look) continue;
        const int px = look->dst.w;
        // Art is asked for in powers of two, so a growing particle does not need a new picture for
        // every pixel: 46 across uses the one of 64, scaled down.
        const int bucket = particleArtSize(px);
        ArtCache::Art* art = look->artFile && art_.exists(look->artFile)
                                 ? art_.get(look->artFile, bucket, bucket, now_)
                                 : nullptr;
        SDL_Texture* tex = art ? art_.textureOf(*art) : nullptr;
        rendererPending_ = true;
        // The drawn shape steps in when the style has no file, the file is not there, or it gave
        // no texture.
        if (!tex) tex = particles_.get(look->shape, px);
        if (!tex) continue;
        SDL_SetTextureAlphaMod(tex, look->alpha);
        SDL_SetTextureColorMod(tex, look->r, look->g, look->b);
        // With no centre given SDL turns the copy about its own middle, which is the particle's
        // position.
        if (look->turned)
            SDL_RenderCopyEx(renderer_, tex, nullptr, &look->dst, -q.angle, nullptr, SDL_FLIP_NONE);
        else
            SDL_RenderCopy(renderer_, tex, nullptr, &look->dst);
    }
}

} // namespace sq::sdl
