/*
 * Builds the four-page settings widget and carries out a settings request on it. The constructor
 * opens the HTTP configuration, creates the pages, locks the editing controls for a
 * non-administrator, and only then reads the machine's state. Appliquer comes afterwards: it
 * stores the request in FParametres, shows the pages asked for and runs the requested changes one
 * after the other. Its messages go through SignalerMessage, which defers them to the event loop.
 * The stored request serves again at closing time, when ConfirmerFermeture looks for the
 * certificate binding of the reserved prefix.
 */
#include "admin/parametressysteme/FrameConfigAdminWindows.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QVBoxLayout>
#include <filesystem>

#include "foundation/texte/Format.h"
#include "platform/erreurs/Exception.h"
#include "shared/internet/SessionWinHttp.h"
#include "shared/messages/I_MessageSimple.h"
#include "shared/systeme/ConfigAdminWindows.h"
#include "ui/controls/QSSkinCheckBox.h"
#include "ui/controls/QSbsSkinBoxCtrls.h"
#include "ui/controls/QSbsSkinCtrls.h"
#include "ui/controls/QSbsSkinTabs.h"

namespace calvane {

TFrameConfigAdminWindows::TFrameConfigAdminWindows(
    QWidget* AParent, TypeEnvironnementConfigAdminWindows AEnvironnement)
    : QWidget(AParent), FEnvironnement(std::move(AEnvironnement)) {
  // Refused before any widget exists. The bindings page relies on it: its button caption and its
  // creation code assume at least one protocol.
  if (!FEnvironnement.IPV4Actif && !FEnvironnement.IPV6Actif)
    throw Exception("Aucun des deux protocoles IP V4 et IP V6 n'est activé sur ce poste");
  resize(798, 592);
  FAdminConfigHttp = std::make_unique<TAdminConfigHttp>(FEnvironnement.FichierConfigHttp);
  // Filled before the pages are created, because they take their column headers from it by index:
  // the bindings table uses entries 2, 3 and 4.
  FTitresColonnes = {"Préfixe d'URL", "Autorisations", "Version du protocole",
                     "Masque réseau", "Certificat",    "Nom",
                     "État",          "Démarrage"};
  auto* disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(0, 0, 0, 0);
  FOnglets = new TQSbsSkinPageControl(this);
  disposition->addWidget(FOnglets, 1);
  FOngletReservations = FOnglets->AjouterPage("Préfixes d'URL réservés");
  FOngletLiaisons = FOnglets->AjouterPage("Liaisons avec les certificats");
  FOngletProxy = FOnglets->AjouterPage("Proxy HTTP");
  FOngletServices = FOnglets->AjouterPage("Services Windows");
  CreerPageReservations();
  CreerPageLiaisons();
  CreerPageProxy();
  CreerPageServices();
  auto* panelBouton = new QWidget(this);
  panelBouton->setFixedHeight(40);
  auto* dispositionBouton = new QHBoxLayout(panelBouton);
  dispositionBouton->addStretch(1);
  FBtnFermer = CreerBouton(QStringLiteral("Fermer"), panelBouton, [this] {
    // When the frame has no enclosing window, window() returns the frame itself and the button
    // does nothing.
    if (QWidget* fenetre = window(); fenetre != this) fenetre->close();
  });
  dispositionBouton->addWidget(FBtnFermer);
  disposition->addWidget(panelBouton);
  // Needs the controls of all the pages, so it comes after their creation.
  if (!FEnvironnement.EstAdministrateur) AppliquerLectureSeule();
  Rafraichir();
}

TFrameConfigAdminWindows::~TFrameConfigAdminWindows() = default;

TQSbsSkinButton* TFrameConfigAdminWindows::CreerBouton(const QString& ACaption, QWidget* AParent,
                                                       std::function<void()> AAction) {
  auto* bouton = new TQSbsSkinButton(AParent);
  bouton->SetCaption(ACaption);
  bouton->setFixedSize(TQSbsSkinButton::LargeurIdeale(bouton->font(), ACaption), 23);
  // The button passes its sender to OnClick; it is dropped here so that actions can be plain
  // functions without arguments.
  bouton->OnClick = [AAction = std::move(AAction)](QObject*) { AAction(); };
  return bouton;
}

// Reads the tab's own flag and not the widget's visibility, so the answer holds even while the
// window is not shown or another page is active.
bool TFrameConfigAdminWindows::PageVisible(const TQSbsSkinTabSheet* APage) const {
  return APage->TabVisible;
}

// Each control is disabled by itself rather than through its panel: Qt keeps an explicitly
// disabled child disabled when its parent is enabled again, which LireProxy does at each
// successful reading. The proxy test button is left usable.
void TFrameConfigAdminWindows::AppliquerLectureSeule() {
  FEdPortTcp->setEnabled(false);
  FBtnCreerLiaisons->setEnabled(false);
  FBtnImport->setEnabled(false);
  FCbAccesDirect->setEnabled(false);
  FEdProxy->setEnabled(false);
  FEdProxyBypass->setEnabled(false);
  FBtnModifierProxy->setEnabled(false);
}

// The changes share one try block: the first exception skips the remaining ones. A failure on the
// folder, for example, means that neither the URL, the proxy nor the service action is handled.
// The page checks after the block run in every case.
bool TFrameConfigAdminWindows::Appliquer(const TypeParamConfigAdminWindows& AParametres) {
  FParametres = AParametres;
  const bool http = FParametres.Affichages.Contient(cawServeurHttp);
  FOngletReservations->TabVisible = http;
  FOngletLiaisons->TabVisible = http;
  FOngletProxy->TabVisible = FParametres.Affichages.Contient(cawProxyWinhttp);
  FOngletServices->TabVisible = FParametres.Affichages.Contient(cawServices);
  FMenuServices->setEnabled(EstAdministrateur() && FParametres.Affichages.Contient(cawServices));
  try {
    AfficherExplicationReservations();
    if (EstAdministrateur() && !FParametres.DossierConfig.empty()) {
      // The folder becomes the asking account's own and opens to nobody else: the machine-wide
      // data it holds is no other local user's business.
      namespace fs = std::filesystem;
      // Both calls report through the same error code instead of throwing, and the second runs
      // only if the first succeeded, so the exception below carries the code of the step that
      // failed.
      std::error_code erreur;
      fs::create_directories(FParametres.DossierConfig, erreur);
      if (!erreur)
        fs::permissions(FParametres.DossierConfig, fs::perms::owner_all, fs::perm_options::replace,
                        erreur);
      if (erreur)
        throw Exception(Formater(
            "Échec de la modification des droits sur le dossier \"%0:s\" (0x%1:.8x) : %2:s",
            {FParametres.DossierConfig, static_cast<uint32_t>(erreur.value()), erreur.message()}));
      SignalerMessage(Formater("Les droits sur le dossier \"%0:s\" ont été modifiés avec succès",
                               {FParametres.DossierConfig}),
                      KGenreMessageInformation);
    }
    if (!FParametres.UrlAReserver.empty()) ReserverUrlDemandee();
    // A kind of 0 means that the request carries no proxy settings.
    if (FParametres.InfoProxyHttp.GenreConfig != 0) {
      if (EstAdministrateur())
        EcrireProxyWinHttp(FParametres.InfoProxyHttp);
      else
        SignalerMessage(
            "Il faut être administrateur Windows pour que les paramètres de proxy HTTP soient "
            "enregistrés définitivement.\r\nLes paramètres s'appliquent toutefois jusqu'à la "
            "fermeture de l'application.",
            KGenreMessageInformation);
    }
    if (EstAdministrateur() && FParametres.ServiceWindows.Action != GASW_Aucune)
      ExecuterActionServiceWindows(FParametres.ServiceWindows, FParametres.ModeSilencieux);
  } catch (const std::exception& erreur) {
    SignalerMessage(erreur.what(), KGenreMessageErreur);
  }
  // Checked after the changes, and the pages are removed from FParametres too, not just hidden: a
  // request for the HTTP pages alone then makes this method answer false.
  if (FParametres.Affichages.Contient(cawServeurHttp) && FAdminConfigHttp->AccesRefuse()) {
    SignalerMessage("Il faut être administrateur Windows pour modifier les réservations d'URL.",
                    KGenreMessageInformation);
    FParametres.Affichages.Exclure(cawServeurHttp);
    FOngletReservations->TabVisible = false;
    FOngletLiaisons->TabVisible = false;
  }
  // Shown only if nothing was signalled before, since the first message wins.
  if (!EstAdministrateur() && !FParametres.Affichages.Vide())
    SignalerMessage(
        "Il faut être administrateur Windows pour modifier ces paramètres, vous ne pourrez que "
        "les consulter.",
        KGenreMessageInformation);
  FOnglets->SetActivePageIndex(0);
  return !FParametres.Affichages.Vide();
}

void TFrameConfigAdminWindows::Rafraichir() {
  // A refused access skips just the two HTTP lists; services and proxy are still read.
  if (!FAdminConfigHttp->AccesRefuse()) {
    LireReservations();
    LireLiaisons();
  }
  ActualiserServices();
  LireProxy();
}

bool TFrameConfigAdminWindows::ModifierPuisRafraichir(const std::function<void()>& AModification) {
  try {
    AModification();
  } catch (const std::exception& erreur) {
    // The lists are read again before the message, so that the page behind it already shows the
    // real state.
    Rafraichir();
    MessageErreur(erreur.what(), {});
    return false;
  }
  Rafraichir();
  return true;
}

void TFrameConfigAdminWindows::SignalerMessage(const std::string& AMessage, int32_t AGenre) {
  // A non-empty text also means that a display is already queued, so at most one is pending.
  if (!FMessageEnAttente.empty()) return;
  FMessageEnAttente = AMessage;
  FGenreMessageEnAttente = AGenre;
  // The frame is the context object: Qt drops the queued call if the frame is destroyed first.
  QMetaObject::invokeMethod(
      this, [this] { AfficherMessageEnAttente(); }, Qt::QueuedConnection);
}

void TFrameConfigAdminWindows::AfficherMessageEnAttente() {
  if (FMessageEnAttente.empty()) return;
  const std::string message = FMessageEnAttente;
  MessageSimple(1, message, {}, FGenreMessageEnAttente, KBoutonsOK, 0, false, true);
  // Cleared only once MessageSimple has returned; until then SignalerMessage ignores newcomers.
  FMessageEnAttente.clear();
}

bool TFrameConfigAdminWindows::ConfirmerFermeture() {
  if (!EstAdministrateur() || FParametres.UrlAReserver.empty()) return true;
  TypeReservationUrl reservation;
  reservation.PrefixeUrl = FParametres.UrlAReserver;
  // The prefix is looked up among the actual reservations; one that is not found, or is not HTTPS,
  // needs no certificate and lets the window close.
  if (!FAdminConfigHttp->ChercherReservationParPrefixe(reservation) ||
      !reservation.PrefixeUrlDecompose.Https)
    return true;
  try {
    FAdminConfigHttp->VerifierLiaisonsCertificatsAveclePort(
        reservation.PrefixeUrlDecompose.PortTcp);
    return true;
  } catch (const std::exception& erreur) {
    if (MessageQuestion(
            std::string(erreur.what()) + "\r\nSouhaitez-vous malgré tout fermer cette fenêtre ?",
            {}) == KReponseOui)
      return true;
    // The user chose to stay: the port is prepared and the bindings page opened, ready for
    // creating the missing binding.
    FEdPortTcp->setValue(reservation.PrefixeUrlDecompose.PortTcp);
    const std::vector<TQSbsSkinTabSheet*> pages = {FOngletReservations, FOngletLiaisons,
                                                   FOngletProxy, FOngletServices};
    // The index counts visible pages only. With the reservations page visible before it, the
    // bindings page is at 1; with that page hidden, at 0.
    int visible = 0;
    for (TQSbsSkinTabSheet* page : pages) {
      if (page == FOngletLiaisons) FOnglets->SetActivePageIndex(visible);
      if (page->TabVisible) ++visible;
    }
    return false;
  }
}

void TFrameConfigAdminWindows::ToucheRelachee(int ATouche) {
  if (ATouche == Qt::Key_F5) Rafraichir();
}

void TFrameConfigAdminWindows::keyReleaseEvent(QKeyEvent* AEvenement) {
  ToucheRelachee(AEvenement->key());
  QWidget::keyReleaseEvent(AEvenement);
}

}  // namespace calvane
