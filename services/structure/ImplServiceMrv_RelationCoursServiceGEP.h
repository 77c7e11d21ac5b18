#pragma once

// The service of the correspondences between courses and national teaching services: a
// correspondence that goes marks its national service as not handled and clears the national
// group's name from the course's teacher relation. Main thread only.

#include "services/structure/ServiceMrv_RelationCoursServiceGEP.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceRelationCoursServiceGEP : public TServiceMorvex,
                                        public virtual IServiceRelationCoursServiceGEP {
  CALVANE_CLASSE(TServiceRelationCoursServiceGEP, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationCoursServiceGEP)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeRelationCoursServiceGEP& ARelationCoursServiceGEP,
                      uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroCoursZav, uint32_t ANumeroServiceGEP, uint32_t& ANumeroCree) override;
  void SupprimerCorrespondancesRessource(TypeGenreRessource AGenreRessource,
                                         uint32_t ANumeroRessource,
                                         uint32_t ANumeroGroupeReference) override;
  void SupprimerCorrespondancesRessourcesLieesA(TypeGenreRessource AGenreRessource,
                                                uint32_t ANumeroRessource,
                                                uint32_t ANumeroGroupeReference,
                                                bool AAussiLesPartiesLiees,
                                                bool ATraiterClassesDeGroupe) override;
  void EnleverCorrespondancesCoursNumero(uint32_t ANumeroCours) override;
  void Supprimer(uint32_t ANumeroRelationCoursServiceGEP) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelationsCoursServiceGEP,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiRelationCoursServiceGEP& Relations() const;
  // The national group's name leaves the course's only teacher relation that bears it.
  void EffacerNomGroupeGEP(const TypeRelationCoursServiceGEP& ARelation);
};

}  // namespace calvane
