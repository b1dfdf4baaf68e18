/*
 * Makes the after-commit step a no-op and picks write-ahead logging.
 */
#include "platform/store/PersistentFiles.h"

namespace platform {

void PersistentFilesChanged() {}

const char* JournalModePragma() { return "PRAGMA journal_mode=WAL"; }

}  // namespace platform
