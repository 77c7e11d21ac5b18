#pragma once

#include "admin/serveurs/GestionServeursAdministres.h"
#include "admin/serveurs/I_VerrouillageAdministrationAuthentification.h"

namespace calvane {

// The lock over the list of administered servers: the current server's state, locking one or
// all of them. Main thread.
class TVerrouillageAdminAS : public TObjetInterfacable,
                             public virtual IVerrouillageAdministrationAuthentification {
  CALVANE_CLASSE(TVerrouillageAdminAS, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IVerrouillageAdministrationAuthentification)

 public:
  // The list is set once it exists (it is made after the lock it hands to its managers).
  void SetListe(TGestionServeursAdministres* AListe) { FListe = AListe; }
  void SetServeurCourant(TGestionServeurAdministre* AServeur) { FCourant = AServeur; }

  bool GetVerrouille() override;
  void SetVerrouille(bool AVerrou) override;
  void Verrouiller() override;
  // True for an empty list.
  bool TousVerrouilles();

 private:
  void AppliquerVerrou(bool AVerrou, bool ATous);

  TGestionServeursAdministres* FListe = nullptr;
  TGestionServeurAdministre* FCourant = nullptr;
};

}  // namespace calvane
