#pragma once

#include <functional>
#include <string>
#include <vector>

#include "admin/serveurs/GestionServeursAdministres.h"
#include "admin/serveurs/I_VerrouillageAdministrationAuthentification.h"
#include "admin/verrouillage/ControleurActiviteUtilisateur.h"
#include "shared/differe/GestionTraitementDiffere.h"

namespace calvane {

// Told each time the lock changes, with the new state.
using TypeSurChangementVerrouillage = std::function<void(bool AVerrou)>;

// The lock over the list of administered servers: the current server's state, locking one or
// all of them, and every server locked after the delay without activity, once no entry is in
// progress and no dialog is open (the deferred work's rule). Main thread.
class TVerrouillageAdminAS : public TObjetInterfacable,
                             public virtual IVerrouillageAdministrationAuthentification {
  CALVANE_CLASSE(TVerrouillageAdminAS, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IVerrouillageAdministrationAuthentification)

 public:
  // Without a deferred-processing manager the inactivity locks at once.
  explicit TVerrouillageAdminAS(TRef<IPersistanceParametresApplicatif> AParametres = nullptr,
                                TRef<IGestionTraitementDiffere> ADifferes = nullptr,
                                TypeHorlogeAdmin AHorloge = nullptr);
  ~TVerrouillageAdminAS() override;

  // The list is set once it exists (it is made after the lock it hands to its managers).
  void SetListe(TGestionServeursAdministres* AListe);
  // The servers that locking all of them reaches.
  void SetServeurs(std::function<std::vector<TGestionServeurAdministre*>()> AServeurs) {
    FServeurs = std::move(AServeurs);
  }
  void SetServeurCourant(TGestionServeurAdministre* AServeur) { FCourant = AServeur; }

  bool GetVerrouille() override;
  void SetVerrouille(bool AVerrou) override;
  void Verrouiller() override;
  uint32_t GetDelai() override { return FControleur->GetDelai(); }
  void SetDelai(uint32_t ASecondes) override;
  void ActiverControle(bool AActif) override;
  uint32_t GetHeureVerrouillage() override { return FControleur->GetHeureVerrouillage(); }

  // True for an empty list.
  bool TousVerrouilles();
  // The countdown shown beside the lock button.
  std::string TexteDelai();
  TControleurActiviteUtilisateur& Controleur() { return *FControleur; }
  void Abonner(TypeSurChangementVerrouillage AAbonne) { FAbonnes.push_back(std::move(AAbonne)); }

 private:
  void AppliquerVerrou(bool AVerrou, bool ATous);
  void Notifier(bool AVerrou);
  void VerrouillageDiffere();

  std::function<std::vector<TGestionServeurAdministre*>()> FServeurs;
  TGestionServeurAdministre* FCourant = nullptr;
  TRef<IGestionTraitementDiffere> FDifferes;
  TRef<TControleurActiviteUtilisateur> FControleur;
  std::vector<TypeSurChangementVerrouillage> FAbonnes;
  std::shared_ptr<TVerrouillageAdminAS*> FVivant;
};

}  // namespace calvane
