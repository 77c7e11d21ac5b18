#pragma once

#include <string>

#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/parametres/I_PersistanceParametresApplicatif.h"

namespace calvane {

// Whether the server is administrable through the browser console, and on which port.
struct IGestionParametresServiceWebAdmin : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{0B7E2D94-6C3A-4F15-A8D1-52E9C4B7F360}");
  virtual bool GetAdministrable() = 0;
  virtual void SetAdministrable(bool AValeur) = 0;
  // Empty: the port of the command line, else the default one.
  virtual std::string GetPortTCP() = 0;
  virtual void SetPortTCP(const std::string& AValeur) = 0;
};

// The section "PARAMETRESSERVICEWEBADMIN" of the parameter file: "ADMINISTRABLE" ("1" or "0")
// and "PORTTCP" (text). Read at creation; each setter saves. A section found only among the
// defaults is taken and written at once.
class TParametresServiceWebAdmin : public TObjetInterfacable,
                                   public virtual IGestionParametresServiceWebAdmin {
  CALVANE_CLASSE(TParametresServiceWebAdmin, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IGestionParametresServiceWebAdmin)

 public:
  static constexpr const char* KSection = "PARAMETRESSERVICEWEBADMIN";

  explicit TParametresServiceWebAdmin(TRef<IPersistanceParametresApplicatif> APersistance);

  bool GetAdministrable() override { return FAdministrable; }
  void SetAdministrable(bool AValeur) override;
  std::string GetPortTCP() override { return FPortTCP; }
  void SetPortTCP(const std::string& AValeur) override;

 private:
  void Charger();
  void Sauver();

  TRef<IPersistanceParametresApplicatif> FPersistance;
  bool FAdministrable = false;
  std::string FPortTCP;
};

}  // namespace calvane
