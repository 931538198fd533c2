// page.cpp: the bridges to the page's script.
#include "engine/web/page.h"

#include <cstdlib>
#include <emscripten.h>
#include <system_error>

namespace sq::web {

namespace {

// One write-back at a time; a request during one runs once it is done.
EM_JS(void, page_persist, (), {
    const state = Module.squeakyPersist || (Module.squeakyPersist = {busy : false, again : false});
    if (state.busy) {
        state.again = true;
        return;
    }
    state.busy = true;
    // Each stored folder is its own database, written in one transaction; the write-back is over
    // when all of them are, failed or not.
    const mounts = FS.getMounts(FS.root.mount).filter(function(m) { return m.type.syncfs; });
    var left = mounts.length + 1;
    var failed = null;
    const done = function(e) {
        if (e) failed = failed || e;
        if (--left > 0) return;
        if (failed) err("squeaky: the stored files did not reach the browser's storage: " + failed);
        state.busy = false;
        if (Module.onStored) Module.onStored(!failed);
        if (state.again) {
            state.again = false;
            _squeaky_persist_again();
        }
    };
    mounts.forEach(function(m) { m.type.syncfs(m, false, done); });
    done(null);
});

EM_JS(int, page_online, (), { return navigator.onLine ? 1 : 0; });

EM_JS(void, page_open, (const char* url),
      { window.open(UTF8ToString(url), "_blank", "noopener,noreferrer"); });

EM_JS(char*, page_query, (), { return stringToNewUTF8(location.search); });
EM_JS(char*, page_languages, (), {
    var langs =
        navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ""];
    return stringToNewUTF8(Array.prototype.join.call(langs, ":"));
});
EM_JS(void, page_set_language, (const char* code),
      { document.documentElement.lang = UTF8ToString(code).replace("_", "-"); });
EM_JS(void, page_first_frame, (), {
    Module.firstFrameAt = performance.now();
    if (Module.onFirstFrame) Module.onFirstFrame();
});
EM_JS(void, page_mark, (const char* name), { performance.mark(UTF8ToString(name)); });
EM_JS(void, page_pictures_stored, (double count), { Module.picturesStored = count; });
EM_JS(void, page_ended, (int status), {
    if (Module.onEnded) Module.onEnded(status);
});

// A string the page's script made with stringToNewUTF8, taken over and freed.
std::string takeText(char* text) {
    std::string out = text ? text : "";
    std::free(text);
    return out;
}

} // namespace

std::string addressQuery() {
    return takeText(page_query());
}

std::string browserLanguages() {
    return takeText(page_languages());
}

void setPageLanguage(const std::string& code) {
    page_set_language(code.c_str());
}

void markFirstFrame() {
    page_first_frame();
}

void markMoment(const char* name) {
    page_mark(name);
}

void tellPicturesStored(double count) {
    page_pictures_stored(count);
}

void tellEnded(int status) {
    page_ended(status);
}

void runEachFrame(void (*frame)(void*), void* arg) {
    emscripten_set_main_loop_arg(frame, arg, 0, false);
}

void stopFrames() {
    emscripten_cancel_main_loop();
}

void persistStoredFiles() {
    page_persist();
}

bool laterFilesIn() {
    std::error_code ec;
    return std::filesystem::exists(kLaterFilesMark, ec);
}

bool browserOnline() {
    return page_online() != 0;
}

void openInNewTab(const std::string& url) {
    page_open(url.c_str());
}

} // namespace sq::web

extern "C" EMSCRIPTEN_KEEPALIVE void squeaky_persist_again() {
    sq::web::persistStoredFiles();
}
