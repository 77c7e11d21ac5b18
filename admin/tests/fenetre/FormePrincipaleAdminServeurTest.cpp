/*
 * Exercises the administration window as a user would: selecting servers, opening pages, locking,
 * running menu commands and closing. The fixture gives the window a server list, a lock and a
 * queue of deferred work, plus a small collection of two pages per server. Servers are launched
 * first, then CreerListe and CreerForme run in that order, because the window takes the list by
 * reference. A click on a tab or a change of lock only asks for a redraw: TraiterDifferes must run
 * before the page frame is checked. Password dialogs take their answers from FReponses and are
 * counted in FDialogues.
 */
#include <QClipboard>
#include <QDialog>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <utility>

#include "admin/fenetre/FormePrincipaleAdminServeur.h"
#include "admin/fenetre/FrameBandeauServeurHttp.h"
#include "admin/programme/GestionSkinAdminServeur.h"
#include "admin/tests/fenetre/ServeursAdministresEssai.h"
#include "platform/mainloop/BouclePrincipale.h"
#include "platform/processus/Processus.h"
#include "shared/application/PersistanceParametresApplicatif.h"
#include "shared/internet/StockageParametresInternet.h"
#include "ui/controls/QSSkinPanelArrondi.h"
#include "ui/controls/QSbsSkinBoxCtrls.h"
#include "ui/options/QSFicParametrageQuelm.h"
#include "ui/saisie/SourceSourisQt.h"
#include "ui/skin/ConversionQt.h"
#include "ui/skin/GestionCacheImages.h"

namespace calvane {
namespace {

// The frame of a page: a label naming it.
class TInstanciateurFrameEssai : public TInstanciateurFrameAS {
 public:
  TInstanciateurFrameEssai(TGestionServeurAdministre* AGestion, std::string AID)
      : TInstanciateurFrameAS(AGestion), FID(std::move(AID)) {}
  // The identifier becomes the object name, by which the tests tell which page is open. The 400 x
  // 300 size is the design size that the panel must never go below. The frame is a child of
  // AOwner, which deletes it if nothing else does.
  QWidget* CreerFrame(QWidget* AOwner) override {
    auto* frame = new QLabel(QString::fromStdString("Page " + FID), AOwner);
    frame->setObjectName(QString::fromStdString(FID));
    frame->resize(400, 300);
    return frame;
  }

 private:
  std::string FID;
};

// A banner naming its server, with a "Serveur" menu of one command.
class TInstanciateurBandeauEssai : public TObjetInterfacable,
                                   public virtual IInstanciateurFrameAdminServeur {
  CALVANE_CLASSE(TInstanciateurBandeauEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IInstanciateurFrameAdminServeur)

 public:
  // AMenus is an output, emptied first so that the window receives this banner's menu and nothing
  // left in the vector. The command is a child of the banner and dies with it.
  QWidget* InstancierFrame(QWidget* AOwner, std::vector<TypeInfosMenus>& AMenus, TQSbsSkinData*,
                           TGestionServeurAdministre& AGestion) override {
    auto* bandeau = new QLabel(QString::fromStdString("Bandeau " + AGestion.Nom()), AOwner);
    AMenus.clear();
    AMenus.push_back({{{"Serveur", false, 0}}, {{new QAction("Arrêter", bandeau), false}}});
    return bandeau;
  }
};

// Two pages per server: "PUB" with its frame, "JRN" without.
std::unique_ptr<TCollectionAffichage> CollectionEssai(TGestionServeurAdministre& AGestion) {
  // Builds the pages in tab order. The window calls this function through
  // SetCreerCollectionAffichage, so it gets the server whose pages are wanted as its argument.
  auto collection = std::make_unique<TCollectionAffichage>();
  for (const char* id : {"PUB", "JRN"}) {
    // Held by the base type because that is what Ajouter takes. The raw pointer below gives access
    // to the derived fields and is not used once the page has been added.
    std::unique_ptr<TObjetAffichage> page = std::make_unique<TOngletAS>(id, &AGestion, false);
    auto* onglet = static_cast<TOngletAS*>(page.get());
    // The std::string around the literal makes this a comparison of characters; two plain pointers
    // would be compared by address.
    onglet->Libelle = id == std::string("PUB") ? "Publication" : "Journal";
    if (id == std::string("PUB"))
      onglet->Instanciateur = TRef<IInstanciateurFrameAS>(
          Creer<TInstanciateurFrameEssai>(&AGestion, std::string(id)).get());
    collection->Ajouter(page);
  }
  return collection;
}

// Tells when the window it watches is hidden.
class TFiltreFermeture : public QObject {
 public:
  explicit TFiltreFermeture(std::function<void()> ASurFermeture)
      : FSurFermeture(std::move(ASurFermeture)) {}
  // Returning false lets the event go on to the watched window. A filter runs before that window
  // handles the event, so the callback sees the state at that very moment.
  bool eventFilter(QObject*, QEvent* AEvenement) override {
    if (AEvenement->type() == QEvent::Hide) FSurFermeture();
    return false;
  }

 private:
  std::function<void()> FSurFermeture;
};

// Adds to the servers of the base fixture a window and the deferred queue it posts to. Tests that
// need another look build FForme themselves instead of calling CreerForme.
class FormePrincipaleAdminServeur : public essai::ServeursAdministresEssai {
 protected:
  // The page builder and the look are set before show, so the window is first displayed with its
  // final content. Without an argument there is no banner maker, and the window has no banner.
  void CreerForme(TRef<IInstanciateurFrameAdminServeur> ABandeau = nullptr) {
    FForme = std::make_unique<TFormePrincipaleAdminServeur>(
        *FServeurs, FVerrou, TRef<IGestionTraitementDiffere>(FDifferes.get()), "Administration");
    FForme->SetCreerCollectionAffichage(&CollectionEssai);
    TypePersonnalisationAffichage personnalisation;
    personnalisation.JeuxCouleursAffichage = JeuxCouleursNommes()[3];
    personnalisation.InstanciateurFrameBandeau = std::move(ABandeau);
    FForme->Personnaliser(personnalisation);
    FForme->show();
  }
  // The end-of-entry procedure is global and may refer to locals of a test that has ended. It is
  // cleared first, so that destroying the window cannot call it.
  void TearDown() override {
    GestionSaisieEnCours().DefinirProcedureFin(nullptr);
    FForme.reset();
  }
  // Runs the deferred work until none is left.
  void TraiterDifferes() {
    // Each pass handles the pending events, then one deferred item, which may queue another. The
    // limit of 20 keeps work that posts itself again from hanging the test.
    for (int passe = 0; passe < 20 && FDifferes->EnAttente(); ++passe) {
      QApplication::processEvents();
      FDifferes->TraiterSuivant();
    }
  }
  // Looks the menu up by its caption in the menu bar, and gives null when no banner has added it.
  QMenu* MenuServeur() const {
    for (QAction* item : FForme->menuBar()->actions())
      if (item->text() == "Serveur") return item->menu();
    return nullptr;
  }
  // Gives null for a page whose tab is not shown, which the tests use to check that a tab is
  // hidden.
  TGraphicTab* Onglet(const char* AID) const {
    return FForme->ControleCollection().OngletDeID(AID);
  }

  // Declared before FForme so that the queue is destroyed after the window that uses it.
  TRef<TGestionTraitementDiffere> FDifferes = Creer<TGestionTraitementDiffere>();
  std::unique_ptr<TFormePrincipaleAdminServeur> FForme;
};

TEST_F(FormePrincipaleAdminServeur, TheServerBarShowsFromTheSecondServerAndWidensTheWindow) {
  LancerServeur("CalvaneA", "Alpha");
  CreerListe();
  CreerForme();
  EXPECT_FALSE(FForme->PanelListeServeurs().isVisibleTo(FForme.get()));
  ASSERT_NE(FForme->Courant(), nullptr);
  EXPECT_EQ(FForme->Courant()->Nom(), "Alpha");
  EXPECT_EQ(FForme->windowTitle().toStdString(), "Alpha");
  // Taken while the bar is hidden. Once the second server is listed, the window must have grown by
  // exactly the bar's width, leaving the page area as wide as before.
  const int largeur = FForme->width();
  LancerServeur("CalvaneB", "beta");
  FServeurs->Charger(true);
  EXPECT_TRUE(FForme->PanelListeServeurs().isVisibleTo(FForme.get()));
  EXPECT_EQ(FForme->width(), largeur + FForme->PanelListeServeurs().width());
  // The added server's tile is selected.
  EXPECT_EQ(FForme->Courant()->Nom(), "beta");
  essai::GarderCaptureAdmin(FForme.get(), "FenetrePrincipale");
}

TEST_F(FormePrincipaleAdminServeur, TheLockButtonsMenuTicksTheCurrentDelayAndSetsAnother) {
  LancerServeur("CalvaneA", "Alpha");
  CreerListe();
  CreerForme();
  // The hint names what a click would do, not the present state: a locked application offers
  // "Déverrouiller".
  const auto indice = [&](bool AVerrouille) {
    return (AVerrouille ? "Déverrouiller" : "Verrouiller") +
           std::string(
               " l'accès à l'application.\nClic droit pour paramétrer le délais de "
               "verrouillage automatique.");
  };
  const bool verrouille = FVerrou->GetVerrouille();
  EXPECT_EQ(FForme->BtnVerrou().toolTip().toStdString(), indice(verrouille));
  // Flips whatever state the lock started in, so the test does not depend on it and sees both
  // hints.
  FVerrou->SetVerrouille(!verrouille);
  EXPECT_EQ(FForme->BtnVerrou().toolTip().toStdString(), indice(!verrouille));
  EXPECT_FALSE(FForme->PanelDelaiAvantVerrouillage().isVisibleTo(FForme.get()));
  QMenu menu;
  FForme->ConstruireMenuDelai(menu);
  std::vector<std::string> textes;
  std::vector<std::string> coches;
  for (QAction* item : menu.actions()) {
    textes.push_back(item->text().toStdString());
    if (item->isChecked()) coches.push_back(item->text().toStdString());
  }
  EXPECT_EQ(textes,
            (std::vector<std::string>{"3 min", "5 min", "10 min", "20 min", "30 min", "60 min"}));
  // Exactly one entry may be ticked, the one for the current delay; comparing the whole list also
  // catches a second tick.
  EXPECT_EQ(coches, std::vector<std::string>{"3 min"});
  menu.actions()[1]->trigger();
  // The menu shows minutes and the lock holds seconds: "5 min" gives 5 * 60 = 300.
  EXPECT_EQ(FVerrou->GetDelai(), 300U);
  // Building into the same menu again reads the delay afresh, so the tick has moved from "3 min"
  // at index 0 to "5 min" at index 1.
  FForme->ConstruireMenuDelai(menu);
  EXPECT_TRUE(menu.actions()[1]->isChecked());
  EXPECT_FALSE(menu.actions()[0]->isChecked());
  FForme->RafraichirDelai();
  EXPECT_EQ(FForme->PanelDelaiAvantVerrouillage().text().toStdString(), FVerrou->TexteDelai());
}

TEST_F(FormePrincipaleAdminServeur, WithoutServerTheBarShowsEmptyAndNothingIsCurrent) {
  CreerListe();
  CreerForme();
  // The bar is hidden for exactly one server: it shows with none, as here, and from the second one
  // on.
  EXPECT_TRUE(FForme->PanelListeServeurs().isVisibleTo(FForme.get()));
  EXPECT_TRUE(FForme->Barre().TuilesTriees().empty());
  EXPECT_EQ(FForme->Courant(), nullptr);
  EXPECT_EQ(FForme->windowTitle().toStdString(), "Administration");
  EXPECT_FALSE(FForme->BtnVerrou().isVisibleTo(FForme.get()));
}

TEST_F(FormePrincipaleAdminServeur, APageOpensAfterTheSuperUsersPasswordAndLockingHidesIt) {
  // The third argument is the super user's password. A server launched with it starts locked in
  // this window.
  LancerServeur("CalvaneA", "Alpha", "secret");
  CreerListe();
  CreerForme();
  // Locked: the lock picture, no frame.
  EXPECT_TRUE(FForme->BtnVerrou().isVisibleTo(FForme.get()));
  EXPECT_TRUE(FForme->ImageVerrouillage().isVisibleTo(FForme.get()));
  EXPECT_EQ(FForme->Frame(), nullptr);
  essai::GarderCaptureAdmin(FForme.get(), "FenetreVerrouillee");

  ASSERT_NE(Onglet("PUB"), nullptr);
  // The answer is queued before the click, because the dialog is opened and answered while the
  // click is being handled.
  FReponses = {std::string("secret")};
  QTest::mouseClick(Onglet("PUB"), Qt::LeftButton);
  EXPECT_EQ(FDialogues, 1);
  // The password unlocks the server at once, but the frame is only created by the deferred work
  // run on the next line.
  EXPECT_FALSE(FForme->Courant()->EstVerrouille());
  TraiterDifferes();
  ASSERT_NE(FForme->Frame(), nullptr);
  EXPECT_EQ(FForme->Frame()->objectName().toStdString(), "PUB");
  EXPECT_FALSE(FForme->ImageVerrouillage().isVisibleTo(FForme.get()));
  // The panel is at least the frame's design size.
  EXPECT_GE(FForme->SkinPanelArrondi().width(), 400);
  EXPECT_GE(FForme->SkinPanelArrondi().height(), 300);
  essai::GarderCaptureAdmin(FForme.get(), "FenetreDeverrouillee");

  // A page without frame shows its caption.
  QTest::mouseClick(Onglet("JRN"), Qt::LeftButton);
  // Leaving "PUB" for a page without a maker must also remove the old frame, hence the null
  // checked next.
  TraiterDifferes();
  EXPECT_EQ(FForme->Frame(), nullptr);
  EXPECT_EQ(FForme->SkinPanelArrondi().Caption().toStdString(), "Journal");

  QTest::mouseClick(Onglet("PUB"), Qt::LeftButton);
  TraiterDifferes();
  ASSERT_NE(FForme->Frame(), nullptr);
  // Locking takes effect within the click: no deferred pass is run before the frame is found gone.
  // A value being typed would delay it, as a later test shows.
  QTest::mouseClick(&FForme->BtnVerrou(), Qt::LeftButton);
  EXPECT_TRUE(FForme->Courant()->EstVerrouille());
  EXPECT_EQ(FForme->Frame(), nullptr);
  EXPECT_TRUE(FForme->ImageVerrouillage().isVisibleTo(FForme.get()));

  // The lock button asks the password again; unlocking redraws the page.
  FReponses = {std::string("secret")};
  QTest::mouseClick(&FForme->BtnVerrou(), Qt::LeftButton);
  // The count goes from 1 to 2: locking asked for nothing, and only unlocking opened a dialog.
  EXPECT_EQ(FDialogues, 2);
  TraiterDifferes();
  EXPECT_FALSE(FForme->ImageVerrouillage().isVisibleTo(FForme.get()));
  ASSERT_NE(FForme->Frame(), nullptr);
  // The page chosen before the lock comes back without another click on its tab.
  EXPECT_EQ(FForme->Frame()->objectName().toStdString(), "PUB");
}

TEST_F(FormePrincipaleAdminServeur, ACancelledPasswordKeepsThePageClosed) {
  LancerServeur("CalvaneA", "Alpha", "secret");
  CreerListe();
  CreerForme();
  // An empty optional stands for a cancelled dialog, as opposed to a wrong password, which would
  // be a string.
  FReponses = {std::nullopt};
  QTest::mouseClick(Onglet("PUB"), Qt::LeftButton);
  TraiterDifferes();
  EXPECT_EQ(FDialogues, 1);
  EXPECT_TRUE(FForme->Courant()->EstVerrouille());
  EXPECT_EQ(FForme->Frame(), nullptr);
  EXPECT_TRUE(FForme->ImageVerrouillage().isVisibleTo(FForme.get()));
}

TEST_F(FormePrincipaleAdminServeur, RemovingTheCurrentServerLeavesNoneAndTheProgramsTitle) {
  LancerServeur("CalvaneA", "Alpha");
  CreerListe();
  CreerForme(TRef<IInstanciateurFrameAdminServeur>(Creer<TInstanciateurBandeauEssai>().get()));
  ASSERT_NE(FForme->Courant(), nullptr);
  ASSERT_NE(FForme->ControleCollection().Collection(), nullptr);
  // The server's banner and its menu.
  ASSERT_NE(FForme->Bandeau(), nullptr);
  // The banner must be a child of its container, not of the window itself, to be laid out in its
  // place.
  EXPECT_EQ(FForme->Bandeau()->parentWidget(), &FForme->PanelContainerBandeau());
  ASSERT_NE(MenuServeur(), nullptr);
  ASSERT_EQ(MenuServeur()->actions().size(), 1);
  EXPECT_EQ(MenuServeur()->actions().front()->text().toStdString(), "Arrêter");
  FMessages->FReponse = KReponseOui;
  // Goes straight to the bar, without stopping the server or using its tile's menu. The server
  // passed is the current one, so it must not be used again after this call.
  FForme->Barre().SupprimerServeur(*FForme->Courant());
  EXPECT_EQ(FForme->Courant(), nullptr);
  EXPECT_EQ(FForme->windowTitle().toStdString(), "Administration");
  EXPECT_EQ(FForme->ControleCollection().Collection(), nullptr);
  EXPECT_EQ(FForme->Bandeau(), nullptr);
  // The menu goes with the banner that brought it; were it kept, it would act on a server that is
  // no longer listed.
  EXPECT_EQ(MenuServeur(), nullptr);
  EXPECT_TRUE(FServeurs->GetServeurs().empty());
}

TEST_F(FormePrincipaleAdminServeur, AServerStoppingUnderADialogChangesTheDisplayOnceItCloses) {
  LancerServeur("CalvaneA", "Alpha");
  CreerListe();
  CreerForme();
  ASSERT_TRUE(FForme->ControleCollection().isEnabled());
  // A local whose parent is the window: it is destroyed when the test ends, before TearDown resets
  // the window, so the parent never tries to delete it.
  QDialog dialogue(FForme.get());
  dialogue.setModal(true);
  dialogue.show();
  // What the window showed when the dialog went.
  std::optional<bool> actifALaFermeture;
  TFiltreFermeture filtre([&] { actifALaFermeture = FForme->ControleCollection().isEnabled(); });
  dialogue.installEventFilter(&filtre);
  ArreterServeur("CalvaneA");
  // The pump runs the program's loop and processEvents runs Qt's own queue; both have to advance
  // for the stop to reach the window.
  ASSERT_TRUE(FEnv.Pomper([&] {
    QApplication::processEvents();
    return !FForme->ControleCollection().isEnabled();
  }));
  EXPECT_FALSE(dialogue.isVisible());
  ASSERT_TRUE(actifALaFermeture.has_value());
  // Still enabled when the dialog was hidden: the dialog closes first, and the page tabs are
  // disabled afterwards.
  EXPECT_TRUE(*actifALaFermeture);
  EXPECT_FALSE(FForme->BtnVerrou().isVisibleTo(FForme.get()));
  EXPECT_EQ(FForme->SkinPanelArrondi().Caption().toStdString(),
            TFormePrincipaleAdminServeur::KTexteServiceArrete);
  essai::GarderCaptureAdmin(FForme.get(), "FenetreServeurArrete");
}

TEST_F(FormePrincipaleAdminServeur, TheIdlePassBringsTheTabsUpToDate) {
  LancerServeur("CalvaneA", "Alpha");
  CreerListe();
  CreerForme();
  bool journalVisible = true;
  auto* journal = FForme->ControleCollection().Collection()->GetItemFromID("JRN");
  ASSERT_NE(journal, nullptr);
  // The page's update callback decides its visibility each time it is asked, so changing the
  // captured flag is enough to show or hide the tab on the next idle pass.
  journal->SurMiseAJour = [&](void*, TObjetAffichage&, TypeEtatObjetAffichage& AEtat) {
    AEtat.Visible = journalVisible;
  };
  // Runs the idle services directly instead of waiting for the application to be idle. The tab
  // must survive this first pass, which shows that the later loss comes from the flag.
  TServicesApplication::Invoquer(dsiIdle);
  EXPECT_NE(Onglet("JRN"), nullptr);
  journalVisible = false;
  TServicesApplication::Invoquer(dsiIdle);
  EXPECT_EQ(Onglet("JRN"), nullptr);
  EXPECT_NE(Onglet("PUB"), nullptr);
}

TEST_F(FormePrincipaleAdminServeur, AFrameKeepsItsDesignSizeWhenTheAreaShrinks) {
  LancerServeur("CalvaneA", "Alpha");
  CreerListe();
  CreerForme();
  // This server was launched without a password, so authentication succeeds with no answer queued.
  ASSERT_TRUE(FForme->Courant()->AuthentifierSuperUtilisateur());
  QTest::mouseClick(Onglet("PUB"), Qt::LeftButton);
  TraiterDifferes();
  ASSERT_NE(FForme->Frame(), nullptr);
  FForme->resize(400, 250);
  QApplication::processEvents();
  // The window is 250 high, less than the frame's 300, yet the panel keeps 400 x 300 instead of
  // squeezing the frame.
  EXPECT_EQ(FForme->SkinPanelArrondi().size(), QSize(400, 300));
  FForme->resize(1400, 900);
  QApplication::processEvents();
  EXPECT_GT(FForme->SkinPanelArrondi().width(), 400);
  EXPECT_GT(FForme->SkinPanelArrondi().height(), 300);
}

TEST_F(FormePrincipaleAdminServeur, AValueBeingTypedEndsAndKeepsTheWindowOpenOnce) {
  LancerServeur("CalvaneA", "Alpha");
  CreerListe();
  CreerForme();
  int fins = 0;
  bool saisie = true;
  // std::exchange returns the old value and stores false. The first close gets true, an entry was
  // under way, and is refused; the second gets false and goes through. That makes two calls and
  // one closing.
  GestionSaisieEnCours().DefinirProcedureFin([&] {
    ++fins;
    return std::exchange(saisie, false);
  });
  int fermetures = 0;
  // Must be called for a close that is accepted, not for one that is refused: hence 0 after the
  // first attempt and 1 after the second.
  FForme->SurFermeture = [&] { ++fermetures; };
  EXPECT_FALSE(FForme->close());
  EXPECT_TRUE(FForme->isVisible());
  EXPECT_EQ(fermetures, 0);
  EXPECT_TRUE(FForme->close());
  EXPECT_EQ(fermetures, 1);
  EXPECT_EQ(fins, 2);
}

TEST_F(FormePrincipaleAdminServeur, LockingDuringAnEntryWaitsForTheDeferredPass) {
  LancerServeur("CalvaneA", "Alpha");
  CreerListe();
  CreerForme();
  // The page has to be open before the lock is set, or there would be no frame whose removal could
  // be delayed.
  ASSERT_TRUE(FForme->Courant()->AuthentifierSuperUtilisateur());
  QTest::mouseClick(Onglet("PUB"), Qt::LeftButton);
  TraiterDifferes();
  ASSERT_NE(FForme->Frame(), nullptr);
  bool saisie = true;
  // Answers true once, as if a value were being typed. The lock change must then end the entry and
  // leave the removal of the frame, which may hold the edited control, to the deferred pass.
  GestionSaisieEnCours().DefinirProcedureFin([&] { return std::exchange(saisie, false); });
  FVerrou->SetVerrouille(true);
  // The entry was ended; the frame stays until the deferred pass.
  EXPECT_FALSE(saisie);
  EXPECT_NE(FForme->Frame(), nullptr);
  EXPECT_FALSE(FForme->ImageVerrouillage().isVisibleTo(FForme.get()));
  TraiterDifferes();
  EXPECT_EQ(FForme->Frame(), nullptr);
  EXPECT_TRUE(FForme->ImageVerrouillage().isVisibleTo(FForme.get()));
}

TEST_F(FormePrincipaleAdminServeur, TheInternalMenuOpensTheOptionsOfTheThreeSets) {
  CreerListe();
  // The option is shared by the whole process. It is on only while the window is created and
  // shown, then put back so that other tests are not affected.
  const bool debug = OptionsCommunProduits().debug;
  OptionsCommunProduits().debug = true;
  // The window receives a pointer to this record and the options form writes through it, so it has
  // to outlive the form, which is closed at the end of the test.
  TypeOptionsAdminServeur programme;
  CreerForme();
  OptionsCommunProduits().debug = debug;
  FForme->SetOptionsProgramme(&programme);
  EXPECT_TRUE(FForme->MenuQuelm().menuAction()->isVisible());
  EXPECT_EQ(FForme->CmdOptionsdebug().text().toStdString(), "Options debug AdminServeur");
  FForme->CmdOptionsdebug().trigger();
  TQSFicheParametrageQuelm* fiche = nullptr;
  // The command does not return the form it opens, so it is searched for by type among the
  // top-level windows.
  for (QWidget* fenetre : QApplication::topLevelWidgets())
    if (auto* trouvee = dynamic_cast<TQSFicheParametrageQuelm*>(fenetre)) fiche = trouvee;
  ASSERT_NE(fiche, nullptr);
  EXPECT_EQ(fiche->windowTitle().toStdString(), "Options dynamiques");
  ASSERT_EQ(fiche->ComboOptions().count(), 3);
  EXPECT_EQ(fiche->ComboOptions().itemText(0).toStdString(), "Options Admin Serveur");
  // The form edits the program's own record.
  fiche->EditerOption(1);
  // The option was changed through the form, yet the local record shows it: the form works on the
  // record itself, not on a copy.
  EXPECT_TRUE(programme.ForcerVisibiliteBarre);
  essai::GarderCaptureAdmin(fiche, "FicheOptions");
  fiche->close();
  QApplication::processEvents();
}

TEST_F(FormePrincipaleAdminServeur, TheScreenCaptureCommandPutsTheWindowOnTheClipboard) {
  LancerServeur("CalvaneA", "Alpha");
  CreerListe();
  CreerForme();
  // Emptied first, so that a picture left by another test cannot pass for this capture.
  QApplication::clipboard()->clear();
  EXPECT_EQ(FForme->ActionCaptureEcran().text().toStdString(),
            "Faire une capture écran [Ctrl + Impr. écran]");
  // The keys are named once, by the caption; they still run the command.
  EXPECT_TRUE(FForme->ActionCaptureEcran().shortcut().isEmpty());
  FForme->show();
  FForme->activateWindow();
  // The key press relies on the window being active, so the test stops here if the platform does
  // not activate it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(FForme.get()));
  QTest::keyClick(FForme.get(), Qt::Key_Print, Qt::ControlModifier);
  const QImage image = QApplication::clipboard()->image();
  ASSERT_FALSE(image.isNull());
  // Compared with the frame geometry, not the client size: the title bar and borders belong to the
  // capture.
  EXPECT_EQ(image.size(), FForme->frameGeometry().size());
}

TEST_F(FormePrincipaleAdminServeur, WithoutANotificationAreaTheWindowMinimisesAndComesBack) {
  LancerServeur("CalvaneA", "Alpha");
  CreerListe();
  CreerForme();
  // With no notification area to go to, the window must stay visible while minimised; hidden, it
  // would leave the user no way back to it.
  FForme->showMinimized();
  QApplication::processEvents();
  EXPECT_TRUE(FForme->isMinimized());
  EXPECT_TRUE(FForme->isVisible());
  FForme->AmenerAuPremierPlan();
  EXPECT_FALSE(FForme->isMinimized());
  EXPECT_TRUE(FForme->isVisible());
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

TEST_F(FormePrincipaleAdminServeur, TheMailCommandSavesTheConfirmedSettingsOnlyInTheCommonFile) {
  LancerServeur("CalvaneA", "Alpha");
  CreerListe();
  CreerForme();
  const std::string fichier = FEnv.Dossier() + "/Commun/Config.xcfg";
  // The "Commun" folder is created here, and the file itself is left out: its existence at the end
  // shows that the settings were saved.
  std::filesystem::create_directories(FEnv.Dossier() + "/Commun");
  TStockageParametresInternet::SelectionnerFichierParametres(
      Creer<TPersistanceParametresApplicatif>(fichier, nullptr, FEnv.Dossier() + "/verrous"),
      FEnv.Dossier());
  std::vector<std::string> vus;
  // This first editor changes the record but returns false, as a cancelled dialog would. The
  // change must be dropped, so the name read back is still empty.
  FForme->SetEditionParametresSmtp([&vus](TypeParametresSmtp& AParametres) {
    vus.push_back(AParametres.NomServeur);
    AParametres.NomServeur = "smtp.lycee.test";
    return false;
  });
  EXPECT_EQ(FForme->CmdMessagerieElectronique().text(), "Messagerie électronique ...");
  FForme->CmdMessagerieElectronique().trigger();
  EXPECT_EQ(TStockageParametresInternet::Lire().NomServeur, "");
  FForme->SetEditionParametresSmtp([&vus](TypeParametresSmtp& AParametres) {
    vus.push_back(AParametres.NomServeur);
    AParametres.NomServeur = "smtp.lycee.test";
    // The confirmation is carried both by this field and by the return value; the first editor set
    // neither.
    AParametres.Confirmes = true;
    return true;
  });
  FForme->ActionMessagerieElectronique();
  FForme->ActionMessagerieElectronique();
  // One entry per opening, with the name found on entry: empty for the cancelled one, still empty
  // for the confirmed one, then the name that the confirmed one saved.
  EXPECT_EQ(vus, (std::vector<std::string>{"", "", "smtp.lycee.test"}));
  EXPECT_TRUE(std::filesystem::exists(fichier));
  // The selected file is static state. It is cleared so that a later test does not read or write
  // in this test's folder.
  TStockageParametresInternet::SelectionnerFichierParametres(nullptr, std::string());
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// Separators are written as "-", so one comparison checks the captions, the order and the grouping
// of the commands.
std::vector<std::string> Textes(const QMenu& AMenu) {
  std::vector<std::string> textes;
  for (const QAction* item : AMenu.actions())
    textes.push_back(item->isSeparator() ? "-" : item->text().toStdString());
  return textes;
}

TEST_F(FormePrincipaleAdminServeur, TheMenusHoldTheProgramsCommandsInOrder) {
  CreerListe();
  CreerForme();
  EXPECT_EQ(Textes(FForme->CmdFichier()),
            (std::vector<std::string>{"-", "Ajouter un serveur.ruz ...", "-", "Quitter"}));
  EXPECT_EQ(Textes(FForme->CmdAssistance()),
            (std::vector<std::string>{
                "Faire une capture écran [Ctrl + Impr. écran]", "-", "Messagerie électronique ...",
                "Gérer les profils de messagerie ...", "Administration des paramètres Windows",
                "Accéder aux fichiers de configuration de l'application"}));
  EXPECT_EQ(Textes(FForme->MenuQuelm()),
            (std::vector<std::string>{"Options debug AdminServeur", "Déclencher une exception",
                                      "Déclencher une exception sur le serveur"}));
  // No practical limit on the servers: the command and its separator show.
  EXPECT_TRUE(FForme->ActionAjoutServeur().isVisible());
  EXPECT_TRUE(FForme->SeparateurAjoutServeur().isVisible());
  FForme->SetTitreMenuAjoutServeur("Nouveau serveur ...");
  // Emitted by hand in place of opening the menu: the new caption is expected on the command after
  // this signal.
  FForme->CmdFichier().aboutToShow();
  EXPECT_EQ(FForme->ActionAjoutServeur().text().toStdString(), "Nouveau serveur ...");
}

TEST_F(FormePrincipaleAdminServeur, AddingAServerWithoutAnyProgramToCopySaysSo) {
  CreerListe();
  CreerForme();
  FForme->ActionAjoutServeur().trigger();
  // Exactly one message must have been shown, and the list must have stayed empty: the command
  // ends there without creating a partial server.
  ASSERT_EQ(FMessages->FMessages.size(), 1U);
  EXPECT_TRUE(FServeurs->GetServeurs().empty());
}

TEST_F(FormePrincipaleAdminServeur, TheServerCommandsFollowTheCurrentServer) {
  CreerListe();
  CreerForme();
  // Nothing to act on: the server's test error is disabled, the profiles hidden, no folder.
  EXPECT_FALSE(FForme->CmdDeclencherExceptionServeur().isEnabled());
  EXPECT_FALSE(FForme->CmdGererProfilMessagerie().isVisible());
  std::vector<std::string> ouverts;
  FForme->SetOuvrirDossier([&](const std::string& ADossier) { ouverts.push_back(ADossier); });
  // With no current server there is no folder to find, so the callback must not be called at all,
  // not even with an empty path.
  FForme->CmdRepertoireStockageApplication().trigger();
  EXPECT_TRUE(ouverts.empty());

  LancerServeur("CalvaneA", "Alpha", "secret");
  FServeurs->Charger(true);
  // Connects the listed server explicitly, because the commands checked below depend on the state
  // of the current server.
  ASSERT_TRUE(Connecter(*FServeurs->GetServeurs().front()));
  ASSERT_NE(FForme->Courant(), nullptr);
  // Brings the commands up to date directly, so that the test need not wait for an idle pass.
  FForme->MettreAJourCommandes();
  EXPECT_TRUE(FForme->CmdDeclencherExceptionServeur().isEnabled());
  // Our web servers keep no mail profiles.
  EXPECT_FALSE(FForme->CmdGererProfilMessagerie().isVisible());
  // A cancelled password sends nothing.
  FReponses = {std::nullopt};
  // The server is locked, so the command asks for the password first. The cancelled answer is used
  // up, one dialog is counted, and the server stays locked.
  FForme->CmdDeclencherExceptionServeur().trigger();
  EXPECT_EQ(FDialogues, 1);
  EXPECT_TRUE(FForme->Courant()->EstVerrouille());
  // A manager that knows nothing of its program has no folder to open.
  FForme->CmdRepertoireStockageApplication().trigger();
  EXPECT_TRUE(ouverts.empty());
}

class FormePrincipaleServeurHttp : public FormePrincipaleAdminServeur {
 protected:
  // Set in the constructor, which runs before any server is launched, so that every server of
  // these tests is of the HTTP kind.
  FormePrincipaleServeurHttp() { FServeurHttp = true; }
};

TEST_F(FormePrincipaleServeurHttp, TheConfigurationFilesCommandOpensTheServersVersionFolder) {
  LancerServeur("CalvaneA", "Alpha");
  CreerListe();
  CreerForme();
  std::vector<std::string> ouverts;
  FForme->SetOuvrirDossier([&](const std::string& ADossier) { ouverts.push_back(ADossier); });
  // In the base fixture this command opens nothing; with an HTTP server it has a folder to give,
  // and the callback must be called once.
  FForme->CmdRepertoireStockageApplication().trigger();
  ASSERT_EQ(ouverts.size(), 1U);
  const std::string& dossier = ouverts.front();
  // Under the machine-wide data root, the server's version folder.
  EXPECT_EQ(dossier.rfind(FEnv.Dossier() + "/donnees/", 0), 0U) << dossier;
  EXPECT_NE(dossier.find("/VERSION 24-0 "), std::string::npos) << dossier;
  EXPECT_EQ(dossier.back(), '/');
}

// The current server's banner takes the shades of the program's first skin.
TEST_F(FormePrincipaleServeurHttp, TheBannerIsColouredByTheFirstSkin) {
  // The skins' sheet lies beside the program, as the program's own start finds it.
  const TRef<TGestionSkinAdminServeur> skins = Creer<TGestionSkinAdminServeur>(
      TModuleRessources(std::filesystem::path(CheminExecutable()).parent_path().string()),
      JeuCouleursSouris(), JeuCouleursOlive());
  // Registered before the window exists, because the banner takes its colours from the skins when
  // it is made and shown.
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionSkin::IID,
                                                     TRef<IInterface>(skins.get()));
  LancerServeur("CalvaneA", "Alpha");
  CreerListe();
  CreerForme(TRef<IInstanciateurFrameAdminServeur>(
      Creer<TInstanciateurFrameBandeauServeurHttpCalvane>().get()));
  auto* bandeau = dynamic_cast<TFrameBandeauServeurHttp*>(FForme->Bandeau());
  ASSERT_NE(bandeau, nullptr);
  const TJeuxCouleurs& couleurs = skins->GetSkinData(0)->SkinJeuxCouleurs();
  EXPECT_EQ(bandeau->palette().color(QPalette::Window), QCouleur(couleurs.CouleurClaire));
  EXPECT_EQ(bandeau->LabelEtat().palette().color(QPalette::WindowText),
            QCouleur(couleurs.CouleurSombre));
  // The window is destroyed here rather than in TearDown, so that nothing in it still uses the
  // skins when the extension is removed on the next line.
  FForme.reset();
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionSkin::IID);
}

TEST_F(FormePrincipaleAdminServeur, TheWindowsSettingsCommandAsksForTheExtraPagesProxyAndServices) {
  CreerListe();
  // Built without CreerForme, because the look has to be applied twice with different options. The
  // window is never shown, as triggering the command does not need it.
  FForme = std::make_unique<TFormePrincipaleAdminServeur>(
      *FServeurs, FVerrou, TRef<IGestionTraitementDiffere>(FDifferes.get()), "Administration");
  std::vector<TypeParamConfigAdminWindows> demandes;
  FForme->SetAfficherConfigAdminWindows(
      [&](const TypeParamConfigAdminWindows& AParam) { demandes.push_back(AParam); });
  TypePersonnalisationAffichage personnalisation;
  FForme->Personnaliser(personnalisation);
  FForme->CmdAdminConfigWindows().trigger();
  // Clears the extra pages. The second request loses only cawServeurHttp, which shows that this
  // page comes from the options while the proxy and the services are added by the command itself.
  personnalisation.OptionsAdminConfigSuppl = {};
  FForme->Personnaliser(personnalisation);
  FForme->CmdAdminConfigWindows().trigger();
  ASSERT_EQ(demandes.size(), 2U);
  EXPECT_EQ(demandes[0].Titre, "Administration des paramètres Windows");
  EXPECT_EQ(demandes[0].Affichages,
            (TypeAffichagesConfigAdminWindows{cawServeurHttp, cawProxyWinhttp, cawServices}));
  EXPECT_EQ(demandes[1].Affichages,
            (TypeAffichagesConfigAdminWindows{cawProxyWinhttp, cawServices}));
}

TEST_F(FormePrincipaleAdminServeur, TheTestErrorIsRaisedByTheLoopNotInsideTheMenu) {
  CreerListe();
  CreerForme();
  // The error is posted to the application's loop, so this loop must be the one pumped below, or
  // the exception would never come out here.
  ASSERT_EQ(TServicesApplication::Boucle(), &FEnv.Boucle());
  // The toolkit's frames never see it: the trigger returns.
  FForme->CmdDeclencherException().trigger();
  // The loop's pass raises it, where the program's error handler takes it.
  std::vector<std::string> erreurs;
  // The empty timer gives the loop something to wake for every 10 ms, so that a pass does not wait
  // for a message that may never come.
  const auto reveil = FEnv.Boucle().DemarrerMinuterie(std::chrono::milliseconds(10), true, [] {});
  // Stops at the first error caught, or after 50 passes, so that a missing exception fails the
  // final comparison instead of looping for ever.
  for (int passe = 0; passe < 50 && erreurs.empty(); ++passe) {
    try {
      FEnv.Boucle().TraiterUnMessage();
    } catch (const std::exception& erreur) {
      erreurs.push_back(erreur.what());
    }
  }
  FEnv.Boucle().ArreterMinuterie(reveil);
  EXPECT_EQ(erreurs, std::vector<std::string>{"Exception de test du rapport d'erreur (MenuQuelm)"});
}

TEST_F(FormePrincipaleAdminServeur, TheLockButtonShowsItsPictureDownWhileLocked) {
  using D = TSingletonDictionnaireExtensions;
  const TRef<TGestionCacheImages> images =
      Creer<TGestionCacheImages>(TModuleRessources(CALVANE_RESSOURCES_ADMIN));
  D::AjouterExtension(IGestionCacheImages::IID, TRef<IInterface>(images.get()));
  LancerServeur("CalvaneA", "Alpha", "secret");
  CreerListe();
  CreerForme();
  ASSERT_TRUE(FForme->Courant()->EstVerrouille());
  TQSFlatBoutonImage& bouton = FForme->BtnVerrou();
  EXPECT_TRUE(bouton.Down());
  EXPECT_EQ(bouton.size(), QSize(24, 24));
  // Kept while the button is down, for comparison with its picture once the server is unlocked.
  const QImage ferme = bouton.ImageEtat();
  ASSERT_FALSE(ferme.isNull());
  essai::GarderCaptureAdmin(&bouton, "BoutonVerrouBas");
  FReponses = {std::string("secret")};
  QTest::mouseClick(&bouton, Qt::LeftButton);
  EXPECT_FALSE(FForme->Courant()->EstVerrouille());
  EXPECT_FALSE(bouton.Down());
  // The open padlock is another picture.
  EXPECT_NE(bouton.ImageEtat(), ferme);
  essai::GarderCaptureAdmin(&bouton, "BoutonVerrouHaut");
  // The delay menu ticks the current delay with the green tick.
  QMenu menu;
  FForme->ConstruireMenuDelai(menu);
  // The delay is still the first entry, "3 min", so that entry alone carries the icon; its
  // neighbour must have none.
  EXPECT_FALSE(menu.actions()[0]->icon().isNull());
  EXPECT_TRUE(menu.actions()[1]->icon().isNull());
  QTest::mouseClick(&bouton, Qt::LeftButton);
  EXPECT_TRUE(FForme->Courant()->EstVerrouille());
  EXPECT_TRUE(bouton.Down());
  // Removed last, because the button looks for its picture again at each change of state.
  D::SupprimerExtension(IGestionCacheImages::IID);
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

TEST_F(FormePrincipaleAdminServeur, TheProgramsLockPictureFillsTheAreaWhileLocked) {
  // Loaded here as well, so that the size expected below comes from the resource itself and not
  // from a number written in the test.
  TImage32 verrouillage;
  ASSERT_TRUE(
      ChargerJPEG(TModuleRessources(CALVANE_RESSOURCES_ADMIN), "AccueilReseauTrv", verrouillage));
  LancerServeur("CalvaneA", "Alpha", "secret");
  CreerListe();
  // Built by hand because CreerForme has no way to pass a lock picture.
  FForme = std::make_unique<TFormePrincipaleAdminServeur>(
      *FServeurs, FVerrou, TRef<IGestionTraitementDiffere>(FDifferes.get()), "Administration");
  FForme->SetCreerCollectionAffichage(&CollectionEssai);
  TypePersonnalisationAffichage personnalisation;
  personnalisation.JeuxCouleursAffichage = JeuxCouleursNommes()[3];
  personnalisation.ImageVerrouillage = QImageDe(verrouillage);
  FForme->Personnaliser(personnalisation);
  FForme->show();
  ASSERT_TRUE(FForme->Courant()->EstVerrouille());
  const QLabel& image = FForme->ImageVerrouillage();
  EXPECT_TRUE(image.isVisibleTo(FForme.get()));
  EXPECT_EQ(image.pixmap().size(), QSize(verrouillage.Largeur(), verrouillage.Hauteur()));
  // The label covers the whole panel, though the pixmap keeps its own size: the area is filled by
  // the label's geometry.
  EXPECT_EQ(image.geometry(), FForme->SkinPanelArrondi().rect());
  essai::GarderCaptureAdmin(FForme.get(), "FenetreVerrouilleeImage");
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

TEST_F(FormePrincipaleAdminServeur, TheProgramsPicturesShowInTheBarTheBannerAndTheNavigation) {
  const TModuleRessources module(CALVANE_RESSOURCES_ADMIN);
  const auto png = [&module](const std::string& ANom) {
    TQSPngImage image;
    // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns a
    // value. The streamed name tells which picture failed.
    EXPECT_TRUE(ChargerPng(module, ANom, image)) << ANom;
    return QImageDe(image.Image(), true);
  };
  LancerServeur("CalvaneA", "Alpha");
  // The second server is needed for the bar to be shown; with only one it would be hidden in the
  // capture.
  LancerServeur("CalvaneB", "beta");
  CreerListe();
  FForme = std::make_unique<TFormePrincipaleAdminServeur>(
      *FServeurs, FVerrou, TRef<IGestionTraitementDiffere>(FDifferes.get()), "Administration");
  FForme->SetCreerCollectionAffichage(&CollectionEssai);
  TypePersonnalisationAffichage personnalisation;
  personnalisation.JeuxCouleursAffichage = JeuxCouleursNommes()[3];
  personnalisation.ImageBarre = png("IconeTrv");
  personnalisation.ImageBandeau = png("IconeTrv64");
  personnalisation.ImageProduit = png("IconeLogoCV");
  FForme->Personnaliser(personnalisation);
  FForme->show();
  ASSERT_EQ(FForme->Barre().TuilesTriees().size(), 2U);
  // With a picture the tile's image is 32 x 32, in place of the 48 x 48 box used when there is
  // none.
  for (const TControleServeurAdministrable* tuile : FForme->Barre().TuilesTriees())
    EXPECT_EQ(tuile->Image().pixmap().size(), QSize(32, 32));
  EXPECT_EQ(FForme->ImageBandeau().pixmap().size(), QSize(64, 64));
  // The logo's height is its place's.
  EXPECT_EQ(FForme->ImageProduit().height(), personnalisation.ImageProduit.height());
  essai::GarderCaptureAdmin(FForme.get(), "FenetrePrincipaleImages");
}

}  // namespace
}  // namespace calvane
