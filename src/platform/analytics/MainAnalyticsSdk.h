#pragma once
// The main analytics SDK as the game sees it: a dependency check that answers later,
// a collection switch, named events with typed parameters, and the consent state.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

enum class DependencyStatus { Available, Unavailable };

enum class ConsentType { AnalyticsStorage, AdStorage, AdUserData, AdPersonalization };
enum class ConsentStatus { Granted, Denied };
using ConsentMap = std::map<ConsentType, ConsentStatus>;

/// Wire names: "analytics_storage", "ad_storage", "ad_user_data", "ad_personalization".
std::string_view ConsentTypeName(ConsentType type);
/// Wire names: "granted", "denied".
std::string_view ConsentStatusName(ConsentStatus status);

struct AnalyticsParameter {
  std::string name{};
  std::variant<std::int64_t, double, std::string> value{};
};

/// The SDK's default app, handed out once the dependency check said "available".
struct AnalyticsApp {
  std::string name{};
};

/// Name of the SDK's predefined login event.
inline constexpr std::string_view kLoginEventName = "login";

class MainAnalyticsSdk {
 public:
  using DependencyCallback = std::function<void(DependencyStatus)>;

  virtual ~MainAnalyticsSdk() = default;
  /// Starts the dependency check; `done` runs later, never inside this call, and not at all
  /// if the SDK is destroyed first. The real SDK answers on a worker thread, so callers hop
  /// to the main thread before touching the game.
  virtual void CheckAndFixDependenciesAsync(DependencyCallback done) = 0;
  /// The default app once the check answered "available"; null before and otherwise.
  virtual const AnalyticsApp* DefaultInstance() const = 0;
  /// Turns data collection on or off; events logged while it is off are not sent.
  virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
  /// Sends the event `name` with `parameters` in the order given.
  virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {}) = 0;
  /// Replaces the consent state with `consent`.
  virtual void SetConsent(const ConsentMap& consent) = 0;
};

}  // namespace platform
