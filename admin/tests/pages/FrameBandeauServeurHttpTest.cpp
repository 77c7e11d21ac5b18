#include <gtest/gtest.h>

#include "admin/fenetre/FrameBandeauServeurHttp.h"
#include "admin/serveurs/GestionServeurAdministreServeurHttpCalvane.h"
#include "admin/tests/pages/PagesServeurHttpEssai.h"
#include "foundation/texte/Format.h"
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

TEST_F(BandeauServeurHttp, SearchingForADataServerBringsTheServerChoice) {
  TGestionServeurAdministreServeurHttpCalvane* serveur = Serveur({});
  ASSERT_NE(serveur, nullptr);
  std::vector<std::string> pages;
  serveur->SetActiverPage([&](const std::string& APage) {
    pages.push_back(APage);
    return true;
  });
  TFrameBandeauServeurHttp bandeau(nullptr, *serveur);
  bandeau.SurChangementEtat();
  EXPECT_EQ(pages, std::vector<std::string>{"CHOIXSERVEUR"});
  // Locked: the page waits for the user.
  FVerrou->Verrouiller();
  ASSERT_TRUE(serveur->EstVerrouille());
  bandeau.SurChangementEtat();
  EXPECT_EQ(pages.size(), 1u);
}

}  // namespace
}  // namespace calvane
