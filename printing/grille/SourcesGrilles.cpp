/*
 * Fills and serves the matrix of availabilities, and gives the grid sources their default tranche
 * texts, text style and emptiness test.
 */
#include "printing/grille/SourcesGrilles.h"

#include <algorithm>

namespace calvane {

void TMatriceDisponibilites::Remplir(int32_t ANbTranche, int32_t ANbHoraire) {
  FNombreTranche = ANbTranche;
  FNombreHoraire = ANbHoraire;
  // Clearing first destroys the cells of an earlier filling, so pointers obtained from GetDispos
  // end here.
  FMatrice.clear();
  // A negative count is taken as 0, since the cast to size_t would turn it into a huge size.
  FMatrice.resize(static_cast<size_t>(std::max(0, ANbTranche)));
  for (auto& colonne : FMatrice) {
    colonne.resize(static_cast<size_t>(std::max(0, ANbHoraire)));
    for (auto& cellule : colonne) cellule = CreerDispos();
  }
}

TMatriceDisponibilites::TDispos* TMatriceDisponibilites::GetDispos(int32_t ANumTranche,
                                                                   int32_t ANumHoraire) {
  // The matrix keeps ownership; an index outside the filled size raises std::out_of_range.
  auto& cellule =
      FMatrice.at(static_cast<size_t>(ANumTranche)).at(static_cast<size_t>(ANumHoraire));
  if (!cellule) cellule = CreerDispos();
  return cellule.get();
}

std::vector<std::string> TSourcesGrilles::TextesTranche(TypeTrancheImp ATranche, bool ANomLong,
                                                        const TOptionsImprimableGrille& AOptions,
                                                        bool /*ATest*/) {
  return {TexteTranche(ATranche, ANomLong, AOptions)};
}

TFontStyles TSourcesGrilles::StyleTexteTranche(TypeTrancheImp /*ATranche*/,
                                               const TOptionsImprimableGrille& AOptions) {
  return AOptions.FStylePoliceLegendes;
}

bool TSourcesGrilles::GrilleCouranteEstVide(const TOptionsImprimableGrille& AOptions) {
  // The test builds its own set of courses, destroyed on return.
  std::unique_ptr<TCoursDansGrille> cours = CreerCoursDansGrilleCourante(AOptions);
  cours->InitialiserCours(AOptions, true);
  return cours->EstVide();
}

}  // namespace calvane
