// quit_signals.h: SIGINT and SIGTERM end a run the way a quit does: the loop sees the request at
// the next frame, so the trace says `quit`, the outputs are written and the preferences stay whole.
#pragma once

namespace sq {

// Installs the handlers while it lives and puts back the ones before it.
class QuitSignals {
  public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;
    // A signal has come since the handlers went in.
    [[nodiscard]] static bool raised();
};

} // namespace sq
