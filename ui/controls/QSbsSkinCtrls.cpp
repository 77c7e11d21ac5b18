/*
 * Draws the program's button, gauge, scroll bar, panels and slider from the pictures and colours
 * of the skin. Painting first has the helper look for the skin data, then finds the entry named by
 * SkinDataName and its picture, and button and gauge fall back on plain rectangles when there is
 * none. On the button, mouse, keys and the filter set on its window all end in Presser. Buttons
 * under one parent find each other through Voisins, for groups where one is down and for rows
 * packed edge to edge. The gauge recolours a picture copied from the skin.
 */
#include "ui/controls/QSbsSkinCtrls.h"

#include <QApplication>
#include <QDialog>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <algorithm>

#include "shared/images/JeuxCouleurs.h"
#include "ui/controls/UtilitairesAffichage.h"
#include "ui/skin/ConversionQt.h"
#include "ui/skin/QSbsSkinData.h"
#include "ui/skin/UtilitairesCouleur.h"

namespace calvane {
namespace {

QFont PoliceMaison() {
  QFont police("Arial");
  police.setPointSize(8);
  return police;
}

// The state picture of a skin entry, drawn over the rectangle: stretched, or as nine parts
// around its margins.
void DessinerImageEtat(QPainter& ACanvas, const QImage& AImage, const QRect& ASource,
                       const QRect& ACible, const TEntreeSkin& AEntree) {
  // An entry without a rectangle for this part draws nothing.
  if (ASource.isEmpty()) return;
  if (AEntree.Genre == TypeGenreImageSkin::Fixe) {
    ACanvas.drawImage(ACible, AImage, ASource);
    return;
  }
  const QMargins m = AEntree.Marges;
  // Four cuts bound three columns. A source 30 wide with margins of 5 is cut at 0, 5, 25 and 30, a
  // target 100 wide at 0, 5, 95 and 100: the corners keep their size and the middle 20 pixels
  // stretch over 90.
  const int xs[] = {ASource.left(), ASource.left() + m.left(), ASource.right() + 1 - m.right(),
                    ASource.right() + 1};
  const int ys[] = {ASource.top(), ASource.top() + m.top(), ASource.bottom() + 1 - m.bottom(),
                    ASource.bottom() + 1};
  const int xc[] = {ACible.left(), ACible.left() + m.left(), ACible.right() + 1 - m.right(),
                    ACible.right() + 1};
  const int yc[] = {ACible.top(), ACible.top() + m.top(), ACible.bottom() + 1 - m.bottom(),
                    ACible.bottom() + 1};
  for (int ligne = 0; ligne < 3; ++ligne)
    for (int colonne = 0; colonne < 3; ++colonne) {
      // The corners of a QRect are inclusive, so each part ends one pixel before the next cut.
      const QRect source(QPoint(xs[colonne], ys[ligne]),
                         QPoint(xs[colonne + 1] - 1, ys[ligne + 1] - 1));
      const QRect cible(QPoint(xc[colonne], yc[ligne]),
                        QPoint(xc[colonne + 1] - 1, yc[ligne + 1] - 1));
      // A margin of 0, or a target smaller than its margins, leaves empty parts, which are
      // skipped.
      if (!source.isEmpty() && !cible.isEmpty()) ACanvas.drawImage(cible, AImage, source);
    }
}

}  // namespace

TDispositionBouton DisposerGlypheEtTexte(const QRect& ARect, QSize AGlyphe, QSize ATexte,
                                         TbsButtonLayout ALayout, int AMargin, int ASpacing) {
  // right() and bottom() are the last pixels inside; with the + 1 a rectangle from 0 to 99 has its
  // centre at 50.
  const QPoint centre((ARect.left() + ARect.right() + 1) / 2,
                      (ARect.top() + ARect.bottom() + 1) / 2);
  TDispositionBouton disposition;
  // The axis across the layout is settled here by centring glyph and text separately. The switches
  // below set only the other axis.
  const bool horizontal =
      ALayout == TbsButtonLayout::blGlyphLeft || ALayout == TbsButtonLayout::blGlyphRight;
  if (horizontal) {
    disposition.Glyphe.setY(centre.y() - AGlyphe.height() / 2);
    disposition.Texte.setY(centre.y() - ATexte.height() / 2);
  } else {
    disposition.Glyphe.setX(centre.x() - AGlyphe.width() / 2);
    disposition.Texte.setX(centre.x() - ATexte.width() / 2);
  }
  // A margin of -1 centres glyph and text as one block. With the centre at 50, a glyph of 16, a
  // text of 40 and a spacing of 4, half the block is 30: the glyph starts at 20 and the text at
  // 40, 4 pixels after the glyph's end.
  if (AMargin == -1) {
    const int demiLargeur = (AGlyphe.width() + ATexte.width() + ASpacing) / 2;
    const int demiHauteur = (AGlyphe.height() + ATexte.height() + ASpacing) / 2;
    switch (ALayout) {
      case TbsButtonLayout::blGlyphLeft:
        disposition.Glyphe.setX(centre.x() - demiLargeur);
        disposition.Texte.setX(centre.x() + demiLargeur - ATexte.width());
        break;
      case TbsButtonLayout::blGlyphRight:
        disposition.Texte.setX(centre.x() - demiLargeur);
        disposition.Glyphe.setX(centre.x() + demiLargeur - AGlyphe.width());
        break;
      case TbsButtonLayout::blGlyphTop:
        disposition.Glyphe.setY(centre.y() - demiHauteur);
        disposition.Texte.setY(centre.y() + demiHauteur - ATexte.height());
        break;
      case TbsButtonLayout::blGlyphBottom:
        disposition.Texte.setY(centre.y() - demiHauteur);
        disposition.Glyphe.setY(centre.y() + demiHauteur - AGlyphe.height());
        break;
    }
    return disposition;
  }
  // Otherwise the glyph lies AMargin away from its edge and the text follows it. In a rectangle
  // from 0 to 99 with the glyph on the right, a margin of 5 and the same sizes, the glyph is at 79
  // and the text at 35.
  switch (ALayout) {
    case TbsButtonLayout::blGlyphLeft:
      disposition.Glyphe.setX(ARect.left() + AMargin);
      disposition.Texte.setX(disposition.Glyphe.x() + AGlyphe.width() + ASpacing);
      break;
    case TbsButtonLayout::blGlyphRight:
      disposition.Glyphe.setX(ARect.right() + 1 - AGlyphe.width() - AMargin);
      disposition.Texte.setX(disposition.Glyphe.x() - ASpacing - ATexte.width());
      break;
    case TbsButtonLayout::blGlyphTop:
      disposition.Glyphe.setY(ARect.top() + AMargin);
      disposition.Texte.setY(disposition.Glyphe.y() + AGlyphe.height() + ASpacing);
      break;
    case TbsButtonLayout::blGlyphBottom:
      disposition.Glyphe.setY(ARect.bottom() + 1 - AGlyphe.height() - AMargin);
      disposition.Texte.setY(disposition.Glyphe.y() - ASpacing - ATexte.height());
      break;
  }
  return disposition;
}

void DessinerCadrePointille(QPainter& ACanvas, const QRect& ARect, const QColor& ACouleur,
                            bool APremierPeint) {
  if (ARect.width() <= 0 || ARect.height() <= 0) return;
  ACanvas.save();
  ACanvas.setPen(QPen(ACouleur, 1));
  // Flips at each pixel visited, painted or not, so the dots go on evenly round the corners.
  bool peint = APremierPeint;
  auto point = [&](int AX, int AY) {
    if (peint) ACanvas.drawPoint(AX, AY);
    peint = !peint;
  };
  const int gauche = ARect.left(), haut = ARect.top(), droite = ARect.right(), bas = ARect.bottom();
  // Each side stops short of its last corner, which the next side starts with; otherwise a corner
  // would be visited twice and the alternation would slip.
  for (int x = gauche; x < droite; ++x) point(x, haut);
  for (int y = haut; y < bas; ++y) point(droite, y);
  for (int x = droite; x > gauche; --x) point(x, bas);
  for (int y = bas; y > haut; --y) point(gauche, y);
  ACanvas.restore();
}

// ---------------------------------------------------------------------------------------------

TQSbsSkinButton::TQSbsSkinButton(QWidget* AParent) : QWidget(AParent), FSkin(this) {
  resize(75, 26);
  setFont(PoliceMaison());
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_Hover);
  SurveillerFenetre();
}

TQSbsSkinButton::~TQSbsSkinButton() {
  if (FFenetreSurveillee) FFenetreSurveillee->removeEventFilter(this);
}

void TQSbsSkinButton::SurveillerFenetre() {
  QWidget* fenetre = window();
  // Called again whenever the button gets a new parent; in the same window the filter is already
  // in place.
  if (fenetre == FFenetreSurveillee) return;
  if (FFenetreSurveillee) FFenetreSurveillee->removeEventFilter(this);
  // A button that is itself the window has nothing to watch.
  FFenetreSurveillee = fenetre != this ? fenetre : nullptr;
  if (FFenetreSurveillee) FFenetreSurveillee->installEventFilter(this);
}

void TQSbsSkinButton::SetCaption(const QString& ACaption) {
  if (ACaption == FCaption) return;
  FCaption = ACaption;
  // The new caption can change the width, and with it the place of the other buttons of the row.
  AppliquerCharte();
  update();
}

void TQSbsSkinButton::SetPolice(const QFont& APolice) {
  setFont(APolice);
  AppliquerCharte();
}

void TQSbsSkinButton::SetDown(bool AValeur) {
  FDown = AValeur;
  update();
  // Pressing a group button releases the others of its group under the same parent, unless
  // AllowAllUp is set. The nested SetDown(false) stops at this test, so the calls go no deeper.
  // OnClick is not told from here.
  if (FGroupIndex == 0 || !FDown || AllowAllUp) return;
  for (TQSbsSkinButton* autre : Voisins())
    if (autre != this && autre->FGroupIndex == FGroupIndex && autre->FDown) autre->SetDown(false);
}

void TQSbsSkinButton::SetGroupIndex(int AValeur) {
  FGroupIndex = AValeur;
  // A group button takes no focus, and so has no keys, accelerator or effect on a dialog's result.
  // Going back to 0 does not give the focus back: SetCanFocused has to be called for that.
  if (AValeur != 0) SetCanFocused(false);
}

void TQSbsSkinButton::SetCanFocused(bool AValeur) {
  FCanFocused = AValeur;
  setFocusPolicy(AValeur ? Qt::StrongFocus : Qt::NoFocus);
  update();
}

void TQSbsSkinButton::SetCharteGraphique(bool AValeur) {
  FCharteGraphique = AValeur;
  AppliquerCharte();
}

void TQSbsSkinButton::SetGroupeAlignement(TLeftRight AValeur) {
  FGroupeAlignement = AValeur;
  // -1 stands for no row. In a row the side is copied to all its buttons, since each of them may
  // be the one that packs it; nothing moves until the next packing.
  if (FGroupeAlignementIndex == -1) return;
  for (TQSbsSkinButton* autre : Voisins())
    if (autre->FGroupeAlignementIndex == FGroupeAlignementIndex) autre->FGroupeAlignement = AValeur;
}

void TQSbsSkinButton::SetGroupeAlignementIndex(int AValeur) {
  FGroupeAlignementIndex = AValeur;
  if (AValeur != -1) PackerGroupeAlignement();
}

std::vector<TQSbsSkinButton*> TQSbsSkinButton::Voisins() const {
  std::vector<TQSbsSkinButton*> voisins;
  if (!parentWidget()) return voisins;
  // The list includes this button itself, so callers that act on the others have to leave it out.
  // Without a parent it is empty.
  for (QObject* enfant : parentWidget()->children())
    if (auto* bouton = dynamic_cast<TQSbsSkinButton*>(enfant)) voisins.push_back(bouton);
  return voisins;
}

int TQSbsSkinButton::LargeurIdeale(const QFont& APolice, const QString& ACaption) {
  const int texte = TQSRetaillageObjet::LargeurTexteSelonPolice(APolice, ACaption);
  // A text 30 pixels wide gets the minimum of 75, one of 100 with 20 characters gets 130, and one
  // of 150 with 26 characters gets 210. The character count includes the "&" of the accelerator.
  return std::max(75, texte + (ACaption.size() < 26 ? 30 : 60));
}

void TQSbsSkinButton::AppliquerCharte() {
  if (!FCharteGraphique) return;
  const int largeur = LargeurIdeale(font(), FCaption);
  // At the right width already, nothing moves and the row is not packed again.
  if (largeur == width()) return;
  // A right-justified button keeps its right edge: at x = 100 and 75 wide, growing to 130 moves it
  // to 45.
  const int gauche =
      FGroupeAlignement == TLeftRight::taRightJustify ? x() + width() - largeur : x();
  setGeometry(gauche, y(), largeur, height());
  if (FGroupeAlignementIndex != -1) PackerGroupeAlignement();
}

void TQSbsSkinButton::PackerGroupeAlignement() {
  std::vector<TQSbsSkinButton*> groupe;
  for (TQSbsSkinButton* bouton : Voisins())
    if (bouton->FGroupeAlignementIndex == FGroupeAlignementIndex) groupe.push_back(bouton);
  // Without a parent there are no neighbours; the button then forms the row alone, so that the
  // search for it below succeeds.
  if (groupe.empty()) groupe.push_back(this);
  // In order of the edge that stayed: a button grown past its left neighbour's left edge is
  // still right of it.
  const bool droite = FGroupeAlignement == TLeftRight::taRightJustify;
  // A stable sort leaves buttons with equal edges in the order of the parent's children.
  std::stable_sort(groupe.begin(), groupe.end(),
                   [droite](const TQSbsSkinButton* AGauche, const TQSbsSkinButton* ADroite) {
                     return droite
                                ? AGauche->x() + AGauche->width() < ADroite->x() + ADroite->width()
                                : AGauche->x() < ADroite->x();
                   });
  const int moi = static_cast<int>(std::find(groupe.begin(), groupe.end(), this) - groupe.begin());
  const int nombre = static_cast<int>(groupe.size());
  if (FGroupeAlignement == TLeftRight::taRightJustify) {
    // From this button leftwards, each is set against its right neighbour, which the loop has
    // already placed; those further right stay. With the last at 200 and widths of 75, the two
    // before it go to 125 and 50.
    for (int i = nombre - 2; i >= 0; --i)
      if (i <= moi) groupe[i]->move(groupe[i + 1]->x() - groupe[i]->width(), groupe[i]->y());
  } else {
    // The mirror case: the first button is the anchor, and this one and those after it follow from
    // left to right.
    for (int i = 1; i < nombre; ++i)
      if (i >= moi) groupe[i]->move(groupe[i - 1]->x() + groupe[i - 1]->width(), groupe[i]->y());
  }
}

bool TQSbsSkinButton::EstActif() const {
  const QWidget* focalise = window() ? window()->focusWidget() : nullptr;
  // A focused button of this class takes Enter away from the default one; with the focus
  // elsewhere, in an edit for instance, the default button is the active one.
  if (dynamic_cast<const TQSbsSkinButton*>(focalise)) return focalise == this;
  return FDefault;
}

void TQSbsSkinButton::Presser() {
  // The dialog's result is set, and the dialog ended when ModalResult is not 0, before OnClick
  // runs. Buttons that cannot take the focus leave the dialog alone.
  if (FCanFocused)
    if (auto* dialogue = qobject_cast<QDialog*>(window());
        dialogue && dialogue != static_cast<QWidget*>(this)) {
      dialogue->setResult(ModalResult);
      if (ModalResult != 0) dialogue->done(ModalResult);
    }
  if (OnClick) OnClick(this);
}

void TQSbsSkinButton::keyPressEvent(QKeyEvent* AEvenement) {
  if (!FCanFocused) return QWidget::keyPressEvent(AEvenement);
  switch (AEvenement->key()) {
    case Qt::Key_Space:
      // Space holds the button down and the press comes on release. Repeats of a held key are
      // swallowed, so they neither press nor travel on to the window.
      if (!AEvenement->isAutoRepeat()) SetDown(true);
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      Presser();
      return;
    default:
      QWidget::keyPressEvent(AEvenement);
  }
}

void TQSbsSkinButton::keyReleaseEvent(QKeyEvent* AEvenement) {
  if (FCanFocused && AEvenement->key() == Qt::Key_Space && !AEvenement->isAutoRepeat()) {
    // Let up before the press, so that OnClick finds the button released.
    SetDown(false);
    Presser();
    return;
  }
  QWidget::keyReleaseEvent(AEvenement);
}

bool TQSbsSkinButton::eventFilter(QObject* AObjet, QEvent* AEvenement) {
  // The keys no control of the window took: Enter for the active button, Escape for the
  // cancelling one, Alt and the caption's accelerator.
  if (AObjet == FFenetreSurveillee && AEvenement->type() == QEvent::KeyPress && isVisible() &&
      isEnabled()) {
    auto* touche = static_cast<QKeyEvent*>(AEvenement);
    // Keys of the numeric keypad carry a flag of their own, which would make the exact comparisons
    // below fail.
    const Qt::KeyboardModifiers modificateurs = touche->modifiers() & ~Qt::KeypadModifier;
    if ((touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter) && EstActif()) {
      Presser();
      // Returning true keeps the key from the window, where a QDialog would handle Enter or Escape
      // in its own way.
      return true;
    }
    if (touche->key() == Qt::Key_Escape && Cancel && FCanFocused &&
        modificateurs == Qt::NoModifier) {
      Presser();
      return true;
    }
    // In "&Oui" the letter is "O", matched without regard to case. A "&" that ends the caption
    // gives no accelerator.
    const int esperluette = FCaption.indexOf('&');
    if (FCanFocused && modificateurs == Qt::AltModifier && esperluette >= 0 &&
        esperluette + 1 < FCaption.size() && !touche->text().isEmpty() &&
        touche->text().compare(FCaption.mid(esperluette + 1, 1), Qt::CaseInsensitive) == 0) {
      // The focus moves before the press, so the control being left gets its focusOutEvent, and
      // can settle its value, before OnClick runs.
      setFocus(Qt::ShortcutFocusReason);
      Presser();
      return true;
    }
  }
  return QWidget::eventFilter(AObjet, AEvenement);
}

void TQSbsSkinButton::mousePressEvent(QMouseEvent* AEvenement) {
  if (AEvenement->button() != Qt::LeftButton) return QWidget::mousePressEvent(AEvenement);
  if (FCanFocused && window()->focusWidget() != this) {
    setFocus(Qt::MouseFocusReason);
    // A control that keeps the focus (an edit refusing its text) swallows the click.
    if (window()->focusWidget() != this) return;
  }
  // Marks a left press begun on this button; without it mouseReleaseEvent leaves the release to
  // QWidget.
  FTenu = true;
  if (!FDown) {
    FSourisDedans = true;
    SetDown(true);
    // A group button acts when it goes down, an ordinary one when it is released.
    if (FGroupIndex != 0) Presser();
    // The release of this same click must not let the button up again; only a click that finds it
    // already down may do so, and only with AllowAllUp.
    FRelachementPermis = false;
  } else if (FGroupIndex != 0) {
    FRelachementPermis = true;
  }
}

void TQSbsSkinButton::mouseReleaseEvent(QMouseEvent* AEvenement) {
  if (AEvenement->button() != Qt::LeftButton || !FTenu)
    return QWidget::mouseReleaseEvent(AEvenement);
  FTenu = false;
  const bool dedans = rect().contains(AEvenement->position().toPoint());
  // Presser runs OnClick, which may delete the button; the guard then turns null, and no member
  // may be read after that.
  QPointer<TQSbsSkinButton> garde(this);
  // An ordinary button comes up wherever the mouse is released, but counts as pressed only when
  // that is inside it.
  if (FGroupIndex == 0) {
    SetDown(false);
    if (dedans) Presser();
  } else if (FDown && AllowAllUp && FRelachementPermis && dedans) {
    SetDown(false);
    Presser();
  }
  // A press may have closed and freed the window.
  if (garde && isVisible() && OnMouseUp) OnMouseUp(this);
}

void TQSbsSkinButton::enterEvent(QEnterEvent*) {
  // While a group button is down, its hover flag stays as it was when the button went down.
  if (FGroupIndex != 0 && FDown) return;
  FSourisDedans = true;
  update();
}

void TQSbsSkinButton::leaveEvent(QEvent*) {
  if (FGroupIndex != 0 && FDown) return;
  FSourisDedans = false;
  update();
}

void TQSbsSkinButton::focusInEvent(QFocusEvent* AEvenement) {
  QWidget::focusInEvent(AEvenement);
  if (FCanFocused) update();
}

void TQSbsSkinButton::focusOutEvent(QFocusEvent* AEvenement) {
  QWidget::focusOutEvent(AEvenement);
  // With Space held, the key's release would go to the control that takes the focus, and the
  // button would stay down. Group buttons keep their state.
  if (FGroupIndex == 0 && FDown) FDown = false;
  if (FCanFocused) update();
}

void TQSbsSkinButton::changeEvent(QEvent* AEvenement) {
  if (AEvenement->type() == QEvent::EnabledChange) {
    // A button disabled under the mouse would otherwise still look hovered once enabled again.
    FSourisDedans = false;
    update();
  } else if (AEvenement->type() == QEvent::FontChange) {
    // Also reached when the font is inherited from a parent that changes it, not only through
    // SetPolice.
    AppliquerCharte();
  }
  QWidget::changeEvent(AEvenement);
}

bool TQSbsSkinButton::event(QEvent* AEvenement) {
  if (AEvenement->type() == QEvent::ParentChange) {
    // Under a new parent the window to watch can be another one, and skin data can come within
    // reach.
    SurveillerFenetre();
    FSkin.InitSiNecessaire();
  }
  return QWidget::event(AEvenement);
}

bool TQSbsSkinButton::AfficheEnfonce() const {
  // FDown alone does not show an ordinary button pressed: the mouse has to be in it, or the focus
  // there without a mouse press, as when Space is held. With FTenu set and the mouse flag off, it
  // is drawn up while FDown stays.
  return FDown && (FGroupIndex != 0 || FSourisDedans || (hasFocus() && !FTenu));
}

void TQSbsSkinButton::paintEvent(QPaintEvent*) {
  FSkin.InitSiNecessaire();
  QPainter peintre(this);
  Peindre(peintre);
}

void TQSbsSkinButton::Peindre(QPainter& ACanvas) {
  const bool enfonce = AfficheEnfonce(), chaud = FSourisDedans && isEnabled();
  TQSbsSkinData* skin = FSkin.GetQSSkinData();
  // Each step may give null, and any null leads to the plain drawing further down.
  const TEntreeSkin* entree = skin ? skin->Entree(SkinDataName) : nullptr;
  const TImage32* image = entree ? skin->ImageEntree(*entree) : nullptr;
  QFont police = font();
  QColor couleurTexte;
  QRect zoneTexte = rect();
  if (entree && image) {
    TQSDessinerObjet::DoTrans(ACanvas, this, false);
    QRect source = entree->RectNormal;
    // Missing states fall back in a chain: pressed on active, active on normal.
    const QRect actif = entree->RectActif.isEmpty() ? entree->RectNormal : entree->RectActif;
    const QRect bas = entree->RectEnfonce.isEmpty() ? actif : entree->RectEnfonce;
    // Disabled comes before pressed, and pressed before hovered. Without a disabled rectangle the
    // later tests decide, and the hovered one fails, as it needs an enabled button.
    if (!isEnabled() && !entree->RectInactif.isEmpty())
      source = entree->RectInactif;
    else if (enfonce)
      source = bas;
    else if (chaud)
      source = actif;
    DessinerImageEtat(ACanvas, QImageDe(*image), source, rect(), *entree);
    // The text zone is given for the picture's size and grows by what the button has more, so its
    // distances to the right and bottom edges are kept: 65 wide in a picture of 75, it is 120 wide
    // in a button of 130.
    if (!entree->RectTexte.isEmpty())
      zoneTexte =
          entree->RectTexte.adjusted(0, 0, width() - source.width(), height() - source.height());
    if (FSkin.GetUseSkinFont()) {
      police = QFont(QTexte(entree->NomPolice));
      police.setPointSize(entree->TaillePolice);
      police.setBold(entree->StylePolice.Contient(TFontStyle::fsBold));
      police.setItalic(entree->StylePolice.Contient(TFontStyle::fsItalic));
    }
    couleurTexte = !isEnabled() ? QCouleur(skin->SkinJeuxCouleurs().CouleurMoyen2)
                   : enfonce    ? QCouleur(entree->CouleurPoliceEnfoncee)
                   : chaud      ? QCouleur(entree->CouleurPoliceActive)
                                : QCouleur(entree->CouleurPolice);
  } else {
    QColor cadre = palette().color(QPalette::Dark), fond = palette().color(QPalette::Button);
    if (enfonce)
      cadre = QCouleur(clNavy), fond = QCouleur(0xB59385);
    else if (chaud || (hasFocus() && FCanFocused))
      cadre = QCouleur(clNavy), fond = QCouleur(0xD2BDB6);
    ACanvas.fillRect(rect(), fond);
    ACanvas.setPen(cadre);
    // A one-pixel outline reaches one pixel beyond the rectangle's width and height, hence the -1.
    ACanvas.drawRect(rect().adjusted(0, 0, -1, -1));
    couleurTexte =
        isEnabled() ? palette().color(QPalette::ButtonText) : palette().color(QPalette::Dark);
  }
  // Made bold before measuring, so that the layout fits the text as drawn.
  if (enfonce || chaud) police.setBold(true);
  ACanvas.setFont(police);
  const QFontMetrics mesure(police);
  QString texteAffiche = FCaption;
  // Drops each "&" not followed by another: "&Oui" is measured as "Oui" and "A && B" as "A & B",
  // which is what the drawing with mnemonics shows.
  texteAffiche.remove(QRegularExpression("&(?!&)"));
  const QSize tailleTexte(mesure.horizontalAdvance(texteAffiche) + 2, mesure.height());
  // The glyph is a strip of NumGlyphs pictures side by side: 64 by 16 with 4 of them gives 16 by
  // 16 each. The lower limit of 1 avoids a division by zero.
  const QSize tailleGlyphe =
      Glyph.Vide() ? QSize() : QSize(Glyph.Largeur() / std::max(1, NumGlyphs), Glyph.Hauteur());
  TDispositionBouton disposition =
      DisposerGlypheEtTexte(zoneTexte, tailleGlyphe, tailleTexte, Layout, Margin, Spacing);
  // Glyph and text move one pixel down and right together, which gives the look of a button pushed
  // in.
  if (enfonce) {
    disposition.Glyphe += QPoint(1, 1);
    disposition.Texte += QPoint(1, 1);
  }
  if (!Glyph.Vide()) {
    // The pictures count from 1: normal, disabled, pressed, hovered. A strip too short for a state
    // keeps the normal one. Hovered with 4 pictures of 16 pixels, the part copied starts at x =
    // 48.
    int numero = (isEnabled() || NumGlyphs == 1) ? 1 : 2;
    if (enfonce && chaud && NumGlyphs > 2)
      numero = 3;
    else if (chaud && NumGlyphs > 3)
      numero = 4;
    ACanvas.drawImage(
        disposition.Glyphe, QImageDe(Glyph),
        QRect((numero - 1) * tailleGlyphe.width(), 0, tailleGlyphe.width(), tailleGlyphe.height()));
  }
  ACanvas.setPen(couleurTexte);
  // The caption goes in with its "&", which Qt turns into the underline, inside a rectangle
  // measured without it.
  ACanvas.drawText(QRect(disposition.Texte, tailleTexte), Qt::AlignCenter | Qt::TextShowMnemonic,
                   FCaption);
  if (hasFocus() && FCanFocused)
    DessinerCadrePointille(ACanvas, rect().adjusted(3, 3, -4, -4), entree ? Qt::white : Qt::black,
                           false);
}

// ---------------------------------------------------------------------------------------------

TQSbsSkinGauge::TQSbsSkinGauge(QWidget* AParent) : QWidget(AParent), FSkin(this) {
  resize(100, 17);
  // The copy of the picture is made when the helper hands over the skin data, before the gauge
  // draws with it.
  FSkin.SetOnInitialiseSkinData([this](TQSbsSkinData* ASkin) { AppliquerSkin(ASkin); });
}

void TQSbsSkinGauge::SetMinValue(int AValeur) {
  // Bounds and value are stored as given and may come in any order; paintEvent limits the share.
  FMinValue = AValeur;
  update();
}
void TQSbsSkinGauge::SetMaxValue(int AValeur) {
  FMaxValue = AValeur;
  update();
}
void TQSbsSkinGauge::SetValue(int AValeur) {
  FValue = AValeur;
  update();
}
void TQSbsSkinGauge::SetProgressText(const QString& ATexte) {
  FProgressText = ATexte;
  update();
}

void TQSbsSkinGauge::AppliquerSkin(TQSbsSkinData* ASkinData) {
  const TEntreeSkin* entree = ASkinData->Entree(SkinDataName);
  const TImage32* image = entree ? ASkinData->ImageEntree(*entree) : nullptr;
  // Copied once only: a second copy would lose the colour already applied. A picture is there only
  // when the entry is, so the entry can be read below.
  if (!image || FImageCopiee) return;
  // A copy of its own: recolouring it never changes the shared skin.
  FImage = *image;
  FImageCopiee = true;
  const QRect progression = entree->RectProgression;
  const TImage32 partie =
      FImage.Copie(progression.x(), progression.y(), progression.width(), progression.height());
  // Measured on the progress part alone, so the frame and background do not weigh on the colour to
  // be replaced.
  FCouleurDominante = TUtilitairesCouleur::CouleurDominante(partie);
  if (FQSCouleur != FCouleurDominante) {
    ASkinData->RecolorerImage(FImage, FCouleurDominante, false, FQSCouleur);
    ++FNombreRecoloriages;
  }
}

void TQSbsSkinGauge::SetQSCouleur(TColor ACouleur) {
  if (ACouleur == FQSCouleur) return;
  TQSbsSkinData* skin = FSkin.GetQSSkinData();
  if (skin && skin->AvecSkin() && FImageCopiee) {
    // The picture has the colour FQSCouleur at this point, so the old value is needed as the
    // starting colour and is replaced only afterwards. Before the copy exists the colour is just
    // stored, and AppliquerSkin applies it.
    skin->RecolorerImage(FImage, FQSCouleur, false, ACouleur);
    ++FNombreRecoloriages;
  }
  FQSCouleur = ACouleur;
  update();
}

void TQSbsSkinGauge::paintEvent(QPaintEvent*) {
  FSkin.InitSiNecessaire();
  QPainter peintre(this);
  // At least 1, so that equal or reversed bounds do not divide by zero.
  const int etendue = std::max(1, FMaxValue - FMinValue);
  // From 0 to 200, a value of 50 gives 0.25: a gauge 102 wide has 100 pixels inside its frame and
  // fills 25. Values outside the bounds show as empty or full.
  const double part = std::clamp(static_cast<double>(FValue - FMinValue) / etendue, 0.0, 1.0);
  TQSbsSkinData* skin = FSkin.GetQSSkinData();
  const TEntreeSkin* entree = skin ? skin->Entree(SkinDataName) : nullptr;
  const QRect interieur = rect().adjusted(1, 1, -1, -1);
  const QRect rempli(interieur.topLeft(),
                     QSize(static_cast<int>(interieur.width() * part), interieur.height()));
  if (entree && FImageCopiee) {
    const QImage image = QImageDe(FImage);
    DessinerImageEtat(peintre, image, entree->RectNormal, rect(), *entree);
    if (!rempli.isEmpty())
      DessinerImageEtat(peintre, image, entree->RectProgression, rempli, *entree);
  } else {
    peintre.fillRect(rect(), Qt::white);
    peintre.setPen(QCouleur(JeuCouleursSouris().CouleurMoyen2));
    peintre.drawRect(rect().adjusted(0, 0, -1, -1));
    peintre.fillRect(rempli, QCouleur(FQSCouleur));
  }
  QString texte;
  if (ShowProgressText) texte = FProgressText;
  // The fraction is cut, so 199 of 200 shows 99% and only a full gauge shows 100%. The percentage
  // follows the text with nothing between them.
  if (ShowPercent) texte += QString::number(static_cast<int>(part * 100)) + "%";
  if (!texte.isEmpty()) {
    peintre.setPen(Qt::black);
    peintre.drawText(rect(), Qt::AlignCenter, texte);
  }
}

// ---------------------------------------------------------------------------------------------

TQSbsSkinScrollBar::TQSbsSkinScrollBar(Qt::Orientation AOrientation, QWidget* AParent)
    : QScrollBar(AOrientation, AParent), FSkin(this) {
  if (AOrientation == Qt::Vertical) SkinDataName = "vscrollbar";
}

void TQSbsSkinScrollBar::paintEvent(QPaintEvent* AEvenement) {
  FSkin.InitSiNecessaire();
  // Qt draws an enabled scroll bar; the skin's picture serves only for a disabled one.
  if (isEnabled()) return QScrollBar::paintEvent(AEvenement);
  TQSbsSkinData* skin = FSkin.GetQSSkinData();
  const TEntreeSkin* entree = skin ? skin->Entree(SkinDataName) : nullptr;
  const TImage32* image = entree ? skin->ImageEntree(*entree) : nullptr;
  // Only the background, spread as the picture's kind allows: a fixed-size or nine-part
  // picture shows nothing.
  if (!image || entree->Genre == TypeGenreImageSkin::Fixe ||
      entree->Genre == TypeGenreImageSkin::NeufParties)
    return;
  QPainter peintre(this);
  // An entry without a disabled rectangle lends its normal one.
  const QRect source = entree->RectInactif.isEmpty() ? entree->RectNormal : entree->RectInactif;
  DessinerImageEtat(peintre, QImageDe(*image), source, rect(), *entree);
}

TQSbsSkinPanel::TQSbsSkinPanel(QWidget* AParent) : QWidget(AParent), FSkin(this) {
  resize(width(), 17);
}

const TJeuxCouleurs& TQSbsSkinPanel::Couleurs() {
  // The lookup is made here rather than in paintEvent, so the colours are right for a caller that
  // asks before the first painting, and derived panels share it.
  FSkin.InitSiNecessaire();
  TQSbsSkinData* skin = FSkin.GetQSSkinData();
  return skin ? skin->SkinJeuxCouleurs() : JeuCouleursSouris();
}

void TQSbsSkinPanel::paintEvent(QPaintEvent*) {
  QPainter peintre(this);
  peintre.fillRect(rect(), QCouleur(Couleurs().CouleurLight));
}

TQSbsSkinPanelEdit::TQSbsSkinPanelEdit(QWidget* AParent) : TQSbsSkinPanel(AParent) {
  QFont police = PoliceMaison();
  police.setBold(true);
  setFont(police);
}

void TQSbsSkinPanelEdit::SetTexte(const QString& ATexte) {
  if (ATexte == FTexte) return;
  FTexte = ATexte;
  update();
}

void TQSbsSkinPanelEdit::paintEvent(QPaintEvent* AEvenement) {
  // The background goes first. The base's painter is closed when the call returns, as it must be
  // before another opens on the same widget.
  TQSbsSkinPanel::paintEvent(AEvenement);
  QPainter peintre(this);
  // The frame of an edit: an empty one is still seen where it lies.
  peintre.setPen(QCouleur(Couleurs().CouleurMoyen1));
  peintre.drawRect(rect().adjusted(0, 0, -1, -1));
  peintre.setFont(font());
  // The colour group is chosen from the enabled state, so a disabled panel shows its text in the
  // palette's disabled colour.
  peintre.setPen(
      palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  peintre.drawText(GetZoneEdition(), Qt::AlignLeft | Qt::AlignVCenter, FTexte);
}

void TQSbsSkinPanelEdit::mouseReleaseEvent(QMouseEvent* AEvenement) {
  // A press dragged out of the panel and released there is no click. The base call still follows
  // OnClick, so the handler must not delete the panel directly.
  if (AEvenement->button() == Qt::LeftButton && isEnabled() && rect().contains(AEvenement->pos()) &&
      OnClick)
    OnClick(this);
  TQSbsSkinPanel::mouseReleaseEvent(AEvenement);
}

TQSbsSkinSlider::TQSbsSkinSlider(QWidget* AParent) : QSlider(Qt::Horizontal, AParent), FSkin(this) {
  resize(width(), 17);
}

void TQSbsSkinSlider::paintEvent(QPaintEvent* AEvenement) {
  FSkin.InitSiNecessaire();
  // The background is laid under what Qt draws next. The painter lives only in this block, so it
  // is closed before the base opens its own.
  if (TQSbsSkinData* skin = FSkin.GetQSSkinData()) {
    QPainter peintre(this);
    peintre.fillRect(rect(), QCouleur(skin->SkinJeuxCouleurs().CouleurLight));
  }
  QSlider::paintEvent(AEvenement);
}

}  // namespace calvane
