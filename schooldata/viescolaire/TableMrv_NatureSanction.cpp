/*
 * Manages the natures of sanctions around their origin: a row of user origin can be edited and
 * shows its own label, while a predefined one is locked, indexed by origin and given a short label
 * on request. Searches fill a key row and ask an index on the matching field. The letter and SMS
 * template tables are supplied at construction, then used to declare the references that rows hold
 * to them.
 */
#include "schooldata/viescolaire/TableMrv_NatureSanction.h"

#include <array>

#include "foundation/texte/ChaineRessource.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/courriers/TableMrv_SMSType.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

// In origin order, from the warning to the responsibility measure.
constexpr std::array<TChaineRessource, 8> kLibellesCourtsNatureSanction = {{
    {"TableMrv_NatureSanction_SAvertissement", 98304, "Avert."},
    {"TableMrv_NatureSanction_SBlame", 98305, "Blâme"},
    {"TableMrv_NatureSanction_SExcluEtablissement", 98306, "Exclu étab"},
    {"TableMrv_NatureSanction_SExcluClasse", 98307, "Exclu classe"},
    {"TableMrv_NatureSanction_SExcluDefinitive", 98308, "Exclu temp."},
    {"TableMrv_NatureSanction_SExcluInternat", 98309, "Exclu int."},
    {"TableMrv_NatureSanction_SExcluDP", 98310, "Exclu DP"},
    {"TableMrv_NatureSanction_SResponsabilisation", 98311, "Mesure Resp."},
}};

}  // namespace

TXiNatureSanction::TXiNatureSanction(TXiLettreType& ALettresTypes, TXiSMSType& ASMSTypes)
    : FLettresTypes(ALettresTypes), FSMSTypes(ASMSTypes) {
  CreerIndex(true, {"Libelle"});
  CreerIndex(true, {"GenreSanction", "Libelle"});
  // Filtered so that each predefined origin appears once at most while any number of user natures
  // may exist.
  FIndexOrigine = CreerIndexFiltre({"OrigineCreation"}, &TXiNatureSanction::PredicatIndexOrigine);
  FIndexLettreType = CreerIndex(false, {"NumeroLettreType"});
  FIndexSMSType = CreerIndex(false, {"NumeroSMSType"});
}

void TXiNatureSanction::DeclarerReferencements() {
  DeclarerReferencement("NumeroLettreType", &FLettresTypes, true);
  DeclarerReferencement("NumeroSMSType", &FSMSTypes, true);
}

int32_t TXiNatureSanction::PredicatIndexOrigine(const TypeNatureSanction& ANature) const {
  return EstPredefinie(ANature.OrigineCreation) ? modeUnique : modeNonIndexe;
}

void TXiNatureSanction::InitialiserNouvelArticle(TypeNatureSanction& AArticle) const {
  TXiMrv<TypeNatureSanction>::InitialiserNouvelArticle(AArticle);
  AArticle.OrigineCreation = TypeOrigineCreationNatureSanction::OCNS_Utilisateur;
  AArticle.NumeroLettreType = 0;
  AArticle.NumeroSMSType = 0;
}

bool TXiNatureSanction::ArticleModifiable(uint32_t ANature) {
  return ArticleExiste(ANature) &&
         Donnees(ANature).OrigineCreation == TypeOrigineCreationNatureSanction::OCNS_Utilisateur;
}

bool TXiNatureSanction::ArticleSupprimable(uint32_t ANature) {
  return ArticleModifiable(ANature);
}

uint32_t TXiNatureSanction::NatureDOrigine(TypeOrigineCreationNatureSanction AOrigine) {
  // A user origin names no single nature and is absent from the index, so there is nothing to
  // search.
  if (!EstPredefinie(AOrigine)) return 0;
  TypeNatureSanction cle;
  cle.OrigineCreation = AOrigine;
  return FIndexOrigine->ChercherNumero(cle, 1);
}

std::string TXiNatureSanction::Libelle(uint32_t ANature, bool ACourt) const {
  if (!ArticleExiste(ANature)) return std::string();
  const TypeNatureSanction& nature = Donnees(ANature);
  // The label array follows the origin order, not the genre order, which has extra values. Origin
  // 1, the warning, reads entry 0, and origin 8, the responsibility measure, reads entry 7, the
  // last. The cast is needed because a scoped enum does not convert to an integer by itself.
  if (ACourt && EstPredefinie(nature.OrigineCreation))
    return ChaineRessource(
        kLibellesCourtsNatureSanction[static_cast<size_t>(nature.OrigineCreation) - 1]);
  return nature.Libelle;
}

std::vector<uint32_t> TXiNatureSanction::NaturesDeLettreType(uint32_t ALettreType) {
  TypeNatureSanction cle;
  // This index has no filter, so natures without a letter template are in it too, under 0.
  cle.NumeroLettreType = ALettreType;
  return FIndexLettreType->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiNatureSanction::NaturesDeSMSType(uint32_t ASMSType) {
  TypeNatureSanction cle;
  cle.NumeroSMSType = ASMSType;
  return FIndexSMSType->NumerosPourCle(cle, 1);
}

std::unique_ptr<TXiNatureSanction> TXiNatureSanction::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiNatureSanction>(TableDeBase<TXiLettreType>(ABase),
                                         TableDeBase<TXiSMSType>(ABase));
}

void EnregistrerChainesNatureSanction() {
  // Declares the same array that Libelle reads, so a label added there needs no second list.
  DeclarerChainesRessources(kLibellesCourtsNatureSanction);
}

}  // namespace calvane
