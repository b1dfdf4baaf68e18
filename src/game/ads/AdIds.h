#pragma once
// Ad unit identifiers of both networks as the remote document carries them. The built-in
// values are placeholders; real units only ever arrive in a served document.
#include <string>

namespace game {

struct AdmobIds {
  std::string AdmobBannerId1;
  std::string AdmobBannerId2;
  std::string AdmobBannerId3;
  std::string AdmobSquareBannerId1;
  std::string AdmobSquareBannerId2;
  std::string AdmobSquareBannerId3;
  std::string AdmobIntersitialId1;
  std::string AdmobIntersitialId2;
  std::string AdmobIntersitialId3;
  std::string AdmobRewardedId1;
  std::string AdmobRewardedId2;
  std::string AdmobRewardedId3;
  std::string AdmobAppOpenId;
  bool operator==(const AdmobIds&) const = default;
};

struct MaxIds {
  std::string MaxBannerId;
  std::string MaxIntersitialId;
  std::string MaxRewardedId;
  std::string MaxMRecId;
  bool operator==(const MaxIds&) const = default;
};

// The members carry their class's name, as the document's keys do; the qualified type
// keeps the compiler from reading the member name as the type.
struct AdIds {
  game::AdmobIds AdmobIds;
  game::MaxIds MaxIds;
  bool operator==(const AdIds&) const = default;
};

}  // namespace game
