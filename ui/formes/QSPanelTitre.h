#pragma once

#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "shared/images/CreerGraphique.h"
#include "shared/images/Image32.h"
#include "ui/controls/QSHint.h"
#include "ui/formes/EllipsisLabel.h"
#include "ui/skin/Arrondi.h"
#include "ui/skin/Evenements.h"

class QLabel;

namespace calvane {

class TQSFlatBoutonImage;

// Told with the panel, its former and its new height.
using TChangementHauteurTitreEvent = std::function<void(QObject* ASender, int, int)>;

enum class TAlignementVertical : uint8_t { avHaut, avCentre, avBas };

// The coloured bar at the top of a window: an optional picture, a caption, 18 × 18 buttons
// placed from the right (close, full screen, maximise or restore, configuration, help, pin,
// contact, photo, input assistant, the course switch, then the named ones), a height that
// follows the caption and an optional gradient.
class TQSCustomPanelTitre : public TQSPanelArrondi {
 public:
  // The button pictures come from AModule; without one they stay empty.
  explicit TQSCustomPanelTitre(QWidget* AParent = nullptr,
                               const TModuleRessources* AModule = nullptr);
  ~TQSCustomPanelTitre() override;

  QString Caption() const;
  void SetCaption(const QString& ACaption);
  TEllipsisLabel* Libelle() const { return FLibelle; }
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
  bool BoutonPleinEcran() const { return FPleinEcran != nullptr; }
  void SetBoutonPleinEcran(bool AValeur);
  bool BoutonContact() const { return FContact != nullptr; }
  void SetBoutonContact(bool AValeur);
  bool BoutonPhoto() const { return FPhoto != nullptr; }
  void SetBoutonPhoto(bool AValeur);
  bool BoutonPunaise() const { return FPunaise != nullptr; }
  void SetBoutonPunaise(bool AValeur);
  bool BoutonAssistant() const { return FAssistant != nullptr; }
  void SetBoutonAssistant(bool AValeur);
  // The course switch: down while the course selection is not shown.
  bool BasculeCours() const { return FBasculeCours != nullptr; }
  void SetBasculeCours(bool AValeur);
  bool AfficherCoursSelection() const { return FAfficherCoursSelection; }
  void SetAfficherCoursSelection(bool AValeur);
  // True shows the maximise button and hides the restore one; false the reverse.
  void AfficherMaximiser(bool AValeur);
  TQSFlatBoutonImage* BoutonPleinEcranControle() const { return FPleinEcran; }
  TQSFlatBoutonImage* BoutonContactControle() const { return FContact; }
  TQSFlatBoutonImage* BoutonPhotoControle() const { return FPhoto; }
  TQSFlatBoutonImage* BoutonPunaiseControle() const { return FPunaise; }
  TQSFlatBoutonImage* BoutonAssistantControle() const { return FAssistant; }
  TQSFlatBoutonImage* BasculeCoursControle() const { return FBasculeCours; }

  // The 18 × 18 picture at the left, none when empty; drawn transparent in
  // ImageTransparentColor.
  const TImage32& Image() const { return FImage; }
  void SetImage(const TImage32& AImage);
  TColor ImageTransparentColor() const { return FImageTransparentColor; }
  void SetImageTransparentColor(TColor AValeur);
  QLabel* ImageControle() const { return FImageControle; }

  bool Degrade() const { return FDegrade; }
  void SetDegrade(bool AValeur);
  TColor CouleurDebutDegrade() const { return FCouleurDebutDegrade; }
  void SetCouleurDebutDegrade(TColor AValeur);
  TColor CouleurFinDegrade() const { return FCouleurFinDegrade; }
  void SetCouleurFinDegrade(TColor AValeur);

  // The help sheet the help button shows; its title becomes the button's hint.
  const std::string& IdentifiantAide() const { return FIdentifiantAide; }
  void SetIdentifiantAide(const std::string& AValeur);
  const QString& HintBoutonAide() const { return FHintBoutonAide; }
  void SetHintBoutonAide(const QString& AValeur);
  void SetHintBoutonConfiguration(const QString& AValeur);
  // False while the configuration button is not shown.
  bool BoutonConfigurationEnabled() const;
  void SetBoutonConfigurationEnabled(bool AValeur);
  // Whether the caption did not fit on its line at the last layout.
  bool CaptionDeborde() const { return FDeborde; }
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

  // The mouse at that point of the panel: true when it entered or left a flat button. A new
  // control under it starts the balloon's delay.
  bool SurvolerControle(int AX, int AY);
  // The balloon of the control under that point (screen coordinates), when it has a hint; it
  // goes after 2.5 s at most.
  void AfficherBulle(QPoint APoint);
  void MasquerBulle();
  TQSHintBulle* Bulle() const { return FBulle.data(); }
  QTimer& MinuterieAffichage() { return FMinuterieAffichage; }
  QTimer& MinuterieMasquage() { return FMinuterieMasquage; }
  TQSHintProprietes& HintProprietes() { return FHintProprietes; }

  TNotifyEvent OnFermerClick;
  TNotifyEvent OnMaximiserClick;
  TNotifyEvent OnConfigurationClick;
  TNotifyEvent OnAideClick;
  TNotifyEvent OnDblClick;
  TNotifyEvent OnPleinEcranClick;
  TNotifyEvent OnAssistantClick;
  TNotifyEvent OnPhotoClick;
  TNotifyEvent OnPunaiseClick;
  TNotifyEvent OnContactClick;
  TNotifyEvent OnBasculeCoursClick;
  TChangementHauteurTitreEvent SurHauteurChange;

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;
  void mouseDoubleClickEvent(QMouseEvent* AEvenement) override;
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

 private:
  TQSFlatBoutonImage* CreerBouton(const std::string& AImage, bool APng, TNotifyEvent* AEvenement);
  void BasculerBouton(TQSFlatBoutonImage*& ABouton, bool AValeur, const std::string& AImage,
                      TNotifyEvent* AEvenement, int AGroupe = 0);
  void CliquerAide();

  const TModuleRessources* FModule;
  TEllipsisLabel* FLibelle;
  TColor FCouleur;
  TQSFlatBoutonImage* FFermer = nullptr;
  TQSFlatBoutonImage* FMaximiser = nullptr;
  TQSFlatBoutonImage* FRestaurer = nullptr;
  TQSFlatBoutonImage* FConfiguration = nullptr;
  TQSFlatBoutonImage* FAide = nullptr;
  TQSFlatBoutonImage* FPleinEcran = nullptr;
  TQSFlatBoutonImage* FContact = nullptr;
  TQSFlatBoutonImage* FPhoto = nullptr;
  TQSFlatBoutonImage* FPunaise = nullptr;
  TQSFlatBoutonImage* FAssistant = nullptr;
  TQSFlatBoutonImage* FBasculeCours = nullptr;
  bool FAfficherCoursSelection = true;
  TImage32 FImage;
  TColor FImageTransparentColor = 0x00FF00FF;
  QLabel* FImageControle = nullptr;
  bool FDegrade = true;
  TColor FCouleurDebutDegrade = 0x000000FF;
  TColor FCouleurFinDegrade = 0x00008000;
  std::string FIdentifiantAide;
  QString FHintBoutonAide;
  QString FHintBoutonConfiguration;
  bool FDeborde = false;
  QPointer<QWidget> FSurvole;
  QTimer FMinuterieAffichage;
  QTimer FMinuterieMasquage;
  // Owned by the control it is about, which may go first.
  QPointer<TQSHintBulle> FBulle;
  TQSHintProprietes FHintProprietes;
  std::vector<std::pair<std::string, TQSFlatBoutonImage*>> FBoutonsPerso;
  bool FVertAutoSize = true;
  TAlignementVertical FVerticalAlignment = TAlignementVertical::avHaut;
  bool FAjustement = false;
};

}  // namespace calvane
