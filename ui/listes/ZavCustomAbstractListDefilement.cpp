// How a list scrolls and answers the keyboard.

#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "ui/listes/ZavCustomAbstractList.h"

namespace calvane {

namespace {

// The scroll bars count 0..32767 whatever the number of rows or columns.
constexpr int32_t KEchelleBarre = 32767;
constexpr TDateTime KUneSeconde = 1.0 / 86400.0;
constexpr int KCranMolette = 120;

int32_t Echelle(int32_t AValeur, int32_t ADiviseur) {
  if (ADiviseur == 0) {
    return -1;
  }
  return static_cast<int32_t>(
      std::lround(static_cast<double>(AValeur) * KEchelleBarre / static_cast<double>(ADiviseur)));
}

int32_t Borner(int32_t AValeur, int32_t AMin, int32_t AMax) {
  return std::max(AMin, std::min(AValeur, std::max(AMin, AMax)));
}

bool ChercheHorizontale(TScrollStyle AStyle) {
  return AStyle == TScrollStyle::ssHorizontal || AStyle == TScrollStyle::ssBoth;
}

bool ChercheVerticale(TScrollStyle AStyle) {
  return AStyle == TScrollStyle::ssVertical || AStyle == TScrollStyle::ssBoth;
}

}  // namespace

int32_t TZavCustomAbstractList::LargeurClient() const {
  return width() - (FBarreVertMontree ? style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0);
}

int32_t TZavCustomAbstractList::HauteurClient() const {
  return height() - (FBarreHorzMontree ? style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0);
}

int32_t TZavCustomAbstractList::PositionBarre(Qt::Orientation AOrientation) const {
  return AOrientation == Qt::Horizontal ? FPositionHorz : FPositionVert;
}

int32_t TZavCustomAbstractList::MaximumBarre(Qt::Orientation AOrientation) const {
  return AOrientation == Qt::Horizontal ? FMaxHorz : FMaxVert;
}

bool TZavCustomAbstractList::BarreMontree(Qt::Orientation AOrientation) const {
  return AOrientation == Qt::Horizontal ? FBarreHorzMontree : FBarreVertMontree;
}

QScrollBar* TZavCustomAbstractList::Barre(Qt::Orientation AOrientation) const {
  return AOrientation == Qt::Horizontal ? FBarreHorz : FBarreVert;
}

// --- Top-left

TListCoord TZavCustomAbstractList::TopLeftMaximum(TListCoord ACible, int32_t ALargeur,
                                                  int32_t AHauteur) const {
  TListCoord resultat = ACible;
  if (ACible.X >= FFixedCols) {
    const int32_t limite = LimiteFixeColonnes();
    const int32_t ligne = LargeurLigneHorz();
    int32_t reste = DebutFixesDroite(ALargeur, limite);
    for (int32_t colonne = ACible.X; colonne >= FFixedCols; --colonne) {
      reste -= GetColWidths(colonne) + ligne;
      if (reste < limite) {
        break;
      }
      resultat.X = colonne;
    }
  }
  if (ACible.Y >= FFixedRows) {
    const int32_t limite = LimiteFixeLignes();
    const int32_t ligne = LargeurLigneVert();
    int32_t reste = AHauteur + ligne;
    for (int32_t rang = ACible.Y; rang >= FFixedRows; --rang) {
      reste -= GetRowHeights(rang) + ligne;
      if (reste < limite) {
        break;
      }
      resultat.Y = rang;
    }
  }
  return resultat;
}

TListCoord TZavCustomAbstractList::CibleDefilement() const {
  return {FColCount - FRightFixedCols - 1, FRowCount - 1};
}

void TZavCustomAbstractList::SetLeftCol(int32_t AValeur) {
  if (AValeur != FTopLeft.X) {
    DeplacerTopLeft({AValeur, FTopLeft.Y});
  }
}

void TZavCustomAbstractList::SetTopRow(int32_t AValeur) {
  if (AValeur != FTopLeft.Y) {
    DeplacerTopLeft({FTopLeft.X, AValeur});
  }
}

void TZavCustomAbstractList::DeplacerTopLeft(TListCoord ANouveau) {
  if (ANouveau == FTopLeft) {
    return;
  }
  const TListCoord ancien = FTopLeft;
  FTopLeft = ANouveau;
  PreTopLeftChanged(ancien, ANouveau);
  MettreAJourPositions();
  DefilerContenu(ancien);
  TopLeftChanged();
}

// Moves what is already drawn instead of drawing it again, unless the move is wider than
// the scrolling zone or other windows sit on the list.
void TZavCustomAbstractList::DefilerContenu(TListCoord AAncien) {
  const bool enfants = std::any_of(children().begin(), children().end(), [this](QObject* AEnfant) {
    return AEnfant->isWidgetType() && AEnfant != FBarreHorz && AEnfant != FBarreVert;
  });
  if (enfants) {
    update();
    return;
  }
  const TInfosDessin infos = CalculerInfosDessin();
  const auto somme = [](int32_t ADe, int32_t AVers, int32_t ALigne, const auto& ATaille) {
    int32_t total = 0;
    for (int32_t rang = std::min(ADe, AVers); rang < std::max(ADe, AVers); ++rang) {
      total += ATaille(rang) + ALigne;
    }
    return AVers > ADe ? -total : total;
  };
  const int32_t dx = somme(AAncien.X, FTopLeft.X, infos.Horz.LargeurLigne,
                           [this](int32_t AColonne) { return GetColWidths(AColonne); });
  const int32_t dy = somme(AAncien.Y, FTopLeft.Y, infos.Vert.LargeurLigne,
                           [this](int32_t ALigne) { return GetRowHeights(ALigne); });
  const int32_t hf = infos.Horz.LimiteFixe;
  const int32_t vf = infos.Vert.LimiteFixe;
  const int32_t rs = infos.Horz.DebutFixesDroite;
  const int32_t hauteur = HauteurClient();
  if (std::abs(dx) > rs - hf || std::abs(dy) > infos.Vert.LimiteGrille - vf) {
    update();
    return;
  }
  if (dx == 0) {
    scroll(0, dy, QRect(0, vf, rs, hauteur - vf));
  } else if (dy == 0) {
    scroll(dx, 0, QRect(hf, 0, rs - hf, hauteur));
  } else {
    scroll(dx, 0, QRect(hf, 0, rs - hf, vf));
    scroll(0, dy, QRect(0, vf, hf, hauteur - vf));
    scroll(dx, dy, QRect(hf, vf, rs - hf, hauteur - vf));
  }
}

// --- Scroll bars

void TZavCustomAbstractList::MettreAJourPositions() {
  if (FScrollBars == TScrollStyle::ssNone) {
    return;
  }
  const TListCoord maximum = TopLeftMaximum(CibleDefilement());
  if (ChercheHorizontale(FScrollBars)) {
    FPositionHorz = FColCount == 1 ? FDecalageColonne
                                   : Echelle(FTopLeft.X - FFixedCols, maximum.X - FFixedCols);
    if (FBarreHorz->value() != FPositionHorz) {
      FBarreHorz->setValue(FPositionHorz);
    }
  }
  if (ChercheVerticale(FScrollBars)) {
    FPositionVert = std::clamp(Echelle(FTopLeft.Y - FFixedRows, maximum.Y - FFixedRows),
                               -KEchelleBarre, KEchelleBarre);
    if (FBarreVert->value() != FPositionVert) {
      FBarreVert->setValue(FPositionVert);
    }
  }
}

void TZavCustomAbstractList::MettreAJourPlages() {
  if (FScrollBars == TScrollStyle::ssNone || FPlagesEnCours || FBarreHorz == nullptr) {
    return;
  }
  FPlagesEnCours = true;
  const TScrollStyle barres = FScrollBars;
  FScrollBars = TScrollStyle::ssNone;
  struct TRetablir {
    TZavCustomAbstractList* Liste;
    TScrollStyle Barres;
    ~TRetablir() {
      Liste->FScrollBars = Barres;
      Liste->FPlagesEnCours = false;
    }
  } retablir{this, barres};
  const int32_t epaisseur = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  const TListCoord ancien = FTopLeft;
  const TListCoord cible = CibleDefilement();
  int32_t largeur = width();
  int32_t hauteur = height();
  bool horzMontree = false;
  bool vertMontree = false;
  const auto horizontale = [&](int32_t ALargeur) {
    if (!ChercheHorizontale(barres)) {
      return;
    }
    if (FColCount == 1) {
      FMaxHorz = std::max(0, GetColWidths(0) - ALargeur);
    } else {
      const int32_t maximum = TopLeftMaximum(cible, ALargeur, hauteur).X;
      FMaxHorz = maximum > FFixedCols ? KEchelleBarre : 0;
      if (FTopLeft.X > maximum) {
        FTopLeft.X = std::max(maximum, FFixedCols);
      }
    }
    horzMontree = FMaxHorz > 0;
  };
  horizontale(largeur);
  if (horzMontree) {
    hauteur -= epaisseur;
  }
  if (ChercheVerticale(barres)) {
    const int32_t maximum = TopLeftMaximum(cible, largeur, hauteur).Y;
    FMaxVert = maximum > FFixedRows ? KEchelleBarre : 0;
    if (FTopLeft.Y > maximum) {
      FTopLeft.Y = std::max(maximum, FFixedRows);
    }
    vertMontree = FMaxVert > 0;
  }
  if (vertMontree) {
    // The vertical bar narrows what the columns have.
    largeur -= epaisseur;
    horizontale(largeur);
  }
  FBarreHorzMontree = horzMontree;
  FBarreVertMontree = vertMontree;
  FBarreHorz->setRange(0, FMaxHorz);
  FBarreVert->setRange(0, FMaxVert);
  PlacerBarres();
  FScrollBars = barres;
  MettreAJourPositions();
  if (FTopLeft != ancien) {
    PreTopLeftChanged(ancien, FTopLeft);
    update();
    TopLeftChanged();
  }
}

void TZavCustomAbstractList::PlacerBarres() {
  const int32_t epaisseur = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  FBarreHorz->setGeometry(0, height() - epaisseur, LargeurClient(), epaisseur);
  FBarreVert->setGeometry(width() - epaisseur, 0, epaisseur, HauteurClient());
  FBarreHorz->setVisible(FBarreHorzMontree);
  FBarreVert->setVisible(FBarreVertMontree);
}

void TZavCustomAbstractList::resizeEvent(QResizeEvent* AEvenement) {
  QWidget::resizeEvent(AEvenement);
  MettreAJourPlages();
  PlacerBarres();
}

void TZavCustomAbstractList::Defiler(Qt::Orientation AOrientation, TCodeDefilement ACode,
                                     int32_t APosition) {
  if (FEditionModale) {
    return;
  }
  if (OnBeforeScroll) {
    OnBeforeScroll(this);
  }
  if ((focusPolicy() & Qt::TabFocus) != 0 && isEnabled() && (FZavOptions & AvecModification) == 0) {
    setFocus();
  }
  const bool horizontal = AOrientation == Qt::Horizontal;
  if (horizontal && FColCount == 1) {
    DefilerPixels(ACode, APosition);
  } else {
    const bool sansDonnees = FRowCount <= FFixedRows;
    const TListCoord maximum =
        TopLeftMaximum({FColCount - FRightFixedCols - 1, sansDonnees ? FRowCount : FRowCount - 1});
    const int32_t minimum = horizontal ? FFixedCols : FFixedRows;
    const int32_t borne = std::max(minimum, horizontal ? maximum.X : maximum.Y);
    const int32_t courant = horizontal ? FTopLeft.X : FTopLeft.Y;
    const TInfosDessin infos = CalculerInfosDessin();
    const int32_t derniere = horizontal ? infos.Horz.DerniereVisible : infos.Vert.DerniereVisible;
    const auto pouce = [&] {
      return minimum + static_cast<int32_t>(std::lround(static_cast<double>(APosition) *
                                                        (borne - minimum) / KEchelleBarre));
    };
    int32_t valeur = courant;
    switch (ACode) {
      case TCodeDefilement::LigneHaut:
        valeur = courant - 1;
        break;
      case TCodeDefilement::LigneBas:
        valeur = courant + 1;
        break;
      case TCodeDefilement::PageHaut: {
        // As many cells as fit before the current one.
        int32_t avant = 1;
        if (courant - 1 >= minimum) {
          const TListCoord cible = horizontal ? TListCoord{courant - 1, FTopLeft.Y}
                                              : TListCoord{FTopLeft.X, courant - 1};
          const TListCoord debut = TopLeftMaximum(cible);
          avant = std::max(1, courant - (horizontal ? debut.X : debut.Y));
        }
        valeur = courant - avant;
        break;
      }
      case TCodeDefilement::PageBas:
        valeur = courant + std::max(1, derniere - courant);
        break;
      case TCodeDefilement::PositionPouce:
        valeur = pouce();
        break;
      case TCodeDefilement::SuiviPouce:
        if ((FOptions & goThumbTracking) != 0) {
          valeur = pouce();
        }
        break;
      case TCodeDefilement::Debut:
        valeur = minimum;
        break;
      case TCodeDefilement::Fin:
        valeur = borne;
        break;
      case TCodeDefilement::FinDefilement:
        break;
    }
    valeur = Borner(valeur, minimum, borne);
    if (valeur != courant) {
      DeplacerTopLeft(horizontal ? TListCoord{valeur, FTopLeft.Y} : TListCoord{FTopLeft.X, valeur});
    }
  }
  if (ACode != TCodeDefilement::SuiviPouce) {
    // The bar shows where the list is, not where the mouse left the thumb.
    Barre(AOrientation)->setValue(PositionBarre(AOrientation));
  }
  FermerPopup();
  update();
}

void TZavCustomAbstractList::DefilerPixels(TCodeDefilement ACode, int32_t APosition) {
  const int32_t unite = fontMetrics().horizontalAdvance(QLatin1Char('0'));
  const int32_t largeur = LargeurClient();
  const int32_t maximum = std::max(0, GetColWidths(0) - largeur);
  int32_t valeur = FDecalageColonne;
  switch (ACode) {
    case TCodeDefilement::LigneHaut:
      valeur -= unite;
      break;
    case TCodeDefilement::LigneBas:
      valeur += unite;
      break;
    case TCodeDefilement::PageHaut:
      valeur -= largeur;
      break;
    case TCodeDefilement::PageBas:
      valeur += largeur;
      break;
    case TCodeDefilement::PositionPouce:
      valeur = APosition;
      break;
    case TCodeDefilement::SuiviPouce:
      if ((FOptions & goThumbTracking) != 0) {
        valeur = APosition;
      }
      break;
    case TCodeDefilement::Debut:
      valeur = 0;
      break;
    case TCodeDefilement::Fin:
      valeur = GetColWidths(0) - largeur;
      break;
    case TCodeDefilement::FinDefilement:
      break;
  }
  valeur = Borner(valeur, 0, maximum);
  if (valeur == FDecalageColonne) {
    return;
  }
  const int32_t ancien = FDecalageColonne;
  FDecalageColonne = valeur;
  if (SurDecalageColonne) {
    SurDecalageColonne(this, valeur);
  }
  scroll(ancien - valeur, 0, QRect(0, 0, largeur, HauteurClient()));
  InvaliderBloc(0, 0, 0, FFixedRows);
  MettreAJourPositions();
}

// --- Bringing into view

void TZavCustomAbstractList::MontrerCellule(int32_t AColonne, int32_t ALigne, bool AAvecCreation) {
  AColonne = std::max(AColonne, FFixedCols);
  ALigne = std::max(ALigne, FFixedRows);
  const TInfosDessin infos = CalculerInfosDessin();
  if (AColonne >= FTopLeft.X && AColonne <= infos.Horz.DerniereVisible && ALigne >= FTopLeft.Y &&
      ALigne <= infos.Vert.DerniereVisible) {
    return;
  }
  TListCoord nouveau = FTopLeft;
  if (AColonne < FTopLeft.X) {
    nouveau.X = AColonne;
  } else if (AColonne > infos.Horz.DerniereVisible) {
    nouveau.X = TopLeftMaximum({AColonne, ALigne}).X;
  }
  // The creation row just above the first data row shown counts as shown.
  const int32_t haut =
      AAvecCreation && (FZavOptions & AvecCreation) != 0 ? FTopLeft.Y - 1 : FTopLeft.Y;
  if (ALigne < haut) {
    nouveau.Y = ALigne;
  } else if (ALigne > infos.Vert.DerniereVisible) {
    nouveau.Y = TopLeftMaximum({AColonne, ALigne}).Y;
  }
  DeplacerTopLeft(nouveau);
}

void TZavCustomAbstractList::RendreSelectionVisible() {
  if (FSelection.Count() == 0) {
    return;
  }
  const int32_t derniere = CalculerInfosDessin().Vert.DerniereVisible;
  for (const uint32_t numero : FSelection) {
    const int32_t ligne = static_cast<int32_t>(numero) + FFixedRows - 1;
    if (ligne >= FTopLeft.Y && ligne <= derniere) {
      return;
    }
  }
  MontrerCellule(FTopLeft.X, static_cast<int32_t>(GetLigneSelectionnee(1)) + FFixedRows - 1, false);
}

void TZavCustomAbstractList::FixerNombreLignes(int32_t ANombreLignes, int32_t AMode,
                                               int32_t ALigneHaut) {
  ChangerTaille(FColCount, std::max(ANombreLignes, 0) + FFixedRows);
  RowCountChanged();
  if (ALigneHaut > 0) {
    SetTopRow(ALigneHaut + FFixedRows - 1);
  }
  if (AMode == 2) {
    RendreSelectionVisible();
  }
}

// --- Mouse wheel

void TZavCustomAbstractList::wheelEvent(QWheelEvent* AEvenement) {
  AEvenement->accept();
  if (FEditionModale) {
    return;
  }
  FResteMolette += AEvenement->angleDelta().y();
  while (FResteMolette <= -KCranMolette) {
    FResteMolette += KCranMolette;
    if (FTopLeft.Y < TopLeftMaximum(CibleDefilement()).Y) {
      DeplacerTopLeft({FTopLeft.X, FTopLeft.Y + 1});
    }
  }
  while (FResteMolette >= KCranMolette) {
    FResteMolette -= KCranMolette;
    if (FTopLeft.Y > FFixedRows) {
      DeplacerTopLeft({FTopLeft.X, FTopLeft.Y - 1});
    }
  }
}

// --- Keyboard

void TZavCustomAbstractList::keyPressEvent(QKeyEvent* AEvenement) {
  const int touche = AEvenement->key();
  // A key holds no mouse button: a click before it leaves nothing behind.
  DernierEtatShift() = {AEvenement->modifiers(), Qt::NoButton, false};
  if (!AccepteTouche(touche, AEvenement->modifiers())) {
    AEvenement->accept();
    return;
  }
  ToucheEnfoncee(touche, AEvenement->modifiers());
  // The characters a key types, Backspace and Enter included.
  if (touche == Qt::Key_Backspace) {
    CaractereFrappe(QChar(8));
  } else if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
    CaractereFrappe(QChar(13));
  } else if (!AEvenement->text().isEmpty() &&
             (AEvenement->modifiers() & Qt::ControlModifier) == 0) {
    CaractereFrappe(AEvenement->text().at(0));
  }
  AEvenement->accept();
}

void TZavCustomAbstractList::ToucheEnfoncee(int ATouche, Qt::KeyboardModifiers AShift) {
  TListCoord courante = FCourante;
  TListCoord topLeft = FTopLeft;
  const TInfosDessin infos = CalculerInfosDessin();
  const int32_t visibles = std::max(1, infos.Vert.DerniereVisible - FTopLeft.Y + 1);
  bool selectionner = false;
  if ((AShift & Qt::ControlModifier) != 0) {
    switch (ATouche) {
      case Qt::Key_PageUp:
        courante.Y = FTopLeft.Y;
        break;
      case Qt::Key_PageDown:
        courante.Y = infos.Vert.DerniereVisible;
        break;
      case Qt::Key_End:
        courante = {FColCount - 1, FRowCount - 1};
        break;
      case Qt::Key_Home:
        courante = {FFixedCols, FFixedRows};
        break;
      case Qt::Key_Up:
        --topLeft.Y;
        break;
      case Qt::Key_Down:
        ++topLeft.Y;
        break;
      default:
        return;
    }
  } else {
    if (FSelection.Count() > 0) {
      courante.Y = static_cast<int32_t>(GetLigneSelectionnee(1)) + FFixedRows - 1;
    }
    const int32_t depart = courante.Y;
    switch (ATouche) {
      case Qt::Key_Escape:
        if (EditionPossible() && FOperationEnCours == AvecCreation) {
          SignalerSelection();
        }
        break;
      case Qt::Key_PageUp:
        courante.Y = courante.Y - visibles < FFixedRows ? FFixedRows : courante.Y - visibles;
        break;
      case Qt::Key_PageDown:
        courante.Y = courante.Y + visibles > FRowCount - 1 ? FRowCount - 1 : courante.Y + visibles;
        break;
      case Qt::Key_End:
        courante.Y = FRowCount - 1;
        break;
      case Qt::Key_Home:
        courante.Y = FFixedRows;
        break;
      case Qt::Key_Up:
        if (courante.Y > FFixedRows) {
          --courante.Y;
        }
        break;
      case Qt::Key_Down:
        if (FSelection.Count() == 0) {
          selectionner = true;
        } else if (courante.Y < FRowCount - 1) {
          ++courante.Y;
        }
        break;
      case Qt::Key_Delete:
        if (FSelection.Count() > 0) {
          const TListCoord cellule{FFixedCols,
                                   static_cast<int32_t>(GetLigneSelectionnee(1)) + FFixedRows - 1};
          FSuppressionParTouche = true;
          try {
            if (RequeteSuppression(cellule)) {
              Suppression();
            }
          } catch (...) {
            FSuppressionParTouche = false;
            throw;
          }
          FSuppressionParTouche = false;
        }
        return;
      default:
        break;
    }
    selectionner = selectionner || courante.Y != depart;
  }
  SuivreCourante(courante, topLeft, selectionner, visibles, (AShift & Qt::ShiftModifier) != 0);
}

void TZavCustomAbstractList::SuivreCourante(TListCoord ACourante, TListCoord ATopLeft,
                                            bool ASelectionner, int32_t AVisibles, bool AShift) {
  if (FRowCount > FFixedRows) {
    if (ASelectionner) {
      FTexteParseur.clear();
      SelectionnerLigneSeule(ACourante);
      if (ACourante.Y < ATopLeft.Y || ACourante.Y > ATopLeft.Y + AVisibles - 1) {
        ATopLeft.Y = ACourante.Y;
      }
    }
    const TListCoord maximum = TopLeftMaximum(CibleDefilement());
    ATopLeft.X = Borner(ATopLeft.X, FFixedCols, maximum.X);
    ATopLeft.Y = Borner(ATopLeft.Y, FFixedRows, maximum.Y);
    if (ATopLeft != FTopLeft) {
      DeplacerTopLeft(ATopLeft);
    }
    ACourante.X = Borner(ACourante.X, 0, FColCount - 1);
    ACourante.Y = Borner(ACourante.Y, 0, FRowCount - 1);
    if (ACourante.X != FCourante.X || (ACourante.Y != FCourante.Y && !EditionPossible())) {
      FocusCell(ACourante.X, ACourante.Y, !AShift);
    }
  }
  PrendreFocus();
}

void TZavCustomAbstractList::PrendreFocus() {
  if (focusPolicy() != Qt::NoFocus && isEnabled() && isVisible()) {
    setFocus();
  }
}

void TZavCustomAbstractList::CaractereFrappe(QChar ACaractere) {
  const bool entree = ACaractere == QChar(13);
  if (entree && EditionPossible()) {
    return;
  }
  const bool retour = ACaractere == QChar(8);
  if (!SurParseur || !(ACaractere.isLetterOrNumber() || ACaractere.isPunct() ||
                       ACaractere.isSymbol() || retour || ACaractere == QLatin1Char(' '))) {
    return;
  }
  const TDateTime maintenant = Horloge ? Horloge() : 0;
  if (maintenant - FTempsParseur > KUneSeconde) {
    FTexteParseur.clear();
  }
  if (retour) {
    FTexteParseur.chop(1);
  } else {
    FTexteParseur.append(ACaractere);
  }
  FTempsParseur = maintenant;
  const int32_t numero = SurParseur(this, FTexteParseur);
  if (numero < 0) {
    return;
  }
  TListCoord courante = FCourante;
  if (FSelection.Count() > 0) {
    courante.Y = static_cast<int32_t>(GetLigneSelectionnee(1)) + FFixedRows - 1;
  }
  const int32_t ligne = Borner(numero + FFixedRows - 1, FFixedRows, FRowCount - 1);
  if (ligne == courante.Y && FSelection.Count() > 0) {
    return;
  }
  courante.Y = ligne;
  const TInfosDessin infos = CalculerInfosDessin();
  const int32_t visibles = std::max(1, infos.Vert.DerniereVisible - FTopLeft.Y + 1);
  // The typed text is what is searched: it stays.
  const QString texte = FTexteParseur;
  SuivreCourante(courante, FTopLeft, true, visibles, false);
  FTexteParseur = texte;
}

// --- Focus

void TZavCustomAbstractList::focusInEvent(QFocusEvent* AEvenement) {
  QWidget::focusInEvent(AEvenement);
  if (FCouranteMontree) {
    InvaliderBloc(std::min(FCourante.X, FAncre.X), std::min(FCourante.Y, FAncre.Y),
                  std::max(FCourante.X, FAncre.X), std::max(FCourante.Y, FAncre.Y));
  }
}

void TZavCustomAbstractList::focusOutEvent(QFocusEvent* AEvenement) {
  FermerPopup();
  QWidget::focusOutEvent(AEvenement);
  InvaliderBloc(std::min(FCourante.X, FAncre.X), std::min(FCourante.Y, FAncre.Y),
                std::max(FCourante.X, FAncre.X), std::max(FCourante.Y, FAncre.Y));
}

}  // namespace calvane
