#include "admin/cas/FicheTestAuthCas.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QScreen>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>
#include <cstdlib>

#include "foundation/texte/Traceur.h"
#include "shared/messages/I_MessageSimple.h"
#include "ui/controls/QSSkinMemo.h"
#include "ui/controls/QSbsSkinCtrls.h"

namespace calvane {

namespace {

constexpr int KResultatOkTestCas = 1;
constexpr int KResultatAnnulerTestCas = 2;

bool CommenceParSansCasse(const std::string& ATexte, const std::string& APrefixe) {
  if (ATexte.size() < APrefixe.size()) return false;
  for (size_t indice = 0; indice < APrefixe.size(); ++indice)
    if (std::tolower(static_cast<unsigned char>(ATexte[indice])) !=
        std::tolower(static_cast<unsigned char>(APrefixe[indice])))
      return false;
  return true;
}

std::string HexadecimalHuitChiffres(int32_t ACode) {
  char tampon[9];
  std::snprintf(tampon, sizeof tampon, "%.8x", static_cast<uint32_t>(ACode));
  return tampon;
}

}  // namespace

bool NavigateurTropAncien(const std::string& AVersion) {
  const size_t position = AVersion.find("MSIE ");
  if (position == std::string::npos) return false;
  const char* debut = AVersion.c_str() + position + 5;
  char* fin = nullptr;
  const double version = std::strtod(debut, &fin);
  return fin != debut && version < 7;
}

TFicheTestAuthCas::TFicheTestAuthCas(QWidget* AOwner, TypeFabriqueNavigateurTestCas AFabrique)
    : TQSSkinFormArrondie(AOwner) {
  setObjectName(QStringLiteral("FicheTestAuthCas"));
  SetCaption(QStringLiteral("Test d'authentification par un serveur CAS"));
  SetResizeable(true);
  SetFermer(true);
  SetAide(false);
  SetConfiguration(false);
  setMinimumSize(100, 100);
  resize(792, 566);

  auto* disposition = new QVBoxLayout(Client());
  disposition->setContentsMargins(4, 4, 4, 4);
  auto* separateur = new QSplitter(Qt::Vertical, Client());
  separateur->setObjectName(QStringLiteral("Separateur"));
  auto* panelNavigation = new QWidget(separateur);
  panelNavigation->setObjectName(QStringLiteral("PanelNavigation"));
  auto* dispositionNavigation = new QVBoxLayout(panelNavigation);
  dispositionNavigation->setContentsMargins(0, 0, 0, 0);
  FNavigateur =
      AFabrique ? AFabrique(*panelNavigation) : CreerNavigateurWebEngine(*panelNavigation);
  dispositionNavigation->addWidget(&FNavigateur->Controle());

  auto* panelCommandes = new QWidget(separateur);
  panelCommandes->setObjectName(QStringLiteral("PanelCommandes"));
  auto* dispositionCommandes = new QVBoxLayout(panelCommandes);
  dispositionCommandes->setContentsMargins(0, 0, 0, 0);
  FMemoLog = new TQSSkinMemo(panelCommandes);
  FMemoLog->setObjectName(QStringLiteral("MemoLog"));
  FMemoLog->setReadOnly(true);
  FMemoLog->setLineWrapMode(QPlainTextEdit::NoWrap);
  dispositionCommandes->addWidget(FMemoLog, 1);
  auto* panelBoutons = new QHBoxLayout;
  panelBoutons->addStretch();
  FBtnAccueil = new TQSbsSkinButton(panelCommandes);
  FBtnAccueil->SetCaption(QStringLiteral("Accueil"));
  FBtnAccueil->setFixedSize(75, 25);
  FBtnFermer = new TQSbsSkinButton(panelCommandes);
  FBtnFermer->SetCaption(QStringLiteral("Fermer"));
  FBtnFermer->SetDefault(true);
  FBtnFermer->setFixedSize(75, 25);
  panelBoutons->addWidget(FBtnAccueil);
  panelBoutons->addWidget(FBtnFermer);
  dispositionCommandes->addLayout(panelBoutons);
  separateur->setStretchFactor(0, 3);
  separateur->setStretchFactor(1, 1);
  separateur->setSizes({390, 140});
  disposition->addWidget(separateur);

  FBtnAccueil->OnClick = [this](QObject*) { btnAccueilClick(); };
  FBtnFermer->OnClick = [this](QObject*) { btnFermerClick(); };
  FNavigateur->AvantNavigation = [this](const std::string& AUrl) { return AvantNavigation(AUrl); };
  FNavigateur->FinNavigation = [this](const std::string& AUrl) { FinNavigation(AUrl); };
  FNavigateur->ErreurNavigation = [this](const std::string& AUrl, int32_t ACode,
                                         const std::string& ATexte) {
    ErreurNavigation(AUrl, ACode, ATexte);
  };
  if (QScreen* ecran = QApplication::primaryScreen())
    move(ecran->availableGeometry().center() - rect().center());
}

TFicheTestAuthCas::~TFicheTestAuthCas() {
  if (FNavigateur) FNavigateur->Deconnecter();
}

void TFicheTestAuthCas::changeEvent(QEvent* AEvenement) {
  TQSSkinFormArrondie::changeEvent(AEvenement);
  if (AEvenement->type() == QEvent::ActivationChange && isActiveWindow())
    QSSkinFormArrondieActivate();
}

void TFicheTestAuthCas::closeEvent(QCloseEvent* AEvenement) {
  FNavigateur->Deconnecter();
  TQSSkinFormArrondie::closeEvent(AEvenement);
}

void TFicheTestAuthCas::QSSkinFormArrondieActivate() {
  QTimer::singleShot(0, this, [this] { Demarrer(); });
}

void TFicheTestAuthCas::Demarrer() {
  if (!FJournal) {
    FJournal = std::make_unique<TCustomTraceur>();
    FJournal->SetOnTraceChangeEvent([this](TCustomTraceur&, const std::string& ALigne) {
      std::string ligne = ALigne;
      while (!ligne.empty() && (ligne.back() == '\n' || ligne.back() == '\r')) ligne.pop_back();
      FMemoLog->appendPlainText(QString::fromStdString(ligne));
    });
  }
  btnAccueilClick();
}

void TFicheTestAuthCas::btnAccueilClick() {
  FNavigateur->Naviguer(FUrlClientCas + "?testcas=accueil");
}

void TFicheTestAuthCas::btnFermerClick() {
  SetModalResult(KResultatOkTestCas);
}

void TFicheTestAuthCas::Journaliser(const std::string& ALigne) {
  if (FJournal) FJournal->TracerChaine(ALigne);
}

bool TFicheTestAuthCas::AvantNavigation(const std::string& AUrl) {
  if (!FUrlUsurpee.empty() && CommenceParSansCasse(AUrl, FUrlUsurpee)) {
    Journaliser("-- Usurpation de " + AUrl);
    FNavigateur->Arreter();
    const std::string remplacee = FUrlRemplacement + AUrl.substr(FUrlUsurpee.size());
    // Not inside the browser's own question: the cancelled navigation ends first.
    QTimer::singleShot(0, this, [this, remplacee] { FNavigateur->Naviguer(remplacee); });
    return true;
  }
  if (FChargementEnCours) {
    Journaliser("== Redirection vers " + AUrl);
  } else {
    Journaliser(">> Début du chargement de " + AUrl);
    FChargementEnCours = true;
  }
  return false;
}

void TFicheTestAuthCas::FinNavigation(const std::string& AUrl) {
  FChargementEnCours = false;
  Journaliser("<< Fin du chargement de " + AUrl);
  VerifierNavigateur();
}

void TFicheTestAuthCas::ErreurNavigation(const std::string& AUrl, int32_t ACode,
                                         const std::string& ATexte) {
  FChargementEnCours = false;
  Journaliser("== Erreur au chargement de " + AUrl + " : " + ATexte + " (" +
              HexadecimalHuitChiffres(ACode) + ")");
  VerifierNavigateur();
}

void TFicheTestAuthCas::VerifierNavigateur() {
  if (FNavigateurVerifie || FVerificationEnCours) return;
  FVerificationEnCours = true;
  FNavigateur->LireNavigateur([this](const std::string& AVersion, bool ACookies) {
    FVerificationEnCours = false;
    if (FNavigateurVerifie) return;
    FNavigateurVerifie = true;
    Journaliser("Version du navigateur : " + AVersion);
    if (NavigateurTropAncien(AVersion))
      QTimer::singleShot(
          0, this, [this] { Abandonner("Ce test nécessite Internet Explorer 7 ou supérieur"); });
    else if (!ACookies)
      QTimer::singleShot(0, this, [this] {
        Abandonner("Ce test nécessite que les coockies soient activés dans Internet Explorer");
      });
  });
}

void TFicheTestAuthCas::Abandonner(const std::string& AMessage) {
  MessageInformation(AMessage);
  SetModalResult(KResultatAnnulerTestCas);
}

}  // namespace calvane
