// clumsy_player.cpp: the clumsy hand between Autoplay and the pointer, and its own mischief.
#include "interaction/clumsy_player.h"

#include "core/settings_popup.h"
#include "engine/world.h"
#include "interaction/draggable_tool.h"
#include "interaction/recent_moves.h"

#include <algorithm>
#include <cmath>

namespace sq {
namespace {

constexpr float kMostAimError = 0.6f; // units off, at noise 1
constexpr float kLongestPause = 8;    // seconds, at noise 1
constexpr float kFrame = 1.0f / 60;
constexpr float kBesideZone = 1.2f; // how near its zone's centre a tool may be let go "beside" it
constexpr int kMenuScene = 0;       // where the back key asks to leave the game

Vec2 colliderCentre(const GameObject& o) {
    return o.collider ? o.colliderBounds().center() : Vec2{o.position().x, o.position().y};
}

float distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// A tool on its way home: let go, not placed, not yet back where it belongs.
bool flying(const World& w, const GameObject& o, const DraggableTool& drag) {
    if (drag.isPlaced() || w.input().pressedObject() == o.id()) return false;
    const Vec3 p = o.position(), home = drag.home();
    return distance({p.x, p.y}, {home.x, home.y}) > 0.1f;
}

// What the window shows, in world units.
Bounds screenBounds(const World& w) {
    const Camera& c = w.input().camera;
    const Vec2 topLeft = c.screenToWorld(0, 0), bottomRight = c.screenToWorld(c.windowW, c.windowH);
    return {topLeft.x, bottomRight.y, bottomRight.x, topLeft.y};
}

} // namespace

ClumsyPlayer::ClumsyPlayer(float noise, std::uint32_t seed)
    : noise_(std::clamp(noise, 0.0f, 1.0f)), rng_(seed) {
    player_.setHand([this](World& w, PointerAction action, Vec2 at) { fromPlayer(w, action, at); });
}

bool ClumsyPlayer::chance(float p) {
    return std::uniform_real_distribution<float>(0, 1)(rng_) < p;
}

float ClumsyPlayer::uniform(float lo, float hi) {
    return std::uniform_real_distribution<float>(lo, hi)(rng_);
}

void ClumsyPlayer::finger(World& w, PointerAction action, Vec2 at) {
    // One finger: a second press while it is down, or a lift while it is up, never reaches the game.
    if ((action == PointerAction::Down) == down_ && action != PointerAction::Move) return;
    if (action == PointerAction::Move && !down_) return;
    down_ = action != PointerAction::Up;
    at_ = at;
    const Vec2 s = w.input().camera.worldToScreen(at.x, at.y);
    w.input().push({action, 0, s.x, s.y});
}

void ClumsyPlayer::plan(Act act, float after, Vec2 point, ObjectId follow) {
    const float from = plan_.empty() ? clock_ : plan_.back().at;
    plan_.push_back({from + after, act, point, follow});
}

void ClumsyPlayer::fromPlayer(World& w, PointerAction action, Vec2 at) {
    if (action != PointerAction::Down) {
        if (action == PointerAction::Up) fate_ = Fate::Whole;
        finger(w, action, at);
        return;
    }
    if (chance(0.3f * noise_)) {
        // Off by up to the most a small hand misses by, in any direction; lifted again at once.
        const float angle = uniform(0, 6.2831853f), off = uniform(0, kMostAimError * noise_);
        const Vec2 miss{at.x + off * std::cos(angle), at.y + off * std::sin(angle)};
        finger(w, PointerAction::Down, miss);
        plan(Act::Up, uniform(kFrame, 6 * kFrame), miss);
        fumbled_ = true;
        noteMove(actions_, "fumble");
        return;
    }
    finger(w, PointerAction::Down, at);
    fate_ = Fate::Whole;
    if (chance(0.25f * noise_)) {
        fate_ = Fate::Early;
        letGoAt_ = clock_ + uniform(0.1f, 1.5f);
    } else if (chance(0.25f * noise_)) {
        fate_ = Fate::Beside;
    }
}

void ClumsyPlayer::step(World& w) {
    if (w.sceneEpoch() != epoch_) {
        // What the hand was doing belonged to the last scene.
        if (down_) finger(w, PointerAction::Up, at_);
        epoch_ = w.sceneEpoch();
        plan_.clear();
        panel_ = panelClose_ = {};
        fate_ = Fate::Whole;
        between_ = false;
    }
    clock_ += w.time().unscaledDeltaTime > 0 ? w.time().unscaledDeltaTime : kFrame;

    if (!plan_.empty()) {
        playPlan(w);
        return;
    }
    if (GameObject* panel = w.find(panel_); panel && panel->activeInHierarchy()) {
        // The panel this hand opened is still open: press its close button again.
        plan(Act::Down, uniform(0.3f, 1.0f), {}, panelClose_);
        plan(Act::Up, kFrame, {}, panelClose_);
        return;
    }
    panel_ = {};
    if (player_.busy() && holdEnds(w)) return;
    // Between two of Autoplay's moves, now and then, something else catches the child's eye.
    if (std::exchange(between_, false) && chance(0.5f * noise_)) {
        mischief(w);
        if (!plan_.empty()) return;
    }
    const bool wasBusy = player_.busy();
    player_.step(w);
    if (std::exchange(fumbled_, false))
        player_.letGo();
    else
        between_ = wasBusy && !player_.busy();
}

void ClumsyPlayer::playPlan(World& w) {
    while (!plan_.empty() && plan_.front().at <= clock_ + 1e-4f) {
        const Touch t = plan_.front();
        plan_.pop_front();
        Vec2 at = t.point;
        if (!t.follow.null()) {
            const GameObject* o = w.find(t.follow);
            if (!o || !o->activeInHierarchy()) continue; // gone or hidden: the touch is not made
            at = colliderCentre(*o);
        }
        switch (t.act) {
        case Act::Down:
            finger(w, PointerAction::Down, at);
            break;
        case Act::Move:
            finger(w, PointerAction::Move, at);
            break;
        case Act::Up:
            finger(w, PointerAction::Up, t.follow.null() ? at_ : at);
            break;
        case Act::Back:
            w.input().pushBack();
            break;
        case Act::Wait:
            break;
        }
    }
    // A plan ends with the finger up, whatever became of the objects it meant to touch.
    if (plan_.empty() && down_) finger(w, PointerAction::Up, at_);
}

// Whether the hand lets go of the tool Autoplay holds, this frame.
bool ClumsyPlayer::holdEnds(World& w) {
    if (fate_ == Fate::Whole || !down_) return false;
    GameObject* tool = w.find(w.input().pressedObject());
    const auto* drag = tool ? tool->get<DraggableTool>() : nullptr;
    if (!drag || drag->isPlaced()) return false;
    if (fate_ == Fate::Early) {
        if (clock_ < letGoAt_) return false;
        letGoOfHeldTool(w, "early");
        return true;
    }
    const Vec3 p = tool->position();
    for (const DropZone* z : drag->openZones()) {
        const Vec2 centre{(z->xMin + z->xMax) / 2, (z->yMin + z->yMax) / 2};
        if (distance({p.x, p.y}, centre) < kBesideZone) {
            letGoOfHeldTool(w, "beside");
            return true;
        }
    }
    return false;
}

void ClumsyPlayer::letGoOfHeldTool(World& w, const char* why) {
    finger(w, PointerAction::Up, at_);
    player_.letGo();
    fate_ = Fate::Whole;
    noteMove(actions_, why);
    if (chance(0.5f * noise_)) {
        plan(Act::Wait, uniform(0.05f, 0.25f));
        grabFlying(w);
    }
}

void ClumsyPlayer::mischief(World& w) {
    if (w.modalShowing()) return; // an ad or a grown-ups' question: left alone
    enum Kind : std::uint8_t { Pause, Stray, Back, Settings, OffEdge, GrabFlying };
    // How often each, against the others.
    static constexpr double kWeights[] = {3, 3, 1, 1, 1, 2};
    std::discrete_distribution<int> pick(std::begin(kWeights), std::end(kWeights));
    switch (pick(rng_)) {
    case Pause:
        pause();
        break;
    case Stray:
        strayTap(w);
        break;
    case Back:
        if (w.scene().index != kMenuScene) {
            plan(Act::Back, 0);
            noteMove(actions_, "back");
        }
        break;
    case Settings:
        settings(w);
        break;
    case OffEdge:
        offEdge(w);
        break;
    default:
        if (!grabFlying(w)) strayTap(w); // nothing flies: a tap somewhere instead
        break;
    }
}

void ClumsyPlayer::pause() {
    plan(Act::Wait, uniform(0.2f, 0.2f + (kLongestPause - 0.2f) * noise_));
    noteMove(actions_, "pause");
}

bool ClumsyPlayer::strayTap(World& w) {
    const Bounds screen = screenBounds(w);
    for (int attempt = 0; attempt < 10; ++attempt) {
        const Vec2 p{uniform(screen.minX, screen.maxX), uniform(screen.minY, screen.maxY)};
        // Off every button, with a finger's width to spare: buttons are the grown-ups' as well.
        bool onButton = false;
        w.forEachObject([&](GameObject& o) {
            if (onButton || !o.ui || !o.button || !o.activeInHierarchy()) return;
            const Vec3 c = o.position();
            const Vec2 half{o.ui->size.x / 2 + 0.3f, o.ui->size.y / 2 + 0.3f};
            onButton = std::abs(p.x - c.x) < half.x && std::abs(p.y - c.y) < half.y;
        });
        if (onButton) continue;
        plan(Act::Down, 0, p);
        plan(Act::Up, uniform(kFrame, 0.2f), p);
        noteMove(actions_, "stray");
        return true;
    }
    return false;
}

bool ClumsyPlayer::settings(World& w) {
    const SettingPopup* popup = nullptr;
    w.forEachObject([&](GameObject& o) {
        if (!popup) popup = o.get<SettingPopup>();
    });
    if (!popup) return false;
    const GameObject* open = popup->SettingOpenButton.get();
    const GameObject* close = popup->SettingCloseButton.get();
    const GameObject* panel = popup->SettingPanelPopup.get();
    if (!open || !close || !panel || !open->activeInHierarchy() || panel->activeInHierarchy()) return false;
    panel_ = panel->id();
    panelClose_ = close->id();
    plan(Act::Down, 0, {}, open->id());
    plan(Act::Up, kFrame, {}, open->id());
    plan(Act::Wait, uniform(0.5f, 3.0f));
    plan(Act::Down, 0, {}, close->id());
    plan(Act::Up, kFrame, {}, close->id());
    noteMove(actions_, "settings");
    return true;
}

bool ClumsyPlayer::offEdge(World& w) {
    std::vector<const GameObject*> tools;
    w.forEachObject([&](GameObject& o) {
        const auto* drag = o.get<DraggableTool>();
        if (drag && drag->enabled && !drag->isPlaced() && o.colliderLive()) tools.push_back(&o);
    });
    if (tools.empty()) return false;
    const GameObject& tool = *tools[std::uniform_int_distribution<std::size_t>(0, tools.size() - 1)(rng_)];
    const Vec2 from = colliderCentre(tool);
    const Bounds screen = screenBounds(w);
    constexpr float kBeyond = 0.4f;
    const Vec2 edges[] = {{screen.minX - kBeyond, from.y},
                          {screen.maxX + kBeyond, from.y},
                          {from.x, screen.minY - kBeyond},
                          {from.x, screen.maxY + kBeyond}};
    const Vec2 to = edges[std::uniform_int_distribution<int>(0, 3)(rng_)];
    constexpr int kSteps = 12;
    plan(Act::Down, 0, from);
    for (int i = 1; i <= kSteps; ++i) {
        const float k = static_cast<float>(i) / kSteps;
        plan(Act::Move, 0.05f, {from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k});
    }
    plan(Act::Up, uniform(kFrame, 0.5f), to);
    noteMove(actions_, "off-edge");
    return true;
}

bool ClumsyPlayer::grabFlying(World& w) {
    const GameObject* tool = nullptr;
    w.forEachObject([&](GameObject& o) {
        const auto* drag = o.get<DraggableTool>();
        if (!tool && drag && o.colliderLive() && flying(w, o, *drag)) tool = &o;
    });
    if (!tool) return false;
    plan(Act::Down, 0, {}, tool->id());
    plan(Act::Move, uniform(kFrame, 0.3f), {}, tool->id());
    plan(Act::Up, uniform(kFrame, 0.5f));
    noteMove(actions_, "grab-flying");
    return true;
}

} // namespace sq
