#pragma once
// The report SDK's event text: a list of texts folded into nested JSON objects, and the
// string escaping that keeps it valid whatever the texts hold.
#include <span>
#include <string>
#include <string_view>

namespace platform {

/// Appends `text` as a JSON string literal (with its quotes). Quotes, backslashes and
/// control characters are escaped and broken UTF-8 becomes U+FFFD; every other byte is
/// copied as it is, so ordinary texts read exactly as they were given.
void AppendJsonString(std::string& out, std::string_view text);

/// `text` as a JSON string literal; see AppendJsonString.
std::string JsonString(std::string_view text);

/// Appends the nested JSON of t1 … tn: {"t1":{"t2":…"tn"…}}, n − 1 objects deep; a single
/// text is a bare JSON string; an empty list appends nothing.
void AppendNestedJson(std::string& out, std::span<const std::string> texts);

/// The nested JSON of `texts`; see AppendNestedJson.
std::string NestedJson(std::span<const std::string> texts);

}  // namespace platform
