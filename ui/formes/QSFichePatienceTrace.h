#pragma once

#include <QPointer>
#include <QString>
#include <vector>

#include "ui/formes/QSSkinFormArrondie.h"

class QLabel;

namespace calvane {

class TQSbsSkinButton;
class TQSbsSkinGauge;
class TQSbsSkinScrollBar;
class TQSSkinMemo;
class TQSbsSkinData;

// A wait screen that tells what a long operation does: its message, a gauge, an interrupt (or
// close) button and a trace of lines. Shown, it disables the application's other windows;
// hidden, it gives them back and ends any wait for its closing.
class TFichePatience : public TQSSkinFormArrondie {
 public:
  explicit TFichePatience(QWidget* AOwner = nullptr);

  // Appends the text to the trace, or puts it first when new lines go on top, and repaints.
  void AjouterTrace(const QString& ATexte);
  // The button then closes: "&Fermer"; "Fin de traitement" ends the trace; handles the
  // application's events until the button is pressed or the screen hidden.
  void AttendreFermeture();
  // The client size its parts call for.
  void AjusterTaille();

  bool Interrompu() const { return FInterrompu; }
  bool ModeFermeture() const { return FModeFermeture; }
  QLabel* PanelTexte() const { return FPanelTexte; }
  QWidget* PanelBouton() const { return FPanelBouton; }
  TQSbsSkinButton* BtnInterrompre() const { return FBtnInterrompre; }
  QWidget* PanelGauge() const { return FPanelGauge; }
  QLabel* PanelPourcent() const { return FPanelPourcent; }
  TQSbsSkinGauge* ProgressBar() const { return FProgressBar; }
  QWidget* PanelTrace() const { return FPanelTrace; }
  TQSSkinMemo* Memo1() const { return FMemo1; }
  // The windows it disabled when shown, still alive.
  std::vector<QWidget*> FenetresDesactivees() const;

  static constexpr int KBordurePanelPere = 1;

 protected:
  void showEvent(QShowEvent* AEvenement) override;
  void hideEvent(QHideEvent* AEvenement) override;

 private:
  friend TFichePatience* CreerFichePatience(TQSbsSkinData*, const QString&, const QString&, bool,
                                            bool, bool, bool);

  QWidget* FPanelPere;
  QLabel* FPanelTexte;
  QWidget* FPanelBouton;
  TQSbsSkinButton* FBtnInterrompre;
  QWidget* FPanelGauge;
  QLabel* FPanelPourcent;
  TQSbsSkinGauge* FProgressBar;
  QWidget* FPanelTrace;
  TQSSkinMemo* FMemo1;
  TQSbsSkinScrollBar* FQSbsSkinScrollBar1;
  std::vector<QPointer<QWidget>> FFenetresDesactivees;
  bool FTraceEnHaut = false;
  bool FModeFermeture = false;
  bool FInterrompu = false;
};

// A wait screen not shown yet, owned by the caller: with a gauge, with an interrupt button
// (without it the button closes and reads "&Fermer"), with a trace whose new lines go on top
// or below.
TFichePatience* CreerFichePatience(TQSbsSkinData* ASkinData, const QString& ACaption,
                                   const QString& ATexte, bool AAvecGauge, bool AAvecInterruption,
                                   bool AAvecTrace, bool ATraceEnHaut);

}  // namespace calvane
