/*
 * Supplies the default column widths and the rules of the statistics layouts. A new layout is
 * filled from the width tables, which give each column of the grid its row of widths. Layouts are
 * found by label through a unique index, or by origin through a filtered index that holds the
 * predefined ones alone. The same origin field decides whether a layout may be changed or deleted.
 */
#include "schooldata/orientation/TableMrv_ModeleOrientation.h"

namespace calvane {

namespace {

constexpr TypeLargeursColonneOrientation kLargeursLargesModeleOrientation = {
    50, 60, 80, 120, 120, 120, 120, 120, 120, 120};
constexpr TypeLargeursColonneOrientation kLargeursMoyennesModeleOrientation = {
    60, 60, 80, 112, 112, 112, 112, 112, 112, 112};
constexpr TypeLargeursColonneOrientation kLargeursNatureModeleOrientation = {80, 80, 80, 82, 82,
                                                                             82, 82, 82, 82, 82};
constexpr TypeLargeursColonneOrientation kLargeursSexeModeleOrientation = {30, 30, 30, 40, 40,
                                                                           40, 40, 40, 40, 40};
constexpr TypeLargeursColonneOrientation kLargeursOptionsModeleOrientation = {
    80, 80, 80, 100, 100, 100, 100, 100, 100, 100};
constexpr TypeLargeursColonneOrientation kLargeursCycleModeleOrientation = {85, 85, 85, 50, 50,
                                                                            50, 50, 50, 50, 50};
constexpr TypeLargeursColonneOrientation kLargeursEtroitesModeleOrientation = {40, 40, 50, 60, 60,
                                                                               60, 60, 60, 60, 60};

// The position in this list is the value of TypeColonneStatOrientationClasse, so the order must
// follow that enum: entry 6 is ColStatOrientationClasseSexe and points to the Sexe widths. A
// column added to the enum needs its entry here, or the last pointer would be null.
constexpr std::array<const TypeLargeursColonneOrientation*, kNombreColonnesStatOrientation>
    kLargeursParColonneModeleOrientation = {
        &kLargeursLargesModeleOrientation,   &kLargeursMoyennesModeleOrientation,
        &kLargeursNatureModeleOrientation,   &kLargeursMoyennesModeleOrientation,
        &kLargeursMoyennesModeleOrientation, &kLargeursLargesModeleOrientation,
        &kLargeursSexeModeleOrientation,     &kLargeursLargesModeleOrientation,
        &kLargeursLargesModeleOrientation,   &kLargeursLargesModeleOrientation,
        &kLargeursLargesModeleOrientation,   &kLargeursOptionsModeleOrientation,
        &kLargeursCycleModeleOrientation,    &kLargeursLargesModeleOrientation,
        &kLargeursEtroitesModeleOrientation, &kLargeursEtroitesModeleOrientation,
        &kLargeursLargesModeleOrientation,   &kLargeursEtroitesModeleOrientation};

}  // namespace

// at() throws std::out_of_range for a column of 18 or more. The reference returned is to a
// constant, so it stays valid.
const TypeLargeursColonneOrientation& LargeursParDefautColonneOrientation(size_t AColonne) {
  return *kLargeursParColonneModeleOrientation.at(AColonne);
}

TXiModeleOrientation::TXiModeleOrientation() {
  FIndexLibelle = CreerIndex(true, {"Libelle"});
  FIndexOrigine = CreerIndexFiltre({"OrigineCreation"},
                                   &TXiModeleOrientation::PredicatOrigineModeleOrientation);
}

// User layouts stay out of this index because many of them share OCMO_Utilisateur, while a
// predefined origin is indexed as unique. The range test relies on the predefined origins being
// contiguous in the enum; one added after OCMO_Pre_FillesGarcons would not be indexed until the
// upper bound moves.
int32_t TXiModeleOrientation::PredicatOrigineModeleOrientation(
    const TypeModeleOrientation& AModele) const {
  return AModele.OrigineCreation >= OCMO_Pre_Standard &&
                 AModele.OrigineCreation <= OCMO_Pre_FillesGarcons
             ? modeUnique
             : modeNonIndexe;
}

void TXiModeleOrientation::InitialiserNouvelArticle(TypeModeleOrientation& AModele) const {
  // Clears whatever the caller's record held: the origin goes back to OCMO_Utilisateur and the
  // label to empty.
  AModele = TypeModeleOrientation{};
  for (size_t colonne = 0; colonne < kNombreColonnesStatOrientation; ++colonne) {
    // Ranks count from 1 and columns from 0: column 17, the last, gets rank 18.
    AModele.TabRangCol[colonne] = static_cast<uint32_t>(colonne + 1);
    AModele.TabVisibleCol[colonne] = true;
    AModele.TabLargeurCol[colonne] = LargeursParDefautColonneOrientation(colonne);
  }
}

bool TXiModeleOrientation::ArticleModifiable(uint32_t ANumero) {
  // The existence test comes first so that Donnees is read only for a known number; an unknown one
  // is not modifiable.
  return ArticleExiste(ANumero) && Donnees(ANumero).OrigineCreation == OCMO_Utilisateur;
}

bool TXiModeleOrientation::ArticleSupprimable(uint32_t ANumero) {
  return ArticleModifiable(ANumero);
}

uint32_t TXiModeleOrientation::ModeleDOrigine(TypeOrigineCreationModeleOrientation AOrigine) {
  // The filtered index holds no user layout, so there is nothing to search.
  if (AOrigine == OCMO_Utilisateur) return 0;
  TypeModeleOrientation cle;
  cle.OrigineCreation = AOrigine;
  return FIndexOrigine->ChercherNumero(cle, 1);
}

uint32_t TXiModeleOrientation::ModeleDeLibelle(const std::string& ALibelle) {
  TypeModeleOrientation cle;
  cle.Libelle = ALibelle;
  return FIndexLibelle->ChercherNumero(cle, 1);
}

}  // namespace calvane
