/*
 * Draws and runs a paged control whose tab strip can lie along any of its four edges, with the
 * selected page shown as a child widget in the remaining area. Tabs are numbered among the visible
 * pages, and selection, hover, scroll offset and pictures share that numbering. Resizing, adding a
 * page, moving the strip or changing the pictures leads to Disposer, which places the pages and
 * then decides whether scroll arrows are needed. Painting prepares the skin, then draws the page
 * area, its frame and the tabs. Painting and mouse handling both take tab rectangles from
 * RectOnglet, so what is drawn and what is clicked agree.
 */
#include "ui/controls/QSbsSkinTabs.h"

#include <QApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTab>
#include <cmath>

#include "shared/images/JeuxCouleurs.h"
#include "ui/controls/QSbsSkinCtrls.h"
#include "ui/skin/ConversionQt.h"
#include "ui/skin/QSbsSkinData.h"

namespace calvane {
namespace {
constexpr TColor KBoutonFace = 0xF0F0F0;
// Without skin, the hot and selected tabs are blue-greys (blue in the high byte).
constexpr TColor KOngletClair = 0xD2BDB6;
// Used without a skin for the selected tab while the page control has the focus; as red, green and
// blue it is 85, 93, B5 in hexadecimal.
constexpr TColor KOngletFonce = 0xB59385;
// Added once to the caption's width, not once per side; centring the caption shares it out.
constexpr int KMargeTexte = 16;
// Between a tab's picture, its edge and its caption.
constexpr int KMargeImage = 4;

QTabBar::Shape FormeQt(TTabPosition APosition) {
  switch (APosition) {
    case TTabPosition::tpBottom:
      return QTabBar::RoundedSouth;
    case TTabPosition::tpLeft:
      return QTabBar::RoundedWest;
    case TTabPosition::tpRight:
      return QTabBar::RoundedEast;
    case TTabPosition::tpTop:
      break;
  }
  return QTabBar::RoundedNorth;
}
}  // namespace

// The page control must not be null: SetBorderWidth reads its frame at once. The sheet starts
// hidden and is shown when SetActivePageIndex selects it.
TQSbsSkinTabSheet::TQSbsSkinTabSheet(TQSbsSkinPageControl* APageControl, const QString& ACaption)
    : QWidget(APageControl), FPageControl(APageControl), FCaption(ACaption) {
  SetBorderWidth(5);
  hide();
}

// The margin cannot go below the frame's width plus three tenths of its corner radius, rounded.
// With the width 2 and radius 2 set by the page control, the floor is 2 + 1 = 3: the initial 5 is
// kept, while a request for 1 gives 3.
void TQSbsSkinTabSheet::SetBorderWidth(int AValeur) {
  TQSCustomArrondi& arrondi = FPageControl->Arrondi();
  FBorderWidth = std::max(static_cast<int>(arrondi.GetLargeurBordure()) +
                              static_cast<int>(std::nearbyint(arrondi.GetRayonCourbure() * 0.3)),
                          AValeur);
  setContentsMargins(FBorderWidth, FBorderWidth, FBorderWidth, FBorderWidth);
}

void TQSbsSkinTabSheet::paintEvent(QPaintEvent*) {
  if (width() < 1 || height() < 1) return;
  QPainter(this).fillRect(
      rect(), QCouleur(FPageControl->GetQSSkinData() ? FPageControl->CouleurFond() : KBoutonFace));
}

void TQSbsSkinTabSheet::changeEvent(QEvent* AEvenement) {
  QWidget::changeEvent(AEvenement);
  // The tab's text follows the sheet's state.
  if (AEvenement->type() == QEvent::EnabledChange) FPageControl->update();
}

TFlechesOnglets::TFlechesOnglets(QWidget* AParent) : QWidget(AParent) {}

void TFlechesOnglets::paintEvent(QPaintEvent*) {
  QPainter peintre(this);
  peintre.fillRect(rect(), palette().color(QPalette::Button));
  peintre.setPen(palette().color(QPalette::ButtonText));
  const int milieu = width() / 2;
  peintre.drawText(QRect(0, 0, milieu, height()), Qt::AlignCenter, "<");
  peintre.drawText(QRect(milieu, 0, width() - milieu, height()), Qt::AlignCenter, ">");
}

// The left half steps back and the right half forward: in a width of 50, x = 24 goes back and x =
// 25 forward. OnChange stays silent when the position is already at its limit. The clamp needs
// Maximum to be at least 0.
void TFlechesOnglets::mousePressEvent(QMouseEvent* AEvenement) {
  const int avant = Position;
  Position = std::clamp(Position + (AEvenement->position().x() < width() / 2 ? -1 : 1), 0, Maximum);
  if (Position != avant && OnChange) OnChange(Position);
}

TQSbsSkinPageControl::TQSbsSkinPageControl(QWidget* AParent)
    : QWidget(AParent),
      FSkin(this),
      FArrondi(this),
      FCouleurFond(KBoutonFace),
      FCouleurOnglet(KBoutonFace),
      FCouleurTexteInactifActif(JeuCouleursSouris().CouleurMoyen1),
      FCouleurTexteInactif(JeuCouleursSouris().CouleurFoncee) {
  FSkin.SetOnInitialiseSkinData([this](TQSbsSkinData* ASkin) { AppliquerSkin(ASkin); });
  FArrondi.SetRayonCourbure(2);
  // The top-left corner is left out of the rounding; with tabs at the top or on the left, the
  // first tab starts against it.
  FArrondi.SetCoinsArrondis({TCoinsArrondisKind::akBasGauche, TCoinsArrondisKind::akHautDroit,
                             TCoinsArrondisKind::akBasDroit});
  FArrondi.SetParentRayonCourbure(false);
  FArrondi.SetParentCoinsArrondis(false);
  FArrondi.SetBordure(true);
  FArrondi.SetLargeurBordure(2);
  FArrondi.SetMAJRegion(true);
  // Without tracking, Qt sends move events only while a button is held, and tabs would not light
  // up under a passing mouse.
  setMouseTracking(true);
  QFont police("Arial");
  police.setPointSize(8);
  setFont(police);
}

// Qt's parent link owns the sheet; FPages just refers to it. The first page becomes the selection,
// later ones stay hidden. Disposer comes last so that the new sheet gets its geometry and its tab
// counts towards the arrows.
TQSbsSkinTabSheet* TQSbsSkinPageControl::AjouterPage(const QString& ACaption) {
  auto* page = new TQSbsSkinTabSheet(this, ACaption);
  FPages.push_back(page);
  if (FSelection < 0) SetActivePageIndex(0);
  Disposer();
  return page;
}

// The position in this list is the tab number used throughout, not the position in FPages. With
// pages A, B and C and B's tab hidden, tab 1 is C.
std::vector<TQSbsSkinTabSheet*> TQSbsSkinPageControl::OngletsVisibles() const {
  std::vector<TQSbsSkinTabSheet*> visibles;
  for (TQSbsSkinTabSheet* page : FPages)
    if (page->TabVisible) visibles.push_back(page);
  return visibles;
}

int TQSbsSkinPageControl::NombreOnglets() const {
  return static_cast<int>(OngletsVisibles().size());
}

// Null means that the tab has no picture, so FImages may be shorter than the tab list or hold null
// entries. The pointer refers into FImages and must not be kept across SetImages.
const QPixmap* TQSbsSkinPageControl::ImageOnglet(int ANumero) const {
  if (ANumero < 0 || ANumero >= static_cast<int>(FImages.size())) return nullptr;
  const QPixmap& image = FImages[static_cast<size_t>(ANumero)];
  return image.isNull() ? nullptr : &image;
}

// Measured in bold whatever the tab's state, because selected and hovered tabs are drawn in bold;
// otherwise tabs would shift under the mouse. A caption 40 wide with a picture 16 wide gives 40 +
// 16 + 16 + 4 = 76.
int TQSbsSkinPageControl::LongueurOnglet(int ANumero, const TQSbsSkinTabSheet& APage) const {
  QFont gras = font();
  gras.setBold(true);
  int longueur = QFontMetrics(gras).horizontalAdvance(APage.Caption()) + KMargeTexte;
  if (const QPixmap* image = ImageOnglet(ANumero)) longueur += image->width() + KMargeImage;
  return longueur;
}

QRect TQSbsSkinPageControl::Bande() const {
  switch (FTabPosition) {
    case TTabPosition::tpBottom:
      return {0, height() - FTabHeight, width(), FTabHeight};
    case TTabPosition::tpLeft:
      return {0, 0, FTabHeight, height()};
    case TTabPosition::tpRight:
      return {width() - FTabHeight, 0, FTabHeight, height()};
    case TTabPosition::tpTop:
      break;
  }
  return {0, 0, width(), FTabHeight};
}

// The complement of Bande: for a 300 × 200 control with a strip 20 high at the bottom, the strip
// starts at y = 180 and the pages get 300 × 180. The size stops at 0 when the control is smaller
// than its strip.
QRect TQSbsSkinPageControl::ZonePages() const {
  switch (FTabPosition) {
    case TTabPosition::tpBottom:
      return {0, 0, width(), std::max(0, height() - FTabHeight)};
    case TTabPosition::tpLeft:
      return {FTabHeight, 0, std::max(0, width() - FTabHeight), height()};
    case TTabPosition::tpRight:
      return {0, 0, std::max(0, width() - FTabHeight), height()};
    case TTabPosition::tpTop:
      break;
  }
  return {0, FTabHeight, width(), std::max(0, height() - FTabHeight)};
}

// Tabs are laid end to end from FPremier. With lengths 50, 60, 70 and FPremier at 1, tab 2 starts
// at 60 and tab 0 gets an empty rectangle. Callers rely on that: an empty rectangle contains no
// point and PeindreOnglet skips it.
QRect TQSbsSkinPageControl::RectOnglet(int AIndex) const {
  const auto visibles = OngletsVisibles();
  if (AIndex < 0 || AIndex >= static_cast<int>(visibles.size()) || AIndex < FPremier) return {};
  int debut = 0;
  for (int i = FPremier; i < AIndex; ++i) debut += LongueurOnglet(i, *visibles[i]);
  const int longueur = LongueurOnglet(AIndex, *visibles[AIndex]);
  const QRect bande = Bande();
  if (Vertical()) return {bande.left(), debut, FTabHeight, longueur};
  return {debut, bande.top(), longueur, FTabHeight};
}

void TQSbsSkinPageControl::SetTabPosition(TTabPosition APosition) {
  if (APosition == FTabPosition) return;
  FTabPosition = APosition;
  FArrondi.SetMAJRegion(true);
  Disposer();
  update();
}

void TQSbsSkinPageControl::SetImages(std::vector<QPixmap> AImages) {
  FImages = std::move(AImages);
  // Pictures lengthen their tabs, so the need for arrows is worked out again.
  Disposer();
  update();
}

// An index outside the visible tabs is ignored, so −1 does not clear the selection. The loop runs
// over FPages, which also hides sheets whose tab is not visible.
void TQSbsSkinPageControl::SetActivePageIndex(int AIndex) {
  const auto visibles = OngletsVisibles();
  if (AIndex < 0 || AIndex >= static_cast<int>(visibles.size())) return;
  FSelection = AIndex;
  for (TQSbsSkinTabSheet* page : FPages) page->setVisible(page == visibles[AIndex]);
  FSurvole = -1;
  update();
}

void TQSbsSkinPageControl::AppliquerSkin(TQSbsSkinData* ASkinData) {
  const TJeuxCouleurs& jeu = ASkinData->SkinJeuxCouleurs();
  FCouleurFond = jeu.CouleurLight;
  FCouleurBordure = jeu.CouleurFoncee;
  FCouleurOnglet = jeu.CouleurMoyen1;
  FCouleurTexteInactifActif = jeu.CouleurMoyen1;
  FCouleurTexteInactif = jeu.CouleurFoncee;
  if (FFleches) {
    QPalette palette = FFleches->palette();
    palette.setColor(QPalette::Button, QCouleur(FCouleurFond));
    FFleches->setPalette(palette);
  }
  // Both states get the same colour, so the frame looks alike whether active or not.
  FArrondi.GetCouleurBordure()->SetCouleurActive(FCouleurBordure);
  FArrondi.GetCouleurBordure()->SetCouleurInactive(FCouleurBordure);
  update();
}

void TQSbsSkinPageControl::Disposer() {
  // Inside the page frame.
  const int cadre = static_cast<int>(FArrondi.GetLargeurBordure());
  // Inset so that the sheets do not cover the frame: with a border of 2, a 300 × 180 area leaves
  // 296 × 176. Hidden sheets are placed too, so changing page needs no new layout.
  const QRect pages = ZonePages().adjusted(cadre, cadre, -cadre, -cadre);
  for (TQSbsSkinTabSheet* page : FPages) page->setGeometry(pages);
  MettreAJourFleches();
}

// Counts the tabs ending beyond the strip, measured from tab 0 so that scrolling does not alter
// the count. Four tabs of 40 in a strip of 100 end at 40, 80, 120 and 160: two are out, and the
// arrows run from 0 to 2.
void TQSbsSkinPageControl::MettreAJourFleches() {
  const auto visibles = OngletsVisibles();
  const int place = Vertical() ? height() : width();
  int fin = 0, horsPlace = 0;
  for (int i = 0; i < static_cast<int>(visibles.size()); ++i) {
    fin += LongueurOnglet(i, *visibles[static_cast<size_t>(i)]);
    if (fin > place) ++horsPlace;
  }
  if (horsPlace == 0 && FFleches) {
    delete FFleches;
    FFleches = nullptr;
    // Back to the first tab, since without arrows the scrolled-off ones could not be reached.
    FPremier = 0;
  } else if (horsPlace > 0 && !FFleches) {
    FFleches = new TFlechesOnglets(this);
    FFleches->OnChange = [this](int APosition) {
      FPremier = APosition;
      update();
    };
    // Qt does not show a child created after its parent became visible until it is asked to.
    FFleches->show();
  }
  if (!FFleches) return;
  FFleches->Maximum = horsPlace;
  FFleches->Position = std::min(FFleches->Position, horsPlace);
  const int largeur = 2 * FTabHeight + 2;
  FFleches->setGeometry(width() - largeur,
                        FTabPosition == TTabPosition::tpTop ? 0 : height() - FTabHeight, largeur,
                        FTabHeight);
  // The sheets are siblings of the arrows, and one added later would be stacked above them.
  FFleches->raise();
}

void TQSbsSkinPageControl::resizeEvent(QResizeEvent* AEvenement) {
  FArrondi.SetMAJRegion(true);
  QWidget::resizeEvent(AEvenement);
  Disposer();
}

void TQSbsSkinPageControl::paintEvent(QPaintEvent*) {
  if (width() <= 0 || height() <= 0) return;
  // Comes before the drawing because the fills below use the skin's colours.
  FSkin.InitSiNecessaire();
  QPainter peintre(this);
  const QRect affichage = ZonePages();
  peintre.fillRect(affichage, QCouleur(FCouleurFond));
  FArrondi.AppliquerArrondis(false, peintre, FRegion, affichage, false);
  PeindreOnglets(peintre);
}

void TQSbsSkinPageControl::PeindreOnglets(QPainter& ACanvas) {
  const int nombre = NombreOnglets();
  if (nombre == 0) return;
  ACanvas.fillRect(Bande(), QCouleur(FSkin.GetQSSkinData() ? FCouleurFond : KBoutonFace));
  for (int i = FPremier; i < nombre; ++i)
    PeindreOnglet(i, RectOnglet(i), ACanvas, i == FSurvole, i == FSelection);
  // The selected tab over its neighbours.
  if (FSelection >= FPremier && FSelection < nombre)
    PeindreOnglet(FSelection, RectOnglet(FSelection), ACanvas, false, true);
}

// Has two paths: without QSMode the Qt style draws the tab; otherwise it is drawn flat in a
// pixmap, then moved or turned into place.
void TQSbsSkinPageControl::PeindreOnglet(int ANumero, const QRect& ARect, QPainter& ACanvas,
                                         bool ASurvole, bool ASelection) {
  const auto visibles = OngletsVisibles();
  if (ANumero >= static_cast<int>(visibles.size()) || ARect.width() <= 0 || ARect.height() <= 0)
    return;
  TQSbsSkinTabSheet* page = visibles[ANumero];
  if (!QSMode) {
    // The style's own tab.
    QStyleOptionTab option;
    // Fills in the option from the whole control, rectangle and state included, so the tab's own
    // values must be set after it.
    option.initFrom(this);
    option.rect = ARect;
    option.text = page->Caption();
    option.shape = FormeQt(FTabPosition);
    if (const QPixmap* image = ImageOnglet(ANumero)) {
      option.icon = QIcon(*image);
      option.iconSize = image->size();
    }
    if (ASelection) option.state |= QStyle::State_Selected;
    if (ASurvole) option.state |= QStyle::State_MouseOver;
    style()->drawControl(QStyle::CE_TabBarTab, &option, &ACanvas, this);
    return;
  }
  const bool avecSkin = FSkin.GetQSSkinData() != nullptr;
  // Drawn lying along the strip, then turned for left and right tabs.
  const int w = Vertical() ? ARect.height() : ARect.width();
  const int h = Vertical() ? ARect.width() : ARect.height();
  QPixmap dessin(w, h);
  dessin.fill(QCouleur(avecSkin ? FCouleurFond : KBoutonFace));
  QPainter peintre(&dessin);
  // Narrower than the pixmap by QSRayonCourbure; the background filled in above shows there as a
  // gap before the next tab.
  const QRect forme(0, 0, w - QSRayonCourbure, h);
  const bool focus = hasFocus();
  TColor fond;
  if (ASurvole && !ASelection)
    fond = avecSkin ? FCouleurOnglet : KOngletClair;
  else if (ASelection)
    fond = avecSkin ? FCouleurBordure : (focus ? KOngletFonce : KOngletClair);
  else
    fond = avecSkin ? FCouleurOnglet : KBoutonFace;
  peintre.fillRect(forme, QCouleur(fond));
  if (ASelection && focus)
    DessinerCadrePointille(peintre, forme.adjusted(2, 2, 0, -2), Qt::black, false);
  QFont police = font();
  QColor couleur = Qt::black;
  const bool actif = isEnabled() && page->isEnabled();
  if (!actif) {
    couleur = QCouleur(ASelection ? FCouleurTexteInactifActif : FCouleurTexteInactif);
  } else {
    // Bold fits without clipping because LongueurOnglet measured the caption in bold.
    police.setBold(ASelection || ASurvole);
  }
  peintre.setFont(police);
  peintre.setPen(couleur);
  QRect texte = forme;
  if (const QPixmap* image = ImageOnglet(ANumero)) {
    const QPixmap vue = actif ? *image : QIcon(*image).pixmap(image->size(), QIcon::Disabled);
    peintre.drawPixmap(KMargeImage, (h - image->height()) / 2, vue);
    // The caption is centred in what remains to the right of the picture: one 16 wide moves the
    // left edge to 20.
    texte.setLeft(KMargeImage + image->width());
  }
  peintre.drawText(texte, Qt::AlignCenter | Qt::TextSingleLine, page->Caption());
  // The painter must let go of the pixmap before it is drawn on the canvas.
  peintre.end();
  ACanvas.save();
  switch (FTabPosition) {
    case TTabPosition::tpLeft:
      // The origin moves to the tab's bottom-left corner and the drawing's x axis then runs
      // upwards. For a tab at y = 50 that is 60 long, drawing starts at y = 110 and ends at 50, so
      // the caption reads from bottom to top.
      ACanvas.translate(ARect.left(), ARect.top() + ARect.height());
      ACanvas.rotate(-90);
      break;
    case TTabPosition::tpRight:
      // The mirror case: from the top-right corner the x axis runs downwards, and the caption
      // reads from top to bottom.
      ACanvas.translate(ARect.left() + ARect.width(), ARect.top());
      ACanvas.rotate(90);
      break;
    case TTabPosition::tpTop:
    case TTabPosition::tpBottom:
      ACanvas.translate(ARect.topLeft());
      break;
  }
  ACanvas.drawPixmap(0, 0, dessin);
  ACanvas.restore();
}

void TQSbsSkinPageControl::mouseMoveEvent(QMouseEvent* AEvenement) {
  int survole = -1;
  for (int i = FPremier; i < NombreOnglets(); ++i)
    if (RectOnglet(i).contains(AEvenement->position().toPoint())) survole = i;
  // Repaints only when the hovered tab changes, not on each mouse move.
  if (survole != FSurvole) {
    FSurvole = survole;
    update();
  }
}

void TQSbsSkinPageControl::mousePressEvent(QMouseEvent* AEvenement) {
  for (int i = FPremier; i < NombreOnglets(); ++i)
    if (RectOnglet(i).contains(AEvenement->position().toPoint())) {
      SetActivePageIndex(i);
      return;
    }
}

void TQSbsSkinPageControl::leaveEvent(QEvent*) {
  // No move event follows once the mouse has left, so the highlight would otherwise stay on the
  // last tab.
  FSurvole = -1;
  update();
}

}  // namespace calvane
