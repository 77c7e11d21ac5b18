/*
 * Supplies one pupil's radar and histogram graphs to the printing engine. Each PreparerGraphes
 * computes its graphs from the base, gives them a common title and hands them over through
 * SetGraphes. The title and the document name both depend on the period in FInfos, where 0 selects
 * the whole school year.
 */
#include "web/notation/ImprimablesGraphesEleve.h"

#include <utility>
#include <vector>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "web/notation/RequeteHttpGraphique.h"
#include "web/notation/TitreGrapheResultat.h"

namespace calvane {

namespace {

// The pupil's graphs are of the period's dates, or of the year's without one.
std::string TitreGrapheEleve(TBaseXiMrv& ABase, const TOptionsGrapheResultat& AOptions,
                             const TypeInfosGrapheEleve& AInfos) {
  auto& periodes = TableDeBase<TXiPeriodeNotation>(ABase);
  const auto& annee = ParametresDeBase<TParametresAnnee>(ABase);
  const uint32_t periode = AInfos.NumeroPeriode;
  // The period table is asked for dates when there is a period; number 0 takes the first and last
  // dates of the year instead.
  return ConstruireTitre(ABase, AOptions, AInfos.NumeroEleve, periode,
                         periode != 0 ? periodes.GetDateDebut(periode) : annee.GetPremiereDate(),
                         periode != 0 ? periodes.GetDateFin(periode) : annee.GetDerniereDate());
}

}  // namespace

TypeInfosImpression InfosImpressionGrapheEleve(TBaseXiMrv& ABase,
                                               const TypeInfosGrapheEleve& AInfos) {
  // The same zero test picks ParPeriode or AnneeComplete, which keeps the document name in step
  // with the title's dates.
  TypeInfosImpression infos;
  infos.Init(ABase, AInfos.NumeroEleve, 0, AInfos.NumeroPeriode != 0 ? ParPeriode : AnneeComplete,
             AInfos.NumeroPeriode, 0, 0);
  return infos;
}

std::string NomDocumentGrapheEleve(TBaseXiMrv& ABase, const TOptionsGrapheResultat& AOptions,
                                   const TypeInfosGrapheEleve& AInfos) {
  const TOptionsMultiImprimableBulletin& bulletin = AOptions.FOptionsMultiImprimableBulletin;
  return InfosImpressionGrapheEleve(ABase, AInfos)
      .InfosToStr(ABase, true, bulletin.FUnDocParPeriode, false,
                  bulletin.FAvecEtabDansNomFichierGenere, "_", false);
}

// The graph index is ignored: as EstMemeDonnee is true for any pair, one name serves them all.
std::string TImprimableGrapheAraigneeEleve::NomDocumentGraphe(int32_t) const {
  return NomDocumentGrapheEleve(FBase, OptionsResultat(), FInfos);
}

std::string TImprimableGrapheHistogrammeEleve::NomDocumentGraphe(int32_t) const {
  return NomDocumentGrapheEleve(FBase, OptionsResultat(), FInfos);
}

void TImprimableGrapheAraigneeEleve::PreparerGraphes() {
  std::vector<std::unique_ptr<TGrapheAraignee>> graphes;
  // A radar print holds a single graph, but SetGraphes takes a vector, which is also moved since
  // it holds unique pointers.
  graphes.push_back(GrapheAraigneeEleve(FBase, FInfos.NumeroEleve, FInfos.NumeroPeriode,
                                        FInfos.Aujourdhui, FInfos.ControlerPublication,
                                        OptionsAraignee().FClassementMatiereSelonBulletin));
  const std::string titre = TitreGrapheEleve(FBase, OptionsResultat(), FInfos);
  for (auto& graphe : graphes) graphe->FTitre = titre;
  SetGraphes(std::move(graphes));
}

void TImprimableGrapheHistogrammeEleve::PreparerGraphes() {
  std::vector<std::unique_ptr<TGrapheHistoMetaMatiere>> graphes;
  const TypeImpGrapheResultat genre = OptionsHisto().FGrapheImp;
  // The evolution is computed without NumeroPeriode, unlike the averages and deviations. A genre
  // outside these three leaves the vector empty, and SetGraphes then receives no graph.
  if (genre == impHistogrammeEvolution)
    graphes =
        GraphesEvolutionEleve(FBase, FInfos.NumeroEleve, FInfos.Aujourdhui,
                              FInfos.ControlerPublication, OptionsHisto().FClassementMatiereAlpha);
  else if (genre == impHistogrammeMoyennes || genre == impHistogrammeEcart)
    graphes = GraphesHistogrammeEleve(FBase, FInfos.NumeroEleve, FInfos.NumeroPeriode, genre,
                                      FInfos.Aujourdhui, FInfos.ControlerPublication);
  const std::string titre = TitreGrapheEleve(FBase, OptionsResultat(), FInfos);
  // Titles are set before SetGraphes, as the move gives the graphs away.
  for (auto& graphe : graphes) graphe->FTitre = titre;
  SetGraphes(std::move(graphes));
}

}  // namespace calvane
