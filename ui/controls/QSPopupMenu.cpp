/*
 * Measures, draws and runs popup menus from a tree of items. Popup opens a window for the root
 * level and runs a nested event loop until that window hides; each window owns the one of its open
 * sub-menu and points back to its parent level. The windows ask the menu for item sizes and
 * drawing, and index their selection among the visible items only. Mouse and keys change the
 * selection, and Activer either opens a sub-menu or hides the whole menu and calls the item's
 * handler. Hiding the root window also reports the closing, once per opening.
 */
#include "ui/controls/QSPopupMenu.h"

#include <QApplication>
#include <QEventLoop>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "ui/controls/UtilitairesAffichage.h"
#include "ui/skin/ConversionQt.h"
#include "ui/skin/QSbsSkinData.h"
#include "ui/skin/Skinnable.h"
#include "ui/skin/UtilitairesCouleur.h"

namespace calvane {
namespace {

// The degree added below the last item with a gradient.
constexpr int KDebordDegrade = 7;

// The shared check mark: no system bitmap here, so the filled circle.
const QImage& ImageCoche() {
  static const QImage image = [] {
    QImage coche(13, 13, QImage::Format_ARGB32);
    coche.fill(Qt::transparent);
    QPainter peintre(&coche);
    peintre.setBrush(Qt::black);
    peintre.setPen(Qt::NoPen);
    peintre.drawEllipse(QRect(QPoint(2, 2), QPoint(10, 10)));
    return coche;
  }();
  return image;
}

// The two changes are fractions while saturation and luminance run from 0 to 100: -0.3 takes 30
// points off. Results are held within the range, so a saturation of 20 changed by -0.3 becomes 0,
// not -10.
TColor AjusterHSL(TColor ACouleur, double ASaturation, double ALuminance) {
  double teinte, saturation, luminance;
  TUtilitairesCouleur::RGBtoHSL(ACouleur, teinte, saturation, luminance);
  return TUtilitairesCouleur::HSLtoRGB(teinte,
                                       std::clamp(saturation + ASaturation * 100, 0.0, 100.0),
                                       std::clamp(luminance + ALuminance * 100, 0.0, 100.0));
}

}  // namespace

TQSMenuItem* TQSMenuItem::Ajouter(const QString& ACaption, TNotifyEvent AOnClick) {
  auto item = std::make_unique<TQSMenuItem>();
  item->Caption = ACaption;
  item->OnClick = std::move(AOnClick);
  item->FParent = this;
  FItems.push_back(std::move(item));
  // The returned pointer stays good when more items are added: the list holds owning pointers, and
  // its growth moves those, not the items.
  return FItems.back().get();
}

// Counts hidden siblings too, so it can differ from a window's selection index, which counts
// visible items. The root, having no parent, gives -1.
int TQSMenuItem::MenuIndex() const {
  if (!FParent) return -1;
  for (size_t i = 0; i < FParent->FItems.size(); ++i)
    if (FParent->FItems[i].get() == this) return static_cast<int>(i);
  return -1;
}

void TMenuUtilitaires::Menu_DrawBackGround(QPainter& ACanvas, const QRect& ARect, TColor AColor) {
  ACanvas.fillRect(ARect, QCouleur(AColor));
}

void TMenuUtilitaires::Menu_DrawLineItem(QPainter& ACanvas, const QRect& ARect, TColor ALineColor,
                                         int ABarWidth, bool AL2R) {
  ACanvas.save();
  ACanvas.setPen(QCouleur(ALineColor));
  const int y = ARect.top() + ARect.height() / 2;
  // The line starts 4 pixels after the bar and stops 2 before the far edge; a rectangle from 0 to
  // 119 with a bar of 10 gives 14 to 117. The other reading direction mirrors this.
  if (AL2R)
    ACanvas.drawLine(ARect.left() + ABarWidth + 4, y, ARect.right() - 2, y);
  else
    ACanvas.drawLine(ARect.left() + 2, y, ARect.right() - ABarWidth - 4, y);
  ACanvas.restore();
}

void TMenuUtilitaires::Menu_DrawBorder(QPainter& ACanvas, const QRect& ARect, TColor AColor) {
  ACanvas.save();
  ACanvas.setPen(QCouleur(AColor));
  ACanvas.setBrush(Qt::NoBrush);
  // With a one pixel pen, drawRect reaches one pixel beyond the rectangle's size, hence the
  // reduction that keeps the border inside.
  ACanvas.drawRect(ARect.adjusted(0, 0, -1, -1));
  ACanvas.restore();
}

void TMenuUtilitaires::Menu_GetSystemFont(QFont& AFont) {
  AFont = QApplication::font("QMenu");
}

int TMenuUtilitaires::GetLastVisibleMenuIndex(const TQSMenuItem* AMenuItem) {
  if (!AMenuItem) return 0;
  for (int i = static_cast<int>(AMenuItem->Items().size()) - 1; i >= 0; --i)
    if (AMenuItem->Items()[i]->Visible) return i;
  // Also the answer for a first item that is visible, so 0 alone does not tell that one exists.
  return 0;
}

int TMenuUtilitaires::GetFirstVisibleMenuIndex(const TQSMenuItem* AMenuItem) {
  if (!AMenuItem) return 0;
  for (size_t i = 0; i < AMenuItem->Items().size(); ++i)
    if (AMenuItem->Items()[i]->Visible) return static_cast<int>(i);
  return 0;
}

// A hidden item is never the last visible one, and neither is the root. DessinerItem uses this to
// find the item that carries the gradient down to the window's bottom.
bool TMenuUtilitaires::IsLastMenuVisible(const TQSMenuItem* AMenuItem) {
  if (!AMenuItem || !AMenuItem->Visible || !AMenuItem->Parent()) return false;
  const auto& freres = AMenuItem->Parent()->Items();
  for (size_t i = static_cast<size_t>(AMenuItem->MenuIndex()) + 1; i < freres.size(); ++i)
    if (freres[i]->Visible) return false;
  return true;
}

TQSPopupMenu::TQSPopupMenu() : FontMenuTitre("Arial") {
  FontMenuTitre.setPointSize(8);
  FontMenuTitre.setBold(true);
}

TQSPopupMenu::~TQSPopupMenu() = default;

void TQSPopupMenu::SetMenuAnimation(const TMenuAnimation& AValeur) {
  // A value is stored only if it equals the one made of maNone alone; any other leaves the current
  // value in place.
  if (AValeur == TMenuAnimation{TMenuAnimationKind::maNone}) FMenuAnimation = AValeur;
}

QFont TQSPopupMenu::PoliceItem(const TQSMenuItem& AItem) const {
  if (AItem.EstTitre()) return FontMenuTitre;
  QFont police(FontName);
  police.setPointSize(FontSize);
  // Replaces the whole font, so FontName and FontSize have no effect when the system font is asked
  // for.
  if (UseSystemFont) TMenuUtilitaires::Menu_GetSystemFont(police);
  return police;
}

// RectItem stacks these heights and the window takes the largest width, so drawing and mouse hits
// depend on this one measure. A caption of 80, a shortcut of 30 and a bar of 10 give 80 + 30 + 10
// + 20 = 140. The first item gets 4 more pixels of height, which DessinerItem leaves above its
// text.
QSize TQSPopupMenu::MesurerItem(const TQSMenuItem& AItem) const {
  int hauteur = AItem.EstSeparateur() ? SeparatorHeight : MenuItemHeight;
  if (AItem.MenuIndex() == 0) hauteur += 4;
  const QFontMetrics mesure(PoliceItem(AItem));
  const int largeur = mesure.horizontalAdvance(AItem.Caption) +
                      mesure.horizontalAdvance(AItem.ShortCut) + BarWidth + 20;
  return {largeur, hauteur};
}

void TQSPopupMenu::DessinerItem(QPainter& ACanvas, QRect ARect, const TQSMenuItem& AItem,
                                bool ASelected) const {
  const bool gaucheADroite = QApplication::layoutDirection() != Qt::RightToLeft;
  const int largeurImage = AItem.Bitmap.Vide() ? 0 : AItem.Bitmap.Largeur();
  // A picture wider than the bar widens it for this item alone, with 2 pixels to spare.
  const int barre = std::max(BarWidth, largeurImage ? largeurImage + 2 : 0);
  const bool dernier = TMenuUtilitaires::IsLastMenuVisible(&AItem);
  // The window is 7 pixels taller than its items when there is a gradient; the last item's ground
  // covers them. A selected one keeps its measured height so that its frame does not stretch.
  if (Degrade && dernier && !ASelected) ARect.setBottom(ARect.bottom() + KDebordDegrade);
  auto fond = [&](const QRect& AZone) {
    if (Degrade) {
      const TColor couleurs[] = {Color, EndGradientColor};
      ACanvas.save();
      // The gradient is drawn in a rectangle at 0, 0, so the canvas is moved to the zone's corner
      // first.
      ACanvas.translate(AZone.topLeft());
      TQSDessinerObjet::DrawGradient(ACanvas, QRect(QPoint(0, 0), AZone.size()), true, couleurs);
      ACanvas.restore();
      return;
    }
    // right() is the last pixel inside, hence the + 1: a zone from 0 to 119 with a bar of 10 puts
    // the bar on 110 to 119.
    const QRect barreZone =
        gaucheADroite ? QRect(AZone.left(), AZone.top(), barre, AZone.height())
                      : QRect(AZone.right() - barre + 1, AZone.top(), barre, AZone.height());
    if (barre > 0) ACanvas.fillRect(barreZone, QCouleur(BarColor));
    const QRect reste =
        gaucheADroite ? AZone.adjusted(barre, 0, 0, 0) : AZone.adjusted(0, 0, -barre, 0);
    TMenuUtilitaires::Menu_DrawBackGround(ACanvas, reste, Color);
  };
  QRect zone = ARect;
  if (AItem.MenuIndex() == 0) {
    // The 4 pixels above the first item need the gradient before the zone is cut; without one, the
    // window's own ground shows there.
    if (Degrade) fond(zone);
    zone.setTop(zone.top() + 4);
  }
  if (AItem.EstSeparateur()) {
    fond(zone);
    // The 7 pixels added for the gradient are taken off again, which keeps the line at the middle
    // of the measured height.
    TMenuUtilitaires::Menu_DrawLineItem(
        ACanvas,
        QRect(zone.left(), zone.top(), zone.width(),
              zone.height() - (Degrade && dernier ? KDebordDegrade : 0)),
        SeparatorColor, barre, gaucheADroite);
    return;
  }
  const bool titre = AItem.EstTitre();
  // A disabled item can hold the selection but keeps its ordinary ground, as does a title.
  if (ASelected && AItem.Enabled && !titre) {
    ACanvas.fillRect(zone, QCouleur(SelectedColor));
    TMenuUtilitaires::Menu_DrawBorder(ACanvas, zone, SelectedBorderColor);
  } else {
    fond(zone);
  }
  QString texte = OnCustomText ? OnCustomText(const_cast<TQSMenuItem*>(&AItem)) : AItem.Caption;
  QFont police = PoliceItem(AItem);
  QColor couleur;
  // The text's line is the measured height without the first item's 4 pixels, so neither these nor
  // the gradient's extra height shifts the text.
  const QRect ligne(zone.left(), zone.top(), zone.width(),
                    MesurerItem(AItem).height() - (AItem.MenuIndex() == 0 ? 4 : 0));
  int alignement = Qt::AlignVCenter | Qt::TextSingleLine;
  QRect rectTexte =
      gaucheADroite ? ligne.adjusted(barre + 4, 0, 0, 0) : ligne.adjusted(0, 4, -barre, 0);
  if (titre) {
    // A title shows no mnemonic, so its ampersands go; it is centred on the whole row, bar
    // included.
    texte.remove('&');
    rectTexte = ligne;
    alignement |= Qt::AlignHCenter;
    couleur = QCouleur(FontColor);
  } else {
    alignement |= (gaucheADroite ? Qt::AlignLeft : Qt::AlignRight) | Qt::TextShowMnemonic;
    // The order decides: disabled wins over selected, and the custom colour is asked only for an
    // enabled item that is not selected.
    if (!AItem.Enabled)
      couleur = Qt::gray;
    else if (ASelected)
      couleur = QCouleur(SelectedFontColor);
    else
      couleur = QCouleur(OnCustomFontColorNonSelected
                             ? OnCustomFontColorNonSelected(const_cast<TQSMenuItem*>(&AItem))
                             : FontColor);
    // When the callback is set, it alone decides the style of an item not selected: a default item
    // is then bold only if the callback says so. Selected, or without the callback, the default
    // item is bold.
    if (!ASelected && OnCustomStyleColorNonSelected) {
      const TFontStyles styles = OnCustomStyleColorNonSelected(const_cast<TQSMenuItem*>(&AItem));
      if (styles.Contient(TFontStyle::fsBold)) police.setBold(true);
      if (styles.Contient(TFontStyle::fsItalic)) police.setItalic(true);
      if (styles.Contient(TFontStyle::fsUnderline)) police.setUnderline(true);
      if (styles.Contient(TFontStyle::fsStrikeOut)) police.setStrikeOut(true);
    } else if (AItem.Default) {
      police.setBold(true);
    }
  }
  ACanvas.save();
  ACanvas.setFont(police);
  ACanvas.setPen(couleur);
  ACanvas.drawText(rectTexte, alignement, texte);
  if (!AItem.ShortCut.isEmpty() && !titre) {
    const QRect raccourci =
        gaucheADroite ? ligne.adjusted(0, 0, -16, 0) : ligne.adjusted(16, 0, 0, 0);
    ACanvas.drawText(raccourci, Qt::AlignVCenter | (gaucheADroite ? Qt::AlignRight : Qt::AlignLeft),
                     AItem.ShortCut);
  }
  const int x = gaucheADroite ? ligne.left() + 4 : ligne.right() - 20;
  if (AItem.Checked) {
    // The coloured square goes under the picture, which is drawn later. At x = 4 with a picture 16
    // wide it covers 2 to 21, two pixels more on each side. Without a picture the check mark takes
    // its place.
    if (!AItem.Bitmap.Vide())
      ACanvas.fillRect(QRect(QPoint(x - 2, ligne.top() + 1),
                             QPoint(x + AItem.Bitmap.Largeur() + 1, ligne.bottom() - 1)),
                       QCouleur(CheckedColor));
    else
      ACanvas.drawImage(x, ligne.top() + 3, ImageCoche());
  }
  if (!AItem.Bitmap.Vide())
    ACanvas.drawImage(x, ligne.top() + (ligne.height() - AItem.Bitmap.Hauteur()) / 2,
                      QImageDe(AItem.Bitmap));
  ACanvas.restore();
}

TFenetreMenu::TFenetreMenu(TQSPopupMenu& AMenu, TQSMenuItem& ANiveau, TFenetreMenu* AParent)
    : QWidget(nullptr, Qt::Popup | Qt::FramelessWindowHint),
      FMenu(AMenu),
      FNiveau(ANiveau),
      FParent(AParent) {
  // Moves must arrive with no button held, or the selection would not follow the pointer.
  setMouseTracking(true);
  int largeur = 0, hauteur = 0;
  for (TQSMenuItem* item : Visibles()) {
    const QSize taille = FMenu.MesurerItem(*item);
    largeur = std::max(largeur, taille.width());
    hauteur += taille.height();
  }
  // With a gradient the last item reaches below its measured height.
  resize(std::max(largeur, 20), hauteur + (FMenu.Degrade ? KDebordDegrade : 0));
}

TFenetreMenu::~TFenetreMenu() = default;

// Built anew at each call from the items' current state. Selection and RectItem indexes refer to
// this list, not to the full list of items.
std::vector<TQSMenuItem*> TFenetreMenu::Visibles() const {
  std::vector<TQSMenuItem*> visibles;
  for (const auto& item : FNiveau.Items())
    if (item->Visible) visibles.push_back(item.get());
  return visibles;
}

// Adds up the heights above the item: with 26, 22 and 22, index 2 starts at y = 48. An index
// outside the list gives an empty rectangle.
QRect TFenetreMenu::RectItem(int AIndex) const {
  const auto visibles = Visibles();
  int y = 0;
  for (int i = 0; i < static_cast<int>(visibles.size()); ++i) {
    const int hauteur = FMenu.MesurerItem(*visibles[i]).height();
    if (i == AIndex) return {0, y, width(), hauteur};
    y += hauteur;
  }
  return {};
}

void TFenetreMenu::SetSelection(int AIndex) {
  const auto visibles = Visibles();
  // Titles and separators are never selected.
  if (AIndex >= 0 && AIndex < static_cast<int>(visibles.size()) &&
      (visibles[AIndex]->EstTitre() || visibles[AIndex]->EstSeparateur()))
    AIndex = -1;
  if (AIndex == FSelection) return;
  // The open sub-menu belongs to the old selection, so it closes before the index changes; the new
  // item's own sub-menu then opens with nothing selected in it.
  FermerSousMenu();
  FSelection = AIndex;
  update();
  OuvrirSousMenu(false);
}

TFenetreMenu& TFenetreMenu::Racine() {
  return FParent ? FParent->Racine() : *this;
}

void TFenetreMenu::OuvrirSousMenu(bool ASelectionnerPremier) {
  const auto visibles = Visibles();
  if (FSelection < 0 || FSelection >= static_cast<int>(visibles.size())) return;
  TQSMenuItem* item = visibles[FSelection];
  // A disabled item keeps its sub-menu shut, and one without sub-items has nothing to open.
  if (!item->Enabled || item->Items().empty()) return;
  // One the system closed (a click elsewhere) is opened again.
  if (FSousMenu && !FSousMenu->isVisible()) FermerSousMenu();
  if (!FSousMenu) {
    FSousMenu = std::make_unique<TFenetreMenu>(FMenu, *item, this);
    // Beside the item, on the reading side; on the other side when its monitor ends first,
    // and raised when it would pass the monitor's bottom.
    const QRect zone = RectItem(FSelection);
    const bool gaucheADroite = QApplication::layoutDirection() != Qt::RightToLeft;
    const QPoint droite = mapToGlobal(QPoint(width(), zone.top()));
    const QPoint gauche = mapToGlobal(QPoint(-FSousMenu->width(), zone.top()));
    QPoint position = gaucheADroite ? droite : gauche;
    QScreen* ecran = QGuiApplication::screenAt(mapToGlobal(zone.center()));
    if (!ecran) ecran = QGuiApplication::primaryScreen();
    if (ecran) {
      const QRect moniteur = ecran->geometry();
      // right() + 1 is the edge just past the monitor. On a monitor from 0 to 1919, a menu ending
      // at 1850 with a sub-menu 150 wide would reach 2000, past 1920, so the sub-menu goes to the
      // left.
      if (gaucheADroite && position.x() + FSousMenu->width() > moniteur.right() + 1)
        position = gauche;
      else if (!gaucheADroite && position.x() < moniteur.left())
        position = droite;
      if (position.y() + FSousMenu->height() > moniteur.bottom() + 1)
        position.setY(std::max(moniteur.top(), moniteur.bottom() + 1 - FSousMenu->height()));
    }
    FSousMenu->move(position);
    FSousMenu->show();
  }
  // A selection already made in the open sub-menu is kept.
  if (ASelectionnerPremier && FSousMenu->FSelection < 0) FSousMenu->Avancer(1);
}

void TFenetreMenu::FermerSousMenu() {
  if (!FSousMenu) return;
  FSousMenu->FermerSousMenu();
  FSousMenu->hide();
  // Hidden, not destroyed: the call can come from the sub-menu's own key handler, through its
  // parent, and deleting the window there would pull it from under the running handler. It is
  // freed when the next one closes or with this window.
  FSousMenuFerme = std::move(FSousMenu);
}

void TFenetreMenu::Avancer(int ASens) {
  const auto visibles = Visibles();
  const int nombre = static_cast<int>(visibles.size());
  int index = FSelection;
  for (int pas = 0; pas < nombre; ++pas) {
    // Wraps at both ends: among 5 items, going up from 0 gives (0 - 1 + 5) % 5 = 4. With no
    // selection, down starts at the first and up at the last.
    index = index < 0 ? (ASens > 0 ? 0 : nombre - 1) : (index + ASens + nombre) % nombre;
    // Disabled items are not skipped; Activer ignores them. If the level holds only titles and
    // separators, the loop ends after one full turn and the selection stays.
    if (!visibles[index]->EstTitre() && !visibles[index]->EstSeparateur()) {
      // Moving by keys only shows the way; the sub-menu opens on the right arrow.
      FermerSousMenu();
      FSelection = index;
      update();
      return;
    }
  }
}

void TFenetreMenu::paintEvent(QPaintEvent*) {
  QPainter peintre(this);
  // The menu's own ground shows where no item paints: above the first item, and below a
  // selected last one when it has a gradient.
  peintre.fillRect(rect(), QCouleur(FMenu.Degrade ? FMenu.EndGradientColor : FMenu.Color));
  const auto visibles = Visibles();
  for (int i = 0; i < static_cast<int>(visibles.size()); ++i)
    FMenu.DessinerItem(peintre, RectItem(i), *visibles[i], i == FSelection);
}

// Looks for the point in this level, then in its parents, and tells whether one of them holds it.
// The level that does updates its selection, which may close the sub-menus below it.
bool TFenetreMenu::Survoler(QPoint APointEcran) {
  const QPoint point = mapFromGlobal(APointEcran);
  if (!rect().contains(point)) {
    // The open popup receives the moves over the levels that opened it.
    return FParent && FParent->Survoler(APointEcran);
  }
  const auto visibles = Visibles();
  for (int i = 0; i < static_cast<int>(visibles.size()); ++i)
    if (RectItem(i).contains(point)) {
      // Over the item whose sub-menu is open, the sub-menu stays.
      if (i != FSelection)
        SetSelection(i);
      else
        OuvrirSousMenu(false);
      return true;
    }
  // Inside the window but on no item, such as the strip below the last one.
  SetSelection(-1);
  return true;
}

void TFenetreMenu::mouseMoveEvent(QMouseEvent* AEvenement) {
  // A pointer off every level clears the selection only in a root window with no sub-menu, so
  // crossing outside does not fold open levels.
  if (!Survoler(AEvenement->globalPosition().toPoint()) && !FSousMenu && !FParent) SetSelection(-1);
}

void TFenetreMenu::mouseReleaseEvent(QMouseEvent* AEvenement) {
  const QPoint point = AEvenement->globalPosition().toPoint();
  if (!rect().contains(mapFromGlobal(point))) {
    // Released over a level that opened this one: that level's item.
    for (TFenetreMenu* niveau = FParent; niveau; niveau = niveau->FParent)
      if (niveau->rect().contains(niveau->mapFromGlobal(point))) {
        // Selects the item under the pointer first, since Activer works on the selection.
        niveau->Survoler(point);
        return niveau->Activer();
      }
    return;
  }
  Survoler(point);
  Activer();
}

void TFenetreMenu::Activer() {
  const auto visibles = Visibles();
  if (FSelection < 0 || FSelection >= static_cast<int>(visibles.size())) return;
  TQSMenuItem* item = visibles[FSelection];
  if (!item->Enabled) return;
  // An item with sub-items opens them rather than acting.
  if (!item->Items().empty()) return OuvrirSousMenu(true);
  // The menu closes before the handler runs, so the closing is reported before OnClick is called.
  // The item belongs to the menu's tree, not to the window, and outlives the hiding.
  Racine().hide();
  if (item->OnClick) item->OnClick(nullptr);
}

void TFenetreMenu::keyPressEvent(QKeyEvent* AEvenement) {
  // The opening and returning arrows swap with the reading direction, as the sub-menus open on the
  // other side.
  const bool gaucheADroite = QApplication::layoutDirection() != Qt::RightToLeft;
  const int ouvrir = gaucheADroite ? Qt::Key_Right : Qt::Key_Left;
  const int revenir = gaucheADroite ? Qt::Key_Left : Qt::Key_Right;
  const int touche = AEvenement->key();
  if (touche == Qt::Key_Down) {
    Avancer(1);
  } else if (touche == Qt::Key_Up) {
    Avancer(-1);
  } else if (touche == ouvrir) {
    OuvrirSousMenu(true);
  } else if (touche == revenir || touche == Qt::Key_Escape) {
    // A sub-menu closes through its parent, which owns it, and only that level goes. At the root,
    // Escape closes the menu and the returning arrow does nothing.
    if (FParent)
      FParent->FermerSousMenu();
    else if (touche == Qt::Key_Escape)
      hide();
  } else if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
    Activer();
  } else {
    QWidget::keyPressEvent(AEvenement);
  }
}

void TFenetreMenu::hideEvent(QHideEvent* AEvenement) {
  QWidget::hideEvent(AEvenement);
  // Each hidden level hides the next in its own hideEvent, so hiding the root takes down the whole
  // chain.
  if (FSousMenu) FSousMenu->hide();
  // Only the menu's own window closes the menu.
  if (!FParent) FMenu.PopupFerme();
}

// With a monitor 1920 wide, a point at x = 1850 and a menu 150 wide, the bar style slides the menu
// back to 1770, while the context style flips it to the left of the point, at 1700.
void TQSPopupMenu::Placer(TFenetreMenu& AFenetre, QPoint APoint) const {
  QPoint position = APoint;
  QScreen* ecran = QGuiApplication::screenAt(APoint);
  if (!ecran) ecran = QGuiApplication::primaryScreen();
  const QRect moniteur = ecran ? ecran->geometry() : QRect();
  // With no monitor known, the point is used unchanged.
  if (moniteur.isEmpty()) return AFenetre.move(position);
  // The bar style corrects only the horizontal position; the height asked for is kept.
  if (PositionnementLikeBarMenu) {
    if (QApplication::layoutDirection() != Qt::RightToLeft) {
      if (position.x() + AFenetre.width() > moniteur.left() + moniteur.width())
        position.setX(moniteur.left() + moniteur.width() - AFenetre.width());
    } else if (position.x() < moniteur.left()) {
      position.setX(moniteur.left());
    }
  } else {
    // As the system opens a context menu: to the left of the point when it would pass the
    // monitor's right edge, above it when it would pass the bottom, and never off the monitor.
    if (position.x() + AFenetre.width() > moniteur.left() + moniteur.width())
      position.setX(APoint.x() - AFenetre.width());
    if (position.y() + AFenetre.height() > moniteur.top() + moniteur.height())
      position.setY(APoint.y() - AFenetre.height());
    position.setX(std::max(position.x(), moniteur.left()));
    position.setY(std::max(position.y(), moniteur.top()));
  }
  AFenetre.move(position);
}

TFenetreMenu* TQSPopupMenu::Ouvrir(QPoint APoint) {
  // Runs before the window is built, as the constructor measures the items: changes the callback
  // makes to them are then counted in the size.
  if (OnInitBeforePopup) OnInitBeforePopup(nullptr);
  FFenetre = std::make_unique<TFenetreMenu>(*this, FRacine);
  // Placed before it shows, on its monitor.
  Placer(*FFenetre, APoint);
  // Set before showing, so that any later hiding is reported by PopupFerme.
  FPopupActif = true;
  FFenetre->show();
  return FFenetre.get();
}

// Blocks the caller while events go on being handled. Activer hides the window and calls OnClick
// within the same event, so a chosen item's handler has run by the time this returns.
void TQSPopupMenu::Popup(QPoint APoint) {
  TFenetreMenu* fenetre = Ouvrir(APoint);
  QEventLoop boucle;
  while (fenetre->isVisible()) boucle.processEvents(QEventLoop::WaitForMoreEvents);
}

void TQSPopupMenu::PopupFerme() {
  if (!FPopupActif) return;
  // Cleared before the callback, so a second hiding of the same window reports nothing more.
  FPopupActif = false;
  if (OnPopupClosed) OnPopupClosed(nullptr);
}

void TQSSkinPopupMenu::AppliquerCouleurs(QWidget* AControle) {
  TQSbsSkinData* skin = nullptr;
  // Without a control or a skin found for it, the colours and the bar's width stay as they were.
  if (!AControle || !TOutilSkinnable::ChercherSkinData(AControle, skin) || !skin) return;
  const TJeuxCouleurs& jeu = skin->SkinJeuxCouleurs();
  if (Degrade) {
    // The start of the gradient loses 30 points of saturation and 7 of luminance; its end gains as
    // much, which widens the contrast between the two.
    BarColor = Color = AjusterHSL(jeu.CouleurLight, -0.3, -0.07);
    EndGradientColor = AjusterHSL(jeu.CouleurMoyen1, 0.3, 0.07);
  } else {
    Color = BarColor = jeu.CouleurClaire;
  }
  BarWidth = 10;
  SelectedColor = SeparatorColor = jeu.CouleurFoncee;
  SelectedBorderColor = jeu.CouleurMoyen1;
}

void TQSSkinPopupMenu::PopupPour(QWidget* AControle, QPoint APoint) {
  // Must come before Popup: the bar's width set here enters the item widths measured when the
  // window is built.
  AppliquerCouleurs(AControle);
  Popup(APoint);
}

}  // namespace calvane
