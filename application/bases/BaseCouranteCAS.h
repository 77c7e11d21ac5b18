#pragma once

// The displayed school base as the CAS services of the console and of the administration see
// it: the principal establishment's national number, written through the base's establishment
// service, and the CAS export record, written through its automatic-task settings service.
// Each call raises when no base is displayed or a service fails. Main thread only.

#include <functional>
#include <string>

#include "foundation/objet/ObjetInterfacable.h"
#include "http/console/I_BaseCouranteCAS.h"

namespace calvane {

class TBaseXiMrv;

class TBaseCouranteCAS : public TObjetInterfacable, public virtual IBaseCouranteCAS {
  CALVANE_CLASSE(TBaseCouranteCAS, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IBaseCouranteCAS)

 public:
  // ABase gives the displayed base (null when none), AUrlPublique the spaces' public address.
  TBaseCouranteCAS(std::function<TBaseXiMrv*()> ABase, std::function<std::string()> AUrlPublique);

  std::string GetUrlPubliqueEspaces() override;
  bool BaseChargee() override;
  TypeInfoExportCasIdProduit GetInfoExportCasIdProduit() override;
  void ModifierInfoExportCasIdProduit(const TypeInfoExportCasIdProduit& AInfos) override;
  std::string GetNumeroRNE() override;
  void ModifierNumeroRNE(const std::string& ANumero) override;

 private:
  TBaseXiMrv& Base() const;

  std::function<TBaseXiMrv*()> FBase;
  std::function<std::string()> FUrlPublique;
};

}  // namespace calvane
