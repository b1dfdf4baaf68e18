/*
 * Builds the analytics SDKs over one outbox and registers them with the game's services. A client
 * passed in is used as it is; without one, a client is made only if a collector is set.
 */
#include "platform/analytics/AnalyticsServices.h"

#include "platform/net/HttpClient.h"

namespace platform {

AnalyticsServices::AnalyticsServices(const AnalyticsSettings& settings, const std::filesystem::path& dataDir,
                                     engine::ServiceClock& clock, std::unique_ptr<HttpClient> http)
    : http_(http || settings.collectorUrl.empty() ? std::move(http) : MakeHttpClient()),
      outbox_(std::make_unique<AnalyticsOutbox>(settings.Outbox(dataDir, http_.get()))),
      main_(*outbox_, clock, settings.main),
      report_(*outbox_),
      game_(*outbox_) {}

// Defined where HttpClient is a complete type, which unique_ptr needs to delete it.
AnalyticsServices::~AnalyticsServices() = default;

AnalyticsServices& ProvideAnalyticsServices(engine::Services& services, engine::ServiceClock& clock,
                                            const AnalyticsStart& start) {
  auto settings = AnalyticsSettings::FromFile(start.settingsFile);
  // Must happen before construction, since the constructor decides from this URL whether to make a
  // client.
  if (!start.collectorUrl.empty()) settings.collectorUrl = start.collectorUrl;
  auto& analytics = services.Own(std::make_unique<AnalyticsServices>(settings, start.dataDir, clock));
  services.Provide<MainAnalyticsSdk>(&analytics.Main());
  services.Provide<ReportAnalyticsSdk>(&analytics.Report());
  services.Provide<GameAnalyticsSdk>(&analytics.Game());
  services.Provide<AnalyticsOutbox>(&analytics.Outbox());
  return analytics;
}

}  // namespace platform
