#pragma once

// The service of the labels of courses by week. Main thread only.

#include "services/structure/ServiceMrv_RelationCoursEtiquette.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TXiRelationCoursEtiquette;

class TServiceRelationCoursEtiquette : public TServiceMorvex,
                                       public virtual IServiceRelationCoursEtiquette {
  CALVANE_CLASSE(TServiceRelationCoursEtiquette, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationCoursEtiquette)

 public:
  using TServiceMorvex::TServiceMorvex;

  void Creer(uint32_t ANumeroCours, uint32_t ANumeroEtiquette, uint32_t ASemaine,
             uint32_t& ANumeroCree) override;
  void AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine(
      uint32_t ANumeroCours, const TypeDomaine& AAncienDomaine,
      const TypeDomaine& ANouveauDomaine) override;
  void PropagerEtiquetteDuCoursSurDomaine(uint32_t ANumeroCours, uint32_t ANumeroEtiquette,
                                          const TypeDomaine& ADomaineAjoute) override;
  void ChangerEtiquetteDuCours(uint32_t ANumeroCours, uint32_t ANumeroEtiquette,
                               uint32_t ASemaine) override;
  void ChangerEtiquetteDesCours(const std::vector<uint32_t>& ATableauCours,
                                uint32_t ANumeroEtiquette, uint32_t ASemaine) override;
  TRef<IResultat> ChangerEtiquetteDesCoursEtDomaines(
      const TypeCardinalDomaineDynArray& ACoursEtDomaines, uint32_t ANumeroEtiquette,
      TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec,
      TypeOptionOperationTableau AOption) override;
  void AffecterEtiquettesSemainesSurCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                          const std::vector<uint32_t>& ANumerosSemaines,
                                          const std::vector<uint32_t>& ATableauEtiquettes) override;
  void SupprimerSiCoursNonAnnule(uint32_t ANumeroCours,
                                 const TypeDomaineHebdomadaire& ADomaine) override;
  void Supprimer(uint32_t ANumeroRelationCoursEtiquette) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelationsCoursEtiquette,
                                   TypeOptionOperationTableau AOption) override;
  void EtiqueterCoursPourConseilSiPasDeja(uint32_t ANumeroCours,
                                          const TypeDomaine& ADomaine) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiRelationCoursEtiquette& Relations() const;
};

}  // namespace calvane
