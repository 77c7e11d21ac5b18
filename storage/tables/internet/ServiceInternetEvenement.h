#pragma once

// What the repair code asks of the service of the web agenda's events,
// found in the base's list of service proxies.

#include <cstdint>

#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/internet/TablesMrv_InternetAgenda.h"

namespace calvane {

struct IServiceInternetEvenement : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{8C7BF32A-4741-404B-B087-4B1D3C563732}");
  // Creates an agenda event from the record; ANumeroCree receives its row.
  virtual void CreerSurModele(TypeInternetEvenement& AInternetEvenement, uint32_t& ANumeroCree) = 0;
};

}  // namespace calvane
