// The page of the machine's default HTTP proxy.

#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <filesystem>

#include "admin/parametressysteme/FrameConfigAdminWindows.h"
#include "foundation/objet/ServicesApplication.h"
#include "foundation/texte/Format.h"
#include "foundation/texte/Traceur.h"
#include "platform/erreurs/Exception.h"
#include "platform/mainloop/BouclePrincipale.h"
#include "platform/processus/Processus.h"
#include "shared/application/InformationApplication.h"
#include "shared/messages/I_MessageSimple.h"
#include "shared/systeme/ConfigAdminWindows.h"
#include "ui/controls/InstanciateurPatienceSkin.h"
#include "ui/controls/QSEcranPatience.h"
#include "ui/controls/QSSkinCheckBox.h"
#include "ui/controls/QSbsSkinBoxCtrls.h"
#include "ui/controls/QSbsSkinCtrls.h"
#include "ui/controls/QSbsSkinTabs.h"

namespace calvane {

void TFrameConfigAdminWindows::CreerPageProxy() {
  auto* disposition = new QVBoxLayout(FOngletProxy);
  auto* explication = new QLabel(
      "Vous pouvez définir ici un serveur proxy pour l'accès à internet depuis cet "
      "ordinateur.\nAttention ! Les modifications effectuées ici affectent d'autres programmes "
      "sur cet ordinateur.",
      FOngletProxy);
  explication->setWordWrap(true);
  disposition->addWidget(explication);
  // Holds every proxy control, so that LireProxy can disable them together when the settings
  // cannot be read.
  FPanelProxy = new QWidget(FOngletProxy);
  FPanelProxy->setFixedSize(769, 163);
  auto* dispositionPanel = new QVBoxLayout(FPanelProxy);
  dispositionPanel->setContentsMargins(10, 10, 10, 10);
  FCbAccesDirect = new TQSSkinCheckBox(FPanelProxy);
  FCbAccesDirect->SetCaption(QStringLiteral("Accéder à Internet directement"));
  FCbAccesDirect->setMinimumSize(FCbAccesDirect->size());
  dispositionPanel->addWidget(FCbAccesDirect, 0, Qt::AlignLeft);
  // A panel of its own for the two fields, so that ticking direct access greys them both without
  // touching the buttons.
  FPanelWinHttpConfig = new QWidget(FPanelProxy);
  auto* formulaire = new QFormLayout(FPanelWinHttpConfig);
  FEdProxy = new TQSbsSkinEdit(FPanelWinHttpConfig);
  FEdProxy->setFixedWidth(406);
  FEdProxyBypass = new TQSbsSkinEdit(FPanelWinHttpConfig);
  FEdProxyBypass->setFixedWidth(406);
  formulaire->addRow("Serveur proxy :", FEdProxy);
  formulaire->addRow("Ne pas utiliser de proxy pour les adresses commençant par :", FEdProxyBypass);
  dispositionPanel->addWidget(FPanelWinHttpConfig);
  FBtnModifierProxy = CreerBouton(QStringLiteral("Enregistrer la configuration"), FPanelProxy,
                                  [this] { ModifierConfigWinHttp(); });
  dispositionPanel->addWidget(FBtnModifierProxy);
  FBtnTesterConnexion = CreerBouton(QStringLiteral("Tester la configuration"), FPanelProxy,
                                    [this] { TesterConnexionInternet(); });
  dispositionPanel->addWidget(FBtnTesterConnexion);
  disposition->addWidget(FPanelProxy);
  disposition->addStretch(1);
  FCbAccesDirect->OnClick = [this](QObject*) {
    FPanelWinHttpConfig->setEnabled(!FCbAccesDirect->Checked());
  };
}

void TFrameConfigAdminWindows::AfficherProxy(const TypeInfoProxyHttp& AInfo) {
  // Kind 1 is direct access; any other kind leaves the box unticked and the two fields tell the
  // rest.
  FCbAccesDirect->SetChecked(AInfo.GenreConfig == 1);
  FEdProxy->setText(QString::fromStdString(AInfo.ServeurProxy));
  FEdProxyBypass->setText(QString::fromStdString(AInfo.PasDeProxyPour));
}

// Turns the page into settings without saving them. With the box ticked, the answer is kind 1 with
// the proxy fields left at their defaults, whatever text is still typed in. Unticked, a server
// such as "proxy:8080" gives kind 3 with that server and the exceptions. An empty server raises,
// so callers must be ready to catch.
TypeInfoProxyHttp TFrameConfigAdminWindows::LireProxySaisi() const {
  TypeInfoProxyHttp info;
  if (FCbAccesDirect->Checked()) {
    info.GenreConfig = 1;
    return info;
  }
  if (FEdProxy->text().isEmpty()) throw Exception("Le serveur proxy n'est pas spécifié.");
  info.GenreConfig = 3;
  info.ServeurProxy = FEdProxy->text().toStdString();
  info.PasDeProxyPour = FEdProxyBypass->text().toStdString();
  return info;
}

void TFrameConfigAdminWindows::ModifierConfigWinHttp() {
  try {
    EcrireProxyWinHttp(LireProxySaisi());
  } catch (const std::exception& erreur) {
    MessageErreur(erreur.what(), {});
  }
  // Runs after a failure too: the page goes back to what the machine really holds, and unsaved
  // entries are replaced.
  Rafraichir();
}

namespace {

bool ControleEtAltSeuls() {
  // An equality and not a mask test: Ctrl, Alt and Shift together do not count.
  return QGuiApplication::queryKeyboardModifiers() == (Qt::ControlModifier | Qt::AltModifier);
}

}  // namespace

// Tests first with the displayed settings, saved or not. If the internet cannot be reached, an
// administrator may be offered settings found by a search; otherwise advice is shown and the test
// ends. When access works, or after found settings were accepted, a second test looks at one
// particular site.
void TFrameConfigAdminWindows::TesterConnexionInternet() {
  const TRef<IInformationApplication> information = InformationApplication();
  // Without application information the name is empty and the messages simply lack it.
  const std::string nom = information ? information->NomComplet() : std::string();
  const std::string executable = std::filesystem::path(CheminExecutable()).filename().string();
  TRef<IAttenteRetourAsynchrone> attente;
  // Stays null when there is no main loop or when the call comes from another thread.
  if (TServicesApplication::Boucle() && TServicesApplication::Boucle()->EstThreadPrincipal())
    attente = CreerAttenteRetourAsynchrone(*TServicesApplication::Boucle());
  const TypeSitesTestAccesInternet& sites = FEnvironnement.Sites;
  // The wait window tells which settings and which site are tried; it closes on every way out.
  const TRef<IInstanciateurProgression> instanciateur = InstanciateurPatienceProgramme();
  const TRef<IProgression> patience =
      instanciateur ? instanciateur->CreerProgression(nom, {QSPOInfinie}) : nullptr;
  if (patience) patience->Afficher();
  // Its destructor does the closing work on each return and after the catch block, since fin is
  // declared outside the try. The order matters: the trace is released before its file is opened,
  // and the wait window is hidden before the other program appears.
  struct TFin {
    TRef<IProgression> FPatience;
    std::unique_ptr<TCustomTraceur> FTrace;
    std::string FFichierTrace;
    std::function<void(const std::string&)> FOuvrir;
    ~TFin() {
      FTrace.reset();
      if (FPatience && FPatience->GetVisible()) FPatience->Masquer();
      if (!FFichierTrace.empty()) FOuvrir(FFichierTrace);
    }
  } fin{patience,
        nullptr,
        {},
        FEnvironnement.OuvrirTraceTest ? FEnvironnement.OuvrirTraceTest : OuvrirDocument};
  // Null when there is no wait window; patience keeps the ownership.
  IProgression* progression = patience.get();
  try {
    // Ctrl and Alt held: the whole test is written to a trace that opens at the end.
    if (FEnvironnement.TraceTestDemandee ? FEnvironnement.TraceTestDemandee()
                                         : ControleEtAltSeuls()) {
      const std::filesystem::path dossier =
          FEnvironnement.DossierTemporaire.empty()
              ? std::filesystem::temp_directory_path()
              : std::filesystem::path(FEnvironnement.DossierTemporaire);
      const std::string fichier = (dossier / "TestParametresInternet.log").string();
      std::error_code inutile;
      // Removes the trace of an earlier test. The error code is ignored on purpose: a file that
      // does not exist must not stop the test.
      std::filesystem::remove(fichier, inutile);
      fin.FTrace = std::make_unique<TCustomTraceur>(fichier);
      fin.FTrace->SetAvecDateEtHeure(true);
      // Set only after the tracer was built, so that a failed construction leaves nothing to open
      // at the end.
      fin.FFichierTrace = fichier;
    }
    TCustomTraceur* trace = fin.FTrace.get();
    const uint8_t resultat =
        TesterParametres(LireProxySaisi(), "Tests avec les paramètres affichés", attente, true,
                         nullptr, trace, sites, progression);
    // The result is a set of flags: this one decides whether to look for other settings,
    // TAI_NomResolu chooses the advice further down.
    if (!(resultat & TAI_InternetAccessible)) {
      TypeInfoProxyHttp trouves;
      // The search runs for an administrator only, as the condition stops at the first false term;
      // other users go straight to the advice.
      if (EstAdministrateur() && ChercherParametresProxy(trouves, attente, DossierProfilsFirefox(),
                                                         trace, sites, true, progression)) {
        if (MessageQuestion(Formater("%s ne parvient pas à accéder à internet mais des paramètres "
                                     "de proxy corrigeant cela ont été trouvés.\r\nVoulez-vous "
                                     "les appliquer ?",
                                     {nom}),
                            {}) != KReponseOui)
          return;
        if (trouves.GenreConfig != 0) {
          // Displaying the settings is more than cosmetic: the second test takes its parameters
          // from the page through LireProxySaisi, so it uses the ones just found.
          AfficherProxy(trouves);
          EcrireProxyWinHttp(trouves);
        } else {
          // Kind 0 carries nothing to write; the page is filled again from the machine's settings,
          // which the second test then uses.
          LireProxy();
        }
      } else {
        // If the site's name was resolved, the advice is about proxy, firewall and updates; if
        // not, about the DNS server, quoting the host that was tried.
        const std::string conseil =
            (resultat & TAI_NomResolu)
                ? Formater(
                      "- Vérifiez que toutes les mises à jour Windows sont appliquées, y compris "
                      "les mises à jour facultatives comme la mise à jour des certificats "
                      "racines.\r\n\r\n- Vérifiez les paramètres de proxy depuis le menu "
                      "\"Assistance > Administration des paramètres Windows ...\".\r\n\r\n- "
                      "Vérifiez que votre anti-virus ne bloque pas le processus %0:s.\r\n\r\n- "
                      "Vérifiez que le pare-feu de votre ordinateur autorise le processus %0:s à "
                      "utiliser les ports http (80) et https (443).\r\n\r\n- Le cas échéant, "
                      "vérifiez que le pare-feu de votre réseau ne filtre pas ce qui transite par "
                      "les ports http (80) et https (443).",
                      {executable})
                : Formater(
                      "Votre serveur DNS ne connaît pas l'adresse %s.\r\nVeuillez contacter "
                      "votre administrateur réseau.",
                      {sites.SiteEditeur.Hote});
        MessageErreur(conseil, Formater("%s ne parvient pas à accéder à internet.", {nom}));
        return;
      }
    }
    TResultatAccesReelSite site;
    // The page is read again, because its settings may have changed since the first test.
    TesterParametres(LireProxySaisi(), "Tests spécifiques sur le site Quelm-Sorbalint", attente,
                     false, &site, nullptr, sites, progression);
    if (site.SiteAccessible())
      MessageInformation(Formater("%s parvient à accéder à internet.", {nom}));
    else
      MessageErreur(Formater("%s parvient à accéder à internet, mais a des problèmes d'accès au "
                             "site d'Quelm-Sorbalint.\r\n\r\nDétails techniques :\r\n%s",
                             {nom, site.GetDetails()}),
                    {});
  } catch (const std::exception& erreur) {
    MessageErreur(erreur.what(), {});
  }
}

// A failed reading is silent: it greys the whole panel, and the fields keep what they had if the
// failure came before AfficherProxy. The next successful reading enables the panel again.
void TFrameConfigAdminWindows::LireProxy() {
  try {
    TypeInfoProxyHttp info;
    LireProxyWinHttp(info);
    AfficherProxy(info);
    FPanelProxy->setEnabled(true);
  } catch (const std::exception&) {
    FPanelProxy->setEnabled(false);
  }
}

}  // namespace calvane
