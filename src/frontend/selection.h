// selection.h: the level-selection screen. A level button records the choice and loads that
// level 0.2 s later, directly; only the first press counts. On arrival it gives the rate-the-app
// prompt a chance to show.
#pragma once

#include "engine/registry.h"

namespace sq {

class Selection : public Component {
public:
    static constexpr const char* kTypeName = "Selection";
    static void describe(ComponentInfo<Selection>& c);

    bool mybool = false;

    void LevelSelection(int x);
    void Loading();

    void start() override;
};

} // namespace sq
