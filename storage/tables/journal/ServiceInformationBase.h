#pragma once

// What the loading code asks of the service of the base's journal of major
// operations, found in the base's list of service proxies.

#include <cstdint>

#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/journal/TableMrv_InformationBase.h"

namespace calvane {

struct IServiceInformationBase : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{51D72BD2-ACA3-4A1D-9FBD-B98A734D3026}");
  // Records an operation from the row given; ANumeroCree: the new row's number.
  virtual void CreerSurModele(TypeInformationBase& AInformationBase, uint32_t& ANumeroCree) = 0;
  // Records a successful operation with the default values.
  virtual void Creer(TypeInfoBaseOperation AOperation, uint32_t& ANumeroCree) = 0;
};

}  // namespace calvane
