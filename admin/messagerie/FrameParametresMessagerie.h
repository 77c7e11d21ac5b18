#pragma once

#include <QLabel>

#include "shared/internet/ClientSmtp.h"
#include "ui/controls/QSFrame.h"

namespace calvane {

class TQSbsSkinEdit;
class TQSbsSkinPasswordEdit;
class TQSbsSkinSlider;
class TQSSkinCheckBox;
class TQSSkinGroupBox;
class TQSSkinPanel;
class TQSSkinRadioButton;

// Port 25, all recipients in blind copy, 10 s; everything else false or empty: where every
// reading of the mail settings' controls starts.
TypeParametresSmtp ParametresSmtpDepart();

// The SMTP server of the mail settings: server, port, authentication, encryption and the
// server's time-out.
class TFrameParametresMessagerie : public TQSSkinFrame {
 public:
  explicit TFrameParametresMessagerie(QWidget* AOwner);

  void Afficher(const TypeParametresSmtp& AParametres);
  // The sender and copy fields keep their starting values; a port that is no integer raises.
  TypeParametresSmtp Lire() const;
  // An empty port becomes "25"; an empty server, or an empty account with authentication,
  // is shown as an error with the focus on its field.
  bool Valider();

  void MettreAJourLabelValeurTimeout();
  void CheckBoxRequiertAuthentificationClick();

  TQSbsSkinEdit& EditSmtp() const { return *FEditSmtp; }
  TQSbsSkinEdit& EditPortSmtp() const { return *FEditPortSmtp; }
  QLabel& LabelValeurTimeout() const { return *FLabelValeurTimeout; }
  TQSbsSkinSlider& RegletteTimeout() const { return *FRegletteTimeout; }
  TQSSkinCheckBox& CheckBoxRequiertAuthentification() const { return *FCheckBoxAuthentification; }
  TQSSkinPanel& PanelAuthentificationSMTP() const { return *FPanelAuthentification; }
  TQSbsSkinEdit& EditNomCompteSMTP() const { return *FEditNomCompte; }
  TQSbsSkinPasswordEdit& EditMotDePasseSMTP() const { return *FEditMotDePasse; }
  TQSSkinRadioButton& rbTLSImplicite() const { return *FRadioTLSImplicite; }
  TQSSkinRadioButton& rbTLSExplicite() const { return *FRadioTLSExplicite; }
  TQSSkinRadioButton& rbIgnorerStartTls() const { return *FRadioIgnorerStartTls; }

 private:
  TQSbsSkinEdit* FEditSmtp;
  TQSbsSkinEdit* FEditPortSmtp;
  QLabel* FLabelValeurTimeout;
  TQSbsSkinSlider* FRegletteTimeout;
  TQSSkinCheckBox* FCheckBoxAuthentification;
  TQSSkinPanel* FPanelAuthentification;
  TQSbsSkinEdit* FEditNomCompte;
  TQSbsSkinPasswordEdit* FEditMotDePasse;
  TQSSkinGroupBox* FGroupBoxTLS;
  TQSSkinRadioButton* FRadioTLSImplicite;
  TQSSkinRadioButton* FRadioTLSExplicite;
  TQSSkinRadioButton* FRadioIgnorerStartTls;
};

}  // namespace calvane
