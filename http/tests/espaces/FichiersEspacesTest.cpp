/*
 * Runs the file, message and status page handlers of the spaces on exchanges built in memory, with
 * real files in a temporary folder. The fixture sets up a two-step lookup, from file number to
 * published path and from path to disk, plus the gadget key; Passer then asks Verifier first and
 * composes the reply only if it agrees. Tokens are made with the same readable cipher that the
 * handler receives, so a test can choose key, date and file number.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "foundation/temps/CustomTime.h"
#include "foundation/formatage/DateHeure.h"
#include "http/espaces/I_GestionParametresENT.h"
#include "http/espaces/CvlTraitementRequeteTest.h"
#include "http/espaces/FichierDansDossier.h"
#include "http/espaces/TraitementRequeteAccueilENT.h"
#include "http/espaces/TraitementRequeteBlacklistEnCours.h"
#include "http/espaces/TraitementRequeteConnexionsEnCours.h"
#include "http/espaces/TraitementRequeteConsultationRequetes.h"
#include "http/espaces/TraitementRequeteFichiersExternes.h"
#include "http/espaces/TraitementRequeteMessage.h"
#include "http/espaces/TraitementRequeteTrelvixHtml.h"
#include "http/espaces/TraitementRequeteVersion.h"
#include "http/nathan/GestionFormulairelNathan.h"
#include "http/tests/EchangeEssai.h"
#include "http/tests/espaces/EspacesEssai.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

// Tokens in hexadecimal, the key in front of the clear text: enough to tell which key was used.
class TCryptageHexaEssai : public TCryptageInternetAbstrait {
 public:
  // The key goes in clear in front of the text, then every byte becomes two digits: key k and text
  // a give "k:a", hence 6B3A61.
  std::string FluxCrypteString(const std::string& ATexte, const std::string& ACle) const override {
    std::string clair = ACle + ":" + ATexte, hexa;
    char octet[3];
    // Unsigned, since a byte above 7F in a signed char would widen to a negative int, of which the
    // small buffer would keep just FF.
    for (unsigned char c : clair) {
      std::snprintf(octet, sizeof(octet), "%02X", c);
      hexa += octet;
    }
    return hexa;
  }
  std::string TryFluxDecrypteString(const std::string& ATexte,
                                    const std::string& ACle) const override {
    std::string clair;
    // Walks whole pairs, so a last odd digit is ignored; std::stoi throws on a pair it cannot read
    // as a number.
    for (size_t i = 0; i + 1 < ATexte.size(); i += 2)
      clair.push_back(static_cast<char>(std::stoi(ATexte.substr(i, 2), nullptr, 16)));
    // A wrong key shows as an empty result, never as garbage. The colon belongs to the comparison,
    // so a key that is merely the start of the right one does not match.
    if (!clair.starts_with(ACle + ":")) return {};
    return clair.substr(ACle.size() + 1);
  }
};

// TDateTime counts in days, so minutes are divided by 1440: -60 gives one hour ago. The text is
// day first, then month, year and time, and has no fractions of a second.
std::string DateJeton(double AMinutes) {
  TypeDateHeureDecodee d = DecoderDateHeure(TUtilitaireDateTime::Maintenant() + AMinutes / 1440.0);
  char texte[32];
  std::snprintf(texte, sizeof(texte), "%02d/%02d/%04d %02d:%02d:%02d", d.Jour, d.Mois, d.Annee,
                d.Heure, d.Minute, d.Seconde);
  return texte;
}

class FichiersEspacesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Named after the test, so tests of this fixture running at the same time in separate
    // processes do not delete each other's files.
    FDossier = fs::temp_directory_path() /
               ("fichiers_espaces_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::create_directories(FDossier / "externes");
    Ecrire("externes/doc.pdf", "%PDF");
    Ecrire("externes/page.html", "<html/>");
    // 1002 is what the gadget token of genre 1 and number 2 resolves to, and 12 is the answer for
    // "jeton" in session 5.
    FEnregistrement.Publication->Publications = {{1002, "/pub/doc.pdf"}, {12, "/pub/page.html"}};
    FEnregistrement.Publication->FichiersDUrl = {
        {"/pub/doc.pdf", (FDossier / "externes/doc.pdf").string()},
        {"/pub/page.html", (FDossier / "externes/page.html").string()}};
    // Has to equal the default key of JetonGadget, or the tokens it makes by default would be
    // refused.
    FEnregistrement.Options->Reglages = {{"CleGadget", "0123456789ABCDEF"}};
  }
  void TearDown() override {
    std::error_code erreur;
    fs::remove_all(FDossier, erreur);
  }
  void Ecrire(const std::string& ANom, const std::string& AContenu) {
    fs::create_directories((FDossier / ANom).parent_path());
    std::ofstream(FDossier / ANom, std::ios::binary) << AContenu;
  }
  TRef<TEchangeConnexionHttp> Passer(TTraitementRequeteHttp& ATraitement,
                                     const std::string& ACible) {
    TRequeteEssai requete;
    requete.Cible = ACible;
    TRef<TEchangeConnexionHttp> echange = EchangeEssai(requete);
    if (ATraitement.Verifier(*echange)) ATraitement.ComposerReponse(*echange);
    return echange;
  }
  // Always names genre 1 and number 2, the file doc.pdf; a test varies only the age of the token
  // and its key.
  std::string JetonGadget(double AMinutes, const std::string& ACle = "0123456789ABCDEF") {
    return FCryptage.FluxCrypteString("{\"N\":2,\"G\":1,\"D\":\"" + DateJeton(AMinutes) + "\"}",
                                      ACle);
  }
  TEnregistrementEspacesEssai FEnregistrement;
  TCryptageHexaEssai FCryptage;
  fs::path FDossier;
};

// The distance is cut to whole minutes before it is held against 60, in both directions: 10:59:59
// is 60 minutes and 1 second from noon and passes, 10:59:00 is 61 minutes and fails. Seconds may
// be left out of the time, but an impossible day, a token with no date, another JSON shape or an
// empty text is refused.
TEST(JetonFichierExterne, ValidForSixtyWholeMinutesEitherWay) {
  TDateTime maintenant = EncoderDateHeure(2024, 3, 10, 12, 0, 0);
  struct Cas {
    const char* Clair;
    bool Valide;
  };
  const Cas cas[] = {
      {R"({"N":7,"G":3,"D":"10/03/2024 11:00:00"})", true},
      {R"({"N":7,"G":3,"D":"10/03/2024 10:59:59"})", true},
      {R"({"N":7,"G":3,"D":"10/03/2024 10:59:00"})", false},
      {R"({"N":7,"G":3,"D":"10/03/2024 13:00:00"})", true},
      {R"({"N":7,"G":3,"D":"10/03/2024 13:01:00"})", false},
      {R"({"N":7,"G":3,"D":"10/03/2024 12:00"})", true},
      {R"({"N":7,"G":3,"D":"31/02/2024 12:00:00"})", false},
      {R"({"N":7,"G":3})", false},
      {R"([1,2])", false},
      {"", false},
  };
  for (const Cas& c : cas) {
    uint32_t genre = 0, numero = 0;
    EXPECT_EQ(
        TTraitementRequeteFichiersExternes::LireJetonClair(c.Clair, maintenant, genre, numero),
        c.Valide)
        << c.Clair;
    if (c.Valide) {
      EXPECT_EQ(genre * 1000 + numero, 3007u);
    }
  }
}

TEST_F(FichiersEspacesTest, GadgetTokenServedWhileRecent) {
  TTraitementRequeteFichiersExternes externes(FEnregistrement.Publication, FEnregistrement.Analyse,
                                              false, &FCryptage);
  struct Cas {
    std::string Cible;
    int Statut;
  };
  // The clock runs on after the tokens are made. The one 60 minutes old still passes, as the extra
  // seconds fall within the whole minute; the one 61.1 minutes ahead leaves about 6 seconds before
  // it would drop to 60 and be accepted. The word gadget may be in either letter case.
  const Cas cas[] = {
      {"/FichiersExternes/gadget/" + JetonGadget(-60) + "/doc.pdf", 200},
      {"/FichiersExternes/GADGET/" + JetonGadget(60) + "/doc.pdf", 200},
      {"/FichiersExternes/gadget/" + JetonGadget(-61.1) + "/doc.pdf", 404},
      {"/FichiersExternes/gadget/" + JetonGadget(61.1) + "/doc.pdf", 404},
      {"/FichiersExternes/gadget/" + JetonGadget(-1, "autre") + "/doc.pdf", 404},
      // No "/" after the token: an empty token.
      {"/FichiersExternes/gadget/" + JetonGadget(0), 404},
      {"/FichiersExternes/jeton/doc.pdf?Session=5", 200},
      {"/FichiersExternes/jeton/doc.pdf?Session=6", 404},
      {"/FichiersExternes/jeton/doc.pdf?Session=x", 404},
  };
  for (const Cas& c : cas) {
    auto echange = Passer(externes, c.Cible);
    // Any status other than 404 counts as served, so the test does not fix which one the handler
    // sets.
    EXPECT_EQ(echange->GetStatut() == 404 ? 404 : 200, c.Statut) << c.Cible;
  }
}

TEST_F(FichiersEspacesTest, EntTokensNeedTheirOwnKey) {
  TTraitementRequeteFichiersExternes externes(FEnregistrement.Publication, FEnregistrement.Analyse,
                                              false, &FCryptage);
  // Under the empty key everyone could make a token: without a key setting nothing is read.
  std::string sansCle = "/FichiersExternes/ent/" + JetonGadget(0, "") + "/doc.pdf";
  EXPECT_EQ(Passer(externes, sansCle)->GetStatut(), 404);
  FEnregistrement.Options->Reglages["CleJetonEnt"] = "cle-ent";
  EXPECT_EQ(Passer(externes, sansCle)->GetStatut(), 404);
  // The key set after the handler was built is in effect, so it is not read at construction. The
  // token picks the file: the path says d.pdf, a name that is published nowhere.
  auto echange = Passer(externes, "/FichiersExternes/ent/" + JetonGadget(0, "cle-ent") + "/d.pdf");
  EXPECT_NE(echange->GetStatut(), 404);
}

TEST_F(FichiersEspacesTest, AttachmentExceptHtmlAndPrivateCaching) {
  TTraitementRequeteFichiersExternes externes(FEnregistrement.Publication, FEnregistrement.Analyse,
                                              false, &FCryptage);
  auto pdf = Passer(externes, "/FichiersExternes/gadget/" + JetonGadget(0) + "/doc.pdf");
  ASSERT_NE(pdf->GetFluxReponse(), nullptr);
  EXPECT_EQ(pdf->GetContentDisposition(), "attachment");
  EXPECT_EQ(pdf->GetPragma(), "private");
  auto html = Passer(externes, "/FichiersExternes/jeton/page.html?Session=5");
  EXPECT_EQ(html->GetContentType(), "text/html");
  EXPECT_EQ(html->GetContentDisposition(), "");
}

TEST_F(FichiersEspacesTest, SecurePathFlagRefusesOtherLetterCase) {
  for (bool securise : {false, true}) {
    TTraitementRequeteFichiersExternes externes(FEnregistrement.Publication,
                                                FEnregistrement.Analyse, securise, &FCryptage);
    TFiltreRequeteFichiersExternes filtre;
    std::string cible = "/fichiersexternes/jeton/page.html?Session=5";
    // The filter takes the lower-case path whatever the flag; with securise set, it is the handler
    // that then refuses it.
    EXPECT_TRUE(filtre.EstConcernePar("/fichiersexternes/jeton/page.html"));
    EXPECT_EQ(Passer(externes, cible)->GetStatut() == 404, securise);
    EXPECT_NE(Passer(externes, "/FichiersExternes_jeton/page.html?Session=5")->GetStatut(), 404);
  }
  // With no base loaded, even a token and session that are otherwise good get 404.
  FEnregistrement.Analyse->Base = false;
  TTraitementRequeteFichiersExternes externes(FEnregistrement.Publication, FEnregistrement.Analyse,
                                              false, &FCryptage);
  EXPECT_EQ(Passer(externes, "/FichiersExternes/jeton/page.html?Session=5")->GetStatut(), 404);
}

TEST_F(FichiersEspacesTest, RequestFilesByExtensionAndInsideTheirFolder) {
  Ecrire("Requetes/a/b.json", "{}");
  Ecrire("Requetes/a.txt", "texte");
  Ecrire("Requetes/a.xml", "<a/>");
  // Placed next to Requetes, so a path that climbs out would hit a file that exists: the 404 for
  // it then shows a refusal and not a mere absence.
  Ecrire("secret.txt", "secret");
  TTraitementRequeteConsultationRequetes requetes(FDossier.string());
  struct Cas {
    const char* Cible;
    const char* Type;
  };
  // The extension json has its own type, and the others here, txt included, go out as text/xml. A
  // null type marks a path that must get 404: one that leaves the folder, with plain or escaped
  // dots, the bare folder, or a file that does not exist.
  const Cas cas[] = {
      {"/requetes/a/b.json", "application/json"},
      {"/requetes/a.txt", "text/xml"},
      {"/requetes/a.xml", "text/xml"},
      {"/requetes/../secret.txt", nullptr},
      {"/requetes/a/../../secret.txt", nullptr},
      {"/requetes/%2E%2E/secret.txt", nullptr},
      {"/requetes/", nullptr},
      {"/requetes/absent.json", nullptr},
  };
  for (const Cas& c : cas) {
    auto echange = Passer(requetes, c.Cible);
    if (c.Type) {
      EXPECT_NE(echange->GetFluxReponse(), nullptr) << c.Cible;
      EXPECT_EQ(echange->GetContentType(), c.Type) << c.Cible;
    } else {
      EXPECT_EQ(echange->GetStatut(), 404) << c.Cible;
    }
  }
  TFiltreRequeteFichierRequetes filtre;
  EXPECT_TRUE(filtre.EstConcernePar("/requetes/a.txt"));
  // Case counts here, unlike in the filter for external files.
  EXPECT_FALSE(filtre.EstConcernePar("/Requetes/a.txt"));
}

// Only the allowed incoming addresses of the ENT settings matter here.
class TParametresENTAccueilEssai : public TObjetInterfacable, public virtual IGestionParametresENT {
  CALVANE_INTERFACES(TObjetInterfacable, IGestionParametresENT)

 public:
  TypeParamAuthCas GetParamAuthCas() override { return {}; }
  void SetParamAuthCas(const TypeParamAuthCas&) override {}
  bool GetPublicationENT() override { return true; }
  void SetPublicationENT(bool) override {}
  std::string GetPortPriveWSENT() override { return {}; }
  void SetPortPriveWSENT(const std::string&) override {}
  std::string GetAdressePubliqueWSENT() override { return {}; }
  void SetAdressePubliqueWSENT(const std::string&) override {}
  std::string GetPortPublicWSENT() override { return {}; }
  void SetPortPublicWSENT(const std::string&) override {}
  std::string GetIPEntranteENT() override { return Adresses; }
  void SetIPEntranteENT(const std::string& AAdresses) override { Adresses = AAdresses; }
  bool GetLogTotalENT() override { return false; }
  void SetLogTotalENT(bool) override {}
  std::string GetNomIdentifiantENT() override { return {}; }
  void SetNomIdentifiantENT(const std::string&) override {}
  TypeMotDePasseChiffre GetMotDePasseIdentifiantENT() override { return {}; }
  void SetMotDePasseIdentifiantENT(const TypeMotDePasseChiffre&) override {}
  bool GetRessourceENTPubliee(int32_t) override { return true; }
  void SetRessourceENTPubliee(int32_t, bool) override {}
  uint32_t GetTypeIdentifiantRessourceENT(int32_t) override { return 0; }
  void SetTypeIdentifiantRessourceENT(int32_t, uint32_t) override {}
  std::string Adresses;
};

// Kept out of the fixture so that a test can also run with no ENT settings registered; the
// destructor takes them out again before the next test.
struct TEnregistrementParametresENTAccueil {
  TEnregistrementParametresENTAccueil() {
    TSingletonDictionnaireExtensions::Ajouter<IGestionParametresENT>(
        TRef<IGestionParametresENT>(Parametres));
  }
  ~TEnregistrementParametresENTAccueil() {
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionParametresENT::IID);
  }
  TRef<TParametresENTAccueilEssai> Parametres = Creer<TParametresENTAccueilEssai>();
};

TEST_F(FichiersEspacesTest, EntHomePagesGoOnlyToTheEntsAllowedAddresses) {
  Ecrire("wwwroot/Eleve.xml", "<Eleve/>");
  TTraitementRequeteAccueilENT accueil(FEnregistrement.Publication, FDossier.string());
  // Passer offers no way to set the remote address, hence the separate path. A reply with a stream
  // counts as 200.
  const auto statut = [&](const std::string& AAdresse) {
    TRequeteEssai requete;
    requete.Cible = "/AccueilENT/Eleve.xml";
    requete.AdresseDistante = AAdresse;
    TRef<TEchangeConnexionHttp> echange = EchangeEssai(requete);
    if (accueil.Verifier(*echange)) accueil.ComposerReponse(*echange);
    return echange->GetFluxReponse() ? 200 : echange->GetStatut();
  };
  EXPECT_EQ(statut("192.0.2.1"), 403) << "no ENT settings";
  TEnregistrementParametresENTAccueil parametres;
  EXPECT_EQ(statut("192.0.2.1"), 403) << "empty list";
  parametres.Parametres->Adresses = "192.0.2.7;192.0.2.1";
  // Whole addresses are compared. The third row is an allowed address with one more digit and the
  // fourth is one cut short, so a plain search for the text inside the list would wrongly accept
  // the fourth.
  const std::pair<const char*, int> cas[] = {
      {"192.0.2.1", 200}, {"192.0.2.7", 200}, {"192.0.2.10", 403},
      {"192.0.2.", 403},  {"10.0.0.1", 403},
  };
  for (const auto& [adresse, attendu] : cas) EXPECT_EQ(statut(adresse), attendu) << adresse;
}

TEST_F(FichiersEspacesTest, EntHomePagesStayInWwwroot) {
  Ecrire("wwwroot/accueil.html", "<html>accueil</html>");
  Ecrire("hors.html", "hors");
  TEnregistrementParametresENTAccueil parametres;
  // Passer leaves the remote address at the default of TRequeteEssai, which this list has to
  // contain.
  parametres.Parametres->Adresses = "192.0.2.1";
  TTraitementRequeteAccueilENT accueil(FEnregistrement.Publication, FDossier.string());
  EXPECT_NE(Passer(accueil, "/AccueilENT/accueil.html")->GetFluxReponse(), nullptr);
  EXPECT_EQ(Passer(accueil, "/AccueilENT/../hors.html")->GetStatut(), 404);
  // The backslash counts as a separator too, so this form cannot leave wwwroot either.
  EXPECT_EQ(Passer(accueil, "/AccueilENT/..\\hors.html")->GetStatut(), 404);

  TFiltreRequeteAccueilENT filtre;
  EXPECT_FALSE(filtre.EstConcernePar("/AccueilENT/accueil.html"));
  // The same filter object changes its answer with the option, so it looks the option up at the
  // call and not when built. Letter case in the path does not matter.
  FEnregistrement.Options->Options = {"AccueilENT"};
  EXPECT_TRUE(filtre.EstConcernePar("/accueilent/accueil.html"));
  FEnregistrement.Options->Options = {};
  EXPECT_FALSE(filtre.EstConcernePar("/AccueilENT/accueil.html"));
}

// What counts is the resolved path, with "/" and "\" alike: a/../b.txt ends inside and is
// returned, while ../d2/b.txt becomes /d2/b.txt, which begins with the text /d but lies in another
// folder. A path that resolves to the folder itself, as "." or the empty one, gives an empty
// string, the sign for refused.
TEST(FichierDansDossier, ResolvedPathsStayInside) {
  EXPECT_EQ(FichierDansDossier("/d", "a/b.txt"), "/d/a/b.txt");
  EXPECT_EQ(FichierDansDossier("/d", "a/../b.txt"), "/d/b.txt");
  EXPECT_EQ(FichierDansDossier("/d", "a\\..\\..\\b.txt"), "");
  EXPECT_EQ(FichierDansDossier("/d", "../d2/b.txt"), "");
  EXPECT_EQ(FichierDansDossier("/d", "."), "");
  EXPECT_EQ(FichierDansDossier("/d", ""), "");
}

TEST_F(FichiersEspacesTest, MessagePageByKind) {
  // The second page holds the mark twice, to show that each occurrence is replaced.
  FEnregistrement.Publication->Fichiers = {
      {"Espace\\html\\patience.html", "<p>%CONTENU%</p>"},
      {"Espace\\html\\deconnexion.html", "[%CONTENU%|%CONTENU%]"}};
  TTraitementRequeteMessage message(FEnregistrement.Publication);
  struct Cas {
    const char* Cible;
    const char* Texte;
  };
  // An unknown G, or none at all, falls back to the general waiting text. For
  // deconnexionent_mobile Fichiers holds no page of its own, and the text stays empty.
  const Cas cas[] = {
      {"/message.html?G=PatiencePDF",
       "<p>Génération PDF en cours ...<br><br>Veuillez patienter.</p>"},
      {"/message.html?G=patiencenathan",
       "<p>Ouverture du site i-Manuel en cours ...<br><br>Veuillez patienter.</p>"},
      {"/message.html?G=x", "<p>Veuillez patienter.</p>"},
      {"/message.html", "<p>Veuillez patienter.</p>"},
      {"/message.html?G=deconnexionent",
       "[Veuillez fermer votre navigateur pour que la déconnexion soit effective.|Veuillez fermer "
       "votre navigateur pour que la déconnexion soit effective.]"},
      {"/message.html?G=deconnexionent_mobile", ""},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(Passer(message, c.Cible)->GetTexteReponse(), c.Texte) << c.Cible;
}

TEST_F(FichiersEspacesTest, TestPageSectionsFollowDetail) {
  TTraitementRequeteTest test(FEnregistrement.Publication, FEnregistrement.Analyse);
  auto sections = [&](const std::string& ACible) {
    std::string texte = Passer(test, ACible)->GetTexteReponse();
    int nombre = 0;
    for (size_t p = texte.find("<u>"); p != std::string::npos; p = texte.find("<u>", p + 1))
      ++nombre;
    return std::make_pair(nombre, texte);
  };
  auto [simple, texte] = sections("/Test.html");
  EXPECT_EQ(simple, 4);
  EXPECT_TRUE(
      texte.starts_with("<html><head><meta http-equiv=\"X-UA-Compatible\" "
                        "content=\"IE=edge\" /></head><body><u>Version</u>"));
  EXPECT_NE(texte.find("<u>Saisies en cours</u> :<br><br>3<br><br>"), std::string::npos);
  EXPECT_EQ(sections("/Test.html?detail=1").first, 8);
  EXPECT_EQ(sections("/Test.html?detail=yes").first, 4);
  std::string detail = sections("/Test.html?detail=1").second;
  EXPECT_NE(detail.find("AdresseExpediteur=0<br>"), std::string::npos);
  EXPECT_NE(detail.find("Espace parent     = 0 / 0<br>"), std::string::npos);
  EXPECT_NE(detail.find("<u>WIC Image</u> :<br><br>Lecture image : erreur</br>"),
            std::string::npos);
}

TEST(VerificationImages, StopsAtTheFirstFailingStep) {
  auto publication = Creer<TPublicationEspacesEssai>();
  // Begins like a PNG but holds no image, so reading succeeds and loading fails. The escape ends
  // after 89, as P is no hexadecimal digit.
  publication->Fichiers["images\\casse.png"] = "\x89PNG pas une image";
  EXPECT_EQ(TTraitementRequeteTest::VerifierImages(publication.get(), "images\\casse.png"),
            "Lecture image : ok</br>Chargement image : erreur</br>");
  EXPECT_EQ(TTraitementRequeteTest::VerifierImages(publication.get(), "images\\absente.png"),
            "Lecture image : erreur</br>");
}

TEST(VersionDocument, NumbersInTheirElements) {
  // The four numbers appear twice, joined by dots in versionComplete and one by one in their
  // elements, while produit and millesime are the texts passed in.
  EXPECT_EQ(TTraitementRequeteVersion::ComposerDocument({"CALVANE", "2024", {2024, 1, 2, 3}}),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><version><versionComplete>2024.1.2.3"
            "</versionComplete><produit>CALVANE</produit><millesime>2024</millesime><version>2024"
            "</version><sousVersion>1</sousVersion><release>2</release><sousRelease>3"
            "</sousRelease></version>");
}

TEST_F(FichiersEspacesTest, MachineListsAnswerTheMachineOnly) {
  TTraitementRequeteConnexionsEnCours connexions(FEnregistrement.Analyse);
  TTraitementRequeteBlacklistEnCours blacklist;
  for (TTraitementRequeteHttp* traitement :
       std::initializer_list<TTraitementRequeteHttp*>{&connexions, &blacklist}) {
    TRequeteEssai requete;
    requete.Cible = "/ConnexionEnCours.html";
    // The default remote address of TRequeteEssai is not the machine itself, hence the refusal.
    EXPECT_FALSE(traitement->Verifier(*EchangeEssai(requete)));
    requete.AdresseDistante = "127.0.0.1";
    EXPECT_TRUE(traitement->Verifier(*EchangeEssai(requete)));
  }
  TRequeteEssai requete;
  requete.AdresseDistante = "127.0.0.1";
  auto echange = EchangeEssai(requete);
  connexions.ComposerReponse(*echange);
  EXPECT_EQ(echange->GetContentType(), "text/xml");
  EXPECT_EQ(echange->GetTexteReponse(), "<Connexions/>");
}

// TTraitementRequeteTrelvixHtml declares its strings twice, so repeating the same declaration must
// not throw, and the three sets must not clash with each other.
TEST(ChainesEspaces, DeclaredWithoutConflict) {
  EXPECT_NO_THROW({
    TTraitementRequeteTrelvixHtml::DeclarerChaines();
    TTraitementRequeteMessage::DeclarerChaines();
    TTraitementRequeteNathan::DeclarerChaines();
    TTraitementRequeteTrelvixHtml::DeclarerChaines();
  });
  EXPECT_EQ(ChaineRessource(kSMessageSessionsOccupees),
            "Toutes les sessions utilisateurs sont occupées");
}

}  // namespace
}  // namespace calvane
