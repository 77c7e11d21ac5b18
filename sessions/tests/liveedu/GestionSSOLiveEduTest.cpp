#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <future>
#include <memory>

#include "foundation/objet/ServicesApplication.h"
#include "platform/erreurs/Exception.h"
#include "platform/mainloop/BouclePrincipale.h"
#include "sessions/liveedu/GestionSSOLiveEdu.h"

namespace calvane {
namespace {

// A store answering by thumbprint or subject with recorded certificates (as plain objects).
class TMagasinLiveEduEssai : public TObjetInterfacable, public virtual IMagasinCertificats {
  CALVANE_INTERFACES(TObjetInterfacable, IMagasinCertificats)

 public:
  std::string GetDossier() override { return {}; }
  std::vector<TRef<ICertificat>> Lister() override { return {}; }
  TRef<ICertificat> Ajouter(const TRef<ICertificat>& ACertificat) override { return ACertificat; }
  TRef<ICertificat> ChercherParEmpreinte(const TypeEmpreinteSha1& AEmpreinte) override {
    Recherches.push_back("empreinte");
    return AEmpreinte.Valeur[0] == 0xAB ? Certificat : nullptr;
  }
  TRef<ICertificat> ChercherParSujet(const std::string& ATexte) override {
    Recherches.push_back("sujet " + ATexte);
    return ATexte == "lycee.fr" ? Certificat : nullptr;
  }
  TRef<ICertificat> Certificat = CreerCertificat();
  std::vector<std::string> Recherches;
};

const TReglagesLiveEdu KReglagesEssai;

struct CasCertificat {
  const char* Nom;
  const char* Empreinte;
  const char* LiveID;
  bool Trouve;
  std::vector<std::string> Recherches;
};

class ChoixCertificatLiveEdu : public ::testing::TestWithParam<CasCertificat> {};

TEST_P(ChoixCertificatLiveEdu, ByThumbprintAloneWhenSetElseByDomain) {
  const TRef<TMagasinLiveEduEssai> magasin = Creer<TMagasinLiveEduEssai>();
  if (GetParam().Trouve) {
    EXPECT_TRUE(TGestionSSOLiveEduServeurHttp::ChoisirCertificat(*magasin, GetParam().Empreinte,
                                                                 GetParam().LiveID));
  } else {
    try {
      TGestionSSOLiveEduServeurHttp::ChoisirCertificat(*magasin, GetParam().Empreinte,
                                                       GetParam().LiveID);
      FAIL();
    } catch (const Exception& erreur) {
      EXPECT_EQ(erreur.Message(), "Certificat Live@Edu introuvable");
    }
  }
  EXPECT_EQ(magasin->Recherches, GetParam().Recherches);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, ChoixCertificatLiveEdu,
    ::testing::Values(CasCertificat{"Empreinte",
                                    "ab00000000000000000000000000000000000000",
                                    "x@lycee.fr",
                                    true,
                                    {"empreinte"}},
                      CasCertificat{"EmpreinteSansCertificatMemeAvecDomaine",
                                    "1200000000000000000000000000000000000000",
                                    "x@lycee.fr",
                                    false,
                                    {"empreinte"}},
                      CasCertificat{"Domaine", "", "x@lycee.fr", true, {"sujet lycee.fr"}},
                      CasCertificat{"SansArobase", "", "xlycee.fr", false, {}}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

struct CasReponseSLT {
  const char* Nom;
  TypeReponseLiveEdu Reponse;
  const char* Attendu;  // the token, or "!" + the error
};

class LectureSLT : public ::testing::TestWithParam<CasReponseSLT> {};

TEST_P(LectureSLT, TheTokenOrTheFailuresText) {
  std::string obtenu;
  try {
    obtenu = TGestionSSOLiveEduServeurHttp::LireSLT(KReglagesEssai, GetParam().Reponse);
  } catch (const Exception& erreur) {
    obtenu = "!" + erreur.Message();
  }
  EXPECT_EQ(obtenu, GetParam().Attendu);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, LectureSLT,
    ::testing::Values(
        CasReponseSLT{"Jeton",
                      {"200",
                       "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                       "<soap:Body><GetSLTResponse xmlns=\"http://schemas.microsoft.com/Passport/"
                       "SoapServices/CredentialServiceAPI/V1\"><SLT>t0k3n</SLT></GetSLTResponse>"
                       "</soap:Body></soap:Envelope>"},
                      "t0k3n"},
        CasReponseSLT{"FauteSoapEn200",
                      {"200",
                       "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                       "<soap:Body><soap:Fault><faultstring>Site inconnu</faultstring>"
                       "</soap:Fault></soap:Body></soap:Envelope>"},
                      "!Site inconnu"},
        CasReponseSLT{"NiJetonNiFaute", {"200", " <rien/> "}, "!<rien/>"},
        CasReponseSLT{"PasDuXml", {"200", "pas du xml"}, "!pas du xml"},
        CasReponseSLT{"Statut", {"403", " Interdit \r\n"}, "!Interdit"}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

TEST(UrlConnexionLiveEdu, TheModeFollowsTheSchemeAndEveryValueIsEncoded) {
  EXPECT_EQ(TGestionSSOLiveEduServeurHttp::ConstruireUrlConnexion(KReglagesEssai, UL_Outlook, "123",
                                                                  "a&b=c d"),
            "https://login.live.com/ppsecure/post.srf?wa=wsignin1.0&rpsnv=11&rver=5.5.4177.0"
            "&wp=MBI_SSL&wreply=https%3A%2F%2Foutlook.com%2Fedu&id=123&slt=a%26b%3Dc+d");
  const std::string skydrive =
      TGestionSSOLiveEduServeurHttp::ConstruireUrlConnexion(KReglagesEssai, UL_SkyDrive, "1", "t");
  EXPECT_NE(skydrive.find("&wp=MBI&"), std::string::npos);
  EXPECT_NE(skydrive.find("home.aspx%3Fprovision%3D1&"), std::string::npos);
  EXPECT_THROW(TGestionSSOLiveEduServeurHttp::ConstruireUrlConnexion(
                   KReglagesEssai, static_cast<TypeUrlLive>(5), "1", "t"),
               Exception);
}

TEST(DocumentDemandeSLT, HoldsTheLanguageSiteAndLiveIdEscaped) {
  const std::string document = TGestionSSOLiveEduServeurHttp::DocumentDemandeSLT(
      KReglagesEssai, "1036", "42", "jean<x>@lycee.fr");
  EXPECT_EQ(document.substr(0, 40), "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n");
  EXPECT_NE(document.find("          <s:lcid>1036</s:lcid>\r\n"), std::string::npos);
  EXPECT_NE(document.find("/Passport/SiteToken\" id=\"42\" />\r\n"), std::string::npos);
  EXPECT_NE(document.find("        <bstrID>jean&lt;x&gt;@lycee.fr</bstrID>\r\n"),
            std::string::npos);
  EXPECT_NE(document.find("      <LoginSeconds>5</LoginSeconds>\r\n"), std::string::npos);
  EXPECT_NE(document.find("          <s:authorizationLicence>\r\n          "
                          "</s:authorizationLicence>\r\n"),
            std::string::npos);
}

TEST(GestionSSOLiveEdu, TheOutcomeComesBackOnTheMainThreadIntoTheDataObject) {
  TBouclePrincipale boucle;
  TServicesApplication::Installer(&boucle);
  const TRef<TInfosLiveEdu> infos = Creer<TInfosLiveEdu>();
  infos->SetInfos({true, "77", "", "lycee.fr"});
  const TRef<TMagasinLiveEduEssai> magasin = Creer<TMagasinLiveEduEssai>();
  std::ifstream fichier(std::string(CALVANE_TEST_DATA) + "/liveedu-essai.pem");
  magasin->Certificat =
      CertificatDepuisPem(std::string(std::istreambuf_iterator<char>(fichier), {}));
  std::string urlDemandee, document, pem;
  TGestionSSOLiveEduServeurHttp gestion(
      TRef<IInfosLiveEdu>(infos.get()),
      [&](const std::string& AUrl, const std::string& ADocument, const std::string&,
          const std::string& ACertificatPem) {
        urlDemandee = AUrl;
        document = ADocument;
        pem = ACertificatPem;
        return TypeReponseLiveEdu{
            "200",
            "<GetSLTResponse xmlns=\"http://schemas.microsoft.com/Passport/SoapServices/"
            "CredentialServiceAPI/V1\"><SLT>jeton</SLT></GetSLTResponse>"};
      },
      TRef<IMagasinCertificats>(magasin.get()));
  auto objet = std::make_shared<TObjetLiveEdu>();
  objet->FWindowsLiveID = "eleve@lycee.fr";
  std::string erreur = "non terminé";
  gestion.DemanderUrlConnexion(UL_OfficeLive, objet, [&](TInfosDemandeUrlConnexion& AInfos) {
    erreur = AInfos.GetErreur();
    boucle.Quitter();
  });
  boucle.Executer();
  gestion.AttendreDemandes();
  TServicesApplication::Installer(nullptr);
  EXPECT_EQ(erreur, "");
  EXPECT_NE(pem.find("PRIVATE KEY"), std::string::npos);
  EXPECT_EQ(urlDemandee, "https://api.login.live.com/pksecure/PPSACredentialPK.srf?id=77");
  EXPECT_NE(document.find("<bstrID>eleve@lycee.fr</bstrID>"), std::string::npos);
  EXPECT_NE(objet->FURL.find("&wp=MBI&wreply=http%3A%2F%2Foffice.live.com%2F&id=77&slt=jeton"),
            std::string::npos);
}

TEST(GestionSSOLiveEdu, ACertificateWithoutKeyEndsTheRequestWithTheError) {
  TBouclePrincipale boucle;
  TServicesApplication::Installer(&boucle);
  const TRef<TInfosLiveEdu> infos = Creer<TInfosLiveEdu>();
  infos->SetInfos({true, "77", "", "lycee.fr"});
  const TRef<TMagasinLiveEduEssai> magasin = Creer<TMagasinLiveEduEssai>();
  bool echange = false;
  TGestionSSOLiveEduServeurHttp gestion(
      TRef<IInfosLiveEdu>(infos.get()),
      [&](auto&&...) {
        echange = true;
        return TypeReponseLiveEdu{};
      },
      TRef<IMagasinCertificats>(magasin.get()));
  auto objet = std::make_shared<TObjetLiveEdu>();
  objet->FURL = "ancienne";
  objet->FWindowsLiveID = "eleve@lycee.fr";
  std::string erreur;
  gestion.DemanderUrlConnexion(UL_Outlook, objet, [&](TInfosDemandeUrlConnexion& AInfos) {
    erreur = AInfos.GetErreur();
    boucle.Quitter();
  });
  boucle.Executer();
  gestion.AttendreDemandes();
  TServicesApplication::Installer(nullptr);
  EXPECT_EQ(erreur, "Certificat Live@Edu introuvable");
  EXPECT_EQ(objet->FURL, "");
  EXPECT_FALSE(echange);
}

// Records, when the last copy of the end action goes, whether the manager still waited for the
// request: what the action holds may belong to the manager's owner.
struct TTemoinFinLiveEdu {
  TTemoinFinLiveEdu(TGestionSSOLiveEduServeurHttp& AGestion,
                    std::shared_ptr<std::promise<int>> AEnCours)
      : Gestion(AGestion), EnCours(std::move(AEnCours)) {}
  TTemoinFinLiveEdu(const TTemoinFinLiveEdu&) = delete;
  TTemoinFinLiveEdu& operator=(const TTemoinFinLiveEdu&) = delete;
  ~TTemoinFinLiveEdu() { EnCours->set_value(Gestion.DemandesEnCours()); }

  TGestionSSOLiveEduServeurHttp& Gestion;
  std::shared_ptr<std::promise<int>> EnCours;
};

TEST(GestionSSOLiveEdu, TheRequestThreadDropsTheEndActionBeforeTheManagerStopsWaiting) {
  ASSERT_EQ(TServicesApplication::Boucle(), nullptr);
  // The exchange waits until the test has let go of its own copies of the action, so that
  // the request's thread holds the last one.
  std::promise<void> copiesLachees;
  std::shared_future<void> lachees = copiesLachees.get_future().share();
  std::atomic<bool> echangeAppele = false;
  const TRef<TInfosLiveEdu> infos = Creer<TInfosLiveEdu>();
  infos->SetInfos({true, "77", "", "lycee.fr"});
  const TRef<TMagasinLiveEduEssai> magasin = Creer<TMagasinLiveEduEssai>();
  std::ifstream fichier(std::string(CALVANE_TEST_DATA) + "/liveedu-essai.pem");
  magasin->Certificat =
      CertificatDepuisPem(std::string(std::istreambuf_iterator<char>(fichier), {}));
  TGestionSSOLiveEduServeurHttp gestion(
      TRef<IInfosLiveEdu>(infos.get()),
      [lachees, &echangeAppele](auto&&...) {
        echangeAppele = true;
        lachees.wait();
        return TypeReponseLiveEdu{};
      },
      TRef<IMagasinCertificats>(magasin.get()));
  auto enCours = std::make_shared<std::promise<int>>();
  std::future<int> enCoursALaFin = enCours->get_future();
  std::weak_ptr<TObjetLiveEdu> objetSuivi;
  {
    auto objet = std::make_shared<TObjetLiveEdu>();
    objet->FWindowsLiveID = "eleve@lycee.fr";
    objetSuivi = objet;
    auto temoin = std::make_shared<TTemoinFinLiveEdu>(gestion, enCours);
    enCours.reset();
    // No main loop: the action runs on the request's thread.
    gestion.DemanderUrlConnexion(UL_Outlook, objet, [temoin](TInfosDemandeUrlConnexion&) {});
  }
  copiesLachees.set_value();
  gestion.AttendreDemandes();
  EXPECT_TRUE(echangeAppele);
  EXPECT_TRUE(objetSuivi.expired());
  EXPECT_EQ(enCoursALaFin.get(), 1);
}

TEST(InfosLiveEduClient, FetchedOnceAgainAfterANewConnectionAndRetriedAfterAFailure) {
  int lectures = 0;
  bool echouer = true;
  const TRef<TInfosLiveEduClient> client =
      Creer<TInfosLiveEduClient>([&](TypeInfosLiveEdu& AInfos) {
        ++lectures;
        if (echouer) throw Exception("réseau");
        AInfos = {true, "9", "", "d"};
        return true;
      });
  TypeInfosLiveEdu infos;
  client->GetInfos(infos);
  EXPECT_FALSE(infos.Actif);
  echouer = false;
  client->GetInfos(infos);
  client->GetInfos(infos);
  EXPECT_EQ(lectures, 2);
  EXPECT_EQ(infos.CodeSiteID, "9");
  client->SurIdentConnexionAttribue();
  client->GetInfos(infos);
  EXPECT_EQ(lectures, 3);
}

}  // namespace
}  // namespace calvane
