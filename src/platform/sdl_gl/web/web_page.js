// What the game tells its page. SDL's sound reaches for two emscripten helpers by name (the audio context
// that wakes on the first touch, click or key, and dynCall for its mixing callback): they come with these.
mergeInto(LibraryManager.library, {
  ballast_page_first_frame__deps: ['$autoResumeAudioContext', '$dynCall'],
  ballast_page_first_frame: function () {
    if (Module.onFirstFrame) Module.onFirstFrame();
  },
  ballast_page_game_ended: function () {
    if (Module.onGameEnded) Module.onGameEnded();
  },
});
