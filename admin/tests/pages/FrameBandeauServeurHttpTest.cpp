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

namespace calvane {
namespace {

class BandeauServeurHttp : public essai::PagesServeurHttpEssai {
 protected:
  static std::string Nom(TGestionServeurAdministre& AGestion) {
    const TRef<IInformationApplication> information = AGestion.InformationApplication();
    return information ? information->NomComplet() : std::string();
  }
};

struct TCasBandeau {
  const char* Nom;
  std::vector<std::string> Options;
  bool Publier;
  const char* Etat;
  const char* Bouton;
  bool BoutonActif;
};

class EtatsBandeau : public BandeauServeurHttp, public testing::WithParamInterface<TCasBandeau> {};

TEST_P(EtatsBandeau, TheBannerShowsTheStateAndOffersTheNextCommand) {
  TGestionServeurAdministreServeurHttpCalvane* serveur = Serveur(GetParam().Options);
  ASSERT_NE(serveur, nullptr);
  if (GetParam().Publier) serveur->PublicationServeurHttp().Publier();
  std::vector<TypeInfosMenus> menus;
  const TRef<TInstanciateurFrameBandeauServeurHttpCalvane> instanciateur =
      Creer<TInstanciateurFrameBandeauServeurHttpCalvane>();
  std::unique_ptr<QWidget> frame(instanciateur->InstancierFrame(nullptr, menus, nullptr, *serveur));
  auto* bandeau = dynamic_cast<TFrameBandeauServeurHttp*>(frame.get());
  ASSERT_NE(bandeau, nullptr);
  bandeau->resize(700, 100);
  bandeau->show();
  EXPECT_EQ(bandeau->LabelEtat().text().toStdString(), Formater(GetParam().Etat, {Nom(*serveur)}));
  EXPECT_EQ(bandeau->BtnAction().Caption().toStdString(), GetParam().Bouton);
  EXPECT_EQ(bandeau->BtnAction().isEnabled(), GetParam().BoutonActif);
  EXPECT_FALSE(bandeau->Gauge().isVisibleTo(bandeau));
  ASSERT_EQ(menus.size(), 2u);
  EXPECT_EQ(menus[0].MenusPeres[0].Caption, "Fichier");
  ASSERT_EQ(menus[0].Actions.size(), 4u);
  EXPECT_TRUE(menus[0].Actions[0].Break);
  EXPECT_EQ(menus[0].Actions[0].Action, &bandeau->ActionStopperApplication());
  EXPECT_EQ(menus[1].MenusPeres[0].Caption, "Assistance");
  essai::GarderCaptureAdmin(bandeau, QString("Bandeau") + GetParam().Nom);
}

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
  EXPECT_EQ(bandeau.ActionBouton(), &bandeau.ActionGererServiceWindows());
  EXPECT_TRUE(bandeau.LabelNomBase().text().isEmpty());
}

// Off because something refuses where its socket lies: the base's line says why, with the path.
TEST_F(BandeauServeurHttp, AServerThatCannotBeReachedShowsWhyOnTheBaseLine) {
  ASSERT_EQ(PreparerDossierExecution(), 0);
  const std::string socket = CheminSocketTube("CalvaneRefuse");
  std::ofstream(socket) << "pas une socket";
  TGestionServeurAdministreServeurHttpCalvane serveur(
      "CalvaneRefuse", "{00000000-0000-0000-0000-000000000003}", nullptr);
  serveur.TenterConnexionSiNecessaire();
  TFrameBandeauServeurHttp bandeau(nullptr, serveur);
  bandeau.Actualiser();
  EXPECT_EQ(bandeau.LabelEtat().text().toStdString(), Formater("%s éteint", {Nom(serveur)}));
  const std::string ligne = bandeau.LabelNomBase().text().toStdString();
  EXPECT_NE(ligne.find("(connexion à la socket « " + socket + " »)"), std::string::npos) << ligne;
  std::filesystem::remove(socket);
}

TEST_F(BandeauServeurHttp, SearchingForADataServerBringsTheServerChoice) {
  TGestionServeurAdministreServeurHttpCalvane* serveur = Serveur({});
  ASSERT_NE(serveur, nullptr);
  const TRef<TGestionTraitementDiffere> differes = Creer<TGestionTraitementDiffere>();
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionTraitementDiffere::IID,
                                                     TRef<IInterface>(differes.get()));
  std::vector<std::string> pages;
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
  EXPECT_TRUE(pages.empty());
  ASSERT_TRUE(differes->EnAttente());
  for (int passe = 0; passe < 20 && differes->EnAttente(); ++passe) {
    QApplication::processEvents();
    differes->TraiterSuivant();
  }
  EXPECT_EQ(pages, std::vector<std::string>{"CHOIXSERVEUR"});
  // Locked: the page is only selected, without the password, and nothing waits.
  FVerrou->Verrouiller();
  ASSERT_TRUE(serveur->EstVerrouille());
  const int dialogues = FDialogues;
  bandeau.SurChangementEtat();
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
  serveur->SetActiverPage([&pages](const std::string&) { return ++pages > 0; });
  serveur->SetAOngletsPages([] { return true; });
  {
    TFrameBandeauServeurHttp bandeau(nullptr, *serveur);
    bandeau.SurChangementEtat();
  }
  ASSERT_TRUE(differes->EnAttente());
  FVerrou->SetServeurCourant(nullptr);
  FServeurs->Vider();
  for (int passe = 0; passe < 20 && differes->EnAttente(); ++passe) differes->TraiterSuivant();
  EXPECT_FALSE(differes->EnAttente());
  EXPECT_EQ(pages, 0);
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionTraitementDiffere::IID);
}

}  // namespace
}  // namespace calvane
