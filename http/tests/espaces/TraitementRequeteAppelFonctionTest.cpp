#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <stdexcept>

#include "foundation/objet/DictionnaireExtensions.h"
#include "http/blacklist/BlackListServeurHttp.h"
#include "http/commun/CustomJournal.h"
#include "http/cryptage/HttpCryptage.h"
#include "http/espaces/I_GestionPublicationServeurHttpEspaces.h"
#include "http/espaces/I_GestionnaireGadgets.h"
#include "http/espaces/I_VerificateurEnvoiOrdresSynchrones.h"
#include "http/espaces/SessionErreur.h"
#include "http/espaces/TraitementRequeteAppelFonction.h"
#include "http/espaces/TraitementRequeteAppelGadget.h"
#include "http/espaces/TraitementRequeteEspaceEnt.h"
#include "http/espaces/TraitementRequeteInstallGadget.h"
#include "http/tests/EchangeEssai.h"
#include "http/tests/PersistanceMemoire.h"

namespace calvane {
namespace {

class TJournalExceptions : public TCustomJournal {
 public:
  TJournalExceptions() : TCustomJournal("Exceptions", false, 1, true, "") {}
  void EcrireLigne(const std::string& ATexte) override { Lignes.push_back(ATexte); }
  std::string GetTypeMime() override { return "text/plain"; }
  std::vector<std::string> Lignes;
};

class TPublicationEssai : public TObjetInterfacable,
                          public virtual IGestionPublicationServeurHttpEspaces {
  CALVANE_INTERFACES(TObjetInterfacable, IGestionPublicationServeurHttpEspaces)

 public:
  bool GetEstPublie() override { return Publie; }
  bool Publie = true;
};

class TGadgetsEssai : public TObjetInterfacable, public virtual IGestionnaireGadgets {
  CALVANE_INTERFACES(TObjetInterfacable, IGestionnaireGadgets)

 public:
  std::string ReponseAppelGadget(IConnexionHttp&, const std::string& AParametres) override {
    return "gadget:" + AParametres;
  }
  std::string NomFichierGadget(uint32_t AEleve, uint32_t AEspace, uint32_t AGenre) override {
    Demandes.push_back(std::to_string(AEleve) + "/" + std::to_string(AEspace) + "/" +
                       std::to_string(AGenre));
    return AGenre == 9 ? "" : "paquet" + std::to_string(AGenre);
  }
  std::unique_ptr<TStream> FluxGadget(IConnexionHttp&, uint32_t AEleve, const std::string& ANom,
                                      uint32_t AGenre, uint32_t AEspace) override {
    std::string contenu = ANom + ":" + std::to_string(AEleve) + "/" + std::to_string(AGenre) + "/" +
                          std::to_string(AEspace);
    auto flux = std::make_unique<TMemoryStream>();
    flux->Write(contenu.data(), static_cast<int64_t>(contenu.size()));
    return flux;
  }
  std::vector<std::string> Demandes;
};

// The pupil whose key is 42 is row 7.
class TElevesEssai : public TObjetInterfacable, public virtual IElevesBaseCouranteGadgets {
  CALVANE_INTERFACES(TObjetInterfacable, IElevesBaseCouranteGadgets)

 public:
  uint32_t NumeroEleveDeCle(int64_t ACle) override {
    ++Appels;
    return ACle == 42 ? 7 : 0;
  }
  int Appels = 0;
};

class TVerificateurEssai : public TObjetInterfacable,
                           public virtual IVerificateurEnvoiOrdresSynchrones {
  CALVANE_INTERFACES(TObjetInterfacable, IVerificateurEnvoiOrdresSynchrones)

 public:
  void DebutAppel() override { ++Debuts; }
  void FinAppel() override { ++Fins; }
  int Debuts = 0, Fins = 0;
};

// Runs the call by blacklisting its client, or raises.
class TAnalyseAppels : public TObjetInterfacable, public virtual IAnalyseRequeteXML {
  CALVANE_INTERFACES(TObjetInterfacable, IAnalyseRequeteXML)

 public:
  TRef<ISessionHttpEspace> ObtenirSession(uint32_t) override { return nullptr; }
  void SupprimerSession(uint32_t) override {}
  void Polling(IConnexionHttp&, TParametresRequetePolling&) override {}
  std::string UploadFichier(IConnexionHttp&, uint32_t, std::unique_ptr<TFluxSerialisable>,
                            const std::string&, const std::string&, const std::string&,
                            const std::string&) override {
    return {};
  }
  std::string AppelFonction(IConnexionHttp& AConnexion,
                            TParametresAppelFonction& AParametres) override {
    Recus.push_back(AParametres.Nom + "/" + std::to_string(AParametres.NumeroSession) + "/" +
                    AParametres.NumeroOrdre + "/" + boost::json::serialize(AParametres.DonneesSec));
    if (AParametres.Nom == "Lever") throw std::runtime_error("panne");
    if (AParametres.Nom == "Identification" && Blacklist)
      for (int i = 0; i < 5; ++i)
        Blacklist->SignalerEvenement(&AConnexion,
                                     TypeEvenementAccesSurSite::E_A_IdentificationRefuse);
    return "{\"reponse\":1}";
  }
  bool VerifierPost(IConnexionHttp&) override { return true; }
  std::vector<std::string> Recus;
  TRef<TBlackListServeurHttp> Blacklist;
};

class AppelFonctionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FJournal = Creer<TJournalExceptions>();
    FPublication = Creer<TPublicationEssai>();
    TSingletonDictionnaireExtensions::Ajouter<IGestionPublicationServeurHttpEspaces>(FPublication);
    FVerificateur = Creer<TVerificateurEssai>();
    TSingletonDictionnaireExtensions::Ajouter<IVerificateurEnvoiOrdresSynchrones>(FVerificateur);
    FAnalyse = Creer<TAnalyseAppels>();
  }
  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(
        IGestionPublicationServeurHttpEspaces::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IVerificateurEnvoiOrdresSynchrones::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IBlackListServeurHttp::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireGadgets::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IElevesBaseCouranteGadgets::IID);
  }
  TRef<TEchangeConnexionHttp> Appel(const std::string& ACorps, const std::string& AVerbe = "POST") {
    TRequeteEssai requete;
    requete.Verbe = AVerbe;
    requete.Cible = "/appelfonction/";
    requete.Corps = ACorps;
    return EchangeEssai(requete);
  }
  TRef<TJournalExceptions> FJournal;
  TRef<TPublicationEssai> FPublication;
  TRef<TVerificateurEssai> FVerificateur;
  TRef<TAnalyseAppels> FAnalyse;
};

TEST_F(AppelFonctionTest, CallGoesToTheSessionLayer) {
  TTraitementRequeteAppelFonction traitement(FAnalyse);
  auto echange = Appel(R"({"nom":"Lire","session":12,"numeroOrdre":"x1","donneesSec":{"a":[1]}})");
  ASSERT_TRUE(traitement.Verifier(*echange));
  traitement.ComposerReponse(*echange);
  EXPECT_EQ(echange->GetTexteReponse(), "{\"reponse\":1}");
  EXPECT_EQ(FAnalyse->Recus, std::vector<std::string>{"Lire/12/x1/{\"a\":[1]}"});
  EXPECT_EQ(FVerificateur->Debuts, 1);
  EXPECT_EQ(FVerificateur->Fins, 1);
}

TEST_F(AppelFonctionTest, BodyThatIsNotJsonGives500AndOneJournalLine) {
  TTraitementRequeteAppelFonction traitement(FAnalyse);
  auto vide = Appel("");
  traitement.ComposerReponse(*vide);
  EXPECT_EQ(vide->GetStatut(), 500);
  ASSERT_EQ(FJournal->Lignes.size(), 1u);
  EXPECT_EQ(FJournal->Lignes[0],
            "[TTraitementRequeteAppelFonction] Erreur parsing JSON requete : ");
  EXPECT_TRUE(FAnalyse->Recus.empty());

  // A huge body is journalled in part only, never cutting a character.
  std::string corps = "[" + std::string(998, 'x') + "é" + std::string(100000, 'y');
  auto gros = Appel(corps);
  traitement.ComposerReponse(*gros);
  ASSERT_EQ(FJournal->Lignes.size(), 2u);
  EXPECT_EQ(FJournal->Lignes[1],
            "[TTraitementRequeteAppelFonction] Erreur parsing JSON requete : [" +
                std::string(998, 'x') + "é");
  auto tableau = Appel("[1,2]");
  traitement.ComposerReponse(*tableau);
  EXPECT_EQ(tableau->GetStatut(), 500);
  EXPECT_EQ(FVerificateur->Debuts, 0);
}

TEST_F(AppelFonctionTest, UnpublishedSpacesAnswerCodeOne) {
  FPublication->Publie = false;
  TTraitementRequeteAppelFonction traitement(FAnalyse);
  auto echange = Appel("{}");
  EXPECT_FALSE(traitement.Verifier(*echange));
  EXPECT_EQ(
      echange->GetTexteReponse(),
      "{\"Erreur\":{\"G\":1,\"Titre\":\"Impossible d'afficher la page\",\"Message\":\"La page "
      "que vous recherchez est actuellement indisponible ou inexistante\"}}");
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionPublicationServeurHttpEspaces::IID);
  EXPECT_FALSE(traitement.Verifier(*Appel("{}")));

  // Gadget calls are answered all the same.
  auto gadgets = Creer<TGadgetsEssai>();
  TSingletonDictionnaireExtensions::Ajouter<IGestionnaireGadgets>(gadgets);
  TTraitementRequeteAppelGadget gadget(FAnalyse);
  TRequeteEssai requete;
  requete.Cible = "/appelGadget?ParametresGadget=abc";
  auto appel = EchangeEssai(requete);
  ASSERT_TRUE(gadget.Verifier(*appel));
  gadget.ComposerReponse(*appel);
  EXPECT_EQ(appel->GetTexteReponse(), "gadget:abc");
  EXPECT_EQ(appel->GetSuivi().NomAppel, "appel gadget");
}

TEST_F(AppelFonctionTest, ClientBlacklistedDuringTheCallGetsCodeSeven) {
  auto blacklist = Creer<TBlackListServeurHttp>(nullptr);
  TSingletonDictionnaireExtensions::Ajouter<IBlackListServeurHttp>(blacklist);
  FAnalyse->Blacklist = blacklist;
  TTraitementRequeteAppelFonction traitement(FAnalyse);
  auto echange = Appel(R"({"nom":"Identification","session":3})");
  traitement.ComposerReponse(*echange);
  EXPECT_EQ(echange->GetTexteReponse(),
            TSessionErreur::RenvoyerErreur(TypeHttpErreurRequete::HttpErreurRequete_BlackList));
  EXPECT_EQ(echange->GetSuivi().Erreur, "en blacklist");

  auto page = Appel("", "GET");
  EXPECT_FALSE(TTraitementRequeteTrelvix::VerifierBlacklist(*page));
  EXPECT_EQ(page->GetTexteReponse(), "Votre adresse IP est provisoirement suspendue!");
  TRequeteEssai autre;
  autre.AdresseDistante = "192.0.2.99";
  EXPECT_TRUE(TTraitementRequeteTrelvix::VerifierBlacklist(*EchangeEssai(autre)));
}

TEST_F(AppelFonctionTest, ForbiddenPublicProxyGetsCodeSix) {
  auto blacklist = Creer<TBlackListServeurHttp>(Creer<TPersistanceMemoire>(
      "<ROOT><SECURITE VERSION=\"1\"><IPPRIVILEGIEES><IP>192.0.2.5</IP></IPPRIVILEGIEES>"
      "<IPPROXYINTERDITES><IP>192.0.2.1</IP><IP>192.0.2.5</IP></IPPROXYINTERDITES>"
      "</SECURITE></ROOT>"));
  TSingletonDictionnaireExtensions::Ajouter<IBlackListServeurHttp>(blacklist);
  TTraitementRequeteAppelFonction traitement(FAnalyse);
  auto echange = Appel(R"({"nom":"Lire","session":3})");
  traitement.ComposerReponse(*echange);
  EXPECT_EQ(echange->GetTexteReponse(),
            "{\"Erreur\":{\"G\":6,\"Titre\":\"Vous accédez au site en utilisant un proxy public "
            "interdit par le serveur !\",\"Message\":\"\"}}");
  EXPECT_EQ(echange->GetSuivi().Erreur, "est un proxy");
  EXPECT_EQ(FVerificateur->Fins, 1);

  auto page = Appel("", "GET");
  EXPECT_FALSE(TTraitementRequeteTrelvix::VerifierBlacklist(*page));
  EXPECT_EQ(page->GetTexteReponse(),
            "Vous accédez au site en utilisant un proxy public interdit par le serveur!");

  struct Cas {
    const char* Adresse;
    const char* XForwardedFor;
    bool Accepte;
  };
  const Cas cas[] = {
      // A privileged address is let through even when listed as a proxy.
      {"192.0.2.5", "", true},
      // The forwarded-for text is the client's own: naming a forbidden proxy there is no proof.
      {"192.0.2.9", "192.0.2.1", true},
      {"192.0.2.1", "198.51.100.4", false},
  };
  for (const Cas& c : cas) {
    TRequeteEssai requete;
    requete.AdresseDistante = c.Adresse;
    if (*c.XForwardedFor) requete.Entetes.emplace_back("X-Forwarded-For", c.XForwardedFor);
    EXPECT_EQ(TTraitementRequeteTrelvix::VerifierBlacklist(*EchangeEssai(requete)), c.Accepte)
        << c.Adresse;
  }
}

TEST_F(AppelFonctionTest, CheckerIsReleasedWhenTheCallRaises) {
  TTraitementRequeteAppelFonction traitement(FAnalyse);
  auto echange = Appel(R"({"nom":"Lever"})");
  EXPECT_THROW(traitement.ComposerReponse(*echange), std::runtime_error);
  EXPECT_EQ(FVerificateur->Debuts, 1);
  EXPECT_EQ(FVerificateur->Fins, 1);
}

TEST_F(AppelFonctionTest, GadgetPackageForThePupilOfTheKey) {
  auto gadgets = Creer<TGadgetsEssai>();
  TSingletonDictionnaireExtensions::Ajouter<IGestionnaireGadgets>(gadgets);
  auto eleves = Creer<TElevesEssai>();
  TSingletonDictionnaireExtensions::Ajouter<IElevesBaseCouranteGadgets>(eleves);
  struct Cas {
    std::string Espace;
    int64_t Utilisateur;
    const char* Genre;
    const char* Demande;
    const char* Contenu;  // empty: no package
  };
  const Cas cas[] = {
      {"3", 42, "2", "7/3/2", "paquet2.zip:7/2/3"},
      {"3", 41, "2", "0/3/2", "paquet2.zip:0/2/3"},
      {"1", 42, "4", "0/1/4", "paquet4.zip:0/4/1"},
      {"trois", 42, "x", "0/0/0", "paquet0.zip:0/0/0"},
      {"3", 42, "9", "7/3/9", ""},
  };
  TTraitementRequeteInstallGadget traitement;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Demande);
    gadgets->Demandes.clear();
    TRequeteEssai requete;
    requete.Cible = "/calvane.gadget?espace=" + c.Espace +
                    "&utilisateur=" + THttpCryptage::EncrypterParametreGadget(c.Utilisateur) +
                    "&genreGadget=" + c.Genre;
    auto echange = EchangeEssai(requete);
    traitement.ComposerReponse(*echange);
    EXPECT_EQ(gadgets->Demandes, std::vector<std::string>{c.Demande});
    TStream* flux = echange->GetFluxReponse();
    if (*c.Contenu) {
      ASSERT_NE(flux, nullptr);
      std::string lu(static_cast<size_t>(flux->Size()), '\0');
      flux->SetPosition(0);
      flux->Read(lu.data(), static_cast<int64_t>(lu.size()));
      EXPECT_EQ(lu, c.Contenu);
    } else {
      EXPECT_EQ(flux, nullptr);
    }
    EXPECT_EQ(echange->GetContentType(), "application/x-windows-gadget");
    EXPECT_EQ(echange->GetSuivi().NomAppel, "install gadget");
  }
  // Only the pupils' space looks a pupil up.
  EXPECT_EQ(eleves->Appels, 3);
}

TEST(FiltresAppels, PathsOfTheCalls) {
  TFiltreRequeteAppelFonction fonction(TypeGenreRequeteHttp::GRH_Post);
  TFiltreRequeteAppelGadget gadget(TypeGenreRequeteHttp::GRH_Get);
  EXPECT_TRUE(fonction.EstConcernePar("/AppelFonction/"));
  EXPECT_FALSE(fonction.EstConcernePar("/appelfonction"));
  EXPECT_TRUE(gadget.EstConcernePar("/appelgadget?x"));
  EXPECT_FALSE(gadget.EstConcernePar("/appel"));
  EXPECT_NE(std::string(TTraitementRequeteEspaceEnt::KPage).find("window.name = 'espaceent'"),
            std::string::npos);
}

// The calls' prefix in any case, whatever follows it; nothing shorter, nothing before it.
TEST(FiltresAppels, TheCallsPrefixInAnyCase) {
  TFiltreRequeteAppelFonction fonction(TypeGenreRequeteHttp::GRH_Post);
  const struct {
    const char* Chemin;
    bool Concerne;
  } cas[] = {
      {"/APPELFONCTION/6/12345/abcdef", true}, {"/appelFonction/", true},
      {"/appelfonction/x/", true},             {"", false},
      {"/appelfonction", false},               {"/appelfonctionx/", false},
      {"x/appelfonction/", false},             {"/appelfonctio/n", false},
  };
  for (const auto& c : cas) EXPECT_EQ(fonction.EstConcernePar(c.Chemin), c.Concerne) << c.Chemin;
}

}  // namespace
}  // namespace calvane
