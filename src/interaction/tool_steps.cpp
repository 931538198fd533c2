// tool_steps.cpp: carrying out the table steps.
#include "interaction/tool_steps.h"

#include "core/sound_manager.h"
#include "interaction/level_director.h"

namespace sq {
namespace {

void run(const ToolStep& s, const ToolContext& c) {
    switch (s.action) {
    case ToolAction::EnableChildCollider:
    case ToolAction::DisableChildCollider:
        if (GameObject* child = c.tool.child(static_cast<std::size_t>(s.child)); child && child->collider)
            child->collider->enabled = s.action == ToolAction::EnableChildCollider;
        return;
    case ToolAction::Custom:
        if (s.custom) s.custom(c);
        return;
    default:
        break;
    }
    if (!c.director) return; // a scene without its director: nothing to show or play
    if (s.action == ToolAction::PlayLoop) {
        if (SoundManager* sound = SoundManager::current()) sound->PlayLoop(directorText(*c.director, s.field));
        return;
    }
    for (GameObject* o : directorObjects(*c.director, s.field)) {
        switch (s.action) {
        case ToolAction::Activate:
            o->setActive(true);
            break;
        case ToolAction::Deactivate:
            o->setActive(false);
            break;
        case ToolAction::ShowSprite:
        case ToolAction::HideSprite:
            if (o->sprite) o->sprite->shown = s.action == ToolAction::ShowSprite;
            break;
        case ToolAction::PlayParticles:
            if (o->particles) o->particles->play();
            break;
        default:
            break;
        }
    }
}

} // namespace

void runSteps(const ToolSteps& steps, const ToolContext& context) {
    for (const ToolStep& s : steps)
        run(s, context);
}

} // namespace sq
