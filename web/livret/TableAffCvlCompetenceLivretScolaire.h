#pragma once

// The booklet's competences view of one discipline (meta-subject and teaching kind) of a class
// or group: every pupil of the discipline with his lines per period, his figures and the
// competence items of his course of study with his levels.

#include <cstdint>
#include <vector>

#include "schooldata/valeurs/GenreEnseignement.h"
#include "web/livret/TableAffCvlAppreciationLivretScolaire.h"

namespace calvane {

class TBaseXiMrv;

class TXiAffichageCompetenceLivret {
 public:
  TXiAffichageCompetenceLivret(TBaseXiMrv& ABase, bool AModeClasse, uint32_t AClasseOuGroupe,
                               uint32_t AService, uint32_t AMetaMatiere,
                               TypeGenreEnseignement AGenre);

  // With a service: the pupils of the class or group over the year who have a booklet
  // correspondence of the discipline in the service; without one, for a workshop or the
  // interdisciplinary activities, every pupil of the class or group, without class figures.
  // By name; built and returned.
  std::vector<uint32_t> Remplir(bool AAvecDonneesClasse);
  // A pupil already listed only gets his items again.
  void Construire(const std::vector<uint32_t>& AEleves, bool AAvecDonneesClasse);
  // The pupil's course of study; for 0, those of the pupils of the class (or of the group's
  // classes) over the year, each once.
  std::vector<uint32_t> GetNumerosFiliere(uint32_t AEleve) const;

  int32_t NombreDeLignes() const { return FLignes.NombreDeLignes(); }
  const TXiAffichageAppreciationLivret& LignesEleves() const { return FLignes; }
  // The items of a listed pupil's course of study for the discipline, with his levels (empty
  // when the course has no teaching of the discipline); null for a pupil not listed.
  const TypesInfosEvaluations* Evaluations(uint32_t AEleve) const;

 private:
  void ConstruireEvaluations(uint32_t AEleve);

  TBaseXiMrv& FBase;
  // The service asked for, whose correspondences choose the pupils.
  uint32_t FService;
  uint32_t FMetaMatiere;
  TypeGenreEnseignement FGenre;
  TXiAffichageAppreciationLivret FLignes;
  std::vector<std::pair<uint32_t, TypesInfosEvaluations>> FEvaluations;
};

}  // namespace calvane
