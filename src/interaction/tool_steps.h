// tool_steps.h: the small vocabulary of what a level's tables make a tool do beyond the shared
// behaviour: show and hide hints and outlines, switch a child's collider, start the working loop.
// A step names a field of the director (the objects or the clip it acts on), so a table is plain
// data; the rare step that needs a test of its own is a function.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace sq {

class Component;
class GameObject;
class World;

// What a step or a condition sees: the tool and the director found for this call (may be null).
struct ToolContext {
    World& world;
    GameObject& tool;
    Component* director;
};

enum class ToolAction : std::uint8_t {
    Activate,             // activate the objects of the director field
    Deactivate,           // deactivate them
    ShowSprite,           // switch their sprites on (the objects stay as they are)
    HideSprite,           // switch their sprites off
    EnableChildCollider,  // enable the collider of the tool's child `child`
    DisableChildCollider, // disable it
    PlayLoop,             // start the loop with the clip held in the director field
    PlayParticles,        // start the particles of the objects of the director field (a spray)
    Custom,               // run `custom`
};

struct ToolStep {
    ToolAction action = ToolAction::Custom;
    std::string_view field;                       // director field, for the actions that name one
    int child = 0;                                // for the child-collider actions
    void (*custom)(const ToolContext&) = nullptr; // for Custom
};

using ToolSteps = std::vector<ToolStep>;

void runSteps(const ToolSteps& steps, const ToolContext& context);

} // namespace sq
