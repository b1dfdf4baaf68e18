/*
 * Decides by scheme and host whether a URL may be fetched. libcurl's URL parser splits the text,
 * and the deleters below release what it allocates on every return path.
 */
#include "platform/net/UrlPolicy.h"

#include <curl/curl.h>

#include <memory>

namespace platform {
namespace {

struct UrlDeleter {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct TextDeleter {
  void operator()(char* text) const { curl_free(text); }
};
using UrlText = std::unique_ptr<char, TextDeleter>;

UrlText Part(CURLU* url, CURLUPart part) {
  char* text = nullptr;
  if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return nullptr;
  return UrlText(text);
}

}  // namespace

std::string UrlPolicy::Refusal(std::string_view url) {
  std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
  if (!parsed) return "out of memory";
  // The view need not end in a null character, which the curl call relies on.
  const std::string text(url);
  // No scheme guessing: "example.com/x" must not quietly become plain http.
  if (curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return "not a valid URL";
  const UrlText scheme = Part(parsed.get(), CURLUPART_SCHEME);
  const UrlText host = Part(parsed.get(), CURLUPART_HOST);
  if (!scheme || !host) return "not a valid URL";
  const std::string_view schemeText(scheme.get());
  if (schemeText == "https") return {};
  if (schemeText == "http") {
    if (IsLoopbackHost(host.get())) return {};
    return "plain http is allowed only to this machine; use https";
  }
  return "only https (or http to this machine) is allowed";
}

}  // namespace platform
