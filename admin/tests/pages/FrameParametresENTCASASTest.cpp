#include <gtest/gtest.h>

#include <QApplication>

#include "admin/pages/FrameParametresENTAS.h"
#include "admin/pages/FrameParametresENTCASAS.h"
#include "admin/serveurs/GestionServeurAdministreServeurHttpCalvane.h"
#include "admin/tests/pages/PagesServeurHttpEssai.h"
#include "ui/controls/QSSkinCheckBox.h"
#include "ui/controls/QSGroupBox.h"
#include "ui/controls/QSSkinRadioButton.h"
#include "ui/controls/QSbsSkinBoxCtrls.h"
#include "ui/controls/QSbsSkinCtrls.h"

namespace calvane {
namespace {

class ParametresENTCAS : public essai::PagesServeurHttpEssai {
 protected:
  // The ENT page with CAS activated: its CAS frame, the entry of its fields giving ATexte.
  TFrameParametresENTCASAS* Cas(const std::vector<std::string>& AOptions) {
    FServeur = Serveur(AOptions);
    if (FServeur == nullptr) return nullptr;
    FPage.reset(TQSSkinFrame::Creer<TFrameParametresENTAS>(nullptr, *FServeur));
    FPage->show();
    FPage->BtnActiverENTAvecCASClick();
    auto* frame = dynamic_cast<TFrameParametresENTCASAS*>(FPage->FrameENT());
    if (frame != nullptr)
      frame->SetSaisie([this](QWidget&, std::string& ATexte, int32_t) {
        ATexte = FSaisi;
        return true;
      });
    return frame;
  }
  TypeParamAuthCas SurLeServeur() {
    FServeur->PublicationServeurHttp().Actualiser();
    return FServeur->PublicationServeurHttp().ParametresIntegrationENT().ParamAuthCas;
  }

  TGestionServeurAdministreServeurHttpCalvane* FServeur = nullptr;
  std::unique_ptr<TFrameParametresENTAS> FPage;
  std::string FSaisi;
};

TEST_F(ParametresENTCAS, ShowingSendsOnceAndEmptyPersonalisedUrlsBecomeTheirDefaults) {
  TFrameParametresENTCASAS* cas = Cas({"--base-chargee"});
  ASSERT_NE(cas, nullptr);
  const size_t avant = Sortie().size();
  TypeParamAuthCas parametres = SurLeServeur();
  parametres.ConfigStandard = false;
  parametres.UrlLoginCas.clear();
  parametres.UrlValidationCas.clear();
  cas->Afficher(parametres);
  EXPECT_EQ(Sortie().size(), avant + 1);
  EXPECT_EQ(cas->edUrlLoginCas().text(), "/login");
  EXPECT_EQ(cas->edUrlValidationCas().text(), "/samlValidate");
  EXPECT_TRUE(cas->panelURLCasPerso().isVisibleTo(cas) || !cas->rbConfigStd().Checked());
  const TypeParamAuthCas relus = SurLeServeur();
  EXPECT_EQ(relus.UrlLoginCas, "/login");
  EXPECT_EQ(relus.UrlValidationCas, "/samlValidate");
  EXPECT_FALSE(relus.ConfigStandard);
}

TEST_F(ParametresENTCAS, TheValidationLinkFollowsTheValidationMethod) {
  TFrameParametresENTCASAS* cas = Cas({"--base-chargee"});
  ASSERT_NE(cas, nullptr);
  cas->rbConfigPerso().SetChecked(true);
  EXPECT_TRUE(cas->panelURLCasPerso().isVisibleTo(cas));
  EXPECT_FALSE(cas->panelURLCasStd().isVisibleTo(cas));
  FSaisi = "https://cas.exemple/cas/serviceValidate";
  cas->edUrlValidationCasMouseUp();
  EXPECT_TRUE(cas->edUrlValidationCasComplet().text().startsWith(
      "https://cas.exemple/cas/serviceValidate?service="))
      << cas->edUrlValidationCasComplet().text().toStdString();
  FSaisi = "https://cas.exemple/cas/samlValidate";
  cas->edUrlValidationCasMouseUp();
  EXPECT_TRUE(cas->edUrlValidationCasComplet().text().startsWith(
      "https://cas.exemple/cas/samlValidate?TARGET="));
  EXPECT_TRUE(FMessages->FMessages.empty() || FMessages->FTitres.back() != "L'URL saisie n'est pas valide");
  EXPECT_EQ(SurLeServeur().UrlValidationCas, "https://cas.exemple/cas/samlValidate");
}

TEST_F(ParametresENTCAS, ABadlyFormedUrlIsWarnedAboutAndKept) {
  TFrameParametresENTCASAS* cas = Cas({"--base-chargee"});
  ASSERT_NE(cas, nullptr);
  const size_t messages = FMessages->FTitres.size();
  FSaisi = "cas.exemple/cas";
  cas->edUrlServeurCasMouseUp();
  ASSERT_EQ(FMessages->FTitres.size(), messages + 1);
  EXPECT_EQ(FMessages->FTitres.back(), "L'URL saisie n'est pas valide");
  EXPECT_EQ(cas->edUrlServeurCas().text(), "cas.exemple/cas");
  EXPECT_EQ(SurLeServeur().UrlServeurCas, "cas.exemple/cas");
  FSaisi = "https://cas.exemple/cas";
  cas->edUrlServeurCasMouseUp();
  EXPECT_EQ(FMessages->FTitres.size(), messages + 1);
  EXPECT_EQ(cas->edUrlAuthServeurCas().text().toStdString().rfind(
                "https://cas.exemple/cas/login?service=", 0),
            0u);
}

TEST_F(ParametresENTCAS, WithTheAlternativeServerTheBasePathIsItsOwnAndNoServiceAddress) {
  TFrameParametresENTCASAS* cas = Cas({"--base-chargee", "--brisquel"});
  ASSERT_NE(cas, nullptr);
  ASSERT_TRUE(FServeur->PublicationServeurHttp().ParametresIntegrationENT().ActiverServeurBrisquel);
  const TypeParamAuthCas lus = cas->LireParametres();
  EXPECT_EQ(lus.ParamUrlBase, "/calvane.ruz/cas");
  EXPECT_EQ(lus.UrlClientCas, "");
  cas->cbLoginDirect().SetChecked(true);
  const TypeParamAuthCas relus = SurLeServeur();
  EXPECT_EQ(relus.ParamUrlBase, "/calvane.ruz/cas");
  EXPECT_TRUE(relus.LoginDirect);
}

TEST_F(ParametresENTCAS, PublishedOnlyTheTestButtonWorks) {
  TFrameParametresENTCASAS* cas = Cas({"--base-chargee"});
  ASSERT_NE(cas, nullptr);
  EXPECT_FALSE(cas->btnTester().isEnabled());
  EXPECT_TRUE(cas->GroupBoxCAS().isEnabled());
  EXPECT_FALSE(cas->lbEditionImpossible().isVisibleTo(cas));
  essai::GarderCaptureAdmin(FPage.get(), "PageENTAvecCAS");
  cas->ActualiserEtatEdition(true);
  EXPECT_TRUE(cas->btnTester().isEnabled());
  EXPECT_FALSE(cas->GroupBoxCAS().isEnabled());
  EXPECT_FALSE(cas->btnDesactivation().isEnabled());
  EXPECT_FALSE(cas->btnConfigClientCas().isEnabled());
  EXPECT_TRUE(cas->lbEditionImpossible().isVisibleTo(cas));
  essai::GarderCaptureAdmin(FPage.get(), "PageENTAvecCASPubliee");
}

}  // namespace
}  // namespace calvane
