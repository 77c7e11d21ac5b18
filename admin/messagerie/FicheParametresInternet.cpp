#include "admin/messagerie/FicheParametresInternet.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <filesystem>
#include <fstream>
#include <memory>

#include "foundation/texte/Traceur.h"
#include "platform/processus/Processus.h"
#include "shared/internet/TestAccesInternet.h"
#include "shared/messages/I_MessageSimple.h"
#include "ui/controls/QSEcranPatience.h"
#include "ui/controls/QSFichePatience.h"
#include "ui/controls/QSGroupBox.h"
#include "ui/controls/QSPuceTitre.h"
#include "ui/controls/QSSkinCheckBox.h"
#include "ui/controls/QSSkinPanel.h"
#include "ui/controls/QSbsSkinBoxCtrls.h"
#include "ui/controls/QSbsSkinCtrls.h"

namespace calvane {

namespace {

constexpr int KLargeurFicheInternet = 500;

QLabel* LibelleFiche(QWidget* AParent, const char* ATexte, int AGauche, int AHaut, int ALargeur) {
  auto* libelle = new QLabel(QString::fromUtf8(ATexte), AParent);
  libelle->setGeometry(AGauche, AHaut, ALargeur, 16);
  return libelle;
}

TQSbsSkinEdit* EditFiche(QWidget* AParent, int AGauche, int AHaut, int ALargeur) {
  auto* edit = new TQSbsSkinEdit(AParent);
  edit->setGeometry(AGauche, AHaut, ALargeur, 21);
  return edit;
}

TQSbsSkinButton* BoutonFiche(QWidget* AParent, const char* ACaption) {
  auto* bouton = new TQSbsSkinButton(AParent);
  const QString caption = QString::fromUtf8(ACaption);
  bouton->SetCaption(caption);
  bouton->resize(std::max(75, TQSbsSkinButton::LargeurIdeale(bouton->font(), caption)), 25);
  return bouton;
}

bool ErreurChampFiche(QWidget& AChamp, const std::string& AMessage) {
  AChamp.setFocus();
  MessageErreur(AMessage, "");
  return false;
}

// The wait window of the test; none when the program's pictures are missing.
TRef<IProgression> PatienceTestSmtp() {
  try {
    return CreerPatience(
        nullptr, "", TQSPatienceOptions{QSPOInfinie}, nullptr,
        TModuleRessources(std::filesystem::path(CheminExecutable()).parent_path().string()));
  } catch (const std::exception&) {
    return nullptr;
  }
}

}  // namespace

TFicheParametresInternet::TFicheParametresInternet(QWidget* AOwner)
    : TQSSkinFormArrondie(AOwner),
      FTouches([] { return QGuiApplication::queryKeyboardModifiers(); }) {
  setObjectName(QStringLiteral("FicheParametresInternet"));
  SetCaption(QStringLiteral("Paramètres de connexion"));
  SetFermer(true);
  SetClientWidth(KLargeurFicheInternet);
  QWidget* client = Client();
  FGroupBoxSmtp = new TQSSkinGroupBox(client);
  FGroupBoxSmtp->SetCaption(QStringLiteral("Envoi d'e-mails"));
  FPanelUtilisateur = new TQSSkinPanel(FGroupBoxSmtp);
  FPanelUtilisateur->setGeometry(4, 18, KLargeurFicheInternet - 16, 56);
  auto* puceUtilisateur = new TQSSkinPuceTitre(FPanelUtilisateur);
  puceUtilisateur->SetCaption(QStringLiteral("Paramètres utilisateurs"));
  puceUtilisateur->setGeometry(0, 0, 300, 16);
  // Each label right above its edit, below the title bullet.
  LibelleFiche(FPanelUtilisateur, "Nom :", 8, 18, 200);
  FEditName = EditFiche(FPanelUtilisateur, 8, 34, 200);
  LibelleFiche(FPanelUtilisateur, "Adresse de messagerie :", 220, 18, 250);
  FEditEmail = EditFiche(FPanelUtilisateur, 220, 34, 260);
  FPanelUtilisateurPlus = new TQSSkinPanel(FGroupBoxSmtp);
  FPanelUtilisateurPlus->setGeometry(4, 74, KLargeurFicheInternet - 16, 92);
  LibelleFiche(FPanelUtilisateurPlus, "Adresse de réponse :", 8, 4, 200);
  FEditReplyTo = EditFiche(FPanelUtilisateurPlus, 220, 2, 260);
  FCBConserverUneCopie = new TQSSkinCheckBox(FPanelUtilisateurPlus);
  FCBConserverUneCopie->SetCaption(
      QStringLiteral("Conserver une copie des e-mails envoyés dans la boite mail :"));
  // Clear of the copies' address below it.
  FCBConserverUneCopie->move(8, 27);
  FEditAdresseDesCopies = EditFiche(FPanelUtilisateurPlus, 220, 46, 260);
  FCBEnCopieCachee = new TQSSkinCheckBox(FPanelUtilisateurPlus);
  FCBEnCopieCachee->SetCaption(
      QStringLiteral("Masquer les adresses des destinataires des e-mails (Copie Cachée)"));
  FCBEnCopieCachee->move(8, 72);
  FPanelServeurSMTP = new TQSSkinPanel(FGroupBoxSmtp);
  FPanelServeurSMTP->setGeometry(4, 166, KLargeurFicheInternet - 16, 280);
  FPuceServeur = new TQSSkinPuceTitre(FPanelServeurSMTP);
  FPuceServeur->SetCaption(QStringLiteral("Paramètres du serveur de messagerie"));
  FPuceServeur->setGeometry(0, 0, 300, 16);
  FBtnRecuperationProfils = BoutonFiche(FPanelServeurSMTP, "Récupérer un profil de messagerie");
  FBtnRecuperationProfils->move(8, FPuceServeur->geometry().bottom() + 1 + 4);
  FBtnRecuperationProfils->hide();
  FFrame = TQSSkinFrame::Creer<TFrameParametresMessagerie>(FPanelServeurSMTP);
  FBtnTesterSmtp = BoutonFiche(FGroupBoxSmtp, "Tester les paramètres de messagerie");
  FGroupBoxSMS = new TQSSkinGroupBox(client);
  FGroupBoxSMS->SetCaption(QStringLiteral("Envoi de SMS"));
  FBtnTesterSMS = BoutonFiche(FGroupBoxSMS, "Tester l'envoi de SMS");
  FBtnTesterSMS->move(8, 20);
  FPanelBoutons = new TQSSkinPanel(client);
  FBtnAnnuler = BoutonFiche(FPanelBoutons, "Annuler");
  FBtnValider = BoutonFiche(FPanelBoutons, "Valider");
  FBtnValider->SetDefault(true);

  FBtnAnnuler->OnClick = [this](QObject*) { SetModalResult(2); };
  FBtnValider->OnClick = [this](QObject*) { BtnValiderClick(); };
  FBtnTesterSmtp->OnClick = [this](QObject*) { BtnTesterSmtpClick(); };
  FBtnTesterSMS->OnClick = [this](QObject*) { BtnTesterSMSClick(); };
  Disposer();
}

void TFicheParametresInternet::SetAvecUtilisateurComplet(bool AValeur) {
  FAvecUtilisateurComplet = AValeur;
  Disposer();
}

void TFicheParametresInternet::Disposer() {
  const int largeur = KLargeurFicheInternet - 8;
  int hautFrame = FPuceServeur->geometry().bottom() + 1 + 4;
  if (FBtnRecuperationProfils->isVisibleTo(FPanelServeurSMTP))
    hautFrame += FBtnRecuperationProfils->height() + 4;
  FFrame->move(8, hautFrame);
  FPanelUtilisateurPlus->setVisible(FAvecUtilisateurComplet);
  FPanelServeurSMTP->move(4, FAvecUtilisateurComplet ? 166 : 74);
  FPanelServeurSMTP->resize(largeur - 8, hautFrame + FFrame->height());
  FBtnTesterSmtp->move(12, FPanelServeurSMTP->geometry().bottom() + 1);
  FGroupBoxSmtp->setGeometry(4, 4, largeur, FBtnTesterSmtp->geometry().bottom() + 1 + 8);
  FGroupBoxSMS->setGeometry(4, FGroupBoxSmtp->geometry().bottom() + 1 + 4, largeur,
                            FBtnTesterSMS->geometry().bottom() + 1 + 4);
  const int hautBoutons = FGroupBoxSMS->isVisibleTo(Client())
                              ? FGroupBoxSMS->geometry().bottom() + 1 + 4
                              : FGroupBoxSMS->y() + 4;
  FPanelBoutons->setGeometry(4, hautBoutons, largeur, 31);
  FBtnAnnuler->move(largeur - FBtnAnnuler->width() - 4, 3);
  FBtnValider->move(FBtnAnnuler->x() - FBtnValider->width() - 6, 3);
  SetClientHeight(FPanelBoutons->geometry().bottom() + 1);
}

void TFicheParametresInternet::Afficher(const TypeParametresSmtp& AParametres) {
  FFrame->Afficher(AParametres);
  FConfirmes = AParametres.Confirmes;
  FEditName->setText(QString::fromStdString(AParametres.NomExpediteur));
  FEditEmail->setText(QString::fromStdString(AParametres.AdresseExpediteur));
  FCBConserverUneCopie->SetCheckedSilencieux(AParametres.ConserverUneCopie);
  FEditAdresseDesCopies->setText(QString::fromStdString(AParametres.AdresseDesCopies));
  FCBEnCopieCachee->SetCheckedSilencieux(AParametres.TousEnCopieCachee);
  FEditReplyTo->setText(QString::fromStdString(AParametres.AdresseReponse));
}

TypeParametresSmtp TFicheParametresInternet::Lire() const {
  TypeParametresSmtp parametres = FFrame->Lire();
  parametres.Confirmes = FConfirmes;
  parametres.NomExpediteur = FEditName->text().toStdString();
  parametres.AdresseExpediteur = FEditEmail->text().toStdString();
  parametres.AdresseReponse = FEditReplyTo->text().toStdString();
  parametres.AdresseDesCopies = FEditAdresseDesCopies->text().toStdString();
  parametres.ConserverUneCopie = FCBConserverUneCopie->Checked();
  parametres.TousEnCopieCachee = FCBEnCopieCachee->Checked();
  return parametres;
}

bool TFicheParametresInternet::Verifier() {
  if (FEditName->text().isEmpty())
    return ErreurChampFiche(*FEditName, "Vous devez spécifier le nom de l'expéditeur.");
  if (FEditEmail->text().isEmpty())
    return ErreurChampFiche(*FEditEmail,
                            "Vous devez spécifier l'adresse électronique de l'expéditeur.");
  if (FCBConserverUneCopie->Checked() && FEditAdresseDesCopies->text().isEmpty())
    return ErreurChampFiche(
        *FEditAdresseDesCopies,
        "Vous devez spécifier l'adresse électronique de destination des copies.");
  return FFrame->Valider();
}

void TFicheParametresInternet::BtnValiderClick() {
  if (!Verifier()) return;
  FConfirmes = true;
  SetModalResult(1);
}

void TFicheParametresInternet::BtnTesterSmtpClick() {
  if (!Verifier()) return;
  const Qt::KeyboardModifiers touches =
      (FTouches ? FTouches() : Qt::KeyboardModifiers()) &
      (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  std::unique_ptr<TCustomTraceur> traceFichier;
  std::string cheminTrace;
  if (touches == (Qt::ControlModifier | Qt::AltModifier)) {
    cheminTrace = (std::filesystem::temp_directory_path() / "TestParametresSmtp.log").string();
    std::ofstream(cheminTrace, std::ios::trunc);
    traceFichier = std::make_unique<TCustomTraceur>(cheminTrace);
  }
  TCustomTraceur* traceur = traceFichier ? traceFichier.get() : FTraceur;
  const TRef<IProgression> patience = PatienceTestSmtp();
  if (patience) patience->Afficher();
  const bool confirmes = FConfirmes;
  FConfirmes = true;
  try {
    // Each step blocks, within the settings' time-out, while the wait window shows.
    TClientSmtp client(Lire(), nullptr, traceur);
    client.Tester();
    MessageInformationTitre("",
                            "La connexion avec le serveur de messagerie a pu être établie à "
                            "partir de ce poste.");
  } catch (const std::exception& erreur) {
    MessageErreur(erreur.what(), "La connexion avec le serveur de messagerie a échoué");
  }
  FConfirmes = confirmes;
  if (patience) patience->Masquer();
  if (traceFichier) {
    traceFichier.reset();
    ExplorerDossier(cheminTrace);
  }
}

void TFicheParametresInternet::BtnTesterSMSClick() {
  const bool internet = FTesterAccesInternet ? FTesterAccesInternet() : [] {
    if (TesterSessionCourante(nullptr, nullptr, {}) & TAI_InternetAccessible) return true;
    MessageErreur("L'accès à Internet est impossible à partir de ce poste.", "");
    return false;
  }();
  if (!internet) return;
  try {
    TypeEnteteSMS entete;
    entete.NoClient = "12345";
    entete.NoEtablissement = "1234567A";
    entete.Produit = "ZAV";
    TypeDateSMS echeance{};
    CodeRetourServeurSMS code = CRSS_OK;
    std::string texte;
    std::string titre;
    CreerGestionnaireSMS(FOptionsSMS)->GetDateEcheance(entete, echeance, code, texte, titre);
    MessageInformationTitre(
        "Pour envoyer des SMS, le numéro d'identification de l'établissement doit être "
        "renseigné dans les paramètres de l'identité de l'établissement.",
        "La communication avec le serveur de SMS a pu être établie à partir de ce poste");
  } catch (const std::exception&) {
    MessageErreur("L'envoi de SMS est impossible", "");
  }
}

bool EditerParametresInternet(TypeParametresSmtp& AParametres, TCustomTraceur* ATraceur,
                              bool AAvecUtilisateurComplet) {
  const auto fiche = std::make_unique<TFicheParametresInternet>();
  fiche->Afficher(AParametres);
  fiche->SetTraceur(ATraceur);
  fiche->SetAvecUtilisateurComplet(AAvecUtilisateurComplet);
  if (QScreen* ecran = QApplication::primaryScreen())
    fiche->move(ecran->availableGeometry().center() - fiche->rect().center());
  if (fiche->ShowModal() != 1) return false;
  AParametres = fiche->Lire();
  return true;
}

}  // namespace calvane
