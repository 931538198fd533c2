// events.h: the window's events into the world: mouse (left button) and fingers become pointer
// events in window units, Escape and the Android back key release the back key, F11 switches
// fullscreen, closing the window asks the world to close (World::requestClose). In kiosk mode
// the window is kept fullscreen and F11 does nothing. A minimised or hidden window pauses the
// game (World::pause), and so does a window taller than wide, until it is turned back.
#pragma once

#include <cstdint>
#include <map>

namespace sq {
class World;
}

namespace sq::sdl {

class Display;

class EventPump {
  public:
    // Drains the queue. Keeps the world camera at the window's current size.
    void pump(World& world, Display& display);

  private:
    int fingerPointer(std::int64_t fingerId);
    std::map<std::int64_t, int> fingers_; // SDL finger ids to small pointer numbers (the mouse is 0)
    int nextPointer_ = 1;
};

} // namespace sq::sdl
