// How a list answers the mouse: row selection, sizing and moving by the borders and the
// fixed cells, the drag ghost and the context menu.

#include <QContextMenuEvent>
#include <QFont>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "ui/controls/Fantome.h"
#include "ui/controls/QSPopupMenu.h"
#include "ui/listes/ZavCustomAbstractList.h"
#include "ui/outils/CurseursEcranQt.h"
#include "ui/saisie/SaisiesEnPlace.h"
#include "ui/saisie/SourceSourisQt.h"

namespace calvane {

namespace {

constexpr int KBandeBord = 7;
constexpr int KDelaiFantome = 400;
constexpr int KDelaiDeplacement = 10;
// The colours are written blue, green, red from the high byte to the low one, so 0x0000FF is red
// and 0x800000 is navy.
constexpr TColor KVertFonce = 0x008000;
constexpr TColor KMarine = 0x800000;
constexpr TColor KRouge = 0x0000FF;
constexpr TColor KBlanc = 0xFFFFFF;
constexpr TColor KVert = 0x00FF00;

// The cell a ghost that follows the rows showed last, shared by every list.
TListCoord& DerniereCelluleFantome() {
  static TListCoord cellule;
  return cellule;
}

// The pixels around a border where the mouse grabs it.
bool DansBande(int32_t APoint, int32_t ABord, int32_t ALigne) {
  // A thin line gets a band of 7 pixels centred on it: for a line of 1 at 150, the band starts at
  // 147 and ends at 153. A line wider than 6 is its own band, starting at the border.
  const int32_t debut = ALigne <= 6 ? ABord - (KBandeBord - ALigne) / 2 : ABord;
  const int32_t largeur = ALigne <= 6 ? KBandeBord : ALigne;
  return APoint >= debut && APoint < debut + largeur;
}

void NoterShift(const QMouseEvent& AEvenement) {
  TEtatShift& etat = TZavCustomAbstractList::DernierEtatShift();
  etat.Touches = AEvenement.modifiers();
  // On a release, buttons() no longer holds the button that went up, so button() is added to keep
  // it in the noted state.
  etat.Boutons = AEvenement.buttons() | AEvenement.button();
  etat.DoubleClic = AEvenement.type() == QEvent::MouseButtonDblClick;
}

}  // namespace

// One state serves all lists: it holds the keys and buttons of the last event noted by NoterShift,
// whichever list received it.
TEtatShift& TZavCustomAbstractList::DernierEtatShift() {
  static TEtatShift etat;
  return etat;
}

// --- Sizing

TEtatGrille TZavCustomAbstractList::EtatAuPoint(int32_t AX, int32_t AY, int32_t* APosition,
                                                int32_t* ABord) const {
  if ((FOptions & goColSizing) == 0) {
    return TEtatGrille::gsNormal;
  }
  const TInfosDessin infos = CalculerInfosDessin();
  const int32_t hf = infos.Horz.LimiteFixe;
  const int32_t vf = infos.Vert.LimiteFixe;
  const int32_t rs = infos.Horz.DebutFixesDroite;
  const int32_t ligneH = infos.Horz.LargeurLigne;
  const int32_t ligneV = infos.Vert.LargeurLigne;
  // Both output pointers may be null, which lets the hover code ask for the state alone.
  const auto accepter = [&](TEtatGrille AEtat, int32_t AIndex, int32_t ABordTrouve) {
    if (APosition != nullptr) {
      *APosition = AIndex;
    }
    if (ABord != nullptr) {
      *ABord = ABordTrouve;
    }
    return AEtat;
  };
  // Columns are sized from the title band, between the left and right fixed columns; rows are
  // sized from the left fixed columns, below the title band.
  if (AX > hf && AX < rs && AY < vf) {
    int32_t x = hf;
    for (int32_t colonne = FTopLeft.X; colonne < FColCount - FRightFixedCols; ++colonne) {
      x += GetColWidths(colonne);
      // A column cut off by the right fixed columns is grabbed at rs, where its visible part ends.
      // With hf at 50, rs at 300, widths of 100 and lines of 1, the borders fall at 150 and 251;
      // the third would be at 352, so 300 is used.
      if (x > rs) {
        if (DansBande(AX, rs, ligneH) &&
            (!SurAutoriserTailleColonne ||
             SurAutoriserTailleColonne(const_cast<TZavCustomAbstractList*>(this), colonne))) {
          return accepter(TEtatGrille::gsColSizing, colonne, rs);
        }
        break;
      }
      if (DansBande(AX, x, ligneH)) {
        if (!SurAutoriserTailleColonne ||
            SurAutoriserTailleColonne(const_cast<TZavCustomAbstractList*>(this), colonne)) {
          return accepter(TEtatGrille::gsColSizing, colonne, x);
        }
        // The owner refused this column, and the search ends here without trying its neighbours.
        break;
      }
      x += ligneH;
    }
  } else if (AY > vf && AX < hf) {
    int32_t y = vf;
    for (int32_t ligne = FTopLeft.Y; ligne < FRowCount; ++ligne) {
      y += GetRowHeights(ligne);
      // A row whose lower border lies below the client area cannot be grabbed, nor can those after
      // it.
      if (y > HauteurClient()) {
        break;
      }
      if (DansBande(AY, y, ligneV)) {
        return accepter(TEtatGrille::gsRowSizing, ligne, y);
      }
      y += ligneV;
    }
  }
  return TEtatGrille::gsNormal;
}

// Works out the guide line from the current state and its indexes, so these must be set before
// BasculerLigne shows it. States without a guide give an empty rectangle.
QRect TZavCustomAbstractList::RectLigne() const {
  const TInfosDessin infos = CalculerInfosDessin();
  switch (FEtatGrille) {
    case TEtatGrille::gsColSizing:
      return {FPositionTaille, 0, 1, infos.Vert.LimiteGrille};
    case TEtatGrille::gsRowSizing:
      return {0, FPositionTaille, infos.Horz.LimiteGrille, 1};
    case TEtatGrille::gsRowMoving: {
      const QRect cellule = RectBloc(0, FCibleDeplace, 0, FCibleDeplace, false);
      // The line marks the side where the row will land. Moving row 2 to row 5 puts it under row
      // 5; moving row 5 to row 2 puts it above row 2. QRect::bottom() is the last pixel inside,
      // hence the added 1.
      const int32_t y = FIndexDeplace < FCibleDeplace ? cellule.bottom() + 1 : cellule.top();
      // Five pixels thick and centred on the edge, from y - 2 to y + 2.
      return {0, y - 2, LargeurClient(), 5};
    }
    case TEtatGrille::gsColMoving: {
      const QRect cellule = RectBloc(FCibleDeplace, 0, FCibleDeplace, 0, false);
      const int32_t x = FIndexDeplace < FCibleDeplace ? cellule.right() + 1 : cellule.left();
      return {x - 2, 0, 5, HauteurClient()};
    }
    default:
      return {};
  }
}

// Drawn twice, the line is gone: it is kept and painted over the cells while shown.
void TZavCustomAbstractList::BasculerLigne() {
  // Calls go in pairs: hide the line, change the position or target, then show it again. Changing
  // the state and calling once would merely hide it. Erasing uses the stored FLigne, because
  // RectLigne would already give the new place.
  if (FLigneVisible) {
    update(FLigne);
    FLigneVisible = false;
    return;
  }
  FLigne = RectLigne();
  FLigneVisible = true;
  update(FLigne);
}

// --- Press

void TZavCustomAbstractList::mousePressEvent(QMouseEvent* AEvenement) {
  TGestionSaisieEnCours& saisie = GestionSaisieEnCours();
  // An inline edit in progress is ended first, and the press that ended it does nothing else: it
  // neither selects a row nor starts a drag.
  if (saisie.ControleDynamiqueSaisie()) {
    saisie.TerminerSaisieEnCours(false);
    AEvenement->accept();
    return;
  }
  // While an edit is still running the press brings the focus back and is then swallowed, so the
  // selection cannot change under the editor.
  if (FEditionModale || SaisieEnCoursVisible()) {
    PrendreFocus();
    AEvenement->accept();
    return;
  }
  if (AEvenement->button() == Qt::LeftButton && FIndiceMontre) {
    // The hint holds the mouse until its button is released.
    return;
  }
  NoterShift(*AEvenement);
  FTexteParseur.clear();
  PrendreFocus();
  // When the focus stayed on another widget of the window, the press goes no further and the mouse
  // is let go.
  if (isVisible() && window()->focusWidget() != this) {
    releaseMouse();
    return;
  }
  if (AEvenement->button() == Qt::RightButton) {
    PresserDroit(AEvenement->pos());
  }
  // PresserGauche returns false when it started a sizing or hit no cell; the base class then does
  // not see the press.
  if (AEvenement->button() == Qt::LeftButton &&
      !PresserGauche(AEvenement->pos(), AEvenement->modifiers(),
                     AEvenement->type() == QEvent::MouseButtonDblClick)) {
    return;
  }
  if (!FIndiceMontre) {
    PrendreFocus();
  }
  QWidget::mousePressEvent(AEvenement);
}

void TZavCustomAbstractList::mouseDoubleClickEvent(QMouseEvent* AEvenement) {
  // Qt sends a double click in place of the second press, so it is passed through the same path,
  // where the event type tells the two apart. OnDblClick follows even if the press was swallowed.
  mousePressEvent(AEvenement);
  if (OnDblClick) {
    OnDblClick(this);
  }
}

// Tries the possible meanings of the click in order: border sizing, double click to edit, fixed
// cells, then selection with the modifier keys. The order matters because the later branches rely
// on the earlier ones having returned.
bool TZavCustomAbstractList::PresserGauche(QPoint APoint, Qt::KeyboardModifiers AShift,
                                           bool ADoubleClic) {
  int32_t index = 0;
  int32_t bord = 0;
  const TEtatGrille etat = EtatAuPoint(APoint.x(), APoint.y(), &index, &bord);
  if (etat != TEtatGrille::gsNormal) {
    FEtatGrille = etat;
    FIndexTaille = index;
    FPositionTaille = bord;
    // Keeps the distance between the grabbed pixel and the real border, so the line does not jump
    // on the first move. Pressing at 148 for a border at 150 gives 2; moving to 160 then puts the
    // line at 162.
    FDecalageTaille = bord - (etat == TEtatGrille::gsColSizing ? APoint.x() : APoint.y());
    BasculerLigne();
    return false;
  }
  const TListCoord cellule = CelluleSousPoint(APoint.x(), APoint.y());
  if (cellule.X < 0 || APoint.y() >= CalculerInfosDessin().Vert.LimiteGrille) {
    return false;
  }
  const bool donnees = cellule.Y >= FFixedRows;
  // Also computed for title rows, but not used before donnees has been checked.
  const uint32_t numero = static_cast<uint32_t>(NumeroLigne(cellule.Y));
  const bool ctrl = (AShift & Qt::ControlModifier) != 0;
  const bool alt = (AShift & Qt::AltModifier) != 0;
  const bool shift = (AShift & Qt::ShiftModifier) != 0;
  // A double click with a modifier key does not edit; it goes on to the selection branches like a
  // simple press.
  if ((FZavOptions & AvecModification) != 0 && Editable && ADoubleClic && !ctrl && !alt && !shift &&
      donnees) {
    // A row that already belongs to the selection keeps it until the owner has allowed the edit.
    if (!LigneEstSelectionnee(numero)) {
      SelectionnerLigneSeule(cellule);
    }
    LancerModification(cellule);
    return true;
  }
  if ((cellule.X < FFixedCols && (FZavOptions & AvecSelectionFixedCol) == 0) || !donnees) {
    // Fixed cells do not select: the creation row starts a creation, a left fixed cell starts
    // moving its row, and a title starts moving its column if the owner agrees. The right fixed
    // columns cannot be moved.
    if (EstLigneCreation(cellule.Y) && Editable) {
      LancerCreation(cellule);
    } else if (cellule.X < FFixedCols && donnees && (FOptions & goRowMoving) != 0) {
      FEtatGrille = TEtatGrille::gsRowMoving;
      FIndexDeplace = cellule.Y;
      // The target starts equal to the source, which mouseReleaseEvent takes as no move at all.
      FCibleDeplace = cellule.Y;
      BasculerLigne();
    } else if (!donnees && cellule.X >= FFixedCols && cellule.X < FColCount - FRightFixedCols &&
               (FOptions & goColMoving) != 0 &&
               (!SurAutoriserDeplacementColonne ||
                SurAutoriserDeplacementColonne(this, cellule.X, cellule.X))) {
      FEtatGrille = TEtatGrille::gsColMoving;
      FIndexDeplace = cellule.X;
      FCibleDeplace = cellule.X;
      BasculerLigne();
    }
    return true;
  }
  FOperationEnCours = 0;
  // goEditing and goRangeSelect replace each other: selecting turns editing off, while
  // LancerCreation and LancerModification do the reverse.
  FOptions = static_cast<TListOptions>((FOptions & ~goEditing) | goRangeSelect);
  const QPoint pointEcran = mapToGlobal(APoint);
  // Ctrl and Alt together drag almost at once, after 10 ms, and leave the selection as it is, so
  // several selected rows stay selected.
  if (ctrl && alt) {
    if ((FZavOptions & AvecDeplacement) != 0) {
      FOperationEnCours = AvecDeplacement;
      DemarrerMinuterie(cellule, pointEcran, KDelaiDeplacement);
    }
  } else if (shift && (FZavOptions & AvecMultiSelec) != 0) {
    SelectionPlage(cellule);
  } else if ((ctrl || (FZavOptions & AvecToggle) != 0) &&
             ((FZavOptions & AvecMultiSelec) != 0 || LigneEstSelectionnee(numero))) {
    Basculer(cellule);
  } else {
    SelectionnerLigneSeule(cellule);
    // When both are allowed, deletion takes the drag and a plain press never starts a move; Ctrl
    // and Alt still do.
    if (Editable && (FZavOptions & AvecSuppression) != 0) {
      FOperationEnCours = AvecSuppression;
    } else if ((FZavOptions & AvecDeplacement) != 0) {
      FOperationEnCours = AvecDeplacement;
    }
    if (FOperationEnCours != 0) {
      // The 400 ms delay lets a short click end as a selection, since the release stops the timer.
      DemarrerMinuterie(cellule, pointEcran, KDelaiFantome);
    }
  }
  if (OnClick) {
    OnClick(this);
  }
  return true;
}

void TZavCustomAbstractList::SelectionPlage(TListCoord ACellule) {
  const uint32_t numero = static_cast<uint32_t>(NumeroLigne(ACellule.Y));
  // Without an existing selection there is nothing to extend from, and a click on a selected row
  // changes nothing.
  if (FSelection.Count() == 0 || FSelection.Contains(numero)) {
    return;
  }
  const uint32_t minimum = FSelection.GetVal(0);
  const uint32_t maximum = FSelection.GetVal(FSelection.Count() - 1);
  // The range runs from the clicked row to the far end of the selection. With rows 3 and 5
  // selected, clicking 8 gives 3 to 8, clicking 1 gives 1 to 5, and clicking 4 gives 4 to 5, which
  // drops 3.
  const uint32_t debut = numero > maximum ? minimum : numero;
  const uint32_t fin = numero > maximum ? numero : maximum;
  TypeEnsembleCardinal plage;
  for (uint32_t un = debut; un <= fin; ++un) {
    // Row numbers count from 1 at the first data row: with two fixed rows, number 3 is grid row 4.
    // The owner is asked for each row, so a refused one leaves a gap in the range.
    if (RequeteSelection({ACellule.X, static_cast<int32_t>(un) + FFixedRows - 1})) {
      plage.Add(un);
    }
  }
  ChangerSelection(plage);
  SignalerSelection();
}

void TZavCustomAbstractList::Basculer(TListCoord ACellule) {
  FOperationEnCours = 0;
  FOptions = static_cast<TListOptions>((FOptions & ~goEditing) | goRangeSelect);
  const uint32_t numero = static_cast<uint32_t>(NumeroLigne(ACellule.Y));
  // The change is made on a copy, because ChangerSelection still needs the old FSelection to
  // repaint the rows that leave it.
  TypeEnsembleCardinal selection = FSelection;
  // Removing a row needs no permission; adding one does.
  if (selection.Contains(numero)) {
    selection.Remove(numero);
  } else if (RequeteSelection(ACellule)) {
    selection.Add(numero);
  }
  ChangerSelection(selection);
  SignalerSelection();
}

void TZavCustomAbstractList::LancerCreation(TListCoord ACellule) {
  // The request precedes DeselectionnerTout, so a refused creation keeps the selection. OnClick is
  // called in both cases.
  if (RequeteCreation(ACellule)) {
    DeselectionnerTout();
    FOperationEnCours = AvecCreation;
    FOptions = static_cast<TListOptions>((FOptions & ~goRangeSelect) | goEditing);
    MoveCurrent(ACellule.X, ACellule.Y, true, true);
  }
  if (OnClick) {
    OnClick(this);
  }
}

void TZavCustomAbstractList::LancerModification(TListCoord ACellule) {
  // A refusal returns before the operation, the options or the selection have been touched.
  if (!RequeteModification(ACellule)) {
    return;
  }
  Modification();
  FOperationEnCours = AvecModification;
  FOptions = static_cast<TListOptions>((FOptions & ~goRangeSelect) | goEditing);
  SelectionnerLigneEditee(ACellule);
}

// Selects the edited row without RequeteSelection, as the caller has already obtained
// RequeteModification. The signal comes last, once the current cell has moved and the row has been
// made visible.
void TZavCustomAbstractList::SelectionnerLigneEditee(TListCoord ACellule) {
  TypeEnsembleCardinal seule;
  seule.Add(static_cast<uint32_t>(NumeroLigne(ACellule.Y)));
  ChangerSelection(seule);
  MoveCurrent(ACellule.X, ACellule.Y, true, true);
  RendreSelectionVisible();
  SignalerSelection();
}

// --- Move

void TZavCustomAbstractList::mouseMoveEvent(QMouseEvent* AEvenement) {
  NoterShift(*AEvenement);
  const QPoint point = AEvenement->pos();
  const TListCoord cellule = CelluleSousPoint(point.x(), point.y());
  // Outside the cells, with no pending timer, ghost, sizing or move, nothing needs to follow the
  // mouse any longer.
  if (cellule.X < 0 && FMinuterie == nullptr && !FFantomeMontre &&
      FEtatGrille == TEtatGrille::gsNormal) {
    releaseMouse();
  }
  // FPointPression is in screen coordinates, so the current point is converted before the two are
  // compared.
  const QPoint ecart = mapToGlobal(point) - FPointPression;
  // Both tests mean six pixels or more, since the distances are whole numbers.
  const bool eloigne = std::abs(ecart.x()) > 5 || std::abs(ecart.y()) >= 6;
  if (FFantomeMontre || (FMinuterie != nullptr && eloigne)) {
    // Moving far enough starts the ghost ahead of the timer. DemarrerFantome may refuse, which is
    // why FFantomeMontre is read again afterwards.
    if (FMinuterie != nullptr) {
      DemarrerFantome();
    }
    if (FFantomeMontre) {
      SuivreFantome(point);
    }
    return;
  }
  switch (FEtatGrille) {
    case TEtatGrille::gsColSizing:
    case TEtatGrille::gsRowSizing:
      // The line is hidden at its old place before FPositionTaille changes, then shown at the new
      // one.
      BasculerLigne();
      FPositionTaille =
          (FEtatGrille == TEtatGrille::gsRowSizing ? point.y() : point.x()) + FDecalageTaille;
      BasculerLigne();
      break;
    case TEtatGrille::gsColMoving:
    case TEtatGrille::gsRowMoving: {
      // Outside the list the point is brought back to the nearest edge, so the drag keeps a
      // target. The inner max keeps the clamp bounds in order when the client area is empty.
      const QPoint borne(std::clamp(point.x(), 0, std::max(0, LargeurClient() - 1)),
                         std::clamp(point.y(), 0, std::max(0, HauteurClient() - 1)));
      const TListCoord sous = CelluleSousPoint(borne.x(), borne.y());
      const bool colonnes = FEtatGrille == TEtatGrille::gsColMoving;
      const int32_t cible = colonnes ? sous.X : sous.Y;
      // The right fixed columns stay where they are, as the left ones do.
      const bool fixe = colonnes ? cible < FFixedCols || cible >= FColCount - FRightFixedCols
                                 : cible < FFixedRows;
      // The guide is redrawn and the owner asked just when the target really changes; a refused
      // target leaves the last accepted one in force.
      if (cible >= 0 && cible != FCibleDeplace && !fixe &&
          (!colonnes || !SurAutoriserDeplacementColonne ||
           SurAutoriserDeplacementColonne(this, FIndexDeplace, cible))) {
        BasculerLigne();
        FCibleDeplace = cible;
        BasculerLigne();
      }
      break;
    }
    default: {
      // No drag is running: the cursor announces a border that can be grabbed, otherwise the title
      // hints choose it.
      const TEtatGrille survol = EtatAuPoint(point.x(), point.y());
      if (survol == TEtatGrille::gsColSizing) {
        setCursor(Qt::SplitHCursor);
      } else if (survol == TEtatGrille::gsRowSizing) {
        setCursor(Qt::SplitVCursor);
      } else {
        SurvolerTitres(point);
      }
      break;
    }
  }
  QWidget::mouseMoveEvent(AEvenement);
}

// --- Release

int32_t TZavCustomAbstractList::Suivre(int32_t AValeur, int32_t ADe, int32_t AVers) const {
  // Gives the new index of a cell after the entry ADe has moved to AVers. Moving 2 to 5 turns 2
  // into 5, 3 into 2 and 5 into 4, while 6 stays. Moving 5 to 2 turns 2 into 3 and 4 into 5.
  if (AValeur == ADe) {
    return AVers;
  }
  if (ADe < AVers && AValeur > ADe && AValeur <= AVers) {
    return AValeur - 1;
  }
  if (ADe > AVers && AValeur >= AVers && AValeur < ADe) {
    return AValeur + 1;
  }
  return AValeur;
}

void TZavCustomAbstractList::mouseReleaseEvent(QMouseEvent* AEvenement) {
  NoterShift(*AEvenement);
  // Stopped before anything else, so a ghost cannot appear after the button is up.
  LibererMinuterie();
  if (AEvenement->button() == Qt::RightButton && FIndiceMontre) {
    FermerPopup();
    return;
  }
  // Dropping the ghost ends the release here; the sizing and moving states below are not examined.
  if (FFantomeMontre) {
    Lacher(AEvenement);
    QWidget::mouseReleaseEvent(AEvenement);
    return;
  }
  // Brings the grid back to gsNormal at the end, even if a handler called below throws.
  struct TRetourNormal {
    TZavCustomAbstractList* Liste;
    ~TRetourNormal() { Liste->TerminerEtatGrille(); }
  } retour{this};
  const TInfosDessin infos = CalculerInfosDessin();
  switch (FEtatGrille) {
    case TEtatGrille::gsColSizing: {
      BasculerLigne();
      // Adds up the columns between the fixed ones and the sized one to find its left edge. With
      // LimiteFixe at 50, two columns of 100 before it and lines of 1, the edge is 252; a line
      // dropped at 330 gives a width of 78.
      int32_t gauche = infos.Horz.LimiteFixe;
      for (int32_t colonne = FTopLeft.X; colonne < FIndexTaille; ++colonne) {
        gauche += GetColWidths(colonne) + infos.Horz.LargeurLigne;
      }
      const int32_t largeur = FPositionTaille - gauche;
      // A line dropped on the column's left edge or before it leaves the width unchanged.
      if (largeur > 1) {
        SetColWidths(FIndexTaille, largeur);
      }
      break;
    }
    case TEtatGrille::gsRowSizing: {
      BasculerLigne();
      int32_t haut = infos.Vert.LimiteFixe;
      for (int32_t ligne = FTopLeft.Y; ligne < FIndexTaille; ++ligne) {
        haut += GetRowHeights(ligne) + infos.Vert.LargeurLigne;
      }
      const int32_t hauteur = FPositionTaille - haut;
      if (hauteur > 1) {
        SetRowHeights(FIndexTaille, hauteur);
      }
      break;
    }
    case TEtatGrille::gsColMoving:
      BasculerLigne();
      if (FCibleDeplace != FIndexDeplace) {
        // The widths, the tab stops, the current cell and the anchor must follow the same move,
        // otherwise they would describe another column.
        FLargeurs.Deplacer(FIndexDeplace, FCibleDeplace);
        FArretsTab.Deplacer(FIndexDeplace, FCibleDeplace);
        FCourante.X = Suivre(FCourante.X, FIndexDeplace, FCibleDeplace);
        FAncre.X = Suivre(FAncre.X, FIndexDeplace, FCibleDeplace);
        // Must precede ColWidthsChanged: TZavStringList reorders its displayed columns here, then
        // compares the widths position by position. In the other order it would store widths in
        // the wrong columns.
        ColumnMoved(FIndexDeplace, FCibleDeplace);
        ColWidthsChanged();
        update();
      }
      break;
    case TEtatGrille::gsRowMoving:
      BasculerLigne();
      if (FCibleDeplace != FIndexDeplace) {
        // Row heights are moved only if the list holds individual ones.
        if (FHauteurs.Existe()) {
          FHauteurs.Deplacer(FIndexDeplace, FCibleDeplace);
          RowHeightsChanged();
        }
        FCourante.Y = Suivre(FCourante.Y, FIndexDeplace, FCibleDeplace);
        FAncre.Y = Suivre(FAncre.Y, FIndexDeplace, FCibleDeplace);
        RowMoved(FIndexDeplace, FCibleDeplace);
        update();
      }
      break;
    default:
      break;
  }
  QWidget::mouseReleaseEvent(AEvenement);
}

void TZavCustomAbstractList::TerminerEtatGrille() {
  // Normally the release has already hidden the line; this covers a way out that left it on
  // screen.
  if (FLigneVisible) {
    BasculerLigne();
  }
  FEtatGrille = TEtatGrille::gsNormal;
}

// --- Drag ghost

void TZavCustomAbstractList::DemarrerMinuterie(TListCoord ACellule, QPoint APointEcran,
                                               int AIntervalle) {
  // At most one timer is pending: an earlier one is dropped before the new one is made.
  LibererMinuterie();
  FMinuterie = new QTimer(this);
  FMinuterie->setSingleShot(true);
  FMinuterie->setInterval(AIntervalle);
  FPointPression = APointEcran;
  FCellulePression = ACellule;
  DerniereCelluleFantome() = ACellule;
  // With the list as context, Qt drops the connection when the list is destroyed.
  connect(FMinuterie, &QTimer::timeout, this, [this] { DemarrerFantome(); });
  FMinuterie->start();
}

int TZavCustomAbstractList::MinuterieGlisserIntervalle() const {
  return FMinuterie != nullptr ? FMinuterie->interval() : 0;
}

void TZavCustomAbstractList::LibererMinuterie() {
  if (FMinuterie != nullptr) {
    // The field is emptied first, so DemarrerFantome sees at once that no press is waiting.
    QTimer* minuterie = std::exchange(FMinuterie, nullptr);
    minuterie->stop();
    // It may be the one whose signal runs.
    minuterie->deleteLater();
  }
}

QString TZavCustomAbstractList::TexteFantome(TListCoord ACellule) {
  QString texte =
      SurAccederInfoFantome ? SurAccederInfoFantome(this, ACellule.X, ACellule.Y) : QString();
  // Twelve blanks stand in for a missing text: SuivreFantome stops following the mouse when the
  // caption is empty.
  return texte.isEmpty() ? QString(12, QLatin1Char(' ')) : texte;
}

void TZavCustomAbstractList::DemarrerFantome() {
  // Both the timer and mouseMoveEvent lead here; the first to arrive frees the timer and the other
  // finds nothing to do.
  if (FMinuterie == nullptr) {
    return;
  }
  LibererMinuterie();
  // The owner is asked now and not at the press, for the cell where the button went down. A
  // refusal shows no ghost.
  const bool accepte =
      (FOperationEnCours == AvecSuppression && RequeteSuppression(FCellulePression)) ||
      (FOperationEnCours == AvecDeplacement && RequeteDeplacement(FCellulePression));
  if (!accepte) {
    return;
  }
  // FermerPopup frees a ghost or hint still held by FFantome before the pointer is replaced. It
  // also calls RendreHints, so SupprimerHints has to come after it.
  FermerPopup();
  SupprimerHints();
  FFantomeMontre = true;
  // Without a parent the ghost is a window of its own and can leave the list; FermerPopup releases
  // it.
  FFantome = new TFantome(nullptr);
  FFantome->setAttribute(Qt::WA_ShowWithoutActivating);
  const bool suppression = FOperationEnCours == AvecSuppression;
  FFantome->Couleur = CouleurAffichee(suppression ? KRouge : KVert);
  FFantome->CouleurTexte = Qt::white;
  FFantome->StyleClair = FModeCouleursPerso;
  FFantome->setFont(font());
  FFantome->resize(FDefaultColWidth + (FModeCouleursPerso ? 16 : 0), FDefaultRowHeight);
  FFantome->Caption = TexteFantome(FCellulePression);
  FFantome->raise();
  // Here the ghost follows the rows and its text is that of the row under the mouse. In the other
  // branch the text stays that of the pressed cell and the colour tells what a drop would do.
  if (ShowZavLigne && SurAccederInfoFantome) {
    DerniereCelluleFantome() = FCellulePression;
    PositionnerFantome(FFantome, FPointPression, true);
    calvane::ColorerFantome(FFantome, FPointPression, mapFromGlobal(FPointPression), height(),
                            width());
  } else {
    ColorerFantome(FPointPression);
    PositionnerFantome(FFantome, FPointPression, true);
  }
  FFantome->show();
}

// Not following the rows: green for a move, navy over the list and red outside for a deletion.
void TZavCustomAbstractList::ColorerFantome(QPoint APointEcran) {
  TColor fond = KVertFonce;
  if (FOperationEnCours == AvecSuppression) {
    const QPoint point = mapFromGlobal(APointEcran);
    fond = QRect(0, 0, LargeurClient(), HauteurClient()).contains(point) ? KMarine : KRouge;
  }
  TColor forme = KBlanc;
  // The owner receives the default colours as a starting point.
  if (SurAccederCouleursFantome) {
    SurAccederCouleursFantome(this, fond, forme);
  }
  FFantome->Couleur = CouleurAffichee(fond);
  FFantome->CouleurTexte = CouleurAffichee(forme);
  FFantome->update();
}

void TZavCustomAbstractList::SuivreFantome(QPoint APoint) {
  if (FFantome == nullptr) {
    return;
  }
  const QPoint ecran = mapToGlobal(APoint);
  if (ShowZavLigne && SurAccederInfoFantome) {
    const TListCoord cellule = CelluleSousPoint(APoint.x(), APoint.y());
    // The text is asked for again when the mouse enters another cell, not at each move.
    if (cellule != DerniereCelluleFantome()) {
      DerniereCelluleFantome() = cellule;
      FFantome->hide();
      FFantome->Caption = TexteFantome(cellule);
      FFantome->show();
    }
    PositionnerFantome(FFantome, ecran, false);
    calvane::ColorerFantome(FFantome, ecran, APoint, height(), width());
  } else if (!FFantome->Caption.isEmpty()) {
    ColorerFantome(ecran);
    PositionnerFantome(FFantome, ecran, false);
  }
}

void TZavCustomAbstractList::Lacher(QMouseEvent* AEvenement) {
  // Kept in a local because the field is cleared before Deplacement or Suppression runs.
  const uint8_t operation = FOperationEnCours;
  FermerPopup();
  FOperationEnCours = 0;
  const QPoint point = AEvenement->pos();
  if (operation == AvecDeplacement) {
    Deplacement(AEvenement->button(), AEvenement->modifiers(), point.x(), point.y());
  } else if (operation == AvecSuppression && !QRect(0, 0, width(), height()).contains(point)) {
    Suppression();
  }
}

void TZavCustomAbstractList::FermerPopup() {
  // May be called with nothing shown: the flags are reset and the hints given back all the same.
  if (FFantome != nullptr) {
    LibererFantome(FFantome);
  }
  FFantome = nullptr;
  FFantomeMontre = false;
  FIndiceMontre = false;
  RendreHints();
}

// --- Title hints

bool TZavCustomAbstractList::EstCelluleTitre(int32_t ALigne) const {
  // With AvecCreation the last fixed row is for creation and not a title: two fixed rows leave row
  // 0 as the sole title. Row 0 counts as a title even when it is the single fixed row.
  const int32_t titres = (FZavOptions & AvecCreation) != 0 ? FFixedRows - 1 : FFixedRows;
  return ALigne >= 0 && (ALigne == 0 || ALigne < titres);
}

// The owner's handler answers here; a derived list can add its own text when this one is empty.
QString TZavCustomAbstractList::TexteIndiceTitre(int32_t AColonne, int32_t ALigne) {
  return OnZavHint ? OnZavHint(this, AColonne, ALigne) : QString();
}

void TZavCustomAbstractList::PresserDroit(QPoint APoint) {
  if (!ShowZavHint || !AvecIndicesTitres()) {
    return;
  }
  const TListCoord cellule = CelluleSousPoint(APoint.x(), APoint.y());
  if (cellule.X < 0 || !EstCelluleTitre(cellule.Y)) {
    return;
  }
  const QString texte = TexteIndiceTitre(cellule.X, cellule.Y);
  if (texte.isEmpty()) {
    return;
  }
  FermerPopup();
  SupprimerHints();
  FFantome = new TFantome(nullptr);
  FFantome->setAttribute(Qt::WA_ShowWithoutActivating);
  FFantome->ModeBulle = true;
  FFantome->Couleur = FModeCouleursPerso ? QColor(Qt::white) : QColor(0xFF, 0xFF, 0xE1);
  FFantome->CouleurTexte = Qt::black;
  FFantome->setFont(QFont(QStringLiteral("Arial"), font().pointSize()));
  FFantome->resize(FDefaultColWidth + (FModeCouleursPerso ? 21 : 0),
                   FDefaultRowHeight + (FModeCouleursPerso ? 5 : 0));
  FFantome->Caption = texte;
  // Placed after the resize, as the position depends on the ghost's width and height.
  PlacerIndice(APoint);
  FFantome->show();
  FFantome->raise();
  // From now on a left press is ignored, and releasing the right button closes the hint.
  FIndiceMontre = true;
}

// Centred above the cell in custom colours, else at the corner of the cell one row below.
void TZavCustomAbstractList::PlacerIndice(QPoint APoint) {
  const TListCoord cellule = CelluleSousPoint(APoint.x(), APoint.y());
  if (cellule.X < 0) {
    return;
  }
  const QRect rect = RectCelluleEcran(cellule.X, cellule.Y);
  if (FModeCouleursPerso) {
    FFantome->move(rect.center().x() - FFantome->width() / 2, rect.top() - FFantome->height());
    return;
  }
  // The hint goes below the title if the list has room for one more default row. The row is capped
  // at the last one, and if the cell chosen has no visible rectangle the hint falls back to the
  // bottom of the title itself.
  const bool assezHaute = height() > LimiteFixeLignes() + FDefaultRowHeight;
  const int32_t ligne = assezHaute ? std::min(cellule.Y + 1, FRowCount - 1) : cellule.Y;
  const QRect dessous = RectCelluleEcran(cellule.X, ligne);
  FFantome->move(dessous.isEmpty() ? rect.bottomLeft() : dessous.topLeft());
}

void TZavCustomAbstractList::SurvolerTitres(QPoint APoint) {
  if (!ShowZavHint || !AvecIndicesTitres()) {
    setCursor(NormalCursor);
    return;
  }
  const TListCoord cellule = CelluleSousPoint(APoint.x(), APoint.y());
  const QString texte = cellule.X >= 0 && EstCelluleTitre(cellule.Y)
                            ? TexteIndiceTitre(cellule.X, cellule.Y)
                            : QString();
  if (texte.isEmpty()) {
    // The hint is hidden but not freed, so it can return over the next title while the button is
    // held. Clearing the caption makes the comparison further down see a change even when the same
    // title is reached again.
    if (FIndiceMontre && FFantome != nullptr) {
      FFantome->hide();
      FFantome->Caption.clear();
    }
    if (!QRect(0, 0, LargeurClient(), HauteurClient()).contains(APoint)) {
      FermerPopup();
    }
    setCursor(NormalCursor);
    return;
  }
  setCursor(TCurseursEcranQt::DeLApplication().Curseur(HintCursor));
  // Nothing is moved or repainted while the mouse stays over the same text.
  if (FIndiceMontre && FFantome != nullptr && FFantome->Caption != texte) {
    FFantome->Caption = texte;
    PlacerIndice(APoint);
    FFantome->show();
    FFantome->raise();
    FFantome->update();
  }
}

// --- Menu, enter and leave

void TZavCustomAbstractList::contextMenuEvent(QContextMenuEvent* AEvenement) {
  const bool clavier = AEvenement->reason() == QContextMenuEvent::Keyboard;
  const QPoint point = AEvenement->pos();
  // The position is checked for the mouse alone; a menu asked for from the keyboard goes on in
  // either case.
  if (!clavier && !QRect(0, 0, LargeurClient(), HauteurClient()).contains(point)) {
    QWidget::contextMenuEvent(AEvenement);
    return;
  }
  if (PopupMenu == nullptr) {
    // The container's menu, if any, decides.
    AEvenement->ignore();
    return;
  }
  const TListCoord cellule = CelluleSousPoint(point.x(), point.y());
  // The menu opens on a selected data row and nowhere else. The event is accepted even when
  // nothing opens, which keeps it from the container.
  if (cellule.Y >= FFixedRows &&
      LigneEstSelectionnee(static_cast<uint32_t>(NumeroLigne(cellule.Y)))) {
    FermerPopup();
    PopupMenu->Popup(clavier ? mapToGlobal(QPoint(0, 0)) : AEvenement->globalPos());
  }
  AEvenement->accept();
}

void TZavCustomAbstractList::enterEvent(QEnterEvent* AEvenement) {
  QWidget::enterEvent(AEvenement);
  if (OnMouseEnter) {
    OnMouseEnter(this);
  }
}

void TZavCustomAbstractList::leaveEvent(QEvent* AEvenement) {
  // A ghost dragged out of the list holds the mouse until it is dropped.
  if (!FFantomeMontre || QGuiApplication::mouseButtons() == Qt::NoButton) {
    FermerPopup();
  }
  QWidget::leaveEvent(AEvenement);
  if (OnMouseLeave) {
    OnMouseLeave(this);
  }
}

}  // namespace calvane
