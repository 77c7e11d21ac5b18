#pragma once

#include <QImage>
#include <QRegion>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <thread>
#include <vector>

#include "platform/threads/Mutex.h"
#include "shared/images/CreerGraphique.h"
#include "shared/images/Image32.h"
#include "ui/skin/Arrondi.h"

namespace calvane {

class TAnimationThread;

// The endless gauge: a group of NbImage blocks (plain squares of Couleur, or copies of the
// picture "ImageJaugeInfinie") slides from left to right inside a white bar and starts again.
class TQSGaugeInfinie : public QWidget, public TInterfacesComposant, public IArrondissable {
  CALVANE_INTERFACES(TInterfacesComposant, IArrondissable)
  CALVANE_ARRONDISSABLE_PAR(FArrondi)

 public:
  // The picture is read from AModule when given; APas is the time between two frames.
  explicit TQSGaugeInfinie(QWidget* AParent = nullptr, const TModuleRessources* AModule = nullptr,
                           std::chrono::milliseconds APas = std::chrono::milliseconds(10));
  ~TQSGaugeInfinie() override;

  void Demarrer();
  void Arreter();
  bool EnAnimation() const;
  int NombreVerrous() const { return FNbVerrous; }

  bool StartAuto() const { return FStartAuto; }
  // Only stores the flag: the next showing change starts or stops the animation.
  void SetStartAuto(bool AValeur) { FStartAuto = AValeur; }
  TColor Couleur() const { return FCouleur; }
  void SetCouleur(TColor AValeur);
  TColor CouleurFond() const { return FCouleurFond; }
  void SetCouleurFond(TColor AValeur);
  int NbImage() const { return FNbImage; }
  void SetNbImage(int AValeur);
  bool ChangeCouleurPicture() const { return FChangeCouleurPicture; }
  void SetChangeCouleurPicture(bool AValeur);
  const TImage32& Image() const { return FImage; }
  // A new picture of one block (empty: plain squares).
  void SetImage(const TImage32& AImage);
  TColor CouleurTransparente() const { return FCouleurTransparente; }

  // The positions of the frames drawn since creation (the last 1024), and the last frame.
  std::vector<int> PositionsDessinees() const;
  QImage ImageCourante() const;
  std::shared_ptr<const std::atomic<bool>> TemoinFinAnimation() const;

  // One frame of the inner area: (AW − 4) × AHauteur on ACouleurFond, the group at APosition.
  static QImage ComposerEtape(int AW, int AHauteur, int APosition, int ANbImage, int ALargeurCarre,
                              TColor ACouleur, TColor ACouleurFond, const QImage* ABande);

 protected:
  bool event(QEvent* AEvenement) override;
  // Both come through event(), which holds the section.
  void paintEvent(QPaintEvent* AEvenement) override CALVANE_EXIGE(FSection);
  void resizeEvent(QResizeEvent* AEvenement) override CALVANE_EXIGE(FSection);

 private:
  friend class TAnimationThread;
  void ImageModifiee();
  void ConstruireBande();
  void RecolorerImage();
  void Peindre(QPainter& ACanvas) CALVANE_EXIGE(FSection);

  // Held by the GUI thread while the animation is stopped and while it handles one of the
  // gauge's events; by the worker for one frame.
  mutable TMutexRecursif FSection;
  int FNbVerrous = 0;
  std::unique_ptr<TAnimationThread> FAnimation;
  QRegion FRegion;
  bool FStartAuto = false;
  TColor FCouleur = clRed;
  TColor FCouleurFond = clWhite;
  TQSCustomArrondi FArrondi;
  TImage32 FImage;
  int FNbImage = 3;
  std::unique_ptr<TImage32> FBande;
  QImage FBandeAffichee;
  TColor FCouleurTransparente = clFuchsia;
  bool FChangeCouleurPicture = false;
  int FLargeur CALVANE_GARDE_PAR(FSection) = 100;  // read by the worker
  QImage FImageCourante CALVANE_GARDE_PAR(FSection);
  std::deque<int> FPositions CALVANE_GARDE_PAR(FSection);
};

// The worker of an endless gauge: every step it composes one frame of the sliding group into
// an image, under the gauge's section, and asks the GUI thread to show it. Qt paints on its
// GUI thread only: the bar moves whenever that thread handles its events.
class TAnimationThread {
 public:
  TAnimationThread(TQSGaugeInfinie& AGauge, std::chrono::milliseconds APas);
  ~TAnimationThread();
  void Terminer();
  void Attendre();
  // Set by the thread as its very last act.
  std::shared_ptr<const std::atomic<bool>> TemoinFin() const { return FFini; }

  // Changed under the gauge's section.
  int FPosition;
  bool FWnd = false;  // the animation runs
  int FHauteurCarre = 0;
  int FLargeurCarre = 0;

 private:
  void Execute();
  void DessinerEtape() CALVANE_EXIGE(FGauge.FSection);

  TQSGaugeInfinie& FGauge;
  std::chrono::milliseconds FPas;
  TMutex FVeille;
  std::condition_variable FReveil;
  bool FTerminer CALVANE_GARDE_PAR(FVeille) = false;
  std::shared_ptr<std::atomic<bool>> FFini = std::make_shared<std::atomic<bool>>(false);
  std::thread FThread;
};

}  // namespace calvane
