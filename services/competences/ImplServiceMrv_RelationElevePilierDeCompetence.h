#pragma once

// The pupils' pillar relations over the base's table: creation with the pupil's brevet record for
// the stage, deletion with the results hanging on the relation, and their upkeep when a pupil
// changes class or a subject gains or loses the modern-language mark. Main thread only.

#include <vector>

#include "storage/tables/competences/ServiceRelationElevePilierDeCompetence.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceRelationElevePilierDeCompetence
    : public TServiceMorvex,
      public virtual IServiceRelationElevePilierDeCompetence {
  CALVANE_CLASSE(TServiceRelationElevePilierDeCompetence, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationElevePilierDeCompetence)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeRelationElevePilierDeCompetence& ARelationElevePilierDeCompetence,
                      uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroEleve, uint32_t ANumeroPilierDeCompetence, uint32_t ANumeroPalier,
             uint32_t ANumeroService, uint32_t& ANumeroCree) override;
  void ModifierService(uint32_t ANumeroRelationElevePilierDeCompetence,
                       uint32_t ANumeroService) override;
  void ModifierNiveauDAcquisition(uint32_t ANumeroRelationElevePilierDeCompetence,
                                  uint32_t ANumeroNiveauDAcquisition) override;
  TRef<IResultat> ModifierNiveauDAcquisitionTableau(const std::vector<uint32_t>& ATableauRelations,
                                                    uint32_t ANumeroNiveauDAcquisition,
                                                    TypeOptionOperationTableau AOption) override;
  void ModifierLesCompetencesDEleveNumeroSuiteAChangmentClasse(
      uint32_t ANumeroEleve, uint32_t ANumeroNouvelleClasse,
      uint32_t ANumeroAncienneClasse) override;
  void ModifierObservation(uint32_t ANumeroRelationElevePilierDeCompetence,
                           const std::string& AObservation) override;
  void ModifierDate(uint32_t ANumeroRelationElevePilierDeCompetence, TDateTime ADate) override;
  TRef<IResultat> ModifierDateTableau(const std::vector<uint32_t>& ATableauRelations,
                                      TDateTime ADate, TypeOptionOperationTableau AOption) override;
  void AjouterLVE(uint32_t ANumeroEleve) override;
  void AjouterLVESurChangementStickerLVE(uint32_t ANumeroMatiere, bool AAncienneValeurLVE,
                                         bool ANouvelleValeurLVE) override;
  void Supprimer(uint32_t ANumeroRelationElevePilierDeCompetence, bool ADeverrouiller) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelations,
                                   bool ADeverrouiller,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiRelationElevePilierDeCompetence& Relations() const;
  // Creer unless the pupil already has the relation of that pillar, stage and service.
  void CreerSiAbsente(uint32_t AEleve, uint32_t APilier, uint32_t APalier, uint32_t AService);
  // For each service of the pupil for the pillar.
  void CreerPourServicesDeLEleve(uint32_t AEleve, uint32_t APilier, uint32_t APalier);
  void RetirerLVE(uint32_t AMatiere);
};

}  // namespace calvane
