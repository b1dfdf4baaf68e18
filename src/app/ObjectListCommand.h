#pragma once
// `pedalrush --list-objects`: the store keys and the named objects a script can address,
// printed as Markdown from a real run, so the scripting guide's lists cannot go stale.
#include <iosfwd>

namespace app {

class GameSession;

/// Boots `session`, plays until the first mission is laid out and its end field has
/// formed, and prints the lists on `out`; returns the exit status.
int RunObjectList(GameSession& session, std::ostream& out);

}  // namespace app
