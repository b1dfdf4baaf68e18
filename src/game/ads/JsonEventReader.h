#pragma once
// A strict, streaming JSON reader (RFC 8259): it walks the text once and reports each value
// as an event, without building a tree and without recursion, so neither a huge document
// nor a deeply nested one costs more than one pass. Strings without escapes are handed
// out as views into the text. It also counts lines, for messages that point at a key.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class JsonEvents {
 public:
  virtual ~JsonEvents() = default;
  // Each returns false to stop reading.
  virtual bool Null() = 0;
  virtual bool Bool(bool value) = 0;
  virtual bool Integer(std::int64_t value) = 0;  ///< negative integers
  virtual bool Unsigned(std::uint64_t value) = 0;  ///< non-negative integers
  virtual bool Float(double value) = 0;  ///< numbers with a fraction or exponent, or too big for 64 bits
  virtual bool String(std::string_view value) = 0;
  virtual bool StartObject() = 0;
  virtual bool Key(std::string_view name) = 0;
  virtual bool EndObject() = 0;
  virtual bool StartArray() = 0;
  virtual bool EndArray() = 0;
  /// The text is not JSON; reading stops after this.
  virtual void SyntaxError(const std::string& message) = 0;
};

class JsonEventReader {
 public:
  explicit JsonEventReader(std::string_view text) : text_(text) {}

  /// Reads the whole text as one JSON value; false on a syntax error or when `events` stopped.
  bool Read(JsonEvents& events);
  /// The line (1-based) the reader has reached; stays valid to watch during Read.
  const std::size_t& Line() const { return line_; }

 private:
  bool Fail(JsonEvents& events, const std::string& what);
  void SkipSpace();
  bool ReadValue(JsonEvents& events, bool& opened);
  bool ReadString(std::string_view& out, JsonEvents& events);
  bool ReadEscape(JsonEvents& events);
  bool ReadUtf8(JsonEvents& events);
  bool ReadNumber(JsonEvents& events);
  bool ReadLiteral(std::string_view word, JsonEvents& events);
  bool AtEnd() const { return at_ >= text_.size(); }

  std::string_view text_;
  std::size_t at_ = 0;
  std::size_t line_ = 1;
  std::string scratch_;           // an escaped string, decoded
  std::vector<bool> inObject_;  // one entry per open container: object (true) or array
};

}  // namespace game
