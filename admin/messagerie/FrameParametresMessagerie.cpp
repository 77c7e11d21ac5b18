#include "admin/messagerie/FrameParametresMessagerie.h"

#include <charconv>
#include <filesystem>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "platform/processus/Processus.h"
#include "shared/messages/I_MessageSimple.h"
#include "ui/controls/QSGroupBox.h"
#include "ui/controls/QSLabelVerrMaj.h"
#include "ui/controls/QSSkinCheckBox.h"
#include "ui/controls/QSSkinPanel.h"
#include "ui/controls/QSSkinRadioButton.h"
#include "ui/controls/QSbsSkinBoxCtrls.h"
#include "ui/controls/QSbsSkinCtrls.h"

namespace calvane {

namespace {

constexpr uint16_t KPortSmtpParDefaut = 25;
constexpr int KTimeOutMin = 10;
constexpr int KTimeOutMax = 60;

QLabel* LibelleMessagerie(QWidget* AParent, const char* ATexte, int AGauche, int AHaut,
                          int ALargeur) {
  auto* libelle = new QLabel(QString::fromUtf8(ATexte), AParent);
  libelle->setGeometry(AGauche, AHaut, ALargeur, 16);
  return libelle;
}

// Without blanks and control characters at either end.
std::string SansBlancs(const std::string& ATexte) {
  size_t debut = 0, fin = ATexte.size();
  while (debut < fin && static_cast<unsigned char>(ATexte[debut]) <= ' ') ++debut;
  while (fin > debut && static_cast<unsigned char>(ATexte[fin - 1]) <= ' ') --fin;
  return ATexte.substr(debut, fin - debut);
}

bool ErreurChampMessagerie(QWidget& AChamp, const std::string& AMessage) {
  AChamp.setFocus();
  MessageErreur(AMessage, "");
  return false;
}

}  // namespace

TypeParametresSmtp ParametresSmtpDepart() {
  TypeParametresSmtp parametres;
  parametres.PortTcpServeur = KPortSmtpParDefaut;
  parametres.TousEnCopieCachee = true;
  parametres.TimeOut = 10000;
  return parametres;
}

TFrameParametresMessagerie::TFrameParametresMessagerie(QWidget* AOwner) : TQSSkinFrame(AOwner) {
  setObjectName(QStringLiteral("FrameParametresMessagerie"));
  resize(470, 250);
  LibelleMessagerie(this, "Courrier sortant (SMTP) :", 0, 4, 250);
  FEditSmtp = new TQSbsSkinEdit(this);
  FEditSmtp->setGeometry(250, 2, 215, 21);
  LibelleMessagerie(this, "Numéro de port du courrier sortant (SMTP) :", 0, 30, 250);
  FEditPortSmtp = new TQSbsSkinEdit(this);
  FEditPortSmtp->setGeometry(250, 28, 60, 21);
  LibelleMessagerie(this, "Délai d'attente du serveur :", 0, 56, 170);
  FRegletteTimeout = new TQSbsSkinSlider(this);
  FRegletteTimeout->setOrientation(Qt::Horizontal);
  FRegletteTimeout->setRange(KTimeOutMin, KTimeOutMax);
  FRegletteTimeout->setValue(KTimeOutMin);
  FRegletteTimeout->setGeometry(170, 54, 200, 21);
  FLabelValeurTimeout = LibelleMessagerie(this, "", 376, 56, 90);
  FCheckBoxAuthentification = new TQSSkinCheckBox(this);
  FCheckBoxAuthentification->SetCaption(
      QString::fromUtf8("Mon serveur requiert une authentification"));
  FCheckBoxAuthentification->move(0, 82);
  FPanelAuthentification = new TQSSkinPanel(this);
  FPanelAuthentification->setGeometry(16, 102, 450, 52);
  LibelleMessagerie(FPanelAuthentification, "Nom de compte :", 0, 4, 130);
  FEditNomCompte = new TQSbsSkinEdit(FPanelAuthentification);
  FEditNomCompte->setGeometry(130, 2, 200, 21);
  LibelleMessagerie(FPanelAuthentification, "Mot de passe :", 0, 30, 130);
  FEditMotDePasse = new TQSbsSkinPasswordEdit(FPanelAuthentification);
  FEditMotDePasse->setGeometry(130, 28, 200, 21);
  auto* verrMaj = new TQSLabelVerrMaj(
      FPanelAuthentification,
      TModuleRessources(std::filesystem::path(CheminExecutable()).parent_path().string()));
  verrMaj->move(336, 30);
  FGroupBoxTLS = new TQSSkinGroupBox(this);
  FGroupBoxTLS->SetCaption(QString::fromUtf8("Chiffrement de la communication avec TLS (SSL)"));
  FGroupBoxTLS->setGeometry(0, 160, 466, 86);
  auto radio = [this](const char* ACaption, int AHaut) {
    auto* bouton = new TQSSkinRadioButton(FGroupBoxTLS);
    bouton->SetCaption(QString::fromUtf8(ACaption));
    bouton->move(12, AHaut);
    return bouton;
  };
  FRadioTLSImplicite = radio("Communication chiffrée dès la connexion", 20);
  FRadioTLSExplicite =
      radio("Communication chiffrée sur demande du serveur (commande STARTTLS)", 40);
  FRadioIgnorerStartTls = radio("Communication non chiffrée", 60);
  FRadioTLSExplicite->SetChecked(true);
  FPanelAuthentification->setEnabled(false);

  QObject::connect(FRegletteTimeout, &QSlider::valueChanged, this,
                   [this] { MettreAJourLabelValeurTimeout(); });
  FCheckBoxAuthentification->OnClick = [this](QObject*) {
    CheckBoxRequiertAuthentificationClick();
  };
  MettreAJourLabelValeurTimeout();
}

void TFrameParametresMessagerie::MettreAJourLabelValeurTimeout() {
  FLabelValeurTimeout->setText(QString::number(FRegletteTimeout->value()) + " secondes");
}

void TFrameParametresMessagerie::CheckBoxRequiertAuthentificationClick() {
  FPanelAuthentification->setEnabled(FCheckBoxAuthentification->Checked());
}

void TFrameParametresMessagerie::Afficher(const TypeParametresSmtp& AParametres) {
  FEditSmtp->setText(QString::fromStdString(AParametres.NomServeur));
  FEditPortSmtp->setText(QString::number(AParametres.PortTcpServeur));
  FCheckBoxAuthentification->SetCheckedSilencieux(AParametres.AvecAuthentification);
  FEditNomCompte->clear();
  FEditMotDePasse->clear();
  if (AParametres.AvecAuthentification) {
    try {
      const std::string login = AParametres.Identifiant.EnClair();
      const std::string motDePasse = AParametres.MotDePasse.EnClair();
      FEditNomCompte->setText(QString::fromStdString(login));
      FEditMotDePasse->setText(QString::fromStdString(motDePasse));
    } catch (const std::exception&) {
      // Undecipherable credentials are typed again.
    }
  }
  // Implicit TLS wins: showing it as plain would send the credentials in clear once confirmed.
  if (AParametres.TLSImplicite)
    FRadioTLSImplicite->SetChecked(true);
  else if (AParametres.IgnorerStartTls)
    FRadioIgnorerStartTls->SetChecked(true);
  else
    FRadioTLSExplicite->SetChecked(true);
  FPanelAuthentification->setEnabled(AParametres.AvecAuthentification);
  FRegletteTimeout->setValue(static_cast<int>(AParametres.TimeOut / 1000));
  MettreAJourLabelValeurTimeout();
}

TypeParametresSmtp TFrameParametresMessagerie::Lire() const {
  TypeParametresSmtp parametres = ParametresSmtpDepart();
  parametres.NomServeur = SansBlancs(FEditSmtp->text().toStdString());
  const std::string port = SansBlancs(FEditPortSmtp->text().toStdString());
  int64_t valeur = 0;
  const auto [fin, erreur] = std::from_chars(port.data(), port.data() + port.size(), valeur);
  if (port.empty() || erreur != std::errc() || fin != port.data() + port.size())
    throw EConvertError("'" + FEditPortSmtp->text().toStdString() +
                        "' n'est pas une valeur entière correcte");
  parametres.PortTcpServeur = static_cast<uint16_t>(valeur & 0xFFFF);
  parametres.AvecAuthentification = FCheckBoxAuthentification->Checked();
  parametres.Identifiant.Creer(FEditNomCompte->text().toStdString());
  parametres.Identifiant.FModeComparaison = 0;
  parametres.MotDePasse.Creer(FEditMotDePasse->text().toStdString());
  parametres.TLSImplicite = FRadioTLSImplicite->Checked();
  parametres.IgnorerStartTls = FRadioIgnorerStartTls->Checked();
  parametres.TimeOut = static_cast<uint32_t>(FRegletteTimeout->value()) * 1000;
  return parametres;
}

bool TFrameParametresMessagerie::Valider() {
  if (FEditPortSmtp->text().isEmpty()) FEditPortSmtp->setText(QString::number(KPortSmtpParDefaut));
  if (FEditSmtp->text().isEmpty())
    return ErreurChampMessagerie(
        *FEditSmtp,
        "Vous devez spécifier le nom ou l'adresse IP du serveur de messagerie dans la "
        "rubrique \"Courrier sortant (SMTP)\".");
  if (FCheckBoxAuthentification->Checked() && FEditNomCompte->text().isEmpty())
    return ErreurChampMessagerie(
        *FEditNomCompte,
        "Vous devez spécifier un identifiant pour la connexion au serveur de "
        "messagerie.");
  return true;
}

}  // namespace calvane
