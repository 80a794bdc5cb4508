// The saved game in the browser: the store's folder lives in IndexedDB, read back before the game starts
// and written back whenever its files change. A browser that cannot keep it (full or refused storage)
// gets one notice and the game goes on unsaved.
(function () {
  // The folder the store opens its file in: $HOME/.local/share/ballast with emscripten's HOME.
  var kSaveDir = '/home/web_user/.local/share/ballast';
  // How often the folder is looked at for changes (ms); a sync copies only changed files.
  var kCheckMs = 1000;
  var syncing = null, queued = null, lastState = '', failed = false;

  function notice(text) {
    if (Module.onStorageNotice) Module.onStorageNotice(text);
    else console.warn(text);
  }

  function folderState() {
    var state = '';
    FS.readdir(kSaveDir).forEach(function (name) {
      if (name === '.' || name === '..') return;
      var st = FS.stat(kSaveDir + '/' + name);
      state += name + ':' + st.size + ':' + st.mtime.getTime() + ';';
    });
    return state;
  }

  function syncOnce() {
    var state = folderState();
    return new Promise(function (resolve) {
      FS.syncfs(false, function (err) {
        if (err) {
          if (!failed) notice('The browser\'s storage is full or refused: the game goes on, but is not saved.\n' +
            'Хранилище браузера заполнено или недоступно: игра продолжается без сохранения.');
          failed = true;
          resolve(false);
          return;
        }
        failed = false;
        lastState = state;
        resolve(true);
      });
    });
  }

  // Writes the folder back; one sync at a time, and a call during one gets the sync that follows it.
  // Resolves true once what was in the folder at the call is kept.
  Module.ballastSave = function () {
    if (!syncing) {
      syncing = syncOnce().then(function (ok) { syncing = null; return ok; });
      return syncing;
    }
    if (!queued) queued = syncing.then(function () { queued = null; return Module.ballastSave(); });
    return queued;
  };

  function saveIfChanged() {
    if (!syncing && folderState() !== lastState) Module.ballastSave();
  }

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdirTree(kSaveDir);
    FS.mount(IDBFS, {}, kSaveDir);
    addRunDependency('saved-game');
    FS.syncfs(true, function (err) {
      if (err) {
        notice('The browser keeps no saved games here: the game goes on, but is not saved.\n' +
               'Браузер не хранит здесь сохранения: игра продолжается без сохранения.');
        failed = true;
      }
      lastState = folderState();
      removeRunDependency('saved-game');
      setInterval(saveIfChanged, kCheckMs);
      document.addEventListener('visibilitychange', function () { if (document.hidden) saveIfChanged(); });
      window.addEventListener('pagehide', saveIfChanged);
    });
  });
})();
