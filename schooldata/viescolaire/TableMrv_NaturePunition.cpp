/*
 * Manages the natures of punishments and their links to letter and SMS templates. Predefined
 * natures are told from the school's own by their origin, which decides whether a row may be
 * changed, whether it enters the origin index and whether it has a separate short label. Searches
 * by origin, genre or template fill a key row and ask an index; the search by several genres
 * builds on the single-genre one, and the schedulable filter scans the table.
 */
#include "schooldata/viescolaire/TableMrv_NaturePunition.h"

#include <algorithm>
#include <array>

#include "foundation/texte/ChaineRessource.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/courriers/TableMrv_SMSType.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

// In origin order, from the exclusion from a course to extra homework.
constexpr std::array<TChaineRessource, 4> kLibellesCourtsNaturePunition = {{
    {"TableMrv_NaturePunition_SExcluCours", 98300, "Exclu cours"},
    {"TableMrv_NaturePunition_SRetenue", 98301, "Retenue"},
    {"TableMrv_NaturePunition_STIG", 98302, "TIG"},
    {"TableMrv_NaturePunition_SDevSupp", 98303, "Dev. Supp"},
}};

}  // namespace

TXiNaturePunition::TXiNaturePunition(TXiLettreType& ALettresTypes, TXiSMSType& ASMSTypes)
    : FLettresTypes(ALettresTypes), FSMSTypes(ASMSTypes) {
  CreerIndex(true, {"Libelle"});
  // Labels are already unique across the table; this index adds grouping by genre, with the labels
  // in order inside each genre.
  FIndexGenre = CreerIndex(true, {"GenrePunition", "Libelle"});
  FIndexOrigine = CreerIndexFiltre({"OrigineCreation"}, &TXiNaturePunition::PredicatIndexOrigine);
  FIndexLettreType = CreerIndex(false, {"NumeroLettreType"});
  FIndexSMSType = CreerIndex(false, {"NumeroSMSType"});
}

void TXiNaturePunition::DeclarerReferencements() {
  DeclarerReferencement("NumeroLettreType", &FLettresTypes, true);
  DeclarerReferencement("NumeroSMSType", &FSMSTypes, true);
}

// User natures share the origin OCNP_Utilisateur, so indexing them as unique would make the second
// one collide.
int32_t TXiNaturePunition::PredicatIndexOrigine(const TypeNaturePunition& ANature) const {
  return EstPredefinie(ANature.OrigineCreation) ? modeUnique : modeNonIndexe;
}

void TXiNaturePunition::InitialiserNouvelArticle(TypeNaturePunition& AArticle) const {
  // The base call comes first so that the values below have the last word; GP_Autre replaces the
  // row type's default, GP_ExclusionCours.
  TXiMrv<TypeNaturePunition>::InitialiserNouvelArticle(AArticle);
  AArticle.OrigineCreation = OCNP_Utilisateur;
  AArticle.GenrePunition = GP_Autre;
  AArticle.NumeroLettreType = 0;
  AArticle.NumeroSMSType = 0;
}

bool TXiNaturePunition::ArticleModifiable(uint32_t ANature) {
  // Existence is tested first, so Donnees is not asked for a missing number.
  return ArticleExiste(ANature) && Donnees(ANature).OrigineCreation == OCNP_Utilisateur;
}

bool TXiNaturePunition::ArticleSupprimable(uint32_t ANature) {
  return ArticleModifiable(ANature);
}

uint32_t TXiNaturePunition::NatureDOrigine(TypeOrigineCreationNaturePunition AOrigine) {
  if (!EstPredefinie(AOrigine)) return 0;
  TypeNaturePunition cle;
  cle.OrigineCreation = AOrigine;
  return FIndexOrigine->ChercherNumero(cle, 1);
}

std::string TXiNaturePunition::Libelle(uint32_t ANature, bool ACourt) const {
  if (!ArticleExiste(ANature)) return std::string();
  const TypeNaturePunition& nature = Donnees(ANature);
  // User origin is 0, so predefined origins start at 1 while the label array starts at 0:
  // OCNP_Pre_Retenue is 2 and reads entry 1, "Retenue". The range test also keeps the index within
  // the four entries.
  if (ACourt && EstPredefinie(nature.OrigineCreation))
    return ChaineRessource(kLibellesCourtsNaturePunition[nature.OrigineCreation - 1]);
  return nature.Libelle;
}

std::vector<uint32_t> TXiNaturePunition::NaturesDeGenre(TypeGenrePunition AGenre) {
  TypeNaturePunition cle;
  cle.GenrePunition = AGenre;
  return FIndexGenre->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiNaturePunition::NaturesDeGenres(TypeSetGenrePunition AGenres) {
  std::vector<uint32_t> natures;
  for (TypeGenrePunition genre : {GP_ExclusionCours, GP_Retenues, GP_TIG, GP_Devoir, GP_Autre})
    if (AGenres.Contient(genre)) {
      const std::vector<uint32_t> deGenre = NaturesDeGenre(genre);
      natures.insert(natures.end(), deGenre.begin(), deGenre.end());
    }
  // Each genre's natures arrive by label; sorting puts the joined list in number order. Genres
  // giving 7, 3 and then 5 end as 3, 5, 7. No number repeats, since a nature has one genre.
  std::sort(natures.begin(), natures.end());
  return natures;
}

std::vector<uint32_t> TXiNaturePunition::NaturesProgrammables(bool AProgrammable) const {
  std::vector<uint32_t> natures;
  for (uint32_t nature : ListeNumeros())
    if (Donnees(nature).Programmable == AProgrammable) natures.push_back(nature);
  return natures;
}

std::vector<uint32_t> TXiNaturePunition::NaturesDeLettreType(uint32_t ALettreType) {
  TypeNaturePunition cle;
  cle.NumeroLettreType = ALettreType;
  return FIndexLettreType->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiNaturePunition::NaturesDeSMSType(uint32_t ASMSType) {
  TypeNaturePunition cle;
  cle.NumeroSMSType = ASMSType;
  return FIndexSMSType->NumerosPourCle(cle, 1);
}

std::unique_ptr<TXiNaturePunition> TXiNaturePunition::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiNaturePunition>(TableDeBase<TXiLettreType>(ABase),
                                         TableDeBase<TXiSMSType>(ABase));
}

void EnregistrerChainesNaturePunition() {
  DeclarerChainesRessources(kLibellesCourtsNaturePunition);
}

}  // namespace calvane
