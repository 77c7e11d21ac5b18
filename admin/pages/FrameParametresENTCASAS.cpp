#include "admin/pages/FrameParametresENTCASAS.h"

#include <QApplication>
#include <QGridLayout>
#include <QScreen>
#include <QVBoxLayout>
#include <memory>

#include "admin/pages/FicheConfigClientCasAS.h"
#include "admin/serveurs/GestionServeurAdministreServeurHttpCalvane.h"
#include "shared/messages/I_MessageSimple.h"
#include "ui/controls/QSGroupBox.h"
#include "ui/controls/QSSkinCheckBox.h"
#include "ui/controls/QSSkinRadioButton.h"
#include "ui/controls/QSbsSkinBoxCtrls.h"
#include "ui/controls/QSbsSkinCtrls.h"

namespace calvane {

namespace {

constexpr const char* KParamUrlBaseBrisquel = "/calvane.ruz/cas";
constexpr const char* KTitreUrlInvalide = "L'URL saisie n'est pas valide";

std::string MajusculesCas(std::string ATexte) {
  for (char& c : ATexte) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return ATexte;
}

bool FinitParMajuscules(const std::string& ATexte, const std::string& AFin) {
  const std::string texte = MajusculesCas(ATexte);
  const std::string fin = MajusculesCas(AFin);
  return texte.size() >= fin.size() && texte.compare(texte.size() - fin.size(), fin.size(), fin) == 0;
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

void LierClic(TQSbsSkinEdit* AEdit, std::function<void()> AClic) {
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

  FGroupBoxAuthentification = new TQSSkinGroupBox(this);
  FGroupBoxAuthentification->SetCaption(QStringLiteral("Paramètres pour l'authentification"));
  auto* grilleAuth = new QGridLayout(FGroupBoxAuthentification);
  grilleAuth->setContentsMargins(8, 20, 8, 8);
  grilleAuth->addWidget(new QLabel(QStringLiteral("URL publique de CALVANE.ruz :")), 0, 0);
  FEdUrlPublique = EditCas(FGroupBoxAuthentification, true);
  grilleAuth->addWidget(FEdUrlPublique, 0, 1);
  grilleAuth->addWidget(new QLabel(QStringLiteral("URL à communiquer au socle ENT :")), 1, 0);
  FEdConfigServeurCas = EditCas(FGroupBoxAuthentification, true);
  grilleAuth->addWidget(FEdConfigServeurCas, 1, 1);
  FCbLoginDirect = new TQSSkinCheckBox(FGroupBoxAuthentification);
  FCbLoginDirect->SetCaption(QStringLiteral(
      "Autoriser l'authentification directe par CALVANE.ruz. URL à communiquer aux utilisateurs "
      "de CALVANE pour une connexion directe :"));
  FCbLoginDirect->OnClick = [this](QObject*) { SurModificationParametre(); };
  grilleAuth->addWidget(FCbLoginDirect, 2, 0, 1, 2);
  FEdUrlLoginDirect = EditCas(FGroupBoxAuthentification, true);
  grilleAuth->addWidget(FEdUrlLoginDirect, 3, 1);
  Disposition().addWidget(FGroupBoxAuthentification);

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
  FRbConfigStd->OnClick = [this](QObject*) { rbConfigStdClick(); };
  FRbConfigPerso->OnClick = [this](QObject*) { rbConfigStdClick(); };
  auto* radios = new QHBoxLayout();
  radios->addWidget(FRbConfigStd);
  radios->addWidget(FRbConfigPerso);
  dispositionCas->addLayout(radios);

  FPanelURLCasStd = new QWidget(FGroupBoxCAS);
  auto* grilleStd = new QGridLayout(FPanelURLCasStd);
  grilleStd->setContentsMargins(0, 0, 0, 0);
  FEdUrlServeurCas = EditCas(FPanelURLCasStd, false);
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
  FEdUrlLoginCas = EditCas(FPanelURLCasPerso, false);
  FEdUrlValidationCas = EditCas(FPanelURLCasPerso, false);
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

  FBtnTester = new TQSbsSkinButton(this);
  FBtnTester->SetCaption(QStringLiteral("Tester l'authentification par le serveur CAS"));
  FBtnTester->setFixedSize(
      TQSbsSkinButton::LargeurIdeale(FBtnTester->font(), FBtnTester->Caption()), 23);
  Disposition().addWidget(FBtnTester, 0, Qt::AlignRight);
  FLbEditionImpossible = new QLabel(
      QStringLiteral("Le serveur est publié : les paramètres ne peuvent pas être modifiés."), this);
  Disposition().addWidget(FLbEditionImpossible);
  Disposition().addStretch();

  Afficher(FPublication.ParametresIntegrationENT().ParamAuthCas);
  AfficherConfiguration();
  Actualiser();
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
  FEdUrlServeurCas->setText(QString::fromStdString(AParam.UrlServeurCas));
  FEdUrlLoginCas->setText(
      QString::fromStdString(AParam.UrlLoginCas.empty() ? "/login" : AParam.UrlLoginCas));
  FEdUrlValidationCas->setText(QString::fromStdString(
      AParam.UrlValidationCas.empty() ? "/samlValidate" : AParam.UrlValidationCas));
  FSaisieActive = true;
  SurModificationParametre();
}

TypeParamAuthCas TFrameParametresENTCASAS::LireParametres() const {
  TypeParamAuthCas parametres = FParamAuthCas;
  parametres.LoginDirect = FCbLoginDirect->Checked();
  parametres.ConfigStandard = FRbConfigStd->Checked();
  parametres.UrlServeurCas = FEdUrlServeurCas->text().toStdString();
  parametres.UrlLoginCas = FEdUrlLoginCas->text().toStdString();
  parametres.UrlValidationCas = FEdUrlValidationCas->text().toStdString();
  if (FPublication.ParametresIntegrationENT().ActiverServeurBrisquel)
    parametres.Corriger(KParamUrlBaseBrisquel, "");
  else
    parametres.Corriger("", FPublication.ParametresPublication().AdressePublique);
  return parametres;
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
  FParamAuthCas = parametres;
  FPublication.SetParamAuthCas(parametres);
}

void TFrameParametresENTCASAS::AfficherConfiguration() {
  FPanelURLCasStd->setVisible(FRbConfigStd->Checked());
  FPanelURLCasPerso->setVisible(!FRbConfigStd->Checked());
}

void TFrameParametresENTCASAS::rbConfigStdClick() {
  SurModificationParametre();
  AfficherConfiguration();
}

void TFrameParametresENTCASAS::ActualiserEtatEdition(bool APublie) {
  const bool active = FPublication.ParametresIntegrationENT().ParamAuthCas.ActiverAuth;
  const bool modifiable = !APublie && active;
  for (QWidget* controle : std::initializer_list<QWidget*>{
           FBtnConfigClientCas, &btnDesactivation(), FGroupBoxAuthentification, FGroupBoxCAS})
    controle->setEnabled(modifiable);
  FEdUrlPublique->setEnabled(modifiable &&
                             FPublication.ParametresIntegrationENT().ActiverServeurBrisquel);
  FBtnTester->setEnabled(APublie && active);
  FLbEditionImpossible->setVisible(APublie);
}

void TFrameParametresENTCASAS::SaisirUrl(TQSbsSkinEdit& AChamp, const std::string& AVide) {
  if (FSaisieEnCours || !AChamp.isEnabled()) return;
  FSaisieEnCours = true;
  std::string texte = AChamp.text().toStdString();
  const bool valide = FSaisie(AChamp, texte, 0);
  FSaisieEnCours = false;
  if (!valide) return;
  if (texte.empty()) texte = AVide;
  AChamp.setText(QString::fromStdString(texte));
  SurModification(false);
}

void TFrameParametresENTCASAS::edUrlServeurCasMouseUp() {
  SaisirUrl(*FEdUrlServeurCas, "");
  const std::string texte = FEdUrlServeurCas->text().toStdString();
  if (!texte.empty() && !MajusculesCas(texte).starts_with("HTTP"))
    MessageErreur("Elle doit impérativement commencer par \"https://\" ou \"http://\"",
                  KTitreUrlInvalide);
}

void TFrameParametresENTCASAS::edUrlLoginCasMouseUp() {
  SaisirUrl(*FEdUrlLoginCas, "/login");
  const std::string texte = FEdUrlLoginCas->text().toStdString();
  if (texte != "/login" && (!MajusculesCas(texte).starts_with("HTTP") ||
                            !FinitParMajuscules(texte, "LOGIN")))
    MessageErreur("Elle doit impérativement : \r\n - commencer par \"https://\" ou \"http://\"\r\n"
                  " - se terminer par \"/login\"",
                  KTitreUrlInvalide);
}

void TFrameParametresENTCASAS::edUrlValidationCasMouseUp() {
  SaisirUrl(*FEdUrlValidationCas, "/samlValidate");
  const std::string texte = FEdUrlValidationCas->text().toStdString();
  const bool fin = FinitParMajuscules(texte, "samlValidate") ||
                   FinitParMajuscules(texte, "serviceValidate") ||
                   FinitParMajuscules(texte, "proxyValidate");
  if (texte != "/samlValidate" && (!MajusculesCas(texte).starts_with("HTTP") || !fin))
    MessageErreur("Elle doit impérativement : \r\n - commencer par \"https://\" ou \"http://\"\r\n"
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
  if (integration.ActiverServeurBrisquel)
    parametres.Corriger(KParamUrlBaseBrisquel, "");
  else
    parametres.Corriger("", FPublication.ParametresPublication().AdressePublique);
  FPublication.SetParamAuthCas(parametres);
  Afficher(parametres);
  FPublication.ModifierInfosCASBase(fiche->GetCodeEtablissement(), fiche->GetInfoExport());
  FGestion.ForcerActualisation(true);
}

void TFrameParametresENTCASAS::btnDesactivationClick() {
  SurModification(true);
  Actualiser();
  if (OnDesactivation) OnDesactivation();
}

}  // namespace calvane
