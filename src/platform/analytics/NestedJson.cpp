/*
 * Builds JSON text by appending to a caller's string. AppendNestedJson writes the braces and
 * passes each text to AppendJsonString, which escapes ASCII bytes one at a time and copies
 * multi-byte sequences whole once Utf8SequenceLength accepts them.
 */
#include "platform/analytics/NestedJson.h"

namespace platform {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

/// Length of the well-formed UTF-8 sequence starting at `i`, or 0 when it is broken
/// (stray continuation byte, overlong form, surrogate, beyond U+10FFFF, cut short).
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    // E0 with a second byte below A0 would be overlong, and ED above 9F a surrogate; F0 and F4 are
    // narrowed below against overlong forms and values past U+10FFFF.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (i + length > text.size()) return 0;
  if (byte(i + 1) < low || byte(i + 1) > high) return 0;
  for (std::size_t k = 2; k < length; ++k) {
    if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
  }
  return length;
}

void AppendEscapedAscii(std::string& out, char c) {
  switch (c) {
    case '"': out += "\\\""; return;
    case '\\': out += "\\\\"; return;
    case '\b': out += "\\b"; return;
    case '\f': out += "\\f"; return;
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    case '\t': out += "\\t"; return;
    default: break;
  }
  if (static_cast<unsigned char>(c) < 0x20) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\u00";
    out += kHex[(c >> 4) & 0x0F];
    out += kHex[c & 0x0F];
    return;
  }
  out += c;
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
  out += '"';
  for (std::size_t i = 0; i < text.size();) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      AppendEscapedAscii(out, text[i]);
      ++i;
      continue;
    }
    const std::size_t length = Utf8SequenceLength(text, i);
    if (length == 0) {
      out += kReplacement;
      // Skips one byte only, so a valid character after a broken lead survives: E2 82 41 gives two
      // U+FFFD and then "A".
      ++i;
    } else {
      out.append(text.substr(i, length));
      i += length;
    }
  }
  out += '"';
}

std::string JsonString(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  AppendJsonString(out, text);
  return out;
}

void AppendNestedJson(std::string& out, std::span<const std::string> texts) {
  // Without this, back() would be undefined and size() - 1 would wrap around.
  if (texts.empty()) return;
  for (std::size_t i = 0; i + 1 < texts.size(); ++i) {
    out += '{';
    AppendJsonString(out, texts[i]);
    out += ':';
  }
  AppendJsonString(out, texts.back());
  // One brace for each object opened above: a, b, c gives {"a":{"b":"c"}}, two deep.
  out.append(texts.size() - 1, '}');
}

std::string NestedJson(std::span<const std::string> texts) {
  std::string out;
  AppendNestedJson(out, texts);
  return out;
}

}  // namespace platform
