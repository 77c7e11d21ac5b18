#pragma once

// The pupil's and the class's figures of one service of the booklet, per period of the service's
// grading rhythm, and the shares and rank the booklet's tables compute on the class's averages.

#include <cstdint>
#include <vector>

#include "schooldata/valeurs/TypeGenreNotation.h"
#include "web/livret/TableAffCvlLivretScolaire.h"

namespace calvane {

class TBaseXiMrv;

class TInfosElevesClasses {
 public:
  // Computes the figures of the periods of the service's rhythm: through the service and its
  // group for a group service, else through the parent service and the class. The year carries
  // the pupil's yearly appreciation.
  TInfosElevesClasses(TBaseXiMrv& ABaseXIMrv, bool AAvecDonneesClasse, bool AAvecDonneesEleve,
                      uint32_t AEleve, uint32_t AClasse, uint32_t AService);
  // Copies (the cache held the triple).
  TInfosElevesClasses(TBaseXiMrv& ABaseXIMrv, const TypesInfosEleveLivret& AInfosEleve,
                      const TypesInfosRessource& AInfosClasse, uint32_t AClasse, uint32_t AService);

  // The figures of the triple through the cache: a hit copies them; otherwise the class's come
  // from another pupil of the same class and service when the cache holds one, the rest is
  // computed, and the result is stored for the triple.
  static TInfosElevesClasses DepuisCache(TBaseXiMrv& ABase, TXiTypeInfosCache& ACache,
                                         bool AAvecDonneesClasse, uint32_t AEleve, uint32_t AClasse,
                                         uint32_t AService);

  // The periods filled, at least 2.
  int32_t NombreDeLignes() const;

  // The shares of the class's averages below two fifths of the scale, from two fifths to below
  // three fifths, from three fifths up to the scale, truncated to one decimal; 0 without grades.
  static void CalculerParts(const TypeTableauDeNotes& ATabMoyennes, double& AINF8, double& ADE8A12,
                            double& ASUPA12);
  // 0 when the average is no number; else 1 + the numeric averages of the table above it.
  static uint32_t Rang(TypeNote AMoyenne, const TypeTableauDeNotes& ATabMoyennes);

  uint32_t FNumeroService = 0;
  uint32_t FNumeroClasse = 0;
  TypesInfosRessource FTabInfosClasse;
  TypesInfosEleveLivret FTabInfosEleve;

 private:
  TBaseXiMrv& FBaseXIMrv;
};

// The predefined periods' indexes (0..5) a rhythm fills: the three terms, the two semesters,
// the year only, or all six for any other rhythm.
std::vector<int32_t> IndicesPeriodesDuGenre(TypeGenreNotation AGenre, bool ATousSansGenre);

// The figures of one period of a service for one pupil and its class (or group); AIndice 5 is
// the school year. The pupil's figures carry no appreciation.
void CalculerInfosPeriodeService(TBaseXiMrv& ABase, uint32_t AEleve, uint32_t AClasse,
                                 uint32_t AGroupe, uint32_t AService, int32_t AIndice,
                                 bool AAvecDonneesClasse, bool AAvecDonneesEleve,
                                 TypeInfosRessource& AInfosClasse,
                                 TypeInfosEleveLivret& AInfosEleve);

}  // namespace calvane
