#pragma once

#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <functional>
#include <vector>

#include "shared/images/CreerGraphique.h"
#include "ui/controls/Progression.h"
#include "ui/skin/Arrondi.h"
#include "ui/skin/Skinnable.h"

class QLabel;

namespace calvane {

class TQSbsSkinButton;
class TQSbsSkinGauge;
class TQSGaugeInfinie;
class TQSMerePatience;

// The window behind a progress interface.
struct IFichePatienceVcl : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{226A31AD-C1CD-4271-9A20-A67088FF99DE}");
  virtual TQSMerePatience* Fiche() = 0;
};

// A small borderless window in the middle of the screen: logo, title, a second line, a gauge,
// "Veuillez patienter." and an interrupt button. Shown, it disables the application's other
// windows without being modal; it cannot be closed; the last interface reference frees it.
class TQSMerePatience : public QWidget,
                        public virtual IProgression,
                        public virtual IRequeteFenetreDesactivable {
 public:
  ~TQSMerePatience() override;

  THResult QueryInterface(const TGUID& AIid, void** AObj) override;
  int32_t _AddRef() override { return ++FRefCount; }
  int32_t _Release() override;

  bool GetInterrompu() override { return FInterrompu; }
  void SetChangeTitre(const std::string& ATexte) override;
  void SetTexteInfo(const std::string& ATexte) override;
  uint32_t GetValeur() override { return FValeur; }
  void SetValeur(uint32_t AValeur) override;
  uint32_t GetValeurMin() override { return FValeurMin; }
  void SetValeurMin(uint32_t AValeurMin) override;
  uint32_t GetValeurMax() override { return FValeurMax; }
  void SetValeurMax(uint32_t AValeurMax) override;
  void Progresser(uint32_t AVariation) override;
  void SetOptions(TQSPatienceOptions AOptions) override;
  TQSPatienceOptions GetOptions() override { return FOptions; }
  bool GetVisible() override { return isVisible(); }
  void Afficher() override;
  void Masquer() override;
  bool AvecInterruption() override {
    return FOptions.Contient(TQSPatienceOption::QSPOAvecInterruption);
  }

  // The tick count in milliseconds of the throttled refresh (the steady clock by default).
  void SetHorloge(std::function<uint32_t()> AHorloge) { FHorloge = std::move(AHorloge); }
  QWidget* Client() const { return FClient; }
  QLabel* LibelleTitre() const { return FLibelleTitre; }
  QLabel* LibelleInfo() const { return FLibelleInfo; }
  TQSbsSkinGauge* Jauge() const { return FJauge; }
  TQSGaugeInfinie* JaugeInfinie() const { return FJaugeInfinie; }
  TQSbsSkinButton* Bouton() const { return FBouton; }
  // The windows it disabled when shown, still alive.
  std::vector<QWidget*> FenetresDesactivees() const;

  // Builds the window; the logo missing from the module is an error.
  void Initialiser(const std::string& ACaption, TQSPatienceOptions AOptions);

 protected:
  TQSMerePatience(QWidget* AOwner, const TModuleRessources& AModule);
  virtual bool TrouverInterface(const TGUID& AIid, void** AObj);
  virtual TQSbsSkinGauge* CreerJauge() = 0;
  virtual TQSGaugeInfinie* CreerJaugeInfinie() = 0;
  virtual TQSbsSkinButton* CreerBouton() = 0;
  virtual void PreparerFenetre() = 0;
  virtual void AppliquerOptions();
  virtual void RafraichirProgression() {}
  virtual void DisposerControles() = 0;
  void AjusterTaille();

  void showEvent(QShowEvent* AEvenement) override;
  void hideEvent(QHideEvent* AEvenement) override;
  void closeEvent(QCloseEvent* AEvenement) override;
  void mousePressEvent(QMouseEvent* AEvenement) override;
  void mouseMoveEvent(QMouseEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;

  const TModuleRessources FModule;
  QWidget* FClient;
  QLabel* FLibelleTitre = nullptr;
  QLabel* FLibelleInfo = nullptr;
  QLabel* FLibelleAttente = nullptr;
  TQSbsSkinGauge* FJauge = nullptr;
  TQSGaugeInfinie* FJaugeInfinie = nullptr;
  QLabel* FLogo = nullptr;
  TQSbsSkinButton* FBouton = nullptr;
  TQSPatienceOptions FOptions;
  bool FInterrompu = false;
  uint32_t FValeurMin = 0;
  uint32_t FValeurMax = 100;
  uint32_t FValeur = 0;

 private:
  void RafraichissementLimite();

  int32_t FRefCount = 0;
  std::vector<QPointer<QWidget>> FFenetresDesactivees;
  uint32_t FDernierRafraichissement = 0;
  std::function<uint32_t()> FHorloge;
  QPoint FPrise;
};

// The wait window in the skinned style: a rounded border, the skinned gauge and button, the
// endless gauge.
class TQSCustomPatienceSkinnable : public TQSMerePatience,
                                   public virtual IFichePatienceVcl,
                                   public virtual ISkinnable,
                                   public virtual IArrondissable {
  CALVANE_SKINNABLE_PAR(FSkin)
  CALVANE_ARRONDISSABLE_PAR(FArrondi)

 public:
  TQSMerePatience* Fiche() override { return this; }
  void InitialiserAvecSkin(const std::string& ACaption, TQSPatienceOptions AOptions,
                           TQSbsSkinData* ASkinData);

 protected:
  TQSCustomPatienceSkinnable(QWidget* AOwner, const TModuleRessources& AModule);
  bool TrouverInterface(const TGUID& AIid, void** AObj) override;
  TQSbsSkinGauge* CreerJauge() override;
  TQSGaugeInfinie* CreerJaugeInfinie() override;
  TQSbsSkinButton* CreerBouton() override;
  void PreparerFenetre() override;
  void AppliquerOptions() override;
  void RafraichirProgression() override;
  void DisposerControles() override;
  void paintEvent(QPaintEvent* AEvenement) override;

  TQSCustomArrondi FArrondi;
  TQSCustomSkinnable FSkin;
  QRegion FRegion;
  TColor FCouleur = 0;
};

// The published wait window: it follows the colours of its skin.
class TQSSkinPatience : public TQSCustomPatienceSkinnable {
 public:
  TQSSkinPatience(QWidget* AOwner, const TModuleRessources& AModule);
  void InitialiserAvecSkin(const std::string& ACaption, TQSPatienceOptions AOptions,
                           TQSbsSkinData* ASkinData);
  TQSCustomSkinnable& QSSkinInformations() { return FSkin; }

 private:
  void AppliquerSkin(TQSbsSkinData* ASkinData);
};

inline constexpr const char* KTitrePatienceParDefaut = "Traitement en cours...";

// A wait window holding its only reference; AOwner may be null. Raises when the module has no
// logo.
TRef<IProgression> CreerPatience(QWidget* AOwner, const std::string& ACaption,
                                 TQSPatienceOptions AOptions, TQSbsSkinData* ASkinData,
                                 const TModuleRessources& AModule);
TRef<IProgression> CreerPatienceParDefaut(QWidget* AOwner, TQSPatienceOptions AOptions,
                                          TQSbsSkinData* ASkinData,
                                          const TModuleRessources& AModule);

}  // namespace calvane
