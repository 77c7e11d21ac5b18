/*
 * Edits the body of a message window through a small facade. Each call looks up the window's
 * TFrameNCheckBox again and reads or changes it. A change of text, size or choices goes through
 * Modifier, which then fits the window to the frame, while the state of a choice is set on it
 * directly. The four window classes pass CreerCadre to their base as the maker of that frame.
 */
#include "ui/dialogues/QSMessagesNCheckBox.h"

#include "shared/application/InformationApplication.h"
#include "ui/controls/QSRadioButton.h"
#include "ui/dialogues/QSSkinCadreNCheckBox.h"
#include "ui/formes/QSPanelTitre.h"

namespace calvane {
namespace {

TFrameNCheckBox* CreerCadre(QWidget* AParent) {
  return new TFrameNCheckBox(AParent);
}

// Unlike the plain messages, no fall-back on the program's file name.
QString CaptionNCheckBox(const QString& AType) {
  const TRef<IInformationApplication> information = InformationApplication();
  if (!information) return AType;
  return AType + " - " + QString::fromStdString(information->Titre());
}

}  // namespace

// Looked up on each call and not kept, because SetClassOfCadre can free the frame and put another
// in its place. The cast gives null for a window with no frame or with a frame of another class.
TFrameNCheckBox* TQSCustomNCheckBox::Cadre() const {
  return FParent ? dynamic_cast<TFrameNCheckBox*>(FParent->Cadre()) : nullptr;
}

template <class F>
void TQSCustomNCheckBox::Modifier(F AModification) {
  TFrameNCheckBox* cadre = Cadre();
  // With no frame the change is dropped, not kept for later: a title set then still reads back as
  // empty. Resizing comes after the change so that it sees the frame's new content.
  if (!cadre) return;
  AModification(*cadre);
  FParent->AjusterTailleAuCadre();
}

QString TQSCustomNCheckBox::TitreMessage() const {
  return Cadre() ? Cadre()->TitreMessage() : QString();
}

void TQSCustomNCheckBox::SetTitreMessage(const QString& AValeur) {
  Modifier([&](TFrameNCheckBox& ACadre) { ACadre.SetTitreMessage(AValeur); });
}

QString TQSCustomNCheckBox::TexteMessage() const {
  return Cadre() ? Cadre()->TexteMessage() : QString();
}

void TQSCustomNCheckBox::SetTexteMessage(const QString& AValeur) {
  Modifier([&](TFrameNCheckBox& ACadre) { ACadre.SetTexteMessage(AValeur); });
}

QString TQSCustomNCheckBox::TitreQuestion() const {
  return Cadre() ? Cadre()->TitreQuestion() : QString();
}

void TQSCustomNCheckBox::SetTitreQuestion(const QString& AValeur) {
  Modifier([&](TFrameNCheckBox& ACadre) { ACadre.SetTitreQuestion(AValeur); });
}

QString TQSCustomNCheckBox::TexteQuestion() const {
  return Cadre() ? Cadre()->TexteQuestion() : QString();
}

void TQSCustomNCheckBox::SetTexteQuestion(const QString& AValeur) {
  Modifier([&](TFrameNCheckBox& ACadre) { ACadre.SetTexteQuestion(AValeur); });
}

QString TQSCustomNCheckBox::TexteCheckBoxBas() const {
  return Cadre() ? Cadre()->TexteCheckBoxBas() : QString();
}

void TQSCustomNCheckBox::SetTexteCheckBoxBas(const QString& AValeur) {
  Modifier([&](TFrameNCheckBox& ACadre) { ACadre.SetTexteCheckBoxBas(AValeur); });
}

bool TQSCustomNCheckBox::CheckBoxBasChecked() const {
  return Cadre() && Cadre()->CheckBoxBasChecked();
}

void TQSCustomNCheckBox::SetCheckBoxBasChecked(bool AValeur) {
  // Set straight on the frame, so the window is not resized.
  if (TFrameNCheckBox* cadre = Cadre()) cadre->SetCheckBoxBasChecked(AValeur);
}

int TQSCustomNCheckBox::Largeur() const {
  return Cadre() ? Cadre()->Largeur() : 0;
}

void TQSCustomNCheckBox::SetLargeur(int AValeur) {
  Modifier([&](TFrameNCheckBox& ACadre) { ACadre.SetLargeur(AValeur); });
}

int TQSCustomNCheckBox::HauteurMin() const {
  return Cadre() ? Cadre()->HauteurMin() : 0;
}

void TQSCustomNCheckBox::SetHauteurMin(int AValeur) {
  Modifier([&](TFrameNCheckBox& ACadre) { ACadre.SetHauteurMin(AValeur); });
}

int TQSCustomNCheckBox::HauteurMax() const {
  return Cadre() ? Cadre()->HauteurMax() : 0;
}

void TQSCustomNCheckBox::SetHauteurMax(int AValeur) {
  Modifier([&](TFrameNCheckBox& ACadre) { ACadre.SetHauteurMax(AValeur); });
}

void TQSCustomNCheckBox::AjouterUneCheckBox(const QString& ATexte, int ANiveau, const QString& ANom,
                                            int APosition, bool AChecked, TNotifyEvent AOnClick) {
  // The captures by reference hold because Modifier runs the lambda before it returns, and at most
  // once; that is also why the handler can be moved out. With no frame, the handler is dropped
  // along with the choice.
  Modifier([&](TFrameNCheckBox& ACadre) {
    ACadre.AjouterUneCheckBox(ATexte, ANiveau, ANom, APosition, AChecked, std::move(AOnClick));
  });
}

void TQSCustomNCheckBox::AjouterUnRadioButton(const QString& ATexte, int ANiveau,
                                              const QString& ANom, int APosition, bool AChecked,
                                              TNotifyEvent AOnClick) {
  Modifier([&](TFrameNCheckBox& ACadre) {
    ACadre.AjouterUnRadioButton(ATexte, ANiveau, ANom, APosition, AChecked, std::move(AOnClick));
  });
}

void TQSCustomNCheckBox::AjouterUnBouton(const QString& ATitre, const QString& ANom, int APosition,
                                         TNotifyEvent AOnClick) {
  Modifier([&](TFrameNCheckBox& ACadre) {
    ACadre.AjouterUnBouton(ATitre, ANom, APosition, std::move(AOnClick));
  });
}

// Removal goes by name alone: this and SupprimerUnRadioButton make the same call, so neither
// checks which kind of choice the name belongs to.
void TQSCustomNCheckBox::SupprimerUneCkeckBox(const QString& ANom) {
  Modifier([&](TFrameNCheckBox& ACadre) { ACadre.SupprimerChoix(ANom); });
}

void TQSCustomNCheckBox::SupprimerUnRadioButton(const QString& ANom) {
  Modifier([&](TFrameNCheckBox& ACadre) { ACadre.SupprimerChoix(ANom); });
}

uint32_t TQSCustomNCheckBox::NbCheckBox() const {
  return Cadre() ? Cadre()->NbChoixVisibles() : 0;
}

QString TQSCustomNCheckBox::GetNomIemeCheckBoxVisible(uint32_t AIeme) const {
  return Cadre() ? Cadre()->GetNomIemeChoixVisible(AIeme) : QString();
}

// False has three meanings: the choice is not ticked, no choice has that name, or the window has
// no such frame.
bool TQSCustomNCheckBox::GetCheckBoxChecked(const QString& ANom) const {
  const TQSCustomCBRB* choix = Cadre() ? Cadre()->GetChoixCBRB(ANom) : nullptr;
  return choix && choix->Checked();
}

// An unknown name is ignored, here and in the setters below.
void TQSCustomNCheckBox::SetCheckBoxChecked(const QString& ANom, bool AValeur) {
  if (TQSCustomCBRB* choix = Cadre() ? Cadre()->GetChoixCBRB(ANom) : nullptr)
    choix->SetChecked(AValeur);
}

bool TQSCustomNCheckBox::GetCheckBoxEnabled(const QString& ANom) const {
  const TQSCustomCBRB* choix = Cadre() ? Cadre()->GetChoixCBRB(ANom) : nullptr;
  // Qt reports a widget as disabled while a parent of it is, so this can be false even after
  // SetCheckBoxEnabled with true.
  return choix && choix->isEnabled();
}

void TQSCustomNCheckBox::SetCheckBoxEnabled(const QString& ANom, bool AValeur) {
  if (TQSCustomCBRB* choix = Cadre() ? Cadre()->GetChoixCBRB(ANom) : nullptr)
    choix->setEnabled(AValeur);
}

bool TQSCustomNCheckBox::GetCheckBoxVisible(const QString& ANom) const {
  const TQSCustomCBRB* choix = Cadre() ? Cadre()->GetChoixCBRB(ANom) : nullptr;
  // isVisible would be false for every choice until the window is on screen; isHidden tells
  // whether this choice itself is hidden.
  return choix && !choix->isHidden();
}

void TQSCustomNCheckBox::SetCheckBoxVisible(const QString& ANom, bool AValeur) {
  if (TQSCustomCBRB* choix = Cadre() ? Cadre()->GetChoixCBRB(ANom) : nullptr)
    choix->setVisible(AValeur);
}

uint32_t TQSCustomNCheckBox::GetCheckBoxGroupe(const QString& ANom) const {
  const auto* radio =
      dynamic_cast<const TQSCustomRadioButton*>(Cadre() ? Cadre()->GetChoixCBRB(ANom) : nullptr);
  // 0 also stands for an unknown name or a radio button in group 0. A negative index comes out
  // large: -1 reads as 4294967295, and the setter's cast turns it back into -1.
  return radio ? static_cast<uint32_t>(radio->GroupeIndex()) : 0;
}

void TQSCustomNCheckBox::SetCheckBoxGroupe(const QString& ANom, uint32_t AValeur) {
  if (auto* radio =
          dynamic_cast<TQSCustomRadioButton*>(Cadre() ? Cadre()->GetChoixCBRB(ANom) : nullptr))
    radio->SetGroupeIndex(static_cast<int>(AValeur));
}

TQSSkinBoiteDeDialogueNCheckBox::TQSSkinBoiteDeDialogueNCheckBox(QWidget* AOwner,
                                                                 TQSBDBoutons ABoutons,
                                                                 const QString& ACaption,
                                                                 TQSbsSkinData* ASkinData)
    : TQSCustomSkinBoiteDeDialogue(AOwner, ABoutons, ACaption, CreerCadre, ASkinData) {}

TQSConfirmationNCheckBox::TQSConfirmationNCheckBox(QWidget* AOwner, TQSBDBoutons ABoutons,
                                                   TQSbsSkinData* ASkinData)
    : TQSConfirmation(AOwner, ABoutons, CreerCadre, ASkinData) {
  // Replaces the caption made by the base constructor, which falls back on the executable's name
  // when no application information is registered.
  SetCaption(CaptionNCheckBox("Confirmation"));
}

TQSInformationNCheckBox::TQSInformationNCheckBox(QWidget* AOwner, TQSBDBoutons ABoutons,
                                                 TQSbsSkinData* ASkinData)
    : TQSInformation(AOwner, CreerCadre, ASkinData) {
  // Closed by its buttons only, as the confirmation.
  PanelTitre()->SetBoutonFermer(false);
  SetCaption(CaptionNCheckBox("Information"));
  // ABoutons is this constructor's own copy. Empty, it becomes {Close}, which the base already
  // has, and the row is left as it is; {Yes} becomes {Yes, Close} and SetBoutons is called.
  ABoutons.Inclure(TQSBDBouton::QSBFermer);
  if (ABoutons != Boutons()) SetBoutons(ABoutons);
}

// Unlike the information above, this window keeps the title's close button that the base
// constructor turned on, and Close as its one standard button.
TQSMrFicheNCheckBox::TQSMrFicheNCheckBox(QWidget* AOwner, const QString& ACaption,
                                         TQSbsSkinData* ASkinData)
    : TQSMrFiche(AOwner, ACaption, CreerCadre, ASkinData) {}

}  // namespace calvane
