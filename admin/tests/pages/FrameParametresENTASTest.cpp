#include <gtest/gtest.h>

#include <QApplication>

#include "admin/pages/FrameParametresENTAS.h"
#include "admin/pages/FrameParametresENTCASAS.h"
#include "admin/pages/FrameParametresENTSansCASAS.h"
#include "admin/serveurs/GestionServeurAdministreServeurHttpCalvane.h"
#include "admin/tests/pages/PagesServeurHttpEssai.h"
#include "ui/controls/QSSkinCheckBox.h"
#include "ui/controls/QSbsSkinBoxCtrls.h"
#include "ui/controls/QSbsSkinCtrls.h"

namespace calvane {
namespace {

class ParametresENT : public essai::PagesServeurHttpEssai {
 protected:
  std::unique_ptr<TFrameParametresENTAS> Page(
      TGestionServeurAdministreServeurHttpCalvane& AServeur) {
    std::unique_ptr<TFrameParametresENTAS> page(
        TQSSkinFrame::Creer<TFrameParametresENTAS>(nullptr, AServeur));
    page->show();
    return page;
  }
  TFrameParametresENTSansCASAS* SansCAS(TFrameParametresENTAS& APage) {
    auto* frame = dynamic_cast<TFrameParametresENTSansCASAS*>(APage.FrameENT());
    if (frame != nullptr) frame->SetSaisie(Saisie());
    return frame;
  }
};

TEST_F(ParametresENT, ActivatingWithCasOverPlainHttpWarnsAndShowsTheCasFrame) {
  TGestionServeurAdministreServeurHttpCalvane* serveur = Serveur({"--base-chargee"});
  ASSERT_NE(serveur, nullptr);
  auto page = Page(*serveur);
  EXPECT_EQ(page->FrameENT(), nullptr);
  EXPECT_TRUE(page->PanelParametresENT().isVisibleTo(page.get()));
  EXPECT_TRUE(page->BtnActiverENTAvecCAS().isEnabled());
  essai::GarderCaptureAdmin(page.get(), "PageENTInactive");
  page->BtnActiverENTAvecCASClick();
  // The activation, then the CAS frame's first display, which sends what it shows.
  EXPECT_EQ(Sortie(), (std::vector<std::string>{"CAS 1", "CAS 1"}));
  ASSERT_EQ(FMessages->FTitres.size(), 1u);
  EXPECT_EQ(FMessages->FTitres[0].rfind("Il est fortement conseillé de passer en mode HTTPS", 0),
            0u);
  EXPECT_NE(dynamic_cast<TFrameParametresENTCASAS*>(page->FrameENT()), nullptr);
  EXPECT_FALSE(page->PanelParametresENT().isVisibleTo(page.get()));
  // Switched off: the activation buttons come back.
  page->FrameENT()->btnDesactivationClick();
  QApplication::processEvents();
  EXPECT_EQ(page->FrameENT(), nullptr);
  EXPECT_EQ(Sortie().back(), "CAS 0");
}

TEST_F(ParametresENT, OverHttpsNoWarningIsShown) {
  TGestionServeurAdministreServeurHttpCalvane* serveur = Serveur({"--base-chargee"});
  ASSERT_NE(serveur, nullptr);
  serveur->PublicationServeurHttp().SetAdressePublique("https://ent.lycee.fr/cv");
  serveur->PublicationServeurHttp().Actualiser();
  auto page = Page(*serveur);
  page->BtnActiverENTAvecCASClick();
  EXPECT_TRUE(FMessages->FMessages.empty());
}

TEST_F(ParametresENT, WhilePublishedTheActivationButtonsAreDisabled) {
  TGestionServeurAdministreServeurHttpCalvane* serveur = Serveur({"--base-chargee"});
  ASSERT_NE(serveur, nullptr);
  serveur->PublicationServeurHttp().Publier();
  auto page = Page(*serveur);
  EXPECT_FALSE(page->BtnActiverENTAvecCAS().isEnabled());
  EXPECT_FALSE(page->BtnActiverENTSansCAS().isEnabled());
}

TEST_F(ParametresENT, BothActivationsShowTheCasFrame) {
  TGestionServeurAdministreServeurHttpCalvane* serveur = Serveur({"--base-chargee"});
  ASSERT_NE(serveur, nullptr);
  serveur->PublicationServeurHttp().ActiverIntegrationENTSansCAS();
  serveur->PublicationServeurHttp().ActiverIntegrationENTAvecCAS();
  auto page = Page(*serveur);
  EXPECT_NE(dynamic_cast<TFrameParametresENTCASAS*>(page->FrameENT()), nullptr);
}

TEST(AdressesENT, OnlyTheValidAddressesAreKeptJoinedBySemicolons) {
  EXPECT_EQ(AdressesENTValides("10.0.0.1;300.1.1.1;10.0.0.2"), "10.0.0.1;10.0.0.2");
  EXPECT_EQ(AdressesENTValides("10.0.0.1 10.0.0.2 \"10.0.0.3\""), "10.0.0.1;10.0.0.2;10.0.0.3");
  EXPECT_EQ(AdressesENTValides("ent;300.1.1.1"), "");
  EXPECT_EQ(AdressesENTValides(""), "");
}

TEST_F(ParametresENT, WithoutCasEachSettingGoesToTheServer) {
  TGestionServeurAdministreServeurHttpCalvane* serveur = Serveur({"--base-chargee"});
  ASSERT_NE(serveur, nullptr);
  auto page = Page(*serveur);
  page->BtnActiverENTSansCASClick();
  TFrameParametresENTSansCASAS* frame = SansCAS(*page);
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->PortHttpWS().isEnabled());
  EXPECT_FALSE(frame->ComboBoxIdentifiant(1).isEnabled());
  FSaisies = {std::string("10.0.0.1; bad ;10.0.0.2"), std::string("ent-lycee")};
  frame->ZavPanelAdresseIPENTWSClick();
  frame->ZavPanelIdentifiantWSClick();
  EXPECT_EQ(frame->ZavPanelAdresseIPENTWS().Texte(), "10.0.0.1;10.0.0.2");
  EXPECT_EQ(FLongueursMax, (std::vector<int32_t>{255, 32}));
  frame->CheckBoxPublierEspace(1).SetChecked(true);
  EXPECT_TRUE(frame->ComboBoxIdentifiant(1).isEnabled());
  frame->ComboBoxIdentifiant(1).setCurrentIndex(1);
  frame->PortHttpWS().setText("0");
  frame->PortHttpWSChange();
  EXPECT_EQ(Sortie(), (std::vector<std::string>{"ENT 1", "IP_ENT 10.0.0.1;10.0.0.2",
                                                "LOGIN_ENT ent-lycee", "RESSOURCE_ENT 1 1",
                                                "IDENTIFIANT_ENT 1 1", "PORT_PRIVE_ENT "}));
  essai::GarderCaptureAdmin(page.get(), "PageENTSansCAS");
}

TEST_F(ParametresENT, DeactivatingMovesThePrivatePortOffThePublicationsOwn) {
  TGestionServeurAdministreServeurHttpCalvane* serveur =
      Serveur({"--base-chargee", "--port-prive-ent", "8080"});
  ASSERT_NE(serveur, nullptr);
  serveur->PublicationServeurHttp().SetPortEcoute("8080");
  serveur->PublicationServeurHttp().ActiverIntegrationENTSansCAS();
  auto page = Page(*serveur);
  TFrameParametresENTSansCASAS* frame = SansCAS(*page);
  ASSERT_NE(frame, nullptr);
  frame->btnDesactivationClick();
  QApplication::processEvents();
  const std::vector<std::string> sortie = Sortie();
  ASSERT_GE(sortie.size(), 2u);
  EXPECT_EQ(sortie[sortie.size() - 2], "ENT 0");
  EXPECT_EQ(sortie.back(), "PORT_PRIVE_ENT 8081");
  EXPECT_EQ(page->FrameENT(), nullptr);
}

}  // namespace
}  // namespace calvane
