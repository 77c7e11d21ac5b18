#pragma once

// The service of the staff authorisation profiles of a school base. Main thread only.

#include <functional>

#include "services/profils/DroitsAutorisationPersonnel.h"
#include "services/profils/ServiceMrv_AutorisationPersonnel.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

#define CALVANE_PP_DECLARER_DROIT_AUTORISATION_PERSONNEL(Operation, Regle) \
  void Operation(uint32_t ANumeroAutorisationPersonnel,                    \
                 TypeModeConnectionPersonnel AModeConnection, bool AValeur) override;

class TServiceAutorisationPersonnel : public TServiceMorvex,
                                      public virtual IServiceAutorisationPersonnel {
  CALVANE_CLASSE(TServiceAutorisationPersonnel, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceAutorisationPersonnel)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeAutorisationPersonnel& AAutorisationPersonnel,
                      uint32_t& ANumeroCree) override;
  void Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override;
  void Modifier(uint32_t ANumeroAutorisationPersonnel,
                TypeAutorisationPersonnel& AAutorisationPersonnel) override;
  void ModifierLibelle(uint32_t ANumeroAutorisationPersonnel, const std::string& ALibelle) override;
  void ModifierOptionsDeconnexionAutomatique(uint32_t ANumeroAutorisationPersonnel, bool AActive,
                                             uint32_t ADelai) override;
  TRef<IResultat> ModifierOptionsDeconnexionAutomatiqueTableau(
      const std::vector<uint32_t>& ATableauAutorisationPersonnel, bool ADeconnexionAuto,
      uint32_t ADelaiDeconnexion, TypeOptionOperationTableau AOption) override;
  // Allowed, the mode's default rights replace its entry rights; forbidden, the mode loses all.
  void ModifierSaisieAutorisee(uint32_t ANumeroAutorisationPersonnel,
                               TypeModeConnectionPersonnel AModeConnection,
                               bool ASaisieAutorisee) override;
  CALVANE_DROITS_AUTORISATION_PERSONNEL(CALVANE_PP_DECLARER_DROIT_AUTORISATION_PERSONNEL)
  // Its staff members move to the preset profile first.
  void Supprimer(uint32_t ANumeroAutorisationPersonnel) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauAutorisationsPersonnel,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiAutorisationPersonnel& Profils() const;
  void ModifierRubrique(
      uint32_t ANumero, TypeModeConnectionPersonnel AMode,
      const std::function<void(personnel::TypeRubriqueAutorisation&)>& AChangement);
};

#undef CALVANE_PP_DECLARER_DROIT_AUTORISATION_PERSONNEL

}  // namespace calvane
