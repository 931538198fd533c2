// scene_painter.cpp: sprites, text and particles of a world into an SDL renderer.
#include "engine/sdl/scene_painter.h"

#include "engine/camera.h"
#include "engine/world.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace sq::sdl {

namespace {

// A particle is born at kBornSize of its size and reaches all of it in kPopSeconds; bubbles are a
// little clear and swell by kBubbleGrowth of their size over their life.
constexpr float kPopSeconds = 0.12f;
constexpr float kBornSize = 0.4f, kPopGrowth = 0.6f;
constexpr float kBubbleAlpha = 0.9f, kBubbleGrowth = 0.3f;

Uint8 channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

} // namespace

void ScenePainter::flushRenderer() {
    if (!rendererPending_) return;
    SDL_RenderFlush(renderer_);
    rendererPending_ = false;
}

void ScenePainter::paint(const World& world, int outW, int outH, SDL_Surface* target) {
    target_ = target;
    rendererPending_ = true;
    ppu_ = std::min(static_cast<float>(outW) / kDesignWidth, static_cast<float>(outH) / kDesignHeight);
    originX_ = static_cast<float>(outW) / 2;
    originY_ = static_cast<float>(outH) / 2;
    now_ = world.time().unscaledTime;

    struct Item {
        const GameObject* object;
        int rank, order, seq;
    };
    std::vector<Item> world2d;
    std::vector<const GameObject*> ui, bursts;
    int seq = 0;
    world.forEachObject([&](GameObject& o) {
        if (!o.activeInHierarchy()) return;
        if (o.ui) {
            ui.push_back(&o);
            return;
        }
        if ((o.sprite && o.sprite->shown) || o.text) {
            const Sprite* s = o.sprite ? &*o.sprite : nullptr;
            world2d.push_back({&o, sortingLayerRank(s ? s->layer : "Default"), s ? s->order : 0, seq++});
        }
        if (o.particles && !o.particles->live.empty()) bursts.push_back(&o);
    });
    std::sort(world2d.begin(), world2d.end(), [](const Item& a, const Item& b) {
        return std::tie(a.rank, a.order, a.seq) < std::tie(b.rank, b.order, b.seq);
    });
    prepare(world2d, ui);

    // Things waiting outside the room stay out of sight on a wide window.
    const int stageW = static_cast<int>(std::lround(kDesignWidth * ppu_));
    const int stageH = static_cast<int>(std::lround(kDesignHeight * ppu_));
    const SDL_Rect stage{(outW - stageW) / 2, (outH - stageH) / 2, stageW, stageH};
    stage_ = stage;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    if (stage.x > 0 || stage.y > 0) {
        SDL_SetRenderDrawColor(renderer_, kMarginColor.r, kMarginColor.g, kMarginColor.b, 255);
        SDL_RenderClear(renderer_);
    }
    SDL_RenderSetClipRect(renderer_, &stage);
    // The stage is filled first, always: skipping the fill under an opaque full-screen room left
    // the picture blank on the software target (the fill is what brings it up to date).
    SDL_SetRenderDrawColor(renderer_, kStageColor.r, kStageColor.g, kStageColor.b, 255);
    SDL_RenderFillRect(renderer_, &stage);
    const std::size_t from = 0;
    for (std::size_t i = from; i < world2d.size(); ++i) {
        const GameObject& o = *world2d[i].object;
        if (o.sprite && o.sprite->shown) drawSprite(o, {});
        if (o.text) drawText(o);
    }
    for (const GameObject* o : bursts)
        drawParticles(*o);
    for (const GameObject* o : ui) {
        const bool pressed = o->button && o->button->pressed && o->button->interactable;
        if (o->sprite && o->sprite->shown) drawSprite(*o, pressed ? Look{0.92f, 0.82f} : Look{});
        if (o->text) drawText(*o);
        if (o->particles && !o->particles->live.empty()) drawParticles(*o);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    rendererPending_ = true;
    flushRenderer();
}

template <class Items>
void ScenePainter::prepare(const Items& world2d, const std::vector<const GameObject*>& ui) {
    // The frame's new art as one batch over the cores, its text set here meanwhile.
    wanted_.clear();
    const auto want = [&](const GameObject& o) {
        if (!o.sprite || !o.sprite->shown) return;
        if (const auto p = place(o, {})) wanted_.push_back({o.sprite->image, p->w, p->h, whoOf(o)});
    };
    for (const auto& item : world2d)
        want(*item.object);
    for (const GameObject* o : ui)
        want(*o);
    art_.prefetch(wanted_, now_, [&] {
        for (const auto& item : world2d)
            if (const auto t = textOf(*item.object))
                text_.get(item.object->text->text, t->px, t->color, t->wrap);
        for (const GameObject* o : ui)
            if (const auto t = textOf(*o)) text_.get(o->text->text, t->px, t->color, t->wrap);
    });
}

std::uint64_t ScenePainter::whoOf(const GameObject& o) {
    const ObjectId id = o.id();
    return (std::uint64_t{id.index} << 32) | id.generation;
}

std::optional<ScenePainter::TextLook> ScenePainter::textOf(const GameObject& o) const {
    if (!o.text) return std::nullopt;
    const TextLabel& t = *o.text;
    if (t.text.empty() || t.color.a <= 0) return std::nullopt;
    const float scale = std::abs(o.lossyScale().y);
    TextLook look;
    look.px = static_cast<int>(std::lround(t.size * scale * ppu_));
    look.wrap = t.width > 0 ? static_cast<int>(std::lround(t.width * std::abs(o.lossyScale().x) * ppu_)) : 0;
    look.color = {channel(t.color.r), channel(t.color.g), channel(t.color.b), 255};
    return look;
}

std::optional<ScenePainter::Placement> ScenePainter::place(const GameObject& o, const Look& look) const {
    const Sprite& s = *o.sprite;
    if (s.image.empty() || s.color.a <= 0 || s.fill <= 0) return std::nullopt;
    const Vec3 pos = o.position();
    const Vec3 scale = o.lossyScale();
    Placement p;
    p.angle = o.worldRotationZ();
    if (o.animation && o.animation->enabled && o.animation->wiggle != 0)
        p.angle += o.animation->wiggle * std::sin(o.animation->time * o.animation->wiggleSpeed);
    const bool flipH = s.flipX != (scale.x < 0), flipV = scale.y < 0;
    p.flip = (flipH ? SDL_FLIP_HORIZONTAL : 0) | (flipV ? SDL_FLIP_VERTICAL : 0);
    const float sx = std::abs(scale.x), sy = std::abs(scale.y);
    if (sx == 0 || sy == 0) return std::nullopt;
    // The rectangle around the pivot, mirrored by the flips, in output pixels; edges rounded
    // once so the art is rasterized at exactly the size it is copied at.
    const float x0 = flipH ? -s.rect.maxX : s.rect.minX, x1 = flipH ? -s.rect.minX : s.rect.maxX;
    const float y0 = flipV ? -s.rect.maxY : s.rect.minY, y1 = flipV ? -s.rect.minY : s.rect.maxY;
    p.pivotX = originX_ + pos.x * ppu_;
    p.pivotY = originY_ - pos.y * ppu_;
    const int left = static_cast<int>(std::lround(p.pivotX + x0 * sx * ppu_));
    const int right = static_cast<int>(std::lround(p.pivotX + x1 * sx * ppu_));
    const int top = static_cast<int>(std::lround(p.pivotY - y1 * sy * ppu_));
    const int bottom = static_cast<int>(std::lround(p.pivotY - y0 * sy * ppu_));
    p.w = right - left;
    p.h = bottom - top;
    if (p.w <= 0 || p.h <= 0 || p.w > 16384 || p.h > 16384) return std::nullopt;
    p.dst = {left, top, p.w, p.h};
    if (look.shrink != 1) { // around the pivot
        p.dst.x =
            static_cast<int>(std::lround(p.pivotX + (static_cast<float>(left) - p.pivotX) * look.shrink));
        p.dst.y =
            static_cast<int>(std::lround(p.pivotY + (static_cast<float>(top) - p.pivotY) * look.shrink));
        p.dst.w = static_cast<int>(std::lround(static_cast<float>(p.w) * look.shrink));
        p.dst.h = static_cast<int>(std::lround(static_cast<float>(p.h) * look.shrink));
    }
    p.fill = std::min(1.0f, s.fill);
    if (p.fill < 1)
        p.dst.w = std::max(1, static_cast<int>(std::lround(static_cast<float>(p.dst.w) * p.fill)));
    p.turned = std::abs(p.angle) >= 0.01f || p.flip != 0;
    return p;
}

bool ScenePainter::drawSprite(const GameObject& o, const Look& look) {
    const auto p = place(o, look);
    if (!p) return false;
    const Sprite& s = *o.sprite;
    ArtCache::Art* art = art_.get(s.image, p->w, p->h, now_, whoOf(o));
    if (!art) return false;
    const Color& c = s.color;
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
        const int srcW = p->fill < 1 ? p->dst.w : keptW;
        if (kept) {
            SDL_Rect src{0, 0, srcW, keptH}, dst = p->dst;
            SDL_SetClipRect(target_, &stage_);
            SDL_BlitSurface(art->surface.get(), &src, target_, &dst);
        } else {
            drawRuns(runs, srcW, target_, p->dst.x, p->dst.y, stage_);
        }
        return copy;
    }
    SDL_Texture* tex = art_.textureOf(*art);
    if (!tex) return false;
    rendererPending_ = true;
    SDL_Rect src{0, 0, 0, 0};
    SDL_QueryTexture(tex, nullptr, nullptr, &src.w, &src.h);
    if (p->fill < 1) // the left part only, as a progress bar fills
        src.w = std::max(1, static_cast<int>(std::lround(static_cast<float>(src.w) * p->fill)));
    SDL_SetTextureColorMod(tex, channel(c.r * look.darken), channel(c.g * look.darken),
                           channel(c.b * look.darken));
    SDL_SetTextureAlphaMod(tex, channel(c.a));
    SDL_SetTextureBlendMode(tex, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (!p->turned) {
        SDL_RenderCopy(renderer_, tex, &src, &p->dst);
        return copy;
    }
    const SDL_Point center{static_cast<int>(std::lround(p->pivotX)) - p->dst.x,
                           static_cast<int>(std::lround(p->pivotY)) - p->dst.y};
    SDL_RenderCopyEx(renderer_, tex, &src, &p->dst, -p->angle, &center,
                     static_cast<SDL_RendererFlip>(p->flip));
    return false;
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
        SDL_SetSurfaceAlphaMod(tt.surface, channel(t.color.a));
        SDL_SetClipRect(target_, &stage_);
        SDL_BlitSurface(tt.surface, nullptr, target_, &dst);
        return;
    }
    if (!tt.texture) return;
    rendererPending_ = true;
    SDL_SetTextureAlphaMod(tt.texture, channel(t.color.a));
    SDL_RenderCopy(renderer_, tt.texture, nullptr, &dst);
}

void ScenePainter::drawParticles(const GameObject& o) {
    const Particles& ps = *o.particles;
    const bool bubbles = ps.style == "bubbles", spray = ps.style == "spray";
    const ParticleShape shape = bubbles ? ParticleShape::Bubble
                                : spray ? ParticleShape::Drop
                                        : ParticleShape::Star;
    const char* artFile = bubbles ? "ui/bubble.svg" : spray ? nullptr : "ui/star.svg";
    for (const Particle& q : ps.live) {
        const float t = q.life > 0 ? std::clamp(q.age / q.life, 0.0f, 1.0f) : 1.0f;
        const float pop = std::min(1.0f, q.age / kPopSeconds); // grow in quickly, fade out softly
        const float alpha = (1 - t * t) * (bubbles ? kBubbleAlpha : 1.0f);
        const int px = static_cast<int>(std::lround(q.size * ppu_ * (kBornSize + kPopGrowth * pop) *
                                                    (bubbles ? 1 + kBubbleGrowth * t : 1)));
        if (px <= 0 || alpha <= 0) continue;
        const int bucket = particleArtSize(px);
        ArtCache::Art* art =
            artFile && art_.exists(artFile) ? art_.get(artFile, bucket, bucket, now_) : nullptr;
        SDL_Texture* tex = art ? art_.textureOf(*art) : nullptr;
        rendererPending_ = true;
        if (!tex) tex = particles_.get(shape, px);
        if (!tex) continue;
        SDL_SetTextureAlphaMod(tex, channel(alpha));
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        const float cx = originX_ + q.pos.x * ppu_, cy = originY_ - q.pos.y * ppu_;
        const SDL_Rect dst{static_cast<int>(std::lround(cx - static_cast<float>(px) / 2)),
                           static_cast<int>(std::lround(cy - static_cast<float>(px) / 2)), px, px};
        if (shape == ParticleShape::Star)
            SDL_RenderCopyEx(renderer_, tex, nullptr, &dst, -q.angle, nullptr, SDL_FLIP_NONE);
        else
            SDL_RenderCopy(renderer_, tex, nullptr, &dst);
    }
}

} // namespace sq::sdl
