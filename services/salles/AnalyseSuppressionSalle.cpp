/*
 * Computes which kinds of blocking data remain to be checked, and lists a room as deletable when
 * it exists.
 */
#include "services/salles/AnalyseSuppressionSalle.h"

#include <utility>

#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

uint16_t DonneesBloquantesAControler(TypesForcageDonneesBloquantesSR AForcages) {
  static constexpr std::pair<TypeForcageDonneeBloquanteSR, uint16_t> kGenres[] = {
      {FDBSR_Notes, 1u << 0},
      {FDBSR_Appreciations, (1u << 2) | (1u << 3) | (1u << 4)},
      {FDBSR_Evaluations, 1u << 1},
      {FDBSR_Historiques, 1u << 5},
      {FDBSR_EvaluationsHistoriques, 1u << 6},
      {FDBSR_Exercices, 1u << 7},
      {FDBSR_PartitionSystem, 1u << 8},
  };
  // All nine bits start set. Allowing grades and exercises to be lost clears bits 0 and 7, which
  // leaves 0x17E.
  uint16_t aControler = 0x1FF;
  for (const auto& [forcage, genres] : kGenres)
    if (AForcages.Contient(forcage)) aControler &= static_cast<uint16_t>(~genres);
  return aControler;
}

// The two unnamed parameters have no effect on the answer. A room that does not exist gives an
// empty analysis.
TAnalyseSuppressionSalle AnalyserSuppressionSalle(TBaseXi& ABase, uint32_t ASalle, uint16_t,
                                                  TypeEnsembleStatut) {
  TAnalyseSuppressionSalle analyse;
  if (TableDeBase<TXiSalle>(ABase).ArticleExiste(ASalle))
    analyse.SallesSupprimables.push_back(ASalle);
  return analyse;
}

}  // namespace calvane
