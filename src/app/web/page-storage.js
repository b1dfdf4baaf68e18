// The page's data folder: an IndexedDB file system mounted at /data before the game starts
// (the shell loads what an earlier visit saved), and written back after each committed
// transaction. Writes are coalesced: one copy runs at a time, and commits that arrive while
// it runs are covered by one more copy right after it.
mergeInto(LibraryManager.library, {
  pr_storage_sync: function () {
    if (!Module.prStorage) Module.prStorage = { running: false, again: false };
    const state = Module.prStorage;
    if (state.running) {
      state.again = true;
      return;
    }
    state.running = true;
    FS.syncfs(false, function (error) {
      state.running = false;
      if (error) console.warn("could not save the game's data to the browser's storage: " + error);
      if (state.again) {
        state.again = false;
        _pr_storage_sync();
      }
    });
  },
  // SDL2's browser audio and timers call autoResumeAudioContext and dynCall; emscripten's
  // own SDL port would pull them in, a SDL built from Debian's source does not, so the
  // page's one always-linked helper carries them.
  pr_storage_sync__deps: ["$FS", "$autoResumeAudioContext", "$dynCall"],
});
