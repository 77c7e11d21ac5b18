/*
 * Provides a frameless window that draws its own rounded border and carries its own title band,
 * and so does the work a system frame would do: moving, resizing, maximising, closing and modal
 * display. Child controls belong in FClient, which Redimensionner places inside the border and
 * below the band. Mouse positions are turned into client coordinates, classed by ZoneSous and
 * handed to the window system by DeplacerSelonZone. Outer and client sizes differ by twice
 * FBorderWidth and by HauteurBande, and the size methods rely on that sum.
 */
#include "ui/formes/QSFormArrondie.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QWindow>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "shared/images/JeuxCouleurs.h"
#include "ui/controls/QSFlatBoutonImage.h"
#include "ui/formes/ApercuTouches.h"
#include "ui/formes/QSPanelTitre.h"
#include "ui/skin/ConversionQt.h"

namespace calvane {
namespace {

// The band starts this far from the window's edges.
constexpr int KMargeTitre = 4;
constexpr int KZoneBord = 8;

}  // namespace

// The order settles corners: the grip comes first, then bottom, right, top and left. Points are in
// client coordinates, so the band's height is added back. With a band of 24 and a window height of
// 300, the bottom edge lies around y = 272, since 272 + 28 = 300, and the top edge around y = -32,
// each with a reach of less than 8 pixels.
TZoneFormeArrondie ZoneRedimensionnement(QPoint AClient, const QRect& APoignee, bool AAvecTitre,
                                         int ATitre, QSize ATaille, TZoneFormeArrondie ADefaut) {
  const int v = AAvecTitre ? 1 : 0;
  if (APoignee.contains(AClient)) return TZoneFormeArrondie::zfBasDroite;
  if (std::abs(AClient.y() + v * (ATitre + 4) - ATaille.height()) < KZoneBord)
    return TZoneFormeArrondie::zfBas;
  if (std::abs(AClient.x() - ATaille.width()) < KZoneBord) return TZoneFormeArrondie::zfDroite;
  if (std::abs(AClient.y() + v * (ATitre + 8)) < KZoneBord) return TZoneFormeArrondie::zfHaut;
  if (std::abs(AClient.x()) < KZoneBord) return TZoneFormeArrondie::zfGauche;
  return ADefaut;
}

// True means that the press has been dealt with, even when there is no native window yet to move
// or resize. Client and title button zones give false, so the caller goes on with normal handling.
bool DeplacerSelonZone(QWidget* AFenetre, TZoneFormeArrondie AZone) {
  QWindow* fenetre = AFenetre->windowHandle();
  Qt::Edges bords;
  switch (AZone) {
    case TZoneFormeArrondie::zfTitre:
      if (fenetre) fenetre->startSystemMove();
      return true;
    case TZoneFormeArrondie::zfBasDroite:
      bords = Qt::BottomEdge | Qt::RightEdge;
      break;
    case TZoneFormeArrondie::zfBas:
      bords = Qt::BottomEdge;
      break;
    case TZoneFormeArrondie::zfDroite:
      bords = Qt::RightEdge;
      break;
    case TZoneFormeArrondie::zfHaut:
      bords = Qt::TopEdge;
      break;
    case TZoneFormeArrondie::zfGauche:
      bords = Qt::LeftEdge;
      break;
    default:
      return false;
  }
  if (fenetre) fenetre->startSystemResize(bords);
  return true;
}

TQSCustomFormArrondie::TQSCustomFormArrondie(QWidget* AOwner)
    : TQSCustomFormArrondie(AOwner, nullptr) {}

TQSCustomFormArrondie::TQSCustomFormArrondie(QWidget* AOwner,
                                             TypeCreationBarreDeTitre ACreationBarreDeTitre)
    : QWidget(AOwner, Qt::Window | Qt::FramelessWindowHint),
      FCreationBarreDeTitre(std::move(ACreationBarreDeTitre)),
      FArrondi(this),
      FClient(new QWidget(this)),
      FColor(JeuCouleursSouris().CouleurLight) {
  FClient->setObjectName("_Client");
  // The band has to exist before Redimensionner places it and the client below it.
  InitialiserFiche();
  auto* apercu = new TApercuTouches(this);
  apercu->OnKeyDown = [this](QObject* ASender, int& AKey, Qt::KeyboardModifiers AModificateurs) {
    // Copied: a handler may replace itself.
    const TEventToucheForme evenement = OnKeyDown;
    if (evenement) evenement(ASender, AKey, AModificateurs);
  };
  Redimensionner();
}

void TQSCustomFormArrondie::InitialiserFiche() {
  FArrondi.SetRayonCourbure(8);
  FArrondi.SetParentRayonCourbure(false);
  FArrondi.SetParentCoinsArrondis(false);
  FArrondi.SetMAJRegion(true);
  FArrondi.SetBordure(true);
  FArrondi.SetLargeurBordure(2);
  FArrondi.GetCouleurBordure()->SetCouleurActive(JeuCouleursSouris().CouleurFoncee);
  resize(424, 211);
  // Default handler: Escape closes the form, and the key is set to 0 so that no control receives
  // it as well. Assigning another OnKeyDown replaces this behaviour.
  OnKeyDown = [this](QObject*, int& AKey, Qt::KeyboardModifiers) {
    if (AKey != Qt::Key_Escape) return;
    AKey = 0;
    close();
  };
  // Called from the constructor, CreerBarreDeTitre runs this class's version even for a derived
  // form. The function passed to the constructor is the way to supply another band.
  FBarreDeTitre = FCreationBarreDeTitre ? FCreationBarreDeTitre(this) : CreerBarreDeTitre();
  FBarreDeTitre->setObjectName("_BarreDeTitre");
  FBarreDeTitre->SetBoutonAide(false);
  FBarreDeTitre->SetBoutonFermer(true);
  FBarreDeTitre->SetBoutonMaximiser(false);
  FBarreDeTitre->SetBoutonConfiguration(false);
  FBarreDeTitre->OnAideClick = [this](QObject*) { AideTitre(); };
  // The form's handler runs before close(), while the window is still open.
  FBarreDeTitre->OnFermerClick = [this](QObject*) {
    if (OnBoutonFermerTitreClick) OnBoutonFermerTitreClick(this);
    close();
  };
  FBarreDeTitre->OnMaximiserClick = [this](QObject*) { BasculerMaximiser(); };
  FBarreDeTitre->OnConfigurationClick = [this](QObject*) {
    if (OnBoutonConfigutationTitreClick) OnBoutonConfigutationTitreClick(this);
    update();
  };
  FBarreDeTitre->SetVerticalAlignment(TAlignementVertical::avCentre);
  FBarreDeTitre->SurHauteurChange = [this](QObject*, int AAncienne, int ANouvelle) {
    SurHauteurTitre(AAncienne, ANouvelle);
  };
  // The resize grip is as wide and as high as the style's scroll bar is thick.
  const int barre = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  FLargeurPoignee = barre;
  FHauteurPoignee = barre;
}

TQSCustomPanelTitre* TQSCustomFormArrondie::CreerBarreDeTitre() {
  auto* titre = new TQSCustomPanelTitre(this);
  DonnerAspectBarreDeTitre(*titre);
  return titre;
}

void TQSCustomFormArrondie::DonnerAspectBarreDeTitre(TQSCustomPanelTitre& ATitre) {
  // A designed band: no gradient.
  ATitre.SetDegrade(false);
  QFont police("Arial");
  police.setPointSize(9);
  police.setBold(true);
  ATitre.setFont(police);
  ATitre.SetCouleur(JeuCouleursSouris().CouleurFoncee);
}

// The height taken from the client area: 28 for a band of 24, and 0 when the title is off,
// although the band object still exists.
int TQSCustomFormArrondie::HauteurBande() const {
  return FBarreDeTitre && FAvecTitre ? FBarreDeTitre->height() + KMargeTitre : 0;
}

void TQSCustomFormArrondie::SetAvecTitre(bool AValeur) {
  if (AValeur == FAvecTitre) return;
  // Read before the flag changes, because ClientHeight depends on it. The window then grows or
  // shrinks by the band and the client area keeps its height.
  const int hauteur = ClientHeight();
  FAvecTitre = AValeur;
  if (FBarreDeTitre) FBarreDeTitre->setVisible(AValeur);
  SetClientHeight(hauteur);
  update();
}

// The border may not be thinner than its drawn line plus a share of the corner radius. With the
// values set in InitialiserFiche, 2 and 8, the minimum is 2 + round(2.4) = 4, so a request for 0
// gives 4.
void TQSCustomFormArrondie::SetBorderWidth(int AValeur) {
  const int minimum = static_cast<int>(FArrondi.GetLargeurBordure()) +
                      static_cast<int>(std::nearbyint(FArrondi.GetRayonCourbure() * 0.3));
  FBorderWidth = std::max(AValeur, minimum);
  Redimensionner();
}

int TQSCustomFormArrondie::ClientWidth() const {
  return width() - 2 * FBorderWidth;
}

void TQSCustomFormArrondie::SetClientWidth(int AValeur) {
  resize(AValeur + 2 * FBorderWidth, height());
}

int TQSCustomFormArrondie::ClientHeight() const {
  return height() - 2 * FBorderWidth - HauteurBande();
}

void TQSCustomFormArrondie::SetClientHeight(int AValeur) {
  resize(width(), AValeur + 2 * FBorderWidth + HauteurBande());
  // Qt holds back the resize event of a window that is not shown, so the client is placed here
  // directly.
  Redimensionner();
}

void TQSCustomFormArrondie::SetColor(TColor AValeur) {
  FColor = AValeur;
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QCouleur(AValeur));
  setPalette(palette);
  update();
}

TQSFlatBoutonImage* TQSCustomFormArrondie::BoutonPersonnelTitre(
    const std::string& ANomBoutonPerso) const {
  return FBarreDeTitre ? FBarreDeTitre->GetBoutonPerso(ANomBoutonPerso) : nullptr;
}

void TQSCustomFormArrondie::AjouterBoutonPersoTitre(int APosition, const std::string& ANom) {
  if (FBarreDeTitre) FBarreDeTitre->AjouterBoutonPerso(APosition, ANom);
  update();
}

void TQSCustomFormArrondie::SupprimerBoutonPersoTitre(const std::string& ANom) {
  if (FBarreDeTitre) FBarreDeTitre->SupprimerBoutonPerso(ANom);
  update();
}

// In client coordinates, so the band lies at negative heights: with a band of 24 and a border of 4
// it covers rows -28 to -5. QRect includes both corner points, hence the final reduction by one.
QRect TQSCustomFormArrondie::RectangleTitre() const {
  if (!FBarreDeTitre) return {};
  const int hauteur = FBarreDeTitre->height();
  return QRect(QPoint(KMargeTitre - FBorderWidth, -hauteur - FBorderWidth),
               QPoint(FBarreDeTitre->width() - FBorderWidth + KMargeTitre, -FBorderWidth))
      .adjusted(0, 0, -1, -1);
}

// The title is tested first, then a resizable form lets the edges and the grip take precedence
// over that result. The outer rim of the band therefore resizes, while the rest of it moves the
// window.
TZoneFormeArrondie TQSCustomFormArrondie::ZoneSous(QPoint AClient) const {
  TZoneFormeArrondie zone = TZoneFormeArrondie::zfClient;
  if (FBarreDeTitre && FAvecTitre) {
    const QRect titre = RectangleTitre();
    if (titre.contains(AClient)) {
      const QPoint dans = AClient - titre.topLeft();
      zone = FBarreDeTitre->ControleSousPoint(dans.x(), dans.y())
                 ? TZoneFormeArrondie::zfBoutonTitre
                 : TZoneFormeArrondie::zfTitre;
    }
  }
  if (!FResizeable) return zone;
  const int droite = ClientWidth() + 2 * FBorderWidth;
  const int bas = ClientHeight() + 2 * FBorderWidth;
  const QRect poignee(droite - FLargeurPoignee, bas - FHauteurPoignee, FLargeurPoignee,
                      FHauteurPoignee);
  return ZoneRedimensionnement(AClient, poignee, FBarreDeTitre && !FBarreDeTitre->isHidden(),
                               FBarreDeTitre ? FBarreDeTitre->height() : 0, size(), zone);
}

// The percentage at which both sides fit, rounded down: a form of 1250 x 800 in an area of 1000 x
// 800 gives min(80, 100) = 80. An empty size gives 100, which avoids a division by zero. The
// result can exceed 100, and showEvent does not enlarge for that.
int TQSCustomFormArrondie::RatioAjustement(QSize AZoneTravail, QSize ATaille) {
  if (ATaille.width() <= 0 || ATaille.height() <= 0) return 100;
  return std::min(AZoneTravail.width() * 100 / ATaille.width(),
                  AZoneTravail.height() * 100 / ATaille.height());
}

void TQSCustomFormArrondie::BasculerMaximiser() {
  // The handler is called before the state is switched, so it still sees the old one.
  if (OnBoutonMaximiserTitreClick) OnBoutonMaximiserTitreClick(this);
  const bool maximise = !(windowState() & Qt::WindowMaximized);
  setWindowState(maximise ? (windowState() | Qt::WindowMaximized)
                          : (windowState() & ~Qt::WindowMaximized));
  if (FBarreDeTitre) FBarreDeTitre->AfficherMaximiser(!maximise);
}

int TQSCustomFormArrondie::ShowModal() {
  FModalResult = 0;
  setWindowModality(Qt::ApplicationModal);
  QEventLoop boucle;
  // Holds a reference to the local event loop, so it must be cleared before this method returns.
  // Its presence also tells SetModalResult and closeEvent that a modal run is under way.
  FFinModale = [&boucle] { boucle.quit(); };
  show();
  // A handler may close the form while it is being shown. The quit would then come before exec()
  // and have no effect, and the loop would wait without end.
  if (isVisible()) boucle.exec();
  FFinModale = nullptr;
  return FModalResult;
}

void TQSCustomFormArrondie::SetModalResult(int AValeur) {
  FModalResult = AValeur;
  // A result other than 0 ends a modal run by closing the form. Outside ShowModal the value is
  // just stored.
  if (AValeur != 0 && FFinModale) close();
}

void TQSCustomFormArrondie::closeEvent(QCloseEvent* AEvenement) {
  QWidget::closeEvent(AEvenement);
  // The base class goes first, since a refused close must leave the modal loop running.
  if (AEvenement->isAccepted() && FFinModale) FFinModale();
}

void TQSCustomFormArrondie::SetIdentifiantAide(const std::string& AValeur) {
  FIdentifiantAide = AValeur;
  FBarreDeTitre->SetIdentifiantAide(AValeur);
}

void TQSCustomFormArrondie::AideTitre() {
  // The band shows the form's help sheet itself; this runs when it has none to show.
  if (OnBoutonAideTitreClick) OnBoutonAideTitreClick(this);
  update();
}

void TQSCustomFormArrondie::SurHauteurTitre(int AAncienne, int ANouvelle) {
  FTitreHauteurChangee = true;
  FArrondi.SetMAJRegion(true);
  // The window takes up the difference, so a band going from 24 to 30 adds 6 pixels and leaves the
  // client height unchanged.
  if (FAvecTitre) resize(width(), height() + ANouvelle - AAncienne);
  Redimensionner();
}

// Places the band and the client again from the current size. Without a title the band gets a
// width of 0 but keeps its height for when it returns. Negative sizes, possible in a very small
// window, are raised to 0.
void TQSCustomFormArrondie::Redimensionner() {
  FArrondi.SetMAJRegion(true);
  if (FBarreDeTitre) {
    if (FAvecTitre)
      FBarreDeTitre->setGeometry(KMargeTitre, KMargeTitre, std::max(0, width() - 2 * KMargeTitre),
                                 FBarreDeTitre->height());
    else
      FBarreDeTitre->setGeometry(0, 0, 0, FBarreDeTitre->height());
  }
  FClient->setGeometry(FBorderWidth, FBorderWidth + HauteurBande(), std::max(0, ClientWidth()),
                       std::max(0, ClientHeight()));
  update();
}

void TQSCustomFormArrondie::paintEvent(QPaintEvent*) {
  QPainter peintre(this);
  peintre.fillRect(rect(), QCouleur(FColor));
  FArrondi.AppliquerArrondis(true, peintre, FRegion, rect(), true);
}

void TQSCustomFormArrondie::resizeEvent(QResizeEvent* AEvenement) {
  QWidget::resizeEvent(AEvenement);
  Redimensionner();
}

void TQSCustomFormArrondie::showEvent(QShowEvent* AEvenement) {
  QWidget::showEvent(AEvenement);
  // FZoneTravail, when set, replaces the screen's free area. With neither, the form is compared
  // with itself, which gives 100 and no shrinking.
  const QSize zone = FZoneTravail ? FZoneTravail()
                     : screen()   ? screen()->availableGeometry().size()
                                  : size();
  const int ratio = RatioAjustement(zone, size());
  if (ratio >= 100) return;
  FScaled = true;
  // The controls of the client shrink with the form, from what they were before it shrank.
  std::vector<std::pair<QWidget*, QRect>> controles;
  for (QWidget* controle : FClient->findChildren<QWidget*>())
    if (!controle->isWindow()) controles.emplace_back(controle, controle->geometry());
  resize(width() * ratio / 100, height() * ratio / 100);
  for (const auto& [controle, place] : controles) EchelonnerControle(*controle, place, ratio);
}

int TQSCustomFormArrondie::Echelonner(int AValeur, int ARatio) {
  return static_cast<int>(std::lround(static_cast<double>(AValeur) * ARatio / 100.0));
}

// Edges are scaled rather than widths, so that neighbours still touch after rounding. At 75
// percent a control from 10 to 20 runs from 8 to 15, and the next one, starting at 20, also begins
// at 15.
void TQSCustomFormArrondie::EchelonnerControle(QWidget& AControle, const QRect& APlace,
                                               int ARatio) {
  const int gauche = Echelonner(APlace.left(), ARatio);
  const int haut = Echelonner(APlace.top(), ARatio);
  AControle.setGeometry(gauche, haut, Echelonner(APlace.left() + APlace.width(), ARatio) - gauche,
                        Echelonner(APlace.top() + APlace.height(), ARatio) - haut);
  // A font of its own shrinks too; the others follow their parent's.
  if (AControle.testAttribute(Qt::WA_SetFont)) {
    QFont police = AControle.font();
    // Qt gives -1 for the unit a font was not set in, so the one in use is scaled. The floor of 1
    // keeps the size valid.
    if (police.pointSize() > 0)
      police.setPointSize(std::max(1, Echelonner(police.pointSize(), ARatio)));
    else if (police.pixelSize() > 0)
      police.setPixelSize(std::max(1, Echelonner(police.pixelSize(), ARatio)));
    AControle.setFont(police);
  }
}

void TQSCustomFormArrondie::mousePressEvent(QMouseEvent* AEvenement) {
  if (AEvenement->button() != Qt::LeftButton) return QWidget::mousePressEvent(AEvenement);
  // Taking off the client's position gives the coordinates ZoneSous expects, negative over the
  // band and the top and left borders.
  const QPoint client = AEvenement->position().toPoint() - FClient->pos();
  if (!DeplacerSelonZone(this, ZoneSous(client))) QWidget::mousePressEvent(AEvenement);
}

void TQSCustomFormArrondie::changeEvent(QEvent* AEvenement) {
  QWidget::changeEvent(AEvenement);
  if (AEvenement->type() == QEvent::EnabledChange) update();
}

}  // namespace calvane
