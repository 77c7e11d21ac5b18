/*
 * Stores the follow-up entries of internships and finds them by internship, subject of the entry,
 * place, letter, SMS template, internship supervisor or author. Each search fills a blank row with
 * the wanted value and compares the leading fields of the matching index. The constructor builds
 * those indexes and keeps the five linked tables by reference, without owning them; they must
 * outlive this table. New entries start from fixed defaults rather than from what the caller
 * passes in.
 */
#include "schooldata/stages/TableMrv_SuiviStage.h"

#include "schooldata/courriers/TableMrv_SMSType.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_LieuDossier.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"

namespace calvane {

TXiSuiviStage::TXiSuiviStage(TXiStage& AStages, TXiObjetDossier& AObjetDossiers,
                             TXiLieuDossier& ALieuxDossier, TXiSMSType& ASMSTypes,
                             TXiMaitreDeStage& AMaitresDeStage)
    : FStages(AStages),
      FObjetDossiers(AObjetDossiers),
      FLieuxDossier(ALieuxDossier),
      FSMSTypes(ASMSTypes),
      FMaitresDeStage(AMaitresDeStage) {
  // The internship comes first so that it can be searched alone; the date behind it puts the
  // entries in date order.
  FIndexStage = CreerIndex(false, {"NumeroStage", "Date"});
  // Letters are indexed although their link is not declared below, so entries can still be found
  // by template.
  FIndexLettreType = CreerIndex(false, {"NumeroLettreType"});
  FIndexLieuDossier = CreerIndex(false, {"NumeroLieuDossier"});
  FIndexMaitreDeStage = CreerIndex(false, {"NumeroMaitreDeStage"});
  FIndexObjetDossier = CreerIndex(false, {"NumeroObjetDossier"});
  // An author's number means something only within its kind: number 7 may exist in the tables of
  // two kinds, so the kind leads the index.
  FIndexIndividu = CreerIndex(false, {"GenreIndividu", "NumeroIndividu"});
  FIndexSMSType = CreerIndex(false, {"NumeroSMSType"});
}

void TXiSuiviStage::DeclarerReferencements() {
  DeclarerReferencement("NumeroStage", &FStages, false);
  DeclarerReferencement("NumeroObjetDossier", &FObjetDossiers, false);
  DeclarerReferencement("NumeroLieuDossier", &FLieuxDossier, true);
  DeclarerReferencement("NumeroSMSType", &FSMSTypes, true);
  DeclarerReferencement("NumeroMaitreDeStage", &FMaitresDeStage, true);
  // The letter template is left unchecked: stored rows keep a free letter as
  // a number with all bits set, which names no template.
  DeclarerReferencementIndividuAuteur(*this, "NumeroIndividu", "GenreIndividu", true);
}

void TXiSuiviStage::InitialiserNouvelArticle(TypeSuiviStage& AArticle) const {
  // Wipes whatever the row held, so a caller must set its own values after this call. The reset
  // also gives the administrative author kind, from the field's default.
  AArticle = TypeSuiviStage{};
  // Needed after the reset, since the field's own default is false.
  AArticle.PublicationWeb = true;
}

std::vector<uint32_t> TXiSuiviStage::SuivisDeStage(uint32_t AStage) {
  TypeSuiviStage cle;
  cle.NumeroStage = AStage;
  return FIndexStage->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiSuiviStage::SuivisDObjetDossier(uint32_t AObjet) {
  TypeSuiviStage cle;
  cle.NumeroObjetDossier = AObjet;
  return FIndexObjetDossier->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiSuiviStage::SuivisDeLieuDossier(uint32_t ALieu) {
  TypeSuiviStage cle;
  cle.NumeroLieuDossier = ALieu;
  return FIndexLieuDossier->NumerosPourCle(cle, 1);
}

// Compares the raw number: 0 lists the entries with no letter template, and the number with all
// bits set lists the free letters.
std::vector<uint32_t> TXiSuiviStage::SuivisDeLettreType(uint32_t ALettreType) {
  TypeSuiviStage cle;
  cle.NumeroLettreType = ALettreType;
  return FIndexLettreType->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiSuiviStage::SuivisDeSMSType(uint32_t ASMSType) {
  TypeSuiviStage cle;
  cle.NumeroSMSType = ASMSType;
  return FIndexSMSType->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiSuiviStage::SuivisDeMaitreDeStage(uint32_t AMaitre) {
  TypeSuiviStage cle;
  cle.NumeroMaitreDeStage = AMaitre;
  return FIndexMaitreDeStage->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiSuiviStage::SuivisDIndividu(TypeGenreIndividuAuteur AGenre,
                                                     uint32_t AIndividu) {
  TypeSuiviStage cle;
  cle.GenreIndividu = AGenre;
  cle.NumeroIndividu = AIndividu;
  // Both fields are compared. With 1 instead of 2, the result would be the entries of every author
  // of that kind.
  return FIndexIndividu->NumerosPourCle(cle, 2);
}

std::unique_ptr<TXiSuiviStage> TXiSuiviStage::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiSuiviStage>(
      TableDeBase<TXiStage>(ABase), TableDeBase<TXiObjetDossier>(ABase),
      TableDeBase<TXiLieuDossier>(ABase), TableDeBase<TXiSMSType>(ABase),
      TableDeBase<TXiMaitreDeStage>(ABase));
}

}  // namespace calvane
