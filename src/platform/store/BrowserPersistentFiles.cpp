// The page's data folder is an IndexedDB file system (src/app/web/page-storage.js mounts it);
// after a commit it is written back, coalesced, so several commits of one frame cost one copy.
#include <emscripten.h>

#include "platform/store/PersistentFiles.h"

extern "C" void pr_storage_sync();

namespace platform {

void PersistentFilesChanged() { pr_storage_sync(); }

// A commit's fsync waits until the page's storage holds the folder. With a journal that is
// deleted after the commit's last fsync, a tab closed at that moment left the storage with the
// new file and a hot journal, and the next start rolled the commit back. A persisted journal
// ends each commit by zeroing its header and syncing it, so the sync that the game waits for
// already holds the committed state.
const char* JournalModePragma() { return "PRAGMA journal_mode=PERSIST"; }

}  // namespace platform
