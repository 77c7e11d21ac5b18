#include "ui/formes/QSFormArrondie.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QWindow>
#include <cmath>
#include <cstdlib>

#include "shared/images/JeuxCouleurs.h"
#include "ui/controls/QSFlatBoutonImage.h"
#include "ui/formes/QSPanelTitre.h"
#include "ui/skin/ConversionQt.h"

namespace calvane {
namespace {

// The band starts this far from the window's edges.
constexpr int KMargeTitre = 4;
constexpr int KZoneBord = 8;

}  // namespace

TQSCustomFormArrondie::TQSCustomFormArrondie(QWidget* AOwner)
    : QWidget(AOwner, Qt::Window | Qt::FramelessWindowHint),
      FArrondi(this),
      FClient(new QWidget(this)),
      FColor(JeuCouleursSouris().CouleurLight) {
  FClient->setObjectName("_Client");
  InitialiserFiche();
  qApp->installEventFilter(this);
  Redimensionner();
}

TQSCustomFormArrondie::~TQSCustomFormArrondie() {
  qApp->removeEventFilter(this);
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
  OnKeyDown = [this](QObject*, int& AKey, Qt::KeyboardModifiers) {
    if (AKey != Qt::Key_Escape) return;
    AKey = 0;
    close();
  };
  FBarreDeTitre = CreerBarreDeTitre();
  FBarreDeTitre->setObjectName("_BarreDeTitre");
  FBarreDeTitre->SetBoutonAide(false);
  FBarreDeTitre->SetBoutonFermer(true);
  FBarreDeTitre->SetBoutonMaximiser(false);
  FBarreDeTitre->SetBoutonConfiguration(false);
  FBarreDeTitre->OnAideClick = [this](QObject*) { AideTitre(); };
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
  const int barre = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  FLargeurPoignee = barre;
  FHauteurPoignee = barre;
}

TQSCustomPanelTitre* TQSCustomFormArrondie::CreerBarreDeTitre() {
  auto* titre = new TQSCustomPanelTitre(this);
  QFont police("Arial");
  police.setPointSize(9);
  police.setBold(true);
  titre->setFont(police);
  titre->SetCouleur(JeuCouleursSouris().CouleurFoncee);
  return titre;
}

int TQSCustomFormArrondie::HauteurBande() const {
  return FBarreDeTitre && FAvecTitre ? FBarreDeTitre->height() + KMargeTitre : 0;
}

void TQSCustomFormArrondie::SetAvecTitre(bool AValeur) {
  if (AValeur == FAvecTitre) return;
  const int hauteur = ClientHeight();
  FAvecTitre = AValeur;
  if (FBarreDeTitre) FBarreDeTitre->setVisible(AValeur);
  SetClientHeight(hauteur);
  update();
}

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

QRect TQSCustomFormArrondie::RectangleTitre() const {
  if (!FBarreDeTitre) return {};
  const int hauteur = FBarreDeTitre->height();
  return QRect(QPoint(KMargeTitre - FBorderWidth, -hauteur - FBorderWidth),
               QPoint(FBarreDeTitre->width() - FBorderWidth + KMargeTitre, -FBorderWidth))
      .adjusted(0, 0, -1, -1);
}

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
  const int v = FBarreDeTitre && FBarreDeTitre->isVisible() ? 1 : 0;
  const int h = FBarreDeTitre ? FBarreDeTitre->height() : 0;
  const int droite = ClientWidth() + 2 * FBorderWidth;
  const int bas = ClientHeight() + 2 * FBorderWidth;
  const QRect poignee(droite - FLargeurPoignee, bas - FHauteurPoignee, FLargeurPoignee,
                      FHauteurPoignee);
  if (poignee.contains(AClient)) return TZoneFormeArrondie::zfBasDroite;
  if (std::abs(AClient.y() + v * (h + 4) - height()) < KZoneBord) return TZoneFormeArrondie::zfBas;
  if (std::abs(AClient.x() - width()) < KZoneBord) return TZoneFormeArrondie::zfDroite;
  if (std::abs(AClient.y() + v * (h + 8)) < KZoneBord) return TZoneFormeArrondie::zfHaut;
  if (std::abs(AClient.x()) < KZoneBord) return TZoneFormeArrondie::zfGauche;
  return zone;
}

int TQSCustomFormArrondie::RatioAjustement(QSize AZoneTravail, QSize ATaille) {
  if (ATaille.width() <= 0 || ATaille.height() <= 0) return 100;
  return std::min(AZoneTravail.width() * 100 / ATaille.width(),
                  AZoneTravail.height() * 100 / ATaille.height());
}

void TQSCustomFormArrondie::BasculerMaximiser() {
  if (OnBoutonMaximiserTitreClick) OnBoutonMaximiserTitreClick(this);
  const bool maximise = !(windowState() & Qt::WindowMaximized);
  setWindowState(maximise ? (windowState() | Qt::WindowMaximized)
                          : (windowState() & ~Qt::WindowMaximized));
  if (FBarreDeTitre) FBarreDeTitre->AfficherMaximiser(!maximise);
}

void TQSCustomFormArrondie::AideTitre() {
  if (OnBoutonAideTitreClick) OnBoutonAideTitreClick(this);
  update();
}

void TQSCustomFormArrondie::SurHauteurTitre(int AAncienne, int ANouvelle) {
  FTitreHauteurChangee = true;
  FArrondi.SetMAJRegion(true);
  if (FAvecTitre) resize(width(), height() + ANouvelle - AAncienne);
  Redimensionner();
}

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

bool TQSCustomFormArrondie::eventFilter(QObject* AObjet, QEvent* AEvenement) {
  // Every key of the window's controls comes here first; a key passed up to the parents
  // comes again and is told once.
  if (AEvenement->type() != QEvent::KeyPress || AEvenement == FDerniereTouche || !OnKeyDown)
    return false;
  auto* controle = qobject_cast<QWidget*>(AObjet);
  if (!controle || controle->window() != this) return false;
  FDerniereTouche = AEvenement;
  auto* touche = static_cast<QKeyEvent*>(AEvenement);
  int key = touche->key();
  const TEventToucheForme evenement = OnKeyDown;
  evenement(this, key, touche->modifiers());
  return key == 0;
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
  const QSize zone = FZoneTravail ? FZoneTravail()
                     : screen()   ? screen()->availableGeometry().size()
                                  : size();
  const int ratio = RatioAjustement(zone, size());
  if (ratio >= 100) return;
  FScaled = true;
  resize(width() * ratio / 100, height() * ratio / 100);
}

void TQSCustomFormArrondie::mousePressEvent(QMouseEvent* AEvenement) {
  if (AEvenement->button() != Qt::LeftButton) return QWidget::mousePressEvent(AEvenement);
  const QPoint client = AEvenement->position().toPoint() - FClient->pos();
  QWindow* fenetre = windowHandle();
  switch (ZoneSous(client)) {
    case TZoneFormeArrondie::zfTitre:
      if (fenetre) fenetre->startSystemMove();
      return;
    case TZoneFormeArrondie::zfBasDroite:
      if (fenetre) fenetre->startSystemResize(Qt::BottomEdge | Qt::RightEdge);
      return;
    case TZoneFormeArrondie::zfBas:
      if (fenetre) fenetre->startSystemResize(Qt::BottomEdge);
      return;
    case TZoneFormeArrondie::zfDroite:
      if (fenetre) fenetre->startSystemResize(Qt::RightEdge);
      return;
    case TZoneFormeArrondie::zfHaut:
      if (fenetre) fenetre->startSystemResize(Qt::TopEdge);
      return;
    case TZoneFormeArrondie::zfGauche:
      if (fenetre) fenetre->startSystemResize(Qt::LeftEdge);
      return;
    default:
      QWidget::mousePressEvent(AEvenement);
  }
}

void TQSCustomFormArrondie::changeEvent(QEvent* AEvenement) {
  QWidget::changeEvent(AEvenement);
  if (AEvenement->type() == QEvent::EnabledChange) update();
}

}  // namespace calvane
