#pragma once

#include <string>

#include "foundation/objet/Interface.h"
#include "shared/administration/InfoExportCasIdProduit.h"

namespace calvane {

// What the console's CAS service needs of the server above the HTTP layer: the public address
// of the spaces and the current school base's remote services. Each call on the base raises
// when no base is loaded or its service fails. Main thread.
struct IBaseCouranteCAS : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{C3A9E5D2-1F47-4B80-9D6C-7E21A4B8F350}");
  virtual std::string GetUrlPubliqueEspaces() = 0;
  // True while a school base is loaded: the calls on the base raise otherwise.
  virtual bool BaseChargee() = 0;
  virtual TypeInfoExportCasIdProduit GetInfoExportCasIdProduit() = 0;
  virtual void ModifierInfoExportCasIdProduit(const TypeInfoExportCasIdProduit& AInfos) = 0;
  // The national number of the principal establishment; empty when it has none.
  virtual std::string GetNumeroRNE() = 0;
  virtual void ModifierNumeroRNE(const std::string& ANumero) = 0;
};

}  // namespace calvane
