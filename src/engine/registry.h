// registry.h: what the runtime knows of each component class, declared once per class in its
// describe(): its type name, its fields (scene files set them, the state dump shows them) and its
// public operations by name (buttons in scene files and delayed calls reach them).
#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace sq {

enum class FieldKind { Bool, Int, Float, String, Vec3, Color, Object, ObjectList, StringList };

using FieldValue =
    std::variant<bool, int, float, std::string, Vec3, Color, ObjRef, std::vector<ObjRef>, std::vector<std::string>>;

struct FieldInfo {
    std::string name;
    FieldKind kind;
    std::function<void(Component&, const FieldValue&)> set;
    std::function<FieldValue(const Component&)> get;
    bool clip = false; // names sounds (assets/sounds/NAME.ogg): the scene checker decodes them
    // An object or list field a scene may leave unset; every other one must be given.
    bool optional = false;
};

struct OpInfo {
    std::string name;
    bool takesInt = false;
    std::function<void(Component&, int)> call;
    // The list field of the same component that the argument is a position in, or empty: a scene
    // that wires the operation with a position outside that list fails to load.
    std::string indexes;
    // An operation told of an object instead (the item dropped into a container): a drop zone
    // calls it with the item. A button or a step has no item to give, so neither may call it.
    std::function<void(Component&, GameObject&)> callWithItem;
};

struct ComponentType {
    std::string name;
    std::function<std::unique_ptr<Component>()> make;
    std::vector<FieldInfo> fields;
    std::vector<OpInfo> ops;
    [[nodiscard]] const FieldInfo* field(std::string_view n) const;
    [[nodiscard]] const OpInfo* op(std::string_view n) const;
};

template <class T> constexpr FieldKind fieldKindOf() {
    if constexpr (std::is_same_v<T, bool>) return FieldKind::Bool;
    else if constexpr (std::is_same_v<T, int>) return FieldKind::Int;
    else if constexpr (std::is_same_v<T, float>) return FieldKind::Float;
    else if constexpr (std::is_same_v<T, std::string>) return FieldKind::String;
    else if constexpr (std::is_same_v<T, Vec3>) return FieldKind::Vec3;
    else if constexpr (std::is_same_v<T, Color>) return FieldKind::Color;
    else if constexpr (std::is_same_v<T, ObjRef>) return FieldKind::Object;
    else if constexpr (std::is_same_v<T, std::vector<ObjRef>>) return FieldKind::ObjectList;
    else if constexpr (std::is_same_v<T, std::vector<std::string>>) return FieldKind::StringList;
    else static_assert(sizeof(T) == 0, "unsupported field type");
}

// The builder a class's describe() fills: c.field("Sponge", &MyRoomMain::Sponge).
template <class C> class ComponentInfo {
public:
    explicit ComponentInfo(ComponentType& t) : t_(t) {}
    template <class V> ComponentInfo& field(std::string name, V C::*member) {
        if constexpr (std::is_enum_v<V>) { // scene files and dumps see an enumeration as its number
            t_.fields.push_back({std::move(name), FieldKind::Int,
                                 [member](Component& c, const FieldValue& v) {
                                     static_cast<C&>(c).*member = static_cast<V>(std::get<int>(v));
                                 },
                                 [member](const Component& c) -> FieldValue {
                                     return static_cast<int>(static_cast<const C&>(c).*member);
                                 }});
        } else {
            t_.fields.push_back({std::move(name), fieldKindOf<V>(),
                                 [member](Component& c, const FieldValue& v) {
                                     static_cast<C&>(c).*member = std::get<V>(v);
                                 },
                                 [member](const Component& c) -> FieldValue { return static_cast<const C&>(c).*member; }});
        }
        return *this;
    }
    // A field naming one sound clip, or a list of them.
    template <class V> ComponentInfo& clip(std::string name, V C::*member) {
        static_assert(std::is_same_v<V, std::string> || std::is_same_v<V, std::vector<std::string>>,
                      "a clip field is a name or a list of names");
        field(std::move(name), member);
        t_.fields.back().clip = true;
        return *this;
    }
    // The field just declared may be left unset by a scene (an object or a list of objects; every
    // other such field is required, and a scene without it fails to load).
    ComponentInfo& optional() {
        t_.fields.back().optional = true;
        return *this;
    }
    // A class-wide value (a static member): every instance reads and writes the same one.
    template <class V> ComponentInfo& field(std::string name, V* shared) {
        t_.fields.push_back({std::move(name), fieldKindOf<V>(),
                             [shared](Component&, const FieldValue& v) { *shared = std::get<V>(v); },
                             [shared](const Component&) -> FieldValue { return *shared; }});
        return *this;
    }
    ComponentInfo& op(std::string name, void (C::*fn)()) {
        t_.ops.push_back({std::move(name), false, [fn](Component& c, int) { (static_cast<C&>(c).*fn)(); }});
        return *this;
    }
    ComponentInfo& op(std::string name, void (C::*fn)(int), std::string indexes = {}) {
        t_.ops.push_back({std::move(name), true, [fn](Component& c, int a) { (static_cast<C&>(c).*fn)(a); },
                          std::move(indexes)});
        return *this;
    }
    // An operation that is not a method of its own: one a table row stands for, for instance.
    ComponentInfo& op(std::string name, std::function<void(C&)> fn) {
        t_.ops.push_back({std::move(name), false, [fn = std::move(fn)](Component& c, int) { fn(static_cast<C&>(c)); }});
        return *this;
    }
    // An operation told of the item dropped on a zone (OpInfo::callWithItem).
    ComponentInfo& itemOp(std::string name, std::function<void(C&, GameObject&)> fn) {
        OpInfo op{std::move(name)};
        op.callWithItem = [fn = std::move(fn)](Component& c, GameObject& item) { fn(static_cast<C&>(c), item); };
        t_.ops.push_back(std::move(op));
        return *this;
    }
    ComponentInfo& op(std::string name, std::function<void(C&, int)> fn) {
        t_.ops.push_back(
            {std::move(name), true, [fn = std::move(fn)](Component& c, int a) { fn(static_cast<C&>(c), a); }});
        return *this;
    }

private:
    ComponentType& t_;
};

class Registry {
public:
    // T has `static constexpr const char* kTypeName` and `static void describe(ComponentInfo<T>&)`.
    // A name registered twice is a programming error: the second class would silently win.
    // Its describe() runs when the type is first looked up (or listed): a start that describes
    // every class runs, and in the browser first compiles, the code of classes the first screen
    // never shows.
    template <class T> void add() {
        if (find(T::kTypeName)) failTwice(T::kTypeName);
        auto t = std::make_unique<ComponentType>();
        t->name = T::kTypeName;
        t->make = [] { return std::make_unique<T>(); };
        undescribed_[t.get()] = [](ComponentType& type) {
            ComponentInfo<T> info(type);
            T::describe(info);
        };
        byName_[t->name] = t.get();
        types_.push_back(std::move(t));
    }
    // A type made while the game runs (a room read from its level file), its fields, operations
    // and maker already filled in. Its name must be new, as with add().
    void add(std::unique_ptr<ComponentType> type);
    // The type, described; null for a name nobody registered. The world is single-threaded, and
    // so are look-ups, which may run a describe().
    [[nodiscard]] const ComponentType* find(std::string_view name) const;
    // The known names closest to a misspelt one, best first.
    [[nodiscard]] std::vector<std::string> closest(std::string_view name, std::size_t most = 3) const;
    // Every type, each described.
    [[nodiscard]] const std::vector<std::unique_ptr<ComponentType>>& types() const;

private:
    [[noreturn]] static void failTwice(std::string_view name);
    void describe(ComponentType& type) const;
    std::vector<std::unique_ptr<ComponentType>> types_;
    std::map<std::string, ComponentType*, std::less<>> byName_;
    // The describe() of each type not looked up yet.
    mutable std::map<const ComponentType*, void (*)(ComponentType&)> undescribed_;
};

// Edit distance, used for "did you mean" suggestions in scene-file errors.
[[nodiscard]] std::size_t editDistance(std::string_view a, std::string_view b);
[[nodiscard]] std::vector<std::string> closestNames(std::string_view name, const std::vector<std::string>& known,
                                                    std::size_t most = 3);

} // namespace sq
