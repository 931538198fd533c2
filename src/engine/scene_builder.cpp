// scene_builder.cpp: scene YAML -> objects, in two passes. The first creates every object of the
// scene (included pieces first, as roots), fills its parts and adds its components with their
// plain fields. References to objects are paths that may point anywhere in the scene, or to
// persistent objects, so the second pass resolves them once everything exists; wired button calls
// are checked against the registry there too. Any error undoes the whole build.
//
// Paths go through World::findPath: with two siblings of the same name, a path reaches the first.
//
// The loader is fed fuzzed input, so it bounds what a file can make it do: objects and includes
// nest at most 64 deep, and a build handles at most kMaxWork objects and list items (YAML aliases
// can repeat one node many times without making the file any larger).
#include "engine/scene_builder.h"

#include "engine/registry.h"
#include "engine/scene_cards.h"
#include "engine/scene_files.h"
#include "engine/scene_values.h"
#include "engine/texts.h"
#include "engine/world.h"

#include <array>
#include <map>
#include <string_view>

namespace sq {

namespace {

constexpr int kMaxDepth = 64;
constexpr std::size_t kMaxWork = 200000;
constexpr int kMaxParticles = 10000;

constexpr std::array<std::string_view, 17> kObjectKeys = {
    "name", "active", "position", "scale",     "rotation",   "sprite",     "collider", "audio", "particles",
    "ui",   "button", "text",     "animation", "persistent", "components", "children", "cards"};
constexpr std::array<std::string_view, 4> kParticleStyles = {"stars", "bubbles", "spray", "confetti"};

Vec2 readSize(const ValueContext& c, const YAML::Node& n, const std::string& what) {
    const Vec2 v = readVec2(c, n, what);
    if (v.x < 0 || v.y < 0) c.fail(n, what + " wants sizes of 0 or more");
    return v;
}

// Where a sprite's pivot lies in its drawn rectangle: [0, 0] its lower left, [1, 1] its upper right.
Vec2 readPivot(const ValueContext& c, const YAML::Node& n) {
    const Vec2 v = readVec2(c, n, "sprite 'pivot'");
    if (v.x < 0 || v.x > 1 || v.y < 0 || v.y > 1) c.fail(n, "sprite 'pivot' wants two numbers from 0 to 1");
    return v;
}

float readNonNegative(const ValueContext& c, const YAML::Node& n, const std::string& what) {
    const float v = readFloat(c, n, what);
    if (v < 0) c.fail(n, what + " wants a number of 0 or more");
    return v;
}

struct PendingRef {
    ValueContext at;
    int line;
    Component* component;
    const FieldInfo* field;
    std::vector<std::string> paths;
    bool list;
};

// A component whose own check of its values runs once the scene's references are set.
struct PendingCheck {
    ValueContext at;
    int line;
    Component* component;
};

struct PendingCall {
    ValueContext at;
    ObjectId button;
    std::string path, component, method;
    std::optional<int> arg;
    int pathLine = 1, componentLine = 1, methodLine = 1, argLine = 1;
};

// How many items the list field `name` of `c` holds, or nothing when it is not a list.
std::optional<std::size_t> listSize(const Component& c, const std::string& name) {
    const FieldInfo* f = c.type().field(name);
    if (!f) return std::nullopt;
    const FieldValue v = f->get(c);
    if (const auto* objects = std::get_if<std::vector<ObjRef>>(&v)) return objects->size();
    if (const auto* texts = std::get_if<std::vector<std::string>>(&v)) return texts->size();
    return std::nullopt;
}

class Builder {
  public:
    Builder(SceneFiles& files, World& world, const std::vector<SceneEntry>& scenes)
        : files_(files), world_(world), scenes_(scenes) {}

    void piece(const YAML::Node& root, const std::string& display, const std::string& key);
    void resolve();
    void finish();
    void undo();

  private:
    struct ChainLink {
        std::string key, display;
    };

    void include(const ValueContext& c, const YAML::Node& item);
    GameObject& object(const std::string& file, const YAML::Node& n, GameObject* parent, int depth);
    void spend(const ValueContext& c, const YAML::Node& at, std::size_t n);
    void sprite(const ValueContext& c, GameObject& o, const YAML::Node& n);
    void collider(const ValueContext& c, GameObject& o, const YAML::Node& n);
    void audio(const ValueContext& c, GameObject& o, const YAML::Node& n);
    void particles(const ValueContext& c, GameObject& o, const YAML::Node& n);
    void ui(const ValueContext& c, GameObject& o, const YAML::Node& n);
    void button(const ValueContext& c, GameObject& o, const YAML::Node& n);
    void text(const ValueContext& c, GameObject& o, const YAML::Node& n);
    void animation(const ValueContext& c, GameObject& o, const YAML::Node& n);
    void components(const ValueContext& c, GameObject& o, const YAML::Node& list);
    void requireObjectFields(const ValueContext& c, const ComponentType& type, const YAML::Node& entry,
                             const YAML::Node& typeNode) const;
    void field(const ValueContext& c, Component& comp, const ComponentType& type, const FieldInfo& f,
               const YAML::Node& v);
    void requireArt(const ValueContext& c, const YAML::Node& at, const std::string& image);
    void checkIndex(const PendingCall& call, const GameObject& target, const OpInfo& op) const;
    [[nodiscard]] std::vector<std::string> typeNames() const;

    SceneFiles& files_;
    World& world_;
    const std::vector<SceneEntry>& scenes_; // the scene index, for rows of level cards
    std::vector<ChainLink> chain_;
    std::vector<ObjectId> roots_, persistent_;
    std::vector<PendingRef> refs_;
    std::vector<PendingCall> calls_;
    std::vector<PendingCheck> checks_;
    std::size_t work_ = 0;
};

void Builder::piece(const YAML::Node& root, const std::string& display, const std::string& key) {
    const ValueContext c{display, ""};
    chain_.push_back({key, display});
    if (!root.IsNull()) {
        if (!root.IsMap()) c.fail(root, "a scene file is a map with 'include' and 'objects'");
        YAML::Node includes, objects;
        for (const auto& kv : root) {
            const std::string k = keyText(c, kv.first);
            if (k == "include")
                includes = kv.second;
            else if (k == "objects")
                objects = kv.second;
            else
                c.fail(kv.first, "unknown key '" + k + "'" + didYouMean(k, {"include", "objects"}));
        }
        if (includes.IsScalar()) {
            include(c, includes);
        } else if (includes.IsSequence()) {
            for (const auto& item : includes)
                include(c, item);
        } else if (includes.IsDefined() && !includes.IsNull()) {
            c.fail(includes, "'include' wants a list of scene files");
        }
        if (objects.IsDefined() && !objects.IsNull()) {
            if (!objects.IsSequence()) c.fail(objects, "'objects' wants a list of objects");
            for (const auto& item : objects)
                object(display, item, nullptr, 1);
        }
    }
    chain_.pop_back();
}

void Builder::include(const ValueContext& c, const YAML::Node& item) {
    const std::string rel = readString(c, item, "'include'");
    if (rel.empty()) c.fail(item, "'include' wants a scene file");
    const auto path = files_.scenePath(rel);
    const std::string key = SceneFiles::fileKey(path);
    const std::string display = files_.displayName(path);
    for (std::size_t i = 0; i < chain_.size(); ++i) {
        if (chain_[i].key != key) continue;
        std::string cycle;
        for (std::size_t k = i; k < chain_.size(); ++k)
            cycle += chain_[k].display + " -> ";
        c.fail(item, "include cycle: " + cycle + display);
    }
    if (chain_.size() >= static_cast<std::size_t>(kMaxDepth))
        c.fail(item, "includes nested deeper than 64 levels");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        c.fail(item, "cannot include '" + rel + "': no such file");
    piece(files_.load(path, display), display, key);
}

void Builder::spend(const ValueContext& c, const YAML::Node& at, std::size_t n) {
    work_ += n;
    if (work_ > kMaxWork) c.fail(at, "the scene is too large (more than 200000 objects and list items)");
}

GameObject& Builder::object(const std::string& file, const YAML::Node& n, GameObject* parent, int depth) {
    ValueContext c{file, ""};
    if (!n.IsMap()) c.fail(n, "an object is a map with at least a name");
    if (depth > kMaxDepth) c.fail(n, "objects nested deeper than 64 levels");
    spend(c, n, 1);

    std::map<std::string, std::pair<YAML::Node, YAML::Node>> keys; // key -> (key node, value)
    for (const auto& kv : n) {
        const std::string k = keyText(c, kv.first);
        if (k == "name") c.object = readString(c, kv.second, "'name'");
        keys[k] = {kv.first, kv.second};
    }
    if (c.object.empty()) c.fail(n, "an object needs a name");
    for (const auto& kv : n) {
        const std::string k = kv.first.Scalar();
        if (std::find(kObjectKeys.begin(), kObjectKeys.end(), k) == kObjectKeys.end())
            c.fail(kv.first,
                   "unknown key '" + k + "'" + didYouMean(k, {kObjectKeys.begin(), kObjectKeys.end()}));
    }
    const auto has = [&](const char* k) { return keys.contains(k); };
    // The value of a key, with the key's line kept for messages about an empty value.
    const auto value = [&](const char* k) -> const YAML::Node& {
        const auto& [key, v] = keys.at(k);
        c.keyLine = lineOf(key);
        return v;
    };

    GameObject& o = world_.create(c.object, parent);
    if (!parent) roots_.push_back(o.id());
    if (has("active")) o.setActive(readBool(c, value("active"), "'active'"));
    if (has("position")) o.localPosition = readVec3(c, value("position"), "'position'", 0);
    if (has("scale")) {
        const YAML::Node& s = value("scale");
        if (s.IsScalar()) {
            const float k = readFloat(c, s, "'scale'");
            o.localScale = {k, k, k};
        } else {
            o.localScale = readVec3(c, s, "'scale'", 1);
        }
    }
    if (has("rotation")) {
        const YAML::Node& r = value("rotation");
        o.localEuler =
            r.IsScalar() ? Vec3{0, 0, readFloat(c, r, "'rotation'")} : readVec3(c, r, "'rotation'", 0);
    }
    if (has("sprite")) sprite(c, o, value("sprite"));
    if (has("collider")) collider(c, o, value("collider"));
    if (has("audio")) audio(c, o, value("audio"));
    if (has("particles")) particles(c, o, value("particles"));
    if (has("ui")) ui(c, o, value("ui"));
    if (has("button")) button(c, o, value("button"));
    if (has("text")) text(c, o, value("text"));
    if (has("animation")) animation(c, o, value("animation"));
    if (has("persistent") && readBool(c, value("persistent"), "'persistent'")) persistent_.push_back(o.id());
    if (has("components")) components(c, o, value("components"));
    if (has("children")) {
        const YAML::Node& list = value("children");
        if (!list.IsNull() && !list.IsSequence()) c.fail(list, "'children' wants a list of objects");
        if (list.IsSequence())
            for (const auto& child : list)
                object(file, child, &o, depth + 1);
    }
    if (has("cards"))
        buildCardRow(c, value("cards"), scenes_, files_, [&](const YAML::Node& card) -> GameObject& {
            return object(file, card, &o, depth + 1);
        });
    return o;
}

void Builder::requireArt(const ValueContext& c, const YAML::Node& at, const std::string& image) {
    const ArtInfo& art = files_.art(image);
    if (art.exists) return;
    if (art.why == "no such file") c.fail(at, "no art file '" + image + "'");
    c.fail(at, "art file '" + image + "': " + art.why);
}

void Builder::sprite(const ValueContext& c, GameObject& o, const YAML::Node& n) {
    Sprite s;
    std::optional<Vec2> size, pivot;
    YAML::Node imageNode;
    eachKey(c, n, "sprite",
            {{"image",
              [&](const YAML::Node& v) {
                  s.image = readString(c, v, "sprite 'image'");
                  imageNode = v;
              }},
             {"color", [&](const YAML::Node& v) { s.color = readColor(c, v, "sprite 'color'"); }},
             {"layer", [&](const YAML::Node& v) { s.layer = readString(c, v, "sprite 'layer'"); }},
             {"order", [&](const YAML::Node& v) { s.order = readInt(c, v, "sprite 'order'"); }},
             {"size", [&](const YAML::Node& v) { size = readSize(c, v, "sprite 'size'"); }},
             {"pivot", [&](const YAML::Node& v) { pivot = readPivot(c, v); }},
             {"shown", [&](const YAML::Node& v) { s.shown = readBool(c, v, "sprite 'shown'"); }},
             {"fill", [&](const YAML::Node& v) { s.fill = readFloat(c, v, "sprite 'fill'"); }},
             {"flipX", [&](const YAML::Node& v) { s.flipX = readBool(c, v, "sprite 'flipX'"); }}});
    if (!s.image.empty()) {
        requireArt(c, imageNode, s.image);
        const ArtInfo& art = files_.art(s.image);
        if (!size && !art.rect)
            c.fail(imageNode, "art file '" + s.image + "' has no usable viewBox; give the sprite a size");
        s.rect = *art.rect;
        const Vec2 artSize = drawnSize(s);
        if (artSize.x > 0 && artSize.y > 0) s.anchor = {-s.rect.minX / artSize.x, -s.rect.minY / artSize.y};
    }
    // A sized sprite is centred on its pivot unless the scene says where the pivot lies in it.
    if (size || pivot) {
        s.anchor = pivot.value_or(size ? Vec2{0.5f, 0.5f} : s.anchor);
        setDrawnSize(s, size.value_or(drawnSize(s)));
    }
    o.sprite = std::move(s);
}

// One collider, or a list of them: the first acts; each one after it takes over, disabled or
// not as the scene says, when the one before is removed.
void Builder::collider(const ValueContext& c, GameObject& o, const YAML::Node& n) {
    if (n.IsSequence()) {
        if (n.size() == 0) c.fail(n, "a list of colliders needs at least one");
        for (const YAML::Node& one : n) {
            const std::optional<Collider> before = o.collider;
            collider(c, o, one);
            if (before) {
                o.spareColliders.push_back(*o.collider);
                o.collider = before;
            }
        }
        return;
    }
    Collider col;
    bool box = false, circle = false;
    eachKey(c, n, "collider",
            {{"box",
              [&](const YAML::Node& v) {
                  col.size = readSize(c, v, "collider 'box'");
                  col.shape = ColliderShape::Box;
                  box = true;
              }},
             {"circle",
              [&](const YAML::Node& v) {
                  col.radius = readNonNegative(c, v, "collider 'circle'");
                  col.shape = ColliderShape::Circle;
                  circle = true;
              }},
             {"offset", [&](const YAML::Node& v) { col.offset = readVec2(c, v, "collider 'offset'"); }},
             {"enabled", [&](const YAML::Node& v) { col.enabled = readBool(c, v, "collider 'enabled'"); }}});
    if (box && circle) c.fail(n, "a collider is either a 'box' or a 'circle', not both");
    o.collider = col;
}

void Builder::audio(const ValueContext& c, GameObject& o, const YAML::Node& n) {
    AudioSource a;
    eachKey(
        c, n, "audio",
        {{"clip", [&](const YAML::Node& v) { a.clip = readString(c, v, "audio 'clip'"); }},
         {"loop", [&](const YAML::Node& v) { a.loop = readBool(c, v, "audio 'loop'"); }},
         {"volume", [&](const YAML::Node& v) { a.volume = readNonNegative(c, v, "audio 'volume'"); }},
         {"playOnAwake", [&](const YAML::Node& v) { a.playOnAwake = readBool(c, v, "audio 'playOnAwake'"); }},
         {"music", [&](const YAML::Node& v) { a.music = readBool(c, v, "audio 'music'"); }}});
    o.audio = a;
}

void Builder::particles(const ValueContext& c, GameObject& o, const YAML::Node& n) {
    Particles p;
    eachKey(c, n, "particles",
            {{"style",
              [&](const YAML::Node& v) {
                  p.style = readString(c, v, "particles 'style'");
                  if (std::find(kParticleStyles.begin(), kParticleStyles.end(), p.style) ==
                      kParticleStyles.end())
                      c.fail(v, "unknown particles style '" + p.style + "' (stars, bubbles, spray or confetti)");
              }},
             {"count",
              [&](const YAML::Node& v) {
                  p.count = readInt(c, v, "particles 'count'");
                  if (p.count < 0 || p.count > kMaxParticles)
                      c.fail(v, "particles 'count' wants 0 to " + std::to_string(kMaxParticles));
              }},
             {"speed", [&](const YAML::Node& v) { p.speed = readFloat(c, v, "particles 'speed'"); }},
             {"life", [&](const YAML::Node& v) { p.life = readNonNegative(c, v, "particles 'life'"); }},
             {"spread", [&](const YAML::Node& v) { p.spread = readNonNegative(c, v, "particles 'spread'"); }},
             {"loop", [&](const YAML::Node& v) { p.loop = readBool(c, v, "particles 'loop'"); }}});
    o.particles = std::move(p);
}

void Builder::ui(const ValueContext& c, GameObject& o, const YAML::Node& n) {
    UiElement u;
    eachKey(c, n, "ui",
            {{"size", [&](const YAML::Node& v) { u.size = readSize(c, v, "ui 'size'"); }},
             {"modal", [&](const YAML::Node& v) { u.modal = readBool(c, v, "ui 'modal'"); }}});
    o.ui = u;
}

void Builder::button(const ValueContext& c, GameObject& o, const YAML::Node& n) {
    Button b;
    eachKey(c, n, "button",
            {{"interactable",
              [&](const YAML::Node& v) { b.interactable = readBool(c, v, "button 'interactable'"); }},
             {"onClick", [&](const YAML::Node& v) {
                  if (v.IsNull()) return;
                  if (!v.IsSequence()) c.fail(v, "button 'onClick' wants a list of calls");
                  for (const auto& entry : v) {
                      spend(c, entry, 1);
                      PendingCall call{c, o.id(), {}, {}, {}, {}, 1, 1, 1, 1};
                      eachKey(
                          c, entry, "onClick",
                          {{"object",
                            [&](const YAML::Node& x) {
                                call.path = readString(c, x, "onClick 'object'");
                                call.pathLine = lineOf(x, entry);
                            }},
                           {"component",
                            [&](const YAML::Node& x) {
                                call.component = readString(c, x, "onClick 'component'");
                                call.componentLine = lineOf(x, entry);
                            }},
                           {"call",
                            [&](const YAML::Node& x) {
                                call.method = readString(c, x, "onClick 'call'");
                                call.methodLine = lineOf(x, entry);
                            }},
                           {"arg", [&](const YAML::Node& x) {
                                call.arg = readInt(c, x, "onClick 'arg'");
                                call.argLine = lineOf(x, entry);
                            }}});
                      if (call.path.empty() || call.component.empty() || call.method.empty())
                          c.fail(entry, "an onClick call needs 'object', 'component' and 'call'");
                      calls_.push_back(std::move(call));
                  }
              }}});
    o.button = std::move(b);
}

void Builder::text(const ValueContext& c, GameObject& o, const YAML::Node& n) {
    TextLabel t;
    eachKey(c, n, "text",
            {{"text", [&](const YAML::Node& v) { t.text = tr(readString(c, v, "text 'text'")); }},
             {"size", [&](const YAML::Node& v) { t.size = readNonNegative(c, v, "text 'size'"); }},
             {"color", [&](const YAML::Node& v) { t.color = readColor(c, v, "text 'color'"); }},
             {"width", [&](const YAML::Node& v) { t.width = readNonNegative(c, v, "text 'width'"); }}});
    o.text = std::move(t);
}

void Builder::animation(const ValueContext& c, GameObject& o, const YAML::Node& n) {
    SpriteAnimation a;
    eachKey(c, n, "animation",
            {{"frames",
              [&](const YAML::Node& v) {
                  spend(c, v, v.size());
                  a.frames = readStrings(c, v, "animation 'frames'");
                  for (std::size_t i = 0; i < a.frames.size(); ++i)
                      requireArt(c, v[i], a.frames[i]);
              }},
             {"fps", [&](const YAML::Node& v) { a.fps = readNonNegative(c, v, "animation 'fps'"); }},
             {"wiggle", [&](const YAML::Node& v) { a.wiggle = readFloat(c, v, "animation 'wiggle'"); }},
             {"wiggleSpeed",
              [&](const YAML::Node& v) { a.wiggleSpeed = readFloat(c, v, "animation 'wiggleSpeed'"); }},
             {"enabled", [&](const YAML::Node& v) { a.enabled = readBool(c, v, "animation 'enabled'"); }}});
    o.animation = std::move(a);
}

std::vector<std::string> Builder::typeNames() const {
    std::vector<std::string> names;
    for (const auto& t : world_.registry().types())
        names.push_back(t->name);
    return names;
}

void Builder::components(const ValueContext& c, GameObject& o, const YAML::Node& list) {
    if (list.IsNull()) return;
    if (!list.IsSequence()) c.fail(list, "'components' wants a list of components");
    for (const auto& entry : list) {
        if (!entry.IsMap()) c.fail(entry, "a component is a map with a 'type' and its fields", list);
        YAML::Node typeNode;
        for (const auto& kv : entry)
            if (keyText(c, kv.first) == "type") typeNode = kv.second;
        if (!typeNode.IsDefined()) c.fail(entry, "a component needs a 'type'");
        const std::string typeName = readString(c, typeNode, "component 'type'");
        const ComponentType* type = world_.registry().find(typeName);
        if (!type)
            c.fail(typeNode, "unknown component '" + typeName + "'" + didYouMean(typeName, typeNames()));
        Component& comp = world_.addComponent(o, typeName);
        for (const auto& kv : entry) {
            const std::string key = kv.first.Scalar();
            if (key == "type") continue;
            c.keyLine = lineOf(kv.first);
            if (key == "enabled") {
                comp.enabled = readBool(c, kv.second, typeName + " 'enabled'");
                continue;
            }
            const FieldInfo* f = type->field(key);
            if (!f) {
                std::vector<std::string> known{"enabled"};
                for (const auto& fi : type->fields)
                    known.push_back(fi.name);
                c.fail(kv.first, typeName + " has no field '" + key + "'" + didYouMean(key, known));
            }
            field(c, comp, *type, *f, kv.second);
        }
        requireObjectFields(c, *type, entry, typeNode);
        checks_.push_back({c, lineOf(typeNode), &comp});
    }
}

// Every object field the class does not mark optional names its object in the scene: one left
// out would act on a stand-in without a word.
void Builder::requireObjectFields(const ValueContext& c, const ComponentType& type, const YAML::Node& entry,
                                  const YAML::Node& typeNode) const {
    std::string missing;
    for (const FieldInfo& f : type.fields) {
        if (f.optional || !f.set || (f.kind != FieldKind::Object && f.kind != FieldKind::ObjectList)) continue;
        const YAML::Node v = entry[f.name];
        const bool given = v.IsDefined() && !v.IsNull() && !(v.IsScalar() && v.Scalar().empty());
        if (!given) missing += (missing.empty() ? "'" : ", '") + f.name + "'";
    }
    if (missing.empty()) return;
    c.fail(typeNode, type.name + ": no object for " + missing +
                         " (every object field is needed unless its class declares it optional)");
}

void Builder::field(const ValueContext& c, Component& comp, const ComponentType& type, const FieldInfo& f,
                    const YAML::Node& v) {
    const std::string what = type.name + " field '" + f.name + "'";
    if (!f.set) return;
    switch (f.kind) {
    case FieldKind::Bool:
        f.set(comp, FieldValue(std::in_place_type<bool>, readBool(c, v, what)));
        break;
    case FieldKind::Int:
        f.set(comp, FieldValue(std::in_place_type<int>, readInt(c, v, what)));
        break;
    case FieldKind::Float:
        f.set(comp, FieldValue(std::in_place_type<float>, readFloat(c, v, what)));
        break;
    case FieldKind::String:
        f.set(comp, FieldValue(std::in_place_type<std::string>, readString(c, v, what)));
        break;
    case FieldKind::Vec3:
        f.set(comp, FieldValue(std::in_place_type<Vec3>, readVec3(c, v, what, 0)));
        break;
    case FieldKind::Color:
        f.set(comp, FieldValue(std::in_place_type<Color>, readColor(c, v, what)));
        break;
    case FieldKind::StringList:
        spend(c, v, v.IsSequence() ? v.size() : 0);
        f.set(comp, FieldValue(std::in_place_type<std::vector<std::string>>, readStrings(c, v, what)));
        break;
    case FieldKind::Object: {
        if (!v.IsNull() && !v.IsScalar()) c.fail(v, what + " wants an object path");
        const std::string path = readString(c, v, what);
        if (path.empty())
            f.set(comp, FieldValue(std::in_place_type<ObjRef>,
                                   ObjRef(&world_, ObjectId{}, world_.unsetField(type.name, f.name))));
        else
            refs_.push_back({c, lineOf(v), &comp, &f, {path}, false});
        break;
    }
    case FieldKind::ObjectList: {
        spend(c, v, v.IsSequence() ? v.size() : 0);
        std::vector<std::string> paths = readStrings(c, v, what);
        for (std::size_t i = 0; i < paths.size(); ++i)
            if (paths[i].empty()) c.fail(v[i], what + " wants a list of object paths", v);
        refs_.push_back({c, lineOf(v), &comp, &f, std::move(paths), true});
        break;
    }
    }
}

void Builder::resolve() {
    for (const PendingRef& r : refs_) {
        std::vector<ObjRef> found;
        for (const auto& path : r.paths) {
            GameObject* target = world_.findPath(path);
            if (!target)
                failAt(r.at.file, r.line, "object '" + r.at.object + "': no object at path '" + path + "'");
            found.emplace_back(target);
        }
        if (r.list)
            r.field->set(*r.component, FieldValue(std::in_place_type<std::vector<ObjRef>>, std::move(found)));
        else
            r.field->set(*r.component, FieldValue(std::in_place_type<ObjRef>, found.front()));
    }
    for (const PendingCall& call : calls_) {
        const std::string who = "object '" + call.at.object + "': onClick ";
        GameObject* target = world_.findPath(call.path);
        if (!target) failAt(call.at.file, call.pathLine, who + "has no object at path '" + call.path + "'");
        const ComponentType* type = world_.registry().find(call.component);
        if (!type)
            failAt(call.at.file, call.componentLine,
                   who + "names unknown component '" + call.component + "'" +
                       didYouMean(call.component, typeNames()));
        const OpInfo* op = type->op(call.method);
        if (!op) {
            std::vector<std::string> known;
            for (const auto& o : type->ops)
                known.push_back(o.name);
            failAt(call.at.file, call.methodLine,
                   who + call.component + " has no operation '" + call.method + "'" +
                       didYouMean(call.method, known));
        }
        if (op->callWithItem)
            failAt(call.at.file, call.methodLine,
                   who + call.component + "." + call.method + " is told of an item dropped on it, not of a click");
        if (op->takesInt && !call.arg)
            failAt(call.at.file, call.methodLine,
                   who + call.component + "." + call.method + " wants an 'arg'");
        if (!op->takesInt && call.arg)
            failAt(call.at.file, call.methodLine,
                   who + call.component + "." + call.method + " takes no 'arg'");
        if (!op->indexes.empty() && call.arg) checkIndex(call, *target, *op);
        if (GameObject* b = world_.find(call.button); b && b->button)
            b->button->onClick.push_back(
                {target->id(), call.component, call.method, call.arg.has_value(), call.arg.value_or(0)});
    }
    for (const PendingCheck& check : checks_)
        if (const std::string why = check.component->validate(); !why.empty())
            failAt(check.at.file, check.line,
                   "object '" + check.at.object + "': " + check.component->type().name + ": " + why);
}

// A wired position must lie inside the list the operation reads it from, as the scene has it.
void Builder::checkIndex(const PendingCall& call, const GameObject& target, const OpInfo& op) const {
    const Component* comp = target.get(call.component);
    if (!comp) return; // the call reaches no component, and does nothing
    const std::optional<std::size_t> size = listSize(*comp, op.indexes);
    if (!size) return;
    const int arg = *call.arg;
    if (arg >= 0 && static_cast<std::size_t>(arg) < *size) return;
    failAt(call.at.file, call.argLine,
           "object '" + call.at.object + "': onClick " + call.component + "." + call.method + " arg " +
               std::to_string(arg) + " is not a position in " + op.indexes + " (" + std::to_string(*size) +
               (*size == 1 ? " item" : " items") + ", 0 to " +
               (*size ? std::to_string(*size - 1) : std::string("none")) + ")");
}

void Builder::finish() {
    for (const ObjectId id : persistent_)
        if (GameObject* o = world_.find(id)) world_.markPersistent(*o);
}

void Builder::undo() {
    for (const ObjectId id : roots_)
        if (GameObject* o = world_.find(id)) world_.destroy(*o);
    world_.flush();
}

} // namespace

std::optional<std::string> buildScene(SceneFiles& files, World& world, const std::vector<SceneEntry>& scenes,
                                      const YAML::Node& root, const std::string& display,
                                      const std::string& key) {
    Builder builder(files, world, scenes);
    std::string error;
    try {
        builder.piece(root, display, key);
        builder.resolve();
        builder.finish();
        return std::nullopt;
    } catch (const SceneError& e) {
        error = e.message;
    } catch (const std::exception& e) {
        error = display + ": " + e.what();
    } catch (...) {
        error = display + ": unexpected error while building the scene";
    }
    try {
        builder.undo();
    } catch (...) {
        error += " (and the half-built scene could not be removed)";
    }
    return error;
}

} // namespace sq
