/*
 * Keeps the runs of quizzes and sorts them by what they are attached to. An assessment number
 * takes precedence; failing that, the kind of the homework-book link decides between homework and
 * revision. GenreLien reads that kind for both the classification and the lookup of the linked
 * element, while the list queries search the indexes created in the constructor.
 */
#include "schooldata/notation/TableMrv_ExecutionQCM.h"

#include "schooldata/cahierdetexte/TableMrv_RelationCahierDeTexteElement.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiExecutionQCM::TXiExecutionQCM(TXiDevoir& ADevoirs,
                                 TXiRelationCahierDeTexteElement& ARelationsCDT, TXiQCM& AQCM)
    : FDevoirs(ADevoirs), FRelationsCDT(ARelationsCDT), FQCM(AQCM) {
  FIndexLien = CreerIndex(false, {"NumeroRelationCDTElement"});
  // The predicate chooses row by row whether the index applies, so the many runs without an
  // assessment do not clash on the shared value 0.
  FIndexDevoir = CreerIndexFiltre({"NumeroDevoir"}, &TXiExecutionQCM::PredicatIndexDevoir);
  CreerIndex(false, {"DateDebutPublication"});
  FIndexQCM = CreerIndex(false, {"NumeroQCM"});
}

void TXiExecutionQCM::DeclarerReferencements() {
  DeclarerReferencement("NumeroDevoir", &FDevoirs, true);
  DeclarerReferencement("NumeroQCM", &FQCM, false);
  DeclarerReferencement("NumeroRelationCDTElement", &FRelationsCDT, true);
}

void TXiExecutionQCM::InitialiserNouvelArticle(TypeExecutionQCM& AArticle) const {
  TXiExecutionQCM_Base::InitialiserNouvelArticle(AArticle);
  AArticle.ModeQuestionnaire = MQZ_NoteSans;
  // Differs from the member's default, FBQ_CorrigeSans, which a record built without this call
  // keeps.
  AArticle.ModeDiffusionCorrige = FBQ_CorrigeALaFin;
  AArticle.PublierCorrige = false;
}

// A run with assessment 12 gets modeUnique, so a second run for 12 is a duplicate; a run with
// assessment 0 gets modeNonIndexe.
int32_t TXiExecutionQCM::PredicatIndexDevoir(const TypeExecutionQCM& AExecution) const {
  return EstLieeADevoir(AExecution) ? modeUnique : modeNonIndexe;
}

bool TXiExecutionQCM::GenreLien(const TypeExecutionQCM& AExecution,
                                TypeGenreElementCDT& AGenre) const {
  // On false, AGenre is left untouched, so callers give it a value beforehand and must test the
  // result before relying on it.
  if (!FRelationsCDT.ArticleExiste(AExecution.NumeroRelationCDTElement)) return false;
  AGenre = FRelationsCDT.Donnees(AExecution.NumeroRelationCDTElement).GenreElementCDT;
  return true;
}

bool TXiExecutionQCM::EstTravailAFaire(const TypeExecutionQCM& AExecution) const {
  TypeGenreElementCDT genre = tGECDT_ContenuDeCours;
  // A link number whose row is gone fails here and falls to EstDeRevision instead.
  return !EstLieeADevoir(AExecution) && AExecution.NumeroRelationCDTElement != 0 &&
         GenreLien(AExecution, genre) && genre == tGECDT_TravailAFaire;
}

bool TXiExecutionQCM::EstDeRevision(const TypeExecutionQCM& AExecution) const {
  // A lesson content whose link went away still leaves revision material.
  TypeGenreElementCDT genre = tGECDT_ContenuDeCours;
  // The exact complement of EstTravailAFaire among runs that have a link number and no assessment.
  // A run with neither is in neither group, so both methods answer false for it.
  return !EstLieeADevoir(AExecution) && AExecution.NumeroRelationCDTElement != 0 &&
         (!GenreLien(AExecution, genre) || genre != tGECDT_TravailAFaire);
}

bool TXiExecutionQCM::ExecutionEstDeRevision(uint32_t ANumero) const {
  return ArticleExiste(ANumero) && EstDeRevision(Donnees(ANumero));
}

bool TXiExecutionQCM::ExecutionEstTravailAFaire(uint32_t ANumero) const {
  return ArticleExiste(ANumero) && EstTravailAFaire(Donnees(ANumero));
}

std::vector<uint32_t> TXiExecutionQCM::ExecutionsDeRelationCDTElement(uint32_t ANumeroRelation) {
  TypeExecutionQCM cle;
  cle.NumeroRelationCDTElement = ANumeroRelation;
  return FIndexLien->NumerosPourCle(cle, 1);
}

uint32_t TXiExecutionQCM::ExecutionDeDevoir(uint32_t ANumeroDevoir) {
  // Runs without an assessment are outside the index, so 0 is answered without a search.
  if (ANumeroDevoir == 0) return 0;
  TypeExecutionQCM cle;
  cle.NumeroDevoir = ANumeroDevoir;
  return FIndexDevoir->ChercherNumero(cle, 1);
}

std::vector<uint32_t> TXiExecutionQCM::ExecutionsDeDevoir(uint32_t ANumeroDevoir) {
  if (ANumeroDevoir == 0) return {};
  TypeExecutionQCM cle;
  cle.NumeroDevoir = ANumeroDevoir;
  // The index is unique per assessment, so the list holds one run at most.
  return FIndexDevoir->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiExecutionQCM::ExecutionsDeQCM(uint32_t ANumeroQCM) {
  TypeExecutionQCM cle;
  cle.NumeroQCM = ANumeroQCM;
  return FIndexQCM->NumerosPourCle(cle, 1);
}

uint32_t TXiExecutionQCM::ElementDExecution(uint32_t ANumero, TypeGenreElementCDT AGenre) const {
  if (!ArticleExiste(ANumero)) return 0;
  const TypeExecutionQCM& execution = Donnees(ANumero);
  TypeGenreElementCDT genre = tGECDT_ContenuDeCours;
  // GenreLien has also proved that the link row exists, which the read below depends on. The kind
  // must match, or the number of a lesson content could be returned as that of a homework.
  if (!GenreLien(execution, genre) || genre != AGenre) return 0;
  return FRelationsCDT.Donnees(execution.NumeroRelationCDTElement).NumeroElementCDT;
}

uint32_t TXiExecutionQCM::TravailAFaireDExecution(uint32_t ANumero) const {
  return ElementDExecution(ANumero, tGECDT_TravailAFaire);
}

uint32_t TXiExecutionQCM::ContenuDeCoursDExecution(uint32_t ANumero) const {
  return ElementDExecution(ANumero, tGECDT_ContenuDeCours);
}

uint32_t TXiExecutionQCM::QCMDExecution(uint32_t ANumero) const {
  return ArticleExiste(ANumero) ? Donnees(ANumero).NumeroQCM : 0;
}

std::unique_ptr<TXiExecutionQCM> TXiExecutionQCM::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiExecutionQCM>(TableDeBase<TXiDevoir>(ABase),
                                       TableDeBase<TXiRelationCahierDeTexteElement>(ABase),
                                       TableDeBase<TXiQCM>(ABase));
}

}  // namespace calvane
