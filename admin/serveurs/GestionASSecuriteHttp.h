#pragma once

#include <string>
#include <vector>

#include "admin/serveurs/GestionServeurAdministre.h"
#include "shared/administration/I_ServiceASSecuriteHttp.h"

namespace calvane {

// The cached security settings of one administered web server and the changes that go to it.
// Refreshed only while its page registers it. Without a connection nothing is called and the
// two answering operations answer false; an error of the server is shown. Main thread.
class TGestionASSecuriteHttp : public TObjetInterfacable, public virtual IActualisable {
  CALVANE_CLASSE(TGestionASSecuriteHttp, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IActualisable)

 public:
  explicit TGestionASSecuriteHttp(TGestionServeurAdministre& AGestion) : FGestion(AGestion) {}

  void Actualiser() override;

  const TypeParametresSecuriteHttp& Parametres() const { return FParametres; }
  const std::vector<std::string>& ListeIPAdressesPrivilegiees() const {
    return FParametres.ListeIPAdressesPrivilegiees;
  }
  // True when the call went through.
  bool AjouterIPAdressePrivilegiees(const std::string& AAdresse);
  bool ModifierIPAdressePrivilegiees(const std::string& AAdresseOrg, const std::string& AAdresse);
  void SupprimerIPAdressePrivilegiees(const std::string& AAdresse);
  void SetDureeExpirationSession(int32_t AMinutes);
  void SetQuarantaineIPSuspecte(bool AValeur);
  void SetDureeQuarantaineIPSuspecte(int32_t APosition);
  void SetNombreDeTentativesAvantBlacklistage(int32_t ANombre);
  void EffacerBlackList();

 private:
  // Calls the service when connected; false when not, or when the call failed (shown).
  template <class F>
  bool Appeler(F AAppel);

  TGestionServeurAdministre& FGestion;
  TypeParametresSecuriteHttp FParametres;
};

}  // namespace calvane
