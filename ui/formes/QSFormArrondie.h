#pragma once

#include <QRect>
#include <QRegion>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>

#include "ui/skin/Arrondi.h"
#include "ui/skin/Evenements.h"

namespace calvane {

class TQSCustomPanelTitre;
class TQSFlatBoutonImage;

// What a point of the window is: the window answers it itself, having no system frame.
enum class TZoneFormeArrondie : uint8_t {
  zfClient,
  zfBoutonTitre,  // a visible button of the title band
  zfTitre,        // the rest of the band: drags the window
  zfBasDroite,
  zfBas,
  zfDroite,
  zfHaut,
  zfGauche
};

// The edge of a resizeable window under a client point: its grip, else within 8 pixels of an
// edge (the title band of height ATitre above the client area when AAvecTitre), else ADefaut.
TZoneFormeArrondie ZoneRedimensionnement(QPoint AClient, const QRect& APoignee, bool AAvecTitre,
                                         int ATitre, QSize ATaille, TZoneFormeArrondie ADefaut);

// Starts moving the window for the title zone, resizing it for an edge; false elsewhere.
bool DeplacerSelonZone(QWidget* AFenetre, TZoneFormeArrondie AZone);

// Told with the key (a Qt key code); setting it to 0 swallows it.
using TEventToucheForme = std::function<void(QObject* ASender, int& AKey, Qt::KeyboardModifiers)>;

// A frameless window painting its own title band, its border and its two-pixel outline; the
// band drags it, the edges resize it when it is resizeable. Its controls go on Client().
class TQSCustomFormArrondie : public QWidget, public TInterfacesComposant, public IArrondissable {
  CALVANE_INTERFACES(TInterfacesComposant, IArrondissable)
  CALVANE_ARRONDISSABLE_PAR(FArrondi)

 public:
  explicit TQSCustomFormArrondie(QWidget* AOwner = nullptr);

  QWidget* Client() const { return FClient; }
  TQSCustomPanelTitre* BarreDeTitre() const { return FBarreDeTitre; }
  TQSCustomArrondi& Arrondi() { return FArrondi; }

  bool AvecTitre() const { return FAvecTitre; }
  void SetAvecTitre(bool AValeur);
  bool Resizeable() const { return FResizeable; }
  void SetResizeable(bool AValeur) { FResizeable = AValeur; }
  int BorderWidth() const { return FBorderWidth; }
  // At least the outline plus three tenths of the radius.
  void SetBorderWidth(int AValeur);
  int ClientWidth() const;
  void SetClientWidth(int AValeur);
  int ClientHeight() const;
  void SetClientHeight(int AValeur);
  TColor Color() const { return FColor; }
  void SetColor(TColor AValeur);
  bool TitreHauteurChangee() const { return FTitreHauteurChangee; }
  const std::string& IdentifiantAide() const { return FIdentifiantAide; }
  // The name of the form's help sheet; its title becomes the help button's hint.
  virtual void SetIdentifiantAide(const std::string& AValeur);

  // The custom title button of that name, null when none.
  TQSFlatBoutonImage* BoutonPersonnelTitre(const std::string& ANomBoutonPerso) const;
  virtual void AjouterBoutonPersoTitre(int APosition, const std::string& ANom);
  virtual void SupprimerBoutonPersoTitre(const std::string& ANom);

  // The title band in client coordinates (above the client area, so negative tops).
  QRect RectangleTitre() const;
  // The zone under a point in client coordinates.
  TZoneFormeArrondie ZoneSous(QPoint AClient) const;
  // The scale in percent that fits the window to a work area, 100 when it fits.
  static int RatioAjustement(QSize AZoneTravail, QSize ATaille);
  // A length at that scale, rounded.
  static int Echelonner(int AValeur, int ARatio);
  // A control of the client put back at APlace scaled: its edges and its own font.
  static void EchelonnerControle(QWidget& AControle, const QRect& APlace, int ARatio);
  // The work area the window fits into when shown (the screen's by default).
  void SetZoneTravail(std::function<QSize()> AZoneTravail) {
    FZoneTravail = std::move(AZoneTravail);
  }
  bool Scaled() const { return FScaled; }

  // A normal window becomes maximised, any other normal.
  void BasculerMaximiser();
  // Shown application-modal until closed: the modal result given before, else 0.
  int ShowModal();
  int ModalResult() const { return FModalResult; }
  // Closes a window shown modally with that result.
  void SetModalResult(int AValeur);

  TNotifyEvent OnBoutonAideTitreClick;
  TNotifyEvent OnBoutonMaximiserTitreClick;
  TNotifyEvent OnBoutonFermerTitreClick;
  TNotifyEvent OnBoutonConfigutationTitreClick;
  // Escape closes the window; a form with its own handler replaces that.
  TEventToucheForme OnKeyDown;

 protected:
  // The title band of a derived form: made while the base is being set up, when the derived
  // class's own CreerBarreDeTitre cannot yet be reached.
  using TypeCreationBarreDeTitre = std::function<TQSCustomPanelTitre*(QWidget* AParent)>;
  TQSCustomFormArrondie(QWidget* AOwner, TypeCreationBarreDeTitre ACreationBarreDeTitre);

  // The plain band's bold 9-point font and dark grey.
  static void DonnerAspectBarreDeTitre(TQSCustomPanelTitre& ATitre);

  virtual void InitialiserFiche();
  virtual TQSCustomPanelTitre* CreerBarreDeTitre();
  // Places the band and the client area after a change of size.
  virtual void Redimensionner();
  virtual void AideTitre();

  void paintEvent(QPaintEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;
  void showEvent(QShowEvent* AEvenement) override;
  void mousePressEvent(QMouseEvent* AEvenement) override;
  void changeEvent(QEvent* AEvenement) override;
  void closeEvent(QCloseEvent* AEvenement) override;

 private:
  int HauteurBande() const;
  void SurHauteurTitre(int AAncienne, int ANouvelle);

  TypeCreationBarreDeTitre FCreationBarreDeTitre;
  TQSCustomArrondi FArrondi;
  TQSCustomPanelTitre* FBarreDeTitre = nullptr;
  QWidget* FClient;
  QRegion FRegion;
  bool FAvecTitre = true;
  bool FResizeable = false;
  bool FTitreHauteurChangee = false;
  int FBorderWidth = 4;
  int FLargeurPoignee = 0;
  int FHauteurPoignee = 0;
  TColor FColor;
  std::string FIdentifiantAide;
  std::function<QSize()> FZoneTravail;
  bool FScaled = false;
  int FModalResult = 0;
  std::function<void()> FFinModale;
};

}  // namespace calvane
