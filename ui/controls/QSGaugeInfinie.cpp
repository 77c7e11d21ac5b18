/*
 * Slides a row of blocks along a bar: a worker thread composes each frame into an image and the
 * GUI thread paints the last one. One recursive section guards what they share, and holding it is
 * also how the animation is stopped. The constructor takes it, Demarrer releases it, Arreter takes
 * it back, and FNbVerrous (1 or 0) tells which is the case. Being recursive, it still lets the GUI
 * thread use the setters while stopped. Demarrer and Arreter belong to the thread that built the
 * gauge, as a mutex is released by its owner.
 */
#include "ui/controls/QSGaugeInfinie.h"

#include <QEvent>
#include <QMetaObject>
#include <QPainter>
#include <QPointer>

#include "shared/images/JeuxCouleurs.h"
#include "shared/images/QSPngImage.h"
#include "ui/skin/BitmapChangeColor.h"
#include "ui/skin/ConversionQt.h"
#include "ui/skin/UtilitairesCouleur.h"

namespace calvane {
namespace {
constexpr size_t KPositionsGardees = 1024;
}

// FThread is the last member declared, so everything Execute reads is initialised before the
// thread starts. With 3 blocks the first position is 2 - 6 = -4.
TAnimationThread::TAnimationThread(TQSGaugeInfinie& AGauge, std::chrono::milliseconds APas)
    // Where the group starts when the thread starts running: no block size is known yet.
    : FPosition(2 - AGauge.FNbImage * 2),
      FGauge(AGauge),
      FPas(APas),
      FThread([this] { Execute(); }) {}

// The gauge's destructor has already made both calls; Attendre joins only a joinable thread, so
// the second one returns at once.
TAnimationThread::~TAnimationThread() {
  Terminer();
  Attendre();
}

void TAnimationThread::Terminer() {
  // The flag changes under FVeille so that the worker cannot test it, find it false and then miss
  // the notification.
  TVerrouMutex verrou(FVeille);
  FTerminer = true;
  FReveil.notify_all();
}

void TAnimationThread::Attendre() {
  if (FThread.joinable()) FThread.join();
}

void TAnimationThread::Execute() {
  for (;;) {
    {
      // Fixed once per step, so an early wake-up waits only for the time left. It counts from the
      // end of the previous frame: drawing time adds to FPas.
      const auto echeance = std::chrono::steady_clock::now() + FPas;
      TVerrouMutex veille(FVeille);
      while (!FTerminer && veille.AttendreJusque(FReveil, echeance)) {
      }
      if (FTerminer) break;
    }
    // A stopped gauge blocks the worker here. FVeille is already released, so Terminer can still
    // set its flag meanwhile.
    TVerrouMutexRecursif section(FGauge.FSection);
    {
      // The request to end may have come during the wait for the section; without this second
      // look, a frame would be drawn for a gauge being destroyed.
      TVerrouMutex veille(FVeille);
      if (FTerminer) break;
    }
    DessinerEtape();
  }
  FFini->store(true);
}

void TAnimationThread::DessinerEtape() {
  ++FPosition;
  const int largeur = FGauge.FLargeur;
  // A null strip selects plain squares. The strip's address stays valid during the call because
  // the setters that rebuild it need the section too.
  FGauge.FImageCourante = TQSGaugeInfinie::ComposerEtape(
      largeur, FHauteurCarre, FPosition, FGauge.FNbImage, FLargeurCarre, FGauge.FCouleur,
      FGauge.FCouleurFond,
      FGauge.FImage.Vide() ? nullptr : (FGauge.FBande ? &FGauge.FBandeAffichee : nullptr));
  FGauge.FPositions.push_back(FPosition);
  if (FGauge.FPositions.size() > KPositionsGardees) FGauge.FPositions.pop_front();
  // A posted call to a gauge that is gone is dropped with it.
  QMetaObject::invokeMethod(
      &FGauge, [gauge = &FGauge] { gauge->update(); }, Qt::QueuedConnection);
  // The inner image is width - 4 wide, so the group has left it by now. With width 100 and 3
  // blocks of 13, position 98 goes back to 2 - 3 * 15 = -43; the group is 43 wide, so the next
  // step, at -42, shows its first column on the left.
  if (FPosition >= largeur - 2) FPosition = 2 - FGauge.FNbImage * (FLargeurCarre + 2);
}

QImage TQSGaugeInfinie::ComposerEtape(int AW, int AHauteur, int APosition, int ANbImage,
                                      int ALargeurCarre, TColor ACouleur, TColor ACouleurFond,
                                      const QImage* ABande) {
  // A bar 4 pixels wide or less, or a height of 0, gives a null image, returned before a painter
  // is opened on it.
  QImage image(std::max(0, AW - 4), std::max(0, AHauteur), QImage::Format_RGB32);
  if (image.isNull()) return image;
  image.fill(QCouleur(ACouleurFond));
  QPainter peintre(&image);
  if (!ABande) {
    for (int f = 0; f < ANbImage; ++f) {
      // Blocks are 2 pixels apart: with a side of 13 and position 10 they start at 10, 25 and 40.
      // The painter clips what falls outside, so negative positions are fine.
      const int gauche = f * ALargeurCarre + 2 * f + APosition;
      peintre.fillRect(QRect(gauche, 0, ALargeurCarre, AHauteur), QCouleur(ACouleur));
    }
  } else {
    peintre.drawImage(APosition, 0, *ABande);
  }
  return image;
}

// The section is held from the constructor, Arreter or the destructor to Demarrer, which the
// analysis cannot follow.
TQSGaugeInfinie::TQSGaugeInfinie(QWidget* AParent, const TModuleRessources* AModule,
                                 std::chrono::milliseconds APas) CALVANE_SANS_ANALYSE
    : QWidget(AParent),
      FArrondi(this) {
  // Taken before the worker exists, so no frame can be drawn until Demarrer is called.
  FSection.lock();
  FNbVerrous = 1;
  FAnimation = std::make_unique<TAnimationThread>(*this, APas);
  FArrondi.SetRayonCourbure(2);
  FArrondi.SetCoinsArrondis(KQuatreCoins);
  FArrondi.SetParentRayonCourbure(false);
  FArrondi.SetParentCoinsArrondis(false);
  FArrondi.SetBordure(false);
  FArrondi.SetMAJRegion(true);
  resize(100, 17);
  // Set by hand because Qt delays the resize event of a hidden widget until it is shown.
  FLargeur = 100;
  if (AModule) {
    TQSPngImage png;
    if (ChargerPng(*AModule, "ImageJaugeInfinie", png)) {
      TImage32 image;
      png.InitTransparentBitmap(image, FCouleurTransparente);
      SetImage(image);
    }
  }
}

TQSGaugeInfinie::~TQSGaugeInfinie() CALVANE_SANS_ANALYSE {
  // Asked before the section is released, so the worker finds the request as soon as it gets in.
  // If the section stayed locked, the join below would never return.
  FAnimation->Terminer();
  // The worker waits for the section to see the request.
  if (FNbVerrous == 1) {
    FNbVerrous = 0;
    FSection.unlock();
  }
  FAnimation->Attendre();
  FAnimation.reset();
}

// The flag is shared, so a caller can keep it and read it after the gauge is destroyed.
std::shared_ptr<const std::atomic<bool>> TQSGaugeInfinie::TemoinFinAnimation() const {
  return FAnimation->TemoinFin();
}

bool TQSGaugeInfinie::EnAnimation() const {
  TVerrouMutexRecursif section(FSection);
  return FAnimation->FWnd;
}

void TQSGaugeInfinie::Demarrer() CALVANE_SANS_ANALYSE {
  if (FNbVerrous != 1) return;
  FAnimation->FWnd = true;
  // Square blocks filling the inner height: a height of 17 gives 13. The size is read only here,
  // so a new height reaches the blocks at the next start.
  FAnimation->FHauteurCarre = FAnimation->FLargeurCarre = height() - 4;
  FNbVerrous = 0;
  FSection.unlock();
}

void TQSGaugeInfinie::Arreter() CALVANE_SANS_ANALYSE {
  if (FNbVerrous != 0) return;
  FNbVerrous = 1;
  // Waits for the frame in progress.
  FSection.lock();
  // The next start resumes near the left edge, its first frame at 3, instead of where the group
  // stopped.
  FAnimation->FPosition = 2;
  FAnimation->FWnd = false;
  update();
}

bool TQSGaugeInfinie::event(QEvent* AEvenement) {
  const QEvent::Type genre = AEvenement->type();
  // The deletion runs the destructor, which waits for the worker: holding the section here
  // would keep the worker from ever ending, and nothing of the gauge is left afterwards.
  if (genre == QEvent::DeferredDelete) return QWidget::event(AEvenement);
  bool resultat;
  {
    // The worker never draws while the gauge handles one of its events.
    TVerrouMutexRecursif section(FSection);
    resultat = QWidget::event(AEvenement);
  }
  // Demarrer and Arreter ignore a call that matches the current state, so a repeated Show or Hide
  // changes nothing.
  if (FStartAuto && genre == QEvent::Show) Demarrer();
  if (FStartAuto && genre == QEvent::Hide) Arreter();
  return resultat;
}

void TQSGaugeInfinie::resizeEvent(QResizeEvent* AEvenement) {
  QWidget::resizeEvent(AEvenement);
  FLargeur = width();
  FArrondi.SetMAJRegion(true);
}

void TQSGaugeInfinie::paintEvent(QPaintEvent*) {
  QPainter peintre(this);
  Peindre(peintre);
}

void TQSGaugeInfinie::Peindre(QPainter& ACanvas) {
  FArrondi.AppliquerArrondis(true, ACanvas, FRegion, rect(), true);
  const QColor trait = QCouleur(JeuCouleursSouris().CouleurMoyen2);
  const int largeur = width(), hauteur = height();
  ACanvas.fillRect(rect(), QCouleur(FCouleurFond));
  ACanvas.setPen(trait);
  // A one-pixel pen draws one pixel beyond the rectangle on the right and bottom, hence the -1.
  // The four points then fill the inside of each corner.
  ACanvas.drawRect(rect().adjusted(0, 0, -1, -1));
  for (QPoint coin : {QPoint(1, 1), QPoint(1, hauteur - 2), QPoint(largeur - 2, 1),
                      QPoint(largeur - 2, hauteur - 2)})
    ACanvas.drawPoint(coin);
  if (FAnimation->FWnd && !FImageCourante.isNull()) ACanvas.drawImage(2, 2, FImageCourante);
}

std::vector<int> TQSGaugeInfinie::PositionsDessinees() const {
  TVerrouMutexRecursif section(FSection);
  return {FPositions.begin(), FPositions.end()};
}

QImage TQSGaugeInfinie::ImageCourante() const {
  TVerrouMutexRecursif section(FSection);
  return FImageCourante;
}

void TQSGaugeInfinie::SetImage(const TImage32& AImage) {
  TVerrouMutexRecursif section(FSection);
  FImage = AImage;
  ImageModifiee();
}

void TQSGaugeInfinie::ImageModifiee() {
  if (FImage.Vide()) {
    FBande.reset();
    FBandeAffichee = QImage();
    return;
  }
  // Two pixels of border above and below: a picture 13 high makes the gauge 17 high.
  resize(width(), FImage.Hauteur() + 4);
  if (!FBande) FBande = std::make_unique<TImage32>();
  ConstruireBande();
}

void TQSGaugeInfinie::ConstruireBande() {
  if (!FBande) return;
  const int largeur = FImage.Largeur(), hauteur = FImage.Hauteur();
  // No gap follows the last copy: 3 copies of a picture 13 wide take 3 * 15 - 2 = 43. The gaps
  // keep the key colour.
  FBande->Redimensionner(FNbImage * (largeur + 2) - 2, hauteur,
                         TImage32::PixelDeCouleur(FCouleurTransparente));
  for (int i = 0; i < FNbImage; ++i) FBande->Dessiner(FImage, i * (largeur + 2), 0, true);
  FBande->SetTransparent(true, FCouleurTransparente);
  FBandeAffichee = QImageDe(*FBande);
}

void TQSGaugeInfinie::RecolorerImage() {
  // The picture itself is recoloured and its former colours are not kept, so the dominant colour
  // is measured afresh each time.
  const TColor dominante = TUtilitairesCouleur::CouleurDominante(FImage);
  if (dominante == FCouleur) return;
  TBitmapChangeColor recoloriage;
  recoloriage.AjouterCouleursEnCorrespondance(dominante, FCouleur);
  recoloriage.ChangeImage(FImage);
  ConstruireBande();
}

void TQSGaugeInfinie::SetCouleur(TColor AValeur) {
  TVerrouMutexRecursif section(FSection);
  if (AValeur == FCouleur) return;
  FCouleur = AValeur;
  // No repaint is requested: blocks show only while the animation runs, and the next frame uses
  // the new colour.
  if (FChangeCouleurPicture && !FImage.Vide()) RecolorerImage();
}

void TQSGaugeInfinie::SetCouleurFond(TColor AValeur) {
  TVerrouMutexRecursif section(FSection);
  FCouleurFond = AValeur;
  update();
}

void TQSGaugeInfinie::SetNbImage(int AValeur) {
  TVerrouMutexRecursif section(FSection);
  if (AValeur == FNbImage) return;
  FNbImage = AValeur;
  // The strip exists only with a picture; plain squares are counted anew in each frame.
  if (FBande) ConstruireBande();
}

void TQSGaugeInfinie::SetChangeCouleurPicture(bool AValeur) {
  TVerrouMutexRecursif section(FSection);
  if (AValeur == FChangeCouleurPicture) return;
  FChangeCouleurPicture = AValeur;
  // Whichever way the flag went.
  if (!FImage.Vide()) RecolorerImage();
}

}  // namespace calvane
