/*
 * Checks what the server banner shows and does for a server in different states: its label, the
 * base's line, the button, the gauge, the menus and the page it asks for when the state changes.
 * The fixture gives either a server started with options or one whose socket cannot be reached.
 * Page requests end in callbacks that record the names. Those that must wait go through a
 * deferred-treatment queue, which a test registers in the shared dictionary before building its
 * banner, runs by hand and withdraws at the end.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>
#include <fstream>

#include "admin/fenetre/FrameBandeauServeurHttp.h"
#include "admin/serveurs/GestionServeurAdministreServeurHttpCalvane.h"
#include "admin/tests/pages/PagesServeurHttpEssai.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/texte/Format.h"
#include "platform/tubes/PointDAttacheTubes.h"
#include "shared/differe/GestionTraitementDiffere.h"
#include "ui/controls/QSGaugeInfinie.h"
#include "ui/controls/QSbsSkinCtrls.h"
#include "ui/skin/ConversionQt.h"
#include "ui/skin/QSbsSkinData.h"

namespace calvane {
namespace {

class BandeauServeurHttp : public essai::PagesServeurHttpEssai {
 protected:
  // Runs after the test's body, so the server that ServeurRefuse returned is already gone. The
  // error code overload keeps a failed removal from throwing out of a destructor, and an empty
  // path means that no file was placed.
  ~BandeauServeurHttp() override {
    std::error_code inutile;
    if (!FSocketRefusee.empty()) std::filesystem::remove(FSocketRefusee, inutile);
  }
  // The expected labels are built from the name the server itself reports, so no test spells it
  // out. Without information the name is empty, and "%s éteint" is then expected as " éteint".
  static std::string Nom(TGestionServeurAdministre& AGestion) {
    const TRef<IInformationApplication> information = AGestion.InformationApplication();
    return information ? information->NomComplet() : std::string();
  }
  // A server whose socket's place holds a plain file: it cannot be reached, and says why after
  // its first attempt. Null when the run folder cannot be made.
  std::unique_ptr<TGestionServeurAdministreServeurHttpCalvane> ServeurRefuse(const char* AGUID) {
    // The run folder comes first, as the file is then written at the socket's path.
    if (PreparerDossierExecution() != 0) return nullptr;
    FSocketRefusee = CheminSocketTube("CalvaneRefuse");
    // The temporary stream closes at the end of this statement, so the file is in place before the
    // connection is attempted.
    std::ofstream(FSocketRefusee) << "pas une socket";
    auto serveur = std::make_unique<TGestionServeurAdministreServeurHttpCalvane>("CalvaneRefuse",
                                                                                 AGUID, nullptr);
    serveur->TenterConnexionSiNecessaire();
    return serveur;
  }

  std::string FSocketRefusee;
};

// One state of the server and what the banner must show for it. Etat is a format whose %s receives
// the server's name. Nom ends the test's name and the capture's, so it must be unique and made of
// letters, digits or underscores.
struct TCasBandeau {
  const char* Nom;
  std::vector<std::string> Options;
  bool Publier;
  const char* Etat;
  const char* Bouton;
  bool BoutonActif;
};

// Joins the fixture's servers to the parameter, so that one body runs once for each TCasBandeau.
class EtatsBandeau : public BandeauServeurHttp, public testing::WithParamInterface<TCasBandeau> {};

TEST_P(EtatsBandeau, TheBannerShowsTheStateAndOffersTheNextCommand) {
  TGestionServeurAdministreServeurHttpCalvane* serveur = Serveur(GetParam().Options);
  ASSERT_NE(serveur, nullptr);
  // Published before the banner exists: its first display must already be right, without a later
  // change of state to correct it.
  if (GetParam().Publier) serveur->PublicationServeurHttp().Publier();
  std::vector<TypeInfosMenus> menus;
  const TRef<TInstanciateurFrameBandeauServeurHttpCalvane> instanciateur =
      Creer<TInstanciateurFrameBandeauServeurHttpCalvane>();
  // Goes through the factory because it also fills the menus checked below. Without a parent the
  // frame belongs to the unique_ptr alone; the third argument is the skin, none here.
  std::unique_ptr<QWidget> frame(instanciateur->InstancierFrame(nullptr, menus, nullptr, *serveur));
  auto* bandeau = dynamic_cast<TFrameBandeauServeurHttp*>(frame.get());
  ASSERT_NE(bandeau, nullptr);
  bandeau->resize(700, 100);
  bandeau->show();
  EXPECT_EQ(bandeau->LabelEtat().text().toStdString(), Formater(GetParam().Etat, {Nom(*serveur)}));
  EXPECT_EQ(bandeau->BtnAction().Caption().toStdString(), GetParam().Bouton);
  EXPECT_EQ(bandeau->BtnAction().isEnabled(), GetParam().BoutonActif);
  // isVisibleTo asks whether the gauge would show inside the banner, so the answer rests on the
  // gauge's own hiding and not on the state of the window.
  EXPECT_FALSE(bandeau->Gauge().isVisibleTo(bandeau));
  // An assertion and not an expectation, since the lines below index into the list; the same holds
  // for the four actions.
  ASSERT_EQ(menus.size(), 2u);
  EXPECT_EQ(menus[0].MenusPeres[0].Caption, "Fichier");
  ASSERT_EQ(menus[0].Actions.size(), 4u);
  EXPECT_TRUE(menus[0].Actions[0].Break);
  // Addresses are compared: the menu must carry the banner's own action object, not another with
  // the same caption.
  EXPECT_EQ(menus[0].Actions[0].Action, &bandeau->ActionStopperApplication());
  EXPECT_EQ(menus[1].MenusPeres[0].Caption, "Assistance");
  essai::GarderCaptureAdmin(bandeau, QString("Bandeau") + GetParam().Nom);
}

// With no option the banner reads disconnected. With the base loaded it reads stopped, and
// published once Publier has run, the button offering the opposite command in each case.
INSTANTIATE_TEST_SUITE_P(
    Cas, EtatsBandeau,
    testing::Values(
        TCasBandeau{"Recherche", {}, false, "%s déconnecté", "Se connecter", true},
        TCasBandeau{"NonPublie", {"--base-chargee"}, false, "%s arrêté", "Publier", true},
        TCasBandeau{
            "Publie", {"--base-chargee"}, true, "%s publié", "Arrêter la publication", true}),
    [](const testing::TestParamInfo<TCasBandeau>& AInfo) { return AInfo.param.Nom; });

TEST_F(BandeauServeurHttp, WithoutPipeTheServerIsOffAndTheServiceCommandIsOffered) {
  TGestionServeurAdministreServeurHttpCalvane serveur(
      "CalvaneInjoignable", "{00000000-0000-0000-0000-000000000002}", nullptr);
  TFrameBandeauServeurHttp bandeau(nullptr, serveur);
  EXPECT_EQ(bandeau.LabelEtat().text().toStdString(), Formater("%s éteint", {Nom(serveur)}));
  // The button is told by the action it carries, compared by address.
  EXPECT_EQ(bandeau.ActionBouton(), &bandeau.ActionGererServiceWindows());
  // No connection attempt is asked for in this test, unlike in ServeurRefuse, and the base's line
  // has no reason to give.
  EXPECT_TRUE(bandeau.LabelNomBase().text().isEmpty());
}

// Off because something refuses where its socket lies: the base's line says why, with the path.
TEST_F(BandeauServeurHttp, AServerThatCannotBeReachedShowsWhyOnTheBaseLine) {
  const auto serveur = ServeurRefuse("{00000000-0000-0000-0000-000000000003}");
  ASSERT_NE(serveur, nullptr);
  TFrameBandeauServeurHttp bandeau(nullptr, *serveur);
  bandeau.Actualiser();
  EXPECT_EQ(bandeau.LabelEtat().text().toStdString(), Formater("%s éteint", {Nom(*serveur)}));
  const std::string ligne = bandeau.LabelNomBase().text().toStdString();
  // Just the fragment with the socket's path is required, which leaves the wording around it free;
  // the whole line is printed on failure.
  EXPECT_NE(ligne.find("(connexion à la socket « " + FSocketRefusee + " »)"), std::string::npos)
      << ligne;
}

// The skin's shades, and a line too long for the banner cut in its middle rather than widening
// the window.
TEST_F(BandeauServeurHttp, TheBannerTakesTheSkinsShadesAndCutsALongBaseLineInItsMiddle) {
  const auto serveur = ServeurRefuse("{00000000-0000-0000-0000-000000000004}");
  ASSERT_NE(serveur, nullptr);
  // Declared before the frame that receives its address, so it is destroyed after it.
  TQSbsSkinData skin;
  // Starts from a complete named set and replaces two shades. They differ from each other, so a
  // banner that swapped background and text would fail.
  TJeuxCouleurs couleurs = JeuxCouleursNommes()[3];
  couleurs.CouleurClaire = 0x00C0FFEE;
  couleurs.CouleurSombre = 0x00102030;
  skin.SetSkinJeuxCouleurs(couleurs);
  std::vector<TypeInfosMenus> menus;
  const TRef<TInstanciateurFrameBandeauServeurHttpCalvane> instanciateur =
      Creer<TInstanciateurFrameBandeauServeurHttpCalvane>();
  std::unique_ptr<QWidget> frame(instanciateur->InstancierFrame(nullptr, menus, &skin, *serveur));
  auto* bandeau = dynamic_cast<TFrameBandeauServeurHttp*>(frame.get());
  ASSERT_NE(bandeau, nullptr);
  // The expected shade goes through QCouleur, which spares the test from stating the byte order of
  // the integer.
  EXPECT_EQ(bandeau->palette().color(QPalette::Window), QCouleur(0x00C0FFEE));
  EXPECT_EQ(bandeau->LabelEtat().palette().color(QPalette::WindowText), QCouleur(0x00102030));
  bandeau->Actualiser();
  bandeau->resize(700, 100);
  bandeau->show();
  // Lets the pending layout work run, as the widths measured below mean nothing before it.
  QApplication::processEvents();
  EXPECT_EQ(bandeau->width(), 700);
  const QLabel& ligne = bandeau->LabelNomBase();
  const QString texte = ligne.text();
  // A condition for the rest: if the full text fitted in the label, nothing would be cut and the
  // checks that follow would have no object.
  ASSERT_GT(ligne.fontMetrics().horizontalAdvance(texte), ligne.contentsRect().width())
      << texte.toStdString();
  EXPECT_LE(ligne.width(), bandeau->width());
  const QString affiche = TexteAfficheLabelNomBase(ligne);
  // U+2026 is the ellipsis. Requiring a position above 0 rejects both -1, no cut at all, and 0, a
  // cut that leaves no beginning. For "abcdefgh" shown as "abc…gh" the position is 3, the left
  // part "abc" and the right part, from 4, "gh".
  const qsizetype coupure = affiche.indexOf(QChar(0x2026));
  ASSERT_GT(coupure, 0) << affiche.toStdString();
  EXPECT_TRUE(texte.startsWith(affiche.left(coupure)));
  EXPECT_TRUE(texte.endsWith(affiche.mid(coupure + 1)));
  // What the cut hides stays readable in the hint.
  EXPECT_EQ(ligne.toolTip(), texte);
  essai::GarderCaptureAdmin(bandeau, "BandeauLigneCoupee");
}

// Connected with the base still loading: the line says so, the publication command is offered,
// and the publication page opens at once, no window closed.
TEST_F(BandeauServeurHttp, AConnectedServerLoadingItsBaseOpensThePublicationPageAtOnce) {
  TGestionServeurAdministreServeurHttpCalvane* serveur = Serveur({"--base-en-chargement"});
  ASSERT_NE(serveur, nullptr);
  // The queue is registered although nothing should enter it: the check that it is empty at the
  // end then has something to look at.
  const TRef<TGestionTraitementDiffere> differes = Creer<TGestionTraitementDiffere>();
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionTraitementDiffere::IID,
                                                     TRef<IInterface>(differes.get()));
  std::vector<std::string> pages;
  // Returning true tells the server that the page was opened.
  serveur->SetActiverPage([&](const std::string& APage) {
    pages.push_back(APage);
    return true;
  });
  serveur->SetAOngletsPages([] { return true; });
  TFrameBandeauServeurHttp bandeau(nullptr, *serveur);
  EXPECT_EQ(bandeau.LabelEtat().text().toStdString(), Formater("%s déconnecté", {Nom(*serveur)}));
  EXPECT_EQ(bandeau.LabelNomBase().text().toStdString(), "Base en cours de chargement ...");
  EXPECT_EQ(bandeau.ActionBouton(), &bandeau.ActionPublication());
  EXPECT_FALSE(bandeau.Gauge().isVisibleTo(&bandeau));
  // The banner may already have heard of the new state from its server; each time the page
  // opens at once.
  pages.clear();
  bandeau.SurChangementEtat();
  ASSERT_FALSE(pages.empty());
  for (const std::string& page : pages) EXPECT_EQ(page, "PARAMETRESCONNEXION");
  EXPECT_FALSE(differes->EnAttente());
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionTraitementDiffere::IID);
}

// Searching by discovery towards a chosen data server that does not answer: the connection is
// in progress, the gauge runs and the second line says the server cannot be reached.
TEST_F(BandeauServeurHttp, ADiscoveryTowardsAChosenServerReadsUnreachableWithTheGauge) {
  TGestionServeurAdministreServeurHttpCalvane* serveur =
      Serveur({"--tentative", "127.0.0.1|49300"});
  ASSERT_NE(serveur, nullptr);
  // Checks the starting state first, so that a server in another one is not mistaken for a banner
  // that shows the wrong thing.
  ASSERT_EQ(serveur->GetSousEtatPublication(), ESS_EnCoursDeConnexion);
  TFrameBandeauServeurHttp bandeau(nullptr, *serveur);
  bandeau.resize(700, 100);
  bandeau.show();
  EXPECT_EQ(bandeau.LabelEtat().text().toStdString(), Formater("%s déconnecté", {Nom(*serveur)}));
  EXPECT_TRUE(bandeau.Gauge().isVisibleTo(&bandeau));
  EXPECT_TRUE(bandeau.LabelCnxEnCours().isVisibleTo(&bandeau));
  EXPECT_EQ(bandeau.LabelCnxEnCours().text().toStdString(), "Serveur inaccessible");
  // The button carries the connection action, whose caption becomes "Interrompre" while the
  // connection is in progress.
  EXPECT_EQ(bandeau.ActionBouton(), &bandeau.ActionConnexion());
  EXPECT_EQ(bandeau.BtnAction().Caption().toStdString(), "Interrompre");
  EXPECT_TRUE(bandeau.LabelNomBase().text().isEmpty());
}

// The connection banner's bar slides the program's picture, not plain squares.
TEST_F(BandeauServeurHttp, TheGaugeSlidesTheProgramsPicture) {
  TGestionServeurAdministreServeurHttpCalvane* serveur =
      Serveur({"--tentative", "127.0.0.1|49300"});
  ASSERT_NE(serveur, nullptr);
  TFrameBandeauServeurHttp bandeau(nullptr, *serveur);
  EXPECT_FALSE(bandeau.Gauge().Image().Vide());
}

TEST_F(BandeauServeurHttp, SearchingForADataServerBringsTheServerChoice) {
  TGestionServeurAdministreServeurHttpCalvane* serveur = Serveur({});
  ASSERT_NE(serveur, nullptr);
  const TRef<TGestionTraitementDiffere> differes = Creer<TGestionTraitementDiffere>();
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionTraitementDiffere::IID,
                                                     TRef<IInterface>(differes.get()));
  std::vector<std::string> pages;
  // Kept apart from the pages opened: opening goes through SetActiverPage, mere selection through
  // SetSelectionnerPage, and the locked part of the test depends on telling them apart.
  std::vector<std::string> selectionnees;
  serveur->SetActiverPage([&](const std::string& APage) {
    pages.push_back(APage);
    return true;
  });
  serveur->SetAOngletsPages([] { return true; });
  serveur->SetSelectionnerPage([&](const std::string& APage) {
    selectionnees.push_back(APage);
    return true;
  });
  TFrameBandeauServeurHttp bandeau(nullptr, *serveur);
  // The server choice waits until the user has left any entry and closed the other windows.
  bandeau.SurChangementEtat();
  // Right after the change the request is only queued; the page must not have opened yet.
  EXPECT_TRUE(pages.empty());
  ASSERT_TRUE(differes->EnAttente());
  // Runs the queue by hand, letting the application handle its events between two treatments. The
  // bound of 20 turns a treatment that kept putting itself back into a failed check instead of an
  // endless loop.
  for (int passe = 0; passe < 20 && differes->EnAttente(); ++passe) {
    QApplication::processEvents();
    differes->TraiterSuivant();
  }
  EXPECT_EQ(pages, std::vector<std::string>{"CHOIXSERVEUR"});
  // Locked: the page is only selected, without the password, and nothing waits.
  FVerrou->Verrouiller();
  ASSERT_TRUE(serveur->EstVerrouille());
  // Counted before the change, so that a password dialogue opened by it would show as a
  // difference.
  const int dialogues = FDialogues;
  bandeau.SurChangementEtat();
  // Still the one opening from before the lock: the new request went to the selection alone.
  EXPECT_EQ(pages.size(), 1u);
  EXPECT_EQ(selectionnees, std::vector<std::string>{"CHOIXSERVEUR"});
  EXPECT_FALSE(differes->EnAttente());
  EXPECT_EQ(FDialogues, dialogues);
  EXPECT_TRUE(serveur->EstVerrouille());
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionTraitementDiffere::IID);
}

// A page change queued for a server that is freed before its turn does nothing.
TEST_F(BandeauServeurHttp, AChangeQueuedForAServerFreedMeanwhileDoesNothing) {
  TGestionServeurAdministreServeurHttpCalvane* serveur = Serveur({});
  ASSERT_NE(serveur, nullptr);
  const TRef<TGestionTraitementDiffere> differes = Creer<TGestionTraitementDiffere>();
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionTraitementDiffere::IID,
                                                     TRef<IInterface>(differes.get()));
  int pages = 0;
  // Counts the call and answers true, since the count is above 0 once incremented.
  serveur->SetActiverPage([&pages](const std::string&) { return ++pages > 0; });
  serveur->SetAOngletsPages([] { return true; });
  {
    // The banner refers to the server, so it goes first, at the end of this block. The queued
    // change outlives it, and then the server too.
    TFrameBandeauServeurHttp bandeau(nullptr, *serveur);
    bandeau.SurChangementEtat();
  }
  ASSERT_TRUE(differes->EnAttente());
  // The lock lets go of its current server before the list frees it, so that it does not keep a
  // pointer to a freed object.
  FVerrou->SetServeurCourant(nullptr);
  FServeurs->Vider();
  // The queue must still empty itself: the change is taken out and run, finds its server gone and
  // opens no page.
  for (int passe = 0; passe < 20 && differes->EnAttente(); ++passe) differes->TraiterSuivant();
  EXPECT_FALSE(differes->EnAttente());
  EXPECT_EQ(pages, 0);
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionTraitementDiffere::IID);
}

}  // namespace
}  // namespace calvane
