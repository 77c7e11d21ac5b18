/*
 * Builds the table's indexes and answers searches through them: a search fills one field of a
 * blank row and hands that row to the matching index as its key. Beside the rows, the table keeps
 * the numbers of the predefined alternations by origin, which emptying and assigning have to
 * handle on their own. The searches for a single row give its number, and the Trouver forms read 0
 * as not found.
 */
#include "schooldata/calendrier/TableMrv_Alternance.h"

#include <algorithm>

namespace calvane {

TXiAlternance::TXiAlternance() {
  FIndexCode = CreerIndex(true, {"Code"});
  FIndexNumerateur = CreerIndex(false, {"Numerateur", "Code"});
  FIndexDomaine = CreerIndex(false, {"DomaineAlternance", "Code"});
  FIndexOrigine = CreerIndexFiltre({"OrigineCreation"}, &TXiAlternance::PredicatIndexOrigine);
}

int32_t TXiAlternance::PredicatIndexOrigine(const TypeAlternance& AAlternance) const {
  if (AAlternance.OrigineCreation == OCA_Utilisateur) return modeNonIndexe;
  if (AAlternance.OrigineCreation == OCA_Expl_Hebdo) return modeNonUnique;
  return modeUnique;
}

void TXiAlternance::InitialiserNouvelArticle(TypeAlternance& AArticle) const {
  TXiMrv<TypeAlternance>::InitialiserNouvelArticle(AArticle);
  AArticle.OrigineCreation = OCA_Utilisateur;
  AArticle.ChoixFrequence = TypeChoixFrequencePlace{H};
}

void TXiAlternance::Vider() {
  TXiMrv<TypeAlternance>::Vider();
  // These numbers go with the rows: a later row given one of them would otherwise pass for
  // predefined and be locked.
  FPredefinies.fill(0);
}

void TXiAlternance::Assigner(const TXiAlternance& AAutre) {
  // Takes over the predefined numbers only, no row, so they fit only if both tables number their
  // rows alike.
  FPredefinies = AAutre.FPredefinies;
}

bool TXiAlternance::EstAlternancePredefinie(uint32_t ANumero) const {
  // Slots not yet defined hold 0, so the search alone would find number 0 there.
  return ArticleExiste(ANumero) &&
         std::find(FPredefinies.begin(), FPredefinies.end(), ANumero) != FPredefinies.end();
}

uint32_t TXiAlternance::AlternanceDeCode(const std::string& ACode) {
  TypeAlternance cle;
  cle.Code = ACode;
  return FIndexCode->ChercherNumero(cle);
}

std::vector<uint32_t> TXiAlternance::AlternancesDeDomaine(const TypeDomaine& ADomaine) {
  TypeAlternance cle;
  cle.DomaineAlternance = ADomaine;
  // Only the first field of the key is compared; the blank Code does not narrow the search.
  return FIndexDomaine->NumerosPourCle(cle, 1);
}

bool TXiAlternance::TrouverAlternanceDeCode(const std::string& ACode, uint32_t& ANumero) {
  ANumero = AlternanceDeCode(ACode);
  return ANumero != 0;
}

uint32_t TXiAlternance::AlternanceDOrigine(TypeOrigineCreationAlternance AOrigine) {
  TypeAlternance cle;
  cle.OrigineCreation = AOrigine;
  return FIndexOrigine->ChercherNumero(cle);
}

bool TXiAlternance::TrouverAlternanceDOrigine(TypeOrigineCreationAlternance AOrigine,
                                              uint32_t& ANumero) {
  ANumero = AlternanceDOrigine(AOrigine);
  return ANumero != 0;
}

std::string TXiAlternance::CodeDAlternance(uint32_t ANumero) const {
  TypeAlternance alternance;
  LireArticleSiExistant(ANumero, alternance);
  return alternance.Code;
}

}  // namespace calvane
