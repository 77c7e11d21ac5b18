#pragma once

// The connection layer of the client machine: each guarded operation asks the
// current state whether it is allowed, then drives the data client; each
// Entrer... operation queues the state of that name. Concrete machines create
// the states (at least one of each class the operations name).

#include "application/connexion/EtatsConnexionClientQuelm.h"
#include "application/connexion/I_MachineAEtatsClientQuelm.h"
#include "application/connexion/ImplInformationsMachineAEtats.h"
#include "application/connexion/MachineAEtatsClient.h"

namespace calvane {

class TMachineAEtatsClientQuelm : public TMachineAEtatsClient,
                                  public virtual IMachineAEtatsClientQuelm {
  CALVANE_CLASSE(TMachineAEtatsClientQuelm, TMachineAEtatsClient)
  CALVANE_INTERFACES(TMachineAEtatsClient, IMachineAEtatsClientQuelm)

 public:
  // The machine information gives the address, the port and the credentials.
  explicit TMachineAEtatsClientQuelm(TRef<IInformationsMachineAEtats> AInformations);

  void Demarrer(IGestionClientDonnees* AModule) override;
  void Suspendre() override { TMachineAEtatsClient::Suspendre(); }
  void Reprendre() override { TMachineAEtatsClient::Reprendre(); }
  void Arreter() override;
  bool EffectuerRechercheServeurs() override;
  bool DemanderInfosProfilsServeurs() override;
  bool Connecter() override;
  void EntrerEnRechercheDeServeurs() override { Entrer<TEtatEnRechercheDeServeurs>(); }
  bool SuspendreRechercheServeurs() override;
  void EntrerRechercheSuspendue() override { Entrer<TEtatRechercheDeServeursSuspendue>(); }
  bool SeConnecter() override;
  void EntrerConnecte() override { Entrer<TEtatConnecte>(); }
  bool SeDeconnecter() override;
  void EntrerDeconnecte() override { Entrer<TEtatDeconnecte>(); }
  bool SeLoguer(TypeStatutConnection AStatut) override;
  void EntrerLogue() override { Entrer<TEtatLogue>(); }
  bool SeDeloguer() override;
  void EntrerDelogue() override { Entrer<TEtatDelogue>(); }
  void EntrerBaseChargee() override { Entrer<TEtatBaseChargee>(); }
  bool EstBaseChargee() override;
  bool Indicateur() override { return false; }
  bool Activer() override;
  void EntrerActive() override { Entrer<TEtatActive>(); }
  bool Desactiver() override;
  void EntrerDesactive() override { Entrer<TEtatDesactive>(); }

  IInformationsMachineAEtats& Informations() { return *FInformations; }
  IGestionClientDonnees* Module() const { return FModule; }
  void EntrerEnCoursDeConnexion() { Entrer<TEtatEnCoursDeConnexion>(); }

 protected:
  bool PeutChangerEtat() override;
  virtual bool ConnexionDirecte() { return false; }
  virtual void EffectuerSuspensionRecherche() {}
  virtual void EffectuerConnexion();
  virtual bool EffectuerDeconnexion();
  virtual void EffectuerLogin(TypeStatutConnection AStatut);
  virtual void EffectuerDelogin() {}
  virtual void EffectuerActivation() {}
  virtual void EffectuerDesactivation() {}
  bool RechercherServeurs();
  // The current state as a connection state; null before the first transition.
  TEtatConnexionClientQuelm* Etat() const {
    return static_cast<TEtatConnexionClientQuelm*>(EtatCourant());
  }

 private:
  template <class E>
  void Entrer() {
    EmpilerEtat(Trouver<E>());
  }
  template <bool (TEtatConnexionClientQuelm::*Question)()>
  bool Permis() const {
    TEtatConnexionClientQuelm* etat = Etat();
    return etat && (etat->*Question)();
  }

  TRef<IInformationsMachineAEtats> FInformations;
  IGestionClientDonnees* FModule = nullptr;
};

}  // namespace calvane
