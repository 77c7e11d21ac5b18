#include <gtest/gtest.h>

#include <QDialog>
#include <QMenuBar>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "admin/fenetre/FormePrincipaleAdminServeur.h"
#include "admin/fenetre/FrameBandeauServeurHttp.h"
#include "admin/fenetre/MoteurAffichageAS.h"
#include "admin/pages/ContenuAdressesIP.h"
#include "admin/pages/FrameChoixServeurAS.h"
#include "admin/pages/FrameParametresENTAS.h"
#include "admin/pages/FrameParametresPublicationHttpAS.h"
#include "admin/pages/FrameParametresSecuriteAS.h"
#include "admin/pages/PagesServeurHttp.h"
#include "admin/tests/FichesAideEnregistrees.h"
#include "admin/tests/pages/PagesServeurHttpEssai.h"
#include "shared/application/ImplInformationApplicationCustomMrv.h"
#include "shared/differe/GestionTraitementDiffere.h"
#include "ui/controls/QSFlatBoutonImage.h"
#include "ui/controls/QSSkinRadioButton.h"
#include "ui/controls/QSbsSkinCtrls.h"
#include "ui/formes/I_MonsieurFiche.h"
#include "ui/formes/QSSkinPanelTitre.h"
#include "ui/listes/QSSkinListe.h"
#include "ui/listes/ZavStringList.h"
#include "ui/selection/QSListeSelec.h"
#include "ui/skin/GestionCacheImages.h"
#include "ui/skin/GestionSkin.h"

namespace calvane {
namespace {

// Adds nothing to the base: it gives these tests a suite name of their own and serves as base for
// the parameterised fixtures.
class PagesServeurHttp : public essai::PagesServeurHttpEssai {};

struct TCasActivite {
  const char* Nom;
  std::vector<std::string> Options;
  // Of the six pages in order.
  std::vector<bool> Actives;
};

class ActivitePages : public PagesServeurHttp, public testing::WithParamInterface<TCasActivite> {};

TEST_P(ActivitePages, ThePagesNeedingTheDataServerWaitForItsConnection) {
  TGestionServeurAdministreServeurHttpCalvane* serveur = Serveur(GetParam().Options);
  ASSERT_NE(serveur, nullptr);
  const std::unique_ptr<TCollectionAffichage> pages = CreerCollectionAffichageServeurHttp(*serveur);
  TypeChangementsUpdateCollectionAffichage changements = 0;
  pages->Update(nullptr, changements);
  // The order counts as much as the texts: entry 0 is compared with the page at index 0 and with
  // Actives[0], and so on up to 5.
  const std::vector<std::pair<std::string, std::string>> attendues = {
      {"CHOIXSERVEUR", "Choix du serveur"},
      {"PARAMETRESCONNEXION", "Paramètres de publication"},
      {"PARAMETRAGEENT", "Intégration dans un ENT"},
      {"PARAMETRESSECURITE", "Paramètres de sécurité"},
      {"MISEAJOUR", "Mise à jour automatique"},
      {"JOURNALADMIN", "Journal des opérations"}};
  // Stops the test on a wrong count, since the loop dereferences the page at each of the six
  // indexes.
  ASSERT_EQ(pages->Nombre(), 6);
  for (int32_t indice = 0; indice < 6; ++indice) {
    const TObjetAffichage& page = *pages->GetItemFromIndex(indice);
    EXPECT_EQ(page.ID(), attendues[static_cast<size_t>(indice)].first);
    EXPECT_EQ(page.Libelle, attendues[static_cast<size_t>(indice)].second);
    // A page that waits for the data server stays visible; only its activity changes from case to
    // case.
    EXPECT_TRUE(page.Visible());
    EXPECT_EQ(page.Actif(), GetParam().Actives[static_cast<size_t>(indice)]) << page.ID();
  }
}

// Without a loaded base, entries 0, 4 and 5 are active: the server choice, the update and the
// journal. The three settings pages between them wait.
INSTANTIATE_TEST_SUITE_P(
    Cas, ActivitePages,
    testing::Values(TCasActivite{"Recherche", {}, {true, false, false, false, true, true}},
                    TCasActivite{
                        "BaseChargee", {"--base-chargee"}, {true, true, true, true, true, true}}),
    [](const testing::TestParamInfo<TCasActivite>& AInfo) { return AInfo.param.Nom; });

TEST_F(PagesServeurHttp, EachPageTakesItsThreePicturesFromTheProgramsResources) {
  using D = TSingletonDictionnaireExtensions;
  TGestionServeurAdministreServeurHttpCalvane* serveur = Serveur({"--base-chargee"});
  ASSERT_NE(serveur, nullptr);
  const TRef<TGestionCacheImages> images =
      Creer<TGestionCacheImages>(TModuleRessources(CALVANE_RESSOURCES_ADMIN));
  // The pages find the picture cache in the dictionary while they are being created, so it is
  // registered around that call only. It is removed before the first assertion that follows, so a
  // failed one cannot leave it behind for the next tests.
  D::AjouterExtension(IGestionCacheImages::IID, TRef<IInterface>(images.get()));
  const std::unique_ptr<TCollectionAffichage> pages = CreerCollectionAffichageServeurHttp(*serveur);
  D::SupprimerExtension(IGestionCacheImages::IID);
  ASSERT_EQ(pages->Nombre(), 6);
  // Holds the pixels of each normal picture: two pages sharing a picture would make one entry and
  // bring the final size under six.
  std::set<std::string> differentes;
  for (int32_t indice = 0; indice < 6; ++indice) {
    const auto* onglet = dynamic_cast<const TOngletAS*>(pages->GetItemFromIndex(indice));
    ASSERT_NE(onglet, nullptr);
    ASSERT_TRUE(onglet->ImageNormale().has_value()) << onglet->ID();
    ASSERT_TRUE(onglet->ImageInactive().has_value()) << onglet->ID();
    ASSERT_TRUE(onglet->ImageActive().has_value()) << onglet->ID();
    EXPECT_EQ(onglet->ImageNormale()->size(), QSize(24, 24)) << onglet->ID();
    // The inactive state is grey: no channel stands out at the picture's centre.
    const QColor gris = onglet->ImageInactive()->pixelColor(12, 12);
    // A transparent centre has no colour to judge and is skipped. Otherwise red and blue may
    // differ a little: 130 against 110 gives 20 and passes, while a clearly tinted centre gives 40
    // or more.
    if (gris.alpha() > 0) EXPECT_LT(std::abs(gris.red() - gris.blue()), 40) << onglet->ID();
    EXPECT_NE(*onglet->ImageNormale(), *onglet->ImageInactive()) << onglet->ID();
    const QImage& normale = *onglet->ImageNormale();
    // The length is passed explicitly because pixel bytes may be zero, which would cut short a
    // string built from the pointer alone.
    differentes.insert(std::string(reinterpret_cast<const char*>(normale.constBits()),
                                   static_cast<size_t>(normale.sizeInBytes())));
  }
  EXPECT_EQ(differentes.size(), 6u);
}

// The title bands of the settings pages are designed bands: the skin's colour, no gradient.
TEST_F(PagesServeurHttp, ThePagesTitlesPaintNoGradient) {
  TGestionServeurAdministreServeurHttpCalvane* serveur = Serveur({"--base-chargee"});
  ASSERT_NE(serveur, nullptr);
  std::vector<std::unique_ptr<QWidget>> pages;
  // The pages have no parent, so the vector owns them and frees them when the test ends, before
  // the fixture lets go of the server.
  pages.emplace_back(TQSSkinFrame::Creer<TFrameChoixServeurAS>(nullptr, *serveur));
  pages.emplace_back(TQSSkinFrame::Creer<TFrameParametresPublicationHttpAS>(nullptr, *serveur));
  pages.emplace_back(TQSSkinFrame::Creer<TFrameParametresSecuriteAS>(nullptr, *serveur));
  pages.emplace_back(TQSSkinFrame::Creer<TFrameParametresENTAS>(nullptr, *serveur));
  for (const std::unique_ptr<QWidget>& page : pages) {
    const auto* titre = page->findChild<TQSSkinPanelTitre*>();
    // The class name is streamed because the loop runs over four kinds of page, and a bare failure
    // would not tell which one lacks its title.
    ASSERT_NE(titre, nullptr) << page->metaObject()->className();
    EXPECT_FALSE(titre->Degrade()) << titre->Caption().toStdString();
  }
}

TEST_F(PagesServeurHttp, AServerOfAnotherKindHasNoPages) {
  // Changed before the server is launched, as the fixture's constructor has set it to true.
  // Serveur cannot be used here, since it returns null for a server of another kind.
  FServeurHttp = false;
  LancerServeur("CalvaneA", "Alpha");
  CreerListe();
  ASSERT_EQ(FServeurs->GetServeurs().size(), 1u);
  // The result is an empty collection, not a null pointer, so callers may use it without asking
  // for the kind of server first.
  EXPECT_EQ(CreerCollectionAffichageServeurHttp(*FServeurs->GetServeurs()[0])->Nombre(), 0);
}

TEST_F(PagesServeurHttp, TheFoundDataServersAreListedAndADoubleClickConnectsToOne) {
  // The option lists two servers separated by a comma, each as address, port and base. The second
  // has no base, which is what leaves it undetermined in the list.
  TGestionServeurAdministreServeurHttpCalvane* serveur =
      Serveur({"--presents", "192.168.1.4|49300|Lycee.cvz,10.0.0.9|49301|"});
  ASSERT_NE(serveur, nullptr);
  int saisiesMotDePasse = 0;
  // Answers the password request in place of a dialog and counts it, so that the test can tell
  // that one connection asks exactly once. The function refers to a local counter, so it must not
  // be called after the test's body.
  serveur->ConnexionServeurSecondaire().SetSaisieMotDePasse(
      [&](const std::string&, std::string& AMotDePasse) {
        ++saisiesMotDePasse;
        AMotDePasse = "donnees";
        return true;
      });
  std::unique_ptr<TFrameChoixServeurAS> frame(
      TQSSkinFrame::Creer<TFrameChoixServeurAS>(nullptr, *serveur));
  frame->resize(540, 420);
  frame->show();
  // isVisibleTo tells whether the widget shows when the frame does. The list and the text panel
  // take turns: one is visible exactly when the other is not.
  EXPECT_TRUE(frame->ListServeursPresents().isVisibleTo(frame.get()));
  EXPECT_FALSE(frame->PanelListeServeursPresents().isVisibleTo(frame.get()));
  // Three rows for two servers, as row 0 is the heading. TexteCellule takes the column first and
  // the row second, so (1, 2) is the middle column of the second server.
  EXPECT_EQ(frame->ListServeursPresents().ListeInterne()->RowCount(), 3);
  EXPECT_EQ(frame->TexteCellule(0, 0), "Poste");
  EXPECT_EQ(frame->TexteCellule(0, 1), "192.168.1.4 : 49300");
  EXPECT_EQ(frame->TexteCellule(1, 1), "Lycee.cvz");
  EXPECT_EQ(frame->TexteCellule(2, 1), "24.0.5.17");
  // Not described yet: its address, and one text over the two last columns.
  EXPECT_EQ(frame->TexteCellule(0, 2), "10.0.0.9");
  EXPECT_EQ(frame->TexteCellule(1, 2), "Serveur indéterminé ...");
  EXPECT_EQ(frame->TexteCellule(2, 2), "");
  EXPECT_TRUE(frame->EditPortTcpServeur().isEnabled());
  EXPECT_EQ(frame->BtnDeconnecter().Caption(), "Se connecter");
  essai::GarderCaptureAdmin(frame.get(), "PageChoixServeurRecherche");
  TZavStringList* liste = frame->ListServeursPresents().ListeInterne();
  // An inner list 520 pixels wide.
  TQSSkinListe& cadre = frame->ListServeursPresents();
  // The frame is wider than the list inside it, and that difference is added to the wanted width.
  // With a frame of 500 and a list of 490, for example, the frame is resized to 530 and the list
  // gets its 520.
  cadre.resize(520 + cadre.width() - liste->width(), cadre.height());
  ASSERT_EQ(liste->width(), 520);
  EXPECT_EQ(liste->GetColWidths(0), 200);
  EXPECT_EQ(liste->GetColWidths(1), 200);
  EXPECT_EQ(liste->GetColWidths(2), 100);

  // Row 2 is the server not yet described. Its cell shows only the address, yet the port 49301
  // must go along with it, and both must be sent before the connection is started by TCP 1.
  frame->ChoisirServeurPresent(2);
  EXPECT_EQ(Sortie(), (std::vector<std::string>{"ADRESSE 10.0.0.9", "PORT_TCP 49301", "TCP 1"}));
  EXPECT_EQ(saisiesMotDePasse, 1);
  // The double click only sent orders. The connection's state is read back into the cache, and the
  // page then draws itself from it.
  serveur->ConnexionServeurSecondaire().Actualiser();
  frame->Actualiser();
  // Connecting: nothing may change, the button interrupts.
  EXPECT_FALSE(frame->EditAdresseIpServeur().isEnabled());
  EXPECT_FALSE(frame->EditPortUdpServeur().isEnabled());
  EXPECT_FALSE(frame->BtnReinitialiserUdp().isEnabled());
  EXPECT_EQ(frame->BtnDeconnecter().Caption(), "Interrompre");
  EXPECT_EQ(frame->EditAdresseIpServeur().Texte(), "10.0.0.9");
  EXPECT_TRUE(FMessages->FMessages.empty());
}

TEST_F(PagesServeurHttp, WithoutSearchTheListGivesWayToTheConnectionText) {
  TGestionServeurAdministreServeurHttpCalvane* serveur = Serveur({"--base-chargee"});
  ASSERT_NE(serveur, nullptr);
  ASSERT_TRUE(serveur->AuthentifierSuperUtilisateur());
  // Sent through the service's proxy before the page exists, so the cache has to be read again for
  // the text to name this address.
  serveur->Proxy<IServiceASConnexionServeurSecondaire>()->SetAdresseIpServeur("serveur.lycee");
  serveur->ConnexionServeurSecondaire().Actualiser();
  std::unique_ptr<TFrameChoixServeurAS> frame(
      TQSSkinFrame::Creer<TFrameChoixServeurAS>(nullptr, *serveur));
  frame->show();
  EXPECT_FALSE(frame->ListServeursPresents().isVisibleTo(frame.get()));
  EXPECT_EQ(frame->PanelListeServeursPresents().text(),
            "Alpha est connecté au serveur serveur.lycee.");
  EXPECT_FALSE(frame->EditAdresseIpServeur().isEnabled());
  EXPECT_EQ(frame->BtnDeconnecter().Caption(), "Se déconnecter");
  essai::GarderCaptureAdmin(frame.get(), "PageChoixServeurConnecte");
}

// A typed port and what must come of it. Envoye and Message do not exclude each other: a reserved
// port or an unknown service is sent and also gives a warning.
struct TCasPort {
  const char* Nom;
  const char* Tape;
  // Sent to the server; empty: nothing.
  const char* Envoye;
  const char* Message;
};

class SaisiePort : public PagesServeurHttp, public testing::WithParamInterface<TCasPort> {};

TEST_P(SaisiePort, APortIsCheckedBeforeItGoesToTheServer) {
  TGestionServeurAdministreServeurHttpCalvane* serveur = Serveur({});
  ASSERT_NE(serveur, nullptr);
  std::unique_ptr<TFrameChoixServeurAS> frame(
      TQSSkinFrame::Creer<TFrameChoixServeurAS>(nullptr, *serveur));
  frame->SetSaisie(Saisie());
  // One answer is enough: after a refusal the page must not ask again, which would show as a
  // second 30 below.
  FSaisies.push_back(std::string(GetParam().Tape));
  frame->EditPortTcpServeurClick();
  // The field takes up to 30 characters, far more than the five digits of the highest port. That
  // leaves room for digits typed with blanks and for a service name such as serviceinexistant,
  // which has 17 letters.
  EXPECT_EQ(FLongueursMax, std::vector<int32_t>{30});
  const std::string envoye = GetParam().Envoye;
  EXPECT_EQ(Sortie(),
            envoye.empty() ? std::vector<std::string>{} : std::vector<std::string>{envoye});
  const std::string message = GetParam().Message;
  EXPECT_EQ(FMessages->FMessages,
            message.empty() ? std::vector<std::string>{} : std::vector<std::string>{message});
}

// The cases stand on both sides of the limits. 0 and 70000 fall outside 1 to 65535 and stop at the
// page, with nothing sent. 49152 and 65535 are the two ends of the dynamic range and pass without
// a word, while 80 passes with a warning. Blanks are dropped, so 4 9 5 0 0 goes as 49500, and a
// word that is not a number goes as typed.
INSTANTIATE_TEST_SUITE_P(
    Cas, SaisiePort,
    testing::Values(
        TCasPort{"Reserve", "80", "PORT_TCP 80",
                 "80 est un numéro de port TCP réservé. Il est possible que cela pose des "
                 "problèmes de compatibilité avec d'autres applications."},
        TCasPort{"Zero", "0", "", "0 n'est pas un numéro de port valide."},
        TCasPort{"TropGrand", "70000", "", "70000 n'est pas un numéro de port valide."},
        TCasPort{"Premier", "49152", "PORT_TCP 49152", ""},
        TCasPort{"Dernier", "65535", "PORT_TCP 65535", ""},
        TCasPort{"Blancs", "4 9 5 0 0", "PORT_TCP 49500", ""},
        TCasPort{"ServiceInconnu", "serviceinexistant", "PORT_TCP serviceinexistant",
                 "Impossible de trouver le service serviceinexistant. Vérifier l'orthographe ou "
                 "définir le service."}),
    [](const testing::TestParamInfo<TCasPort>& AInfo) { return AInfo.param.Nom; });

TEST_F(PagesServeurHttp, ACancelledEntrySendsNothing) {
  TGestionServeurAdministreServeurHttpCalvane* serveur = Serveur({});
  ASSERT_NE(serveur, nullptr);
  std::unique_ptr<TFrameChoixServeurAS> frame(
      TQSSkinFrame::Creer<TFrameChoixServeurAS>(nullptr, *serveur));
  frame->SetSaisie(Saisie());
  // Both handlers are cancelled. A cancelled answer stays at the front of the queue, so the queue
  // is replaced as a whole before the second half.
  FSaisies = {std::nullopt, std::nullopt};
  frame->EditAdresseIpServeurClick();
  frame->EditPortUdpServeurClick();
  // The lengths tell the two entries apart, 65 for the address and 30 for the port, and show that
  // each handler asked once.
  EXPECT_EQ(FLongueursMax, (std::vector<int32_t>{65, 30}));
  EXPECT_TRUE(Sortie().empty());
  FSaisies = {std::string("serveur.lycee"), std::string("49400")};
  frame->EditAdresseIpServeurClick();
  frame->EditPortUdpServeurClick();
  // The reset asks for no entry: it sends the port 49300 by itself, right after the 49400 that was
  // typed.
  frame->BtnReinitialiserUdpClick();
  EXPECT_EQ(Sortie(), (std::vector<std::string>{"ADRESSE serveur.lycee", "PORT_UDP 49400",
                                                "PORT_UDP 49300"}));
}

TEST_F(PagesServeurHttp, ThePortIsTypedInPlaceOverItsField) {
  TGestionServeurAdministreServeurHttpCalvane* serveur = Serveur({});
  ASSERT_NE(serveur, nullptr);
  std::unique_ptr<TFrameChoixServeurAS> frame(
      TQSSkinFrame::Creer<TFrameChoixServeurAS>(nullptr, *serveur));
  frame->show();
  // SetSaisie is not called in this test, so the page opens its real editor, which needs a window
  // on the screen to receive the focus and the keys.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
  // The entry opens under the click; the keys go to it.
  QTimer::singleShot(0, [] {
    QWidget* saisie = QApplication::focusWidget();
    ASSERT_NE(saisie, nullptr);
    QTest::keyClicks(saisie, "49 600");
    QTest::keyClick(saisie, Qt::Key_Return);
  });
  // The timer is set before this click because the click does not return until the entry is over.
  // The timer's function runs from within the entry and types 49 600 and Return; the line can then
  // be checked at once, with the blank gone.
  QTest::mouseClick(&frame->EditPortTcpServeur(), Qt::LeftButton);
  EXPECT_EQ(Sortie(), std::vector<std::string>{"PORT_TCP 49600"});
}

// The window with the web server's pages and banner, shown.
void AfficherPages(TFormePrincipaleAdminServeur& AForme,
                   TGestionServeurAdministreServeurHttpCalvane& AServeur) {
  // The function creating the pages, the colours and the banner's factory are all given before the
  // form is shown.
  AForme.SetCreerCollectionAffichage(&CreerCollectionAffichageServeurHttp);
  TypePersonnalisationAffichage personnalisation;
  personnalisation.JeuxCouleursAffichage = JeuxCouleursNommes()[3];
  personnalisation.InstanciateurFrameBandeau = TRef<IInstanciateurFrameAdminServeur>(
      Creer<TInstanciateurFrameBandeauServeurHttpCalvane>().get());
  AForme.Personnaliser(personnalisation);
  // The server reaches the window through this function, which holds a reference to AForme: the
  // form has to be alive whenever it is called.
  RelierPagesAFenetre(AServeur, [&AForme] { return &AForme; });
  AForme.show();
  AForme.Actualiser();
}

TEST_F(PagesServeurHttp, TheWindowShowsTheServersPagesAndTheConnectCommandOpensTheChoice) {
  TGestionServeurAdministreServeurHttpCalvane* serveur = Serveur({});
  ASSERT_NE(serveur, nullptr);
  const TRef<TGestionTraitementDiffere> differes = Creer<TGestionTraitementDiffere>();
  // The form puts its deferred work into the manager created above, and the test runs that work by
  // hand.
  TFormePrincipaleAdminServeur forme(*FServeurs, FVerrou,
                                     TRef<IGestionTraitementDiffere>(differes.get()), "Admin");
  AfficherPages(forme, *serveur);
  for (const char* id : {"CHOIXSERVEUR", "PARAMETRESCONNEXION", "PARAMETRAGEENT",
                         "PARAMETRESSECURITE", "MISEAJOUR", "JOURNALADMIN"})
    EXPECT_NE(forme.ControleCollection().OngletDeID(id), nullptr) << id;
  ASSERT_TRUE(serveur->AuthentifierSuperUtilisateur());
  // The journal is opened first, so that ending on CHOIXSERVEUR proves that the command moved the
  // selection.
  forme.ControleCollection().ActiverAdresse("JOURNALADMIN", true);
  // No data server has been chosen yet, so the command cannot connect: it turns to the page where
  // one is chosen and says so in a message.
  serveur->ExecuterActionConnexion();
  ASSERT_NE(forme.CollectionCourante(), nullptr);
  ASSERT_NE(forme.CollectionCourante()->ObjetAffichageCourant(), nullptr);
  EXPECT_EQ(forme.CollectionCourante()->ObjetAffichageCourant()->ID(), "CHOIXSERVEUR");
  EXPECT_EQ(FMessages->FMessages,
            std::vector<std::string>{"Vous devez choisir un serveur avant de se connecter."});
  // The selection moves at once, but the page's frame is created by deferred work. Each pass
  // handles the pending events and one item, and the limit of 20 keeps work that renews itself
  // from hanging the test.
  for (int passe = 0; passe < 20 && differes->EnAttente(); ++passe) {
    QApplication::processEvents();
    differes->TraiterSuivant();
  }
  EXPECT_NE(dynamic_cast<TFrameChoixServeurAS*>(forme.Frame()), nullptr);
  // The banner's commands are in the window's menus.
  ASSERT_NE(dynamic_cast<TFrameBandeauServeurHttp*>(forme.Bandeau()), nullptr);
  // Set by any match in the Fichier menu: |= keeps a hit when later items have other texts.
  bool seConnecter = false;
  for (QAction* menu : forme.menuBar()->actions())
    if (menu->text() == "Fichier" && menu->menu() != nullptr)
      for (QAction* item : menu->menu()->actions()) seConnecter |= item->text() == "Se connecter";
  EXPECT_TRUE(seConnecter);
  essai::GarderCaptureAdmin(&forme, "FenetrePagesServeurHttp");
}

// In the window: a state change of a locked server moves its page selection without asking for
// the password; unlocked, the server choice comes once every other window is closed.
TEST_F(PagesServeurHttp, AStateChangeMovesTheLockedServersPageWithoutThePassword) {
  TGestionServeurAdministreServeurHttpCalvane* serveur = Serveur({});
  ASSERT_NE(serveur, nullptr);
  const TRef<TGestionTraitementDiffere> differes = Creer<TGestionTraitementDiffere>();
  // The manager is given to the form and also registered in the dictionary, so that work queued
  // through either way lands in the one queue the test watches.
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionTraitementDiffere::IID,
                                                     TRef<IInterface>(differes.get()));
  TFormePrincipaleAdminServeur forme(*FServeurs, FVerrou,
                                     TRef<IGestionTraitementDiffere>(differes.get()), "Admin");
  AfficherPages(forme, *serveur);
  auto* bandeau = dynamic_cast<TFrameBandeauServeurHttp*>(forme.Bandeau());
  ASSERT_NE(bandeau, nullptr);
  // Reads the selection from the server's own collection rather than from the one the window
  // shows, and gives an empty text when there is no collection or nothing is selected.
  const auto courante = [&]() -> std::string {
    TCollectionAffichage* collection = forme.CollectionDe(*serveur);
    TObjetAffichage* objet = collection ? collection->ObjetAffichageCourant() : nullptr;
    return objet ? objet->ID() : std::string();
  };
  // The deferred items run on the loop's idle passes, as in the program.
  const auto traiter = [&] { return FEnv.Pomper([&] { return !differes->EnAttente(); }); };
  // Any page but CHOIXSERVEUR would do as a start: the state change has to have somewhere to move
  // from. The deferred work is run to its end before the selection is trusted.
  forme.ControleCollection().ActiverAdresse("MISEAJOUR", true);
  ASSERT_TRUE(traiter());
  ASSERT_EQ(courante(), "MISEAJOUR");

  FVerrou->Verrouiller();
  ASSERT_TRUE(serveur->EstVerrouille());
  // Noted just before the state change: the same count afterwards shows that no dialog, and so no
  // password request, was opened.
  const int dialogues = FDialogues;
  bandeau->SurChangementEtat();
  EXPECT_EQ(courante(), "CHOIXSERVEUR");
  EXPECT_EQ(FDialogues, dialogues);
  EXPECT_TRUE(serveur->EstVerrouille());
  // For the locked server the selection has moved within the call itself, and nothing is left to
  // run later.
  EXPECT_FALSE(differes->EnAttente());

  // The second half needs the server unlocked and its page away from CHOIXSERVEUR again, because
  // the first half left it there.
  ASSERT_TRUE(serveur->AuthentifierSuperUtilisateur());
  forme.ControleCollection().ActiverAdresse("MISEAJOUR", true);
  ASSERT_TRUE(traiter());
  ASSERT_EQ(courante(), "MISEAJOUR");
  // Stands for any other window the user may have open when the state changes.
  QDialog autre;
  autre.show();
  bandeau->SurChangementEtat();
  // Unlocked, the call does not move the page itself: the selection is still the old one here. It
  // changes while the deferred work runs, and by then the other window has been closed.
  EXPECT_EQ(courante(), "MISEAJOUR");
  EXPECT_TRUE(traiter());
  EXPECT_FALSE(autre.isVisible());
  EXPECT_EQ(courante(), "CHOIXSERVEUR");
  // The dictionary outlives the test, and a manager left in it would receive the work of the tests
  // that follow.
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionTraitementDiffere::IID);
}

// The caption: the program's full name, then the web server's year and version in the short
// form (no product name, no edition).
TEST_F(PagesServeurHttp, TheCaptionIsTheProgramsNameThenTheServersShortTitle) {
  TGestionServeurAdministreServeurHttpCalvane* serveur = Serveur({});
  ASSERT_NE(serveur, nullptr);
  // Both start as true, so finding them false shows that the call wrote to them.
  bool avecEdition = true;
  bool avecNiveaux = true;
  EXPECT_FALSE(serveur->GetFormatTitre(avecEdition, avecNiveaux));
  EXPECT_FALSE(avecEdition);
  EXPECT_FALSE(avecNiveaux);
  const TRef<IInformationApplication> programme =
      Creer<TInformationApplicationCV>(TypeVersion{24, 0, 5, 17}, GA_ADMINSERVEURHTTP);
  TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplication::IID,
                                                     TRef<IInterface>(programme.get()));
  const TRef<TGestionTraitementDiffere> differes = Creer<TGestionTraitementDiffere>();
  {
    // The form lives in a block of its own, so that it is destroyed before the application
    // information leaves the dictionary.
    TFormePrincipaleAdminServeur forme(*FServeurs, FVerrou,
                                       TRef<IGestionTraitementDiffere>(differes.get()), "Admin");
    AfficherPages(forme, *serveur);
    EXPECT_EQ(serveur->GetTitre(), "Administration CALVANE.ruz 2013 - 0.5.17");
    EXPECT_EQ(forme.windowTitle().toStdString(), serveur->GetTitre());
  }
  TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
}

TEST_F(PagesServeurHttp, RemovingAServerWhileOneOfItsPagesIsOpenFreesThePageFirst) {
  TGestionServeurAdministreServeurHttpCalvane* serveur = Serveur({});
  ASSERT_NE(serveur, nullptr);
  const TRef<TGestionTraitementDiffere> differes = Creer<TGestionTraitementDiffere>();
  TFormePrincipaleAdminServeur forme(*FServeurs, FVerrou,
                                     TRef<IGestionTraitementDiffere>(differes.get()), "Admin");
  AfficherPages(forme, *serveur);
  forme.ControleCollection().ActiverAdresse("CHOIXSERVEUR", true);
  // The page comes through deferred work, so the window is refreshed after each item until its
  // frame is there. The passes are limited, and the assertion after the loop catches a page that
  // did not come.
  for (int passe = 0; passe < 20 && forme.Frame() == nullptr; ++passe) {
    QApplication::processEvents();
    differes->TraiterSuivant();
    forme.Actualiser();
  }
  auto* page = dynamic_cast<TFrameChoixServeurAS*>(forme.Frame());
  ASSERT_NE(page, nullptr);
  // The server is removed while the port is being typed; the entry, whose field went with the
  // page, answers cancelled.
  FMessages->FReponse = KReponseOui;
  // Takes the place of the typing: the server is removed from inside the page's own click handler,
  // the hardest moment for the page to go. Returning false is what a cancelled entry answers.
  page->SetSaisie([&](QWidget&, std::string&, int32_t) {
    forme.Barre().SupprimerServeur(*serveur);
    return false;
  });
  // The page must not be used once this returns, as it may have been freed during the call. The
  // handler itself has to end without sending anything.
  page->EditPortTcpServeurClick();
  EXPECT_TRUE(FServeurs->GetServeurs().empty());
  EXPECT_EQ(forme.Frame(), nullptr);
  EXPECT_TRUE(Sortie().empty());
}

// The publication page's addresses.

struct TCasUrl {
  bool Securise;
  const char* Port;
  const char* Attendue;
};

// A port is left out only with its own protocol: 443 disappears with https and stays with http, as
// the third case shows. The root comes with its slash here, and the address must not double it.
TEST(UrlsPublication, TheDefaultPublicAddressLeavesOutTheProtocolsOwnPort) {
  const TCasUrl cas[] = {{true, "443", "https://poste/cv"},
                         {false, "80", "http://poste/cv"},
                         {false, "443", "http://poste:443/cv"},
                         {true, "8443", "https://poste:8443/cv"}};
  for (const TCasUrl& c : cas) {
    TypeParametresPublicationAS parametres;
    parametres.Securise = c.Securise;
    parametres.PortEcoute = c.Port;
    parametres.NomMachine = "poste";
    parametres.Racine = "/cv";
    EXPECT_EQ(GetUrlPubliqueParDefaut(parametres), c.Attendue) << c.Port;
  }
}

TEST(UrlsPublication, ThePrefixListensOnEveryAddressUnlessOneIsChosen) {
  EXPECT_EQ(GetPrefixeUrl(true, "", "443", "cv"), "https://+:443/cv/");
  EXPECT_EQ(GetPrefixeUrl(false, "0.0.0.0", "80", "/cv"), "http://+:80/cv/");
  EXPECT_EQ(GetPrefixeUrl(false, "10.0.0.2", "8080", ""), "http://10.0.0.2:8080/");
}

TEST(UrlsPublication, ASpacesPageGoesBeforeTheQuery) {
  EXPECT_EQ(JoindreUrlPage("http://poste/cv/", "/parent.html"), "http://poste/cv/parent.html");
  EXPECT_EQ(JoindreUrlPage("http://poste/cv?login=true", "/eleve.html"),
            "http://poste/cv/eleve.html?login=true");
}

TEST_F(PagesServeurHttp, ThePortButtonShowsTheSheetOnAPortInUseWhenHelpIsThere) {
  using D = TSingletonDictionnaireExtensions;
  TGestionServeurAdministreServeurHttpCalvane* serveur = Serveur({"--base-chargee"});
  ASSERT_NE(serveur, nullptr);
  {
    std::unique_ptr<TFrameParametresPublicationHttpAS> frame(
        TQSSkinFrame::Creer<TFrameParametresPublicationHttpAS>(nullptr, *serveur));
    // Without the help extension the button gets no tip, and the click on the other port button
    // must simply pass. This first page is gone before the extensions are added.
    EXPECT_TRUE(frame->BtnPort().toolTip().isEmpty());
    frame->Btn1CRPortClick();
  }
  // Knows a single sheet, by its name and title, and records the sheets it is asked to show. The
  // title is what the button's tip must repeat.
  const TRef<essai::TFichesAideEnregistrees> fiches = Creer<essai::TFichesAideEnregistrees>(
      std::map<std::string, std::string>{{"MFichePortPris", "Le port est déjà utilisé"}});
  // The skins read their pictures beside the program, as the program's own do.
  const TRef<TGestionSkinOutils> skins = Creer<TGestionSkinOutils>(
      TModuleRessources(std::filesystem::path(CALVANE_PROGRAMME_ADMIN).parent_path().string()));
  D::AjouterExtension(IMonsieurFiche::IID, TRef<IInterface>(fiches.get()));
  D::AjouterExtension(IGestionSkin::IID, TRef<IInterface>(skins.get()));
  // A new page is built after the registrations, because its tip is expected as soon as it exists.
  std::unique_ptr<TFrameParametresPublicationHttpAS> frame(
      TQSSkinFrame::Creer<TFrameParametresPublicationHttpAS>(nullptr, *serveur));
  EXPECT_EQ(frame->BtnPort().toolTip(), "Le port est déjà utilisé");
  QTest::mouseClick(&frame->BtnPort(), Qt::LeftButton);
  // The extensions go as soon as the click is done and before the last check, which reads only the
  // record kept in fiches.
  D::SupprimerExtension(IGestionSkin::IID);
  D::SupprimerExtension(IMonsieurFiche::IID);
  EXPECT_EQ(fiches->FAffichees, std::vector<std::string>{"MFichePortPris"});
}

TEST_F(PagesServeurHttp, TheReservationCarriesTheShieldOnlyForAPlainUser) {
  TGestionServeurAdministreServeurHttpCalvane* serveur = Serveur({"--base-chargee"});
  ASSERT_NE(serveur, nullptr);
  std::unique_ptr<TFrameParametresPublicationHttpAS> frame(
      TQSSkinFrame::Creer<TFrameParametresPublicationHttpAS>(nullptr, *serveur));
  // The rights come from a function, so both cases can be tested whatever account runs the tests.
  // Setting it is enough for the button to follow: the picture is 16 wide for a plain user and
  // empty for an administrator.
  frame->SetEstAdministrateur([] { return false; });
  EXPECT_EQ(frame->BtnReserverUrl().Glyph.Largeur(), 16);
  frame->SetEstAdministrateur([] { return true; });
  EXPECT_TRUE(frame->BtnReserverUrl().Glyph.Vide());
}

TEST_F(PagesServeurHttp, TheProtocolSwitchTakesTheDefaultPortAlongOnlyFromTheOtherDefault) {
  TGestionServeurAdministreServeurHttpCalvane* serveur = Serveur({"--base-chargee"});
  ASSERT_NE(serveur, nullptr);
  ASSERT_TRUE(serveur->AuthentifierSuperUtilisateur());
  std::unique_ptr<TFrameParametresPublicationHttpAS> frame(
      TQSSkinFrame::Creer<TFrameParametresPublicationHttpAS>(nullptr, *serveur));
  frame->show();
  EXPECT_TRUE(frame->isEnabled());
  EXPECT_FALSE(frame->PlusieursAdresses());
  const std::string port = serveur->PublicationServeurHttp().ParametresPublication().PortEcoute;
  frame->SetSaisie(Saisie());
  FSaisies = {std::string("80")};
  frame->EdtPortClick(frame->EdtPort());
  // The port has just been set to 80, the default of http, so the switch to https takes it along
  // and sends 443 before SECURISE 1. Later, from 8080, the switch back sends SECURISE 0 alone, as
  // a port chosen by hand is left as it is.
  frame->rbHttpsClick();
  serveur->PublicationServeurHttp().Actualiser();
  frame->Actualiser();
  FSaisies = {std::string("8080")};
  frame->EdtPortClick(frame->EdtPort());
  serveur->PublicationServeurHttp().Actualiser();
  frame->rbHttpClick();
  EXPECT_EQ(Sortie(), (std::vector<std::string>{"PORT_ECOUTE 80", "PORT_ECOUTE 443", "SECURISE 1",
                                                "PORT_ECOUTE 8080", "SECURISE 0"}))
      << port;
  // Read back once more, cache first: the page must show http with 8080 kept. As no listening
  // address was chosen, the prefix on the button has the + wildcard.
  serveur->PublicationServeurHttp().Actualiser();
  frame->Actualiser();
  EXPECT_TRUE(frame->rbHTTP().Checked());
  EXPECT_EQ(frame->EdtPort().Texte(), "8080");
  EXPECT_TRUE(
      frame->BtnReserverUrl().Caption().startsWith(" Réserver le préfixe d'URL http://+:8080/"));
  essai::GarderCaptureAdmin(frame.get(), "PageParametresPublicationUneAdresse");
}

TEST_F(PagesServeurHttp, ThePublicAddressGetsItsSchemeAndTheRootOnlyPlainCharacters) {
  TGestionServeurAdministreServeurHttpCalvane* serveur = Serveur({"--base-chargee"});
  ASSERT_NE(serveur, nullptr);
  ASSERT_TRUE(serveur->AuthentifierSuperUtilisateur());
  std::unique_ptr<TFrameParametresPublicationHttpAS> frame(
      TQSSkinFrame::Creer<TFrameParametresPublicationHttpAS>(nullptr, *serveur));
  frame->SetSaisie(Saisie());
  FSaisies = {std::string("10.0.0.5"), std::string("c v/2"),
              std::string(GetUrlPubliqueParDefaut(
                  serveur->PublicationServeurHttp().ParametresPublication()))};
  frame->EditURLServeurExterneClick();
  frame->EdtRacineClick(frame->EdtRacine());
  // The root has just changed, and the default public address contains it. The cache is therefore
  // read again before that address is worked out for the next entry.
  serveur->PublicationServeurHttp().Actualiser();
  FSaisies = {std::string(
      GetUrlPubliqueParDefaut(serveur->PublicationServeurHttp().ParametresPublication()))};
  frame->EditURLServeurExterneClick();
  const std::vector<std::string> sortie = Sortie();
  // Asserted first, because the three lines are then read by index.
  ASSERT_EQ(sortie.size(), 3u);
  EXPECT_EQ(sortie[0], "ADRESSE_PUBLIQUE http://10.0.0.5");
  EXPECT_EQ(sortie[1], "RACINE cv2");
  // The default address typed is sent, and the field then shows nothing.
  EXPECT_EQ(sortie[2],
            "ADRESSE_PUBLIQUE " +
                GetUrlPubliqueParDefaut(serveur->PublicationServeurHttp().ParametresPublication()));
  EXPECT_EQ(frame->EditURLServeurExterne().Texte(), "");
}

TEST_F(PagesServeurHttp, SeveralAddressesAreListedForReading) {
  TGestionServeurAdministreServeurHttpCalvane* serveur =
      Serveur({"--base-chargee", "--adresses", "10.0.0.2,10.0.0.3,192.168.1.9"});
  ASSERT_NE(serveur, nullptr);
  std::unique_ptr<TFrameParametresPublicationHttpAS> frame(
      TQSSkinFrame::Creer<TFrameParametresPublicationHttpAS>(nullptr, *serveur));
  frame->show();
  TListeSelec* liste = frame->ListeAdresses();
  // The list is reached through a pointer, so it is checked before the calls that go through it.
  ASSERT_NE(liste, nullptr);
  EXPECT_TRUE(liste->isEnabled());
  EXPECT_EQ(liste->Options(), 0x18000u);
  EXPECT_EQ(liste->NombreLignes(), 3);
  // Row -1 is the heading, and the addresses are counted from 0, so the third one is row 2.
  EXPECT_EQ(liste->TexteAffiche(0, -1), "Adresse IP");
  EXPECT_EQ(liste->TexteAffiche(0, 2), "192.168.1.9");
  EXPECT_EQ(liste->HintAffiche(0, 0), "10.0.0.2");
  EXPECT_EQ(liste->ColonnesModification(), std::vector<int32_t>{0});
  EXPECT_TRUE(liste->isVisibleTo(frame.get()));
  essai::GarderCaptureAdmin(frame.get(), "PageParametresPublicationListeAdresses");
  // The list's content is now tested by itself, with the same three addresses and without going
  // through the page.
  TContenuAffAdresseIP contenu({"10.0.0.2", "10.0.0.3", "192.168.1.9"});
  EXPECT_EQ(contenu.TexteSelection({2, 0}), "10.0.0.2, 192.168.1.9");
  EXPECT_EQ(contenu.TexteSelection({}), "");
  // TexteCellule writes into this text, so it starts with a mark: finding the mark intact shows
  // that the content leaves the heading row, -1, alone.
  std::string texte = "inchangé";
  int32_t mode = 0;
  contenu.TexteCellule(*liste, 0, -1, mode, texte);
  EXPECT_EQ(texte, "inchangé");
}

TEST_F(PagesServeurHttp, OneAddressShowsNoAddressList) {
  TGestionServeurAdministreServeurHttpCalvane* serveur =
      Serveur({"--base-chargee", "--adresses", "10.0.0.2"});
  ASSERT_NE(serveur, nullptr);
  std::unique_ptr<TFrameParametresPublicationHttpAS> frame(
      TQSSkinFrame::Creer<TFrameParametresPublicationHttpAS>(nullptr, *serveur));
  frame->show();
  // With one address the list still exists; it is hidden and disabled rather than left out, so
  // callers may use the pointer in both cases.
  ASSERT_NE(frame->ListeAdresses(), nullptr);
  EXPECT_FALSE(frame->ListeAdresses()->isVisibleTo(frame.get()));
  EXPECT_FALSE(frame->ListeAdresses()->isEnabled());
}

TEST_F(PagesServeurHttp, SeveralAddressesShowTheListeningChoiceAndTheReservationAsksForIt) {
  TGestionServeurAdministreServeurHttpCalvane* serveur =
      Serveur({"--base-chargee", "--adresses", "10.0.0.2,10.0.0.3"});
  ASSERT_NE(serveur, nullptr);
  ASSERT_TRUE(serveur->AuthentifierSuperUtilisateur());
  std::vector<TypeParamConfigAdminWindows> requetes;
  // Catches the request meant for the Windows configuration tool, so the test can read its
  // contents and nothing is launched.
  serveur->SetLancerConfigAdminWindows(
      [&](const TypeParamConfigAdminWindows& AParam) { requetes.push_back(AParam); });
  std::unique_ptr<TFrameParametresPublicationHttpAS> frame(
      TQSSkinFrame::Creer<TFrameParametresPublicationHttpAS>(nullptr, *serveur));
  frame->show();
  EXPECT_TRUE(frame->PlusieursAdresses());
  // The panel for one address gives way to the listening choice. That choice starts on all the
  // addresses, which leaves the box of single addresses disabled though already filled.
  EXPECT_FALSE(frame->Pnl1CR().isVisibleTo(frame.get()));
  EXPECT_EQ(frame->CBPCRUniquementAdresse().count(), 2);
  EXPECT_TRUE(frame->RBPCRToutesLesAdresses().Checked());
  EXPECT_FALSE(frame->CBPCRUniquementAdresse().isEnabled());
  // The button and the address are both set before the handler is called by hand, so one
  // ADRESSE_ECOUTE goes out, with the final choice: entry 1, which is 10.0.0.3.
  frame->RBPCRUniquementAdresse().SetCheckedSilencieux(true);
  frame->CBPCRUniquementAdresse().setCurrentIndex(1);
  frame->RadioBoutonAdresseServeurClick();
  serveur->PublicationServeurHttp().Actualiser();
  frame->Actualiser();
  EXPECT_EQ(Sortie(), std::vector<std::string>{"ADRESSE_ECOUTE 10.0.0.3"});
  EXPECT_EQ(frame->CBPCRUniquementAdresse().currentText(), "10.0.0.3");
  // The argument decides whether the request also asks for the web server's own display: left out
  // with false, present with true.
  frame->BtnReserverUrlClick(false);
  frame->BtnReserverUrlClick(true);
  ASSERT_EQ(requetes.size(), 2u);
  const TypeParametresPublicationAS& parametres =
      serveur->PublicationServeurHttp().ParametresPublication();
  EXPECT_EQ(requetes[0].Titre, "Configuration du serveur HTTP");
  // With a chosen address the prefix names it instead of the + wildcard. The filter is the root
  // between two slashes, so a root cv would give /cv/.
  EXPECT_EQ(requetes[0].UrlAReserver,
            GetPrefixeUrl(false, "10.0.0.3", parametres.PortEcoute, parametres.Racine));
  EXPECT_EQ(requetes[0].FiltreReservations, "/" + parametres.Racine + "/");
  EXPECT_FALSE(requetes[0].Affichages.Contient(cawServeurHttp));
  EXPECT_TRUE(requetes[1].Affichages.Contient(cawServeurHttp));
  essai::GarderCaptureAdmin(frame.get(), "PageParametresPublicationPlusieursAdresses");
}

TEST_F(PagesServeurHttp, WhilePublishedOnlyTheSpacesAddressesReact) {
  TGestionServeurAdministreServeurHttpCalvane* serveur = Serveur({"--base-chargee"});
  ASSERT_NE(serveur, nullptr);
  ASSERT_TRUE(serveur->AuthentifierSuperUtilisateur());
  // Published before the page is built, so the page has to find the state by itself when it is
  // created, not through a later refresh.
  serveur->PublicationServeurHttp().Publier();
  ASSERT_TRUE(serveur->PublicationServeurHttp().InfosEtat().Publie);
  std::unique_ptr<TFrameParametresPublicationHttpAS> frame(
      TQSSkinFrame::Creer<TFrameParametresPublicationHttpAS>(nullptr, *serveur));
  std::vector<std::string> ouverts;
  // Records the address instead of leaving it to a browser.
  frame->SetOuvrir([&](const std::string& AUrl) { ouverts.push_back(AUrl); });
  EXPECT_FALSE(frame->EdtPort().isEnabled());
  EXPECT_FALSE(frame->rbHTTPS().isEnabled());
  EXPECT_FALSE(frame->BtnReserverUrl().isEnabled());
  EXPECT_FALSE(frame->EditURLServeurExterne().isEnabled());
  const std::string adresse =
      serveur->PublicationServeurHttp().ParametresPublication().AdressePublique;
  // Label 0 shows the public address as it is, while label 4 shows it joined with the page of its
  // space. A click must open exactly the text shown.
  EXPECT_EQ(frame->LabelURL(0).text().toStdString(), adresse);
  EXPECT_EQ(frame->LabelURL(4).text().toStdString(), JoindreUrlPage(adresse, "/parent.html"));
  frame->LabelURLClick(4);
  EXPECT_EQ(ouverts, std::vector<std::string>{JoindreUrlPage(adresse, "/parent.html")});
}

TEST_F(PagesServeurHttp, WithoutALoadedBaseThePublicationPageIsDisabled) {
  // No --base-chargee here: the server runs and is authenticated but has no base loaded.
  TGestionServeurAdministreServeurHttpCalvane* serveur = Serveur({});
  ASSERT_NE(serveur, nullptr);
  std::unique_ptr<TFrameParametresPublicationHttpAS> frame(
      TQSSkinFrame::Creer<TFrameParametresPublicationHttpAS>(nullptr, *serveur));
  // The frame itself is disabled, which in Qt disables all the controls in it at once.
  EXPECT_FALSE(frame->isEnabled());
}

}  // namespace
}  // namespace calvane
