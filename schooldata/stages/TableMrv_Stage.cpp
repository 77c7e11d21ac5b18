/*
 * Answers which internships belong to a pupil, session, company, offer or subject, and reads
 * single fields of one internship. Each list search fills the key field of a blank row and hands
 * it to the index built on that field in the constructor. The pupil lists are then narrowed in
 * steps: historical rows go first, interrupted ones next. A number of 0 in a link field stands for
 * no link, which the historical test relies on. The six linked tables are kept by reference and
 * must outlive this one.
 */
#include "schooldata/stages/TableMrv_Stage.h"

#include <algorithm>

#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/stages/TableMrv_OffreDeStage.h"
#include "schooldata/stages/TableMrv_SessionDeStage.h"
#include "schooldata/stages/TableMrv_SessionDeStageHistorique.h"
#include "schooldata/stages/TableMrv_SujetDeStage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

std::vector<uint32_t> TXiStage::StagesDEleve(uint32_t AEleve) {
  TypeStage cle;
  cle.NumeroEleve = AEleve;
  // The second argument is how many leading index fields are compared; the rest of the key row
  // keeps its defaults and plays no part.
  return FIndexEleve->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiStage::StagesDEleveSelonHistorique(uint32_t AEleve,
                                                            bool AAvecHistoriques) {
  std::vector<uint32_t> stages = StagesDEleve(AEleve);
  // Filtering is done on the result since no index tells historical rows apart.
  if (!AAvecHistoriques)
    std::erase_if(stages, [this](uint32_t AStage) { return EstStageHistorique(AStage); });
  return stages;
}

std::vector<uint32_t> TXiStage::StagesDeSession(uint32_t ASession) {
  TypeStage cle;
  cle.NumeroSessionDeStage = ASession;
  // The index also holds the pupil, but comparing one field takes in all pupils of the session,
  // and the second field sets their order.
  return FIndexSession->NumerosPourCle(cle, 1);
}

// Both links count. Past session 12 with current session 0 is historical; past session 12 with
// current session 5 is not, nor is a row with neither. A missing row gives false.
bool TXiStage::EstStageHistorique(uint32_t AStage) const {
  return ArticleExiste(AStage) && Donnees(AStage).NumeroSessionStageHistorique != 0 &&
         Donnees(AStage).NumeroSessionDeStage == 0;
}

std::vector<uint32_t> TXiStage::StagesNonInterrompusDEleve(uint32_t AEleve, bool AAvecHistoriques) {
  std::vector<uint32_t> stages = StagesDEleveSelonHistorique(AEleve, AAvecHistoriques);
  // An interruption date of 0 means never interrupted, so any other date drops the row, even one
  // still to come. The numbers come straight from the index, hence no existence test.
  std::erase_if(stages, [this](uint32_t AStage) { return Donnees(AStage).DateInterruption != 0; });
  // The index order is not relied on here: callers get ascending internship numbers.
  std::sort(stages.begin(), stages.end());
  return stages;
}

std::vector<uint32_t> TXiStage::ParIndex(TIndex& AIndex, const TypeStage& ACle) {
  return AIndex.NumerosPourCle(ACle, 1);
}

std::vector<uint32_t> TXiStage::StagesDEntreprise(uint32_t AEntreprise) {
  TypeStage cle;
  cle.NumeroEntreprise = AEntreprise;
  return ParIndex(*FIndexEntreprise, cle);
}

std::vector<uint32_t> TXiStage::StagesDOffreDeStage(uint32_t AOffre) {
  TypeStage cle;
  cle.NumeroOffreDeStage = AOffre;
  return ParIndex(*FIndexOffre, cle);
}

std::vector<uint32_t> TXiStage::StagesDeSujetDeStage(uint32_t ASujet) {
  TypeStage cle;
  cle.NumeroSujetDeStage = ASujet;
  return ParIndex(*FIndexSujet, cle);
}

std::vector<uint32_t> TXiStage::StagesDeSessionHistorique(uint32_t ASession) {
  TypeStage cle;
  cle.NumeroSessionStageHistorique = ASession;
  return ParIndex(*FIndexHistorique, cle);
}

// Like the field readers below, tests existence before touching the row, so a stale number gives
// 0, the same answer as an empty link.
uint32_t TXiStage::NumeroEleve(uint32_t AStage) const {
  return ArticleExiste(AStage) ? Donnees(AStage).NumeroEleve : 0;
}

uint32_t TXiStage::NumeroEntreprise(uint32_t AStage) const {
  return ArticleExiste(AStage) ? Donnees(AStage).NumeroEntreprise : 0;
}

uint32_t TXiStage::NumeroSujetDeStage(uint32_t AStage) const {
  return ArticleExiste(AStage) ? Donnees(AStage).NumeroSujetDeStage : 0;
}

uint32_t TXiStage::NumeroSessionDeStage(uint32_t AStage) const {
  return ArticleExiste(AStage) ? Donnees(AStage).NumeroSessionDeStage : 0;
}

uint32_t TXiStage::NumeroSessionStageHistorique(uint32_t AStage) const {
  return ArticleExiste(AStage) ? Donnees(AStage).NumeroSessionStageHistorique : 0;
}

// Goes through two tables: internship to current session, then session to kind. Past sessions are
// not consulted, so a historical internship, whose current session is 0, gives 0 even when its
// past session has a kind.
uint32_t TXiStage::NumeroTypeDeStage(uint32_t AStage) const {
  const uint32_t session = NumeroSessionDeStage(AStage);
  return FSessionDeStages.ArticleExiste(session)
             ? FSessionDeStages.Donnees(session).NumeroTypeDeStage
             : 0;
}

void TXiStage::DeclarerReferencements() {
  // The pupil is the one link declared with false; the others take true, matching the false in
  // their TReference in the header. Keep the two declarations in step.
  DeclarerReferencement("NumeroEleve", &FEleves, false);
  DeclarerReferencement("NumeroSessionDeStage", &FSessionDeStages, true);
  DeclarerReferencement("NumeroSujetDeStage", &FSujetDeStages, true);
  DeclarerReferencement("NumeroSessionStageHistorique", &FSessionDeStageHistoriques, true);
  DeclarerReferencement("NumeroOffreDeStage", &FOffresDeStage, true);
  DeclarerReferencement("NumeroEntreprise", &FEntreprises, true);
}

std::unique_ptr<TXiStage> TXiStage::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiStage>(
      TableDeBase<TXiEleve>(ABase), TableDeBase<TXiSessionDeStage>(ABase),
      TableDeBase<TXiSujetDeStage>(ABase), TableDeBase<TXiSessionDeStageHistorique>(ABase),
      TableDeBase<TXiOffreDeStage>(ABase), TableDeBase<TXiEntreprise>(ABase));
}

TXiStage::TXiStage(TXiEleve& AEleves, TXiSessionDeStage& ASessionDeStages,
                   TXiSujetDeStage& ASujetDeStages,
                   TXiSessionDeStageHistorique& ASessionDeStageHistoriques,
                   TXiOffreDeStage& AOffresDeStage, TXiEntreprise& AEntreprises)
    : FEleves(AEleves),
      FSessionDeStages(ASessionDeStages),
      FSujetDeStages(ASujetDeStages),
      FSessionDeStageHistoriques(ASessionDeStageHistoriques),
      FOffresDeStage(AOffresDeStage),
      FEntreprises(AEntreprises) {
  // The search methods use these pointers without a test, so each must be set here. The names are
  // those of TypeStage fields, and their order matters: the session must come first for a search
  // on one field.
  FIndexSession = CreerIndex(false, {"NumeroSessionDeStage", "NumeroEleve"});
  FIndexEntreprise = CreerIndex(false, {"NumeroEntreprise"});
  FIndexOffre = CreerIndex(false, {"NumeroOffreDeStage"});
  FIndexEleve = CreerIndex(false, {"NumeroEleve"});
  FIndexHistorique = CreerIndex(false, {"NumeroSessionStageHistorique"});
  FIndexSujet = CreerIndex(false, {"NumeroSujetDeStage"});
}

}  // namespace calvane
