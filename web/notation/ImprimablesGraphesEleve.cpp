#include "web/notation/ImprimablesGraphesEleve.h"

#include <utility>
#include <vector>

#include "web/notation/RequeteHttpGraphique.h"

namespace calvane {

void TImprimableGrapheAraigneeEleve::PreparerGraphes() {
  std::vector<std::unique_ptr<TGrapheAraignee>> graphes;
  graphes.push_back(GrapheAraigneeEleve(FBase, FInfos.NumeroEleve, FInfos.NumeroPeriode,
                                        FInfos.Aujourdhui, FInfos.ControlerPublication,
                                        OptionsAraignee().FClassementMatiereSelonBulletin));
  SetGraphes(std::move(graphes));
}

void TImprimableGrapheHistogrammeEleve::PreparerGraphes() {
  std::vector<std::unique_ptr<TGrapheHistoMetaMatiere>> graphes;
  const TypeImpGrapheResultat genre = OptionsHisto().FGrapheImp;
  if (genre == impHistogrammeEvolution)
    graphes = GraphesEvolutionEleve(FBase, FInfos.NumeroEleve, FInfos.Aujourdhui,
                                    FInfos.ControlerPublication, OptionsHisto().FClassementMatiereAlpha);
  else if (genre == impHistogrammeMoyennes || genre == impHistogrammeEcart)
    graphes.push_back(GrapheHistogrammeEleve(FBase, FInfos.NumeroEleve, FInfos.NumeroPeriode, genre,
                                             FInfos.Aujourdhui, FInfos.ControlerPublication));
  SetGraphes(std::move(graphes));
}

}  // namespace calvane
