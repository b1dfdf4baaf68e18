/*
 * Parses one ads section that mixes good, out-of-range and mistyped values, and checks what ends
 * up in the settings. "Admob" fills firstNetwork and "MAX" fills mediation, each looked up by
 * format. Bad values are corrected one by one and do not reject the section.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/ads/AdSettings.h"

namespace platform {
namespace {

TEST(AdSettings, TheAdsSectionSetsEachNetworkAndFormatAndKeepsDefaultsElsewhere) {
  // Three values are wrong on purpose: -2 seconds is raised to 0, a fill rate of 1.5 is cut to 1,
  // and the text "half" is ignored. Latency is written in milliseconds but held in seconds, so 250
  // becomes 0.25.
  const auto settings = AdSettings::FromJson(nlohmann::json::parse(R"({
    "region": "eea", "rewardedSeconds": 6, "interstitialCloseAfterSeconds": -2,
    "Admob": {"interstitial": {"fillRate": 1.5, "latencyMs": 250, "failUnits": ["i1"], "valueMicros": 9000,
                               "currency": "EUR"},
              "banner": {"fillRate": "half"}},
    "MAX": {"rewarded": {"revenue": 0.02, "networkName": "Unity", "displayFailUnits": ["m"], "paidTwiceRate": 0.5}}
  })"));
  EXPECT_EQ(settings.region, "eea");
  EXPECT_EQ(settings.rewardedLength, 6.0);
  EXPECT_EQ(settings.interstitialCloseAfter, 0.0) << "no negative times";
  const auto& inter = settings.firstNetwork.For(AdFormat::Interstitial);
  EXPECT_EQ(inter.fillRate, 1.0) << "clamped";
  EXPECT_DOUBLE_EQ(inter.latency, 0.25);
  EXPECT_TRUE(inter.Fails("i1"));
  EXPECT_FALSE(inter.Fails("i2"));
  EXPECT_EQ(inter.valueMicros, 9000);
  EXPECT_EQ(inter.currency, "EUR");
  EXPECT_EQ(settings.firstNetwork.For(AdFormat::Banner).fillRate, 1.0) << "a mistyped value keeps its default";
  const auto& rewarded = settings.mediation.For(AdFormat::Rewarded);
  EXPECT_EQ(rewarded.networkName, "Unity");
  EXPECT_TRUE(rewarded.FailsToDisplay("m"));
  EXPECT_EQ(rewarded.paidTwiceRate, 0.5);
  EXPECT_EQ(settings.mediation.For(AdFormat::Banner).fillRate, 1.0) << "everything fills by default";
  EXPECT_EQ(AdSettings::FromFile("").region, "other");
}

}  // namespace
}  // namespace platform
