#pragma once

// The correspondences between a pupil's booklet teachings and his grading services, over the
// base's table. A correspondence is made only where the pupil's course of study has the
// teaching, he follows the service during the year and the service is graded in a period;
// elsewhere Creer answers 0 and writes nothing. Main thread only.

#include "storage/tables/notation/ServiceCorrespondanceLivretScolaire.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TXiCorrespondanceLivretScolaire;

class TServiceCorrespondanceLivretScolaire : public TServiceMorvex,
                                             public virtual IServiceCorrespondanceLivretScolaire {
  CALVANE_CLASSE(TServiceCorrespondanceLivretScolaire, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceCorrespondanceLivretScolaire)

 public:
  using TServiceMorvex::TServiceMorvex;

  void Creer(uint32_t ANumeroMetaMatiere, TypeGenreEnseignement AGenreEnseignement,
             uint32_t ANumeroService, uint32_t ANumeroEleve, uint32_t& ANumeroCree) override;
  void CreerSupprimer(const std::vector<uint32_t>& ATableauServicesPourSuppression,
                      uint32_t ANumeroMetaMatiere, TypeGenreEnseignement AGenreEnseignement,
                      const std::vector<uint32_t>& ATableauServicesPourCreation,
                      const std::vector<uint32_t>& ATableauEleves) override;
  void CreerPourFiliereNumeroEleveNumeroClasseNumeroPourTableauMetaMatiere(
      uint32_t ANumeroFiliere, uint32_t ANumeroEleve, uint32_t ANumeroClasse,
      const std::vector<uint32_t>& ATableauMetaMatieres) override;
  void CreerPourFiliereNumeroClasseNumeroPourTableauMetaMatiere(
      uint32_t ANumeroFiliere, uint32_t ANumeroClasse,
      const std::vector<uint32_t>& ATableauMetaMatieres) override;
  void Supprimer(uint32_t ANumeroCorrespondanceLivretScolaire) override;
  TRef<IResultat> SupprimerTableau(
      const std::vector<uint32_t>& ATableauCorrespondancesLivretScolaire,
      TypeOptionOperationTableau AOption) override;
  void ModifierGenreEnseignement(uint32_t ANumeroCorrespondanceLivretScolaire,
                                 TypeGenreEnseignement AGenreEnseignement) override;
  TRef<IResultat> ModifierGenreEnseignementTableau(
      const std::vector<uint32_t>& ATableauCorrespondancesLivretScolaire,
      TypeGenreEnseignement AGenreEnseignement, TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiCorrespondanceLivretScolaire& Correspondances() const;
};

}  // namespace calvane
