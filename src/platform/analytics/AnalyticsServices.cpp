#include "platform/analytics/AnalyticsServices.h"

namespace platform {

AnalyticsServices::AnalyticsServices(const AnalyticsSettings& settings, const std::filesystem::path& dataDir,
                                     HttpClient* http)
    : outbox_(std::make_unique<AnalyticsOutbox>(settings.Outbox(dataDir, http))),
      main_(*outbox_, settings.main),
      report_(*outbox_),
      game_(*outbox_) {}

}  // namespace platform
