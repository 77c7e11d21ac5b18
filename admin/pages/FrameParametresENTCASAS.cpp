#include "admin/pages/FrameParametresENTCASAS.h"

#include <QApplication>
#include <QGridLayout>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "admin/cas/FicheTestAuthCas.h"
#include "admin/fenetre/SurvieAppelServeur.h"
#include "admin/pages/DessinBouclier.h"
#include "admin/pages/FicheConfigClientCasAS.h"
#include "admin/parametressysteme/AdministrateurWindows.h"
#include "admin/serveurs/GestionServeurAdministreServeurHttpCalvane.h"
#include "foundation/texte/Format.h"
#include "shared/messages/I_MessageSimple.h"
#include "shared/systeme/Type_ParamConfigAdminWindows.h"
#include "ui/controls/QSGroupBox.h"
#include "ui/controls/QSSkinCheckBox.h"
#include "ui/controls/QSSkinRadioButton.h"
#include "ui/controls/QSbsSkinBoxCtrls.h"
#include "ui/controls/QSbsSkinCtrls.h"

namespace calvane {

namespace {

constexpr const char* KParamUrlBaseBrisquel = "/calvane.ruz/cas";
constexpr const char* KTitreUrlInvalide = "L'URL saisie n'est pas valide";
constexpr const char* KConseilHttps =
    "Il est fortement conseillé de passer en mode HTTPS avec l'utilisation d'un vrai certificat "
    "et non un certificat auto-généré qui n'offre aucune garantie de sécurité";
constexpr const char* KToleranceHttp =
    "Le mode HTTP reste possible en phase d'évaluation ou si les utilisateurs n'accèdent pas à "
    "CALVANE.ruz directement mais au travers d'un autre serveur web ou un reverse-proxy qui gère "
    "le mode HTTPS.";

QLabel* Avertissement(const char* ATexte, QWidget* AParent) {
  auto* label = new QLabel(QString::fromUtf8(ATexte), AParent);
  label->setWordWrap(true);
  return label;
}

std::string MajusculesCas(std::string ATexte) {
  for (char& c : ATexte) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return ATexte;
}

bool FinitParMajuscules(const std::string& ATexte, const std::string& AFin) {
  const std::string texte = MajusculesCas(ATexte);
  const std::string fin = MajusculesCas(AFin);
  return texte.size() >= fin.size() &&
         texte.compare(texte.size() - fin.size(), fin.size(), fin) == 0;
}

TQSbsSkinEdit* EditCas(QWidget* AParent, bool ALectureSeule) {
  auto* edit = new TQSbsSkinEdit(AParent);
  edit->setReadOnly(true);
  edit->setFixedHeight(21);
  if (ALectureSeule) edit->setFocusPolicy(Qt::NoFocus);
  return edit;
}

// Opens the in-place entry on a click of the field.
class TFiltreClicUrl : public QObject {
 public:
  TFiltreClicUrl(QObject* AParent, std::function<void()> AClic)
      : QObject(AParent), FClic(std::move(AClic)) {}
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override {
    if (AEvenement->type() == QEvent::MouseButtonRelease) {
      FClic();
      return true;
    }
    return QObject::eventFilter(AObjet, AEvenement);
  }

 private:
  std::function<void()> FClic;
};

// A CAS address field: a panel that looks like an edit, typed into in place.
TQSbsSkinPanelEdit* ChampUrlCas(QWidget* AParent) {
  auto* champ = new TQSbsSkinPanelEdit(AParent);
  champ->setFixedHeight(21);
  return champ;
}

void LierClic(QWidget* AEdit, std::function<void()> AClic) {
  AEdit->installEventFilter(new TFiltreClicUrl(AEdit, std::move(AClic)));
}

}  // namespace

TFrameParametresENTCASAS::TFrameParametresENTCASAS(
    QWidget* AOwner, TGestionServeurAdministreServeurHttpCalvane& AGestion)
    : TFrameCustomParametresENTAS(AOwner, AGestion) {
  setObjectName(QStringLiteral("FrameParametresENTCASAS"));
  Titre().setText(QStringLiteral("Intégration dans un ENT avec CAS"));
  btnDesactivation().SetCaption(QStringLiteral("Désactiver l'intégration dans un ENT avec CAS"));
  Disposition().addWidget(new QLabel(
      QStringLiteral("Paramétrage de l'identification des utilisateurs selon les modalités "
                     "définies par votre ENT"),
      this));
  FBtnConfigClientCas = new TQSbsSkinButton(this);
  FBtnConfigClientCas->SetCaption(QStringLiteral("Identification des utilisateurs ..."));
  FBtnConfigClientCas->setFixedSize(
      TQSbsSkinButton::LargeurIdeale(FBtnConfigClientCas->font(), FBtnConfigClientCas->Caption()),
      23);
  FBtnConfigClientCas->OnClick = [this](QObject*) { btnConfigClientCasClick(); };
  Disposition().addWidget(FBtnConfigClientCas);

  FEstAdministrateur = EstAdministrateurWindows();
  const TypeParametresIntegrationENT& integration = FPublication.ParametresIntegrationENT();
  const bool brisquel = integration.ActiverServeurBrisquel;
  ConstruireGroupeEcoute();

  FGroupBoxAuthentification = new TQSSkinGroupBox(this);
  FGroupBoxAuthentification->SetCaption(QStringLiteral("Paramètres pour l'authentification"));
  auto* colonneAuth = new QVBoxLayout(FGroupBoxAuthentification);
  colonneAuth->setContentsMargins(8, 20, 8, 8);
  auto* pnlURLPublique = new QWidget(FGroupBoxAuthentification);
  auto* grilleAuth = new QGridLayout(pnlURLPublique);
  grilleAuth->setContentsMargins(0, 0, 0, 0);
  grilleAuth->addWidget(new QLabel(QStringLiteral("URL publique de CALVANE.ruz :")), 0, 0);
  FEdUrlPublique = EditCas(pnlURLPublique, true);
  grilleAuth->addWidget(FEdUrlPublique, 0, 1);
  colonneAuth->addWidget(pnlURLPublique);

  FPnlURLCasPerso = new QWidget(FGroupBoxAuthentification);
  FPnlURLCasPerso->setObjectName(QStringLiteral("pnlURLCasPerso"));
  auto* grillePersoClient = new QGridLayout(FPnlURLCasPerso);
  grillePersoClient->setContentsMargins(0, 0, 0, 0);
  grillePersoClient->addWidget(
      Avertissement("Vous pouvez modifier l'adresse du service si les utilisateurs accèdent à "
                    "CALVANE.ruz au travers d'un autre serveur web ou un reverse-proxy.",
                    FPnlURLCasPerso),
      0, 0, 1, 2);
  FCbUrlClientCasExplicite = new TQSSkinCheckBox(FPnlURLCasPerso);
  FCbUrlClientCasExplicite->SetCaption(QStringLiteral("Adresse personnalisée"));
  FCbUrlClientCasExplicite->OnClick = [this](QObject*) { SurModificationParametre(); };
  FCbUrlClientCasExplicite->setMinimumSize(FCbUrlClientCasExplicite->size());
  grillePersoClient->addWidget(FCbUrlClientCasExplicite, 1, 0);
  FEdUrlClientCas = new TQSbsSkinEdit(FPnlURLCasPerso);
  FEdUrlClientCas->setFixedHeight(21);
  QObject::connect(FEdUrlClientCas, &QLineEdit::editingFinished, this,
                   [this] { SurModificationParametre(); });
  grillePersoClient->addWidget(FEdUrlClientCas, 1, 1);
  colonneAuth->addWidget(FPnlURLCasPerso);

  // Without the alternative spaces server the group stays hidden and the addresses for the
  // ENT and the direct login go onto the frame itself.
  QWidget* parentDirect = brisquel ? static_cast<QWidget*>(FGroupBoxAuthentification) : this;
  auto* pnlURLDirect = new QWidget(parentDirect);
  auto* grilleDirect = new QGridLayout(pnlURLDirect);
  grilleDirect->setContentsMargins(brisquel ? 0 : 8, 0, brisquel ? 0 : 8, 0);
  grilleDirect->addWidget(new QLabel(QStringLiteral("URL à communiquer au socle ENT :")), 0, 0);
  FEdConfigServeurCas = EditCas(pnlURLDirect, true);
  grilleDirect->addWidget(FEdConfigServeurCas, 0, 1);
  FCbLoginDirect = new TQSSkinCheckBox(pnlURLDirect);
  FCbLoginDirect->SetCaption(QStringLiteral(
      "Autoriser l'authentification directe par CALVANE.ruz. URL à communiquer aux utilisateurs "
      "de CALVANE pour une connexion directe :"));
  FCbLoginDirect->OnClick = [this](QObject*) { SurModificationParametre(); };
  // The caption is longer than the page is wide: it goes on two lines.
  FCbLoginDirect->SetWordWrap(true);
  FCbLoginDirect->setMinimumHeight(2 * FCbLoginDirect->fontMetrics().height() + 6);
  grilleDirect->addWidget(FCbLoginDirect, 1, 0, 1, 2);
  FEdUrlLoginDirect = EditCas(pnlURLDirect, true);
  grilleDirect->addWidget(FEdUrlLoginDirect, 2, 1);
  if (brisquel)
    colonneAuth->addWidget(pnlURLDirect);
  else
    FGroupBoxAuthentification->hide();
  FPnlURLCasPerso->setVisible(brisquel);
  Disposition().addWidget(FGroupBoxAuthentification);
  if (!brisquel) Disposition().addWidget(pnlURLDirect);

  FPanelAlertHTTPS = new QWidget(this);
  FPanelAlertHTTPS->setObjectName(QStringLiteral("PanelAlertHTTPS"));
  auto* colonneAlerte = new QVBoxLayout(FPanelAlertHTTPS);
  colonneAlerte->addWidget(Avertissement(KConseilHttps, FPanelAlertHTTPS));
  colonneAlerte->addWidget(Avertissement(KToleranceHttp, FPanelAlertHTTPS));
  const std::string& publique = FPublication.ParametresPublication().AdressePublique;
  FPanelAlertHTTPS->setVisible(!brisquel && !MajusculesCas(publique).starts_with("HTTPS"));
  Disposition().addWidget(FPanelAlertHTTPS);

  FGroupBoxCAS = new TQSSkinGroupBox(this);
  FGroupBoxCAS->SetCaption(QStringLiteral("URL du serveur CAS"));
  auto* dispositionCas = new QVBoxLayout(FGroupBoxCAS);
  dispositionCas->setContentsMargins(8, 20, 8, 8);
  FRbConfigStd = new TQSSkinRadioButton(FGroupBoxCAS);
  FRbConfigStd->SetCaption(QStringLiteral("Configuration standard"));
  FRbConfigStd->setToolTip(
      QStringLiteral("La racine de l'URL est la même pour l'authentification et la validation"));
  FRbConfigPerso = new TQSSkinRadioButton(FGroupBoxCAS);
  FRbConfigPerso->SetCaption(QStringLiteral("Configuration personnalisée"));
  FRbConfigPerso->setToolTip(QStringLiteral(
      "Les URL d'authentification et de validation sont différentes (par exemple Toutatice, ...)"));
  FRbConfigStd->setMinimumSize(FRbConfigStd->size());
  FRbConfigPerso->setMinimumSize(FRbConfigPerso->size());
  FRbConfigStd->OnClick = [this](QObject*) { rbConfigStdClick(); };
  FRbConfigPerso->OnClick = [this](QObject*) { rbConfigStdClick(); };
  auto* radios = new QHBoxLayout();
  radios->addWidget(FRbConfigStd);
  radios->addWidget(FRbConfigPerso);
  dispositionCas->addLayout(radios);

  FPanelURLCasStd = new QWidget(FGroupBoxCAS);
  auto* grilleStd = new QGridLayout(FPanelURLCasStd);
  grilleStd->setContentsMargins(0, 0, 0, 0);
  FEdUrlServeurCas = ChampUrlCas(FPanelURLCasStd);
  FEdUrlAuthServeurCas = EditCas(FPanelURLCasStd, true);
  FEdUrlValidServeurCas = EditCas(FPanelURLCasStd, true);
  grilleStd->addWidget(FEdUrlServeurCas, 0, 0, 1, 2);
  grilleStd->addWidget(new QLabel(QStringLiteral("Lien d'authentification :")), 1, 0);
  grilleStd->addWidget(FEdUrlAuthServeurCas, 1, 1);
  grilleStd->addWidget(new QLabel(QStringLiteral("Lien de validation :")), 2, 0);
  grilleStd->addWidget(FEdUrlValidServeurCas, 2, 1);
  dispositionCas->addWidget(FPanelURLCasStd);

  FPanelURLCasPerso = new QWidget(FGroupBoxCAS);
  auto* grillePerso = new QGridLayout(FPanelURLCasPerso);
  grillePerso->setContentsMargins(0, 0, 0, 0);
  FEdUrlLoginCas = ChampUrlCas(FPanelURLCasPerso);
  FEdUrlValidationCas = ChampUrlCas(FPanelURLCasPerso);
  FEdUrlLoginCasComplet = EditCas(FPanelURLCasPerso, true);
  FEdUrlValidationCasComplet = EditCas(FPanelURLCasPerso, true);
  grillePerso->addWidget(new QLabel(QStringLiteral("URL d'authentification :")), 0, 0);
  grillePerso->addWidget(FEdUrlLoginCas, 0, 1);
  grillePerso->addWidget(new QLabel(QStringLiteral("Lien complet :")), 1, 0);
  grillePerso->addWidget(FEdUrlLoginCasComplet, 1, 1);
  grillePerso->addWidget(new QLabel(QStringLiteral("URL de validation :")), 2, 0);
  grillePerso->addWidget(FEdUrlValidationCas, 2, 1);
  grillePerso->addWidget(new QLabel(QStringLiteral("Lien complet :")), 3, 0);
  grillePerso->addWidget(FEdUrlValidationCasComplet, 3, 1);
  dispositionCas->addWidget(FPanelURLCasPerso);
  Disposition().addWidget(FGroupBoxCAS);
  LierClic(FEdUrlServeurCas, [this] { edUrlServeurCasMouseUp(); });
  LierClic(FEdUrlLoginCas, [this] { edUrlLoginCasMouseUp(); });
  LierClic(FEdUrlValidationCas, [this] { edUrlValidationCasMouseUp(); });

  ConstruireTest();
  FLbEditionImpossible = new QLabel(
      QStringLiteral("Le serveur est publié : les paramètres ne peuvent pas être modifiés."), this);
  FLbEditionImpossible->setObjectName(QStringLiteral("lbEditionImpossible"));
  Disposition().addWidget(FLbEditionImpossible);
  Disposition().addStretch();

  Afficher(FPublication.ParametresIntegrationENT().ParamAuthCas);
  AfficherConfiguration();
  Actualiser();
  // As high as what it shows: the page scrolls rather than squeezing the groups.
  setMinimumHeight(Disposition().sizeHint().height());
  Enregistrer();
}

void TFrameParametresENTCASAS::Afficher(const TypeParamAuthCas& AParam) {
  FSaisieActive = false;
  FParamAuthCas = AParam;
  FCbLoginDirect->SetCheckedSilencieux(AParam.LoginDirect);
  FRbConfigStd->SetCheckedSilencieux(AParam.ConfigStandard);
  FRbConfigPerso->SetCheckedSilencieux(!AParam.ConfigStandard);
  FEdUrlPublique->setText(
      QString::fromStdString(FPublication.ParametresPublication().AdressePublique));
  FEdUrlServeurCas->SetTexte(QString::fromStdString(AParam.UrlServeurCas));
  FEdUrlLoginCas->SetTexte(
      QString::fromStdString(AParam.UrlLoginCas.empty() ? "/login" : AParam.UrlLoginCas));
  FEdUrlValidationCas->SetTexte(QString::fromStdString(
      AParam.UrlValidationCas.empty() ? "/samlValidate" : AParam.UrlValidationCas));
  FCbUrlClientCasExplicite->SetCheckedSilencieux(AParam.UrlClientCasExplicite);
  FEdUrlClientCas->setText(QString::fromStdString(AParam.UrlClientCas));
  FSaisieActive = true;
  SurModificationParametre();
}

TypeParamAuthCas TFrameParametresENTCASAS::LireParametres() const {
  TypeParamAuthCas parametres = FParamAuthCas;
  parametres.LoginDirect = FCbLoginDirect->Checked();
  parametres.ConfigStandard = FRbConfigStd->Checked();
  parametres.UrlServeurCas = FEdUrlServeurCas->Texte().toStdString();
  parametres.UrlLoginCas = FEdUrlLoginCas->Texte().toStdString();
  parametres.UrlValidationCas = FEdUrlValidationCas->Texte().toStdString();
  parametres.UrlClientCas = FEdUrlClientCas->text().toStdString();
  parametres.UrlClientCasExplicite = FCbUrlClientCasExplicite->Checked();
  Corriger(parametres);
  return parametres;
}

void TFrameParametresENTCASAS::Corriger(TypeParamAuthCas& AParametres) const {
  if (FPublication.ParametresIntegrationENT().ActiverServeurBrisquel)
    AParametres.Corriger(KParamUrlBaseBrisquel, "");
  else
    AParametres.Corriger("", FPublication.ParametresPublication().AdressePublique);
}

void TFrameParametresENTCASAS::SurModification(bool ADesactivation) {
  if (!FSaisieActive) return;
  TypeParamAuthCas parametres = LireParametres();
  parametres.ActiverAuth = !ADesactivation;
  FBtnConfigClientCas->setEnabled(!ADesactivation && !FPublication.InfosEtat().Publie);
  const QString auth = QString::fromStdString(parametres.GetUrlAuthServeurCas("/"));
  FEdUrlAuthServeurCas->setText(auth);
  FEdUrlLoginCasComplet->setText(auth);
  const QString valid =
      QString::fromStdString(parametres.GetUrlValidServeurCas("/", "/samlValidate?TARGET=", ""));
  FEdUrlValidServeurCas->setText(valid);
  FEdUrlValidationCasComplet->setText(valid);
  const std::string& publique = FPublication.ParametresPublication().AdressePublique;
  FEdConfigServeurCas->setText(QString::fromStdString(parametres.GetConfigServeurCas(publique)));
  FEdUrlLoginDirect->setText(QString::fromStdString(parametres.GetUrlLoginDirect(publique)));
  FEdUrlClientCas->setVisible(parametres.UrlClientCasExplicite);
  // The CAS settings ask for no reservation of their own: the prefix stays empty.
  parametres.GetReservationUrl();
  FBtnReserverUrl->SetCaption(
      QString::fromStdString(Formater("Réserver le préfixe d'URL %s", {std::string()})));
  FParamAuthCas = parametres;
  FPublication.SetParamAuthCas(parametres);
}

void TFrameParametresENTCASAS::AfficherConfiguration() {
  FPanelURLCasStd->setVisible(FRbConfigStd->Checked());
  FPanelURLCasPerso->setVisible(!FRbConfigStd->Checked());
}

void TFrameParametresENTCASAS::rbConfigStdClick() {
  if (!SurvitAAppel(*this, [this] { SurModificationParametre(); })) return;
  AfficherConfiguration();
}

void TFrameParametresENTCASAS::ActualiserEtatEdition(bool APublie) {
  const bool active = FPublication.ParametresIntegrationENT().ParamAuthCas.ActiverAuth;
  const bool modifiable = !APublie && active;
  for (QWidget* controle : std::initializer_list<QWidget*>{
           FBtnConfigClientCas, &btnDesactivation(), FGroupBoxServeurHttp,
           FGroupBoxAuthentification, FGroupBoxCAS, FPnlURLCasPerso, FCbUrlClientCasExplicite,
           FEdUrlClientCas, FEdConfigServeurCas, FCbLoginDirect, FEdUrlLoginDirect})
    controle->setEnabled(modifiable);
  FEdUrlPublique->setEnabled(modifiable &&
                             FPublication.ParametresIntegrationENT().ActiverServeurBrisquel);
  FPanelCASTest->setEnabled(APublie && active);
  FLbEditionImpossible->setVisible(APublie);
}

std::optional<std::string> TFrameParametresENTCASAS::SaisirUrl(TQSbsSkinPanelEdit& AChamp,
                                                               const std::string& AVide) {
  if (FSaisieEnCours || !AChamp.isEnabled()) return std::nullopt;
  FSaisieEnCours = true;
  std::string texte = AChamp.Texte().toStdString();
  const bool valide = FSaisie(AChamp, texte, 0);
  FSaisieEnCours = false;
  if (!valide) return std::nullopt;
  const std::string saisi = texte;
  if (texte.empty()) texte = AVide;
  AChamp.SetTexte(QString::fromStdString(texte));
  SurModification(false);
  return saisi;
}

void TFrameParametresENTCASAS::edUrlServeurCasMouseUp() {
  const std::optional<std::string> saisi = SaisirUrl(*FEdUrlServeurCas, "");
  // Only what was typed is judged: a cancelled entry or an empty one says nothing.
  if (saisi && !saisi->empty() && !MajusculesCas(*saisi).starts_with("HTTP"))
    MessageErreur("Elle doit impérativement commencer par \"https://\" ou \"http://\"",
                  KTitreUrlInvalide);
}

void TFrameParametresENTCASAS::edUrlLoginCasMouseUp() {
  const std::optional<std::string> saisi = SaisirUrl(*FEdUrlLoginCas, "/login");
  if (saisi && !saisi->empty() &&
      (!MajusculesCas(*saisi).starts_with("HTTP") || !FinitParMajuscules(*saisi, "LOGIN")))
    MessageErreur(
        "Elle doit impérativement : \r\n - commencer par \"https://\" ou \"http://\"\r\n"
        " - se terminer par \"/login\"",
        KTitreUrlInvalide);
}

void TFrameParametresENTCASAS::edUrlValidationCasMouseUp() {
  const std::optional<std::string> saisi = SaisirUrl(*FEdUrlValidationCas, "/samlValidate");
  if (!saisi || saisi->empty()) return;
  const bool fin = FinitParMajuscules(*saisi, "samlValidate") ||
                   FinitParMajuscules(*saisi, "serviceValidate") ||
                   FinitParMajuscules(*saisi, "proxyValidate");
  if (!MajusculesCas(*saisi).starts_with("HTTP") || !fin)
    MessageErreur(
        "Elle doit impérativement : \r\n - commencer par \"https://\" ou \"http://\"\r\n"
        " - se terminer par \"/samlValidate\" ou \"/serviceValidate\" ou "
        "\"/proxyValidate\"",
        KTitreUrlInvalide);
}

void TFrameParametresENTCASAS::Actualiser() {
  ActualiserEtatEdition(FPublication.InfosEtat().Publie);
}

void TFrameParametresENTCASAS::btnConfigClientCasClick() {
  const TypeParametresIntegrationENT& integration = FPublication.ParametresIntegrationENT();
  const auto fiche = std::make_unique<TFicheConfigClientCasAS>();
  fiche->SetParametres(LireParametres());
  fiche->SetInfoExport(integration.InfoExportCasIdProduit);
  fiche->SetCodeEtablissement(integration.CodeEtablissement);
  if (QScreen* ecran = QApplication::primaryScreen())
    fiche->move(ecran->availableGeometry().center() - fiche->rect().center());
  const int resultat = FExecuterFiche ? FExecuterFiche(*fiche) : fiche->ShowModal();
  if (resultat != 1) return;
  TypeParamAuthCas parametres = fiche->GetParametres();
  Corriger(parametres);
  if (!SurvitAAppel(*this, [&] { FPublication.SetParamAuthCas(parametres); }) ||
      !SurvitAAppel(*this, [&] { Afficher(parametres); }))
    return;
  if (!SurvitAAppel(*this, [&] {
        FPublication.ModifierInfosCASBase(fiche->GetCodeEtablissement(), fiche->GetInfoExport());
      }))
    return;
  FGestion.ForcerActualisation(true);
}

void TFrameParametresENTCASAS::ConstruireGroupeEcoute() {
  FGroupBoxServeurHttp = new TQSSkinGroupBox(this);
  FGroupBoxServeurHttp->setObjectName(QStringLiteral("GroupBoxServeurHttp"));
  FGroupBoxServeurHttp->SetCaption(QStringLiteral("Paramètres d'écoute"));
  auto* grille = new QGridLayout(FGroupBoxServeurHttp);
  grille->setContentsMargins(8, 20, 8, 8);
  FRbHttps = new TQSSkinRadioButton(FGroupBoxServeurHttp);
  FRbHttps->SetCaption(QStringLiteral("HTTPS (recommandé)"));
  FRbHttp = new TQSSkinRadioButton(FGroupBoxServeurHttp);
  FRbHttp->SetCaption(QStringLiteral("HTTP"));
  FRbHttps->SetCheckedSilencieux(true);
  FRbHttps->setMinimumWidth(std::max(FRbHttps->width(), 150));
  FRbHttp->setMinimumWidth(FRbHttps->minimumWidth());
  FRbHttps->OnClick = [this](QObject*) { rbHttpsClick(); };
  FRbHttp->OnClick = [this](QObject*) { rbHttpClick(); };
  grille->addWidget(FRbHttps, 0, 0);
  grille->addWidget(Avertissement(KConseilHttps, FGroupBoxServeurHttp), 0, 1, 1, 3);
  grille->addWidget(FRbHttp, 1, 0);
  grille->addWidget(Avertissement(KToleranceHttp, FGroupBoxServeurHttp), 1, 1, 1, 3);
  grille->addWidget(new QLabel(QStringLiteral("Port :"), FGroupBoxServeurHttp), 2, 0);
  FEdPortTcp = new TQSbsSkinSpinEdit(FGroupBoxServeurHttp);
  FEdPortTcp->setRange(0, 65535);
  FEdPortTcp->setValue(443);
  QObject::connect(FEdPortTcp, &QSpinBox::valueChanged, this,
                   [this] { SurModificationParametre(); });
  grille->addWidget(FEdPortTcp, 2, 1);
  FBtnReserverUrl = new TQSbsSkinButton(FGroupBoxServeurHttp);
  FBtnReserverUrl->setFixedSize(300, 23);
  FBtnReserverUrl->OnClick = [this](QObject*) { btnReserverUrlClick(); };
  grille->addWidget(FBtnReserverUrl, 2, 2, 1, 2, Qt::AlignRight);
  FGroupBoxServeurHttp->setVisible(FPublication.ParametresIntegrationENT().ActiverServeurBrisquel);
  Disposition().addWidget(FGroupBoxServeurHttp);
}

void TFrameParametresENTCASAS::ConstruireTest() {
  FPanelCASTest = new QWidget(this);
  FPanelCASTest->setObjectName(QStringLiteral("panelCASTest"));
  auto* ligne = new QHBoxLayout(FPanelCASTest);
  ligne->setContentsMargins(0, 0, 10, 0);
  FCbUsurperUrlClientCas = new TQSSkinCheckBox(FPanelCASTest);
  FCbUsurperUrlClientCas->SetCaption(
      QStringLiteral("[Debug] Usurper l'URL de service définie à Adresse personnalisée"));
  FCbUsurperUrlClientCas->setVisible(
      FPublication.ParametresIntegrationENT().PermettreUsurpationUrlClientCas);
  ligne->addWidget(FCbUsurperUrlClientCas);
  ligne->addStretch();
  FBtnTester = new TQSbsSkinButton(FPanelCASTest);
  FBtnTester->SetCaption(QStringLiteral("Tester l'authentification par le serveur CAS"));
  FBtnTester->setFixedSize(
      TQSbsSkinButton::LargeurIdeale(FBtnTester->font(), FBtnTester->Caption()), 23);
  FBtnTester->OnClick = [this](QObject*) { btnTesterClick(); };
  ligne->addWidget(FBtnTester);
  Disposition().addWidget(FPanelCASTest);
  // The reservation asks for the system's rights: the shield says so to a plain user.
  AjouterDessinBouclierSurBoutonPrefixeURL(*FBtnReserverUrl, FEstAdministrateur);
}

void TFrameParametresENTCASAS::rbHttpsClick() {
  const int port = FEdPortTcp->value();
  if (port == 80 || port == 8080 || port == 8081) FEdPortTcp->setValue(443);
  SurModificationParametre();
}

void TFrameParametresENTCASAS::rbHttpClick() {
  if (FEdPortTcp->value() == 443) {
    const TypeParametresIntegrationENT& integration = FPublication.ParametresIntegrationENT();
    if (FPublication.ParametresPublication().PortEcoute != "80")
      FEdPortTcp->setValue(80);
    else
      FEdPortTcp->setValue(integration.ActivationENT && integration.PortPriveWS == "8080" ? 8081
                                                                                          : 8080);
  }
  SurModificationParametre();
}

void TFrameParametresENTCASAS::btnReserverUrlClick() {
  TypeParamConfigAdminWindows requete;
  requete.Affichages.Inclure(cawServeurHttp);
  requete.Titre = "Configuration du serveur HTTP utilisé pour l'authentification avec CAS";
  requete.UrlAReserver.clear();
  FGestion.DemanderConfigAdminWindows(requete);
}

void TFrameParametresENTCASAS::btnTesterClick() {
  const TypeParamAuthCas parametres = LireParametres();
  const auto fiche = std::make_unique<TFicheTestAuthCas>(this->window());
  fiche->SetUrlClientCas(parametres.UrlClientCas);
  if (FCbUsurperUrlClientCas->Checked()) {
    const std::string& publique = FPublication.ParametresPublication().AdressePublique;
    fiche->SetUrlUsurpee(parametres.UrlClientCas == publique ? std::string()
                                                             : parametres.UrlClientCas);
    fiche->SetUrlRemplacement(publique);
  }
  if (FExecuterTest)
    FExecuterTest(*fiche);
  else
    fiche->ShowModal();
}

void TFrameParametresENTCASAS::btnDesactivationClick() {
  if (!SurvitAAppel(*this, [this] { SurModification(true); })) return;
  Actualiser();
  if (OnDesactivation) OnDesactivation();
}

}  // namespace calvane
