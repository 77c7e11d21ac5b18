#pragma once

// What the tables ask of the school-booklet service of the school base,
// found in the base's list of service proxies.

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

struct IServiceLivretScolaire : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{4B804665-BE1D-4970-BA2A-B69BDEB2BB91}");
  // Fills the booklet reference tables of the base from the official list.
  virtual void SynchroniserBaseDepuisXml() = 0;
};

}  // namespace calvane
