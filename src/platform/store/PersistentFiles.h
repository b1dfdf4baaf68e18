#pragma once
// Where files in the data folder are durable once written (a desktop's disk), nothing is
// needed after a commit. In the browser page the data folder lives in memory and is copied
// to the page's persistent storage (IndexedDB); each committed transaction asks for that
// copy, so a closed tab loses nothing the game already took as saved.
#include <string>

namespace platform {

/// Called after a transaction committed to a file in the data folder.
void PersistentFilesChanged();

/// The journal mode the game's SQLite files use: WAL where files are shared through the
/// operating system, a rollback journal in the page (no shared memory between connections there).
const char* JournalModePragma();

}  // namespace platform
