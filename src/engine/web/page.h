// page.h: what the web page gives the game in place of the desktop: the folder kept in the
// browser's storage, the browser's network state, links in a new tab, the address's test options.
// Declared for every build so that callers need no conditions; defined in the browser build only.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace sq::web {

// Files under this folder outlive the page: the page fills it from the browser's storage
// (IndexedDB) before the game starts, and persistStoredFiles() writes it back.
inline const std::filesystem::path kStoredDir = "/stored";
// Things the game can make again (rasterized art), kept the same way; written back along with
// the stored folder.
inline const std::filesystem::path kCacheDir = "/cache";

// Writes the stored folder back to the browser's storage as one transaction, so the store holds
// either the files as they were or as they are (and the cache folder as another). A call while
// one is under way is taken up after it; the page's Module.onStored, when set, hears how each
// one ended.
void persistStoredFiles();

// The rooms' pictures come in a package of their own after the first screen is up (or before the
// game starts, when the address names a scene to start in); the package brings this file last.
inline const std::filesystem::path kLaterFilesMark = "/assets/rooms-in";
[[nodiscard]] bool laterFilesIn();

// The browser's own idea of the network (navigator.onLine).
[[nodiscard]] bool browserOnline();

// Opens `url` in a new tab, cut off from this page.
void openInNewTab(const std::string& url);

// The page's address after its path ("?scene=Bathroom&trace=1"), and the browser's languages,
// most wanted first, as a LANGUAGE list ("de-DE:de:en").
[[nodiscard]] std::string addressQuery();
[[nodiscard]] std::string browserLanguages();
// The page says the language its texts are in ("pt_BR" as "pt-BR"), for screen readers and the
// browser's translation offer.
void setPageLanguage(const std::string& code);

// For the page's tests and its start-up figures: when the first frame was drawn (the page's
// Module.onFirstFrame, when set, hears it too: what can wait comes then), a named moment
// on its performance timeline, how many pictures the art store wrote in this visit, how the run
// ended (Module.onEnded).
void markFirstFrame();
void markMoment(const char* name);
void tellPicturesStored(double count);
void tellEnded(int status);

// `frame(arg)` once per animation frame from now on, until stopFrames(); the caller returns to
// the browser, which keeps calling.
void runEachFrame(void (*frame)(void*), void* arg);
void stopFrames();

} // namespace sq::web
