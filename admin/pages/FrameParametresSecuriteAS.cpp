/*
 * Builds the security settings page of an administered web server and keeps it in step with that
 * server. Actualiser copies the settings held by FSecurite into the controls, while the handlers
 * send a user's change to FSecurite and then force a refresh, so what is shown comes back from the
 * settings and not from the click. A call to the server may outlast the page, so these calls go
 * through SurvitAAppel and no member is touched once it returns false. The list of addresses is
 * drawn from FAdresses, a copy renewed at each refresh, and can be edited only while the server is
 * not publishing.
 */
#include "admin/pages/FrameParametresSecuriteAS.h"

#include <QEvent>
#include <QGridLayout>
#include <QMenu>
#include <QVBoxLayout>
#include <algorithm>

#include "admin/fenetre/SurvieAppelServeur.h"
#include "admin/serveurs/GestionServeurAdministreServeurHttpCalvane.h"
#include "foundation/texte/Format.h"
#include "shared/messages/I_MessageSimple.h"
#include "shared/reseau/QSIPAddress.h"
#include "ui/controls/QSEcranPatience.h"
#include "ui/controls/QSGroupBox.h"
#include "ui/controls/QSSkinCheckBoxGroupBox.h"
#include "ui/controls/QSbsSkinBoxCtrls.h"
#include "ui/controls/QSbsSkinCtrls.h"
#include "ui/formes/QSSkinPanelTitre.h"
#include "ui/listes/CanevasQt.h"
#include "ui/listes/QSSkinListe.h"
#include "ui/listes/ZavStringList.h"

namespace calvane {

namespace {

// Step of the inactivity list, used both ways: position p stands for 15 * p + 15 minutes, so
// position 0 is 15 and position 7 is 120.
constexpr int32_t KMinutesParPosition = 15;
// Number of attempts offered by the first item; position and value differ by this offset.
constexpr int32_t KTentativesMinimum = 2;
const char* const KHintSuppression = "Supprimer l'adresse IP sélectionnée";

TQSbsSkinButton* BoutonSecurite(const QString& ACaption, QWidget* AParent) {
  auto* bouton = new TQSbsSkinButton(AParent);
  bouton->SetCaption(ACaption);
  bouton->setFixedSize(TQSbsSkinButton::LargeurIdeale(bouton->font(), ACaption), 23);
  return bouton;
}

// Shows the position without telling the handlers; outside the items, no selection.
void MontrerPosition(TQSbsSkinComboBox& ACombo, int32_t APosition) {
  // Without the block, a refresh would look like a choice by the user and send the value straight
  // back.
  const QSignalBlocker blocage(ACombo);
  // A stored value with no matching item leaves the box blank: 150 minutes gives position 9 of 8
  // items, hence -1.
  ACombo.setCurrentIndex(APosition >= 0 && APosition < ACombo.count() ? APosition : -1);
}

}  // namespace

std::string UrlPageLocale(const TypeParametresPublicationAS& AParametres,
                          const std::string& APage) {
  std::string url = AParametres.Securise ? "https" : "http";
  url += "://localhost";
  // The port is left out only when it is the protocol's own, compared as text: HTTPS on "80" keeps
  // ":80".
  if (AParametres.PortEcoute != (AParametres.Securise ? "443" : "80"))
    url += ":" + AParametres.PortEcoute;
  if (!AParametres.Racine.empty()) url += "/" + AParametres.Racine;
  return url + "/" + APage;
}

// The lists are filled before the handlers are attached, and the first Actualiser runs before the
// page is registered for later refreshes. AGestion is kept by reference and must outlive the page.
TFrameParametresSecuriteAS::TFrameParametresSecuriteAS(
    QWidget* AOwner, TGestionServeurAdministreServeurHttpCalvane& AGestion)
    : TQSSkinFrame(AOwner),
      FGestion(AGestion),
      FPublication(AGestion.PublicationServeurHttp()),
      FSecurite(AGestion.SecuriteHttp()),
      FOuvrir([](const std::string& AUrl) { ExplorerDossier(AUrl); }) {
  setObjectName(QStringLiteral("FrameParametresSecuriteAS"));
  resize(600, 520);
  // The settings are refreshed while the page exists.
  FGestion.AjouterActualisable(TRef<IActualisable>(&FSecurite), true);
  // Actualiser only reads what FSecurite holds, so the settings are brought up to date before the
  // controls are filled.
  FSecurite.Actualiser();

  auto* disposition = new QVBoxLayout(this);
  disposition->addWidget(CreerTitreDeCadre(this, QStringLiteral("Paramètres de sécurité")));

  FGroupBoxIP = new TQSSkinCheckBoxGroupBox(this);
  FGroupBoxIP->SetCaption(QStringLiteral("Suspendre la connexion des adresses IP suspectes "));
  auto* grille = new QGridLayout(FGroupBoxIP);
  grille->addWidget(
      new QLabel(QStringLiteral("La connexion des adresses suspectes sera suspendue pendant"),
                 FGroupBoxIP),
      0, 0);
  FComboBoxInterdireIP = new TQSbsSkinComboBox(FGroupBoxIP);
  // The setting holds the position in this table, not a duration: 3 means 30 minutes. Reordering
  // or inserting an entry would change the meaning of values already set.
  const std::pair<int, const char*> durees[] = {{1, "minute"},   {5, "minutes"}, {10, "minutes"},
                                                {30, "minutes"}, {1, "heure"},   {12, "heures"},
                                                {1, "jour"}};
  for (const auto& [nombre, unite] : durees)
    FComboBoxInterdireIP->AjouterSansEvenement(
        QString::fromStdString(Formater("%d %s", {nombre, std::string(unite)})));
  grille->addWidget(FComboBoxInterdireIP, 0, 1);
  grille->addWidget(
      new QLabel(QStringLiteral("Nombre de tentatives d'authentification avant suspension"),
                 FGroupBoxIP),
      1, 0);
  FComboTentatives = new TQSbsSkinComboBox(FGroupBoxIP);
  for (int nombre = KTentativesMinimum; nombre <= 8; ++nombre)
    FComboTentatives->AjouterSansEvenement(QString::number(nombre) + " tentatives");
  grille->addWidget(FComboTentatives, 1, 1);
  grille->addWidget(new QLabel(QStringLiteral("Liste des adresses IP privilégiées"), FGroupBoxIP),
                    2, 0, 1, 2);
  FListe = new TQSSkinListe(FGroupBoxIP);
  FListe->setMinimumHeight(140);
  FListe->SetCompteursVisibles(false, false);
  FListe->SetAvecBouton(TypeBoutonListe::Poubelle, true);
  TZavStringList* liste = FListe->ListeInterne();
  liste->LibelleCreationCourt = QStringLiteral("Nouvelle");
  liste->LibelleCreationLong = QStringLiteral("Cliquez ici pour ajouter une adresse IP");
  liste->AjouterColonne(
      QStringLiteral("ColAdressesPrivilegiees"), 100, {},
      [this](TZavStringList*, int32_t, int32_t ARow, TypeToucheDeValidation&, bool& AContinuer) {
        // EditerLigne does the whole entry itself, so the list is told not to go on.
        AContinuer = false;
        EditerLigne(ARow);
      },
      [this](TZavStringList* AListe, int32_t, int32_t ARow, QRect& ARect, TListZavDrawState) {
        TCanevasListe* canevas = AListe->Canevas();
        // Numbers start at 1 for the first address. The bounds test also covers a repaint of a row
        // that has no address behind it.
        const int32_t indice = AListe->NumeroLigne(ARow) - 1;
        if (canevas == nullptr || indice < 0 || static_cast<size_t>(indice) >= FAdresses.size())
          return;
        canevas->TextRect(ARect, ARect.left() + 2, ARect.top() + 2,
                          QString::fromStdString(FAdresses[static_cast<size_t>(indice)]));
      },
      nullptr,
      [](TZavStringList* AListe, int32_t, int32_t, QRect& ARect, TListZavDrawState) {
        if (TCanevasListe* canevas = AListe->Canevas())
          canevas->DrawText(ARect, QStringLiteral("Adresse IP"), 0x1 | 0x4 | 0x20);
      });
  // Each click on the creation row adds one address: the entry does not open again by itself.
  liste->SurTerminerCreation = [](QObject*) { return false; };
  liste->SurSelection = [this](QObject*) { GererBoutonPoubelle(); };
  liste->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(liste, &QWidget::customContextMenuRequested, this, [this](QPoint APoint) {
    if (FListe->ListeInterne()->NombreLignesSelectionnees() == 0) return;
    QMenu menu(this);
    menu.addAction(QString::fromUtf8(KHintSuppression), this,
                   [this] { ListeAdressesPrivilegieesSurSuppression(); });
    menu.exec(FListe->ListeInterne()->mapToGlobal(APoint));
  });
  FListe->OnBoutonPoubelleClick = [this](QObject*) { ListeAdressesPrivilegieesSurSuppression(); };
  // Lets eventFilter see the inner list's resizing, which sets the column width.
  liste->installEventFilter(this);
  grille->addWidget(FListe, 3, 0, 1, 2);
  auto* boutons = new QHBoxLayout;
  FButtonIP = BoutonSecurite(QStringLiteral("Consulter l'état de la blacklist"), FGroupBoxIP);
  FButtonUtilisateur =
      BoutonSecurite(QStringLiteral("Consulter la liste des connexions en cours"), FGroupBoxIP);
  FButtonVider = BoutonSecurite(QStringLiteral("Débloquer les IP suspendues"), FGroupBoxIP);
  boutons->addWidget(FButtonIP);
  boutons->addWidget(FButtonUtilisateur);
  boutons->addWidget(FButtonVider);
  boutons->addStretch();
  grille->addLayout(boutons, 4, 0, 1, 2);
  disposition->addWidget(FGroupBoxIP);

  auto* deconnexion = new TQSSkinGroupBox(this);
  deconnexion->SetCaption(QStringLiteral("Déconnexion des utilisateurs"));
  auto* ligne = new QHBoxLayout(deconnexion);
  ligne->addWidget(
      new QLabel(QStringLiteral("Déconnecter automatiquement un utilisateur après"), deconnexion));
  FComboDelai = new TQSbsSkinComboBox(deconnexion);
  for (int position = 0; position < 8; ++position)
    FComboDelai->AjouterSansEvenement(
        QString::number(KMinutesParPosition * position + KMinutesParPosition) + " minutes");
  ligne->addWidget(FComboDelai);
  ligne->addWidget(new QLabel(QStringLiteral("d'inactivité"), deconnexion));
  ligne->addStretch();
  disposition->addWidget(deconnexion);
  disposition->addStretch();
  // Wide enough for the labels at their length and the buttons side by side.
  const QSize taille = disposition->sizeHint();
  resize(std::max(width(), taille.width()), std::max(height(), taille.height()));

  FGroupBoxIP->OnCBClick() = [this](QObject*) { CheckBoxDesactiverQuarantaineIP(); };
  FComboBoxInterdireIP->OnChange = [this](QObject*) { ComboBoxInterdireIPChange(); };
  FComboTentatives->OnChange = [this](QObject*) { ComboNbreTentativeAvantSuspension1Change(); };
  FComboDelai->OnChange = [this](QObject*) { cbbCBDelaiInactiviteChange(); };
  FButtonIP->OnClick = [this](QObject*) { ButtonIPClick(); };
  FButtonUtilisateur->OnClick = [this](QObject*) { ButtonProxyClick(); };
  FButtonVider->OnClick = [this](QObject*) { ViderListeIPSuspenduesClick(); };

  Actualiser();
  GererBoutonPoubelle();
  // The registered object is a separate counted one holding a callback to this page, so the
  // destructor can detach it whoever still refers to it.
  FActualisable = ::calvane::Creer<TActualisableFrame>([this] { Actualiser(); });
  FGestion.AjouterActualisable(TRef<IActualisable>(FActualisable.get()), false);
}

// The callback captures this page, so it is told to forget it first. Both registrations are then
// withdrawn with the same flag they were added with.
TFrameParametresSecuriteAS::~TFrameParametresSecuriteAS() {
  FActualisable->Oublier();
  FGestion.EnleverActualisable(TRef<IActualisable>(FActualisable.get()), false);
  FGestion.EnleverActualisable(TRef<IActualisable>(&FSecurite), true);
}

// A list 300 wide gets a column of 282, and a very narrow one never goes under 20. The event is
// passed on to the base class, so the list still handles its own resizing.
bool TFrameParametresSecuriteAS::eventFilter(QObject* AObjet, QEvent* AEvenement) {
  // The one column fills the list.
  if (AEvenement->type() == QEvent::Resize && AObjet == FListe->ListeInterne())
    FListe->ListeInterne()->SetColWidths(0, std::max(20, FListe->width() - 18));
  return TQSSkinFrame::eventFilter(AObjet, AEvenement);
}

// Runs at construction and at each later refresh. It must not trigger the handlers, or refreshing
// would send settings and force another refresh.
void TFrameParametresSecuriteAS::Actualiser() {
  const bool publie = FPublication.InfosEtat().Publie;
  const TypeParametresSecuriteHttp& parametres = FSecurite.Parametres();
  // Inverse of cbbCBDelaiInactiviteChange: 45 minutes gives 45 / 15 - 1 = 2. The division drops
  // the remainder, so 50 also shows as 45 minutes.
  MontrerPosition(*FComboDelai, parametres.DureeExpirationSession / KMinutesParPosition - 1);
  MontrerPosition(*FComboBoxInterdireIP, parametres.DureeQuarantaineIPSuspecte);
  FGroupBoxIP->SetCBCheckedSansClic(parametres.QuarantaineIPSuspecte);
  FComboBoxInterdireIP->setEnabled(parametres.QuarantaineIPSuspecte);
  FComboTentatives->setEnabled(parametres.QuarantaineIPSuspecte);
  MontrerPosition(*FComboTentatives,
                  parametres.NombreDeTentativesAvantBlacklistage - KTentativesMinimum);
  FAdresses = parametres.ListeIPAdressesPrivilegiees;
  TZavStringList* liste = FListe->ListeInterne();
  // Selected numbers refer to the previous addresses; kept, they could designate another address
  // in the new list.
  liste->ViderSelection();
  liste->SetZavOptions(publie ? SansSelection
                              : (AvecCreation | AvecSuppression | AvecModification));
  // The heading is one fixed row; the creation row is a second, present only when not publishing.
  // Three addresses make 5 rows, or 4 while publishing.
  const int32_t fixes = publie ? 1 : 2;
  liste->SetRowCount(fixes + static_cast<int32_t>(FAdresses.size()));
  // Setting the fixed rows brings the list back to its first row: only when they change, lest
  // every refresh scroll the addresses back to the top.
  if (liste->FixedRows() != fixes) liste->SetFixedRows(fixes);
  liste->update();
  // Both buttons open pages served by the server itself, which answers only while it publishes.
  FButtonUtilisateur->setEnabled(publie);
  FButtonIP->setEnabled(publie);
  GererBoutonPoubelle();
}

void TFrameParametresSecuriteAS::GererBoutonPoubelle() {
  const bool selection = FListe->ListeInterne()->NombreLignesSelectionnees() > 0;
  FListe->SetBoutonPoubelleActif(selection);
}

// The forced refresh is skipped when the page did not survive the call. AEnvoi may capture the
// caller's locals by reference, since it runs before this method returns.
template <class F>
void TFrameParametresSecuriteAS::EnvoyerPuisActualiser(F AEnvoi) {
  if (SurvitAAppel(*this, AEnvoi)) FGestion.ForcerActualisation(true);
}

// Asks the server itself instead of trusting the state last shown. False means either a refusal,
// after which the page is refreshed, or a page that is gone; callers must therefore return without
// touching a member.
bool TFrameParametresSecuriteAS::AdressesModifiables() {
  bool possible = false;
  if (!SurvitAAppel(*this, [&] { possible = FPublication.ModificationPossible(); })) return false;
  if (!possible) FGestion.ForcerActualisation(true);
  return possible;
}

// Serves both creation and modification; an abandoned entry, an invalid address or a refusal
// leaves the list as it was.
void TFrameParametresSecuriteAS::EditerLigne(int32_t ARow) {
  TZavStringList* liste = FListe->ListeInterne();
  if (FPublication.InfosEtat().Publie || !FSaisie) return;
  // The creation row is the last fixed one, row 1 of 2. The option is tested too, since with a
  // single fixed row the same formula would point at the heading.
  const bool creation = (liste->ZavOptions() & AvecCreation) != 0 && ARow == liste->FixedRows() - 1;
  const int32_t indice = liste->NumeroLigne(ARow) - 1;
  if (!creation && (indice < 0 || static_cast<size_t>(indice) >= FAdresses.size())) return;
  // Copied, because FAdresses may be replaced by a refresh while the entry is open.
  const std::string ancienne = creation ? std::string() : FAdresses[static_cast<size_t>(indice)];
  std::string texte = ancienne;
  if (!FSaisie(*liste, texte, 15)) return;
  std::string adresse;
  // A non-null result is the failure case. On success adresse, not the typed text, is what goes to
  // the server.
  if (TIPAddress::TryParse(texte, adresse) != nullptr) {
    MessageInformation(std::string("Cette adresse IP n'est pas valide") + " !");
    return;
  }
  // Asked after the entry, as publication may have started while the user was typing.
  if (!AdressesModifiables()) return;
  bool fait = false;
  // EnvoyerPuisActualiser is not used here: the result must be examined before any refresh. It is
  // stored in a local, which stays valid even if the page goes.
  if (!SurvitAAppel(*this, [&] {
        fait = creation ? FSecurite.AjouterIPAdressePrivilegiees(adresse)
                        : FSecurite.ModifierIPAdressePrivilegiees(ancienne, adresse);
      }))
    return;
  if (!fait) {
    MessageInformation(std::string("Cette adresse IP est déjà dans la liste") + " !");
    return;
  }
  FGestion.ForcerActualisation(true);
}

// Shared by the bin button and the context menu. One address is removed per call, the first of the
// selection.
void TFrameParametresSecuriteAS::ListeAdressesPrivilegieesSurSuppression() {
  const TypeEnsembleCardinal& selection = FListe->ListeInterne()->Selection();
  if (selection.Count() == 0) return;
  const uint32_t ligne = selection.GetVal(0);
  // Selected numbers start at 1, so number 1 is FAdresses[0]; zero or a number past the end is
  // ignored.
  if (ligne < 1 || ligne > FAdresses.size()) return;
  const std::string adresse = FAdresses[ligne - 1];
  if (!AdressesModifiables()) return;
  EnvoyerPuisActualiser([&] { FSecurite.SupprimerIPAdressePrivilegiees(adresse); });
}

// The two lists follow the box at once, without waiting for the server; the refresh then sets them
// again from the settings held.
void TFrameParametresSecuriteAS::CheckBoxDesactiverQuarantaineIP() {
  const bool coche = FGroupBoxIP->CBChecked();
  FComboBoxInterdireIP->setEnabled(coche);
  FComboTentatives->setEnabled(coche);
  EnvoyerPuisActualiser([&] { FSecurite.SetQuarantaineIPSuspecte(coche); });
}

void TFrameParametresSecuriteAS::ComboBoxInterdireIPChange() {
  if (FComboBoxInterdireIP->currentIndex() < 0) return;
  // The position itself is sent, as the setting is an index into the table of durations. It is
  // read before the call, which might change the box.
  const int32_t position = FComboBoxInterdireIP->currentIndex();
  EnvoyerPuisActualiser([&] { FSecurite.SetDureeQuarantaineIPSuspecte(position); });
}

void TFrameParametresSecuriteAS::ComboNbreTentativeAvantSuspension1Change() {
  if (FComboTentatives->currentIndex() < 0) return;
  // Position 0 sends 2 attempts and position 6 sends 8, the reverse of the subtraction in
  // Actualiser.
  const int32_t tentatives = FComboTentatives->currentIndex() + KTentativesMinimum;
  EnvoyerPuisActualiser([&] { FSecurite.SetNombreDeTentativesAvantBlacklistage(tentatives); });
}

void TFrameParametresSecuriteAS::cbbCBDelaiInactiviteChange() {
  if (FComboDelai->currentIndex() < 0) return;
  // Position 3 sends 15 * 3 + 15 = 60 minutes.
  const int32_t minutes = KMinutesParPosition * FComboDelai->currentIndex() + KMinutesParPosition;
  EnvoyerPuisActualiser([&] { FSecurite.SetDureeExpirationSession(minutes); });
}

void TFrameParametresSecuriteAS::ViderListeIPSuspenduesClick() {
  EnvoyerPuisActualiser([&] { FSecurite.EffacerBlackList(); });
}

// The address is built at each click from the current publication settings, so a changed port or
// root is followed. An empty FOuvrir makes the click do nothing.
void TFrameParametresSecuriteAS::OuvrirPage(const std::string& APage) {
  if (FOuvrir) FOuvrir(UrlPageLocale(FPublication.ParametresPublication(), APage));
}

void TFrameParametresSecuriteAS::ButtonIPClick() {
  OuvrirPage("blacklistencours.html");
}

// Attached to the button listing the current connections, despite its name.
void TFrameParametresSecuriteAS::ButtonProxyClick() {
  OuvrirPage("connexionencours.html");
}

// Returns null when Gestion is null or manages another kind of server, so the caller must be ready
// to get no page.
QWidget* TInstanciateurParametresSecuriteAS::CreerFrame(QWidget* AOwner) {
  auto* serveur = dynamic_cast<TGestionServeurAdministreServeurHttpCalvane*>(Gestion);
  if (serveur == nullptr) return nullptr;
  return TQSSkinFrame::Creer<TFrameParametresSecuriteAS>(AOwner, *serveur);
}

}  // namespace calvane
