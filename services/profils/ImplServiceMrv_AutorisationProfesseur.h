#pragma once

// The service of the teachers' authorisation profiles of a school base. Main thread only.

#include "storage/tables/profils/ServiceAutorisationProfesseur.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceAutorisationProfesseur : public TServiceMorvex,
                                       public virtual IServiceAutorisationProfesseur {
  CALVANE_CLASSE(TServiceAutorisationProfesseur, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceAutorisationProfesseur)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeAutorisationProfesseur& AAutorisationProfesseur,
                      uint32_t& ANumeroCree) override;
  void ModifierSurModele(uint32_t ANumeroAutorisationProfesseur,
                         TypeAutorisationProfesseur& AAutorisationProfesseur) override;
  void ModifierLibelle(uint32_t ANumeroAutorisationProfesseur,
                       const std::string& ALibelle) override;
  void ModifierOptionsDeconnexionAutomatique(uint32_t ANumeroAutorisationProfesseur, bool AActive,
                                             uint32_t ADelai) override;
  TRef<IResultat> ModifierOptionsDeconnexionAutomatiqueTableau(
      const std::vector<uint32_t>& ATableauAutorisationProfesseur, bool ADeconnexionAuto,
      uint32_t ADelaiDeconnexion, TypeOptionOperationTableau AOption) override;
  // Every profile, presets included, gets a new profile's rights; names stay.
  void ReInitialiserTout() override;
  // Its teachers move to the first preset profile and its rights precisions go.
  void Supprimer(uint32_t ANumeroAutorisationProfesseur) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauAutorisationsProfesseur,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiAutorisationProfesseur& Profils() const;
};

}  // namespace calvane
