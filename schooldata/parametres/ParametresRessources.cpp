/*
 * Implements the changes, replay, streaming and defaults of the naming settings for parts,
 * partitions and groups. A table gives each setting a number, a name and its setter. A setter
 * passes its own table entry, the field and the new value to Modifier, while AppliquerModification
 * hands the whole table to Rejouer with the number of the change to apply. Defaults are written
 * straight into the fields and take their texts from the string resources declared at the end of
 * the file, and the default quota from the country settings.
 */
#include "schooldata/parametres/ParametresRessources.h"

#include "foundation/texte/ChaineRessource.h"
#include "schooldata/parametres/ParametresSelonPays.h"

namespace calvane {

namespace {

// The number is what ties an entry to its setter: SetSuffixeNomGroupe looks up 9, and entry 9
// points back to SetSuffixeNomGroupe. Change one without the other and the setter would work with
// the description of a different setting. Numbering starts at 1 here. The table is a
// function-local static, so it is built once, on first use, and the references taken from it stay
// valid.
const std::vector<TModificateur<TParametresRessources>>& ModificateursRessources() {
  static const std::vector<TModificateur<TParametresRessources>> table = {
      Modificateur(1, "PrefixerPartieAvecClasse",
                   &TParametresRessources::SetPrefixerPartieAvecClasse),
      Modificateur(2, "PrefixerPartieAvecMatiere",
                   &TParametresRessources::SetPrefixerPartieAvecMatiere),
      Modificateur(3, "PrefixePartieStd", &TParametresRessources::SetPrefixePartieStd),
      Modificateur(4, "NomPartiePredefini", "GenreNom",
                   &TParametresRessources::SetNomPartiePredefini),
      Modificateur(5, "NomPartitionPredefini", "GenreNom",
                   &TParametresRessources::SetNomPartitionPredefini),
      Modificateur(6, "PrefixerPartiesDblAvecClasse",
                   &TParametresRessources::SetPrefixerPartiesDblAvecClasse),
      Modificateur(7, "SuffixePartiesDbl", &TParametresRessources::SetSuffixePartiesDbl),
      Modificateur(8, "PaternNomGroupe", "IndexParternGroupe",
                   &TParametresRessources::SetPaternNomGroupe),
      Modificateur(9, "SuffixeNomGroupe", &TParametresRessources::SetSuffixeNomGroupe),
      ModificateurReel(10, "ValeurQuotiteProfesseurParDefaut",
                       &TParametresRessources::SetValeurQuotiteProfesseurParDefaut),
  };
  return table;
}

// Finds an entry by its number, not by its position: number 1 is the first element of the table,
// at position 0.
const TModificateur<TParametresRessources>& ModRessources(int32_t ANumero) {
  return TParametresMrv::Trouver<TParametresRessources>(ModificateursRessources(), ANumero);
}

}  // namespace

// Pattern of the setters without an index: the empty braces stand for "no selector", and Modifier
// receives the field itself together with the new value, so the setter does no assignment of its
// own.
void TParametresRessources::SetPrefixerPartieAvecClasse(bool APrefixerPartieAvecClasse) {
  Modifier(ModRessources(1), {}, FPrefixerPartieAvecClasse, APrefixerPartieAvecClasse);
}

void TParametresRessources::SetPrefixerPartieAvecMatiere(bool APrefixerPartieAvecMatiere) {
  Modifier(ModRessources(2), {}, FPrefixerPartieAvecMatiere, APrefixerPartieAvecMatiere);
}

void TParametresRessources::SetPrefixePartieStd(const std::string& APrefixePartieStd) {
  Modifier(ModRessources(3), {}, FPrefixePartieStd, APrefixePartieStd);
}

// Pattern of the indexed setters: the index goes to Modifier twice, as the selector that says
// which element changes and through ElementVerifie as the element to change. For AGenreNom 2 the
// selector is {2} and the field is FNomPartiePredefini[2]. Both must come from the same index, or
// the change would be described for one element and made on another.
void TParametresRessources::SetNomPartiePredefini(int32_t AGenreNom,
                                                  const std::string& ANomPartiePredefini) {
  const std::array<int32_t, 1> selecteur{AGenreNom};
  Modifier(ModRessources(4), selecteur, ElementVerifie(FNomPartiePredefini, AGenreNom),
           ANomPartiePredefini);
}

void TParametresRessources::SetNomPartitionPredefini(int32_t AGenreNom,
                                                     const std::string& ANomPartitionPredefini) {
  const std::array<int32_t, 1> selecteur{AGenreNom};
  Modifier(ModRessources(5), selecteur, ElementVerifie(FNomPartitionPredefini, AGenreNom),
           ANomPartitionPredefini);
}

void TParametresRessources::SetPrefixerPartiesDblAvecClasse(bool APrefixerPartiesDblAvecClasse) {
  Modifier(ModRessources(6), {}, FPrefixerPartiesDblAvecClasse, APrefixerPartiesDblAvecClasse);
}

void TParametresRessources::SetSuffixePartiesDbl(const std::string& ASuffixePartiesDbl) {
  Modifier(ModRessources(7), {}, FSuffixePartiesDbl, ASuffixePartiesDbl);
}

// The index is a position in the group name pattern, from 0 to 3, and the value is the component
// placed there.
void TParametresRessources::SetPaternNomGroupe(int32_t AIndexParternGroupe,
                                               TEnumOptionsNomGroupe APaternNomGroupe) {
  const std::array<int32_t, 1> selecteur{AIndexParternGroupe};
  Modifier(ModRessources(8), selecteur, ElementVerifie(FPaternNomGroupe, AIndexParternGroupe),
           APaternNomGroupe);
}

void TParametresRessources::SetSuffixeNomGroupe(const std::string& ASuffixeNomGroupe) {
  Modifier(ModRessources(9), {}, FSuffixeNomGroupe, ASuffixeNomGroupe);
}

// The quota is handled as a plain double here; its table entry is therefore built with
// ModificateurReel, unlike the other nine.
void TParametresRessources::SetValeurQuotiteProfesseurParDefaut(
    double AValeurQuotiteProfesseurParDefaut) {
  Modifier(ModRessources(10), {}, FValeurQuotiteProfesseurParDefaut,
           AValeurQuotiteProfesseurParDefaut);
}

// AIndice is one of the table's numbers, 1 to 10, and AParametres holds the values of the change.
void TParametresRessources::AppliquerModification(int32_t AIndice,
                                                  const TDictionnaireParametres& AParametres) {
  Rejouer<TParametresRessources>(*this, ModificateursRessources(), AIndice, AParametres);
}

// The calls pass no field names, so only their order tells the fields apart. Inserting, removing
// or moving a line changes the layout, and data laid out in the old order would no longer match.
void TParametresRessources::Champs(TFluxChamps& AFlux) {
  AFlux.Booleen(FPrefixerPartieAvecClasse);
  AFlux.Booleen(FPrefixerPartieAvecMatiere);
  AFlux.Texte(FPrefixePartieStd);
  // The arrays are handled element by element with the member function given as second argument,
  // so their element type and that function must agree.
  AFlux.Tableau(FNomPartiePredefini, &TFluxChamps::Texte);
  AFlux.Tableau(FNomPartitionPredefini, &TFluxChamps::Texte);
  AFlux.Booleen(FPrefixerPartiesDblAvecClasse);
  AFlux.Texte(FSuffixePartiesDbl);
  AFlux.Tableau(FPaternNomGroupe, &TFluxChamps::Enumere<TEnumOptionsNomGroupe>);
  AFlux.Texte(FSuffixeNomGroupe);
  AFlux.Reel(FValeurQuotiteProfesseurParDefaut);
}

namespace {
// Each resource has a key, a number and a French text. The numbers run without a gap from 69510 to
// 69520, so a new string needs a number outside that range.
constexpr TChaineRessource kSNommagePartieStandard{
    "ParametresMrv_Ressources_RS_NommagePartieStandard", 69510, "P"};
constexpr TChaineRessource kSNommagePartieFille{"ParametresMrv_Ressources_RS_NommagePartieFille",
                                                69511, "Filles"};
constexpr TChaineRessource kSNommagePartieGarcon{"ParametresMrv_Ressources_RS_NommagePartieGarcon",
                                                 69512, "Garçons"};
constexpr TChaineRessource kSNommagePartie1Tiers{"ParametresMrv_Ressources_RS_NommagePartie1Tiers",
                                                 69513, "1Tiers"};
constexpr TChaineRessource kSNommagePartie2Tiers{"ParametresMrv_Ressources_RS_NommagePartie2Tiers",
                                                 69514, "2Tiers"};
constexpr TChaineRessource kSNommagePartitionDedoublement{
    "ParametresMrv_Ressources_RS_NommagePartitionDedoublement", 69515, "Dédoublement"};
constexpr TChaineRessource kSNommagePartition1TiersDeuxTiers{
    "ParametresMrv_Ressources_RS_NommagePartition1TiersDeuxTiers", 69516, "UnTiersDeuxTiers"};
constexpr TChaineRessource kSNommagePartitionGarconsFilles{
    "ParametresMrv_Ressources_RS_NommagePartitionGarconsFilles", 69517, "Fille/Garçon"};
constexpr TChaineRessource kSNommagePartitionArbitraire{
    "ParametresMrv_Ressources_RS_NommagePartitionArbitraire", 69518, "Partition"};
constexpr TChaineRessource kSSuffixePartieDedoublement_ParDefaut{
    "ParametresMrv_Ressources_RS_SuffixePartieDedoublement_ParDefaut", 69519, "P."};
constexpr TChaineRessource kSSuffixe_NomAutoGroupes_ParDefaut{
    "ParametresMrv_Ressources_RS_Suffixe_NomAutoGroupes_ParDefaut", 69520, "Gr."};
// The list that EnregistrerParametresRessources declares. A constant defined above but left out of
// this list is not declared by it.
constexpr TChaineRessource kChainesRessources[] = {kSNommagePartieStandard,
                                                   kSNommagePartieFille,
                                                   kSNommagePartieGarcon,
                                                   kSNommagePartie1Tiers,
                                                   kSNommagePartie2Tiers,
                                                   kSNommagePartitionDedoublement,
                                                   kSNommagePartition1TiersDeuxTiers,
                                                   kSNommagePartitionGarconsFilles,
                                                   kSNommagePartitionArbitraire,
                                                   kSSuffixePartieDedoublement_ParDefaut,
                                                   kSSuffixe_NomAutoGroupes_ParDefaut};
}  // namespace

// Assigns the fields directly instead of calling the setters, so setting the defaults does not go
// through Modifier.
void TParametresRessources::InitialiserValeursParDefaut() {
  FPrefixerPartieAvecClasse = true;
  FPrefixerPartieAvecMatiere = true;
  // The marker "&#" is appended in code and is not part of the resource, so a changed text keeps
  // it. With the text "P" the prefix becomes "P&#".
  FPrefixePartieStd = ChaineRessource(kSNommagePartieStandard) + "&#";
  // The order is the meaning of AGenreNom: 0 is "Filles", 1 "Garçons", 2 "1Tiers" and 3 "2Tiers".
  // Reordering this list would give callers the wrong name for an index.
  FNomPartiePredefini = {
      ChaineRessource(kSNommagePartieFille), ChaineRessource(kSNommagePartieGarcon),
      ChaineRessource(kSNommagePartie1Tiers), ChaineRessource(kSNommagePartie2Tiers)};
  // Partitions have their own numbering, which does not follow that of the parts: 0 is
  // "Dédoublement", 1 "UnTiersDeuxTiers", 2 "Fille/Garçon" and 3 "Partition". The girls' part is
  // thus index 0 above, while the girls and boys partition is index 2 here.
  FNomPartitionPredefini = {ChaineRessource(kSNommagePartitionDedoublement),
                            ChaineRessource(kSNommagePartition1TiersDeuxTiers),
                            ChaineRessource(kSNommagePartitionGarconsFilles),
                            ChaineRessource(kSNommagePartitionArbitraire)};
  FPrefixerPartiesDblAvecClasse = true;
  // Built like the standard prefix: the text "P." gives "P.&#".
  FSuffixePartiesDbl = ChaineRessource(kSSuffixePartieDedoublement_ParDefaut) + "&#";
  // The position in the array is the place in the pattern: class first, then subject code, suffix
  // and number.
  FPaternNomGroupe = {eongClasse, eongCodeMatiere, eongSuff, eongNum123};
  // Taken as it is, without the "&#" marker; in the pattern above the number is a component of its
  // own, eongNum123.
  FSuffixeNomGroupe = ChaineRessource(kSSuffixe_NomAutoGroupes_ParDefaut);
  // The country settings hold a TypeDuree, while the field is a double, hence the explicit
  // conversion.
  FValeurQuotiteProfesseurParDefaut =
      static_cast<double>(RemplirParametresSelonPays().QuotiteProfesseurParDefautDef);
}

void EnregistrerParametresRessources() {
  DeclarerChainesRessources(kChainesRessources);
}

}  // namespace calvane
