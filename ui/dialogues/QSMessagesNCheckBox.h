/*
 * Declares four message windows whose body can carry texts, check boxes, radio buttons and
 * buttons, all driven through one facade class. Each window holds its facade by value and hands it
 * out through INCheckBoxable, so a caller can fill the body without knowing the kind of window.
 * The facade keeps no content of its own, just a pointer to the window, whose frame holds the
 * texts and choices.
 */
#pragma once

#include <QString>

#include "ui/dialogues/QSMessages.h"
#include "ui/dialogues/QSSkinBoiteDeDialogue.h"
#include "ui/skin/Evenements.h"

namespace calvane {

class TFrameNCheckBox;

// The texts of a message window whose body is a TFrameNCheckBox; each change sizes the window
// to its frame. Does nothing, or answers empty, when the window has no such frame.
class TQSCustomNCheckBox {
 public:
  // Stores the pointer and calls nothing on it, so a window can pass itself while it is still
  // being built.
  explicit TQSCustomNCheckBox(TQSCustomBoiteDeDialogue* AParent) : FParent(AParent) {}

  QString TitreMessage() const;
  void SetTitreMessage(const QString& AValeur);
  QString TexteMessage() const;
  void SetTexteMessage(const QString& AValeur);
  QString TitreQuestion() const;
  void SetTitreQuestion(const QString& AValeur);
  QString TexteQuestion() const;
  void SetTexteQuestion(const QString& AValeur);
  QString TexteCheckBoxBas() const;
  void SetTexteCheckBoxBas(const QString& AValeur);
  bool CheckBoxBasChecked() const;
  void SetCheckBoxBasChecked(bool AValeur);
  int Largeur() const;
  void SetLargeur(int AValeur);
  int HauteurMin() const;
  void SetHauteurMin(int AValeur);
  int HauteurMax() const;
  void SetHauteurMax(int AValeur);
  TFrameNCheckBox* Cadre() const;

  // ANom is the key by which the calls below find the choice again.
  void AjouterUneCheckBox(const QString& ATexte, int ANiveau, const QString& ANom, int APosition,
                          bool AChecked, TNotifyEvent AOnClick);
  void AjouterUnRadioButton(const QString& ATexte, int ANiveau, const QString& ANom, int APosition,
                            bool AChecked, TNotifyEvent AOnClick);
  void AjouterUnBouton(const QString& ATitre, const QString& ANom, int APosition,
                       TNotifyEvent AOnClick);
  void SupprimerUneCkeckBox(const QString& ANom);
  void SupprimerUnRadioButton(const QString& ANom);
  uint32_t NbCheckBox() const;
  QString GetNomIemeCheckBoxVisible(uint32_t AIeme) const;
  bool GetCheckBoxChecked(const QString& ANom) const;
  void SetCheckBoxChecked(const QString& ANom, bool AValeur);
  bool GetCheckBoxEnabled(const QString& ANom) const;
  void SetCheckBoxEnabled(const QString& ANom, bool AValeur);
  bool GetCheckBoxVisible(const QString& ANom) const;
  void SetCheckBoxVisible(const QString& ANom, bool AValeur);
  // A radio button's group; 0 for any other choice.
  uint32_t GetCheckBoxGroupe(const QString& ANom) const;
  void SetCheckBoxGroupe(const QString& ANom, uint32_t AValeur);

 private:
  // Defined in the .cpp file, so it can be instantiated only there.
  template <class F>
  void Modifier(F AModification);

  // Not owned; the window must outlive the facade, which holds when the facade is a member of that
  // window.
  TQSCustomBoiteDeDialogue* FParent;
};

// What the four check-box windows share: their facade.
class INCheckBoxable {
 public:
  virtual ~INCheckBoxable() = default;
  // The reference is to a member of the window and ends with it.
  virtual TQSCustomNCheckBox& NCheckBox() = 0;
};

// A skinned dialog box with the caller's buttons and caption.
class TQSSkinBoiteDeDialogueNCheckBox : public TQSCustomSkinBoiteDeDialogue, public INCheckBoxable {
 public:
  explicit TQSSkinBoiteDeDialogueNCheckBox(QWidget* AOwner = nullptr, TQSBDBoutons ABoutons = {},
                                           const QString& ACaption = {},
                                           TQSbsSkinData* ASkinData = nullptr);
  TQSCustomNCheckBox& NCheckBox() override { return FNCheckBox; }

 private:
  // Members are built after the bases, so the dialog box part that this converts to already
  // exists.
  TQSCustomNCheckBox FNCheckBox{this};
};

// Yes and No unless told otherwise; it is not an information, so Afficher shows it at once.
class TQSConfirmationNCheckBox : public TQSConfirmation, public INCheckBoxable {
 public:
  explicit TQSConfirmationNCheckBox(QWidget* AOwner = nullptr,
                                    TQSBDBoutons ABoutons = {TQSBDBouton::QSBYes,
                                                             TQSBDBouton::QSBNo},
                                    TQSbsSkinData* ASkinData = nullptr);
  TQSCustomNCheckBox& NCheckBox() override { return FNCheckBox; }

 private:
  TQSCustomNCheckBox FNCheckBox{this};
};

// The given buttons and "&Fermer".
class TQSInformationNCheckBox : public TQSInformation, public INCheckBoxable {
 public:
  explicit TQSInformationNCheckBox(QWidget* AOwner = nullptr, TQSBDBoutons ABoutons = {},
                                   TQSbsSkinData* ASkinData = nullptr);
  TQSCustomNCheckBox& NCheckBox() override { return FNCheckBox; }

 private:
  TQSCustomNCheckBox FNCheckBox{this};
};

// An assistant message: the caption is used as given, and the constructor takes no buttons because
// its base fixes Close as the single one.
class TQSMrFicheNCheckBox : public TQSMrFiche, public INCheckBoxable {
 public:
  explicit TQSMrFicheNCheckBox(QWidget* AOwner = nullptr, const QString& ACaption = {},
                               TQSbsSkinData* ASkinData = nullptr);
  TQSCustomNCheckBox& NCheckBox() override { return FNCheckBox; }

 private:
  TQSCustomNCheckBox FNCheckBox{this};
};

}  // namespace calvane
