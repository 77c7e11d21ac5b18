/*
 * Converts natures of sanction between stored row and article, translates the older rows into the
 * current origins and genres, and ensures the predefined natures. Bases below version 22 are read
 * by a separate class that decides mostly from the old origin and, for other rows, from the words
 * of the label or the old genre. The manager then works from the same list of labels that the old
 * reader uses for one of its cases. Index, origin and genre are tied together throughout.
 */
#include "storage/tables/viescolaire/RuzTableMrv_NatureSanction.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/texte/ChaineRessource.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/courriers/TableMrv_SMSType.h"
#include "storage/tables/viescolaire/GestionnaireLignesFixes.h"

namespace calvane {

namespace {

using OrigineSanction = TypeOrigineCreationNatureSanction;

// Index i stands for origin i + 1 and for the genre at index i of the next array. The reader of
// old bases also takes its text for the exclusion from the establishment directly from index 2, so
// a reordering must be carried over there as well.
constexpr std::array<TChaineRessource, 8> kLibellesNaturesSanction = {{
    {"RuzTableMrv_NatureSanction_SAvertissement", 78110, "Avertissement"},
    {"RuzTableMrv_NatureSanction_SBlame", 78111, "Blâme"},
    {"RuzTableMrv_NatureSanction_SExclusionEtablissement", 78112,
     "Exclusion temporaire de l'établissement"},
    {"RuzTableMrv_NatureSanction_SExclusionClasse", 78113, "Exclusion temporaire de la classe"},
    {"RuzTableMrv_NatureSanction_SExclusionDefinitive", 78114, "Exclusion définitive"},
    {"RuzTableMrv_NatureSanction_SExclusionInternat", 78115, "Exclusion Internat"},
    {"RuzTableMrv_NatureSanction_SExclusionDP", 78116, "Exclusion DP"},
    {"RuzTableMrv_NatureSanction_SResponsabilisation", 78117, "Mesure de responsabilisation"},
}};
// Parallel to the labels: index 3, for example, pairs "Exclusion temporaire de la classe" with
// GS_ExclusionTemporaireClasse and origin 4.
constexpr std::array<TypeGenreSanction, 8> kGenresNaturesSanction = {
    GS_Avertissement,
    GS_Blame,
    GS_ExclusionTemporaireEtablissement,
    GS_ExclusionTemporaireClasse,
    GS_ExclusionDefinitive,
    GS_ExclusionInternat,
    GS_ExclusionDP,
    GS_Responsabilisation};
// The words that make a user's old nature the exclusion from the class.
constexpr TChaineRessource kSMotExclusion{"RuzTableMrv_NatureSanction_SMotExclusion", 78118,
                                          "Exclusion"};
constexpr TChaineRessource kSMotClasse{"RuzTableMrv_NatureSanction_SMotClasse", 78119, "Classe"};

// The genre of the same meaning, by old genre.
constexpr std::array<TypeGenreSanction, 8> kGenresSanctionDepuisAvant22 = {
    GS_Avertissement,       GS_Blame,           GS_ExclusionTemporaireEtablissement,
    GS_ExclusionDefinitive, GS_Autre_Exclusion, GS_ExclusionInternat,
    GS_ExclusionDP,         GS_Autre_Sanction};

// Takes its text by value and changes that copy. The lambda parameter is unsigned because
// std::tolower has undefined behaviour for negative values other than EOF, which a plain char
// above 127 can be. The work goes byte by byte, so a letter coded on several bytes is not folded
// as one character.
std::string MinusculesNatureSanction(std::string ATexte) {
  std::transform(ATexte.begin(), ATexte.end(), ATexte.begin(), [](unsigned char ACaractere) {
    return static_cast<char>(std::tolower(ACaractere));
  });
  return ATexte;
}

// Looks for the word anywhere in the text, even inside a longer word: "Classe" is found in
// "classement". An empty word would be found in every text.
bool ContientSansCasseNatureSanction(const std::string& ATexte, const std::string& AMot) {
  return MinusculesNatureSanction(ATexte).find(MinusculesNatureSanction(AMot)) != std::string::npos;
}

// The part that both row layouts have in common. Origin and genre are left to the callers, since
// the old values need translating and the current ones are simply copied.
template <class TRuz, class TTable>
void ReferencesNatureSanction(const TTable& ATable, const TRuz& ARuz, TypeNatureSanction& AArticle,
                              TRef<IErreur>& AErreur) {
  AArticle.NumeroLettreType =
      ATable.IdentVersNumero(ATable.RuzBaseMrv().template TableDeClasse<TXiLettreType>(),
                             ARuz.IdentLettreType, false, AErreur);
  AArticle.NumeroSMSType = ATable.IdentVersNumero(
      ATable.RuzBaseMrv().template TableDeClasse<TXiSMSType>(), ARuz.IdentSMSType, false, AErreur);
}

}  // namespace

void TRuzNatureSanction::RuzVersArticle(const TypeRuzNatureSanction& ARuz,
                                        TypeNatureSanction& AArticle, uint8_t,
                                        TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.OrigineCreation = ARuz.OrigineCreation;
  AArticle.Libelle = ARuz.Libelle;
  AArticle.GenreSanction = ARuz.GenreSanction;
  ReferencesNatureSanction(*this, ARuz, AArticle, AErreur);
}

void TRuzNatureSanction::ArticleVersRuz(const TypeNatureSanction& AArticle,
                                        TypeRuzNatureSanction& ARuz, uint8_t AMode, uint32_t,
                                        TRef<IErreur>& AErreur) {
  // In deletion mode the row is left as the caller passed it, and no reference is looked up, so
  // none can add an error.
  if (AMode == kModeSuppression) return;
  ARuz.Ident = AArticle.Ident;
  ARuz.OrigineCreation = AArticle.OrigineCreation;
  ARuz.Libelle = AArticle.Libelle;
  ARuz.GenreSanction = AArticle.GenreSanction;
  ARuz.IdentLettreType = NumeroVersIdent(RuzBaseMrv().TableDeClasse<TXiLettreType>(),
                                         AArticle.NumeroLettreType, false, AErreur);
  ARuz.IdentSMSType = NumeroVersIdent(RuzBaseMrv().TableDeClasse<TXiSMSType>(),
                                      AArticle.NumeroSMSType, false, AErreur);
}

// Maps the old origins one by one because the old and current lists differ. Six old origins have a
// direct successor. The exclusion from the class can only be recognised by its label, and
// GS_Responsabilisation is never produced here: that nature comes from the manager.
void TRuzNatureSanctionMrvAvant22_0_0::RuzVersArticle(
    const TypeRuzNatureSanctionMrvAvant22_0_0& ARuz, TypeNatureSanction& AArticle, uint8_t,
    TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  // A first value for the label, which the case of the temporary exclusion replaces below; this
  // copy must therefore stay ahead of the switch.
  AArticle.Libelle = ARuz.Libelle;
  ReferencesNatureSanction(*this, ARuz, AArticle, AErreur);
  // For a predefined origin the genre follows from the origin alone, and the genre stored in the
  // row is ignored.
  switch (ARuz.OrigineCreation) {
    case OCNS_Pre_AvertissementAvant22:
      AArticle.OrigineCreation = OrigineSanction::OCNS_Pre_Avertissement;
      AArticle.GenreSanction = GS_Avertissement;
      break;
    case OCNS_Pre_BlameAvant22:
      AArticle.OrigineCreation = OrigineSanction::OCNS_Pre_Blame;
      AArticle.GenreSanction = GS_Blame;
      break;
    // The old list had one temporary exclusion; it becomes the exclusion from the establishment.
    case OCNS_Pre_ExclusionTemporaireAvant22:
      AArticle.OrigineCreation = OrigineSanction::OCNS_Pre_ExclusionTemporaireEtablissement;
      AArticle.GenreSanction = GS_ExclusionTemporaireEtablissement;
      // Replaces the stored label, even one changed by a user, with the current text that names
      // the establishment, to tell it apart from the exclusion from the class.
      AArticle.Libelle = ChaineRessource(kLibellesNaturesSanction[2]);
      break;
    case OCNS_Pre_ExclusionDefinitiveAvant22:
      AArticle.OrigineCreation = OrigineSanction::OCNS_Pre_ExclusionDefinitive;
      AArticle.GenreSanction = GS_ExclusionDefinitive;
      break;
    case OCNS_Pre_ExclusionInternatAvant22:
      AArticle.OrigineCreation = OrigineSanction::OCNS_Pre_ExclusionInternat;
      AArticle.GenreSanction = GS_ExclusionInternat;
      break;
    case OCNS_Pre_ExclusionDPAvant22:
      AArticle.OrigineCreation = OrigineSanction::OCNS_Pre_ExclusionDP;
      AArticle.GenreSanction = GS_ExclusionDP;
      break;
    // Reached by user natures and by any origin not listed above.
    default:
      // Both words are required, in any order and case. "exclusion de la classe" becomes the
      // predefined nature, while "Exclusion du cours" stays a user nature. The label itself is
      // kept.
      if (ContientSansCasseNatureSanction(ARuz.Libelle, ChaineRessource(kSMotExclusion)) &&
          ContientSansCasseNatureSanction(ARuz.Libelle, ChaineRessource(kSMotClasse))) {
        AArticle.OrigineCreation = OrigineSanction::OCNS_Pre_ExclusionTemporaireClasse;
        AArticle.GenreSanction = GS_ExclusionTemporaireClasse;
      } else {
        AArticle.OrigineCreation = OrigineSanction::OCNS_Utilisateur;
        // The old genre serves as an index into the table of successors: 3 gives
        // GS_ExclusionDefinitive and 4 gives GS_Autre_Exclusion. The size check keeps 8 and above
        // from reading past the end and turns them into GS_Autre_Sanction.
        AArticle.GenreSanction = ARuz.GenreSanction < kGenresSanctionDepuisAvant22.size()
                                     ? kGenresSanctionDepuisAvant22[ARuz.GenreSanction]
                                     : GS_Autre_Sanction;
      }
  }
}

void TGestionnaireArticlesInitiauxNatureSanction::CreerArticlesSysteme(bool ACreationInterdite) {
  const bool permise = !ACreationInterdite;
  // All three rules follow the permission, whereas the manager of the natures of punishment keeps
  // its first rule true in every case.
  const TReglesLigneFixe regles{permise, permise, permise};
  for (size_t i = 0; i < kLibellesNaturesSanction.size(); ++i) {
    const TypeGenreSanction genre = kGenresNaturesSanction[i];
    // The callback sets the genre without looking at the origin, so whenever AssurerLigneFixe
    // applies it to a nature, the genre from the array replaces the one there.
    AssurerLigneFixe(
        FTable, static_cast<OrigineSanction>(i + 1), ChaineRessource(kLibellesNaturesSanction[i]),
        regles, [genre](TypeNatureSanction& ANature) { ANature.GenreSanction = genre; }, FJournal);
  }
}

TRuzXi* InstancierTableStockee(const TXiNatureSanction*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  using X = TXiNatureSanction;
  TRuzXi* table = nullptr;
  // A base at version 21 gets the translating reader, one at version 22 the current class. Current
  // rows must not pass through the old reader, which would take their origins and genres for old
  // ones.
  if (VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{22}))
    table = ARuzBase.AjouterTable<TRuzNatureSanctionMrvAvant22_0_0, X>(APremiereVersion, ANom);
  else
    table = ARuzBase.AjouterTable<TRuzNatureSanction, X>(APremiereVersion, ANom);
  // Registered after either stored class, provided that the base holds an in-memory table of this
  // type.
  if (auto* natures = dynamic_cast<X*>(ARuzBase.BaseXi().GetTableFromType(X::ClasseStatique())))
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        X::ClasseStatique(), Creer<TGestionnaireArticlesInitiauxNatureSanction>(*natures));
  return table;
}

void EnregistrerRuzTableMrv_NatureSanction() {
  DeclarerChainesRessources(kLibellesNaturesSanction);
  // The two search words are separate constants, so they are gathered in an array to be declared
  // together. Being static, the array still exists after the function returns.
  static constexpr TChaineRessource mots[] = {kSMotExclusion, kSMotClasse};
  DeclarerChainesRessources(mots);
}

}  // namespace calvane
