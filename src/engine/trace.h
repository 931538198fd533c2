// trace.h: one line per event a test or a person may want to check afterwards, stamped with the
// unscaled clock: "12.500 sound effect hit". Kept in memory and written to a file or stdout.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace sq {

class Trace {
public:
    explicit Trace(std::function<double()> clock) : clock_(std::move(clock)) {}
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;
    ~Trace();

    void event(const std::string& kind, const std::string& detail = {});
    // Writes lines as they come to this stream (nullptr: keep them in memory only).
    void setOutput(std::FILE* out, bool owned);
    [[nodiscard]] const std::vector<std::string>& lines() const { return lines_; }
    void keepInMemory(bool keep) { keep_ = keep; }

private:
    std::function<double()> clock_;
    std::vector<std::string> lines_;
    std::FILE* out_ = nullptr;
    bool owned_ = false;
    bool keep_ = true;
};

} // namespace sq
