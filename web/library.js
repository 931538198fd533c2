// library.js: the browser's helpers SDL's sound reaches for; it starts through them, and the
// first gesture on the page wakes it (browsers start sound only after one).
mergeInto(LibraryManager.library, {
  squeaky_sound_helpers__deps: ["$autoResumeAudioContext", "$dynCall"],
  squeaky_sound_helpers: function () {},
});
