#pragma once

// The connection machine of a client of the data server, as the data-client
// module and the states drive it. Guarded operations answer false, changing
// nothing, when the current state does not allow them.

#include "application/connexion/I_GestionClientDonnees.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "transport/client/I_GestionUtilisateurConnecte.h"

namespace calvane {

struct IMachineAEtatsClientQuelm : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{C6EE436C-60A7-40F4-B23D-6EE9A31283A8}");
  virtual void Demarrer(IGestionClientDonnees* AModule) = 0;
  virtual void Suspendre() = 0;
  virtual void Reprendre() = 0;
  virtual void Arreter() = 0;
  virtual bool EffectuerRechercheServeurs() = 0;
  virtual bool DemanderInfosProfilsServeurs() = 0;
  virtual bool Connecter() = 0;
  virtual void EntrerEnRechercheDeServeurs() = 0;
  virtual bool SuspendreRechercheServeurs() = 0;
  virtual void EntrerRechercheSuspendue() = 0;
  virtual bool SeConnecter() = 0;
  virtual void EntrerConnecte() = 0;
  virtual bool SeDeconnecter() = 0;
  virtual void EntrerDeconnecte() = 0;
  virtual bool SeLoguer(TypeStatutConnection AStatut) = 0;
  virtual void EntrerLogue() = 0;
  virtual bool SeDeloguer() = 0;
  virtual void EntrerDelogue() = 0;
  virtual void EntrerBaseChargee() = 0;
  virtual bool EstBaseChargee() = 0;
  virtual bool Indicateur() = 0;
  virtual bool Activer() = 0;
  virtual void EntrerActive() = 0;
  virtual bool Desactiver() = 0;
  virtual void EntrerDesactive() = 0;
};

// The registered machine; null when none is.
inline TRef<IMachineAEtatsClientQuelm> MachineAEtatsClientQuelm() {
  return TSingletonDictionnaireExtensions::Extension<IMachineAEtatsClientQuelm>();
}

}  // namespace calvane
