#pragma once

// The base's login accounts: creation and field setters, a person's move to another account,
// and the deletion that first gives each holder a new initial account of that kind (no CAS
// account for a CAS one), all or nothing. "Now" is injectable. Main thread only.

#include <functional>

#include "storage/tables/contacts/ServiceAuthentifiant.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceAuthentifiant : public TServiceMorvex, public virtual IServiceAuthentifiant {
  CALVANE_CLASSE(TServiceAuthentifiant, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceAuthentifiant)

 public:
  using TServiceMorvex::TServiceMorvex;

  void Creer(TypeAuthentifiant& AAuthentifiant, uint32_t& ANumeroCree) override;
  void Modifier(uint32_t ANumeroAuthentifiant, const TypeAuthentifiant& AAuthentifiant,
                bool AActualiserDate) override;
  void ModifierLogin(uint32_t ANumeroAuthentifiant, const TypeLoginChiffre& ALogin) override;
  void ModifierMotDePasse(uint32_t ANumeroAuthentifiant,
                          const TypeMotDePasseChiffre& AMotDePasse) override;
  void ModifierMasquerMotDePasse(uint32_t ANumeroAuthentifiant, bool AMasquerMotDePasse) override;
  void ModifierDateModifMDP(uint32_t ANumeroAuthentifiant, TDateTime ADate) override;
  void FaireSurChangement(uint32_t ANumeroOldAuthentifiant,
                          uint32_t ANumeroNewAuthentifiant) override;
  void Supprimer(uint32_t ANumeroAuthentifiant) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauAuthentifiant,
                                   TypeOptionOperationTableau AOption) override;

  void SetMaintenant(std::function<TDateTime()> AMaintenant) {
    FMaintenant = std::move(AMaintenant);
  }

 protected:
  void DeclarerProxies() override;

 private:
  TDateTime Maintenant() const;

  std::function<TDateTime()> FMaintenant;
};

}  // namespace calvane
