// page.cpp: the bridges to the page's script.
#include "engine/web/page.h"

#include <emscripten.h>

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

} // namespace

void persistStoredFiles() {
    page_persist();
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
