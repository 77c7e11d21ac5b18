/*
 * Supplies the texts and small calculations behind the booklet's display: headings per course of
 * study and teaching kind, period labels, line counts, and the lookup of figures already computed.
 * Headings start from one static table with a row per course origin; the dictionary's constructor
 * resolves each origin to the base's own course number and expands the row into an array indexed
 * by teaching kind, which later lookups read. The cache pairs a vector of rows with an ordered
 * index on class, service and pupil. Row numbers start at 1, so 0 can mean absent throughout.
 */
#include "web/livret/TableAffCvlLivretScolaire.h"

#include <initializer_list>
#include <utility>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/niveaux/TableMrv_Filiere.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

constexpr const char* KCommunsTroisSeries =
    "ENSEIGNEMENTS COMMUNS AUX TROIS SÉRIES GÉNÉRALES ES, L ET S";
constexpr const char* KCommunsDeuxSeries = "ENSEIGNEMENTS COMMUNS AUX SÉRIES STI2D ET STL";
constexpr const char* KObligatoires = "ENSEIGNEMENTS OBLIGATOIRES";
constexpr const char* KLVFacultative = "ENSEIGNEMENT FACULTATIF DE LANGUE VIVANTE";
constexpr const char* KSpecialiteChoisie =
    "UN ENSEIGNEMENT SPÉCIFIQUE À LA SPÉCIALITÉ CHOISIE PAR L'ÉLÈVE";
constexpr const char* KLVSpecialiteL =
    "ENSEIGNEMENT DE SPÉCIALITÉ (OBLIGATOIRE AU CHOIX) DE LANGUE VIVANTE";
constexpr const char* KSCommuns =
    "ENSEIGNEMENTS SPÉCIFIQUES À LA SÉRIE S : ENSEIGNEMENTS COMMUNS À TOUS LES ÉLÈVES";
constexpr const char* KSAuChoix =
    "ENSEIGNEMENTS SPÉCIFIQUES À LA SÉRIE S : UN ENSEIGNEMENT OBLIGATOIRE AU CHOIX DE L'ÉLÈVE";
constexpr const char* KLCommuns =
    "ENSEIGNEMENTS SPÉCIFIQUES À LA SÉRIE L : ENSEIGNEMENTS COMMUNS À TOUS LES ÉLÈVES";
constexpr const char* KSTLCommuns =
    "ENSEIGNEMENTS SPÉCIFIQUES À LA SÉRIE STL : ENSEIGNEMENTS COMMUNS À TOUS LES ÉLÈVES";

// One row of headings for a course origin. A kind without a heading holds "" and not a null
// pointer, because DicoDeTitres builds a std::string from each of these fields.
struct TTitresOrigine {
  TypeOrigineCreationFiliere Origine;
  const char* Commun;
  const char* Specifique;
  const char* SpecifiqueOptionnel;
  const char* Specialite;
  const char* LvSpecifique;
  // When false, the optional modern-language heading stays empty, as in the ST2S and STMG rows.
  bool AvecLVFacultative;
};

// In increasing origin order, as the dictionary is built.
const TTitresOrigine KTitresOrigines[] = {
    {OCF_Pre_Lycee_1ereS, KCommunsTroisSeries, KSCommuns, KSAuChoix, "", "", true},
    {OCF_Pre_Lycee_1ereL, KCommunsTroisSeries, KLCommuns,
     "ENSEIGNEMENTS SPÉCIFIQUES À LA SÉRIE L : UN ENSEIGNEMENT OBLIGATOIRE AU CHOIX DE L'ÉLÈVE", "",
     KLVSpecialiteL, true},
    {OCF_Pre_Lycee_1ereES, KCommunsTroisSeries, "ENSEIGNEMENTS SPÉCIFIQUES À LA SÉRIE ES", "", "",
     "", true},
    {OCF_Pre_Lycee_1ereSTI2D, KCommunsDeuxSeries,
     "ENSEIGNEMENTS SPÉCIFIQUES À LA SÉRIE STI2D : ENSEIGNEMENTS COMMUNS À TOUS LES ÉLÈVES", "",
     KSpecialiteChoisie, "", true},
    {OCF_Pre_Lycee_1ereSTL, KCommunsDeuxSeries, KSTLCommuns, "", KSpecialiteChoisie, "", true},
    {OCF_Pre_Lycee_1ereST2S, KObligatoires, "ENSEIGNEMENTS SPÉCIFIQUES À LA SÉRIE ST2S", "", "", "",
     false},
    {OCF_Pre_Lycee_1ereSTD2A, KObligatoires, "", "", "", "", true},
    {OCF_Pre_Lycee_TerS, KCommunsTroisSeries, KSCommuns, KSAuChoix,
     "ENSEIGNEMENTS SPÉCIFIQUES À LA SÉRIE S : UN ENSEIGNEMENT DE SPÉCIALITÉ AU CHOIX DE L'ÉLÈVE",
     "", true},
    {OCF_Pre_Lycee_TerL, KCommunsTroisSeries, KLCommuns, "",
     "ENSEIGNEMENTS SPÉCIFIQUES À LA SÉRIE L : UN ENSEIGNEMENT DE SPÉCIALITÉ AU CHOIX DE L'ÉLÈVE",
     KLVSpecialiteL, true},
    {OCF_Pre_Lycee_TerES, KCommunsTroisSeries,
     "ENSEIGNEMENTS SPÉCIFIQUES À LA SÉRIE ES : ENSEIGNEMENTS COMMUNS À TOUS LES ÉLÈVES", "",
     "ENSEIGNEMENTS SPÉCIFIQUES À LA SÉRIE ES : UN ENSEIGNEMENT DE SPÉCIALITÉ AU CHOIX DE L'ÉLÈVE",
     "", true},
    {OCF_Pre_Lycee_TerSTI2D, KCommunsDeuxSeries,
     "ENSEIGNEMENTS OBLIGATOIRES SPÉCIFIQUES À LA SÉRIE STI2D", "", KSpecialiteChoisie, "", true},
    {OCF_Pre_Lycee_TerSTL, KCommunsDeuxSeries, KSTLCommuns, "", KSpecialiteChoisie, "", true},
    {OCF_Pre_Lycee_TerST2S, KObligatoires, "ENSEIGNEMENTS SPÉCIFIQUES À LA SÉRIE ST2S", "", "", "",
     false},
    {OCF_Pre_Lycee_TerST2DA, KObligatoires, "", "", "", "", true},
    {OCF_Pre_Lycee_1ereSTMG, KObligatoires,
     "ENSEIGNEMENTS SPÉCIFIQUES À LA SÉRIE STMG : ENSEIGNEMENTS COMMUNS À TOUS LES ÉLÈVES", "", "",
     "", false},
    {OCF_Pre_Lycee_TermSTMG, KObligatoires, "ENSEIGNEMENTS SPÉCIFIQUES À LA SÉRIE STMG", "",
     KSpecialiteChoisie, "", false},
};

// Indexed directly by TypeGenreEnseignement, so the order must follow the enumeration, with one
// entry for each kind up to EnsAutres. A new kind needs an entry here, in KAbreviations and in the
// nine-slot arrays of the dictionary.
constexpr const char* KLibellesGeneriques[] = {
    "ENSEIGNEMENTS COMMUNS",
    "ENSEIGNEMENTS SPÉCIFIQUES COMMUNS",
    "ENSEIGNEMENT SPÉCIFIQUE OPTIONNEL",
    "ENSEIGNEMENT DE SPÉCIALITÉ",
    "ENSEIGNEMENTS FACULTATIFS",
    "ENSEIGNEMENTS OBLIGATOIRES DE LANGUES VIVANTES",
    "ENSEIGNEMENTS SPÉCIFIQUES DE LANGUES VIVANTES",
    "ENSEIGNEMENT FACULTATIF DE LANGUE VIVANTE",
    "AUTRES ENSEIGNEMENTS",
};

constexpr const char* KAbreviations[] = {
    "Communs", "Spécif. com.", "Spécif. opt.", "Spécialité",           "facultatifs",
    "LV Obl.", "LV spécif.",   "LV facult.",   "AUTRES ENSEIGNEMENTS",
};

}  // namespace

std::string LibellePeriodeLivret(int32_t AIndice) {
  static const char* const libelles[] = {"Trim1", "Trim2", "Trim3", "Sem1", "Sem2", "Année"};
  // An index outside 0 to 5 gives an empty label; 3 gives "Sem1" and 5 gives "Année".
  return AIndice >= 0 && AIndice < kNombrePeriodesLivret ? libelles[AIndice] : "";
}

int32_t NombrePeriodesRemplies(const TypesInfosEleveLivret& AInfos) {
  int32_t nombre = 0;
  // A headcount of 0 still counts as filled; only a negative one, such as the initial -1, marks a
  // period as not filled.
  for (const TypeInfosEleveLivret& infos : AInfos)
    if (infos.FEffectif >= 0) ++nombre;
  return nombre;
}

int32_t NombreDeLignesInfosCache(const TypeInfosCache& AInfos) {
  int32_t nombre = NombrePeriodesRemplies(AInfos.FTabInfosEleve);
  // With three terms and the year filled and the yearly line hidden, 4 becomes 3. With the year
  // alone filled the count stays 1, so the service keeps a line.
  if (nombre > 1 && !AInfos.FAfficherMoyAnnuelles) --nombre;
  return nombre;
}

uint32_t TXiTypeInfosCache::ChercherInfos(uint32_t AClasse, uint32_t AService,
                                          uint32_t AEleve) const {
  const auto trouve = FIndex.find({AClasse, AService, AEleve});
  return trouve == FIndex.end() ? 0 : trouve->second;
}

std::vector<uint32_t> TXiTypeInfosCache::ListerInfos(uint32_t AClasse, uint32_t AService) const {
  std::vector<uint32_t> liste;
  // Keys sort by class, then service, then pupil, so the rows of a pair are contiguous. Starting
  // from pupil 0, the lowest possible, the walk stops at the first key of another pair. The result
  // follows pupil numbers, not the order in which rows were created.
  for (auto it = FIndex.lower_bound({AClasse, AService, 0});
       it != FIndex.end() && std::get<0>(it->first) == AClasse &&
       std::get<1>(it->first) == AService;
       ++it)
    liste.push_back(it->second);
  return liste;
}

// Calling it again with the same triple returns the same row with its figures untouched. Creating
// a row may reallocate FArticles, so a reference obtained from Article must not be kept across a
// call that adds one; keep the row number instead.
uint32_t TXiTypeInfosCache::NouvelArticle(uint32_t AClasse, uint32_t AService, uint32_t AEleve) {
  if (const uint32_t existant = ChercherInfos(AClasse, AService, AEleve)) return existant;
  TypeInfosCache article;
  article.FNumeroClasse = AClasse;
  article.FNumeroService = AService;
  article.FNumeroEleve = AEleve;
  FArticles.push_back(std::move(article));
  // Read after the push, so the first row is number 1, which Article turns back into position 0.
  const auto numero = static_cast<uint32_t>(FArticles.size());
  FIndex.emplace(std::make_tuple(AClasse, AService, AEleve), numero);
  return numero;
}

namespace {

// Slots come from three sources: the origin's own row, the generic headings for the optional,
// language and other kinds, and the flag for the optional language. A slot not assigned remains an
// empty string, which callers receive as no heading.
std::array<std::string, 9> DicoDeTitres(const TTitresOrigine& ATitres) {
  std::array<std::string, 9> dico;
  dico[EnsCommun] = ATitres.Commun;
  dico[EnsSpecifique] = ATitres.Specifique;
  dico[EnsSpecifiqueOptionnel] = ATitres.SpecifiqueOptionnel;
  dico[EnsSpecialite] = ATitres.Specialite;
  dico[EnsFacultatif] = KLibellesGeneriques[EnsFacultatif];
  dico[EnsLV] = KLibellesGeneriques[EnsLV];
  dico[EnsLvSpecifique] = ATitres.LvSpecifique;
  if (ATitres.AvecLVFacultative) dico[EnsLVFacultative] = KLVFacultative;
  dico[EnsAutres] = KLibellesGeneriques[EnsAutres];
  return dico;
}

}  // namespace

TGestionnaireDicoDestitres::TGestionnaireDicoDestitres(TBaseXiMrv& ABaseXiMrv) {
  auto* filieres = TableDeBaseSiPresente<TXiFiliere>(ABaseXiMrv);
  // Without the table of courses the dictionary stays empty: EstVide returns true and lookups give
  // an empty heading.
  if (!filieres) return;
  for (const TTitresOrigine& titres : KTitresOrigines) {
    const uint32_t filiere = filieres->FiliereDOrigine(titres.Origine);
    if (filiere == 0) continue;
    // If two origins resolve to the same course, emplace keeps the headings of the earlier row in
    // KTitresOrigines, so the order of that table matters.
    FDico.emplace(filiere, DicoDeTitres(titres));
  }
}

std::string TGestionnaireDicoDestitres::TitreDOrigineEtGenre(TypeOrigineCreationFiliere AOrigine,
                                                             TypeGenreEnseignement AGenre) {
  if (AGenre > EnsAutres) return {};
  // The first row, 1ereS, is the fallback kept when no origin matches, so it must remain at the
  // head of the table.
  const TTitresOrigine* trouve = &KTitresOrigines[0];
  for (const TTitresOrigine& titres : KTitresOrigines)
    if (titres.Origine == AOrigine) trouve = &titres;
  return DicoDeTitres(*trouve)[AGenre];
}

std::string TGestionnaireDicoDestitres::GetTitreDeFiliereEtGenreEnseignement(
    uint32_t AFiliere, TypeGenreEnseignement AGenre) const {
  const auto trouve = FDico.find(AFiliere);
  // The kind is checked before it indexes the array, and find is used so that an unknown course
  // adds no entry.
  if (trouve == FDico.end() || AGenre > EnsAutres) return {};
  return trouve->second[AGenre];
}

std::string TUtilitaireAffichageLivretScolaire::LibelleGeneriqueDeTypeEnseignement(
    TypeGenreEnseignement AGenre) {
  return AGenre <= EnsAutres ? KLibellesGeneriques[AGenre] : "";
}

std::string TUtilitaireAffichageLivretScolaire::AbreviationDeTypeEnseignement(
    TypeGenreEnseignement AGenre) {
  return AGenre <= EnsAutres ? KAbreviations[AGenre] : "";
}

}  // namespace calvane
