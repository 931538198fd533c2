// trace.cpp: trace lines "T KIND DETAIL", T the unscaled clock with three decimals. Control
// characters become spaces so one event is always one line, and each line is flushed at once so
// a crash loses none of what came before it.
#include "engine/trace.h"

#include <cmath>

namespace sq {

namespace {

void appendClean(std::string& out, const std::string& text) {
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        out += (u < 0x20 || u == 0x7f) ? ' ' : c;
    }
}

} // namespace

Trace::~Trace() {
    setOutput(nullptr, false);
}

void Trace::setOutput(std::FILE* out, bool owned) {
    if (out_ && owned_)
        std::fclose(out_);
    else if (out_)
        std::fflush(out_);
    out_ = out;
    owned_ = owned;
}

void Trace::event(const std::string& kind, const std::string& detail) {
    double t = clock_ ? clock_() : 0.0;
    if (!std::isfinite(t)) t = 0;
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "%.3f ", t);
    std::string line = stamp;
    appendClean(line, kind);
    if (!detail.empty()) {
        line += ' ';
        appendClean(line, detail);
    }
    if (out_) {
        line += '\n';
        std::fwrite(line.data(), 1, line.size(), out_);
        std::fflush(out_);
        line.pop_back();
    }
    if (keep_) lines_.push_back(std::move(line));
}

} // namespace sq
