/*
 * Lays out the columns of printed lists and walks the lists block by block.
 * TColonnesImprimableListe holds the widths, fits them to the visible width and works out which
 * title cells are merged. TListe keeps two cursors, one on rows and one on the first column of the
 * current slice, and its positioning flags decide which moves first. A slice is the run of columns
 * that NombreColonnesVisibles counts from that cursor. TSourcesListes chains several lists and
 * leaves one when its walk is exhausted.
 */
#include "printing/rapports/ImpressionContenuListe.h"

#include <cstdlib>
#include <string>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "printing/moteur/ImpressionDessin.h"

namespace calvane {

namespace {

// The separator keeps row 1, column 23 apart from row 12, column 3.
std::string CleGroupe(int32_t ARow, int32_t AIdentifiantColonne) {
  return std::to_string(ARow) + "##" + std::to_string(AIdentifiantColonne);
}

}  // namespace

int32_t TColonnesImprimableListe::GetOffsetColonne(int32_t ANum) const {
  if (ANum <= 0) return 0;
  int32_t position = 0;
  // A number past the last column gives the total width: widths 100, 50 and 80 give 150 for column
  // 2 and 230 from 3 up.
  const int32_t fin = std::min(ANum, GetNbColonnes());
  for (int32_t rang = 0; rang < fin; ++rang) position += FColonnes[rang]->FLargeurEnPixels;
  return position;
}

int32_t TColonnesImprimableListe::GetLargeurColonne(int32_t ANum) const {
  if (ANum < 0 || ANum >= GetNbColonnes()) return 0;
  return FColonnes[ANum]->FLargeurEnPixels;
}

int32_t TColonnesImprimableListe::DixiemesDeMMEnPixels(int32_t AValeur) const {
  // One centimetre is 100 tenths of a millimetre, so 250 becomes 2.5 cm.
  return ConvertisseurUnites().CentimetresEnPixelsX(AValeur / 100.0);
}

TColonne& TColonnesImprimableListe::AjouterColonne(int32_t AIdentifiant, int32_t ALargeurEnPixels,
                                                   TypeOptionsColonne AOptions) {
  // The width in use is taken before the column is added, so that the new column's own initial
  // width is not counted.
  const int32_t dejaPrise = LargeurDesColonnes();
  TColonne& colonne = AjouterColonne();
  colonne.FIdentifiant = AIdentifiant;
  colonne.FOptionsColonne = AOptions;
  int32_t largeur = ALargeurEnPixels;
  // Unless it may leave the frame, a column is cut to the room left: with 1000 visible and 900
  // taken, a request for 300 gets 100. Once the frame is full, the column is still added, with
  // width 0.
  if ((AOptions & impHorsCadreAutorise) == 0) {
    if (dejaPrise > FLargeurVisible)
      largeur = 0;
    else if (dejaPrise + largeur > FLargeurVisible)
      largeur = FLargeurVisible - dejaPrise;
  }
  colonne.FLargeurEnPixels = largeur;
  return colonne;
}

TColonne& TColonnesImprimableListe::AjouterColonne() {
  FColonnes.push_back(CreerColonne());
  return *FColonnes.back();
}

TColonne& TColonnesImprimableListe::AjouterColonneMM(int32_t AIdentifiant,
                                                     TypeOptionsColonne AOptions,
                                                     int32_t ALargeurDixiemesMM) {
  return AjouterColonne(AIdentifiant, DixiemesDeMMEnPixels(ALargeurDixiemesMM), AOptions);
}

// The first column with the identifier wins; -1 means there is none.
int32_t TColonnesImprimableListe::GetNumColonneParIdent(int32_t AIdentifiant) const {
  for (int32_t rang = 0; rang < GetNbColonnes(); ++rang)
    if (FColonnes[rang]->FIdentifiant == AIdentifiant) return rang;
  return -1;
}

// Unlike the search by identifier, which gives null, a wrong number throws.
TColonne& TColonnesImprimableListe::GetColonneParNum(int32_t ANum) const {
  if (ANum < 0 || ANum >= GetNbColonnes())
    throw EInvalidCast("Colonne " + std::to_string(ANum) + " inexistante");
  return *FColonnes[ANum];
}

TColonne* TColonnesImprimableListe::GetColonneParIdent(int32_t AIdentifiant) const {
  const int32_t rang = GetNumColonneParIdent(AIdentifiant);
  return rang < 0 ? nullptr : FColonnes[rang].get();
}

std::vector<int32_t> TColonnesImprimableListe::GetListeIdentifiants() const {
  std::vector<int32_t> identifiants;
  identifiants.reserve(FColonnes.size());
  for (const auto& colonne : FColonnes) identifiants.push_back(colonne->FIdentifiant);
  return identifiants;
}

int32_t TColonnesImprimableListe::LargeurDesColonnes() const {
  int32_t somme = 0;
  for (const auto& colonne : FColonnes) somme += colonne->FLargeurEnPixels;
  return somme;
}

// Shares the width left by the fixed columns among the adaptive ones, in proportion to their
// present widths. It returns false, changing nothing, when the adaptive widths add up to zero,
// which also avoids a division by zero. The 64-bit sums keep the product of two widths from
// overflowing.
bool TColonnesImprimableListe::AdapterColonnesSurLargeur() {
  int64_t adaptatives = 0;
  int64_t fixes = 0;
  TColonne* derniere = nullptr;
  for (const auto& colonne : FColonnes) {
    if ((colonne->FOptionsColonne & impLargeurAdaptative) != 0) {
      adaptatives += colonne->FLargeurEnPixels;
      derniere = colonne.get();
    } else {
      fixes += colonne->FLargeurEnPixels;
    }
  }
  if (adaptatives <= 0) return false;
  const int64_t disponible = std::llabs(FLargeurVisible - fixes);
  for (const auto& colonne : FColonnes)
    if ((colonne->FOptionsColonne & impLargeurAdaptative) != 0)
      colonne->FLargeurEnPixels =
          static_cast<int32_t>(colonne->FLargeurEnPixels * disponible / adaptatives);
  // Integer division loses pixels, and the last adaptive column takes them up. With 1000 visible,
  // 200 fixed and three adaptive columns of 300, each gets 300 × 800 / 900 = 266, then the last
  // becomes 1000 - 732 = 268. If the last adaptive column is the first of all, it is the only one
  // and its division was exact.
  if (derniere != FColonnes.front().get()) {
    const int32_t autres = LargeurDesColonnes() - derniere->FLargeurEnPixels;
    derniere->FLargeurEnPixels = std::abs(FLargeurVisible - autres);
  }
  return true;
}

// The map is created on first use, so a null map means no grouping at all. A second call for the
// same row and column replaces the group, and group 0 reads as no group.
void TColonnesImprimableListe::AjouterColonneDansGroupeColonnes(int32_t AIdentifiantColonne,
                                                                uint32_t AIDSurColonne,
                                                                int32_t ARow) {
  if (!FDefinitionGroupeColonnes)
    FDefinitionGroupeColonnes = std::make_unique<std::map<std::string, uint32_t>>();
  (*FDefinitionGroupeColonnes)[CleGroupe(ARow, AIdentifiantColonne)] = AIDSurColonne;
}

// The map must exist: callers test it first.
uint32_t TColonnesImprimableListe::GroupeDe(int32_t ARow, int32_t AIdentifiantColonne) const {
  const auto trouve = FDefinitionGroupeColonnes->find(CleGroupe(ARow, AIdentifiantColonne));
  return trouve == FDefinitionGroupeColonnes->end() ? 0 : trouve->second;
}

// Finds the block of title cells that the column's title covers on row ARow, puts its rectangle in
// ARect and returns the group, or 0. The identifier must belong to a column, since its rank starts
// the span. With no groups defined, the title takes one cell.
uint32_t TColonnesImprimableListe::CalculerTitreColonnes(const TBlocImpression& ABloc,
                                                         int32_t AIdentifiantColonne,
                                                         int32_t ANbLignesTitre, int32_t ARow,
                                                         TRect& ARect) const {
  const int32_t numero = GetNumColonneParIdent(AIdentifiantColonne);
  int32_t premiereLigne = ARow;
  int32_t nbLignes = 1;
  int32_t premiereColonne = numero;
  int32_t nbColonnes = 1;
  uint32_t groupe = 0;
  if (FDefinitionGroupeColonnes) {
    groupe = GroupeDe(ARow, AIdentifiantColonne);
    if (groupe != 0) {
      // The span grows left, then right, over neighbours of the same group on this row. If columns
      // 1 and 2 share a group, asking for either gives first column 1 and two columns, so both get
      // the same rectangle.
      while (premiereColonne > 0 &&
             GroupeDe(ARow, FColonnes[premiereColonne - 1]->FIdentifiant) == groupe) {
        --premiereColonne;
        ++nbColonnes;
      }
      while (premiereColonne + nbColonnes < GetNbColonnes() &&
             GroupeDe(ARow, FColonnes[premiereColonne + nbColonnes]->FIdentifiant) == groupe)
        ++nbColonnes;
    } else {
      // A column grouped on no title row gets one cell over the full title height. If another row
      // groups it, it keeps a single cell here, so as not to cover the group's cell.
      bool groupeeAilleurs = false;
      for (int32_t ligne = 0; ligne < ANbLignesTitre && !groupeeAilleurs; ++ligne)
        groupeeAilleurs = GroupeDe(ligne, AIdentifiantColonne) != 0;
      if (!groupeeAilleurs) {
        premiereLigne = 0;
        nbLignes = ANbLignesTitre;
      }
    }
  }
  ARect = ABloc.GetCellulesParNombre(premiereLigne, premiereColonne, nbLignes, nbColonnes);
  return groupe;
}

int32_t TColonnesImprimableListe::NombreColonnesVisibles(int32_t ADepart) const {
  int32_t nombre = 0;
  int32_t largeur = 0;
  // The column that crosses the edge is counted: with 500 visible and three columns of 200, the
  // result is 3.
  for (int32_t rang = std::max(ADepart, 0); rang < GetNbColonnes() && largeur < FLargeurVisible;
       ++rang) {
    largeur += FColonnes[rang]->FLargeurEnPixels;
    ++nombre;
  }
  return nombre;
}

TListe::TListe(std::unique_ptr<TColonnesImprimableListe> AColonnes)
    : FColonnes(std::move(AColonnes)) {
  // During construction an override in a derived class cannot run; the qualified call makes that
  // plain.
  TListe::Vider();
}

TListe::TListe() : TListe(std::make_unique<TColonnesImprimableListe>()) {}

TListe::TListe(int32_t ANombreElementsVertical) : TListe() {
  FNombreElementsVertical = ANombreElementsVertical;
}

// The columns and the number of rows are kept; the cursors and the recorded pages are reset.
void TListe::Vider() {
  InitialiserParcours(0, 0);
  FPages.clear();
}

void TListe::InitialiserParcours(int32_t AHorizontal, int32_t AVertical) {
  InitialiserParcoursHorizontal(AHorizontal);
  InitialiserParcoursVertical(AVertical);
}

bool TListe::EstEpuise() const {
  return FIgnorerListe || (EstEpuiseVertical() && EstEpuiseHorizontal());
}

// True as soon as the current slice reaches the last column, even if that slice is still to be
// printed. The vertical test differs: it turns true once the cursor has passed the last row.
// Without a horizontal mode there is a single slice, so this is true at once.
bool TListe::EstEpuiseHorizontal() const {
  constexpr TypePositionnementBloc modes =
      impActionSautHorizontalAvantSautVertical | impActionSautVerticalAvantSautHorizontal;
  if ((FPositionnementBloc & modes) == 0) return true;
  return FIndiceParcoursHorizontal + FColonnes->NombreColonnesVisibles(FIndiceParcoursHorizontal) >=
         FColonnes->GetNbColonnes();
}

bool TListe::EstEpuiseVertical() const {
  // The list footer counts as one more row: 10 rows and a footer end at index 11.
  return FIndiceParcoursVertical >= FNombreElementsVertical + (FAvecPiedDeListe ? 1 : 0);
}

// With 10 rows and a footer, index 9 is last when the footer is left out, and index 10 when it is
// counted.
bool TListe::EstDernierVertical(bool AAvecPiedDeListe) const {
  return FIndiceParcoursVertical + 1 >=
         FNombreElementsVertical + (FAvecPiedDeListe && AAvecPiedDeListe ? 1 : 0);
}

void TListe::Avancer() {
  if ((FPositionnementBloc & impActionSautHorizontalAvantSautVertical) != 0) {
    // Every column slice of the rows, then the rows that remain on the last slice.
    if (!EstEpuiseHorizontal()) {
      AvancerHorizontal();
      InitialiserParcoursVertical(0);
    } else if (!EstEpuiseVertical()) {
      AvancerVertical();
    }
  } else if ((FPositionnementBloc & impActionSautVerticalAvantSautHorizontal) != 0) {
    // Every row of a column slice, then the next slice from the first row.
    if (!EstEpuiseVertical() && !EstDernierVertical(true)) {
      AvancerVertical();
    } else if (!EstEpuiseHorizontal()) {
      AvancerHorizontal();
      InitialiserParcoursVertical(0);
    } else {
      // On the last slice the row cursor goes past the end, which is what makes EstEpuise true.
      AvancerVertical();
    }
  } else {
    AvancerVertical();
  }
}

void TListe::AvancerHorizontal() {
  // The step is the count that EstEpuiseHorizontal uses, so the next slice starts right after the
  // last column counted in this one.
  FIndiceParcoursHorizontal += FColonnes->NombreColonnesVisibles(FIndiceParcoursHorizontal);
}

bool TListe::ParcoursSurPiedDeListe() const {
  return FIndiceParcoursVertical == FNombreElementsVertical && FAvecPiedDeListe;
}

// True once either cursor has left its start and the list is not exhausted.
bool TListe::ParcoursEnCours() const {
  return !EstEpuise() && (FIndiceParcoursVertical > 0 || FIndiceParcoursHorizontal > 0);
}

void TSourcesListes::Vider() {
  FListes.clear();
  // At -1 there is no current list, and the walk reads as exhausted.
  FIndiceParcours = -1;
}

bool TSourcesListes::EstEpuise() const {
  return FIndiceParcours < 0 || FIndiceParcours >= Nombre();
}

TListe* TSourcesListes::GetListeCourante() const {
  return EstEpuise() ? nullptr : FListes[FIndiceParcours].get();
}

// Moves to another list only when the current one is exhausted, so the caller must advance the
// current list itself first.
void TSourcesListes::Avancer() {
  if (TListe* courante = GetListeCourante(); courante != nullptr && courante->EstEpuise())
    AvancerListe();
}

int32_t TSourcesListes::AjouterListe(std::unique_ptr<TListe> AListe, bool ASupprimerListeEpuise) {
  // A list refused here is destroyed on return, as this method owns it; -1 tells the caller that
  // it has no position.
  if (ASupprimerListeEpuise && AListe->EstEpuise()) return -1;
  FListes.push_back(std::move(AListe));
  return Nombre() - 1;
}

void TSourcesListes::AjouterNumeroPageDansListeCourante(int32_t ANumeroPage) {
  // Nothing is recorded when no list is current.
  if (TListe* courante = GetListeCourante()) courante->FPages.insert(ANumeroPage);
}

// Several lists can share a page; the one added first is returned, or null when none was printed
// on it.
TListe* TSourcesListes::PremiereListePageNumero(int32_t ANumeroPage) const {
  for (const auto& liste : FListes)
    if (liste->FPages.contains(ANumeroPage)) return liste.get();
  return nullptr;
}

}  // namespace calvane
