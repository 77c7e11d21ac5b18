#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <boost/describe/enum.hpp>
#include <functional>
#include <string>

#include "foundation/collections/Ensemble.h"
#include "ui/formes/QSFormArrondie.h"
#include "ui/skin/Arrondi.h"
#include "ui/skin/Evenements.h"
#include "ui/skin/Skinnable.h"

namespace calvane {

class TQSCustomPanelTitre;
class TQSFlatBoutonImage;
class TQSbsSkinButton;
class TQSFrame;

enum class TQSBDBouton : uint8_t {
  QSBAucun,
  QSBYes,
  QSBYesToAll,
  QSBNo,
  QSBNoToAll,
  QSBCancel,
  QSBOK,
  QSBRetry,
  QSBVoirDonnees,
  QSBExtraireDonnees,
  QSBFermer,
  QSBCreer,
  QSBInterrompre,
  QSBExporter,
  QSBRappErr,
  QSBSuppression
};
BOOST_DESCRIBE_ENUM(TQSBDBouton, QSBAucun, QSBYes, QSBYesToAll, QSBNo, QSBNoToAll, QSBCancel, QSBOK,
                    QSBRetry, QSBVoirDonnees, QSBExtraireDonnees, QSBFermer, QSBCreer,
                    QSBInterrompre, QSBExporter, QSBRappErr, QSBSuppression)
using TQSBDBoutons = TEnsemble<TQSBDBouton>;

inline constexpr int KNombreBoutonsDialogue = 16;

// The body of a dialog, made for its window.
using TClasseCadre = std::function<TQSFrame*(QWidget* AParent)>;
// The title bar of a dialog, made for its window.
using TClasseTitre = std::function<TQSCustomPanelTitre*(QWidget* AParent)>;

// A borderless dialog with rounded corners: a title bar, a client panel holding its frame
// and a row of standard buttons, the kind with the highest value at the right end. Closing it
// by a button, Esc or the title's close button gives the modal result of that button.
class TQSCustomBoiteDeDialogue : public QWidget,
                                 public TInterfacesComposant,
                                 public IArrondissable,
                                 public ISkinnable {
  CALVANE_INTERFACES(TInterfacesComposant, IArrondissable, ISkinnable)
  CALVANE_ARRONDISSABLE_PAR(FArrondi)
  CALVANE_SKINNABLE_PAR(FQSSkinInformations)

 public:
  explicit TQSCustomBoiteDeDialogue(QWidget* AOwner = nullptr);
  TQSCustomBoiteDeDialogue(QWidget* AOwner, TQSBDBoutons ABoutons, const QString& ACaption,
                           TClasseCadre AClasseCadre, TQSbsSkinData* ASkinData);

  // Shown application-modal until closed; the result of the button that closed it, else 0.
  virtual int ShowModal();
  virtual int Afficher(bool AModal);

  TQSBDBoutons Boutons() const { return FBoutons; }
  void SetBoutons(TQSBDBoutons ABoutons);
  TQSbsSkinButton* BoutonDialogue(TQSBDBouton ABouton) const;
  // Another caption on one of the window's buttons, the row widened to it.
  void SetLibelleBouton(TQSBDBouton ABouton, const QString& ALibelle);
  bool GetBoutonActif(TQSBDBouton ABouton) const;
  void SetBoutonActif(TQSBDBouton ABouton, bool AValeur);
  TNotifyEvent GetOnBoutonClick(TQSBDBouton ABouton) const;
  void SetOnBoutonClick(TQSBDBouton ABouton, TNotifyEvent AEvenement);
  TQSFlatBoutonImage* GetBoutonPersoTitre(const std::string& ANom) const;
  virtual TQSFlatBoutonImage* AjouterBoutonPersoTitre(int APosition, const std::string& ANom);
  virtual void SupprimerBoutonPersoTitre(const std::string& ANom);
  // Frees the frame, then makes one of the class (none for null) and sizes the window to it.
  void SetClassOfCadre(TClasseCadre AClasseCadre);
  TQSFrame* Cadre() const { return FCadre; }
  void AjusterTailleAuCadre();
  void DonnerFocusBouton(TQSBDBouton ABouton);
  static int ResultatModal(TQSBDBouton ABouton);
  static QString LibelleBouton(TQSBDBouton ABouton);
  // The nearest dialog box up the parents of the control, null when none.
  static TQSCustomBoiteDeDialogue* TrouverBoiteDeDialogue(QWidget* AControle);
  // Cancel, else No to all, else No, else Close: what Esc and the title's close button give.
  TQSBDBouton BoutonAnnulation() const;
  TQSBDBouton BoutonClique() const { return FBoutonClique; }

  int ClientHeight() const;
  void SetClientHeight(int AValeur);
  int ClientWidth() const;
  void SetClientWidth(int AValeur);
  QString Caption() const;
  void SetCaption(const QString& ACaption);
  bool Resizeable() const { return FResizeable; }
  void SetResizeable(bool AValeur) { FResizeable = AValeur; }
  TColor Color() const { return FColor; }
  void SetColor(TColor AValeur);
  // The zone under a point in client coordinates.
  TZoneFormeArrondie ZoneSous(QPoint AClient) const;
  TQSCustomPanelTitre* PanelTitre() const { return FPanelTitre; }
  TQSPanelArrondi* PanelClient() const { return FPanelClient; }
  QWidget* PanelBoutons() const { return FPanelBoutons; }

  TNotifyEvent OnBoutonAideTitreClick;
  TNotifyEvent OnBoutonFermerTitreClick;
  TNotifyEvent OnBoutonConfigutationTitreClick;

 protected:
  // A box whose title bar is of another class: it is made during the set-up, before a derived
  // class exists to answer a virtual call.
  TQSCustomBoiteDeDialogue(QWidget* AOwner, TQSBDBoutons ABoutons, const QString& ACaption,
                           TClasseCadre AClasseCadre, TQSbsSkinData* ASkinData,
                           TClasseTitre AClasseTitre);
  virtual void Initialiser(TQSBDBoutons ABoutons, const QString& ACaption,
                           TClasseCadre AClasseCadre, TQSbsSkinData* ASkinData);
  virtual TQSCustomPanelTitre* CreerPanelTitre();
  void PlacerBoutons();
  // Closes with that button's result.
  void Fermer(TQSBDBouton ABouton);

  void paintEvent(QPaintEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;
  void mousePressEvent(QMouseEvent* AEvenement) override;
  void closeEvent(QCloseEvent* AEvenement) override;

  TQSCustomSkinnable FQSSkinInformations;

 private:
  // The window's own client area, inside its border.
  QRect ClientReel() const;
  // The client panel's margin around the frame, counted in the client sizes when the panel
  // has rounded corners.
  int MargeClient() const;
  int HauteurRangee() const;
  void Redimensionner();
  void CliquerBouton(TQSBDBouton ABouton);

  TQSCustomArrondi FArrondi;
  TQSCustomPanelTitre* FPanelTitre = nullptr;
  TQSPanelArrondi* FPanelClient = nullptr;
  TQSFrame* FCadre = nullptr;
  TClasseCadre FClasseCadre;
  TClasseTitre FClasseTitre;
  TQSBDBoutons FBoutons;
  QWidget* FPanelBoutons = nullptr;
  std::array<TQSbsSkinButton*, KNombreBoutonsDialogue> FBoutonsDialogue{};
  std::array<int, KNombreBoutonsDialogue> FLargeursBoutons{};
  std::array<TNotifyEvent, KNombreBoutonsDialogue> FOnBoutonClick;
  std::array<bool, KNombreBoutonsDialogue> FBoutonsActifs{};
  TQSBDBouton FBoutonClique = TQSBDBouton::QSBAucun;
  bool FResizeable = false;
  bool FReglage = false;
  int FLargeurRangee = 0;
  int FBorderWidth = 8;
  int FLargeurAscenseur = 0;
  int FHauteurAscenseur = 0;
  TColor FColor;
  QRegion FRegion;
  std::function<void()> FFinModale;
};

}  // namespace calvane
