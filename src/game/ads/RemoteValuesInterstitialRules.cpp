// The rules between interstitials, in one place. Every path passes the adapters' delay-ads
// gate at the show (a direct interstitial through Direct_Interstitial_Call); before that,
// RemoteValues itself tests:
//
//   placement   RAM gate; with InitialTimer on: gear-up complete and (with DelayTimer) ShowAdNow;
//               after the wait, the last RAM verdict again
//   direct      RAM gate
//   restart     the record's AdStatus, the last RAM verdict (no new reading)
//   ad break    AdStatus of AdBreak_Interstitial, RAM gate
#include "game/ads/RemoteValues.h"

namespace game {

bool RemoteValues::InterstitialAllowed(InterstitialPath path, bool recordActive) {
  switch (path) {
    case InterstitialPath::Placement: {
      if (!RamGatePasses()) return false;
      // The connectivity watcher follows the document from the first placement request on.
      CheckInternet = LoadRemoteValues.Other_Varibles.Check_Device_Internet;
      if (!LoadRemoteValues.Initial_GearUpTimerWork.InitialTimer) return true;
      return Initial_GearUp_Complete && (!LoadRemoteValues.DelayAds_Work.DelayTimer || ShowAdNow);
    }
    case InterstitialPath::Direct: return RamGatePasses();
    case InterstitialPath::Restart: return recordActive && LastRamOk();
    case InterstitialPath::AdBreak: return recordActive && RamGatePasses();
  }
  return false;
}

}  // namespace game
