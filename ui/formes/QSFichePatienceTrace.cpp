/*
 * Builds a wait screen, sizes it from the parts that show, and blocks the other windows while it
 * is visible. CreerFichePatience sets the parts up, and the caller then shows the screen, adds
 * trace text and reads the interrupt flag between steps of its work. That flag, FInterrompu, is
 * shared: the button and hideEvent raise it, and AttendreFermeture clears it and then waits for
 * it.
 */
#include "ui/formes/QSFichePatienceTrace.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/controls/QSSkinMemo.h"
#include "ui/controls/QSbsSkinCtrls.h"

namespace calvane {

namespace {

constexpr const char* KInterrompre = "&Interrompre";
constexpr const char* KFermer = "&Fermer";

}  // namespace

// Members are initialised in the order of their declaration, and a panel must exist before the
// widgets that take it as parent. Keep both lists in the same order.
TFichePatience::TFichePatience(QWidget* AOwner)
    : TQSSkinFormArrondie(AOwner),
      FPanelPere(new QWidget(Client())),
      FPanelTexte(new QLabel(QStringLiteral("Chargement..."), FPanelPere)),
      FPanelBouton(new QWidget(FPanelPere)),
      FBtnInterrompre(new TQSbsSkinButton(FPanelBouton)),
      FPanelGauge(new QWidget(FPanelPere)),
      FPanelPourcent(new QLabel(QStringLiteral("0%"), FPanelGauge)),
      FProgressBar(new TQSbsSkinGauge(FPanelGauge)),
      FPanelTrace(new QWidget(FPanelPere)),
      FMemo1(new TQSSkinMemo(FPanelTrace)),
      FQSbsSkinScrollBar1(new TQSbsSkinScrollBar(Qt::Vertical, FPanelTrace)) {
  SetCaption(QStringLiteral("Patientez"));
  FPanelTexte->setAlignment(Qt::AlignCenter);
  // The sizes are the screen's own rule, whatever the layouts would ask.
  FPanelTexte->setMinimumHeight(0);
  FBtnInterrompre->SetCaption(QString::fromUtf8(KInterrompre));
  FBtnInterrompre->setFixedSize(100, 26);
  // Pressing the button stops nothing by itself. It raises a flag that the running operation has
  // to read through Interrompu().
  FBtnInterrompre->OnClick = [this](QObject*) { FInterrompu = true; };
  auto* bouton = new QHBoxLayout(FPanelBouton);
  bouton->setContentsMargins(0, 8, 0, 8);
  bouton->addStretch();
  bouton->addWidget(FBtnInterrompre);
  bouton->addStretch();
  FPanelPourcent->setAlignment(Qt::AlignCenter);
  FProgressBar->setFixedHeight(18);
  FProgressBar->SetValue(0);
  auto* jauge = new QVBoxLayout(FPanelGauge);
  jauge->setContentsMargins(10, 2, 10, 2);
  jauge->addWidget(FPanelPourcent);
  jauge->addWidget(FProgressBar);
  FQSbsSkinScrollBar1->SkinDataName = "vscrollbar";
  FQSbsSkinScrollBar1->setFixedWidth(18);
  FMemo1->SetVScrollBar(FQSbsSkinScrollBar1);
  FMemo1->setReadOnly(true);
  auto* trace = new QHBoxLayout(FPanelTrace);
  trace->setContentsMargins(4, 0, 4, 4);
  trace->setSpacing(0);
  trace->addWidget(FMemo1);
  trace->addWidget(FQSbsSkinScrollBar1);
  auto* pere = new QVBoxLayout(FPanelPere);
  pere->setContentsMargins(KBordurePanelPere, KBordurePanelPere, KBordurePanelPere,
                           KBordurePanelPere);
  pere->setSpacing(0);
  pere->addWidget(FPanelTexte);
  pere->addWidget(FPanelBouton);
  pere->addWidget(FPanelGauge);
  pere->addWidget(FPanelTrace, 1);
  // Without this the layout would impose a minimum size of its own on the panel and work against
  // the heights set by AjusterTaille.
  pere->setSizeConstraint(QLayout::SetNoConstraint);
  auto* client = new QVBoxLayout(Client());
  client->setSizeConstraint(QLayout::SetNoConstraint);
  client->setContentsMargins(0, 0, 0, 0);
  client->addWidget(FPanelPere);
}

// No line break is added, so the text must bring its own. The repaint is immediate because a long
// operation may not return to the event loop for a while.
void TFichePatience::AjouterTrace(const QString& ATexte) {
  if (FTraceEnHaut)
    FMemo1->setPlainText(ATexte + FMemo1->toPlainText());
  else
    FMemo1->setPlainText(FMemo1->toPlainText() + ATexte);
  FMemo1->repaint();
}

void TFichePatience::AttendreFermeture() {
  FModeFermeture = true;
  // Cleared before the wait, otherwise an interruption asked for earlier would end it at once.
  FInterrompu = false;
  FBtnInterrompre->setEnabled(true);
  FBtnInterrompre->SetCaption(QString::fromUtf8(KFermer));
  AjouterTrace(QStringLiteral("Fin de traitement\n"));
  while (!FInterrompu) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// With button, gauge and trace the height is 51 + 45 + 44 + 300 = 440, and with the gauge alone
// 95. The message adds 12 pixels to its own width, so a 300-pixel text gives 312 without a trace,
// where the minimum is 250. isHidden is used because isVisible would be false for every part until
// the screen itself is shown.
void TFichePatience::AjusterTaille() {
  int hauteur = 51;
  if (FBtnInterrompre->isEnabled()) hauteur += 45;
  if (!FPanelGauge->isHidden()) hauteur += 44;
  if (!FPanelTrace->isHidden()) hauteur += 300;
  const int texte = QFontMetrics(FPanelTexte->font()).horizontalAdvance(FPanelTexte->text()) +
                    2 * KBordurePanelPere + 10;
  setMinimumSize(0, 0);
  SetClientHeight(hauteur);
  SetClientWidth(std::max(texte, FPanelTrace->isHidden() ? 250 : 590));
}

std::vector<QWidget*> TFichePatience::FenetresDesactivees() const {
  std::vector<QWidget*> fenetres;
  // A QPointer turns null when its window is destroyed, so windows closed during the wait are
  // skipped.
  for (const QPointer<QWidget>& fenetre : FFenetresDesactivees)
    if (fenetre) fenetres.push_back(fenetre.data());
  return fenetres;
}

// Windows that are already disabled are not recorded, so hideEvent does not enable something that
// another part of the program had blocked.
void TFichePatience::showEvent(QShowEvent* AEvenement) {
  for (QWidget* fenetre : QApplication::topLevelWidgets())
    if (fenetre != this && fenetre->isVisible() && fenetre->isEnabled()) {
      fenetre->setEnabled(false);
      FFenetresDesactivees.emplace_back(fenetre);
    }
  AjusterTaille();
  TQSSkinFormArrondie::showEvent(AEvenement);
}

void TFichePatience::hideEvent(QHideEvent* AEvenement) {
  for (const QPointer<QWidget>& fenetre : FFenetresDesactivees)
    if (fenetre) fenetre->setEnabled(true);
  FFenetresDesactivees.clear();
  // Hiding the screen by any means counts as pressing the button. This lets AttendreFermeture
  // return when the window is closed.
  FInterrompu = true;
  TQSSkinFormArrondie::hideEvent(AEvenement);
}

TFichePatience* CreerFichePatience(TQSbsSkinData* ASkinData, const QString& ACaption,
                                   const QString& ATexte, bool AAvecGauge, bool AAvecInterruption,
                                   bool AAvecTrace, bool ATraceEnHaut) {
  auto* fiche = new TFichePatience(nullptr);
  fiche->QSSkinInformations().SetQSSkinData(ASkinData);
  fiche->SetCaption(ACaption);
  fiche->FPanelTexte->setText(ATexte);
  fiche->FPanelGauge->setVisible(AAvecGauge);
  fiche->FBtnInterrompre->setEnabled(AAvecInterruption);
  fiche->FPanelBouton->setVisible(AAvecTrace || AAvecInterruption);
  fiche->FModeFermeture = !AAvecInterruption;
  fiche->FPanelTrace->setVisible(AAvecTrace);
  fiche->FTraceEnHaut = ATraceEnHaut;
  if (fiche->FModeFermeture) fiche->FBtnInterrompre->SetCaption(QString::fromUtf8(KFermer));
  // Comes after the visibility and enabled settings above, because the size is worked out from
  // them.
  fiche->AjusterTaille();
  return fiche;
}

}  // namespace calvane
