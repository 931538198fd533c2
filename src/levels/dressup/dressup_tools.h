// dressup_tools.h: the dress-up room's tool and dirt classes. The room has nothing to drag and
// nothing to clean, so they carry no behaviour; they exist so that every level names the same
// three roles.
#pragma once

#include "engine/registry.h"

namespace sq {

class DressUpDrag final : public Component {
  public:
    static constexpr const char* kTypeName = "DressUpDrag";
    static void describe(ComponentInfo<DressUpDrag>& /*c*/) {}
};

class DressUpCollision final : public Component {
  public:
    static constexpr const char* kTypeName = "DressUpCollision";
    static void describe(ComponentInfo<DressUpCollision>& /*c*/) {}
};

} // namespace sq
