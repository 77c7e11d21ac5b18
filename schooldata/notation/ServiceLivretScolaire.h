#pragma once

// What the tables ask of the school-booklet service of the school base,
// found in the base's list of service proxies.

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

struct IServiceLivretScolaire : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{C74220E6-FC50-48E5-8BFC-4DE95F7B2CE6}");
  // Fills the booklet reference tables of the base from the official list.
  virtual void SynchroniserBaseDepuisXml() = 0;
};

}  // namespace calvane
