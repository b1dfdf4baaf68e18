#pragma once
// A waterfall's entry at an index; an index off the list (a list set shorter with the
// scene than the index has run) reads as an empty unit, which the network refuses.
#include <string>
#include <vector>

namespace game {

inline const std::string& WaterfallEntry(const std::vector<std::string>& list, int index) {
  static const std::string kNone;
  return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)] : kNone;
}

}  // namespace game
