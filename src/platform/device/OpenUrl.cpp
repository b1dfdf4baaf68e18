#include "platform/device/OpenUrl.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"

namespace platform {

namespace {

constexpr std::size_t kLongestUrl = 2048;

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [](char p, char t) { return std::tolower(static_cast<unsigned char>(t)) == p; });
}

constexpr std::string_view kStoreLinkPrefix = "market://details?id=";
constexpr std::string_view kStoreWebPage = "https://play.google.com/store/apps/details?id=";

bool IsIdentifierStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool IsIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// An app's package name as the store knows it: dot-separated words of letters, digits and
// underscores, each starting with a letter, at least two of them.
bool IsPackageName(std::string_view name) {
  for (int words = 1;; ++words) {
    const std::size_t dot = name.find('.');
    const std::string_view word = name.substr(0, dot);
    if (word.empty() || !IsIdentifierStart(word.front()) || !std::all_of(word.begin(), word.end(), IsIdentifierChar))
      return false;
    if (dot == std::string_view::npos) return words >= 2;
    name.remove_prefix(dot + 1);
  }
}

}  // namespace

bool OpenUrl::IsStoreLink(std::string_view url) {
  return url.starts_with(kStoreLinkPrefix) && IsPackageName(url.substr(kStoreLinkPrefix.size()));
}

bool OpenUrl::IsAllowed(std::string_view url) {
  if (IsStoreLink(url)) return true;
  if (url.empty() || url.size() > kLongestUrl) return false;
  const bool safeChars = std::all_of(url.begin(), url.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u > 0x20 && u != 0x7F && c != '"' && c != '\'' && c != '\\' && c != '`';
  });
  if (!safeChars) return false;
  std::string_view rest;
  if (StartsWithNoCase(url, "https://")) rest = url.substr(8);
  else if (StartsWithNoCase(url, "http://")) rest = url.substr(7);
  else return false;
  const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
  // A host is needed, and no "user@" part that could dress one site up as another.
  return !host.empty() && host.find('@') == std::string_view::npos && host.front() != ':' && host.front() != '.';
}

bool OpenUrl::Open(std::string_view url) {
  if (!IsAllowed(url)) {
    engine::log::Warning("open url: refused '" + std::string(url.substr(0, 200)) +
                         "' (only http and https links and store pages open)");
    return false;
  }
  opened_.emplace_back(url);
  if (!useSystem_) {
    engine::log::Info("open url: " + std::string(url));
    return true;
  }
  if (SDL_OpenURL(std::string(url).c_str()) == 0) return true;
  // A desktop has no store app to take market: links; the store's web page shows the same.
  if (IsStoreLink(url)) {
    const std::string page = std::string(kStoreWebPage) + std::string(url.substr(kStoreLinkPrefix.size()));
    if (SDL_OpenURL(page.c_str()) == 0) return true;
  }
  engine::log::Warning(std::string("open url: the system could not open it: ") + SDL_GetError());
  return false;
}

}  // namespace platform
