#pragma once

#include <QDialog>
#include <QImage>
#include <QPoint>
#include <exception>
#include <functional>
#include <string>

#include "shared/impression/RapportApercu.h"
#include "ui/impression/ApercuImpression.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;
class QScrollBar;
class QToolButton;

namespace calvane {

class TFicheApercuImpConfiguration;

// The print preview: one page of the report at a chosen zoom beside a column of thumbnails,
// moving between pages, choosing the pages and copies, and starting the output. The report
// (not owned) outlives the window.
class TFicheApercuImp : public QDialog {
  Q_OBJECT

 public:
  // A message shown to the user: its box's title and its text.
  using TMessage = std::function<void(const std::string& ATitre, const std::string& ATexte)>;

  explicit TFicheApercuImp(IRapportApercu& ARapport, QWidget* AParent = nullptr);

  const TApercuImpression& Modele() const { return FModele; }
  // The set-up button opens the platform's print dialog (given) instead of the pages window.
  void SetDialogueImprimante(std::function<bool()> ADialogue) {
    FDialogueImprimante = std::move(ADialogue);
  }
  // Asked before the output; a refusal keeps the preview open.
  void SetConfirmation(std::function<bool()> AConfirmation) {
    FConfirmation = std::move(AConfirmation);
  }
  void SetMessage(TMessage AMessage) { FMessage = std::move(AMessage); }
  // Given an output failure: true when it was dealt with (shown or silent); one it leaves is
  // passed on. Without it, every failure is shown.
  void SetTraitementErreur(std::function<bool(const std::exception&)> ATraitement) {
    FTraitementErreur = std::move(ATraitement);
  }
  // The buttons' pictures by their skin names ("ImpZoom+", ...); a null image leaves the
  // button's text.
  void SetImagesBoutons(std::function<QImage(const std::string& ANom)> AImages) {
    FImagesBoutons = std::move(AImages);
  }

  // The size of the page on the display bitmap, in screen pixels.
  QRect RectanglePage() const { return FRectanglePage; }

  QWidget* PanelScroll;
  QScrollArea* ScrollBox1;
  QLabel* Image1;
  QScrollBar* ScrollBarHor;
  QScrollBar* ScrollBarVert;
  QWidget* PaletteOutil;
  QToolButton* BoutonZoomAjuste;
  QToolButton* BoutonZoom100;
  QToolButton* BoutonZoomMoins;
  QToolButton* BoutonZoomPlus;
  QToolButton* BoutonPremierePage;
  QToolButton* BoutonPagePrec;
  QToolButton* BoutonPageSuiv;
  QToolButton* BoutonDernierePage;
  QToolButton* BoutonZoomLargeur;
  QLineEdit* EditZoom;
  QLineEdit* EditPage;
  QWidget* PaletteBouton;
  QPushButton* BoutonFermer;
  QPushButton* BoutonOutilImpression;
  QPushButton* BoutonImprimer;
  QWidget* PanelImagesMiniatures;
  QListWidget* ListeMiniatures;
  QLabel* PanelZoom;
  QLabel* PanelPage;

 protected:
  // Shows the pages window; true when it was closed normally. Tests answer it themselves.
  virtual bool ExecuterConfiguration(TFicheApercuImpConfiguration& AFiche);

  void showEvent(QShowEvent* AEvenement) override;
  // Keeps the window's placement for the report's orientation.
  void done(int AResultat) override;
  void resizeEvent(QResizeEvent* AEvenement) override;
  void keyPressEvent(QKeyEvent* AEvenement) override;
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

 private:
  enum class TypeModeZoom : uint8_t { Ajuste, Cent, Largeur, Libre };

  void Dessiner(bool AAvecMiniatures);
  void DessinerMiniatures();
  void AppliquerModeZoom(TypeModeZoom AMode);
  void Zoomer(int32_t ASens);
  void AllerPage(int32_t APage);
  void SaisirZoom();
  void SaisirPage();
  void Configurer();
  void Imprimer();
  void Avertir(QLineEdit* AEdit, const std::string& AMessage);
  void AppliquerImagesBoutons();
  // Millimetres in screen pixels, and back.
  double PixelsParMm() const;
  QRect MargesEcran() const;

  IRapportApercu& FRapport;
  TApercuImpression FModele;
  TypeModeZoom FModeZoom = TypeModeZoom::Ajuste;
  QRect FRectanglePage;
  std::function<bool()> FDialogueImprimante;
  std::function<bool()> FConfirmation;
  TMessage FMessage;
  std::function<bool(const std::exception&)> FTraitementErreur;
  std::function<QImage(const std::string&)> FImagesBoutons;
  bool FGlisser = false;
  QPoint FPositionSouris;
};

}  // namespace calvane
