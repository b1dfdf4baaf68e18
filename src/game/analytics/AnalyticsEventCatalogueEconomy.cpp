// The catalogue's economy events: coins in and out, rewards and purchases.
#include "game/analytics/AnalyticsEventCatalogue.h"
#include "game/analytics/AnalyticsText.h"
#include "game/analytics/AppMatricaEvents.h"
#include "game/analytics/GameAnalytics.h"

namespace game {

namespace {

using platform::ResourceFlow;

const std::string kDesign = "Design";
// Rewards share this root with coin and real-money purchases, so under it only the packed text
// tells them apart.
const std::string kShopPurchase = "ShopPurchase";

}  // namespace

void AnalyticsEventCatalogue::LogResourceEvent(bool isAdd, float Ammount, const std::string& ItemType) {
  GameAnalytics::NewResourceEvent(isAdd ? ResourceFlow::Source : ResourceFlow::Sink, "Coins", Ammount, ItemType, "");
  const std::string flow = isAdd ? "Source_Coins" : "Sink_Coins";
  // The item type goes to the analytics SDK alone; this path and the main SDK's name carry just
  // the direction and the amount.
  AppMatricaEvents::Log_Design_Event({kDesign, flow, AnalyticsNumber(Ammount)});
  Log_CustomFireBase_Event(flow + "_" + AnalyticsNumber(Ammount));
}

// Rewards and purchases report one text that packs every field; the main SDK receives
// that same text as its event name.

void AnalyticsEventCatalogue::LogRewardEvent(float rewardAmount, const std::string& rewardType) {
  GameAnalytics::NewResourceEvent(ResourceFlow::Sink, "VirtualCurrency", rewardAmount, rewardType, "");
  // The text ends in an underscore: the type "Daily" closes it as "_Reward Type_Daily_".
  const auto text = "VirtualCurrency_" + AnalyticsNumber(rewardAmount) + "_Reward Type_" + rewardType + "_";
  AppMatricaEvents::Log_Design_Event({kShopPurchase, text});
  Log_CustomFireBase_Event(text);
}

void AnalyticsEventCatalogue::LogShopPurchaseEvent(int price, const std::string& itemID, const std::string& itemName) {
  GameAnalytics::NewBusinessEvent("Virtual Currency", price, "Shop Purchase", itemID, itemName);
  // The identifier follows without a label: price 300, "r1" and "Rifle" give "Virtual
  // Currency_300_Shop Purchase_r1_Item Name_Rifle".
  const auto text = "Virtual Currency_" + std::to_string(price) + "_Shop Purchase_" + itemID + "_Item Name_" + itemName;
  AppMatricaEvents::Log_Design_Event({kShopPurchase, text});
  Log_CustomFireBase_Event(text);
}

void AnalyticsEventCatalogue::LogIAPPurchaseEvent(int price, const std::string& itemID, const std::string& itemName) {
  GameAnalytics::NewBusinessEvent("USD", price, "IAP Purchase", itemID, itemName);
  // Unlike the coin purchase, the identifier is labelled and a double underscore precedes the
  // label: price 5, "p1" and "Pack" give "USD_5_IAP Purchase__Item Id_p1_Item Name_Pack".
  const auto text = "USD_" + std::to_string(price) + "_IAP Purchase__Item Id_" + itemID + "_Item Name_" + itemName;
  AppMatricaEvents::Log_Design_Event({kShopPurchase, text});
  Log_CustomFireBase_Event(text);
}

}  // namespace game
