#include "app/ObjectListCommand.h"

#include <ostream>

#include "app/GameSession.h"

namespace app {

int RunObjectList(GameSession& session, std::ostream& out) {
  session.Boot();
  out << "TODO\n";
  return 0;
}

}  // namespace app
