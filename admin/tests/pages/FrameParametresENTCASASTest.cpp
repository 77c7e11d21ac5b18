#include <gtest/gtest.h>

#include <QApplication>

#include "admin/cas/FicheTestAuthCas.h"
#include "admin/pages/DessinBouclier.h"
#include "admin/pages/FrameParametresENTAS.h"
#include "admin/pages/FrameParametresENTCASAS.h"
#include "admin/serveurs/GestionServeurAdministreServeurHttpCalvane.h"
#include "admin/tests/pages/PagesServeurHttpEssai.h"
#include "shared/systeme/Type_ParamConfigAdminWindows.h"
#include "ui/controls/QSGroupBox.h"
#include "ui/controls/QSSkinCheckBox.h"
#include "ui/controls/QSSkinRadioButton.h"
#include "ui/controls/QSbsSkinBoxCtrls.h"
#include "ui/controls/QSbsSkinCtrls.h"

namespace calvane {
namespace {

class ParametresENTCAS : public essai::PagesServeurHttpEssai {
 protected:
  // The ENT page with CAS activated: its CAS frame, the entry of its fields giving ATexte.
  TFrameParametresENTCASAS* Cas(const std::vector<std::string>& AOptions,
                                const std::string& AAdressePublique = {}) {
    FServeur = Serveur(AOptions);
    if (FServeur == nullptr) return nullptr;
    if (!AAdressePublique.empty()) {
      FServeur->PublicationServeurHttp().SetAdressePublique(AAdressePublique);
      FServeur->PublicationServeurHttp().Actualiser();
    }
    FPage.reset(TQSSkinFrame::Creer<TFrameParametresENTAS>(nullptr, *FServeur));
    FPage->show();
    FPage->BtnActiverENTAvecCASClick();
    auto* frame = dynamic_cast<TFrameParametresENTCASAS*>(FPage->FrameENT());
    if (frame != nullptr)
      frame->SetSaisie([this](QWidget&, std::string& ATexte, int32_t) {
        if (FAnnuler) return false;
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
  // The next entries are cancelled (Escape).
  bool FAnnuler = false;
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
  EXPECT_EQ(cas->edUrlLoginCas().Texte(), "/login");
  EXPECT_EQ(cas->edUrlValidationCas().Texte(), "/samlValidate");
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
  EXPECT_TRUE(FMessages->FMessages.empty() ||
              FMessages->FTitres.back() != "L'URL saisie n'est pas valide");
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
  EXPECT_EQ(cas->edUrlServeurCas().Texte(), "cas.exemple/cas");
  EXPECT_EQ(SurLeServeur().UrlServeurCas, "cas.exemple/cas");
  FSaisi = "https://cas.exemple/cas";
  cas->edUrlServeurCasMouseUp();
  EXPECT_EQ(FMessages->FTitres.size(), messages + 1);
  EXPECT_EQ(cas->edUrlAuthServeurCas().text().toStdString().rfind(
                "https://cas.exemple/cas/login?service=", 0),
            0u);
}

struct TCasSaisieUrl {
  const char* Nom;
  void (TFrameParametresENTCASAS::*Clic)();
  TQSbsSkinPanelEdit& (TFrameParametresENTCASAS::*Champ)() const;
  const char* Saisi;
  const char* Affiche;
  bool Averti;
};

// What was typed is judged, not what the field showed before nor the default an empty entry
// gives.
TEST_F(ParametresENTCAS, OnlyAValidatedTypedUrlIsWarnedAbout) {
  const TCasSaisieUrl cas[] = {
      {"ServeurVide", &TFrameParametresENTCASAS::edUrlServeurCasMouseUp,
       &TFrameParametresENTCASAS::edUrlServeurCas, "", "", false},
      {"AuthentificationVide", &TFrameParametresENTCASAS::edUrlLoginCasMouseUp,
       &TFrameParametresENTCASAS::edUrlLoginCas, "", "/login", false},
      {"AuthentificationRelative", &TFrameParametresENTCASAS::edUrlLoginCasMouseUp,
       &TFrameParametresENTCASAS::edUrlLoginCas, "/login", "/login", true},
      {"AuthentificationCasse", &TFrameParametresENTCASAS::edUrlLoginCasMouseUp,
       &TFrameParametresENTCASAS::edUrlLoginCas, "HTTPS://cas.exemple/LOGIN",
       "HTTPS://cas.exemple/LOGIN", false},
      {"ValidationVide", &TFrameParametresENTCASAS::edUrlValidationCasMouseUp,
       &TFrameParametresENTCASAS::edUrlValidationCas, "", "/samlValidate", false},
      {"ValidationRelative", &TFrameParametresENTCASAS::edUrlValidationCasMouseUp,
       &TFrameParametresENTCASAS::edUrlValidationCas, "/proxyValidate", "/proxyValidate", true},
      {"ValidationAutreFin", &TFrameParametresENTCASAS::edUrlValidationCasMouseUp,
       &TFrameParametresENTCASAS::edUrlValidationCas, "https://cas.exemple/validate",
       "https://cas.exemple/validate", true},
  };
  TFrameParametresENTCASAS* frame = Cas({"--base-chargee"});
  ASSERT_NE(frame, nullptr);
  frame->rbConfigPerso().SetChecked(true);
  for (const TCasSaisieUrl& un : cas) {
    SCOPED_TRACE(un.Nom);
    const size_t messages = FMessages->FTitres.size();
    FSaisi = un.Saisi;
    (frame->*un.Clic)();
    EXPECT_EQ((frame->*un.Champ)().Texte().toStdString(), un.Affiche);
    ASSERT_EQ(FMessages->FTitres.size(), messages + (un.Averti ? 1 : 0));
    if (un.Averti) EXPECT_EQ(FMessages->FTitres.back(), "L'URL saisie n'est pas valide");
  }
}

// Escape over a field that holds a badly formed URL: no warning, nothing sent, the text stays.
TEST_F(ParametresENTCAS, ACancelledEntryWarnsOfNothingAndSendsNothing) {
  TFrameParametresENTCASAS* frame = Cas({"--base-chargee"});
  ASSERT_NE(frame, nullptr);
  FSaisi = "cas.exemple/cas";
  frame->edUrlServeurCasMouseUp();
  const size_t messages = FMessages->FTitres.size();
  const size_t envois = Sortie().size();
  FAnnuler = true;
  frame->edUrlServeurCasMouseUp();
  EXPECT_EQ(FMessages->FTitres.size(), messages);
  EXPECT_EQ(Sortie().size(), envois);
  EXPECT_EQ(frame->edUrlServeurCas().Texte(), "cas.exemple/cas");
  EXPECT_EQ(SurLeServeur().UrlServeurCas, "cas.exemple/cas");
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

struct CasAlerteHttps {
  bool Brisquel;
  const char* AdressePublique;
  bool Alerte;
};

class AlerteHttpsCAS : public ParametresENTCAS,
                       public testing::WithParamInterface<CasAlerteHttps> {};

TEST_P(AlerteHttpsCAS, TheWarningShowsWithoutTheAlternativeServerAndHttpsOnly) {
  std::vector<std::string> options = {"--base-chargee"};
  if (GetParam().Brisquel) options.push_back("--brisquel");
  TFrameParametresENTCASAS* cas = Cas(options, GetParam().AdressePublique);
  ASSERT_NE(cas, nullptr);
  EXPECT_EQ(cas->PanelAlertHTTPS().isVisibleTo(cas), GetParam().Alerte);
  // The listening group and the service address belong to the alternative server only.
  EXPECT_EQ(cas->GroupBoxServeurHttp().isVisibleTo(cas), GetParam().Brisquel);
  EXPECT_EQ(cas->pnlURLCasPerso().isVisibleTo(cas), GetParam().Brisquel);
  EXPECT_EQ(cas->GroupBoxAuthentification().isVisibleTo(cas), GetParam().Brisquel);
  EXPECT_TRUE(cas->edConfigServeurCas().isVisibleTo(cas));
  EXPECT_TRUE(cas->cbLoginDirect().isVisibleTo(cas));
}

INSTANTIATE_TEST_SUITE_P(Cas, AlerteHttpsCAS,
                         testing::Values(CasAlerteHttps{false, "", true},
                                         CasAlerteHttps{false, "http://ent.exemple/cv", true},
                                         CasAlerteHttps{false, "HTTPS://ent.exemple/cv", false},
                                         CasAlerteHttps{true, "http://ent.exemple/cv", false}));

struct CasPortEcoute {
  const char* PortPublication;
  bool ActivationENT;
  const char* PortPriveENT;
  int PortHttp;
};

class PortEcouteCAS : public ParametresENTCAS, public testing::WithParamInterface<CasPortEcoute> {};

TEST_P(PortEcouteCAS, ThePortFollowsTheProtocolAndSendsTheCasSettingsOnly) {
  TFrameParametresENTCASAS* cas = Cas({"--base-chargee", "--brisquel"});
  ASSERT_NE(cas, nullptr);
  TGestionASPublicationServeurHttp& publication = FServeur->PublicationServeurHttp();
  publication.SetPortEcoute(GetParam().PortPublication);
  publication.SetActivationENT(GetParam().ActivationENT);
  publication.SetPortPriveWS(GetParam().PortPriveENT);
  publication.Actualiser();
  ASSERT_EQ(cas->edPortTcp().value(), 443);
  const size_t avant = Sortie().size();
  cas->rbHttp().SetChecked(true);
  EXPECT_EQ(cas->edPortTcp().value(), GetParam().PortHttp);
  cas->rbHttps().SetChecked(true);
  EXPECT_EQ(cas->edPortTcp().value(), 443);
  const std::vector<std::string> sortie = Sortie();
  ASSERT_GT(sortie.size(), avant);
  for (size_t ligne = avant; ligne < sortie.size(); ++ligne) EXPECT_EQ(sortie[ligne], "CAS 1");
}

INSTANTIATE_TEST_SUITE_P(Cas, PortEcouteCAS,
                         testing::Values(CasPortEcoute{"8000", false, "", 80},
                                         CasPortEcoute{"80", false, "8080", 8080},
                                         CasPortEcoute{"80", true, "8080", 8081},
                                         CasPortEcoute{"80", true, "9000", 8080}));

TEST_F(ParametresENTCAS, AnotherPortIsKeptByEitherProtocol) {
  TFrameParametresENTCASAS* cas = Cas({"--base-chargee", "--brisquel"});
  ASSERT_NE(cas, nullptr);
  cas->edPortTcp().setValue(9443);
  cas->rbHttp().SetChecked(true);
  EXPECT_EQ(cas->edPortTcp().value(), 9443);
  cas->edPortTcp().setValue(8081);
  cas->rbHttps().SetChecked(true);
  EXPECT_EQ(cas->edPortTcp().value(), 443);
}

TEST_F(ParametresENTCAS, TheReservationAsksTheHttpServersSettingsForNoUrl) {
  TFrameParametresENTCASAS* cas = Cas({"--base-chargee", "--brisquel"});
  ASSERT_NE(cas, nullptr);
  std::vector<TypeParamConfigAdminWindows> requetes;
  FServeur->SetLancerConfigAdminWindows(
      [&](const TypeParamConfigAdminWindows& ARequete) { requetes.push_back(ARequete); });
  EXPECT_EQ(cas->btnReserverUrl().Caption(), "Réserver le préfixe d'URL ");
  cas->btnReserverUrlClick();
  ASSERT_EQ(requetes.size(), 1u);
  EXPECT_TRUE(requetes[0].Affichages.Contient(cawServeurHttp));
  EXPECT_FALSE(requetes[0].Affichages.Contient(cawServices));
  EXPECT_EQ(requetes[0].Titre,
            "Configuration du serveur HTTP utilisé pour l'authentification avec CAS");
  EXPECT_EQ(requetes[0].UrlAReserver, "");
}

TEST_F(ParametresENTCAS, TheTestStartsOnTheServiceAddressAndNeverReplacesItself) {
  TFrameParametresENTCASAS* cas =
      Cas({"--base-chargee", "--usurpation-cas"}, "https://ent.exemple/calvane/");
  ASSERT_NE(cas, nullptr);
  std::vector<std::vector<std::string>> tests;
  cas->SetExecuterTest([&](TFicheTestAuthCas& AFiche) {
    tests.push_back({AFiche.UrlClientCas(), AFiche.UrlUsurpee(), AFiche.UrlRemplacement()});
  });
  EXPECT_TRUE(cas->cbUsurperUrlClientCas().isVisibleTo(cas));
  cas->btnTesterClick();
  cas->cbUsurperUrlClientCas().SetChecked(true);
  cas->btnTesterClick();
  ASSERT_EQ(tests.size(), 2u);
  EXPECT_EQ(tests[0], (std::vector<std::string>{"https://ent.exemple/calvane/", "", ""}));
  EXPECT_EQ(tests[1], (std::vector<std::string>{"https://ent.exemple/calvane/", "",
                                                "https://ent.exemple/calvane/"}));
}

TEST_F(ParametresENTCAS, WithoutTheDebugOptionThereIsNoReplacementBox) {
  TFrameParametresENTCASAS* cas = Cas({"--base-chargee"});
  ASSERT_NE(cas, nullptr);
  EXPECT_FALSE(cas->cbUsurperUrlClientCas().isVisibleTo(cas));
}

TEST_F(ParametresENTCAS, TheCustomServiceAddressShowsWithItsBoxAndItsChoiceReachesTheServer) {
  TFrameParametresENTCASAS* cas = Cas({"--base-chargee", "--brisquel"});
  ASSERT_NE(cas, nullptr);
  EXPECT_FALSE(cas->edUrlClientCas().isVisibleTo(cas));
  cas->cbUrlClientCasExplicite().SetChecked(true);
  EXPECT_TRUE(cas->edUrlClientCas().isVisibleTo(cas));
  EXPECT_TRUE(SurLeServeur().UrlClientCasExplicite);
  essai::GarderCaptureAdmin(FPage.get(), "PageENTAvecCASServeurAlternatif");
  cas->cbUrlClientCasExplicite().SetChecked(false);
  EXPECT_FALSE(cas->edUrlClientCas().isVisibleTo(cas));
  EXPECT_FALSE(SurLeServeur().UrlClientCasExplicite);
}

TEST(DessinBouclier, APlainUserSeesTheShieldAnAdministratorNone) {
  essai::AssurerApplicationAdmin();
  TQSbsSkinButton bouton;
  AjouterDessinBouclierSurBoutonPrefixeURL(bouton, false);
  ASSERT_EQ(bouton.Glyph.Largeur(), 16);
  ASSERT_EQ(bouton.Glyph.Hauteur(), 16);
  const QImage image = ImageBouclier(16, Qt::white);
  EXPECT_NE(image.pixelColor(8, 8), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(0, 15), QColor(Qt::white));
  AjouterDessinBouclierSurBoutonPrefixeURL(bouton, true);
  EXPECT_TRUE(bouton.Glyph.Vide());
}

}  // namespace
}  // namespace calvane
