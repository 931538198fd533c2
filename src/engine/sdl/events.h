// events.h: the window's events into the world: mouse (left button) and fingers become pointer
// events in window units, Escape and the Android back key release the back key, F11 switches
// fullscreen, closing the window asks the world to close (World::requestClose). In kiosk mode
// the window is kept fullscreen and F11 does nothing. A minimised or hidden window pauses the
// game (World::pause), and so does a window taller than wide, until it is turned back.
//
// A press whose release the window may never see (the focus lost) is cancelled. In kiosk mode the
// window keeps the keyboard, and when the focus goes, it is iconified or hidden, or it is taken
// out of fullscreen, the game takes the screen back at once (traced `kiosk retake WHY`) and again
// every half second until it has the focus. A window destroyed from outside ends the run with the
// world's quit (traced `window gone`).
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace sq {
class World;
}

namespace sq::sdl {

class Display;
struct PixelSize;

class EventPump {
  public:
    // Drains the queue. Keeps the world camera at the window's current size.
    void pump(World& world, Display& display);

  private:
    int fingerPointer(std::int64_t fingerId);
    // The window as it stands: its size, its turn, kiosk mode, and a watch for losing it. Gives
    // the size it read, which the pointers of this pump are placed in.
    PixelSize followWindow(World& world, Display& display);
    // One of SDL's window events: the focus, hiding and showing, a new size.
    void windowEvent(std::uint8_t what, World& world, Display& display);
    void retakeFor(const World& world, const char* why);
    void holdInKiosk(World& world, Display& display);
    bool holding_ = false, watching_ = false;
    std::string retake_;                  // why the screen must be taken back, empty when it need not
    std::uint64_t retryAt_ = 0;           // SDL ticks of the next try while the focus stays away
    std::map<std::int64_t, int> fingers_; // SDL finger ids to small pointer numbers (the mouse is 0)
    int nextPointer_ = 1;
};

} // namespace sq::sdl
