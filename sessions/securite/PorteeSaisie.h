#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "foundation/collections/EnsembleCardinal.h"
#include "sessions/dialogue/GenreEspace.h"
#include "sessions/securite/LignesNommeesSaisie.h"

namespace calvane {

class TBaseXi;
struct IBaseControleSecuriteHttp;

// What one user of one space may name in a write: a teacher his services (taught, by a class
// part of them or in co-teaching), their assessments and competence assessments, his lessons,
// the classes and groups of these and their pupils, his principal classes and their pupils, and
// the absences and lateness of the pupils he reaches; a
// parent the children whose family he is; a pupil himself; a company its pupils in internship;
// staff any row, their rights being checked by the kind of write. A quiz run is answered by the
// pupils it is given to; a news item is marked read or answered by its readers, as the news page
// chooses them; an internship is its pupil's, and a tutor's only when he follows it. Rows are
// row numbers of the base. Lasts one call; main thread only.
class TPorteeSaisie {
 public:
  // Without a school base's tables, a teacher reaches nothing; without the relations, a
  // family or a company reaches no pupil. A base without the school's query objects reaches
  // no pupil through a service.
  // AMembre is the member the call is signed with (the user himself in a space without one).
  TPorteeSaisie(TBaseXi* ABase, IBaseControleSecuriteHttp* ARelations, TypeGenreEspace AGenreEspace,
                uint32_t AUtilisateur, uint32_t AMembre);

  // The service that a named service, assessment or competence assessment belongs to; 0 for
  // another kind of row.
  uint32_t ServiceDeLigne(TypeLigneNommeeSaisie AGenre, uint32_t ANumero) const;
  // A pupil named beside services (or their assessments) or lessons is checked against them:
  // he must be a pupil of one of them. Without any, against everything the user reaches.
  bool Atteint(TypeLigneNommeeSaisie AGenre, uint32_t ANumero,
               const std::vector<uint32_t>& AServices, const std::vector<uint32_t>& ACours);

 private:
  bool EstEnseignant() const;
  // The pupil of a named absence, lateness or internship; 0 for a row the base lacks.
  uint32_t EleveDeLigne(TypeLigneNommeeSaisie AGenre, uint32_t ANumero) const;
  bool ServiceAtteint(uint32_t AService);
  bool CoursAtteint(uint32_t ACours);
  bool ClasseOuGroupeAtteint(TypeLigneNommeeSaisie AGenre, uint32_t ANumero);
  bool EleveAtteint(uint32_t AEleve, const std::vector<uint32_t>& AServices,
                    const std::vector<uint32_t>& ACours);
  bool StageAtteint(uint32_t AStage, const std::vector<uint32_t>& AServices,
                    const std::vector<uint32_t>& ACours);
  // The pupil the run is given to: one of its assessment's service, of its homework, or of
  // the lesson whose content it revises.
  bool ExecutionAtteinte(uint32_t AExecution);
  // Among the items the news page shows the user.
  bool ActualiteAtteinte(uint32_t AActualite);
  bool EleveDuService(uint32_t AEleve, uint32_t AService);
  bool EleveDuCours(uint32_t AEleve, uint32_t ACours);
  // The pupils of a service or of a lesson over the year, read once per call: a sheet names
  // many pupils of the same one.
  const TypeEnsembleCardinal& ElevesDuService(uint32_t AService);
  const TypeEnsembleCardinal& ElevesDuCours(uint32_t ACours);
  // The teacher's services with their co-taught ones, then his lessons.
  const std::vector<uint32_t>& ServicesDuProfesseur();
  const std::vector<uint32_t>& CoursDuProfesseur();

  TBaseXi* FBase;
  IBaseControleSecuriteHttp* FRelations;
  TypeGenreEspace FGenreEspace;
  uint32_t FUtilisateur;
  uint32_t FMembre;
  bool FServicesLus = false;
  bool FCoursLus = false;
  std::vector<uint32_t> FServices;
  std::vector<uint32_t> FCours;
  std::map<uint32_t, TypeEnsembleCardinal> FElevesParService;
  std::map<uint32_t, TypeEnsembleCardinal> FElevesParCours;
};

}  // namespace calvane
