#pragma once

// The appraisals of pupils and classes by service and period, and their copy from one service
// to another, which takes every period in one transaction. Main thread only.

#include "services/notation/ServiceMrv_Appreciation.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceAppreciation : public TServiceMorvex, public virtual IServiceAppreciation {
  CALVANE_CLASSE(TServiceAppreciation, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceAppreciation)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeAppreciation& AAppreciation, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroEleve, uint32_t ANumeroClasse, uint32_t ANumeroService,
             uint32_t ARangAppreciation, uint32_t ANumeroPeriodeNotation,
             const std::string& AIntitule, uint32_t& ANumeroCree) override;
  void Modifier(uint32_t ANumeroAppreciation, TypeAppreciation& AAppreciation) override;
  void ModifierIntitule(uint32_t ANumeroAppreciation, const std::string& AIntitule) override;
  void ModifierEvolution(uint32_t ANumeroAppreciation, TypeEvolution AEvolution) override;
  void Supprimer(uint32_t ANumeroAppreciation) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauAppreciations,
                                   TypeOptionOperationTableau AOption) override;
  void CollerAppreciationsDeServiceEtPeriodeVersServiceEtPeriode(
      uint32_t ANumeroServiceSrce, uint32_t ANumeroPeriodeNotationSrce, uint32_t ANumeroServiceDest,
      uint32_t ANumeroPeriodeNotationDest) override;
  void CopieAppreciationsDeServiceVersService(uint32_t ANumeroServiceSrce,
                                              uint32_t ANumeroServiceDest) override;

  // Whether the service takes the pupil of the class over the period.
  bool EleveSuitLeService(uint32_t AEleve, uint32_t AClasse, uint32_t APeriode, uint32_t AService);

 protected:
  void DeclarerProxies() override;

 private:
  TXiAppreciation& Appreciations() const;
};

}  // namespace calvane
