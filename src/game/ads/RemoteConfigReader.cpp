/*
 * Translates the JSON reader's events into visitor calls by following the schema alongside the
 * document. Key looks the name up in the record on top of the frame stack and leaves the match in
 * pending_; the value that follows is then converted and assigned, opened as a nested record, or
 * reported. Each opened record adds a frame and a path slot that its end removes again, while
 * containers without a place in the schema are merely counted. Faults in the document's structure
 * stop the reading outright; for the others the visitor's answer decides.
 */
#include "game/ads/RemoteConfigReader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "game/ads/JsonEventReader.h"

namespace game {
namespace {

enum class JsonType { Null, Bool, Integer, Unsigned, Float, String, Object, Array };

// The type tells which of the other members carries the value. The text is a view of the string
// the event brought, not a copy.
struct JsonValue {
  JsonType type = JsonType::Null;
  bool boolean = false;
  std::int64_t integer = 0;
  std::uint64_t unsignedInteger = 0;
  double number = 0;
  std::string_view text;
};

std::string_view TypeName(JsonType type) {
  switch (type) {
    case JsonType::Null: return "null";
    case JsonType::Bool: return "a bool";
    case JsonType::Integer:
    case JsonType::Unsigned: return "an integer";
    case JsonType::Float: return "a fractional number";
    case JsonType::String: return "a string";
    case JsonType::Object: return "an object";
    case JsonType::Array: return "an array";
  }
  return "a value";
}

JsonValue Of(JsonType type) {
  JsonValue value;
  value.type = type;
  return value;
}

// Whole numbers count as well, so a float field accepts 30 just as it accepts 1.5.
bool IsNumber(JsonType type) {
  return type == JsonType::Integer || type == JsonType::Unsigned || type == JsonType::Float;
}

std::string Expected(const ConfigField& field, JsonType got) {
  std::string text = "expected ";
  text += RemoteConfigSchema::KindName(field.kind);
  text += ", got ";
  text += TypeName(got);
  return text;
}

std::string NotAllowed(ConfigTextRule rule, std::string_view text) {
  std::string message = "\"" + std::string(text) + "\" is not one of ";
  const auto allowed = RemoteConfigSchema::AllowedTexts(rule);
  for (std::size_t i = 0; i < allowed.size(); ++i) {
    if (i > 0) message += ", ";
    message += "\"" + std::string(allowed[i]) + "\"";
  }
  return message;
}

// Between events frames_ and path_ have the same length, and pending_ is set only from a known key
// until its value arrives. A handler that returns false asks the JSON reader to stop.
class SchemaSax final : public JsonEvents {
 public:
  SchemaSax(RemoteConfigVisitor& visitor, const std::size_t* line) : visitor_(visitor), line_(line) {}

  bool Null() override { return Scalar(Of(JsonType::Null)); }
  bool Bool(bool value) override {
    auto json = Of(JsonType::Bool);
    json.boolean = value;
    return Scalar(json);
  }
  bool Integer(std::int64_t value) override {
    auto json = Of(JsonType::Integer);
    json.integer = value;
    return Scalar(json);
  }
  bool Unsigned(std::uint64_t value) override {
    auto json = Of(JsonType::Unsigned);
    json.unsignedInteger = value;
    return Scalar(json);
  }
  bool Float(double value) override {
    auto json = Of(JsonType::Float);
    json.number = value;
    return Scalar(json);
  }
  bool String(std::string_view value) override {
    auto json = Of(JsonType::String);
    json.text = value;
    return Scalar(json);
  }

  bool StartObject() override;
  bool EndObject() override { return Close(); }
  bool StartArray() override;
  bool EndArray() override { return Close(); }

  bool Key(std::string_view name) override;
  void SyntaxError(const std::string& message) override;

 private:
  struct Frame {
    const ConfigField* record;  // a known record: unknown and mistyped values are skipped, not opened
    bool array;
    // Known fields named so far; bounded by the record's own fields, whatever the document.
    std::vector<const ConfigField*> named{};
  };

  // False after a key the schema lacks, because Key has then left pending_ null.
  bool AtKnownField() const {
    return !frames_.empty() && frames_.back().record != nullptr && !frames_.back().array && pending_ != nullptr;
  }
  std::size_t CurrentLine() const { return line_ ? *line_ : 0; }
  bool Scalar(const JsonValue& value);
  struct Problem {
    ConfigIssueKind kind;
    std::string message;
  };
  /// Fills `out` and returns nothing when the value fits the field, else what is wrong.
  static std::optional<Problem> Convert(const ConfigField& field, const JsonValue& value, ConfigScalar& out);
  bool Open(const ConfigField* record, bool array);
  bool Close();
  /// Starts skipping a value the tree has no place for: an unknown key's or a mistyped one's.
  bool Skip() {
    // Nested containers add to the count and their ends take it off again: the value {"y": [1]}
    // under an unknown key runs through 1, 2, 1, 0, and at 0 normal reading resumes.
    ++skipped_;
    pending_ = nullptr;
    return true;
  }
  bool Issue(ConfigIssueKind kind, std::string message, std::size_t line, const ConfigField* parent = nullptr);
  bool Fatal(ConfigIssueKind kind, std::string message, std::size_t line) {
    // The visitor still hears of the problem, but its answer is dropped: reading stops even if it
    // returned true.
    Issue(kind, std::move(message), line);
    return false;
  }

  RemoteConfigVisitor& visitor_;
  const std::size_t* line_;
  std::vector<Frame> frames_;
  std::vector<std::string> path_;   // one slot per open frame: its current key
  const ConfigField* pending_ = nullptr;  // the field the current key names, if any
  // Taken when the key is read, because the value may stand on a later line and findings point at
  // the key.
  std::size_t keyLine_ = 0;
  // Containers open inside a skipped value. Only a count: whatever a newer document nests
  // under a key this game does not know costs no frames, no paths and no depth limit.
  std::size_t skipped_ = 0;
};

bool SchemaSax::Issue(ConfigIssueKind kind, std::string message, std::size_t line, const ConfigField* parent) {
  // The issue borrows path_ as a span, so its path holds good only while Report runs; a visitor
  // that wants to keep it must copy it.
  ConfigIssue issue{kind, path_, line, std::move(message), parent};
  return visitor_.Report(issue);
}

bool SchemaSax::Open(const ConfigField* record, bool array) {
  if (static_cast<int>(frames_.size()) >= RemoteConfigSchema::MaxDepth())
    return Fatal(ConfigIssueKind::TooDeep, "nested deeper than the configuration goes", CurrentLine());
  if (record) visitor_.EnterRecord(*record);
  frames_.push_back({record, array});
  // The slot stays empty until the first key, and each later key of the same record overwrites it,
  // so path_ ends with the current key.
  path_.emplace_back(array ? "[]" : "");
  pending_ = nullptr;
  return true;
}

bool SchemaSax::Close() {
  // No frame was pushed for a skipped container, so popping one here would close the known record
  // around it.
  if (skipped_ > 0) {
    --skipped_;
    return true;
  }
  if (frames_.back().record) visitor_.LeaveRecord();
  frames_.pop_back();
  path_.pop_back();
  pending_ = nullptr;
  return true;
}

bool SchemaSax::StartObject() {
  // The outermost object has no key before it, so it is matched with the schema's root directly.
  if (frames_.empty()) return Open(&RemoteConfigSchema::Root(), false);
  if (skipped_ > 0 || !AtKnownField()) return Skip();
  if (pending_->kind == ConfigValueKind::Record) return Open(pending_, false);
  // If the visitor lets the reading go on, the whole object is skipped, so the keys inside it do
  // not turn up as unknown ones too.
  if (!Issue(ConfigIssueKind::WrongType, Expected(*pending_, JsonType::Object), keyLine_)) return false;
  return Skip();
}

bool SchemaSax::StartArray() {
  if (frames_.empty())
    return Fatal(ConfigIssueKind::NotAnObject, "the document is an array, not an object", CurrentLine());
  if (skipped_ > 0 || !AtKnownField()) return Skip();
  if (!Issue(ConfigIssueKind::WrongType, Expected(*pending_, JsonType::Array), keyLine_)) return false;
  return Skip();
}

bool SchemaSax::Key(std::string_view name) {
  // Keys inside a skipped value must leave path_ alone: its last slot still names the key whose
  // value is being skipped.
  if (skipped_ > 0) return true;
  path_.back() = name;
  keyLine_ = CurrentLine();
  const ConfigField* record = frames_.back().record;
  pending_ = record ? record->Child(name) : nullptr;
  // Passing the record along lets the visitor suggest its known keys. With pending_ null, the
  // value that follows is passed over.
  if (record && !pending_) return Issue(ConfigIssueKind::UnknownKey, "unknown key", keyLine_, record);
  if (!pending_) return true;
  auto& named = frames_.back().named;
  if (std::find(named.begin(), named.end(), pending_) == named.end()) {
    named.push_back(pending_);
    return true;
  }
  // The field stays pending after a tolerated duplicate, so the second value is assigned over the
  // first.
  return Issue(ConfigIssueKind::DuplicateKey, "duplicate key; the game takes the last value given", keyLine_);
}

bool SchemaSax::Scalar(const JsonValue& value) {
  if (frames_.empty()) {
    return Fatal(ConfigIssueKind::NotAnObject,
                 "the document is " + std::string(TypeName(value.type)) + ", not an object", CurrentLine());
  }
  // A scalar opens nothing, so it can be dropped here without touching the skip count.
  if (skipped_ > 0 || !AtKnownField()) return true;
  const ConfigField& field = *pending_;
  // The reference is to the schema's own node, so it stays good after pending_ is cleared.
  pending_ = nullptr;
  ConfigScalar scalar;
  if (auto problem = Convert(field, value, scalar)) return Issue(problem->kind, std::move(problem->message), keyLine_);
  // The value is assigned before its text is checked, so a visitor that accepts an unlisted text
  // already has it when the report comes.
  visitor_.Assign(field, scalar);
  if (field.kind == ConfigValueKind::String && !RemoteConfigSchema::IsAllowedText(field.rule, scalar.text))
    return Issue(ConfigIssueKind::UnknownText, NotAllowed(field.rule, scalar.text), keyLine_);
  return true;
}

std::optional<SchemaSax::Problem> SchemaSax::Convert(const ConfigField& field, const JsonValue& value,
                                                     ConfigScalar& out) {
  constexpr auto kIntMin = std::numeric_limits<std::int32_t>::min();
  constexpr auto kIntMax = std::numeric_limits<std::int32_t>::max();
  constexpr double kFloatMax = std::numeric_limits<float>::max();
  bool wrongType = false;
  bool outOfRange = false;
  switch (field.kind) {
    case ConfigValueKind::Record: wrongType = true; break;
    case ConfigValueKind::Bool:
      wrongType = value.type != JsonType::Bool;
      out.boolean = value.boolean;
      break;
    case ConfigValueKind::Int:
      // The JSON reader delivers whole numbers as signed or unsigned, and each is compared in its
      // own type. 2147483647 fits; 2147483648 is out of range either way. A number delivered as
      // fractional is a wrong type here.
      if (value.type == JsonType::Integer) {
        outOfRange = value.integer < kIntMin || value.integer > kIntMax;
        out.integer = static_cast<int>(value.integer);
      } else if (value.type == JsonType::Unsigned) {
        outOfRange = value.unsignedInteger > static_cast<std::uint64_t>(kIntMax);
        out.integer = static_cast<int>(value.unsignedInteger);
      } else {
        wrongType = true;
      }
      break;
    case ConfigValueKind::Float: {
      wrongType = !IsNumber(value.type);
      const double number = value.type == JsonType::Integer    ? static_cast<double>(value.integer)
                            : value.type == JsonType::Unsigned ? static_cast<double>(value.unsignedInteger)
                                                               : value.number;
      // Written as a negated comparison so that NaN, which compares false with everything, is out
      // of range as well. 1e39 is rejected because a float ends near 3.4e38.
      outOfRange = !wrongType && !(std::fabs(number) <= kFloatMax);
      out.number = static_cast<float>(number);
      break;
    }
    case ConfigValueKind::String:
      wrongType = value.type != JsonType::String;
      out.text = value.text;
      break;
  }
  // By now out may hold a converted value even for a bad input; Scalar assigns it only when no
  // problem is returned.
  if (wrongType) return Problem{ConfigIssueKind::WrongType, Expected(field, value.type)};
  if (outOfRange)
    return Problem{ConfigIssueKind::OutOfRange,
                   "value out of range for " + std::string(RemoteConfigSchema::KindName(field.kind))};
  return std::nullopt;
}

void SchemaSax::SyntaxError(const std::string& message) {
  // The path is the one reached when the text broke off, so the finding names the last key the
  // walk took in.
  Issue(ConfigIssueKind::Syntax, "not valid JSON: " + message, CurrentLine());
}

}  // namespace

std::string ConfigIssue::PathText() const {
  std::string text;
  for (const auto& key : path) {
    if (key.empty()) continue;  // an object whose first key has not been read yet
    // Array levels attach without a dot, and empty slots are left out: "Banner", "GamePlay_Banner"
    // and an empty slot give "Banner.GamePlay_Banner".
    if (!text.empty() && key != "[]") text += '.';
    text += key;
  }
  return text;
}

bool RemoteConfigReader::Read(std::string_view text, RemoteConfigVisitor& visitor) {
  JsonEventReader reader(text);
  SchemaSax sax(visitor, nullptr);
  return reader.Read(sax);
}

bool RemoteConfigReader::ReadWithLines(std::string_view text, RemoteConfigVisitor& visitor) {
  // Declared before the handler, which keeps a pointer to its line count and so must not outlive
  // it.
  JsonEventReader reader(text);
  SchemaSax sax(visitor, &reader.Line());
  return reader.Read(sax);
}

}  // namespace game
