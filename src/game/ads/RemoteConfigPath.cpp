/*
 * Follows a dotted path through the schema and the live tree in step, then formats the value found
 * at the end. Each key picks a child field, and that field's locate turns the address of the
 * parent object into the address of the member. The kind of the last field decides which type the
 * untyped pointer is read as.
 */
#include "game/ads/RemoteConfigPath.h"

#include <sstream>

#include "game/ads/RemoteConfigSchema.h"

namespace game {
namespace {

std::string NumberText(float value) {
  std::ostringstream out;
  out << value;  // general form: 30, 1.5, 2048.25
  return out.str();
}

}  // namespace

std::optional<std::string> RemoteConfigPath::Read(const RemoteValuesLoad& tree, std::string_view path,
                                                  std::string& error) {
  // The schema only ever reads through the pointer here; it takes a mutable one because
  // the merge writes through the same accessors.
  void* at = const_cast<RemoteValuesLoad*>(&tree);
  const ConfigField* field = &RemoteConfigSchema::Root();
  std::string walked;
  while (true) {
    const auto dot = path.find('.');
    // A trailing dot leaves an empty key, which matches no child: "Banner." fails with no key ""
    // in Banner.
    const std::string_view key = path.substr(0, dot);
    const ConfigField* child = field->Child(key);
    if (!child) {
      error = "no key \"" + std::string(key) + "\"" + (walked.empty() ? "" : " in " + walked);
      return std::nullopt;
    }
    walked += (walked.empty() ? "" : ".") + std::string(key);
    field = child;
    // The pointer and the field must move together, since locate expects the address of the object
    // that owns its member.
    at = field->locate(at);
    if (dot == std::string_view::npos) break;
    path.remove_prefix(dot + 1);
  }
  switch (field->kind) {
    case ConfigValueKind::Bool: return *static_cast<const bool*>(at) ? "true" : "false";
    case ConfigValueKind::Int: return std::to_string(*static_cast<const int*>(at));
    case ConfigValueKind::Float: return NumberText(*static_cast<const float*>(at));
    case ConfigValueKind::String: return *static_cast<const std::string*>(at);
    case ConfigValueKind::Record: break;
  }
  error = walked + " is a record; name one of its fields";
  return std::nullopt;
}

}  // namespace game
