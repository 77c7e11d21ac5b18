/*
 * Builds the indexes of the template table, links each template to a letterhead, and finds
 * templates by origin or label. Each lookup fills one field of a blank row and passes that row to
 * an index as the key. The field filled must therefore be the one the index was created on in the
 * constructor.
 */
#include "schooldata/releves/TableMrv_MaquetteReleve.h"

#include "foundation/texte/Chaine.h"
#include "platform/texte/ComparaisonLocale.h"
#include "schooldata/etablissements/TableMrv_Entete.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiMaquetteReleve::TXiMaquetteReleve(TXiEntete& AEntetes) : FEntetes(AEntetes) {
  FIndexLibelle = CreerIndex(true, {"Libelle"});
  FIndexOrigine = CreerIndexFiltre({"OrigineCreation"}, &TXiMaquetteReleve::PredicatIndexOrigine);
  FIndexEntete = CreerIndex(false, {"NumeroEntete"});
}

void TXiMaquetteReleve::DeclarerReferencements() {
  // As for report cards: a template without a letterhead is kept without one.
  DeclarerReferencement("NumeroEntete", &FEntetes, true);
}

void TXiMaquetteReleve::InitialiserNouvelArticle(TypeMaquetteReleve& AArticle) const {
  // The whole row is reset first; setting the letterhead before this line would lose it.
  AArticle = TypeMaquetteReleve{};
  AArticle.NumeroEntete = FEntetes.EnteteParDefaut();
}

uint32_t TXiMaquetteReleve::ChercherParOrigine(TypeOrigineCreationMaquetteReleve AOrigine) {
  // PredicatIndexOrigine indexes standard templates alone, so another origin could never be found
  // there.
  if (AOrigine != OCMR_Pre_Standard) return 0;
  TypeMaquetteReleve cle;
  cle.OrigineCreation = AOrigine;
  return FIndexOrigine->ChercherNumero(cle);
}

bool TXiMaquetteReleve::EstNomStandard(std::string_view ANom) {
  // Every character up to the blank (control characters too) is trimmed.
  size_t debut = 0;
  // The casts to unsigned char below matter where char is signed: accented bytes would be negative
  // there and pass for blanks.
  size_t fin = ANom.size();
  while (debut < fin && static_cast<unsigned char>(ANom[debut]) <= ' ') ++debut;
  while (fin > debut && static_cast<unsigned char>(ANom[fin - 1]) <= ' ') --fin;
  // " standard " is trimmed to "standard" and matches, while "Standard 2" does not.
  return ComparerChainesSelon(ANom.substr(debut, fin - debut), "Standard",
                              kComparaisonIgnorerCasse) == 0;
}

uint32_t TXiMaquetteReleve::ChercherParLibelle(const std::string& ALibelle) {
  TypeMaquetteReleve cle;
  cle.Libelle = ALibelle;
  return FIndexLibelle->ChercherNumero(cle);
}

std::unique_ptr<TXiMaquetteReleve> TXiMaquetteReleve::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiMaquetteReleve>(TableDeBase<TXiEntete>(ABase));
}

}  // namespace calvane
