#pragma once

#include <QString>

#include "ui/dialogues/QSBoiteDeDialogue.h"

namespace calvane {

// A message of a screen: a dialog box with the look of its kind. An information waits while
// another message is on screen.
class TQSCustomMessage : public TQSCustomBoiteDeDialogue {
 public:
  explicit TQSCustomMessage(QWidget* AOwner = nullptr);

  // Shown at once, but for an information, which waits its turn and, not modal, returns at
  // once and frees itself when closed. The modal result, 0 when not shown yet.
  int Afficher(bool AModal) override;
  bool EstInformation() const { return FInformation; }
  TColor CouleurTitre() const;

 protected:
  TQSCustomMessage(QWidget* AOwner, TQSBDBoutons ABoutons, const QString& ACaption,
                   TClasseCadre AClasseCadre, TQSbsSkinData* ASkinData);
  // The look of the kind; run by the constructor of the kind.
  void CreerMessage();
  virtual void InitialiserApparence();
  virtual void InitialiserImage() {}
  virtual void DonnerFocusBoutonParDefaut();
  void SurChangementSkin(TQSbsSkinData* ASkinData);
  void showEvent(QShowEvent* AEvenement) override;
  // "Confirmation - " and the like: the kind's word and the application's name.
  static QString CaptionDuType(const QString& AType);

  bool FInformation = false;
};

// Information and assistant messages: the single button "&Fermer".
class TQSMessagesInformations : public TQSCustomMessage {
 protected:
  TQSMessagesInformations(QWidget* AOwner, const QString& ACaption, TClasseCadre AClasseCadre,
                          TQSbsSkinData* ASkinData);
  void DonnerFocusBoutonParDefaut() override;
};

class TQSInformation : public TQSMessagesInformations {
 public:
  explicit TQSInformation(QWidget* AOwner = nullptr, TClasseCadre AClasseCadre = nullptr,
                          TQSbsSkinData* ASkinData = nullptr);

 protected:
  void InitialiserApparence() override;
  // The band shows the program's "MessageInformationIcone".
  void InitialiserImage() override;
};

class TQSConfirmation : public TQSCustomMessage {
 public:
  explicit TQSConfirmation(QWidget* AOwner = nullptr,
                           TQSBDBoutons ABoutons = {TQSBDBouton::QSBYes, TQSBDBouton::QSBNo},
                           TClasseCadre AClasseCadre = nullptr, TQSbsSkinData* ASkinData = nullptr);

 protected:
  void InitialiserApparence() override;
  // The band shows the program's "MessageConfirmationIcone".
  void InitialiserImage() override;
};

// A message of the help assistant.
class TQSMrFiche : public TQSMessagesInformations {
 public:
  explicit TQSMrFiche(QWidget* AOwner = nullptr, const QString& ACaption = {},
                      TClasseCadre AClasseCadre = nullptr, TQSbsSkinData* ASkinData = nullptr);

 protected:
  void InitialiserApparence() override;
  // The band shows picture 3 of the program's strip "MonsieurFiche" (18 x 18 pictures).
  void InitialiserImage() override;
};

}  // namespace calvane
