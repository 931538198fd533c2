// scene_library.h: the game's scenes, listed in assets/scenes/index.yaml and built from YAML files.
//
//   scenes:
//     - {index: 0, name: MainMenu, file: main_menu.yaml}
//
// A scene file:
//   include: [pieces/sound_kit.yaml]       # shared pieces, their objects added as roots first
//   objects:
//     - name: wipper
//       active: true                        # default true
//       position: [5.6, -1.6, 0]            # local position; also scale (number or list), rotation
//       sprite: {image: bathroom/wiper.svg, color: [1,1,1,1], layer: Default, order: 3, size: [1.5, 1.5], shown: true}
//       collider: {box: [1.2, 1.4], offset: [0, 0], enabled: false}   # or {circle: 0.5}
//       audio: {clip: hit, loop: false, volume: 1, playOnAwake: false, music: false}
//       particles: {style: stars, count: 24, speed: 3, life: 1, loop: false}
//       ui: {size: [1.4, 1.4], modal: false}
//       button: {interactable: true, onClick: [{object: Main Camera, component: Selection, call: LevelSelection, arg: 3}]}
//       text: {text: "Hello", size: 0.5, color: [..], width: 0}
//       animation: {frames: [a.svg, b.svg], fps: 6, wiggle: 8, wiggleSpeed: 4, enabled: true}
//       persistent: false
//       components:
//         - type: BathRoomDrag
//           SomeField: value                # references to objects are paths: "Parent/Child"
//       children: [ ...objects... ]
//       cards: {row, sticker, levels, card}    # a row of level cards as its children: scene_cards.h
//
// Paths are "Root/Child/Grandchild" from a root and may reach persistent objects too; where
// siblings share a name, a path reaches the first of them. Included pieces and scene files named
// in the index are relative to assets/scenes.
//
// Errors are "file:line: message" naming the unknown component or field (with the closest known
// names) or the missing path; a scene that fails leaves nothing behind in the world.
#pragma once

#include "engine/math.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sq {

class World;

// A level's card on the level choice, as its level file gives it (`card: {picture, sticker}`).
struct LevelCard {
    std::string picture; // the card's art file, under assets/art
    std::string sticker; // its sticker's art file; empty: the level choice's own
    std::string where;   // "levels/NAME/level.yaml:LINE", for messages
};

struct SceneEntry {
    int index = 0;
    std::string name;
    std::string file;              // relative to assets/scenes
    std::optional<LevelCard> card; // a room made from its level file may bring its card
};

class SceneLibrary {
public:
    explicit SceneLibrary(std::filesystem::path assetsDir);
    ~SceneLibrary();
    SceneLibrary(const SceneLibrary&) = delete;
    SceneLibrary& operator=(const SceneLibrary&) = delete;

    // Reads index.yaml and each level file's `scene:` and `card:`; returns an error text when one
    // is missing or bad.
    std::optional<std::string> openIndex();
    [[nodiscard]] const std::vector<SceneEntry>& scenes() const { return scenes_; }
    [[nodiscard]] const SceneEntry* find(int index) const;
    [[nodiscard]] const SceneEntry* find(std::string_view name) const;
    // An index or a name, as --scene takes it.
    [[nodiscard]] const SceneEntry* resolve(std::string_view indexOrName) const;

    // Builds the scene's objects into the world (not yet woken). On error nothing is left behind.
    std::optional<std::string> build(const SceneEntry& entry, World& world);
    std::optional<std::string> buildFile(const std::filesystem::path& file, World& world); // relative: to assets/scenes
    std::optional<std::string> buildText(std::string_view yaml, std::string_view fileName, World& world);

    [[nodiscard]] const std::filesystem::path& assetsDir() const { return assets_; }
    // Drawn rectangle of an art file from its viewBox (100 px per unit, origin at the pivot).
    [[nodiscard]] std::optional<Bounds> artRect(const std::string& image);
    // The art files the scenes built so far name, by their path under assets/art, in order.
    [[nodiscard]] std::vector<std::string> artNamed() const;

private:
    struct Impl;
    std::filesystem::path assets_;
    std::vector<SceneEntry> scenes_;
    std::unique_ptr<Impl> impl_;
};

} // namespace sq
