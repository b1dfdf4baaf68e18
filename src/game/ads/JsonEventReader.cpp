/*
 * Turns JSON text into a sequence of JsonEvents calls, using a loop and a stack of open
 * containers. Read drives it: ReadValue reports a complete scalar or pushes a container it just
 * opened, and the loop handles commas, keys and closing brackets for whichever container is on
 * top. The readers share the cursor at_ and move it past what they accept. A false from a reader
 * or an event handler ends the whole run, but only Fail reports a SyntaxError. String views point
 * into the text or into scratch_, which the next escaped string overwrites, so a handler must copy
 * what it wants to keep.
 */
#include "game/ads/JsonEventReader.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <system_error>

namespace game {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Writes one code point as one to four bytes; 0x20AC, for example, becomes E2 82 AC. It does not
// check its input: ReadEscape has already ruled out lone surrogates, and its pair formula cannot
// exceed 0x10FFFF.
void AppendUtf8(std::string& out, std::uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

std::string Shown(char c) {
  // Unsigned, because a negative char would index kHex out of bounds. Bytes outside printable
  // ASCII are spelled in hex, which keeps the message plain ASCII.
  const auto byte = static_cast<unsigned char>(c);
  if (byte >= 0x20 && byte < 0x7F) return std::string("'") + c + "'";
  static constexpr char kHex[] = "0123456789abcdef";
  return std::string("byte 0x") + kHex[byte >> 4] + kHex[byte & 0xF];
}

// Bytes a string may hold as they are: printable ASCII but the quote and the backslash.
// Scanning runs of these through a table is what keeps long documents cheap.
constexpr auto kPlainStringBytes = [] {
  std::array<bool, 256> plain{};
  // Control characters and bytes from 0x80 up stay false, so the scan in ReadString stops at them
  // and they get checked.
  for (int c = 0x20; c < 0x80; ++c) plain[c] = c != '"' && c != '\\';
  return plain;
}();

}  // namespace

bool JsonEventReader::Fail(JsonEvents& events, const std::string& what) {
  // The search starts one byte before the cursor, so an error on a line break itself belongs to
  // the line it ends. With the last line break at index 1 and the cursor at 4, the column is 3;
  // columns count bytes, not characters.
  const std::size_t lineStart = at_ == 0 ? 0 : text_.rfind('\n', at_ - 1);
  const std::size_t column = lineStart == std::string_view::npos ? at_ + 1 : at_ - lineStart;
  events.SyntaxError(what + " at line " + std::to_string(line_) + ", column " + std::to_string(column));
  return false;
}

// The scanning loops work on locals: the text is chars, which may alias any member, so
// stepping the member itself would store it back to memory at every byte.
void JsonEventReader::SkipSpace() {
  const char* data = text_.data();
  std::size_t at = at_;
  std::size_t lines = 0;
  for (; at < text_.size(); ++at) {
    const char c = data[at];
    if (c == '\n') ++lines;
    else if (c != ' ' && c != '\t' && c != '\r') break;
  }
  at_ = at;
  // Accepted text has line breaks only between tokens, since ReadString rejects raw ones, so no
  // other place needs to count them.
  line_ += lines;
}

bool JsonEventReader::Read(JsonEvents& events) {
  if (text_.starts_with("\xEF\xBB\xBF")) at_ = 3;  // editors like to prepend a byte-order mark
  SkipSpace();
  if (AtEnd()) return Fail(events, "the text is empty");
  bool opened = false;
  if (!ReadValue(events, opened)) return false;
  bool first = opened;  // a container was just opened: no comma before its first entry
  while (!inObject_.empty()) {
    SkipSpace();
    if (AtEnd()) return Fail(events, "unexpected end of the text");
    const bool object = inObject_.back();
    if (text_[at_] == (object ? '}' : ']')) {
      ++at_;
      inObject_.pop_back();
      if (!(object ? events.EndObject() : events.EndArray())) return false;
      // The closed container was itself an entry of its parent, so the parent now needs a comma
      // before the next one.
      first = false;
      continue;
    }
    // Once a comma is taken, a closing bracket is no longer accepted, which rules out trailing
    // commas: in "[1,]" ReadValue meets the ']' and fails. In "[,1]" no comma is due yet, so
    // ReadValue fails on the ','.
    if (!first) {
      if (text_[at_] != ',') return Fail(events, object ? "expected ',' or '}'" : "expected ',' or ']'");
      ++at_;
      SkipSpace();
    }
    if (object) {
      if (AtEnd() || text_[at_] != '"') return Fail(events, "expected a key in double quotes");
      std::string_view key;
      // The key is delivered before its value is read, because a key with escapes lives in
      // scratch_ and the value may reuse it.
      if (!ReadString(key, events) || !events.Key(key)) return false;
      SkipSpace();
      if (AtEnd() || text_[at_] != ':') return Fail(events, "expected ':' after the key");
      ++at_;
    }
    if (!ReadValue(events, opened)) return false;
    first = opened;
  }
  SkipSpace();
  if (!AtEnd()) return Fail(events, "unexpected text after the document");
  return true;
}

// Sets `opened` only for '{' and '['. The contents are left to the loop in Read, so nesting grows
// inObject_ and not the call stack.
bool JsonEventReader::ReadValue(JsonEvents& events, bool& opened) {
  opened = false;
  SkipSpace();
  if (AtEnd()) return Fail(events, "unexpected end of the text");
  const char c = text_[at_];
  switch (c) {
    case '{':
      ++at_;
      inObject_.push_back(true);
      opened = true;
      return events.StartObject();
    case '[':
      ++at_;
      inObject_.push_back(false);
      opened = true;
      return events.StartArray();
    case '"': {
      std::string_view value;
      return ReadString(value, events) && events.String(value);
    }
    case 't': return ReadLiteral("true", events) && events.Bool(true);
    case 'f': return ReadLiteral("false", events) && events.Bool(false);
    case 'n': return ReadLiteral("null", events) && events.Null();
    default:
      if (c == '-' || IsDigit(c)) return ReadNumber(events);
      return Fail(events, "unexpected " + Shown(c));
  }
}

bool JsonEventReader::ReadLiteral(std::string_view word, JsonEvents& events) {
  // substr stops at the end of the text, so a cut-off "tr" simply compares unequal. Extra letters,
  // as in "truex", pass here and fail at the next token.
  if (text_.substr(at_, word.size()) != word) return Fail(events, "invalid literal");
  at_ += word.size();
  return true;
}

bool JsonEventReader::ReadString(std::string_view& out, JsonEvents& events) {
  ++at_;  // the opening quote
  const std::size_t start = at_;
  bool escaped = false;
  while (!AtEnd()) {
    const std::size_t run = at_;
    std::size_t at = at_;
    const char* data = text_.data();
    while (at < text_.size() && kPlainStringBytes[static_cast<unsigned char>(data[at])]) ++at;
    at_ = at;
    if (escaped) scratch_.append(text_.substr(run, at_ - run));
    if (AtEnd()) break;
    const auto c = static_cast<unsigned char>(text_[at_]);
    if (c == '"') {
      // Without escapes the result is a slice of the text and nothing is copied.
      out = escaped ? std::string_view(scratch_) : text_.substr(start, at_ - start);
      ++at_;
      return true;
    }
    if (c < 0x20) return Fail(events, "control character inside a string");
    if (c == '\\') {
      // The first escape copies everything read so far; from then on each piece is appended. For
      // ab\ncd, scratch_ receives "ab", then the decoded line break, then "cd".
      if (!escaped) scratch_.assign(text_.substr(start, at_ - start));
      escaped = true;
      if (!ReadEscape(events)) return false;
      continue;
    }
    const std::size_t from = at_;
    if (c >= 0x80) {
      if (!ReadUtf8(events)) return false;
    } else {
      ++at_;
    }
    if (escaped) scratch_.append(text_.substr(from, at_ - from));
  }
  return Fail(events, "unterminated string");
}

// Appends one decoded escape to scratch_, which ReadString must have started for this string
// beforehand.
bool JsonEventReader::ReadEscape(JsonEvents& events) {
  ++at_;  // the backslash
  if (AtEnd()) return Fail(events, "unterminated string");
  const char c = text_[at_++];
  switch (c) {
    case '"': scratch_ += '"'; return true;
    case '\\': scratch_ += '\\'; return true;
    case '/': scratch_ += '/'; return true;
    case 'b': scratch_ += '\b'; return true;
    case 'f': scratch_ += '\f'; return true;
    case 'n': scratch_ += '\n'; return true;
    case 'r': scratch_ += '\r'; return true;
    case 't': scratch_ += '\t'; return true;
    case 'u': break;
    default: return Fail(events, "invalid escape \\" + std::string(1, c));
  }
  // Reads four hex digits as one number, so 00e9 gives 233. On a bad or missing digit it returns
  // -1 and leaves the cursor in place.
  auto hex4 = [this]() -> int {
    if (at_ + 4 > text_.size()) return -1;
    int value = 0;
    for (int i = 0; i < 4; ++i) {
      const int digit = HexDigit(text_[at_ + i]);
      if (digit < 0) return -1;
      value = value * 16 + digit;
    }
    at_ += 4;
    return value;
  };
  const int high = hex4();
  if (high < 0) return Fail(events, "invalid \\u escape");
  std::uint32_t code = static_cast<std::uint32_t>(high);
  if (code >= 0xDC00 && code <= 0xDFFF) return Fail(events, "unpaired surrogate in a \\u escape");
  if (code >= 0xD800 && code <= 0xDBFF) {
    if (text_.substr(at_, 2) != "\\u") return Fail(events, "unpaired surrogate in a \\u escape");
    at_ += 2;
    const int low = hex4();
    // A failed hex4 gives -1, which is below the range too, so bad digits end here as well.
    if (low < 0xDC00 || low > 0xDFFF) return Fail(events, "unpaired surrogate in a \\u escape");
    code = 0x10000 + ((code - 0xD800) << 10) + (static_cast<std::uint32_t>(low) - 0xDC00);
  }
  AppendUtf8(scratch_, code);
  return true;
}

// Checks one multi-byte sequence and steps over it without decoding. The cursor moves only once
// every byte has passed, so an error points at the lead byte.
bool JsonEventReader::ReadUtf8(JsonEvents& events) {
  const auto lead = static_cast<unsigned char>(text_[at_]);
  int continuation = 0;
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    continuation = 1;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    continuation = 2;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    continuation = 3;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing past U+10FFFF
  } else {
    return Fail(events, "invalid UTF-8 inside a string");
  }
  // The remaining count includes the lead byte, so it must exceed the continuation count: a
  // three-byte lead with two bytes left fails.
  if (text_.size() - at_ <= static_cast<std::size_t>(continuation)) return Fail(events, "invalid UTF-8 inside a string");
  for (int i = 1; i <= continuation; ++i) {
    const auto byte = static_cast<unsigned char>(text_[at_ + i]);
    const unsigned char min = i == 1 ? low : 0x80, max = i == 1 ? high : 0xBF;
    if (byte < min || byte > max) return Fail(events, "invalid UTF-8 inside a string");
  }
  at_ += static_cast<std::size_t>(continuation) + 1;
  return true;
}

bool JsonEventReader::ReadNumber(JsonEvents& events) {
  const std::size_t start = at_;
  const bool negative = text_[at_] == '-';
  if (negative) ++at_;
  auto digits = [this] {
    const std::size_t from = at_;
    while (!AtEnd() && IsDigit(text_[at_])) ++at_;
    return at_ > from;
  };
  // Guarantees at least one digit, which is why the result of digits() can be ignored just below.
  if (AtEnd() || !IsDigit(text_[at_])) return Fail(events, "invalid number");
  if (text_[at_] == '0') ++at_;  // a leading zero stands alone; "01" fails at the next token
  else digits();
  bool integral = true;
  if (!AtEnd() && text_[at_] == '.') {
    ++at_;
    integral = false;
    if (!digits()) return Fail(events, "invalid number");
  }
  if (!AtEnd() && (text_[at_] == 'e' || text_[at_] == 'E')) {
    ++at_;
    integral = false;
    if (!AtEnd() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
    if (!digits()) return Fail(events, "invalid number");
  }
  const char* first = text_.data() + start;
  const char* last = text_.data() + at_;
  // Negative and non-negative integers go through different types so that both keep their full
  // 64-bit range: 18446744073709551615 is still reported exactly, while one more falls through to
  // the double below.
  if (integral && negative) {
    std::int64_t value = 0;
    if (std::from_chars(first, last, value).ec == std::errc()) return events.Integer(value);
  } else if (integral) {
    std::uint64_t value = 0;
    if (std::from_chars(first, last, value).ec == std::errc()) return events.Unsigned(value);
  }
  // Fractions, exponents and integers beyond 64 bits are doubles; strtod gives ±huge or a
  // tiny value where from_chars would only say "out of range".
  double value = 0;
  // strtod needs a terminated string and the text view has no terminator, hence the copy; only
  // out-of-range numbers such as 1e999 pay for it.
  if (std::from_chars(first, last, value).ec != std::errc()) value = std::strtod(std::string(first, last).c_str(), nullptr);
  return events.Float(value);
}

}  // namespace game
