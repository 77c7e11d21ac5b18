/*
 * Checks how form text is split into items, how the handler relays a session's requests to a
 * publisher's service, and how the imitation of the registration service answers. The relay tests
 * share one path: Demarrer starts a fake publisher and points the settings at it, then Passer
 * sends a request and repeats the pass while the reply is deferred. Results are read from three
 * places: the reply, the identifiers recorded by the analyser, and the publisher's journal of what
 * it received. The other tests call static methods and need no fixture.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "foundation/formatage/DateHeure.h"
#include "http/nathan/GestionFormulairelNathan.h"
#include "http/nathan/TraitementRequeteTestNathan.h"
#include "http/sortant/I_IdentificationBaseXiMrv.h"
#include "http/tests/EchangeEssai.h"
#include "http/tests/espaces/EspacesEssai.h"
#include "http/tests/sortant/EditeurEssai.h"

namespace calvane {
namespace {

// Pieces are cut at each '&' and empty pieces give no item, so "a=1&&b=2&c" yields three items and
// "&&" none. Inside a piece the first '=' separates key from value: "k=a=b" gives key "k" and
// value "a=b". A piece without '=' keeps an empty value, and "=v" keeps an empty key.
TEST(FormulaireNathan, ItemsOfTheFormText) {
  struct Cas {
    const char* Formulaire;
    std::vector<std::pair<std::string, std::string>> Items;
  };
  const Cas cas[] = {
      {"a=1&&b=2&c", {{"a", "1"}, {"b", "2"}, {"c", ""}}},
      {"k=a=b", {{"k", "a=b"}}},
      {"", {}},
      {"&&", {}},
      {"=v", {{"", "v"}}},
  };
  for (const Cas& c : cas) {
    ArrayOfItem items = TTraitementRequeteNathan::Items(c.Formulaire);
    std::vector<std::pair<std::string, std::string>> paires;
    for (const item& i : items) paires.emplace_back(i.key, i.value);
    EXPECT_EQ(paires, c.Items) << c.Formulaire;
  }
}

TEST(FormulaireNathan, PublisherSessionIdentifiersInRange) {
  // The identifier changes from call to call, so the range is sampled 200 times. std::stoi throws
  // on text that does not start with a number, which would fail the test as well.
  for (int i = 0; i < 200; ++i) {
    int valeur = std::stoi(TTraitementRequeteNathan::NouvelleSessionNathan());
    EXPECT_GE(valeur, 1);
    EXPECT_LE(valeur, 999999);
  }
}

// Every base that the fake analyser gives is a school base.
class TIdentificationEssai : public TObjetInterfacable, public virtual IIdentificationBaseXiMrv {
  CALVANE_INTERFACES(TObjetInterfacable, IIdentificationBaseXiMrv)

 public:
  bool EstBaseXiMrv(TBaseXi*) override { return true; }
};

// Each test gets a new fixture, but the dictionary of extensions is a singleton that outlives it.
// The constructor therefore adds the fake identification and the destructor takes it out, so that
// it doesn't leak into other tests.
class NathanTest : public ::testing::Test {
 protected:
  NathanTest() {
    TSingletonDictionnaireExtensions::Ajouter<IIdentificationBaseXiMrv>(
        Creer<TIdentificationEssai>());
  }
  ~NathanTest() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IIdentificationBaseXiMrv::IID);
  }
  // Must run before any request: until then FEditeur and FSession are null and no address is set.
  // It replaces the whole settings map, so a test that alters one setting does so afterwards. It
  // may be called again in one test, which brings a new publisher and a new session 5.
  void Demarrer(std::vector<std::string> AArguments) {
    FEditeur = std::make_unique<TEditeurEssai>(std::move(AArguments));
    FEnregistrement.Options->Reglages = {
        {"NathanUrlService",
         FEditeur->Url("/accountManagement/accountManagement.php?action=WSAccountManagement")},
        {"NathanUrlFeuillesDeStyle", FEditeur->Url("/styles.xml")},
        {"NathanLogin", "compte"},
        {"NathanMotDePasse", "secret"},
        {"NathanEspaceNoms", "urn:editeur"}};
    FSession = Creer<TSessionEspacesEssai>(5);
    // The key 5 is the number that the requests pass as Session=5.
    FEnregistrement.Analyse->Sessions[5] = FSession;
  }
  // Builds the exchange without handling it, so that a test can run the passes itself, as the
  // switched-off service test does.
  TRef<TEchangeConnexionHttp> Requete(const std::string& AVerbe, const std::string& ACible,
                                      const std::string& ACorps = {}) {
    TRequeteEssai requete;
    requete.Verbe = AVerbe;
    requete.Cible = ACible;
    requete.Corps = ACorps;
    return EchangeEssai(requete);
  }
  // The first pass, then the retried passes of the deferred exchange until it is answered.
  TRef<TEchangeConnexionHttp> Passer(const std::string& AVerbe, const std::string& ACible,
                                     const std::string& ACorps = {}) {
    auto echange = Requete(AVerbe, ACible, ACorps);
    FTraitement.ComposerReponse(*echange);
    // Bounds the wait: 1000 rounds with a 10 ms pause come to about ten seconds. Each round runs
    // the idle services first, then asks the handler again on the same exchange, since the
    // deferred work has to progress between two passes.
    for (int i = 0; i < 1000 && echange->GetReponseDifferee(); ++i) {
      TServicesApplication::Invoquer(dsiIdle);
      FTraitement.ComposerReponse(*echange);
      if (echange->GetReponseDifferee()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // A reply still deferred after the last round is reported here. The check is not fatal, so the
    // exchange is returned all the same and the caller's own checks still run.
    EXPECT_FALSE(echange->GetReponseDifferee());
    return echange;
  }
  // Must stay declared before FTraitement, whose initialiser reads FEnregistrement.Analyse:
  // members are built in declaration order.
  TEnregistrementEspacesEssai FEnregistrement;
  std::unique_ptr<TEditeurEssai> FEditeur;
  TRef<TSessionEspacesEssai> FSession;
  TTraitementRequeteNathan FTraitement{FEnregistrement.Analyse};
};

TEST_F(NathanTest, GetDrawsASessionPostReusesItAndTheIdentifierIsRecorded) {
  Demarrer({"--display", "<form>F</form>", "--idUser", "4321"});
  auto get = Passer("GET", "/IManuel/?Session=5");
  std::string page = get->GetTexteReponse();
  EXPECT_NE(page.find("<link rel=\"stylesheet\" type=\"text/css\" "
                      "href=\"https://editeur.test/a.css\" />\r\n<link"),
            std::string::npos);
  EXPECT_NE(page.find("<div class=\"Message\">Vous avez été redirigé vers le formulaire "
                      "d'inscription de Nathan</div>\r\n<form>F</form>\r\n</body>\r\n</html>"),
            std::string::npos);
  // The record starts with the session number, 5, then the identifier the publisher was told to
  // give with --idUser, 4321.
  EXPECT_EQ(FEnregistrement.Analyse->IdsEnregistres, std::vector<std::string>{"5:4321:77"});
  // Both values are kept because the next GET renews the key held by the session.
  std::string premiere = FSession->SessionNathan;
  std::string cle = FSession->CleRelais;
  ASSERT_FALSE(premiere.empty());
  ASSERT_EQ(cle.size(), 32u);
  std::string journal = FEditeur->Journal();
  // The journal shows the session identifier travelling to the publisher as a cookie.
  EXPECT_NE(journal.find("Cookie: session_id=" + premiere + "\r\n"), std::string::npos);
  // The relay address sits inside XML, so its '&' must arrive as "&amp;".
  EXPECT_NE(journal.find("<urlProxy>/IManuel/?Session=5&amp;Cle=" + cle + "</urlProxy>"),
            std::string::npos);
  EXPECT_NE(journal.find("<login>compte</login><password>secret</password><marque>NATH</marque>"
                         "<site>CALVANE</site><profil>ENS</profil>"),
            std::string::npos);

  Passer("GET", "/IManuel/?Session=5");
  // A new GET draws a new key, so the session's values are read again before the POST that uses
  // them.
  EXPECT_NE(FSession->CleRelais, cle);
  std::string seconde = FSession->SessionNathan;
  cle = FSession->CleRelais;

  auto post = Passer("POST", "/IManuel/?Session=5&Cle=" + cle, "a=1&&b=2&c");
  // A POST returns the publisher's form bare, without the message and HTML page that wrap it after
  // a GET.
  EXPECT_EQ(post->GetTexteReponse(), "<form>F</form>");
  // The POST goes on with the session of the last GET instead of drawing another.
  EXPECT_EQ(FSession->SessionNathan, seconde);
  journal = FEditeur->Journal();
  EXPECT_NE(journal.rfind("Cookie: session_id=" + seconde + "\r\n"), std::string::npos);
  // The posted text reaches the publisher as XML items. The empty piece between "&&" leaves no
  // trace, while "c" arrives with an empty value.
  EXPECT_NE(journal.find("<post><item><key>a</key><value>1</value></item><item><key>b</key>"
                         "<value>2</value></item><item><key>c</key><value></value></item></post>"),
            std::string::npos);
}

TEST_F(NathanTest, RelayNeedsTheKeyDrawnAtTheGet) {
  Demarrer({});
  // No GET has taken place yet, so there is no key to match and the POST is refused.
  EXPECT_EQ(Passer("POST", "/IManuel/?Session=5", "a=1")->GetStatut(), 404);
  Passer("GET", "/IManuel/?Session=5");
  EXPECT_EQ(Passer("POST", "/IManuel/?Session=5&Cle=00", "a=1")->GetStatut(), 404);
  // The publisher has no form to show here, so the check is limited to the key being accepted: any
  // status but 404 passes.
  EXPECT_NE(Passer("POST", "/IManuel/?Session=5&Cle=" + FSession->CleRelais, "a=1")->GetStatut(),
            404);
}

// Each step breaks one condition: a session number that is not registered, a session without the
// permission, then an analyser without a base.
TEST_F(NathanTest, RefusedAtOnce) {
  Demarrer({});
  EXPECT_EQ(Passer("GET", "/IManuel/?Session=6")->GetStatut(), 404);
  FSession->AutoriseNathan = false;
  EXPECT_EQ(Passer("GET", "/IManuel/?Session=5")->GetStatut(), 404);
  // Put back so that the last 404 can come from the missing base alone.
  FSession->AutoriseNathan = true;
  FEnregistrement.Analyse->Base = false;
  EXPECT_EQ(Passer("GET", "/IManuel/?Session=5")->GetStatut(), 404);
}

TEST_F(NathanTest, NoIdentifierStillSendsThePageAndRecordsNothing) {
  // An identifier of "0" counts as none: the form is still shown but nothing is recorded.
  Demarrer({"--display", "<form>G</form>", "--idUser", "0"});
  auto get = Passer("GET", "/IManuel/?Session=5");
  EXPECT_NE(get->GetTexteReponse().find("<form>G</form>"), std::string::npos);
  EXPECT_TRUE(FEnregistrement.Analyse->IdsEnregistres.empty());
}

TEST_F(NathanTest, UnreachableStyleSheetsLeaveLinksOutAndKeepTheIdentifier) {
  Demarrer({"--display", "<form>H</form>", "--idUser", "9"});
  // Points at a local port where no server is expected, so the fetch of the style sheets fails
  // while the main service still answers.
  FEnregistrement.Options->Reglages["NathanUrlFeuillesDeStyle"] = "http://127.0.0.1:1/styles.xml";
  auto get = Passer("GET", "/IManuel/?Session=5");
  EXPECT_EQ(get->GetTexteReponse().find("<link"), std::string::npos);
  EXPECT_NE(get->GetTexteReponse().find("<form>H</form>"), std::string::npos);
  EXPECT_EQ(FEnregistrement.Analyse->IdsEnregistres, std::vector<std::string>{"5:9:77"});
}

TEST_F(NathanTest, FaultOrHttpErrorEndsWith404) {
  for (const char* mode : {"faute", "erreur"}) {
    // Restarted for each mode because the publisher's behaviour is fixed by its arguments. The
    // analyser is shared by both rounds, so its list must stay empty throughout.
    Demarrer({"--mode", mode});
    EXPECT_EQ(Passer("GET", "/IManuel/?Session=5")->GetStatut(), 404) << mode;
    EXPECT_TRUE(FEnregistrement.Analyse->IdsEnregistres.empty());
  }
}

TEST_F(NathanTest, SwitchedOffServiceEndsTheExchangeWith404) {
  Demarrer({});
  FEnregistrement.Options->Reglages["NathanUrlService"] = FEditeur->Url("/lent");
  // Requete is used rather than Passer, which would keep going until the answer came. The service
  // must stop while the exchange is still waiting.
  auto echange = Requete("GET", "/IManuel/?Session=5");
  FTraitement.ComposerReponse(*echange);
  // Fatal on purpose: if the reply were already complete, stopping the service would prove
  // nothing.
  ASSERT_TRUE(echange->GetReponseDifferee());
  TServicesApplication::Arreter();
  FTraitement.ComposerReponse(*echange);
  EXPECT_FALSE(echange->GetReponseDifferee());
  EXPECT_EQ(echange->GetStatut(), 404);
}

TEST(ImitationEnregistrementNathan, StatusByPositionAndConflicts) {
  TypeParametresTestNathan parametres{"urn:enr", "urn:rep", "rep.xsd", "https://couv.test/c.png"};
  // Five keys for three people. The expected reply keeps their order and gives status by person:
  // both keys of P1 succeed, both of P2 fail, and the pupil E1 succeeds.
  const std::string requete =
      "<Enregistrement xmlns=\"urn:enr\"><Enseignants>"
      "<Enseignant IDCalvane=\"P1\"><Manuel CleActivation=\"K1\"/><Manuel CleActivation=\"K2\"/>"
      "</Enseignant>"
      "<Enseignant IDCalvane=\"P2\"><Manuel CleActivation=\"K3\"/><Manuel CleActivation=\"K4\"/>"
      "</Enseignant></Enseignants>"
      "<Eleves><Eleve IDCalvane=\"E1\"><Manuel CleActivation=\"K5\"/></Eleve></Eleves>"
      "</Enregistrement>";
  // A fixed day makes the end of validity predictable: ten days after 2024-12-25 is 2025-01-04,
  // across the year's end. Book details accompany the teacher's successes but not the pupil's.
  TDateTime aujourdhui = EncoderDateHeure(2024, 12, 25);
  EXPECT_EQ(TTraitementRequeteTestNathan::Repondre(requete, parametres, false, aujourdhui),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<ReponseEnregistrementIManuels xmlns=\"urn:rep\" "
            "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:schemaLocation=\"urn:rep "
            "rep.xsd\"><IManuels>"
            "<IManuel IDCalvane=\"P1\" CleActivation=\"K1\" Statut=\"0\" "
            "FinDateValidite=\"2025-01-04\"><InfosIManuel Titre=\"Titre venant de Nathan\" "
            "EAN=\"EAN00002\" UrlCouverture=\"https://couv.test/c.png\" ExistePourEleves=\"true\"/>"
            "</IManuel>"
            "<IManuel IDCalvane=\"P1\" CleActivation=\"K2\" Statut=\"0\" "
            "FinDateValidite=\"2025-01-04\"><InfosIManuel Titre=\"Titre venant de Nathan\" "
            "EAN=\"EAN00002\" UrlCouverture=\"https://couv.test/c.png\" ExistePourEleves=\"true\"/>"
            "</IManuel>"
            "<IManuel IDCalvane=\"P2\" CleActivation=\"K3\" Statut=\"1\" Details=\"Details erreur "
            "inconnue ...\"/>"
            "<IManuel IDCalvane=\"P2\" CleActivation=\"K4\" Statut=\"1\" Details=\"Details erreur "
            "inconnue ...\"/>"
            "<IManuel IDCalvane=\"E1\" CleActivation=\"K5\" Statut=\"0\" "
            "FinDateValidite=\"2025-01-04\"/>"
            "</IManuels></ReponseEnregistrementIManuels>\n");

  std::string conflits =
      TTraitementRequeteTestNathan::Repondre(requete, parametres, true, aujourdhui);
  // The search text stops at the opening quote because the replacement identifier's value is not
  // checked. P1 and E1 get one, while P2 is listed without it.
  EXPECT_NE(
      conflits.find("<ConflitsIDCalvane><ConflitIDCalvane IDCalvane=\"P1\" IDCalvaneNathan=\""),
      std::string::npos);
  EXPECT_NE(conflits.find("<ConflitIDCalvane IDCalvane=\"P2\"/><ConflitIDCalvane IDCalvane=\"E1\" "
                          "IDCalvaneNathan=\""),
            std::string::npos);
  // Text that is not XML raises an exception instead of giving a reply with an error status.
  EXPECT_THROW(TTraitementRequeteTestNathan::Repondre("pas du xml", parametres, false, aujourdhui),
               Exception);
}

}  // namespace
}  // namespace calvane
