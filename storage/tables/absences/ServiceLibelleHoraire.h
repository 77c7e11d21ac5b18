#pragma once

// What the loading code asks of the time-label service of the school base,
// found in the base's list of service proxies.

#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/serialisation/InfoType.h"

namespace calvane {

struct IServiceLibelleHoraire : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{03941B21-F8F2-455B-B1E1-35AF189E5C7F}");
  // Resets the time labels of every place; the day starts at AHoraire
  // unless it is 0.
  virtual void InitialiserParDefaut(TDateTime AHoraire) = 0;
};

}  // namespace calvane
