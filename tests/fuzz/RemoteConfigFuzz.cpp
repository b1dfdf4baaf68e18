// libFuzzer target for the configuration merge and the studio checker: whatever a server
// or a hand edit sends, neither may crash, a rejected document must leave the tree exactly
// as it was, and our JSON reader must accept exactly the texts a trusted parser accepts.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/ads/BuiltInRemoteConfig.h"
#include "game/ads/JsonEventReader.h"
#include "game/ads/RemoteConfigChecker.h"
#include "game/ads/RemoteConfigMerge.h"

namespace {

// Accepts every event; notes a number beyond a double, which the reference parser refuses
// as an overflow while we leave range checks to the schema.
class AcceptAll final : public game::JsonEvents {
 public:
  bool Null() override { return true; }
  bool Bool(bool) override { return true; }
  bool Integer(std::int64_t) override { return true; }
  bool Unsigned(std::uint64_t) override { return true; }
  bool Float(double value) override {
    overflow = overflow || !std::isfinite(value);
    return true;
  }
  bool String(std::string_view) override { return true; }
  bool StartObject() override { return true; }
  bool Key(std::string_view) override { return true; }
  bool EndObject() override { return true; }
  bool StartArray() override { return true; }
  bool EndArray() override { return true; }
  void SyntaxError(const std::string&) override {}
  bool overflow = false;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  static const game::RemoteValuesLoad start = [] {
    game::RemoteValuesLoad tree;
    game::RemoteConfigMerge::Merge(game::BuiltInRemoteConfig::Text(), tree);
    return tree;
  }();
  game::RemoteValuesLoad tree = start;
  const auto result = game::RemoteConfigMerge::Merge(text, tree);
  if (!result.ok && !(tree == start)) std::abort();
  if (!result.ok && result.error.empty()) std::abort();
  game::RemoteConfigChecker::Check(text);

  AcceptAll events;
  const bool ours = game::JsonEventReader(text).Read(events);
  // nlohmann takes a NUL byte outside a string for the end of the text; we refuse it, so
  // texts holding one are not compared.
  const bool comparable = !events.overflow && text.find('\0') == std::string_view::npos;
  if (comparable && ours != nlohmann::json::accept(text)) std::abort();
  return 0;
}
