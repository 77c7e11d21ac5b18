#pragma once

#include <string>

#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/parametres/I_PersistanceParametresApplicatif.h"
#include "http/console/I_GestionParametresServiceWebAdmin.h"

namespace calvane {

// The web administration settings in the section PARAMETRESSERVICEWEBADMIN of the application
// parameters: ADMINISTRABLE ("1" when true, absent otherwise) and PORTTCP. Main thread.
class TParametresServiceWebAdmin : public TObjetInterfacable,
                                   public virtual IGestionParametresServiceWebAdmin {
  CALVANE_CLASSE(TParametresServiceWebAdmin, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IGestionParametresServiceWebAdmin)

 public:
  // Loads the section when it exists.
  explicit TParametresServiceWebAdmin(TRef<IPersistanceParametresApplicatif> AParametres);

  void GetPortTcp(std::string& APortTcp) override { APortTcp = FPortTcp; }
  void SetPortTcp(const std::string& APortTcp) override;
  bool GetAdministrable() override { return FAdministrable; }
  void SetAdministrable(bool AAdministrable) override;

 private:
  void Sauver();

  TRef<IPersistanceParametresApplicatif> FParametres;
  bool FAdministrable = false;
  std::string FPortTcp;
};

}  // namespace calvane
