/*
 * Core of a scrolling grid widget: it keeps the column and row counts, the zones fixed at the
 * edges, individual sizes, a current cell with its anchor and a set of selected row numbers. The
 * setters store their value, and size changes also bring the scroll ranges up to date. Hit
 * testing, cell rectangles and painting start from CalculerInfosDessin, which walks the cells from
 * FTopLeft, so they share one geometry. Peindre splits the view into six zones, draws their lines
 * and then their cells through the virtual DrawCell. Row indexes include the fixed rows, whereas
 * selection numbers give 1 to the first row after them.
 */
#include "ui/listes/ZavCustomAbstractList.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>

#include "ui/controls/QSFrame.h"

namespace calvane {

namespace {

const char* const KHorsLimites = "Indice de grille hors limites";

}  // namespace

// The bars are children that start hidden and take no focus, so the keys stay with the list. Their
// actions are translated into a TCodeDefilement and handed to Defiler, which gives both directions
// a single scrolling path.
TZavCustomAbstractList::TZavCustomAbstractList(QWidget* AParent) : QWidget(AParent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  // Mouse moves arrive even with no button held down.
  setMouseTracking(true);
  FBarreHorz = new QScrollBar(Qt::Horizontal, this);
  FBarreVert = new QScrollBar(Qt::Vertical, this);
  for (QScrollBar* barre : {FBarreHorz, FBarreVert}) {
    barre->hide();
    barre->setFocusPolicy(Qt::NoFocus);
    const Qt::Orientation orientation = barre->orientation();
    connect(barre, &QAbstractSlider::actionTriggered, this,
            [this, barre, orientation](int AAction) {
              switch (AAction) {
                case QAbstractSlider::SliderSingleStepSub:
                  Defiler(orientation, TCodeDefilement::LigneHaut);
                  break;
                case QAbstractSlider::SliderSingleStepAdd:
                  Defiler(orientation, TCodeDefilement::LigneBas);
                  break;
                case QAbstractSlider::SliderPageStepSub:
                  Defiler(orientation, TCodeDefilement::PageHaut);
                  break;
                case QAbstractSlider::SliderPageStepAdd:
                  Defiler(orientation, TCodeDefilement::PageBas);
                  break;
                case QAbstractSlider::SliderToMinimum:
                  Defiler(orientation, TCodeDefilement::Debut);
                  break;
                case QAbstractSlider::SliderToMaximum:
                  Defiler(orientation, TCodeDefilement::Fin);
                  break;
                // Qt has already updated sliderPosition when it emits actionTriggered, while value
                // still holds the former position.
                case QAbstractSlider::SliderMove:
                  Defiler(orientation, TCodeDefilement::SuiviPouce, barre->sliderPosition());
                  break;
                default:
                  break;
              }
            });
    // The end of a drag is not one of the slider actions, so the release reports the final thumb
    // position separately.
    connect(barre, &QAbstractSlider::sliderReleased, this, [this, barre, orientation] {
      Defiler(orientation, TCodeDefilement::PositionPouce, barre->sliderPosition());
    });
  }
  resize(FColCount * FDefaultColWidth, FRowCount * FDefaultRowHeight);
  FConteneur = ConteneurProprietaire(this);
  ReinitialiserCourante();
}

TZavCustomAbstractList::~TZavCustomAbstractList() {
  // The ghost is a window of its own.
  FermerPopup();
}

// Climbs from the parent and stops at a TQSFrame or a window, whichever comes first. The list
// itself is the answer when it has no parent; otherwise the climb ends at the latest on the
// topmost ancestor, which is a window.
QWidget* TZavCustomAbstractList::ConteneurProprietaire(const TZavCustomAbstractList* AListe) {
  QWidget* conteneur = AListe->parentWidget();
  while (conteneur != nullptr && !conteneur->isWindow() &&
         dynamic_cast<TQSFrame*>(conteneur) == nullptr) {
    conteneur = conteneur->parentWidget();
  }
  return conteneur != nullptr ? conteneur : const_cast<TZavCustomAbstractList*>(AListe);
}

// --- Counts and fixed zones

void TZavCustomAbstractList::SetColCount(int32_t AValeur) {
  if (AValeur == 0) {
    FFixedCols = 0;
    FRightFixedCols = 0;
  }
  AValeur = AValeur < 0 ? 1 : AValeur;
  if (AValeur > 0 && AValeur <= FFixedCols) {
    FFixedCols = AValeur - 1;
  }
  if (FRightFixedCols + FFixedCols >= AValeur) {
    FRightFixedCols = 0;
  }
  ChangerTaille(AValeur, FRowCount);
}

// A list keeps at least one row, and the fixed rows may be all of them. RowCountChanged comes
// last, once the sizes and the ranges follow the new count.
void TZavCustomAbstractList::SetRowCount(int32_t AValeur) {
  AValeur = std::max(AValeur, 1);
  FFixedRows = std::min(FFixedRows, AValeur);
  ChangerTaille(FColCount, AValeur);
  RowCountChanged();
}

void TZavCustomAbstractList::SetFixedCols(int32_t AValeur) {
  if (AValeur < 0) {
    throw EInvalidListOperation(KHorsLimites);
  }
  // Equality is refused: at least one column has to remain outside both fixed zones.
  if (AValeur + FRightFixedCols >= FColCount) {
    throw EInvalidListOperation(
        "Le nombre de colonnes fixes doit être inférieur au nombre de colonnes");
  }
  FFixedCols = AValeur;
  // The scroll position starts where the fixed zones end, so a new count sends it, the current
  // cell and the anchor back to the first free cell.
  ReinitialiserCourante();
  update();
}

void TZavCustomAbstractList::SetRightFixedCols(int32_t AValeur) {
  if (AValeur < 0) {
    throw EInvalidListOperation(KHorsLimites);
  }
  if (FColCount < AValeur + FFixedCols) {
    throw EInvalidListOperation(
        "Le nombre de colonnes fixes doit être inférieur au nombre de colonnes");
  }
  FRightFixedCols = AValeur;
  ReinitialiserCourante();
  update();
}

void TZavCustomAbstractList::SetFixedRows(int32_t AValeur) {
  if (AValeur < 0) {
    throw EInvalidListOperation(KHorsLimites);
  }
  if (AValeur > FRowCount) {
    throw EInvalidListOperation(
        "Le nombre de lignes fixes doit être inférieur au nombre de lignes");
  }
  FFixedRows = AValeur;
  ReinitialiserCourante();
  update();
}

// Brings what depends on the counts in line with FColCount and FRowCount, which the caller has
// already changed. The individual sizes are touched only where they exist; without them the
// default size serves for the whole axis. SizeChanged comes last, so that an override finds the
// ranges up to date.
void TZavCustomAbstractList::AppliquerTaille(int32_t AAncienColonnes, int32_t AAnciennesLignes) {
  if (FLargeurs.Existe()) {
    FLargeurs.Redimensionner(FColCount, FDefaultColWidth);
    FArretsTab.Redimensionner(FColCount, 1);
  }
  if (FHauteurs.Existe()) {
    FHauteurs.Redimensionner(FRowCount, FDefaultRowHeight);
  }
  FermerPopupMontre();
  update();
  MettreAJourPlages();
  SizeChanged(AAncienColonnes, AAnciennesLignes);
}

// Keeps the counts and the individual sizes in step. If a resize or a SizeChanged override throws,
// the former counts come back, the same step runs again with them and the exception goes on to the
// caller. An override may therefore be called twice for one failed change.
void TZavCustomAbstractList::ChangerTaille(int32_t AColonnes, int32_t ALignes) {
  const int32_t anciennesColonnes = FColCount;
  const int32_t anciennesLignes = FRowCount;
  FColCount = AColonnes;
  FRowCount = ALignes;
  // Fixed zones that no longer fit are merged into the left one: 4 on the left and 2 on the right
  // with 5 columns become 5 and 0.
  if (FColCount < FFixedCols + FRightFixedCols) {
    FFixedCols = FColCount;
    FRightFixedCols = 0;
  }
  FFixedRows = std::min(FFixedRows, FRowCount);
  try {
    AppliquerTaille(anciennesColonnes, anciennesLignes);
  } catch (...) {
    FColCount = anciennesColonnes;
    FRowCount = anciennesLignes;
    AppliquerTaille(anciennesColonnes, anciennesLignes);
    throw;
  }
  update();
}

// Inserts (ANombre above 0) or removes (below 0) rows or columns at APosition, and lets sizes,
// current cell and anchor follow the entries they belong to. APosition may equal the count, which
// appends. The tests come before any change, so a refused call leaves the list as it was.
void TZavCustomAbstractList::ModifierLignesColonnes(int32_t APosition, int32_t ANombre,
                                                    bool ALignes) {
  if (ANombre == 0) {
    return;
  }
  const int32_t ancien = ALignes ? FRowCount : FColCount;
  if (APosition < 0 || APosition > ancien) {
    throw EInvalidListOperation("Index de grille hors limites");
  }
  // Computed in 64 bits, so that a very large ANombre cannot wrap round before the comparison with
  // KCompteMax.
  const int64_t nouveau = static_cast<int64_t>(ancien) + ANombre;
  // Removing 3 entries from position 8 of 10 would leave 7, less than the 8 that stand before the
  // position: there are not enough entries to remove.
  if (nouveau < APosition) {
    throw EInvalidListOperation("Trop de lignes ou colonnes supprimées");
  }
  if (nouveau > TEtendueListe::KCompteMax) {
    throw EInvalidListOperation("Grille trop grande pour l'opération");
  }
  // The removed entries are those from APosition on.
  const int32_t point = ANombre > 0 ? APosition : APosition - ANombre;
  // For a removal, point is the index just past the removed entries: 2 removed from 3 on give 5.
  // For an insertion it is APosition itself.
  if (ALignes) {
    if (FHauteurs.Existe()) {
      FHauteurs.Changer(point, ANombre, FDefaultRowHeight);
    }
  } else if (FLargeurs.Existe()) {
    FLargeurs.Changer(point, ANombre, FDefaultColWidth);
    if (FArretsTab.Existe()) {
      FArretsTab.Changer(point, ANombre, 1);
    }
  }
  const int32_t anciennesColonnes = FColCount;
  const int32_t anciennesLignes = FRowCount;
  // Tells where an index lands after the change. With 2 removed at 3, index 2 stays, 3 and 4 both
  // become 3, and 7 becomes 5; with 2 inserted at 3, index 3 becomes 5.
  const auto suivre = [&](int32_t AValeur) {
    if (AValeur < APosition) {
      return AValeur;
    }
    return ANombre < 0 && AValeur < APosition - ANombre ? APosition : AValeur + ANombre;
  };
  TListCoord courante = FCourante;
  TListCoord ancre = FAncre;
  if (ALignes) {
    FRowCount = static_cast<int32_t>(nouveau);
    FFixedRows = std::min(FFixedRows, FRowCount);
    courante.Y = suivre(courante.Y);
    ancre.Y = suivre(ancre.Y);
  } else {
    FColCount = static_cast<int32_t>(nouveau);
    if (FColCount < FFixedCols + FRightFixedCols) {
      FFixedCols = FColCount;
      FRightFixedCols = 0;
    }
    courante.X = suivre(courante.X);
    ancre.X = suivre(ancre.X);
  }
  // When the tail was removed, an index can end one past the last entry and is brought back to it.
  // An axis left empty gives 0.
  const auto limiter = [](TListCoord ACoord, int32_t AColonnes, int32_t ALignesTotales) {
    return TListCoord{std::clamp(ACoord.X, 0, std::max(0, AColonnes - 1)),
                      std::clamp(ACoord.Y, 0, std::max(0, ALignesTotales - 1))};
  };
  courante = limiter(courante, FColCount, FRowCount);
  FAncre = limiter(ancre, FColCount, FRowCount);
  update();
  MettreAJourPlages();
  SizeChanged(anciennesColonnes, anciennesLignes);
  // FCourante still holds the old cell here, so MoveCurrent can invalidate it and ask SelectCell
  // about the new one. The move takes the anchor along; the value given to FAncre above lasts when
  // the cell stays put. With no column left there is no cell to move to.
  if (courante != FCourante && FColCount > 0) {
    MoveCurrent(courante.X, courante.Y, true, false);
  }
}

namespace {

// An empty answer means that there is nothing to store: the sizes were not set one by one, or they
// all equal those of the ancestor. Equality is looked at only for equal counts, so an ancestor
// with another count gives the full list of values.
std::vector<int32_t> Decrire(const TEtendueListe& AEtendue, int32_t ACompte, int32_t ADefaut,
                             const TEtendueListe* AAncetre, int32_t ACompteAncetre,
                             int32_t ADefautAncetre) {
  if (!AEtendue.Existe()) {
    return {};
  }
  std::vector<int32_t> valeurs;
  valeurs.reserve(static_cast<size_t>(ACompte));
  for (int32_t i = 0; i < ACompte; ++i) {
    valeurs.push_back(AEtendue.Lire(i, ACompte, ADefaut));
  }
  if (AAncetre != nullptr && AAncetre->Existe() && ACompteAncetre == ACompte) {
    bool egales = true;
    for (int32_t i = 0; i < ACompte && egales; ++i) {
      egales = AAncetre->Lire(i, ACompte, ADefautAncetre) == valeurs[static_cast<size_t>(i)];
    }
    if (egales) {
      return {};
    }
  }
  return valeurs;
}

}  // namespace

std::vector<int32_t> TZavCustomAbstractList::DecrireColWidths(
    const TZavCustomAbstractList* AAncetre) const {
  return Decrire(FLargeurs, FColCount, FDefaultColWidth,
                 AAncetre != nullptr ? &AAncetre->FLargeurs : nullptr,
                 AAncetre != nullptr ? AAncetre->FColCount : 0,
                 AAncetre != nullptr ? AAncetre->FDefaultColWidth : 0);
}

std::vector<int32_t> TZavCustomAbstractList::DecrireRowHeights(
    const TZavCustomAbstractList* AAncetre) const {
  return Decrire(FHauteurs, FRowCount, FDefaultRowHeight,
                 AAncetre != nullptr ? &AAncetre->FHauteurs : nullptr,
                 AAncetre != nullptr ? AAncetre->FRowCount : 0,
                 AAncetre != nullptr ? AAncetre->FDefaultRowHeight : 0);
}

// The column count has to be set first: values beyond it are dropped, and columns beyond the
// values keep their width. Each value goes through SetColWidths, so it is raised to the minimum
// and sends its own notification.
void TZavCustomAbstractList::LireColWidths(const std::vector<int32_t>& AValeurs) {
  const int32_t compte = std::min(static_cast<int32_t>(AValeurs.size()), FColCount);
  for (int32_t i = 0; i < compte; ++i) {
    SetColWidths(i, AValeurs[static_cast<size_t>(i)]);
  }
}

// Works as LireColWidths does, except that heights have no minimum and are taken as given.
void TZavCustomAbstractList::LireRowHeights(const std::vector<int32_t>& AValeurs) {
  const int32_t compte = std::min(static_cast<int32_t>(AValeurs.size()), FRowCount);
  for (int32_t i = 0; i < compte; ++i) {
    SetRowHeights(i, AValeurs[static_cast<size_t>(i)]);
  }
}

void TZavCustomAbstractList::ReinitialiserCourante() {
  // The first cell after the fixed zones: 1 fixed column and 2 fixed rows give (1, 2).
  FTopLeft = {FFixedCols, FFixedRows};
  FCourante = FTopLeft;
  FAncre = FTopLeft;
  FCouranteMontree = false;
  FTexteParseur.clear();
  FTempsParseur = Horloge ? Horloge() : 0;
}

// --- Extents

void TZavCustomAbstractList::SetDefaultColWidth(int32_t AValeur) {
  // Individual widths go first, because GetColWidths would go on answering them in place of the
  // new default.
  FLargeurs.Liberer();
  FDefaultColWidth = std::max(AValeur, FDefaultMinColWidth);
  ColWidthsChanged();
  update();
}

void TZavCustomAbstractList::SetDefaultRowHeight(int32_t AValeur) {
  FHauteurs.Liberer();
  FDefaultRowHeight = AValeur;
  RowHeightsChanged();
  update();
}

void TZavCustomAbstractList::SetDefaultMinColWidth(int32_t AValeur) {
  if (FDefaultColWidth < FDefaultMinColWidth) {
    FDefaultColWidth = AValeur;
  }
  FDefaultMinColWidth = AValeur;
  // Relever works on stored widths. A list still on its default gets them by writing column 0 with
  // the width it already has.
  if (!FLargeurs.Existe() && FColCount > 0) {
    FLargeurs.Ecrire(0, FDefaultColWidth, FColCount, FDefaultColWidth);
  }
  FLargeurs.Relever(AValeur);
  ColWidthsChanged();
  update();
}

int32_t TZavCustomAbstractList::GetColWidths(int32_t AColonne) const {
  return FLargeurs.Lire(AColonne, FColCount, FDefaultColWidth);
}

// An index outside the list throws, whereas a width under the minimum is raised to it without a
// sign.
void TZavCustomAbstractList::SetColWidths(int32_t AColonne, int32_t ALargeur) {
  if (AColonne < 0 || AColonne >= FColCount) {
    throw EInvalidListOperation(KHorsLimites);
  }
  FLargeurs.Ecrire(AColonne, std::max(ALargeur, FDefaultMinColWidth), FColCount, FDefaultColWidth);
  ColWidthsChanged();
}

int32_t TZavCustomAbstractList::GetRowHeights(int32_t ALigne) const {
  return FHauteurs.Lire(ALigne, FRowCount, FDefaultRowHeight);
}

void TZavCustomAbstractList::SetRowHeights(int32_t ALigne, int32_t AHauteur) {
  if (ALigne < 0 || ALigne >= FRowCount) {
    throw EInvalidListOperation(KHorsLimites);
  }
  FHauteurs.Ecrire(ALigne, AHauteur, FRowCount, FDefaultRowHeight);
  RowHeightsChanged();
}

// The default is 1, so a column that was given no value of its own counts as a tab stop.
bool TZavCustomAbstractList::GetTabStops(int32_t AColonne) const {
  return FArretsTab.Lire(AColonne, FColCount, 1) != 0;
}

void TZavCustomAbstractList::SetTabStops(int32_t AColonne, bool AArret) {
  if (AColonne < 0 || AColonne >= FColCount) {
    throw EInvalidListOperation(KHorsLimites);
  }
  FArretsTab.Ecrire(AColonne, AArret ? 1 : 0, FColCount, 1);
}

// --- Look

void TZavCustomAbstractList::SetListLineWidth(int32_t AValeur) {
  FListLineWidth = AValeur;
  update();
}

void TZavCustomAbstractList::SetOptions(TListOptions AValeur) {
  FOptions = AValeur;
  update();
}

// SansSelection wins over AvecMultiSelec. Turning AvecCreation on gives a list without fixed rows
// one to hold the creation prompt, and SetFixedRows then resets the current cell. The test looks
// at the change from off to on: setting the option again while it is on does not bring back a
// fixed row removed since.
void TZavCustomAbstractList::SetZavOptions(TZavOptions AValeur) {
  if ((AValeur & SansSelection) != 0) {
    AValeur = static_cast<TZavOptions>(AValeur & ~AvecMultiSelec);
  }
  const bool creationAllumee = (AValeur & AvecCreation) != 0 && (FZavOptions & AvecCreation) == 0;
  FZavOptions = AValeur;
  if (creationAllumee && FFixedRows == 0) {
    SetFixedRows(1);
  }
}

void TZavCustomAbstractList::SetBorderStyle(TBorderStyle AValeur) {
  FBorderStyle = AValeur;
  update();
}

void TZavCustomAbstractList::SetColor(TColor AValeur) {
  FColor = AValeur;
  update();
}

void TZavCustomAbstractList::SetFixedColor(TColor AValeur) {
  FFixedColor = AValeur;
  update();
}

void TZavCustomAbstractList::SetCreateColor(TColor AValeur) {
  FCreateColor = AValeur;
  update();
}

void TZavCustomAbstractList::SetModeCouleursPerso(bool AValeur) {
  FModeCouleursPerso = AValeur;
  update();
}

// This getter and those below answer a stored colour in the custom mode and a general one outside
// it. Leaving the mode does not erase the stored colours; they return with it.
TColor TZavCustomAbstractList::CouleurSelection() const {
  return FModeCouleursPerso ? FCouleurSelection : clHighlight;
}
TColor TZavCustomAbstractList::CouleurFondVide() const {
  return FModeCouleursPerso ? FCouleurFondVide : FColor;
}
TColor TZavCustomAbstractList::CouleurLignes() const {
  return FModeCouleursPerso ? FCouleurLignes : 0xC0C0C0;
}
TColor TZavCustomAbstractList::CouleurLignesFixes() const {
  return FModeCouleursPerso ? FCouleurLignesFixes : 0;
}
TColor TZavCustomAbstractList::CouleurTexteTitre(TColor ACouleurPolice) const {
  return FModeCouleursPerso ? FCouleurTexteTitre : ACouleurPolice;
}
TColor TZavCustomAbstractList::CouleurTexteCreation(TColor ACouleurPolice) const {
  return FModeCouleursPerso ? FCouleurTexteCreation : ACouleurPolice;
}

// A colour set outside the custom mode is not kept.
void TZavCustomAbstractList::FixerCouleurPerso(TColor& AChamp, TColor AValeur) {
  if (FModeCouleursPerso) {
    AChamp = AValeur;
    update();
  }
}

void TZavCustomAbstractList::SetCouleurSelection(TColor AValeur) {
  FixerCouleurPerso(FCouleurSelection, AValeur);
}
void TZavCustomAbstractList::SetCouleurFondVide(TColor AValeur) {
  FixerCouleurPerso(FCouleurFondVide, AValeur);
}
void TZavCustomAbstractList::SetCouleurLignes(TColor AValeur) {
  FixerCouleurPerso(FCouleurLignes, AValeur);
}
void TZavCustomAbstractList::SetCouleurLignesFixes(TColor AValeur) {
  FixerCouleurPerso(FCouleurLignesFixes, AValeur);
}
void TZavCustomAbstractList::SetCouleurTexteTitre(TColor AValeur) {
  FixerCouleurPerso(FCouleurTexteTitre, AValeur);
}
void TZavCustomAbstractList::SetCouleurTexteCreation(TColor AValeur) {
  FixerCouleurPerso(FCouleurTexteCreation, AValeur);
}

// --- Geometry

int32_t TZavCustomAbstractList::LargeurLigneHorz() const {
  return (FOptions & (goFixedVertLine | goVertLine)) != 0 ? FListLineWidth : 0;
}

int32_t TZavCustomAbstractList::LargeurLigneVert() const {
  return (FOptions & (goFixedHorzLine | goHorzLine)) != 0 ? FListLineWidth : 0;
}

// Each column counts with the line after it: widths of 20 and 30 with a line of 1 give 52, which
// is also the first pixel of the scrolling part.
int32_t TZavCustomAbstractList::LimiteFixeColonnes() const {
  int32_t limite = 0;
  for (int32_t colonne = 0; colonne < FFixedCols; ++colonne) {
    limite += GetColWidths(colonne) + LargeurLigneHorz();
  }
  return limite;
}

int32_t TZavCustomAbstractList::LimiteFixeLignes() const {
  int32_t limite = 0;
  for (int32_t ligne = 0; ligne < FFixedRows; ++ligne) {
    limite += GetRowHeights(ligne) + LargeurLigneVert();
  }
  return limite;
}

// The widget has no frame of its own: the client width is its width less the vertical bar.
int32_t TZavCustomAbstractList::DebutFixesDroite(int32_t ALargeurClient,
                                                 int32_t ALimiteFixe) const {
  // Works back from the right edge, taking off each right fixed column with its line. Outside the
  // custom mode, a client width of 300, a line of 1 and widths of 60 and 80 give 300 - 61 - 81 =
  // 158.
  const int32_t ligne = LargeurLigneHorz();
  int32_t debut = ALargeurClient + (FModeCouleursPerso ? ligne : 0);
  for (int32_t colonne = FColCount - FRightFixedCols; colonne < FColCount; ++colonne) {
    const int32_t place = GetColWidths(colonne) + ligne;
    // A column that would reach the left fixed zone ends the loop; neither it nor those after it
    // take any room.
    if (place >= debut - ALimiteFixe) {
      break;
    }
    debut -= place;
  }
  return debut;
}

// Gives, for each axis, where the fixed part ends, the last cell that fits whole and the pixel
// where the grid stops. DerniereVisible begins at the first scrolled cell and keeps that value
// even when this cell does not fit.
TInfosDessin TZavCustomAbstractList::CalculerInfosDessin(int32_t ALargeur, int32_t AHauteur) const {
  TInfosDessin infos;
  TInfosAxe& horz = infos.Horz;
  horz.LargeurLigne = LargeurLigneHorz();
  horz.Premiere = FTopLeft.X;
  horz.Compte = FColCount;
  horz.NombreFixes = FFixedCols;
  horz.TailleClient = ALargeur;
  horz.LimiteFixe = LimiteFixeColonnes();
  horz.DebutFixesDroite = DebutFixesDroite(LargeurClient(), horz.LimiteFixe);
  horz.DerniereVisible = horz.Premiere;
  horz.LimiteVisible = horz.LimiteFixe;
  horz.LimiteGrille = horz.LimiteFixe;
  for (int32_t colonne = horz.Premiere, somme = horz.LimiteFixe;
       colonne < FColCount - FRightFixedCols; ++colonne) {
    somme += GetColWidths(colonne) + horz.LargeurLigne;
    // With a fixed limit of 50, the right part at 200, and columns of 70 with a line of 1, the
    // sums are 121, 192 and 263. Two columns fit, LimiteVisible is 192 and the third is marked
    // partial, so the grid reaches the full width.
    if (somme > horz.DebutFixesDroite) {
      horz.LimiteGrille = ALargeur;
      horz.SuivantePartielle = true;
      break;
    }
    horz.DerniereVisible = colonne;
    horz.LimiteVisible = somme;
    horz.LimiteGrille = somme;
  }

  TInfosAxe& vert = infos.Vert;
  vert.LargeurLigne = LargeurLigneVert();
  vert.Premiere = FTopLeft.Y;
  vert.Compte = FRowCount;
  vert.NombreFixes = FFixedRows;
  vert.TailleClient = AHauteur;
  vert.LimiteFixe = LimiteFixeLignes();
  vert.DerniereVisible = vert.Premiere;
  vert.LimiteVisible = vert.LimiteFixe;
  vert.LimiteGrille = vert.LimiteFixe;
  for (int32_t ligne = vert.Premiere, somme = vert.LimiteFixe; ligne < FRowCount; ++ligne) {
    somme += GetRowHeights(ligne) + vert.LargeurLigne;
    // The line under the last row may fall outside the area: with a height of 100 and a line of 1,
    // a sum of 101 still counts as a whole row.
    if (somme > AHauteur + vert.LargeurLigne) {
      vert.LimiteGrille = AHauteur;
      vert.SuivantePartielle = true;
      break;
    }
    vert.DerniereVisible = ligne;
    vert.LimiteVisible = somme;
    vert.LimiteGrille = somme;
  }
  return infos;
}

TListCoord TZavCustomAbstractList::CelluleSousPoint(int32_t AX, int32_t AY) const {
  const TListCoord dehors{-1, -1};
  if (AX < 0 || AY < 0 || AX >= LargeurClient() || AY >= HauteurClient()) {
    return dehors;
  }
  const TInfosDessin infos = CalculerInfosDessin();
  // Answers the first index whose end, line included, lies beyond the point, so a line belongs to
  // the cell before it. From pixel 0, with columns of 64 and a line of 1, x = 64 hits the first
  // column and x = 65 the second. A point past the last cell gives -1.
  const auto chercher = [](int32_t APoint, int32_t ADebut, int32_t AFin, int32_t APixel,
                           int32_t ALigne, const auto& ATaille) {
    for (int32_t rang = ADebut; rang < AFin; ++rang) {
      APixel += ATaille(rang) + ALigne;
      if (APixel > APoint) {
        return rang;
      }
    }
    return -1;
  };
  const auto largeur = [this](int32_t AColonne) { return GetColWidths(AColonne); };
  const auto hauteur = [this](int32_t ALigne) { return GetRowHeights(ALigne); };
  const TInfosAxe& horz = infos.Horz;
  int32_t colonne = -1;
  if (AX < horz.LimiteFixe) {
    colonne = chercher(AX, 0, FFixedCols, 0, horz.LargeurLigne, largeur);
  } else if (AX >= horz.DebutFixesDroite && FRightFixedCols > 0) {
    colonne = chercher(AX, FColCount - FRightFixedCols, FColCount, horz.DebutFixesDroite,
                       horz.LargeurLigne, largeur);
  } else {
    // Columns scrolled away take no pixels, so the search starts at FTopLeft.X and not at the
    // first column after the fixed ones.
    colonne = chercher(AX, FTopLeft.X, FColCount - FRightFixedCols, horz.LimiteFixe,
                       horz.LargeurLigne, largeur);
  }
  const TInfosAxe& vert = infos.Vert;
  const int32_t ligne =
      AY < vert.LimiteFixe
          ? chercher(AY, 0, FFixedRows, 0, vert.LargeurLigne, hauteur)
          : chercher(AY, FTopLeft.Y, FRowCount, vert.LimiteFixe, vert.LargeurLigne, hauteur);
  // A miss on one axis counts as a miss on both, so a caller never receives half a cell.
  if (colonne < 0 || ligne < 0) {
    return dehors;
  }
  return {colonne, ligne};
}

void TZavCustomAbstractList::CelluleSousPoint(int32_t AX, int32_t AY, int32_t& AColonne,
                                              int32_t& ALigne) const {
  const TListCoord cellule = CelluleSousPoint(AX, AY);
  AColonne = cellule.X;
  ALigne = cellule.Y;
}

// Left pixel of a column, counted from the start of the zone that holds it. 0 has two meanings:
// the true place of a first column, and the answer for a scrolling column that is out of view.
// RectBlocAvec depends on this second meaning.
int32_t TZavCustomAbstractList::GaucheColonne(const TInfosAxe& AHorz, int32_t AColonne) const {
  int32_t debut = FTopLeft.X;
  int32_t pixel = AHorz.LimiteFixe;
  if (AColonne < FFixedCols) {
    debut = 0;
    pixel = 0;
  } else if (AColonne >= FColCount - FRightFixedCols) {
    debut = FColCount - FRightFixedCols;
    pixel = AHorz.DebutFixesDroite;
  } else if (AColonne < FTopLeft.X) {
    return 0;
  }
  for (int32_t colonne = debut; colonne < AColonne; ++colonne) {
    pixel += GetColWidths(colonne) + AHorz.LargeurLigne;
    // Right fixed columns are exempt from this test, since they lie beyond DebutFixesDroite by
    // nature.
    if (AColonne < FColCount - FRightFixedCols && pixel > AHorz.DebutFixesDroite) {
      return 0;
    }
  }
  return pixel;
}

// Follows the convention of GaucheColonne, 0 included, with the bottom of the client area as the
// limit. There is no fixed zone at the bottom.
int32_t TZavCustomAbstractList::HautLigne(const TInfosAxe& AVert, int32_t ALigne) const {
  int32_t debut = FTopLeft.Y;
  int32_t pixel = AVert.LimiteFixe;
  if (ALigne < FFixedRows) {
    debut = 0;
    pixel = 0;
  } else if (ALigne < FTopLeft.Y) {
    return 0;
  }
  for (int32_t ligne = debut; ligne < ALigne; ++ligne) {
    pixel += GetRowHeights(ligne) + AVert.LargeurLigne;
    if (pixel > AVert.TailleClient) {
      return 0;
    }
  }
  return pixel;
}

// Gives the pixels of a block of cells, both ends included, cut to what is in view. A block that
// begins before the scroll position is shortened to FTopLeft, and one that runs past the last
// visible cell stops there, or on the partial cell after it. A reversed block, or one scrolled
// away entirely, gives an empty rectangle.
QRect TZavCustomAbstractList::RectBlocAvec(const TInfosDessin& AInfos, int32_t AGauche,
                                           int32_t AHaut, int32_t ADroite, int32_t ABas,
                                           bool AAvecLignes) const {
  const TInfosAxe& horz = AInfos.Horz;
  const TInfosAxe& vert = AInfos.Vert;
  if (ADroite < AGauche || ABas < AHaut || AGauche > horz.DerniereVisible + 1 ||
      AHaut > vert.DerniereVisible + 1) {
    return {};
  }
  const bool gaucheDefilante = AGauche >= FFixedCols && AGauche < FColCount - FRightFixedCols;
  if (gaucheDefilante && AGauche < FTopLeft.X) {
    if (ADroite < FTopLeft.X) {
      return {};
    }
    AGauche = FTopLeft.X;
  }
  if (AHaut >= FFixedRows && AHaut < FTopLeft.Y) {
    if (ABas < FTopLeft.Y) {
      return {};
    }
    AHaut = FTopLeft.Y;
  }
  if (ADroite > horz.DerniereVisible && ADroite < FColCount - FRightFixedCols) {
    ADroite = horz.SuivantePartielle ? horz.DerniereVisible + 1 : horz.DerniereVisible;
  }
  if (ABas > vert.DerniereVisible) {
    ABas = vert.SuivantePartielle ? vert.DerniereVisible + 1 : vert.DerniereVisible;
  }
  const int32_t gauche = GaucheColonne(horz, AGauche);
  int32_t droiteGauche = GaucheColonne(horz, ADroite);
  // A 0 here may mean an end that is out of view; the start then stands in for it. For a block
  // that truly begins at pixel 0 the replacement changes nothing.
  droiteGauche = droiteGauche == 0 ? gauche : droiteGauche;
  int32_t droite = std::min(droiteGauche + GetColWidths(ADroite), horz.TailleClient);
  const int32_t haut = HautLigne(vert, AHaut);
  int32_t basHaut = HautLigne(vert, ABas);
  basHaut = basHaut == 0 ? haut : basHaut;
  int32_t bas = basHaut + GetRowHeights(ABas);
  // Invalidation asks for the lines so that they are repainted with their cells; RectCellule
  // leaves them out and gives the cell's own area.
  if (AAvecLignes) {
    droite += horz.LargeurLigne;
    bas += vert.LargeurLigne;
  }
  bas = std::min(bas, vert.TailleClient);
  if (droite <= gauche || bas <= haut) {
    return {};
  }
  return {gauche, haut, droite - gauche, bas - haut};
}

QRect TZavCustomAbstractList::RectBloc(int32_t AGauche, int32_t AHaut, int32_t ADroite,
                                       int32_t ABas, bool AAvecLignes) const {
  return RectBlocAvec(CalculerInfosDessin(), AGauche, AHaut, ADroite, ABas, AAvecLignes);
}

QRect TZavCustomAbstractList::RectCellule(int32_t AColonne, int32_t ALigne) const {
  return RectBloc(AColonne, ALigne, AColonne, ALigne, false);
}

QRect TZavCustomAbstractList::RectCelluleEcran(int32_t AColonne, int32_t ALigne) const {
  const QRect rect = RectCellule(AColonne, ALigne);
  return rect.translated(mapToGlobal(QPoint(0, 0)));
}

// Fixed columns are not counted. The answer is at least 1, since DerniereVisible is never less
// than FTopLeft.X, so a first column too wide to fit still counts.
int32_t TZavCustomAbstractList::VisibleColCount() const {
  return CalculerInfosDessin().Horz.DerniereVisible - FTopLeft.X + 1;
}

int32_t TZavCustomAbstractList::VisibleRowCount() const {
  return CalculerInfosDessin().Vert.DerniereVisible - FTopLeft.Y + 1;
}

// --- Selection and current cell

uint32_t TZavCustomAbstractList::GetLigneSelectionnee(int32_t AIndex) const {
  if (AIndex <= 0 || AIndex > FSelection.Count()) {
    return 0;
  }
  return FSelection.GetVal(AIndex - 1);
}

// A cell outside the list throws, while a refusal by SelectCell leaves everything as it was and
// tells the caller nothing. Without goRangeSelect the anchor follows whatever AMoveAnchor says, so
// the block between the two is a single cell.
void TZavCustomAbstractList::MoveCurrent(int32_t AColonne, int32_t ALigne, bool AMoveAnchor,
                                         bool /*AShow*/) {
  if (AColonne < 0 || AColonne >= FColCount || ALigne < 0 || ALigne >= FRowCount) {
    throw EInvalidListOperation(KHorsLimites);
  }
  if (!SelectCell(AColonne, ALigne)) {
    return;
  }
  const TListCoord ancienne = FCourante;
  const TListCoord ancienneAncre = FAncre;
  FCourante = {AColonne, ALigne};
  FCouranteMontree = true;
  if (AMoveAnchor || (FOptions & goRangeSelect) == 0) {
    FAncre = FCourante;
  }
  // The old and the new highlighted blocks hold every cell that changed.
  InvaliderBloc(std::min(ancienne.X, ancienneAncre.X), std::min(ancienne.Y, ancienneAncre.Y),
                std::max(ancienne.X, ancienneAncre.X), std::max(ancienne.Y, ancienneAncre.Y));
  InvaliderBloc(std::min(FCourante.X, FAncre.X), std::min(FCourante.Y, FAncre.Y),
                std::max(FCourante.X, FAncre.X), std::max(FCourante.Y, FAncre.Y));
  InvaliderCellule(ancienne.X, ancienne.Y);
  InvaliderCellule(FCourante.X, FCourante.Y);
}

// OnClick is called even if SelectCell refused the cell, since MoveCurrent does not report it. An
// exception for a bad index leaves before the event.
void TZavCustomAbstractList::FocusCell(int32_t AColonne, int32_t ALigne, bool AMoveAnchor) {
  MoveCurrent(AColonne, ALigne, AMoveAnchor, true);
  if (OnClick) {
    OnClick(this);
  }
}

// --- Invalidation

void TZavCustomAbstractList::InvaliderCellule(int32_t AColonne, int32_t ALigne) {
  InvaliderBloc(AColonne, ALigne, AColonne, ALigne);
}

void TZavCustomAbstractList::InvaliderLigne(int32_t ALigne) {
  InvaliderBloc(0, ALigne, FColCount - 1, ALigne);
}

void TZavCustomAbstractList::InvaliderBloc(int32_t AGauche, int32_t AHaut, int32_t ADroite,
                                           int32_t ABas) {
  const QRect rect = RectBloc(AGauche, AHaut, ADroite, ABas, true);
  // A block that is out of view gives an empty rectangle and asks for no repaint.
  if (!rect.isEmpty()) {
    update(rect);
  }
}

void TZavCustomAbstractList::InvaliderLignes(const TypeEnsembleCardinal& ANumeros) {
  for (const uint32_t numero : ANumeros) {
    // Turns a selection number into a row index: with 2 fixed rows, number 1 is row 2 and number 0
    // is row 1, the last fixed one.
    InvaliderLigne(static_cast<int32_t>(numero) + FFixedRows - 1);
  }
}

// --- Painting

namespace {

// The list's font and its colour.
TColor CouleurPoliceDe(const QWidget& AControle) {
  const QColor couleur = AControle.palette().color(QPalette::WindowText);
  // Red sits in the lowest byte and blue in the third: red 255, green 128 and blue 0 give
  // 0x0080FF.
  return couleur.red() | couleur.green() << 8 | couleur.blue() << 16;
}

}  // namespace

void TZavCustomAbstractList::paintEvent(QPaintEvent* AEvenement) {
  QPainter peintre(this);
  TCanevasQt canevas(peintre);
  // Both pointers refer to objects that live no longer than this event. They are reset right after
  // Peindre, because a later use would reach a canvas and a region that are gone.
  FCanevasPeinture = &canevas;
  FRegionPeinte = &AEvenement->region();
  Peindre(LargeurClient(), HauteurClient());
  FCanevasPeinture = nullptr;
  FRegionPeinte = nullptr;
  // Comes after Peindre, so that the white covers what the cell had drawn.
  if (FEditionModale && FCelluleBlanche.X >= 0) {
    peintre.fillRect(RectCellule(FCelluleBlanche.X, FCelluleBlanche.Y), Qt::white);
  }
  if (FLigneVisible) {
    // Exclusive-or: the line shows on any background.
    peintre.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    peintre.fillRect(FLigne, QBrush(Qt::white, Qt::Dense4Pattern));
    peintre.setCompositionMode(QPainter::CompositionMode_SourceOver);
  }
  if (FBarreHorzMontree && FBarreVertMontree) {
    // The corner between the two bars belongs to neither.
    peintre.fillRect(LargeurClient(), HauteurClient(), width() - LargeurClient(),
                     height() - HauteurClient(), palette().color(QPalette::Window));
  }
}

bool TZavCustomAbstractList::event(QEvent* AEvenement) {
  // Answering true ends the event here, so Qt shows no tooltip.
  if (AEvenement->type() == QEvent::ToolTip && !FShowHint) {
    return true;
  }
  return QWidget::event(AEvenement);
}

void TZavCustomAbstractList::SupprimerHints() {
  // A second call has to leave at once: it would save the false set by the first, and RendreHints
  // would then leave the hints off.
  if (FHintsSupprimes) {
    return;
  }
  FHintsSupprimes = true;
  FShowHintSauve = FShowHint;
  FShowHint = false;
  // The tooltip text is erased and not saved; RendreHints gives back FShowHint alone.
  setToolTip(QString());
  QToolTip::hideText();
}

void TZavCustomAbstractList::RendreHints() {
  if (!FHintsSupprimes) {
    return;
  }
  FHintsSupprimes = false;
  FShowHint = FShowHintSauve;
}

// Decides which cells are worth drawing. An export, or a drawing made outside paintEvent, has no
// region to compare with and takes all cells.
bool TZavCustomAbstractList::RectVisible(const QRect& ARect) const {
  return FCanevasExport != nullptr || FRegionPeinte == nullptr || FRegionPeinte->intersects(ARect);
}

void TZavCustomAbstractList::Peindre(int32_t ALargeur, int32_t AHauteur) {
  // Runs before the geometry is computed, so a handler may still change counts or sizes and have
  // them drawn.
  if (SurAfficherInfos) {
    SurAfficherInfos(this);
  }
  TCanevasListe* canevas = Canevas();
  if (canevas == nullptr) {
    return;
  }
  const TInfosDessin infos = CalculerInfosDessin(ALargeur, AHauteur);
  const int32_t hf = infos.Horz.LimiteFixe;
  const int32_t vf = infos.Vert.LimiteFixe;
  const int32_t rs = infos.Horz.DebutFixesDroite;
  const int32_t hg = infos.Horz.LimiteGrille;
  const int32_t vg = infos.Vert.LimiteGrille;
  // The zone limits exclude their right and bottom ends, whereas QRect takes a width and a height.
  const auto rect = [](int32_t AGauche, int32_t AHaut, int32_t ADroite, int32_t ABas) {
    return QRect(AGauche, AHaut, ADroite - AGauche, ABas - AHaut);
  };
  const bool fixesV = (FOptions & goFixedVertLine) != 0;
  const bool fixesH = (FOptions & goFixedHorzLine) != 0;
  const TColor lignesFixes = CouleurLignesFixes();
  // A grey list would hide grey lines: they darken.
  const TColor lignesDonnees = FColor == clSilver ? clGray : CouleurLignes();
  const int32_t droiteFixes = FColCount - FRightFixedCols;
  // In order: the top left corner, the titles of the scrolling columns, the left fixed columns,
  // the data, then the two right fixed parts. The last value of each is the x of its first cell,
  // moved left by FDecalageColonne where columns scroll. The right parts come last: a partial data
  // column is drawn at its full width and runs past rs, and their cells then cover the overflow.
  const TZone zones[] = {
      {0, 0, rect(0, 0, hf, vf), FFixedColor, gdFixed, fixesV, fixesH, lignesFixes, 0},
      {FTopLeft.X, 0, rect(hf, 0, rs, vf), FFixedColor, gdFixed, fixesV, fixesH, lignesFixes,
       hf - FDecalageColonne},
      {0, FTopLeft.Y, rect(0, vf, hf, vg), FFixedColor, gdFixed, fixesV, fixesH, lignesFixes, 0},
      {FTopLeft.X, FTopLeft.Y, rect(hf, vf, rs, vg), FColor, 0, (FOptions & goVertLine) != 0,
       (FOptions & goHorzLine) != 0, lignesDonnees, hf - FDecalageColonne},
      {droiteFixes, 0, rect(rs, 0, hg, vf), FFixedColor, gdFixed, fixesV, fixesH, lignesFixes, rs},
      {droiteFixes, FTopLeft.Y, rect(rs, vf, hg, vg), FFixedColor, gdFixed, fixesV, fixesH,
       lignesFixes, rs},
  };
  // All lines go before the cells, so what a cell draws over the grid stays on top.
  for (const TZone& zone : zones) {
    PeindreLignes(infos, zone);
  }
  for (const TZone& zone : zones) {
    PeindreCellules(infos, zone);
  }
  // Qt does not clear the widget, so the space without cells is filled here: the band between the
  // last scrolling column and the right part, then the strip under the last row.
  canevas->CouleurBrosse = CouleurFondVide();
  if (hg < rs) {
    canevas->FillRect(rect(hg, 0, rs, vg));
  }
  if (vg < AHauteur) {
    canevas->FillRect(rect(0, vg, ALargeur, AHauteur));
  }
  // The prompt is drawn over cells that are already painted, so it has to come at the end.
  if (FModeCouleursPerso && (FZavOptions & AvecCreation) != 0 &&
      FOperationEnCours != AvecCreation) {
    PeindreInviteCreation(infos);
  }
}

void TZavCustomAbstractList::PeindreLignes(const TInfosDessin& AInfos, const TZone& AZone) {
  const int32_t ligneH = AInfos.Horz.LargeurLigne;
  const int32_t ligneV = AInfos.Vert.LargeurLigne;
  const QRect& zone = AZone.Rect;
  if ((ligneH == 0 && ligneV == 0) || zone.width() <= 0 || zone.height() <= 0) {
    return;
  }
  TCanevasListe* canevas = Canevas();
  canevas->Stylo.Epaisseur = ligneH;
  const int32_t droite = zone.left() + zone.width();
  const int32_t bas = zone.top() + zone.height();
  const auto verticales = [&] {
    // A line that the zone does not show is drawn all the same, in the background colour: the gap
    // exists on the whole axis and would otherwise keep old pixels.
    canevas->Stylo.Couleur = AZone.LignesVerticales ? AZone.CouleurLignes : AZone.Fond;
    int32_t colonne = AZone.PremiereColonne;
    // Half the thickness puts the pen in the middle of the gap: after a column of 64 from pixel 0,
    // a line of 3 is centred on x = 65 and covers 64 to 66.
    int32_t x = zone.left() + GetColWidths(colonne) + ligneH / 2;
    do {
      canevas->Polyline({{x, zone.top()}, {x, bas}});
      ++colonne;
      x += GetColWidths(colonne) + ligneH;
    } while (x <= droite);
  };
  const auto horizontales = [&] {
    canevas->Stylo.Couleur = AZone.LignesHorizontales ? AZone.CouleurLignes : AZone.Fond;
    int32_t ligne = AZone.PremiereLigne;
    int32_t y = zone.top() + GetRowHeights(ligne) + ligneV / 2;
    do {
      canevas->Polyline({{zone.left(), y}, {droite, y}});
      ++ligne;
      y += GetRowHeights(ligne) + ligneV;
    } while (y <= bas);
  };
  // The set drawn last wins where lines cross. Visible vertical lines therefore come last, while
  // hidden ones go first, so that their background colour does not cut the horizontal lines.
  if (AZone.LignesVerticales) {
    horizontales();
    verticales();
  } else {
    verticales();
    horizontales();
  }
}

// Walks the rows and columns of one zone and draws the cells that touch the painted region. The
// data cursor follows the rows, and its position is saved and restored separately for each zone.
void TZavCustomAbstractList::PeindreCellules(const TInfosDessin& AInfos, const TZone& AZone) {
  // Without right fixed columns their two zones start at FColCount; leaving here also keeps the
  // data cursor from being moved for nothing.
  if (AZone.PremiereColonne >= FColCount) {
    return;
  }
  const int32_t droite = AZone.Rect.left() + AZone.Rect.width();
  const int32_t bas = AZone.Rect.top() + AZone.Rect.height();
  bool sauve = false;
  for (int32_t ligne = AZone.PremiereLigne, haut = AZone.Rect.top();
       ligne < FRowCount && haut < bas; ++ligne) {
    if (ligne >= FFixedRows || FFixedRows == 0) {
      // Called before the region test and for each data row of the zone, even one that draws no
      // cell. The cursor advances row by row and would otherwise fall behind the row being drawn.
      AvancerCurseurDonnees(sauve, {AZone.PremiereColonne, ligne});
    }
    const int32_t hauteur = GetRowHeights(ligne);
    for (int32_t colonne = AZone.PremiereColonne, gauche = AZone.DebutCellules;
         colonne < FColCount && gauche < droite; ++colonne) {
      const QRect rect(gauche, haut, GetColWidths(colonne), hauteur);
      // Skipping a cell saves its drawing only; its width is still added below, so the next cells
      // keep their place.
      if (RectVisible(rect)) {
        PeindreCellule(colonne, ligne, rect, AZone);
      }
      gauche += rect.width() + AInfos.Horz.LargeurLigne;
    }
    haut += hauteur + AInfos.Vert.LargeurLigne;
  }
  // The save happens on the first data row, so a zone made of fixed rows alone has nothing to
  // restore.
  if (sauve && SurRestaurerPointeurs) {
    SurRestaurerPointeurs(this);
  }
}

// The first data row of a zone saves the position and goes to that row; each later one moves on by
// a step. ASauve belongs to the caller, who reads it afterwards to know whether a restore is due.
// Each handler is optional.
void TZavCustomAbstractList::AvancerCurseurDonnees(bool& ASauve, TListCoord ACellule) {
  if (!ASauve) {
    ASauve = true;
    if (SurSauverPointeurs) {
      SurSauverPointeurs(this);
    }
    if (SurAccederAuPremier) {
      SurAccederAuPremier(this, ACellule);
    }
  } else if (SurAvancer) {
    SurAvancer(this, ACellule);
  }
}

void TZavCustomAbstractList::PeindreCellule(int32_t AColonne, int32_t ALigne, const QRect& ARect,
                                            const TZone& AZone) {
  TCanevasListe* canevas = Canevas();
  TListZavDrawState etat = AZone.Etat;
  // The last fixed row gets 0 and the rows after it count from 1: with 2 fixed rows, row 1 is 0
  // and row 2 is 1. That last fixed row can thus show as selected too. Rows above it are kept out,
  // since a negative number would turn into a huge unsigned one.
  const int32_t numero = ALigne - FFixedRows + 1;
  if (ALigne >= FFixedRows - 1 && numero >= 0 && (FZavOptions & SansSelection) == 0 &&
      FSelection.Contains(static_cast<uint32_t>(numero))) {
    etat |= gdSelected;
  }
  const bool creation = EstLigneCreation(ALigne);
  TColor fond = CouleurSelection();
  TColor texte = clHighlightText;
  if (DefaulTZavDrawing) {
    const TColor couleurPolice = CouleurPoliceDe(*this);
    canevas->Police = font();
    texte = AColonne >= FFixedCols && (ALigne >= FFixedRows || creation)
                ? couleurPolice
                : CouleurTexteTitre(couleurPolice);
    // Selection comes before the creation row, and the creation row before the zone's background.
    // The background needs no assignment in this branch, as fond began with the selection colour.
    // Fixed columns of a selected row fall through to the other branches and keep their own look,
    // although their state still carries gdSelected.
    if ((etat & gdSelected) != 0 && AColonne >= FFixedCols &&
        AColonne < FColCount - FRightFixedCols) {
      texte = clHighlightText;
    } else if (creation) {
      fond = FCreateColor;
      texte = CouleurTexteCreation(couleurPolice);
    } else {
      fond = AZone.Fond;
    }
    canevas->CouleurPolice = texte;
    canevas->CouleurBrosse = fond;
    if (!SansFillRectImpose) {
      canevas->FillRect(ARect);
    }
  }
  // DrawCell may change this copy. The light edge below follows the changed rectangle, while the
  // place of the next cell does not depend on it.
  QRect rect = ARect;
  DrawCell(AColonne, ALigne, rect, etat);
  if (DefaulTZavDrawing && Ctl3D && (etat & gdFixed) != 0 && !creation) {
    canevas->Stylo.Couleur = clBtnHighlight;
    canevas->Stylo.Epaisseur = 1;
    const int32_t gauche = rect.left();
    const int32_t haut = rect.top();
    const int32_t droite = rect.left() + rect.width();
    const int32_t bas = rect.top() + rect.height();
    // The left side of the edge is drawn in each column when fixed vertical lines are on,
    // otherwise only in the zone's first column. The other columns then start one pixel earlier,
    // so that their top edges meet across a one-pixel gap.
    if ((FOptions & goFixedVertLine) != 0 || AColonne == AZone.PremiereColonne) {
      canevas->Polyline({{gauche, bas - 1}, {gauche, haut}, {droite, haut}});
    } else {
      canevas->Polyline({{gauche - 1, haut}, {droite, haut}});
    }
  }
  if (DefaulTZavDrawing) {
    // DrawCell may have left other colours on the canvas; those of the cell are put back.
    canevas->CouleurBrosse = fond;
    canevas->CouleurPolice = texte;
  }
}

// Writes the prompt across the last fixed row, from the left edge over the columns, so it needs at
// least one fixed row. The long label is preferred when it fits, and the short one serves
// otherwise.
void TZavCustomAbstractList::PeindreInviteCreation(const TInfosDessin& AInfos) {
  if (LibelleCreationCourt.isEmpty() && LibelleCreationLong.isEmpty()) {
    return;
  }
  TCanevasListe* canevas = Canevas();
  const int32_t ligne = FFixedRows - 1;
  const int32_t haut = HautLigne(AInfos.Vert, ligne);
  // If the last scrolling column is shown whole, the prompt ends with it; if not, it runs to the
  // edge of the client area.
  const bool derniereVisible = AInfos.Horz.DerniereVisible >= FColCount - FRightFixedCols - 1 &&
                               !AInfos.Horz.SuivantePartielle;
  const int32_t droite =
      (derniereVisible ? AInfos.Horz.LimiteVisible : AInfos.Horz.TailleClient) - 1;
  const QRect rect(0, haut, droite, GetRowHeights(ligne));
  const QFont ancienne = canevas->Police;
  canevas->CouleurBrosse = FCreateColor;
  canevas->Police = font();
  // The bold font has to be set before TextWidth measures the long label, or a text that is too
  // wide could pass the test.
  canevas->Police.setBold(true);
  canevas->CouleurPolice = CouleurTexteCreation(CouleurPoliceDe(*this));
  const auto formater = [](const QString& ATexte) { return QStringLiteral("< %1 >").arg(ATexte); };
  QString texte = formater(LibelleCreationCourt);
  if (!LibelleCreationLong.isEmpty()) {
    const QString longue = formater(LibelleCreationLong);
    if (canevas->TextWidth(longue) < rect.width()) {
      texte = longue;
    }
  }
  canevas->FillRect(rect);
  // A prompt wider than the row is cut at its end.
  canevas->TextRect(rect.adjusted(3, 2, -3, 0), rect.left() + 3, rect.top() + 2, texte);
  canevas->Police = ancienne;
}

// --- Notifications

bool TZavCustomAbstractList::EditionPossible() {
  return (FZavOptions & (AvecCreation | AvecModification)) != 0;
}

// Without a handler the answer is false: the caller is told that nothing was created.
bool TZavCustomAbstractList::Creation() {
  return SurCreation ? SurCreation(this) : false;
}

void TZavCustomAbstractList::Modification() {
  if (SurModification) {
    SurModification(this);
  }
}

void TZavCustomAbstractList::Suppression() {
  if (SurSuppression) {
    SurSuppression(this);
  }
}

void TZavCustomAbstractList::Deplacement(Qt::MouseButton ABouton, Qt::KeyboardModifiers AShift,
                                         int32_t AX, int32_t AY) {
  if (SurDeplacement) {
    SurDeplacement(this, ABouton, AShift, AX, AY);
  }
}

void TZavCustomAbstractList::PreTopLeftChanged(TListCoord /*AAncien*/, TListCoord /*ANouveau*/) {}

bool TZavCustomAbstractList::AccepteTouche(int /*ATouche*/, Qt::KeyboardModifiers /*AShift*/) {
  return true;
}

void TZavCustomAbstractList::RowMoved(int32_t /*ADe*/, int32_t /*AVers*/) {}

// Accepts any cell by default. An override that answers false makes MoveCurrent give up before it
// changes anything.
bool TZavCustomAbstractList::SelectCell(int32_t /*AColonne*/, int32_t /*ALigne*/) {
  return true;
}

void TZavCustomAbstractList::SizeChanged(int32_t /*AAncienColonnes*/,
                                         int32_t /*AAnciennesLignes*/) {}

void TZavCustomAbstractList::TopLeftChanged() {}

// The ranges come before the event, so that a handler finds the scrolling already adapted to the
// new widths.
void TZavCustomAbstractList::ColWidthsChanged() {
  MettreAJourPlages();
  if (OnColWidthsChanged) {
    OnColWidthsChanged(this);
  }
}

void TZavCustomAbstractList::RowHeightsChanged() {
  MettreAJourPlages();
  if (OnRowHeightsChanged) {
    OnRowHeightsChanged(this);
  }
}

// --- The list with events

void TZavDrawAbstractList::RowCountChanged() {
  if (OnRowCountChanged) {
    OnRowCountChanged(this);
  }
}

void TZavDrawAbstractList::PreTopLeftChanged(TListCoord AAncien, TListCoord ANouveau) {
  if (OnPreTopLeftChanged) {
    OnPreTopLeftChanged(this, AAncien, ANouveau);
  }
}

void TZavDrawAbstractList::ColumnMoved(int32_t ADe, int32_t AVers) {
  if (OnColumnMoved) {
    OnColumnMoved(this, ADe, AVers);
  }
}

void TZavDrawAbstractList::RowMoved(int32_t ADe, int32_t AVers) {
  if (OnRowMoved) {
    OnRowMoved(this, ADe, AVers);
  }
}

// The rectangle is passed on by reference, so a handler can change the one that PeindreCellule
// uses for the light edge.
void TZavDrawAbstractList::DrawCell(int32_t AColonne, int32_t ALigne, QRect& ARect,
                                    TListZavDrawState AEtat) {
  if (OnDrawCell) {
    OnDrawCell(this, AColonne, ALigne, ARect, AEtat);
  }
}

bool TZavDrawAbstractList::SelectCell(int32_t AColonne, int32_t ALigne) {
  // The cell is accepted unless a handler sets this to false, so a handler that ignores the
  // parameter blocks nothing.
  bool possible = true;
  if (OnSelectCell) {
    OnSelectCell(this, AColonne, ALigne, possible);
  }
  return possible;
}

void TZavDrawAbstractList::TopLeftChanged() {
  if (OnTopLeftChanged) {
    OnTopLeftChanged(this);
  }
}

}  // namespace calvane
