/*
 * Runs the administration program's main window: the server bar, the banner, the tabs and the page
 * of the selected server. Selecting a tile calls SurChangementServeurActif, which takes down
 * everything belonging to the former server before building the new one's banner, menus and tabs.
 * A tab change is queued as a deferred treatment that ends in ChangerAffichage, the one place
 * where a page frame is created. Server state and the lock act on the same area through
 * AppliquerEtat and AppliquerVerrou. An idle service keeps commands and tabs up to date from the
 * first show onwards.
 */
#include "admin/fenetre/FormePrincipaleAdminServeur.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QShortcut>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QVBoxLayout>

#include "admin/fenetre/TraitementDiffereApresSortieSaisieEtFermetureFiches.h"
#include "admin/messagerie/FicheGestionProfilsMessagerie.h"
#include "admin/messagerie/FicheParametresInternet.h"
#include "admin/messagerie/I_ServiceProfilsMessagerie.h"
#include "admin/parametressysteme/AdministrateurWindows.h"
#include "admin/parametressysteme/AfficherConfigAdminWindows.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/objet/ServicesApplication.h"
#include "platform/erreurs/Exception.h"
#include "platform/mainloop/BouclePrincipale.h"
#include "shared/administration/I_ServiceAdministrationApplicatifServeur.h"
#include "shared/application/RepertoiresApplication.h"
#include "shared/internet/StockageParametresInternet.h"
#include "shared/messages/I_MessageSimple.h"
#include "shared/options/OptionsWrapperLibrairies.h"
#include "ui/controls/QSEcranPatience.h"
#include "ui/controls/QSSkinPanelArrondi.h"
#include "ui/options/QSFicParametrageQuelm.h"
#include "ui/outils/QSClipboard.h"
#include "ui/saisie/SourceSourisQt.h"
#include "ui/skin/ConversionQt.h"
#include "ui/skin/GestionCacheImages.h"
#include "ui/skin/GestionSkin.h"

namespace calvane {

namespace {

constexpr int KLargeurBarreServeurs = 150;
constexpr int KLargeurBarreNavigation = 190;
constexpr int KTaillePanelSansVerrou = 200;

// A picture of the program's image cache; empty without cache or picture.
TImage32 ImageProgramme(const std::string& ANom) {
  const TRef<IGestionCacheImages> cache = Interroger<IGestionCacheImages>(
      TSingletonDictionnaireExtensions::GetExtension(IGestionCacheImages::IID));
  if (cache == nullptr) return {};
  const TGraphique* image = cache->GetImage(TypeClasseGraphique::Png, ANom);
  return image != nullptr ? image->Image : TImage32();
}

void Colorer(QWidget& AControle, TColor ACouleur) {
  QPalette palette = AControle.palette();
  palette.setColor(QPalette::Window, QCouleur(ACouleur));
  AControle.setPalette(palette);
  AControle.setAutoFillBackground(true);
}

}  // namespace

// The window hears of the list and of its current server through this object.
class TFormePrincipaleAdminServeur::TAbonne : public TObjetInterfacable,
                                              public virtual IAbonneGestionServeursAdministres,
                                              public virtual IAbonneGestionServeurAdministre {
  CALVANE_CLASSE(TAbonne, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IAbonneGestionServeursAdministres,
                     IAbonneGestionServeurAdministre)

 public:
  explicit TAbonne(TFormePrincipaleAdminServeur& AForme) : FForme(AForme) {}
  void SurAjoutServeur(TGestionServeurAdministre&) override { FForme.SurAjoutServeur(); }
  void SurSuppressionServeur(TGestionServeurAdministre& AGestion) override {
    FForme.SurSuppressionServeur(AGestion);
  }
  // Nothing to do here: the idle pass refreshes the tabs in any case.
  void SurSignalement(TGestionServeurAdministre&) override {}
  void SurChangementEtat(TGestionServeurAdministre& AGestion) override {
    FForme.SurChangementEtat(AGestion);
  }
  void SurModificationLibelles(TGestionServeurAdministre& AGestion) override {
    FForme.SurModificationLibelles(AGestion);
  }

 private:
  TFormePrincipaleAdminServeur& FForme;
};

// The idle step that keeps the tabs up to date.
class TFormePrincipaleAdminServeur::TService : public TServiceQuelmNonReentrant {
  CALVANE_CLASSE(TService, TServiceQuelmNonReentrant)

 public:
  explicit TService(TFormePrincipaleAdminServeur& AForme) : FForme(AForme) {}
  ~TService() override { TServicesApplication::SignalerDestruction(this); }
  bool Executer() override {
    FForme.Actualiser();
    return true;
  }

 private:
  TFormePrincipaleAdminServeur& FForme;
};

// Shows the selected page once the window is not already changing its display and no value
// is being typed in place (that input is ended, and the display waits for a later pass).
class TFormePrincipaleAdminServeur::TChangementAffichage : public TTraitementDiffere {
 public:
  explicit TChangementAffichage(TFormePrincipaleAdminServeur& AForme) : FForme(&AForme) {}
  bool EstPret() override {
    // With the window gone, the treatment reports itself ready so that it runs, does nothing and
    // does not wait for ever.
    if (FForme == nullptr) return true;
    // The order matters: while a display change is running, the test stops at the first operand
    // and the user's input is not ended. TerminerSaisieEnCours returns true when there was an
    // input to end, which puts the display off to a later pass.
    return !FForme->FChangementEnCours && !GestionSaisieEnCours().TerminerSaisieEnCours(false);
  }
  bool Executer() override {
    if (FForme != nullptr) FForme->ChangerAffichage();
    return true;
  }

 private:
  // Becomes null by itself when the window is destroyed, as the treatment may still be queued
  // then.
  QPointer<TFormePrincipaleAdminServeur> FForme;
};

// The server list is held by reference and must outlive the window, whose destructor still
// unsubscribes from it. The lock and the queue of deferred treatments may both be null, and are
// tested wherever they are used. The bar stays empty until the first show.
TFormePrincipaleAdminServeur::TFormePrincipaleAdminServeur(
    TGestionServeursAdministres& AServeurs, TRef<TVerrouillageAdminAS> AVerrouillage,
    TRef<IGestionTraitementDiffere> ADifferes, std::string ATitre, QWidget* AParent)
    : QMainWindow(AParent),
      FServeurs(AServeurs),
      FVerrouillage(std::move(AVerrouillage)),
      FDifferes(std::move(ADifferes)),
      FTitre(std::move(ATitre)) {
  setWindowTitle(QString::fromStdString(FTitre));
  auto* centre = new QWidget(this);
  auto* disposition = new QHBoxLayout(centre);
  disposition->setContentsMargins(0, 0, 0, 0);
  disposition->setSpacing(0);
  setCentralWidget(centre);

  FPanelListeServeurs = new QWidget(centre);
  FPanelListeServeurs->setObjectName(QStringLiteral("PanelListeServeurs"));
  FPanelListeServeurs->setFixedWidth(KLargeurBarreServeurs);
  auto* dispositionListe = new QVBoxLayout(FPanelListeServeurs);
  dispositionListe->setContentsMargins(0, 0, 0, 0);
  FBarre = new TBarreServeursAdministrables(FPanelListeServeurs);
  dispositionListe->addWidget(FBarre);
  // Set before the bar is initialised, which happens at the first show, so the bar's first
  // selection already reaches the window.
  FBarre->SurChangementServeurActif = [this](TGestionServeurAdministre* AAncienne,
                                             TGestionServeurAdministre* ANouvelle) {
    SurChangementServeurActif(AAncienne, ANouvelle);
  };
  disposition->addWidget(FPanelListeServeurs);

  auto* panelServeurActif = new QWidget(centre);
  auto* dispositionActif = new QVBoxLayout(panelServeurActif);
  dispositionActif->setContentsMargins(0, 0, 0, 0);
  dispositionActif->setSpacing(0);
  disposition->addWidget(panelServeurActif, 1);

  // The banner of the current server's commands goes in PanelContainerBandeau.
  auto* panelBandeauServeur = new QWidget(panelServeurActif);
  auto* dispositionBandeau = new QHBoxLayout(panelBandeauServeur);
  dispositionBandeau->setContentsMargins(0, 0, 0, 0);
  FPanelContainerBandeau = new QWidget(panelBandeauServeur);
  FPanelContainerBandeau->setObjectName(QStringLiteral("PanelContainerBandeau"));
  auto* dispositionContainer = new QHBoxLayout(FPanelContainerBandeau);
  dispositionContainer->setContentsMargins(0, 0, 0, 0);
  FImageBandeau = new QLabel(FPanelContainerBandeau);
  dispositionContainer->addWidget(FImageBandeau);
  dispositionBandeau->addWidget(FPanelContainerBandeau, 1);
  FBtnVerrou = new TQSFlatBoutonImage(panelBandeauServeur);
  FBtnVerrou->setObjectName(QStringLiteral("BtnVerrou"));
  // Down while locked: the button of its own group, which may be all up.
  FBtnVerrou->GroupIndex = 1;
  FBtnVerrou->SetAllowAllUp(true);
  FBtnVerrou->hide();
  FBtnVerrou->OnClick = [this](QObject*) { BtnVerrouClick(); };
  // A right click while unlocked chooses the automatic-lock delay.
  FBtnVerrou->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(FBtnVerrou, &QWidget::customContextMenuRequested, this, [this](QPoint) {
    if (FVerrouillage == nullptr || FVerrouillage->GetVerrouille()) return;
    QMenu menu(this);
    ConstruireMenuDelai(menu);
    menu.exec(FBtnVerrou->mapToGlobal(QPoint(0, FBtnVerrou->height())));
  });
  // The countdown to the automatic lock, for the maker's tests.
  FPanelDelai = new QLabel(QStringLiteral("0:00"), panelBandeauServeur);
  FPanelDelai->setObjectName(QStringLiteral("PanelDelaiAvantVerrouillage"));
  FPanelDelai->setFixedWidth(40);
  FPanelDelai->setAlignment(Qt::AlignCenter);
  FPanelDelai->setToolTip(QStringLiteral("Délai avant verrouillage"));
  FPanelDelai->setStyleSheet(
      QStringLiteral("border: 1px solid rgb(179, 179, 179); border-radius: 8px;"));
  FPanelDelai->setVisible(OptionsCommunProduits().debug);
  if (OptionsCommunProduits().debug) {
    // Two refreshes a second, so that the display does not lag a whole second behind the
    // countdown. The timer belongs to the label and goes with it.
    auto* minuterie = new QTimer(FPanelDelai);
    minuterie->setInterval(500);
    QObject::connect(minuterie, &QTimer::timeout, this, [this] { RafraichirDelai(); });
    minuterie->start();
  }
  dispositionBandeau->addWidget(FPanelDelai);
  dispositionBandeau->addWidget(FBtnVerrou);
  dispositionActif->addWidget(panelBandeauServeur);

  auto* panelPilotage = new QWidget(panelServeurActif);
  panelPilotage->setObjectName(QStringLiteral("PanelPilotageServeur"));
  auto* dispositionPilotage = new QHBoxLayout(panelPilotage);
  dispositionPilotage->setContentsMargins(0, 0, 0, 0);
  dispositionPilotage->setSpacing(0);
  auto* panelNavigation = new QWidget(panelPilotage);
  panelNavigation->setFixedWidth(KLargeurBarreNavigation);
  auto* dispositionNavigation = new QVBoxLayout(panelNavigation);
  dispositionNavigation->setContentsMargins(12, 0, 0, 0);
  FImageProduit = new QLabel(panelNavigation);
  dispositionNavigation->addWidget(FImageProduit);
  FControle = new TQSControleCollectionAffichageAS(panelNavigation);
  // The tabs' texts in 11 points, white on the dark tabs, plain while disabled; set before any
  // tab is made, each tab taking the strip's font.
  for (TPoliceOnglet* police : {&FControle->Police, &FControle->PoliceCourant,
                                &FControle->PoliceInactif, &FControle->PoliceSurvol})
    police->Police.setPointSize(11);
  FControle->Police.Couleur = clWhite;
  FControle->PoliceInactif.Police.setBold(false);
  FControle->setFont(FControle->Police.Police);
  // The strip only announces the change; the page is replaced by a deferred treatment, once any
  // value being typed has been dealt with.
  FControle->SurChangementPage = [this](QObject*, TObjetAffichage*) {
    DemanderChangementAffichage();
  };
  dispositionNavigation->addWidget(FControle, 1);
  dispositionPilotage->addWidget(panelNavigation);
  FScrollBoxContainer = new QScrollArea(panelPilotage);
  // The window sizes the panel itself, in ChangerAffichage and in the event filter. A resizable
  // widget would be fitted to the viewport by the scroll area, which would undo those sizes.
  FScrollBoxContainer->setWidgetResizable(false);
  FSkinPanelArrondi = new TQSSkinPanelArrondi;
  FSkinPanelArrondi->setObjectName(QStringLiteral("SkinPanelArrondi"));
  // The content area takes the skin of the program's windows.
  if (const TRef<IGestionSkin> skins = Interroger<IGestionSkin>(
          TSingletonDictionnaireExtensions::GetExtension(IGestionSkin::IID)))
    if (TQSbsSkinData* skin = skins->GetSkinData(1)) FSkinPanelArrondi->SetQSSkinData(skin);
  FSkinPanelArrondi->resize(KTaillePanelSansVerrou, KTaillePanelSansVerrou);
  // The panel was made without a parent; setWidget gives it to the scroll area, which deletes it.
  FScrollBoxContainer->setWidget(FSkinPanelArrondi);
  // A child of the panel, not of the scroll area: it covers the panel's surface and is stretched
  // with it.
  FImageVerrouillage = new QLabel(FSkinPanelArrondi);
  FImageVerrouillage->setAlignment(Qt::AlignCenter);
  FImageVerrouillage->hide();
  // The viewport's resizes do not reach this window's own resizeEvent; eventFilter catches them to
  // fit the panel.
  FScrollBoxContainer->viewport()->installEventFilter(this);
  dispositionPilotage->addWidget(FScrollBoxContainer, 1);
  dispositionActif->addWidget(panelPilotage, 1);

  FService = TRef<IServiceQuelm>(Creer<TService>(*this).get());
  // The service does its work only after showEvent has activated it.
  TServicesApplication::Ajouter(FService.get(), dsiIdle, psiIndifferent, false);
  if (FVerrouillage != nullptr) {
    // The lock keeps this callback after the window is destroyed; the guarded pointer then makes
    // it do nothing.
    const QPointer<TFormePrincipaleAdminServeur> forme(this);
    FVerrouillage->Abonner([forme](bool AVerrou) {
      if (forme != nullptr) forme->SurChangementVerrou(AVerrou);
    });
  }
  // One object serves both subscriptions, and the two references keep it alive. The list is
  // followed for the life of the window, a server only while it is the current one.
  const TRef<TAbonne> abonne = Creer<TAbonne>(*this);
  FAbonneListe = TRef<IAbonneGestionServeursAdministres>(abonne.get());
  FAbonneServeur = TRef<IAbonneGestionServeurAdministre>(abonne.get());
  FServeurs.Abonner(FAbonneListe);
  CreerMenus();
  resize(KLargeurBarreServeurs + KLargeurBarreNavigation + 640, 560);
}

TFormePrincipaleAdminServeur::~TFormePrincipaleAdminServeur() {
  // Unsubscribes from the current server and deletes its banner, menus and page while the widgets
  // that hold them still exist.
  QuitterCourant();
  // The lock outlives the window and its servers.
  if (FVerrouillage != nullptr) FVerrouillage->SetServeurCourant(nullptr);
  FServeurs.Desabonner(FAbonneListe);
  // Taken out before the members go: an idle pass after that would call Actualiser on a
  // half-destroyed window.
  TServicesApplication::Enlever(FService.get());
  // The tiles and the tabs go before the pages they show.
  delete FBarre;
  FControle->AfficherCollection(nullptr);
  FCollections.clear();
}

// Builds the fixed menus once. The commands kept in fields are those that MettreAJourCommandes
// adjusts later; the current server's own menus are merged in separately and removed by
// QuitterCourant.
void TFormePrincipaleAdminServeur::CreerMenus() {
  FCmdFichier = menuBar()->addMenu(QStringLiteral("Fichier"));
  FN3 = FCmdFichier->addSeparator();
  FActionAjoutServeur = FCmdFichier->addAction(QString::fromStdString(FTitreMenuAjoutServeur), this,
                                               [this] { FServeurs.AjouterServeur(); });
  FCmdFichier->addSeparator();
  FCmdFichier->addAction(QStringLiteral("Quitter"), this, &QWidget::close);
  FCmdAssistance = menuBar()->addMenu(QStringLiteral("Assistance"));
  FActionCaptureEcran =
      FCmdAssistance->addAction(QStringLiteral("Faire une capture écran [Ctrl + Impr. écran]"),
                                this, [this] { TQSClipboard::CaptureEcranForm(this); });
  // The caption names the keys already: a shortcut of the command would show them twice.
  QObject::connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Print), this),
                   &QShortcut::activated, FActionCaptureEcran, &QAction::trigger);
  FCmdAssistance->addSeparator();
  FCmdMessagerieElectronique =
      FCmdAssistance->addAction(QStringLiteral("Messagerie électronique ..."), this,
                                [this] { ActionMessagerieElectronique(); });
  FCmdGererProfilMessagerie =
      FCmdAssistance->addAction(QStringLiteral("Gérer les profils de messagerie ..."), this,
                                [this] { ActionProfilsMessagerie(); });
  FCmdAdminConfigWindows = FCmdAssistance->addAction(QString::fromUtf8(KTitreAdminConfigWindows),
                                                     this, [this] { ActionAdminConfigWindows(); });
  // Without the administrators' rights the command asks for them: the shield says so.
  if (!EstAdministrateurWindows())
    FCmdAdminConfigWindows->setIcon(style()->standardIcon(QStyle::SP_VistaShield));
  FCmdRepertoireStockageApplication = FCmdAssistance->addAction(
      QStringLiteral("Accéder aux fichiers de configuration de l'application"), this, [this] {
        const std::string dossier = DossierConfigurationCourant();
        // Empty when there is no current server or when it gives no application information: the
        // command then does nothing.
        if (dossier.empty()) return;
        if (FOuvrirDossier)
          FOuvrirDossier(dossier);
        else
          ExplorerDossier(dossier);
      });
  menuBar()->addMenu(QStringLiteral("?"));
  // Brought up to date just before opening, so a menu does not show the state of the last idle
  // pass.
  for (QMenu* menu : {FCmdFichier, FCmdAssistance})
    QObject::connect(menu, &QMenu::aboutToShow, this, [this] { MettreAJourCommandes(); });
  // The maker's internal menu.
  FMenuQuelm = menuBar()->addMenu(QStringLiteral("Quelm"));
  QObject::connect(FMenuQuelm, &QMenu::aboutToShow, this, [this] { MettreAJourCommandes(); });
  FCmdOptionsdebug =
      FMenuQuelm->addAction(QStringLiteral("Options debug AdminServeur"), this, [this] {
        std::vector<std::unique_ptr<TOptionsWrapper>> options;
        if (FOptionsProgramme != nullptr)
          options.push_back(std::make_unique<TOptionsWrapperAdminServeur>(
              *FOptionsProgramme, TypeOptionsAdminServeur{}));
        options.push_back(std::make_unique<TOptionsWrapperCommunProduits>());
        options.push_back(std::make_unique<TOptionsWrapperLibrairies>());
        // Saved beside the program, as each set's file is.
        for (const std::unique_ptr<TOptionsWrapper>& jeu : options)
          jeu->SetEnvironnement(EnvironnementOptionsProcessus());
        TQSFicheParametrageQuelm::AfficherOptions(
            std::move(options), QStringLiteral("Options dynamiques"), true, nullptr);
      });
  // The error reaches the loop's error handler, as an unforeseen one would: raised from a
  // posted task, never through the toolkit's own frames.
  FCmdDeclencherException =
      FMenuQuelm->addAction(QStringLiteral("Déclencher une exception"), this, [] {
        TBouclePrincipale* boucle = TServicesApplication::Boucle();
        if (boucle == nullptr) return;
        boucle->Poster([] { throw Exception(KTexteExceptionTest); });
      });
  FCmdDeclencherExceptionServeur = FMenuQuelm->addAction(
      QStringLiteral("Déclencher une exception sur le serveur"), this, [this] {
        // Without a current server, or when authentication does not succeed, no exception is
        // requested.
        if (FCourant == nullptr || !FCourant->AuthentifierSuperUtilisateur()) return;
        try {
          if (const TRef<IServiceAdministrationApplicatifServeur> service =
                  FCourant->Proxy<IServiceAdministrationApplicatifServeur>())
            service->GenererException();
        } catch (const std::exception&) {
          // The server's report is what the command is for; its answer does not matter.
        }
      });
  // Decided here, when the menu is built; MettreAJourCommandes does not look at it again.
  FMenuQuelm->menuAction()->setVisible(OptionsCommunProduits().debug || TMenuQuelm::EstVisible());
  MettreAJourCommandes();
}

// Runs at each idle pass and each time one of the fixed menus with commands opens, so it has to
// stay cheap and repeatable.
void TFormePrincipaleAdminServeur::MettreAJourCommandes() {
  FActionAjoutServeur->setText(QString::fromStdString(FTitreMenuAjoutServeur));
  const bool ajout = FServeurs.PeutAjouterServeur();
  FActionAjoutServeur->setVisible(ajout);
  // The separator goes with the add command; alone it would stand at the top of the menu above
  // another separator.
  FN3->setVisible(ajout);
  // Visible when the current server lists the profile service, but usable only once that server is
  // started.
  FCmdGererProfilMessagerie->setVisible(FCourant != nullptr &&
                                        FCourant->ProxyRecense(IServiceProfilsMessagerie::IID));
  FCmdGererProfilMessagerie->setEnabled(FCourant != nullptr && FCourant->Lance());
  FCmdDeclencherExceptionServeur->setEnabled(FCourant != nullptr);
}

std::string TFormePrincipaleAdminServeur::DossierConfigurationCourant() {
  if (FCourant == nullptr) return {};
  const TRef<IInformationApplication> information = FCourant->InformationApplication();
  if (!information) return {};
  // The folder is worked out from the server's application information and the data roots of this
  // machine, read at each call.
  return RepertoireApplication(*information, LireRacinesDonnees(), RR_DonneesCommunes, 4, 0);
}

void TFormePrincipaleAdminServeur::ActionProfilsMessagerie() {
  if (FCourant != nullptr && !FCourant->AuthentifierSuperUtilisateur()) return;
  const TRef<IServiceProfilsMessagerie> service =
      FCourant != nullptr ? FCourant->Proxy<IServiceProfilsMessagerie>() : nullptr;
  // Reached with a null service when there is no current server or when it gives no proxy; the
  // command then ends without a message.
  if (!service) return;
  if (FGererProfilsMessagerie)
    FGererProfilsMessagerie(service.get());
  else
    GererProfilsMessagerie(true, service.get());
}

void TFormePrincipaleAdminServeur::ActionAdminConfigWindows() {
  TypeParamConfigAdminWindows parametres;
  // The proxy and services displays are added to those the program asks for, so they are present
  // whatever the personalisation holds.
  parametres.Affichages = FPersonnalisation.OptionsAdminConfigSuppl +
                          TypeAffichagesConfigAdminWindows{cawProxyWinhttp, cawServices};
  parametres.Titre = KTitreAdminConfigWindows;
  if (FAfficherConfigAdminWindows)
    FAfficherConfigAdminWindows(parametres);
  else
    AfficherConfigAdminWindows(this, parametres);
}

// To be called before the first show: showEvent hands the colours and the bar's picture over once.
// A later call changes the banner, the pictures and the content background, but not the shades
// already given to the bar and the tabs.
void TFormePrincipaleAdminServeur::Personnaliser(
    const TypePersonnalisationAffichage& APersonnalisation) {
  FPersonnalisation = APersonnalisation;
  Colorer(*FPanelContainerBandeau, FPersonnalisation.JeuxCouleursAffichage.CouleurClaire);
  Colorer(*FScrollBoxContainer->parentWidget(),
          FPersonnalisation.JeuxCouleursAffichage.CouleurClaire);
  FImageVerrouillage->setPixmap(QPixmap::fromImage(FPersonnalisation.ImageVerrouillage));
  FImageBandeau->setPixmap(QPixmap::fromImage(FPersonnalisation.ImageBandeau));
  FImageProduit->setPixmap(QPixmap::fromImage(FPersonnalisation.ImageProduit));
  if (!FPersonnalisation.ImageProduit.isNull())
    FImageProduit->setFixedHeight(FPersonnalisation.ImageProduit.height());
}

void TFormePrincipaleAdminServeur::showEvent(QShowEvent* AEvenement) {
  QMainWindow::showEvent(AEvenement);
  // showEvent comes back each time the window returns from the notification area; the set-up below
  // must happen once.
  if (!FPremierAffichage) return;
  FPremierAffichage = false;
  const TJeuxCouleurs& couleurs = FPersonnalisation.JeuxCouleursAffichage;
  Colorer(*FPanelListeServeurs, couleurs.CouleurFoncee);
  // Before Initialiser, because unselected tiles take their background from the bar's palette.
  Colorer(*FBarre, couleurs.CouleurFoncee);
  // With servers in the list, this selects the first tile and so runs SurChangementServeurActif
  // before returning. The bar keeps the address of ImageBarre, which lives as long as the window.
  FBarre->Initialiser(&FPersonnalisation.ImageBarre, couleurs, &FServeurs);
  MettreAJourVisibiliteBarre(false);
  Colorer(*FControle, couleurs.CouleurClaire);
  FControle->CouleurSelectionne = couleurs.CouleurMoyen2;
  FControle->CouleurSurvolOnglet = couleurs.CouleurClaire;
  FControle->CouleurNonSelectionne = couleurs.CouleurFoncee;
  Colorer(*FScrollBoxContainer, couleurs.CouleurFoncee);
  FService->SetActif(true);
}

void TFormePrincipaleAdminServeur::MettreAJourVisibiliteBarre(bool ASuppression) {
  // During a removal notice the list still holds the server that is going, hence the 1 taken off.
  // With two servers and one being removed, the count is 1 and the bar is hidden; with none left
  // it is shown again.
  const int nombre = static_cast<int>(FServeurs.GetServeurs().size()) - (ASuppression ? 1 : 0);
  const bool forcer = FOptionsProgramme != nullptr && FOptionsProgramme->ForcerVisibiliteBarre;
  const bool visible = forcer || nombre != 1;
  // Without this return, a second call in the same state would change the window's width again.
  if (visible == FBarreVisible) return;
  FBarreVisible = visible;
  // The right-hand part keeps its size.
  const int largeur = width() + (visible ? KLargeurBarreServeurs : -KLargeurBarreServeurs);
  FPanelListeServeurs->setVisible(visible);
  resize(largeur, height());
}

void TFormePrincipaleAdminServeur::SurAjoutServeur() {
  MettreAJourVisibiliteBarre(false);
}

void TFormePrincipaleAdminServeur::SurSuppressionServeur(TGestionServeurAdministre& AGestion) {
  setWindowTitle(QString::fromStdString(FTitre));
  MettreAJourVisibiliteBarre(true);
  if (&AGestion == FCourant) {
    // The server is still valid at this point, so it can be unsubscribed from. FCourant is cleared
    // just after, so that a later selection does not touch a removed server.
    QuitterCourant();
    FCourant = nullptr;
    if (FVerrouillage != nullptr) FVerrouillage->SetServeurCourant(nullptr);
  }
  // Last, once QuitterCourant has taken these tabs off the strip; the strip would otherwise show a
  // destroyed collection.
  FCollections.erase(&AGestion);
}

// Takes down what the current server brought: subscription, merged menus, banner, page and tabs.
// It leaves FCourant as it is, for the caller to replace or clear, and can run when there is no
// current server.
void TFormePrincipaleAdminServeur::QuitterCourant() {
  if (FCourant != nullptr) {
    FCourant->SetActualisationActive(false);
    FCourant->Desabonner(FAbonneServeur);
    FImageBandeau->setToolTip({});
  }
  // Items before the menus that hold them.
  for (auto item = FMenusFusionnes.rbegin(); item != FMenusFusionnes.rend(); ++item)
    delete item->data();
  FMenusFusionnes.clear();
  delete FBandeau.data();
  FBandeau = nullptr;
  // The page goes before the tabs are detached, since it was built from one of them.
  LibererFrame();
  FControle->AfficherCollection(nullptr);
}

void TFormePrincipaleAdminServeur::SurChangementServeurActif(TGestionServeurAdministre*,
                                                             TGestionServeurAdministre* ANouvelle) {
  // Runs while FCourant still names the former server, which it has to unsubscribe from. It also
  // runs when the same server is selected again, and everything is then rebuilt.
  QuitterCourant();
  FCourant = ANouvelle;
  // The lock must know the new server before AppliquerEtat and MettreAJourBouton read its state
  // below.
  if (FVerrouillage != nullptr) FVerrouillage->SetServeurCourant(FCourant);
  if (FCourant == nullptr) {
    setWindowTitle(QString::fromStdString(FTitre));
    return;
  }
  // Requested before the hint, the state and the title are read from the server.
  FCourant->ForcerActualisation(true);
  if (FPersonnalisation.InstanciateurFrameBandeau != nullptr) {
    std::vector<TypeInfosMenus> menus;
    // The banner takes its shades from the skin of the program's first variant.
    const TRef<IGestionSkin> skins =
        Interroger<IGestionSkin>(TSingletonDictionnaireExtensions::GetExtension(IGestionSkin::IID));
    FBandeau = FPersonnalisation.InstanciateurFrameBandeau->InstancierFrame(
        FPanelContainerBandeau, menus, skins ? skins->GetSkinData(0) : nullptr, *FCourant);
    std::vector<QAction*> crees;
    // Merges the banner's menus into the menu bar. The actions made are kept as guarded pointers,
    // so that QuitterCourant can remove just those and leave the fixed menus.
    FusionnerMenus(*menuBar(), menus, crees);
    FMenusFusionnes.assign(crees.begin(), crees.end());
  }
  FCourant->Abonner(FAbonneServeur);
  FImageBandeau->setToolTip(QString::fromStdString(FCourant->GetHint()));
  if (FBandeau != nullptr) FPanelContainerBandeau->layout()->addWidget(FBandeau);
  // Enables or disables the tab strip according to the server's state; the steps below depend on
  // it.
  AppliquerEtat();
  if (TCollectionAffichage* collection = CollectionCourante())
    FControle->AfficherCollection(collection);
  // For a server that is switched off the strip is disabled, and the page area is drawn at once
  // with the text of the stopped service.
  if (!FControle->isEnabled()) ChangerAffichage();
  MettreAJourBouton();
  // The server's title; a server that gives none goes by its name.
  std::string titre = FCourant->GetTitre();
  if (titre.empty()) titre = FCourant->Nom().empty() ? FTitre : FCourant->Nom();
  setWindowTitle(QString::fromStdString(titre));
  // Last, once the banner, tabs and title are in place; QuitterCourant is its counterpart.
  FCourant->SetActualisationActive(true);
}

// For a server other than the current one this only looks up: null means that its tabs have not
// been created yet. For the current one it creates them if needed.
TCollectionAffichage* TFormePrincipaleAdminServeur::CollectionDe(
    TGestionServeurAdministre& AGestion) {
  if (&AGestion == FCourant) return CollectionCourante();
  const auto trouve = FCollections.find(&AGestion);
  return trouve == FCollections.end() ? nullptr : trouve->second.get();
}

// Creates the tabs at first need and keeps them by server, so coming back to a server finds the
// same collection. A factory that returns null is not remembered, and is asked again at the next
// call.
TCollectionAffichage* TFormePrincipaleAdminServeur::CollectionCourante() {
  if (FCourant == nullptr) return nullptr;
  auto trouve = FCollections.find(FCourant);
  if (trouve == FCollections.end()) {
    if (!FCreerCollection) return nullptr;
    std::unique_ptr<TCollectionAffichage> collection = FCreerCollection(*FCourant);
    if (collection == nullptr) return nullptr;
    trouve = FCollections.emplace(FCourant, std::move(collection)).first;
  }
  return trouve->second.get();
}

void TFormePrincipaleAdminServeur::SurChangementEtat(TGestionServeurAdministre& AGestion) {
  // Only the current server is followed, but a notice about another one must not change this
  // display.
  if (&AGestion != FCourant) return;
  // A server that is on, or the absence of a queue, is handled at once; only a switch-off can be
  // put off.
  if (AGestion.GetEtat() != ESA_Eteint || FDifferes == nullptr) {
    AppliquerEtat();
    return;
  }
  // A server that stops waits until the user has left his entry and closed the dialogs.
  class TAppliquerEtat : public TTraitementDiffereApresSortieSaisieEtFermetureFiches {
   public:
    explicit TAppliquerEtat(TFormePrincipaleAdminServeur& AForme)
        : TTraitementDiffereApresSortieSaisieEtFermetureFiches(&AForme), FForme(&AForme) {}
    bool Executer() override {
      // Reads the current server's state when it runs, not when it was queued. If the server has
      // started again meanwhile, or another was selected, the display follows what is true then.
      if (FForme != nullptr) FForme->AppliquerEtat();
      return true;
    }

   private:
    QPointer<TFormePrincipaleAdminServeur> FForme;
  };
  FDifferes->Ajouter(TRef<ITraitementDiffere>(Creer<TAppliquerEtat>(*this).get()));
}

void TFormePrincipaleAdminServeur::AppliquerEtat() {
  const bool allume = FCourant != nullptr && FCourant->GetEtat() != ESA_Eteint;
  // Read before setEnabled changes it: it tells below whether the strip has just gone from enabled
  // to disabled.
  const bool etaitActif = FControle->isEnabled();
  FControle->setEnabled(allume);
  FBtnVerrou->setVisible(allume);
  // The padlock picture is shown only for a server that is on; the stopped text takes its place
  // otherwise.
  AfficherImageVerrouillage(allume && FVerrouillage != nullptr && FVerrouillage->GetVerrouille());
  TCollectionAffichage* collection = CollectionCourante();
  // The collection is shown again only when it has no current tab. A change between stopped and in
  // service therefore keeps the page the user is on.
  if (allume && collection != nullptr && collection->ObjetAffichageCourant() == nullptr)
    FControle->AfficherCollection(collection);
  else if (!allume && (etaitActif || FControle->Collection() != nullptr))
    ChangerAffichage();
  MettreAJourBouton();
}

void TFormePrincipaleAdminServeur::SurModificationLibelles(TGestionServeurAdministre& AGestion) {
  if (&AGestion != FCourant) return;
  FImageBandeau->setToolTip(QString::fromStdString(AGestion.GetHint()));
  // A server whose name has been emptied gives the window back the program's own title.
  setWindowTitle(QString::fromStdString(AGestion.Nom().empty() ? FTitre : AGestion.Nom()));
}

// The idle pass. It runs very often, so the strip is redrawn only when Update reports a change.
void TFormePrincipaleAdminServeur::Actualiser() {
  MettreAJourCommandes();
  // A merged menu may have been deleted since; its guarded pointer is then null, and the cast
  // gives null as well.
  for (const QPointer<QAction>& item : FMenusFusionnes)
    if (auto* parent = dynamic_cast<TActionVerifierFilsVisible*>(item.data()))
      parent->MettreAJour();
  TCollectionAffichage* collection = FControle->Collection();
  if (collection == nullptr) return;
  TypeChangementsUpdateCollectionAffichage changements = 0;
  collection->Update(nullptr, changements);
  if (changements != 0) FControle->ActualiserOnglets(false);
}

void TFormePrincipaleAdminServeur::DemanderChangementAffichage() {
  // Without a queue of deferred treatments the page changes at once, inside the strip's own
  // notification.
  if (FDifferes == nullptr) {
    ChangerAffichage();
    return;
  }
  FDifferes->Ajouter(TRef<ITraitementDiffere>(Creer<TChangementAffichage>(*this).get()));
}

void TFormePrincipaleAdminServeur::LibererFrame() {
  // The frame may already have been deleted by its parent; the guarded pointer is then null and
  // nothing happens.
  delete FFrame.data();
  FFrame = nullptr;
}

void TFormePrincipaleAdminServeur::ChangerAffichage() {
  // While this is set, TChangementAffichage is not ready, so a queued change cannot start inside
  // this one if building a page lets events run. Every way out has to clear it, or no later tab
  // change would be shown.
  FChangementEnCours = true;
  // The old page goes first in all cases, including those that end below without a new one.
  LibererFrame();
  const QSize taille = FScrollBoxContainer->viewport()->size();
  // A disabled strip means that the server is switched off: the panel fills the view and carries
  // only the text of the stopped service.
  if (!FControle->isEnabled()) {
    FSkinPanelArrondi->resize(taille);
    FSkinPanelArrondi->SetCaption(QString::fromUtf8(KTexteServiceArrete));
    FChangementEnCours = false;
    return;
  }
  TCollectionAffichage* collection = FControle->Collection();
  auto* page = collection != nullptr
                   ? dynamic_cast<TAffichageAS*>(collection->ObjetAffichageCourant())
                   : nullptr;
  // The current tab shows its current sub-page.
  while (page != nullptr && page->SousCollection() != nullptr &&
         page->SousCollection()->ObjetAffichageCourant() != nullptr)
    page = dynamic_cast<TAffichageAS*>(page->SousCollection()->ObjetAffichageCourant());
  // Reached when there is no collection, no current tab, or a tab that is not a TAffichageAS; the
  // former page has already been removed.
  if (page == nullptr) {
    FChangementEnCours = false;
    return;
  }
  const bool verrouille = page->Gestion != nullptr && page->Gestion->EstVerrouille();
  // A locked page, or one without a maker, shows just its label as the panel's caption.
  if (verrouille || page->Instanciateur == nullptr) {
    FSkinPanelArrondi->resize(taille);
    FSkinPanelArrondi->SetCaption(QString::fromStdString(page->Libelle));
    FChangementEnCours = false;
    return;
  }
  FSkinPanelArrondi->SetCaption({});
  try {
    QWidget* frame = page->Instanciateur->CreerFrame(FSkinPanelArrondi);
    // Recorded at once: if a later step raises, LibererFrame in the handler can delete it.
    FFrame = frame;
    if (frame != nullptr) {
      frame->hide();
      // The size the frame was designed with, kept for the event filter. A frame of 800 x 600 in a
      // view of 640 x 700 gives a panel of 800 x 700, which scrolls sideways only.
      FTailleFrame = frame->size();
      FSkinPanelArrondi->resize(std::max(FTailleFrame.width(), taille.width()),
                                std::max(FTailleFrame.height(), taille.height()));
      frame->setParent(FSkinPanelArrondi);
      frame->move(0, 0);
      // Back to the top left corner, since the previous page may have been scrolled.
      FScrollBoxContainer->ensureVisible(0, 0);
      frame->show();
    }
  } catch (const std::exception&) {
    // A page that cannot be built leaves the area empty.
    LibererFrame();
  }
  FChangementEnCours = false;
}

void TFormePrincipaleAdminServeur::SurChangementVerrou(bool AVerrou) {
  // Locking destroys the page, so a value being typed is ended first and the lock's display put
  // off to a callback. Unlocking has no page to protect and is applied at once.
  if (AVerrou && FDifferes != nullptr && GestionSaisieEnCours().TerminerSaisieEnCours(true)) {
    const QPointer<TFormePrincipaleAdminServeur> forme(this);
    FDifferes->AjouterCallback([forme] {
      if (forme != nullptr) forme->AppliquerVerrou();
    });
    return;
  }
  AppliquerVerrou();
}

// Reads the lock again and takes no argument, since it may run later than the change that caused
// it. If the lock was released meanwhile, the page is shown and not the padlock.
void TFormePrincipaleAdminServeur::AppliquerVerrou() {
  const bool verrouille = FVerrouillage != nullptr && FVerrouillage->GetVerrouille();
  // The button is shown only for a server that is on. isVisibleTo gives this even while the window
  // itself is hidden in the notification area.
  AfficherImageVerrouillage(FBtnVerrou->isVisibleTo(this) && verrouille);
  if (verrouille)
    LibererFrame();
  else if (FControle->Collection() != nullptr)
    DemanderChangementAffichage();
  MettreAJourBouton();
}

// Can be called with false at each state change: it then acts only if the picture was showing, and
// leaves a displayed page and its size alone.
void TFormePrincipaleAdminServeur::AfficherImageVerrouillage(bool AAfficher) {
  if (AAfficher) {
    // The page is deleted and not just covered: its contents are gone while the picture shows.
    LibererFrame();
    FSkinPanelArrondi->SetCaption({});
    FScrollBoxContainer->setContentsMargins(0, 0, 0, 0);
    FSkinPanelArrondi->resize(FScrollBoxContainer->viewport()->size());
    // The picture follows the panel, so the panel has to be sized first.
    FImageVerrouillage->setGeometry(FSkinPanelArrondi->rect());
    FImageVerrouillage->show();
  } else if (FImageVerrouillage->isVisibleTo(FSkinPanelArrondi)) {
    FImageVerrouillage->hide();
    FSkinPanelArrondi->resize(KTaillePanelSansVerrou, KTaillePanelSansVerrou);
  }
}

void TFormePrincipaleAdminServeur::MettreAJourBouton() {
  const bool verrouille = FVerrouillage != nullptr && FVerrouillage->GetVerrouille();
  const char* image = verrouille ? KImageDeverrouiller : KImageVerrouiller;
  // The picture is loaded only when it differs, because this runs at each change of server, state
  // or lock.
  if (FImageBouton != image) {
    FImageBouton = image;
    const TImage32 bande = ImageProgramme(image);
    // A strip of six looks side by side; without the program's pictures the button keeps
    // its place.
    FBtnVerrou->SetImage(bande, true);
    // With a strip loaded, the size the button has just taken is fixed; with none, 24 x 24 keeps
    // it clickable.
    FBtnVerrou->setFixedSize(bande.Largeur() > 0 ? FBtnVerrou->size() : QSize(24, 24));
  }
  FBtnVerrou->SetDown(verrouille);
  const QString reglage =
      QStringLiteral("Clic droit pour paramétrer le délais de verrouillage automatique.");
  FBtnVerrou->setToolTip((verrouille ? QStringLiteral("Déverrouiller l'accès à l'application.")
                                     : QStringLiteral("Verrouiller l'accès à l'application.")) +
                         QStringLiteral("\n") + reglage);
}

void TFormePrincipaleAdminServeur::RafraichirDelai() {
  if (FVerrouillage != nullptr)
    FPanelDelai->setText(QString::fromStdString(FVerrouillage->TexteDelai()));
}

// Rebuilds the menu from nothing at each call, so the tick follows the current delay. The entries
// are in minutes and the lock counts in seconds: 180 is shown as 3 min and 3600 as 60 min. A delay
// outside the six values leaves all of them unticked.
void TFormePrincipaleAdminServeur::ConstruireMenuDelai(QMenu& AMenu) {
  AMenu.clear();
  if (FVerrouillage == nullptr) return;
  const uint32_t courant = FVerrouillage->GetDelai();
  const TImage32 imageCoche = ImageProgramme("CocheVerte");
  // Without the program's picture the icon stays empty, and the checked state alone marks the
  // entry.
  const QIcon coche =
      imageCoche.Largeur() > 0 ? QIcon(QPixmap::fromImage(QImageDe(imageCoche, true))) : QIcon();
  for (const uint32_t secondes : {180U, 300U, 600U, 1200U, 1800U, 3600U}) {
    QAction* item = AMenu.addAction(QStringLiteral("%1 min").arg(secondes / 60));
    item->setCheckable(true);
    item->setChecked(secondes == courant);
    if (secondes == courant) item->setIcon(coche);
    QObject::connect(item, &QAction::triggered, this, [this, secondes] {
      // Tested again at the click: the delay may have changed while the menu was open, and
      // choosing the current value does not set it again.
      if (FVerrouillage != nullptr && secondes != FVerrouillage->GetDelai())
        FVerrouillage->SetDelai(secondes);
    });
  }
}

// Locking is immediate, while unlocking asks the current server to authenticate the super user.
// Neither branch touches the display, which changes when the lock calls back SurChangementVerrou.
void TFormePrincipaleAdminServeur::BtnVerrouClick() {
  if (FVerrouillage == nullptr) return;
  if (FVerrouillage->GetVerrouille()) {
    if (FCourant != nullptr) FCourant->AuthentifierSuperUtilisateur();
  } else {
    FVerrouillage->SetVerrouille(true);
  }
}

void TFormePrincipaleAdminServeur::changeEvent(QEvent* AEvenement) {
  QMainWindow::changeEvent(AEvenement);
  // Without a notification area the window is minimised in the usual way; hidden, it would have no
  // icon to bring it back.
  if (AEvenement->type() != QEvent::WindowStateChange || !isMinimized() ||
      !QSystemTrayIcon::isSystemTrayAvailable())
    return;
  // Minimised, the window waits in the notification area.
  if (FTrayIcon == nullptr) {
    // Made at the first minimising and used again afterwards; the icon and its menu belong to the
    // window.
    FTrayIcon = new QSystemTrayIcon(windowIcon(), this);
    auto* menu = new QMenu(this);
    menu->addAction(QStringLiteral("Ouvrir ..."), this, [this] { Restaurer(); });
    FTrayIcon->setContextMenu(menu);
    QObject::connect(FTrayIcon, &QSystemTrayIcon::activated, this,
                     [this](QSystemTrayIcon::ActivationReason ARaison) {
                       if (ARaison == QSystemTrayIcon::DoubleClick) Restaurer();
                     });
  }
  hide();
  FTrayIcon->show();
  FTrayIcon->showMessage(
      QStringLiteral("Restaurer la fenêtre"),
      QStringLiteral(
          "Double-cliquez l'icône dans la zone de notification pour restaurer la fenêtre"),
      QSystemTrayIcon::Information);
}

// Brings the window back from the notification area, from the taskbar or from behind other
// windows. The minimised flag is removed before show, otherwise the window would come back
// minimised.
void TFormePrincipaleAdminServeur::Restaurer() {
  if (FTrayIcon != nullptr) FTrayIcon->hide();
  setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  show();
  raise();
  activateWindow();
}

void TFormePrincipaleAdminServeur::AmenerAuPremierPlan() {
  Restaurer();
}

bool TFormePrincipaleAdminServeur::eventFilter(QObject* AObjet, QEvent* AEvenement) {
  // Only the viewport's resizes matter here, and the event is still passed on below, so the scroll
  // area handles it as usual.
  if (AObjet == FScrollBoxContainer->viewport() && AEvenement->type() == QEvent::Resize) {
    const QSize taille = FScrollBoxContainer->viewport()->size();
    if (FFrame != nullptr) {
      // The frame keeps at least its design size; scrolling shows the rest.
      FSkinPanelArrondi->resize(std::max(FTailleFrame.width(), taille.width()),
                                std::max(FTailleFrame.height(), taille.height()));
    } else if (FImageVerrouillage->isVisibleTo(FSkinPanelArrondi)) {
      // The padlock fills the view exactly: no minimum size applies and nothing scrolls.
      FSkinPanelArrondi->resize(taille);
      FImageVerrouillage->setGeometry(FSkinPanelArrondi->rect());
    }
  }
  return QMainWindow::eventFilter(AObjet, AEvenement);
}

void TFormePrincipaleAdminServeur::closeEvent(QCloseEvent* AEvenement) {
  // A value being typed is kept, and this request refused.
  if (GestionSaisieEnCours().TerminerSaisieEnCours(false)) {
    AEvenement->ignore();
    return;
  }
  QMainWindow::closeEvent(AEvenement);
  // Told only when the closing was accepted, so a refused request leaves the program running.
  if (AEvenement->isAccepted() && SurFermeture) SurFermeture();
}

void TFormePrincipaleAdminServeur::ActionMessagerieElectronique() {
  if (FCourant != nullptr && !FCourant->AuthentifierSuperUtilisateur()) return;
  // Works on a copy of the stored settings: cancelling the dialog leaves the stored ones as they
  // were.
  TypeParametresSmtp parametres = TStockageParametresInternet::Lire();
  const bool confirme = FEditerParametresSmtp ? FEditerParametresSmtp(parametres)
                                              : EditerParametresInternet(parametres, nullptr, true);
  if (!confirme) return;
  try {
    // A failed write is shown to the user here and does not go on to the main loop's error
    // handler.
    TStockageParametresInternet::Ecrire(parametres);
  } catch (const std::exception& erreur) {
    MessageErreur(erreur.what(), "");
  }
}

}  // namespace calvane
