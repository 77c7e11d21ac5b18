#pragma once

#include <QString>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "shared/images/CreerGraphique.h"
#include "shared/images/Image32.h"
#include "ui/skin/Arrondi.h"
#include "ui/skin/Evenements.h"

class QLabel;

namespace calvane {

class TQSFlatBoutonImage;

// Told with the panel, its former and its new height.
using TChangementHauteurTitreEvent = std::function<void(QObject* ASender, int, int)>;

enum class TAlignementVertical : uint8_t { avHaut, avCentre, avBas };

// The coloured bar at the top of a window: a caption, 18 × 18 buttons placed from the right
// (close, maximise or restore, configuration, help, then the named ones) and a height that
// follows the caption.
class TQSCustomPanelTitre : public TQSPanelArrondi {
 public:
  // The button pictures come from AModule; without one they stay empty.
  explicit TQSCustomPanelTitre(QWidget* AParent = nullptr,
                               const TModuleRessources* AModule = nullptr);
  ~TQSCustomPanelTitre() override;

  QString Caption() const;
  void SetCaption(const QString& ACaption);
  QLabel* Libelle() const { return FLibelle; }
  TColor Couleur() const { return FCouleur; }
  void SetCouleur(TColor ACouleur);

  bool BoutonFermer() const { return FFermer != nullptr; }
  void SetBoutonFermer(bool AValeur);
  bool BoutonMaximiser() const { return FMaximiser != nullptr; }
  void SetBoutonMaximiser(bool AValeur);
  bool BoutonConfiguration() const { return FConfiguration != nullptr; }
  void SetBoutonConfiguration(bool AValeur);
  bool BoutonAide() const { return FAide != nullptr; }
  void SetBoutonAide(bool AValeur);
  // True shows the maximise button and hides the restore one; false the reverse.
  void AfficherMaximiser(bool AValeur);
  TQSFlatBoutonImage* BoutonFermerControle() const { return FFermer; }
  TQSFlatBoutonImage* BoutonMaximiserControle() const { return FMaximiser; }
  TQSFlatBoutonImage* BoutonRestaurerControle() const { return FRestaurer; }
  TQSFlatBoutonImage* BoutonConfigurationControle() const { return FConfiguration; }
  TQSFlatBoutonImage* BoutonAideControle() const { return FAide; }

  // Appended when APosition is negative or beyond the named buttons.
  TQSFlatBoutonImage* AjouterBoutonPerso(int APosition, const std::string& ANom);
  void SupprimerBoutonPerso(const std::string& ANom);
  TQSFlatBoutonImage* GetBoutonPerso(const std::string& ANom) const;
  // The enabled child button at that point, null elsewhere.
  QWidget* ControleSousPoint(int AX, int AY) const;

  bool VertAutoSize() const { return FVertAutoSize; }
  void SetVertAutoSize(bool AValeur);
  TAlignementVertical VerticalAlignment() const { return FVerticalAlignment; }
  void SetVerticalAlignment(TAlignementVertical AValeur);

  virtual void AjusterPositions();

  TNotifyEvent OnFermerClick;
  TNotifyEvent OnMaximiserClick;
  TNotifyEvent OnConfigurationClick;
  TNotifyEvent OnAideClick;
  TNotifyEvent OnDblClick;
  TChangementHauteurTitreEvent SurHauteurChange;

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;
  void mouseDoubleClickEvent(QMouseEvent* AEvenement) override;

 private:
  TQSFlatBoutonImage* CreerBouton(const std::string& AImage, bool APng, TNotifyEvent* AEvenement);
  void BasculerBouton(TQSFlatBoutonImage*& ABouton, bool AValeur, const std::string& AImage,
                      TNotifyEvent* AEvenement);

  const TModuleRessources* FModule;
  QLabel* FLibelle;
  TColor FCouleur;
  TQSFlatBoutonImage* FFermer = nullptr;
  TQSFlatBoutonImage* FMaximiser = nullptr;
  TQSFlatBoutonImage* FRestaurer = nullptr;
  TQSFlatBoutonImage* FConfiguration = nullptr;
  TQSFlatBoutonImage* FAide = nullptr;
  std::vector<std::pair<std::string, TQSFlatBoutonImage*>> FBoutonsPerso;
  bool FVertAutoSize = true;
  TAlignementVertical FVerticalAlignment = TAlignementVertical::avHaut;
  bool FAjustement = false;
};

}  // namespace calvane
