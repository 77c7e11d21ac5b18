#pragma once

// The news items that reach a reader, and whether the reader has read them.
// Families read through their pupil: a guardian's item is read once the
// family has answered it for the pupil. Main thread only.

#include <cstdint>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "schooldata/internet/GenreInternetPublic.h"

namespace calvane {

class TRequetesEleve;
class TXiInternetInfosDiverses;
class TXiInternetRelationActualitePublic;
class TXiInternetReponseQuest;

class TRequetesActualite : public TRequetesXi {
  CALVANE_CLASSE(TRequetesActualite, TRequetesXi)

 public:
  // Keeps every reference for its whole life and owns none.
  TRequetesActualite(TXiInternetInfosDiverses& AActualites,
                     TXiInternetRelationActualitePublic& ARelations,
                     TXiInternetReponseQuest& AReponses, TRequetesEleve& AEleves)
      : FActualites(AActualites), FRelations(ARelations), FReponses(AReponses), FEleves(AEleves) {}

  // The items addressed to the pupil's classes and groups of the year that
  // are meant for AGenre (pupil, guardian or internship tutor); guardians
  // also get every questionnaire. Sorted, each once.
  std::vector<uint32_t> ActualitesDEleve(uint32_t AEleve, TypeGenreInternetPublic AGenre);
  // Teachers, inspectors and staff: the items addressed to them by name;
  // pupils, guardians and tutors: ActualitesDEleve of the pupil ALecteur;
  // classes and groups read nothing.
  std::vector<uint32_t> ActualitesDeRessource(uint32_t ALecteur, TypeGenreInternetPublic AGenre);
  bool EstActualiteLue(uint32_t AActualite, uint32_t ALecteur, TypeGenreInternetPublic AGenre);

 private:
  TXiInternetInfosDiverses& FActualites;
  TXiInternetRelationActualitePublic& FRelations;
  TXiInternetReponseQuest& FReponses;
  TRequetesEleve& FEleves;
};

}  // namespace calvane
