/*
 * Stacks message texts, named choices and a bottom check box in a panel, and sizes the frame
 * around them. A setter that changes a text or a bound, like the addition of a choice, ends in
 * Disposer, which sets widths first, then text heights, then vertical positions, and starts over
 * when the scroll bar has to appear or go. FChoix holds the choices in display order. Hidden or
 * shown state drives the layout: a label, choice panel or bottom check box that is hidden takes no
 * room.
 */
#include "ui/dialogues/QSSkinCadreNCheckBox.h"

#include <QLabel>
#include <algorithm>
#include <array>

#include "ui/controls/QSSkinCheckBox.h"
#include "ui/controls/QSSkinRadioButton.h"
#include "ui/controls/QSbsSkinCtrls.h"

namespace calvane {
namespace {

constexpr int KLargeurBarre = 19;
constexpr int KGaucheLibelles = 15;
constexpr int KEcartLibelles = 15;

QFont PoliceArial(bool AGras) {
  QFont police("Arial");
  police.setPointSize(9);
  police.setBold(AGras);
  return police;
}

QLabel* CreerLibelle(QWidget* AParent, bool AGras) {
  auto* libelle = new QLabel(AParent);
  libelle->setWordWrap(true);
  libelle->setFont(PoliceArial(AGras));
  // Plain text keeps characters such as "<" in a message from being read as markup.
  libelle->setTextFormat(Qt::PlainText);
  QPalette palette = libelle->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  libelle->setPalette(palette);
  libelle->move(KGaucheLibelles, 0);
  libelle->hide();
  return libelle;
}

}  // namespace

// The four labels, FPanelCheckBox and FCheckBoxBas take FPanelMessages as parent in the
// initialiser list, so that member must stay declared before them in the class.
TFrameNCheckBox::TFrameNCheckBox(QWidget* AParent)
    : TQSFrame(AParent),
      FScrollBar(new TQSbsSkinScrollBar(Qt::Vertical, this)),
      FPanelMessages(new QWidget(this)),
      FLabelTitreMessage(CreerLibelle(FPanelMessages, true)),
      FLabelMessage(CreerLibelle(FPanelMessages, false)),
      FLabelTitreQuestion(CreerLibelle(FPanelMessages, true)),
      FLabelMessageQuestion(CreerLibelle(FPanelMessages, false)),
      FPanelCheckBox(new QWidget(FPanelMessages)),
      FCheckBoxBas(new TQSSkinCheckBox(FPanelMessages)) {
  FPanelCheckBox->move(30, 0);
  FPanelCheckBox->hide();
  resize(418, 279);
  setFont(PoliceArial(false));
  FScrollBar->SkinDataName = "vscrollbar";
  FScrollBar->resize(KLargeurBarre, FScrollBar->height());
  FScrollBar->setRange(0, 100);
  FScrollBar->setSingleStep(1);
  FScrollBar->setPageStep(10);
  FScrollBar->hide();
  // Scrolling slides the whole panel up behind the frame: at value 40 its top is at -40.
  QObject::connect(FScrollBar, &QScrollBar::valueChanged,
                   [this](int AValeur) { FPanelMessages->move(0, -AValeur); });
  FPanelMessages->move(0, 0);
  FCheckBoxBas->SetAutoSize(true);
  FCheckBoxBas->SetWordWrap(true);
  FCheckBoxBas->move(7, 0);
  FCheckBoxBas->hide();
  Disposer();
}

// Each pass depends on the bar's state, since a bar narrows the texts and so changes their
// heights. The loop ends as long as narrower texts never make the content shorter; otherwise the
// bar would be switched on and off without end.
void TFrameNCheckBox::Disposer() {
  do {
    AjusterLargeurs();
    CopierTextes();
  } while (!DisposerVerticalement());
}

void TFrameNCheckBox::AjusterLargeurs() {
  // With the default width of 418 and no bar, labels are 388 wide and the choice panel 373, both
  // ending at 403. A 19 pixel bar takes 21 away, giving 367 and 352. isHidden is used rather than
  // isVisible because it gives the right answer before the frame is on screen.
  const int barre = FScrollBar->isHidden() ? 0 : FScrollBar->width() + 2;
  FPanelMessages->resize(FLargeur - barre, FPanelMessages->height());
  const int largeur = std::max(0, FLargeur - barre - 30);
  for (QLabel* libelle :
       {FLabelTitreMessage, FLabelMessage, FLabelTitreQuestion, FLabelMessageQuestion})
    libelle->setFixedWidth(largeur);
  FCheckBoxBas->resize(largeur, FCheckBoxBas->height());
  FPanelCheckBox->resize(std::max(0, largeur - 15), FPanelCheckBox->height());
  for (const auto& [nom, controle] : FChoix)
    if (auto* choix = dynamic_cast<TQSCustomCBRB*>(controle)) {
      // Its height follows the new width.
      choix->SetAutoSize(false);
      choix->resize(std::max(0, FPanelCheckBox->width() - choix->x()), choix->height());
      choix->SetAutoSize(true);
    }
  EmpilerChoix();
}

// Places the choices in list order, 4 pixels apart, hidden ones included. Two choices 18 high go
// to 0 and 22, y ends at 44 and the panel is 42 high; with no choice its height is 0.
void TFrameNCheckBox::EmpilerChoix() {
  int y = 0;
  for (const auto& [nom, controle] : FChoix) {
    controle->move(controle->x(), y);
    y += controle->height() + 4;
  }
  FPanelCheckBox->resize(FPanelCheckBox->width(), FChoix.empty() ? 0 : y - 2);
}

void TFrameNCheckBox::AjouterChoix(QWidget* AControle, int ANiveau, const QString& ANom,
                                   int APosition) {
  AControle->move(ANiveau * 8, 0);
  const auto nombre = static_cast<int>(FChoix.size());
  // With three choices, -1 or 7 gives position 3, the end, while 0 puts the new one first.
  const int position = (APosition < 0 || APosition > nombre) ? nombre : APosition;
  FChoix.insert(FChoix.begin() + position, {ANom, AControle});
  // Qt does not show a child added to a parent already on screen, and a choice left hidden would
  // not be counted as visible.
  AControle->show();
  EmpilerChoix();
  // Must come before Disposer, which leaves a hidden panel out of the stack.
  FPanelCheckBox->setVisible(!FChoix.empty());
  Disposer();
}

namespace {

void PreparerCBRB(TQSCustomCBRB* AChoix, QWidget* APanel, const QString& ATexte, bool AChecked,
                  TNotifyEvent AOnClick) {
  AChoix->SetWordWrap(true);
  AChoix->setFont(APanel->font());
  // The state is set before the caller's handler is attached, so that handler cannot be called for
  // the initial value.
  AChoix->SetCheckedSilencieux(AChecked);
  if (AOnClick) AChoix->OnClick = std::move(AOnClick);
  AChoix->SetAutoSize(false);
  AChoix->resize(std::max(0, APanel->width() - AChoix->x()), AChoix->height());
  AChoix->SetAutoSize(true);
  AChoix->SetCaption(ATexte);
}

}  // namespace

TQSCustomCBRB* TFrameNCheckBox::AjouterUneCheckBox(const QString& ATexte, int ANiveau,
                                                   const QString& ANom, int APosition,
                                                   bool AChecked, TNotifyEvent AOnClick) {
  auto* choix = new TQSSkinCheckBox(FPanelCheckBox);
  // The message's own font, not the skin's.
  choix->SetUseSkinFont(false);
  // The indent must be in place before PreparerCBRB, which takes x off the panel's width: level 2
  // gives x = 16, and 357 left of 373.
  choix->move(ANiveau * 8, 0);
  PreparerCBRB(choix, FPanelCheckBox, ATexte, AChecked, std::move(AOnClick));
  AjouterChoix(choix, ANiveau, ANom.isEmpty() ? ATexte : ANom, APosition);
  return choix;
}

TQSCustomCBRB* TFrameNCheckBox::AjouterUnRadioButton(const QString& ATexte, int ANiveau,
                                                     const QString& ANom, int APosition,
                                                     bool AChecked, TNotifyEvent AOnClick) {
  auto* choix = new TQSSkinRadioButton(FPanelCheckBox);
  // The message's own font, not the skin's.
  choix->SetUseSkinFont(false);
  choix->move(ANiveau * 8, 0);
  PreparerCBRB(choix, FPanelCheckBox, ATexte, AChecked, std::move(AOnClick));
  AjouterChoix(choix, ANiveau, ANom.isEmpty() ? ATexte : ANom, APosition);
  return choix;
}

QWidget* TFrameNCheckBox::AjouterUnBouton(const QString& ATitre, const QString& ANom, int APosition,
                                          TNotifyEvent AOnClick) {
  auto* bouton = new TQSbsSkinButton(FPanelCheckBox);
  bouton->SetCaption(ATitre);
  if (AOnClick) bouton->OnClick = std::move(AOnClick);
  AjouterChoix(bouton, 0, ANom.isEmpty() ? ATitre : ANom, APosition);
  return bouton;
}

void TFrameNCheckBox::SupprimerChoix(const QString& ANom) {
  // When several choices share a name, the first in display order is the one removed.
  const auto trouve = std::ranges::find(FChoix, ANom, [](const auto& AP) { return AP.first; });
  if (trouve == FChoix.end()) return;
  delete trouve->second;
  FChoix.erase(trouve);
  if (FChoix.empty()) FPanelCheckBox->hide();
}

QWidget* TFrameNCheckBox::GetChoix(const QString& ANom) const {
  const auto trouve = std::ranges::find(FChoix, ANom, [](const auto& AP) { return AP.first; });
  return trouve == FChoix.end() ? nullptr : trouve->second;
}

TQSCustomCBRB* TFrameNCheckBox::GetChoixCBRB(const QString& ANom) const {
  return dynamic_cast<TQSCustomCBRB*>(GetChoix(ANom));
}

QString TFrameNCheckBox::GetNomIemeChoixVisible(uint32_t AIeme) const {
  uint32_t rang = 0;
  for (const auto& [nom, controle] : FChoix)
    if (!controle->isHidden() && ++rang == AIeme) return nom;
  return {};
}

uint32_t TFrameNCheckBox::NbChoixVisibles() const {
  return static_cast<uint32_t>(
      std::ranges::count_if(FChoix, [](const auto& AP) { return !AP.second->isHidden(); }));
}

void TFrameNCheckBox::CopierTextes() {
  const std::array<std::pair<QLabel*, const QString*>, 4> libelles = {{
      {FLabelTitreMessage, &FTitreMessage},
      {FLabelMessage, &FTexteMessage},
      {FLabelTitreQuestion, &FTitreQuestion},
      {FLabelMessageQuestion, &FTexteQuestion},
  }};
  // Heights come from the labels' current widths, so AjusterLargeurs has to run before this for
  // the result to be final.
  for (const auto& [libelle, texte] : libelles) {
    libelle->setText(*texte);
    // Word-wrapped to its width, as high as its text needs (the label's own minimum counts in
    // what it answers, so it goes first).
    libelle->setMinimumHeight(0);
    libelle->setFixedHeight(texte->isEmpty() ? 0 : libelle->heightForWidth(libelle->width()));
    libelle->setVisible(!texte->isEmpty());
  }
  FCheckBoxBas->SetCaption(FTexteCheckBoxBas);
  FCheckBoxBas->setVisible(!FTexteCheckBoxBas.isEmpty());
}

// Stacks what is shown from y = 0. Labels 20 and 40 high go to 0 and 35 and leave y at 90; a
// choice panel 42 high then goes to 83, and y becomes 130.
bool TFrameNCheckBox::DisposerVerticalement() {
  FPanelMessages->move(0, 0);
  int y = 0;
  for (QLabel* libelle :
       {FLabelTitreMessage, FLabelMessage, FLabelTitreQuestion, FLabelMessageQuestion}) {
    if (libelle->isHidden()) continue;
    libelle->move(KGaucheLibelles, y);
    y += libelle->height() + KEcartLibelles;
  }
  if (!FPanelCheckBox->isHidden()) {
    // Takes back part of the 15 pixels left after the last label, so the choices sit 8 below it.
    if (y != 0) y -= 7;
    FPanelCheckBox->move(FPanelCheckBox->x(), y);
    y += FPanelCheckBox->height() + (FPanelCheckBox->height() != 0 ? 5 : 0);
  }
  if (!FCheckBoxBas->isHidden()) {
    // Short content still leaves the check box near the bottom: 20 high and alone, with the
    // minimum at 118, it goes to 94 and ends at 114. Taller content pushes it down instead.
    FCheckBoxBas->move(FCheckBoxBas->x(), std::max(y, FHauteurMin - FCheckBoxBas->height() - 4));
    y = FCheckBoxBas->y() + FCheckBoxBas->height();
  }
  const bool barre = !FScrollBar->isHidden();
  // Returning before any final sizing is enough, because switching the bar changes the widths and
  // makes everything above stale.
  if ((y <= FHauteurMax && barre) || (y > FHauteurMax && !barre)) {
    FScrollBar->setVisible(!barre);
    return false;
  }
  FPanelMessages->resize(FPanelMessages->width(), y);
  // The maximum is applied last, so it wins if the minimum is set above it.
  resize(FLargeur, std::min(std::max(FHauteurMin, y), FHauteurMax));
  if (!FScrollBar->isHidden()) {
    FScrollBar->setGeometry(FLargeur - 18, 0, FScrollBar->width(), FHauteurMax);
    // Content 500 high in a frame of 418 scrolls from 0 to 82, which brings its last line to the
    // frame's bottom.
    FScrollBar->setRange(0, y - FHauteurMax);
    FScrollBar->setValue(0);
  }
  return true;
}

// AChamp is the caller's own field, changed in place. An equal value returns early and costs no
// layout.
void TFrameNCheckBox::SetTexte(QString& AChamp, const QString& AValeur) {
  if (AChamp == AValeur) return;
  AChamp = AValeur;
  CopierTextes();
  Disposer();
}

void TFrameNCheckBox::SetTitreMessage(const QString& AValeur) {
  SetTexte(FTitreMessage, AValeur);
}

void TFrameNCheckBox::SetTexteMessage(const QString& AValeur) {
  SetTexte(FTexteMessage, AValeur);
}

void TFrameNCheckBox::SetTitreQuestion(const QString& AValeur) {
  SetTexte(FTitreQuestion, AValeur);
}

void TFrameNCheckBox::SetTexteQuestion(const QString& AValeur) {
  SetTexte(FTexteQuestion, AValeur);
}

void TFrameNCheckBox::SetTexteCheckBoxBas(const QString& AValeur) {
  if (FTexteCheckBoxBas == AValeur) return;
  // The font goes first because SetTexte lays the frame out, and the check box must be measured in
  // its final size.
  QFont police = FCheckBoxBas->font();
  police.setPointSize(9);
  FCheckBoxBas->setFont(police);
  SetTexte(FTexteCheckBoxBas, AValeur);
}

bool TFrameNCheckBox::CheckBoxBasChecked() const {
  return FCheckBoxBas->Checked();
}

void TFrameNCheckBox::SetCheckBoxBasChecked(bool AValeur) {
  FCheckBoxBas->SetChecked(AValeur);
}

void TFrameNCheckBox::SetLargeur(int AValeur) {
  if (FLargeur == AValeur) return;
  FLargeur = AValeur;
  Disposer();
}

void TFrameNCheckBox::SetHauteurMin(int AValeur) {
  if (FHauteurMin == AValeur) return;
  FHauteurMin = AValeur;
  Disposer();
}

void TFrameNCheckBox::SetHauteurMax(int AValeur) {
  if (FHauteurMax == AValeur) return;
  FHauteurMax = AValeur;
  Disposer();
}

}  // namespace calvane
