#pragma once

#include <functional>

#include "admin/messagerie/FrameParametresMessagerie.h"
#include "admin/messagerie/GestionnaireSMS.h"
#include "ui/formes/QSSkinFormArrondie.h"

class QLabel;

namespace calvane {

class TCustomTraceur;
class TQSbsSkinButton;
class TQSbsSkinEdit;
class TQSSkinCheckBox;
class TQSSkinGroupBox;
class TQSSkinPanel;
class TQSSkinPuceTitre;

// "Paramètres de connexion": the sender, the copies and the SMTP server of the mail settings,
// with a test of the SMTP server by a whole session. Modal: 1 once the entries are valid.
class TFicheParametresInternet : public TQSSkinFormArrondie {
 public:
  explicit TFicheParametresInternet(QWidget* AOwner = nullptr);

  void Afficher(const TypeParametresSmtp& AParametres);
  TypeParametresSmtp Lire() const;
  // Each faulty entry shown as an error with the focus on its field.
  bool Verifier();
  void SetTraceur(TCustomTraceur* ATraceur) { FTraceur = ATraceur; }
  // Without the complete user, the reply and copy fields are not offered.
  void SetAvecUtilisateurComplet(bool AValeur);
  // The keys held at the test's click (the toolkit's by default).
  void SetTouches(std::function<Qt::KeyboardModifiers()> ATouches) {
    FTouches = std::move(ATouches);
  }

  // The SMS gateway's settings of the SMS test.
  void SetOptionsSMS(const TypeOptionsSMS& AOptions) { FOptionsSMS = AOptions; }
  // The Internet access test run before the SMS test: false once it has explained why.
  void SetTesterAccesInternet(std::function<bool()> ATest) {
    FTesterAccesInternet = std::move(ATest);
  }

  void BtnValiderClick();
  void BtnTesterSmtpClick();
  void BtnTesterSMSClick();

  TFrameParametresMessagerie& Frame() const { return *FFrame; }
  TQSbsSkinEdit& EditName() const { return *FEditName; }
  TQSbsSkinEdit& EditEmail() const { return *FEditEmail; }
  TQSbsSkinEdit& EditReplyTo() const { return *FEditReplyTo; }
  TQSSkinCheckBox& CBConserverUneCopie() const { return *FCBConserverUneCopie; }
  TQSbsSkinEdit& EditAdresseDesCopies() const { return *FEditAdresseDesCopies; }
  TQSSkinCheckBox& CBEnCopieCachee() const { return *FCBEnCopieCachee; }
  TQSbsSkinButton& BtnRecuperationProfils() const { return *FBtnRecuperationProfils; }
  TQSbsSkinButton& BtnTesterSmtp() const { return *FBtnTesterSmtp; }
  TQSbsSkinButton& BtnAnnuler() const { return *FBtnAnnuler; }
  TQSbsSkinButton& BtnValider() const { return *FBtnValider; }
  TQSSkinPuceTitre& PuceParametresServeurSMTP() const { return *FPuceServeur; }
  TQSSkinGroupBox& GroupBoxSMS() const { return *FGroupBoxSMS; }
  TQSbsSkinButton& BtnTesterSMS() const { return *FBtnTesterSMS; }

 private:
  void Disposer();

  TFrameParametresMessagerie* FFrame;
  TCustomTraceur* FTraceur = nullptr;
  bool FConfirmes = false;
  bool FAvecUtilisateurComplet = true;
  std::function<Qt::KeyboardModifiers()> FTouches;
  TypeOptionsSMS FOptionsSMS;
  std::function<bool()> FTesterAccesInternet;

  TQSSkinGroupBox* FGroupBoxSmtp;
  TQSSkinPanel* FPanelUtilisateur;
  TQSbsSkinEdit* FEditName;
  TQSbsSkinEdit* FEditEmail;
  TQSSkinPanel* FPanelUtilisateurPlus;
  TQSbsSkinEdit* FEditReplyTo;
  TQSSkinCheckBox* FCBConserverUneCopie;
  TQSbsSkinEdit* FEditAdresseDesCopies;
  TQSSkinCheckBox* FCBEnCopieCachee;
  TQSSkinPanel* FPanelServeurSMTP;
  TQSSkinPuceTitre* FPuceServeur;
  TQSbsSkinButton* FBtnRecuperationProfils;
  TQSbsSkinButton* FBtnTesterSmtp;
  TQSSkinGroupBox* FGroupBoxSMS;
  TQSbsSkinButton* FBtnTesterSMS;
  TQSSkinPanel* FPanelBoutons;
  TQSbsSkinButton* FBtnAnnuler;
  TQSbsSkinButton* FBtnValider;
};

// The mail settings edited in their dialog: true, AParametres replaced and confirmed, when
// validated; false, AParametres untouched, when cancelled.
bool EditerParametresInternet(TypeParametresSmtp& AParametres, TCustomTraceur* ATraceur,
                              bool AAvecUtilisateurComplet);

}  // namespace calvane
