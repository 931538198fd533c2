// dirt_table.h: what a level tells its dirt, as plain data: per cleaning tool (the name a piece's
// MyObjectName holds) the reaction on first touch, on each physics step of contact, how the piece
// ends and which director operation it reports to.
//
//   const DirtTable table{
//       .director = "TrainMain",
//       .rows = {{.tool = "Wiper", .enter = DirtEnter::LoopSound, .clip = "MoppingSound",
//                 .stay = DirtStay::Fade, .finishStopsLoop = true, .finish = DirtFinish::ObjectOff,
//                 .method = "WiperCleanComplete", .exitStopsLoop = true}},
//   };
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace sq {

enum class DirtEnter : std::uint8_t {
    None,
    LoopSound,       // start the loop with the director's clip
    OneShotSound,    // play the director's clip once
    SprayClean,      // stop the sprite's tweens, piece and its child 0 turn white, collider off, report
    PlainSprayClean, // piece turns white, collider off, report
};

enum class DirtStay : std::uint8_t {
    None,
    Fade,           // what is left of the piece falls by kFadePerSecond while touched (its alpha is that squared)
    FadeWithParent, // and its parent's sprite with it
    FadeWithChild,  // and its child 0's sprite with it
};

enum class DirtFinish : std::uint8_t {
    ColliderOff, // the piece stays, invisible, without a collider
    ObjectOff,   // the piece and its children are switched off
};

constexpr float kFadePerSecond = 0.7f;

struct DirtRow {
    std::string_view tool;
    DirtEnter enter = DirtEnter::None;
    std::string_view clip; // director field holding the sound clip of the enter
    DirtStay stay = DirtStay::None;
    bool finishStopsLoop = false;
    DirtFinish finish = DirtFinish::ColliderOff;
    std::string_view method; // director operation told once the piece is clean
    bool exitStopsLoop = false;
};

// The usual rubbed dirt: the tool's working loop starts at the first touch and stops when the
// tool leaves or the piece is clean; the piece fades while it is rubbed.
//   rubbed("Brush", "DustCleanSound", "BrushCleanComplete", DirtFinish::ObjectOff)
constexpr DirtRow rubbed(std::string_view tool, std::string_view clip, std::string_view method,
                         DirtFinish finish = DirtFinish::ColliderOff, DirtStay stay = DirtStay::Fade) {
    return {.tool = tool,
            .enter = DirtEnter::LoopSound,
            .clip = clip,
            .stay = stay,
            .finishStopsLoop = true,
            .finish = finish,
            .method = method,
            .exitStopsLoop = true};
}

struct DirtTable {
    std::string_view director; // type name of the level's director component
    std::vector<DirtRow> rows;
    [[nodiscard]] const DirtRow* rowFor(std::string_view tool) const {
        for (const DirtRow& r : rows)
            if (r.tool == tool) return &r;
        return nullptr;
    }
};

} // namespace sq
