/*
 * Keeps the table of lateness reasons and answers searches on it by label, origin, letter template
 * or SMS template. The constructor builds the indexes, and the searches fill a blank row with the
 * wanted value and hand it to the matching index. Two small tests on the origin, one for
 * predefined and one for not yet known, steer the filtered index, the display order, the defaults
 * and the label shown.
 */
#include "schooldata/absences/TableMrv_MotifRetard.h"

#include "foundation/serialisation/Comparaisons.h"
#include "foundation/xi/IndexXi.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/courriers/TableMrv_SMSType.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

// Origins 1 to 14 are the predefined reasons.
bool EstOrigineMotifRetardPredefini(TypeOrigineCreationMotifRetard AOrigine) {
  const auto valeur = static_cast<uint8_t>(AOrigine);
  // The upper bound is the last enumerator, so a predefined origin added after it would be left
  // out. OCMR_Utilisateur is 0 and fails the lower bound.
  return valeur >= 1 &&
         valeur <=
             static_cast<uint8_t>(TypeOrigineCreationMotifRetard::OCMR_Expl_MotifNonEncoreConnu);
}

bool EstMotifRetardNonEncoreConnu(const TypeMotifRetard& AMotif) {
  return AMotif.OrigineCreation == TypeOrigineCreationMotifRetard::OCMR_Expl_MotifNonEncoreConnu;
}

int32_t ComparerMotifsRetardAffichage(const void*, const void* AEnregistrement1,
                                      const void* AEnregistrement2, int32_t) {
  const auto& motif1 = *static_cast<const TypeMotifRetard*>(AEnregistrement1);
  const auto& motif2 = *static_cast<const TypeMotifRetard*>(AEnregistrement2);
  const bool inconnu1 = EstMotifRetardNonEncoreConnu(motif1);
  const bool inconnu2 = EstMotifRetardNonEncoreConnu(motif2);
  // Only one of the two is the reason not yet known, so it goes first whatever its label.
  // Otherwise the labels decide.
  if (inconnu1 != inconnu2) return inconnu1 ? -1 : 1;
  int resultat = 0;
  ComparerChainesSansCasse(motif1.Libelle, motif2.Libelle, resultat);
  return resultat;
}

}  // namespace

TXiMotifRetard::TXiMotifRetard(TXiLettreType& ALettresTypes, TXiSMSType& ASMSTypes)
    : FLettresTypes(ALettresTypes), FSMSTypes(ASMSTypes) {
  FIndexLibelle = CreerIndex(true, {"Libelle"});
  // Each predefined origin may have one row. User reasons all share origin 0, so the predicate
  // keeps them out of this index, where they would clash.
  FIndexOrigine = CreerIndexFiltre({"OrigineCreation"}, &TXiMotifRetard::PredicatIndexOrigine);
  FIndexLettreType = CreerIndex(false, {"NumeroLettreType"});
  FIndexSMSType = CreerIndex(false, {"NumeroSMSType"});
  FIndexAffichage = TIndexComparaison_::CreateSurComparateur(
      *this, TAuxDeclIndex::DeclIndexUnique(), &ComparerMotifsRetardAffichage, nullptr, {});
}

int32_t TXiMotifRetard::PredicatIndexOrigine(const TypeMotifRetard& AMotif) const {
  return EstOrigineMotifRetardPredefini(AMotif.OrigineCreation) ? modeUnique : modeNonIndexe;
}

void TXiMotifRetard::DeclarerReferencements() {
  DeclarerReferencement("NumeroLettreType", &FLettresTypes, true);
  DeclarerReferencement("NumeroSMSType", &FSMSTypes, true);
}

void TXiMotifRetard::InitialiserNouvelArticle(TypeMotifRetard& AArticle) const {
  TXiMotifRetard_Base::InitialiserNouvelArticle(AArticle);
  // Set after the base call, which could otherwise overwrite it.
  AArticle.Couleur = 0x0000FFFF;
}

uint32_t TXiMotifRetard::MotifPredefini(TypeOrigineCreationMotifRetard AOrigine) {
  // User rows are not in the origin index, so there is nothing to search for.
  if (!EstOrigineMotifRetardPredefini(AOrigine)) return 0;
  TypeMotifRetard cle;
  cle.OrigineCreation = AOrigine;
  return FIndexOrigine->ChercherNumero(cle);
}

uint32_t TXiMotifRetard::MotifDeLibelle(const std::string& ALibelle) {
  TypeMotifRetard cle;
  cle.Libelle = ALibelle;
  return FIndexLibelle->ChercherNumero(cle);
}

void TXiMotifRetard::InitialiserMotifPredefini(TypeOrigineCreationMotifRetard AOrigine,
                                               TypeMotifRetard& AMotif) const {
  // The row is reset even when the origin is then refused, so the caller gets a plain new user
  // reason and loses what AMotif held.
  InitialiserNouvelArticle(AMotif);
  if (!EstOrigineMotifRetardPredefini(AOrigine)) return;
  AMotif.OrigineCreation = AOrigine;
  AMotif.Dispense = false;
  // True for these three origins and false for the other eleven: OCMR_Expl_SansExcuses, for
  // example, is not offered to parents.
  AMotif.ADispositionParents =
      AOrigine == TypeOrigineCreationMotifRetard::OCMR_Expl_Divers ||
      AOrigine == TypeOrigineCreationMotifRetard::OCMR_Expl_ProblemeDeTransport ||
      AOrigine == TypeOrigineCreationMotifRetard::OCMR_Expl_RaisonFamilliale;
}

std::vector<uint32_t> TXiMotifRetard::MotifsDeLettreType(uint32_t ALettreType) {
  TypeMotifRetard cle;
  cle.NumeroLettreType = ALettreType;
  return FIndexLettreType->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiMotifRetard::MotifsDeSMSType(uint32_t ASMSType) {
  TypeMotifRetard cle;
  cle.NumeroSMSType = ASMSType;
  return FIndexSMSType->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiMotifRetard::MotifsADispositionParents() {
  std::vector<uint32_t> motifs;
  // Walking the label index, not the table's own list, is what puts the result in label order.
  for (uint32_t numero : FIndexLibelle->ListeNumeros().Items())
    if (Donnees(numero).ADispositionParents) motifs.push_back(numero);
  return motifs;
}

std::string TXiMotifRetard::Libelle(uint32_t AMotif, bool ALibelleMotifNonEncoreConnu) const {
  if (!ArticleExiste(AMotif)) return std::string();
  const TypeMotifRetard& motif = Donnees(AMotif);
  // With the default argument a lateness still waiting for its reason shows no text, and passing
  // true gives the stored label.
  if (EstMotifRetardNonEncoreConnu(motif) && !ALibelleMotifNonEncoreConnu) return std::string();
  return motif.Libelle;
}

std::unique_ptr<TXiMotifRetard> TXiMotifRetard::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiMotifRetard>(TableDeBase<TXiLettreType>(ABase),
                                      TableDeBase<TXiSMSType>(ABase));
}

}  // namespace calvane
