// The page's data folder is an IndexedDB file system (src/app/web/page-storage.js mounts it);
// after a commit it is written back, coalesced, so several commits of one frame cost one copy.
#include <emscripten.h>

#include "platform/store/PersistentFiles.h"

extern "C" void pr_storage_sync();

namespace platform {

void PersistentFilesChanged() { pr_storage_sync(); }

const char* JournalModePragma() { return "PRAGMA journal_mode=DELETE"; }

}  // namespace platform
