#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <regex>
#include <thread>

#include "application/parametres/ParametresENT.h"
#include "application/publication/CvSvcWPageImpl.h"
#include "application/publication/ServiceWebENTServeur.h"
#include "foundation/texte/Hachage.h"
#include "http/ent/MrvWebService.h"
#include "http/tests/PersistanceMemoire.h"
#include "platform/crypto/ChiffreurAES128.h"
#include "platform/reseau/SocketTcp.h"
#include "sessions/cryptage/CryptageInternet.h"

namespace calvane {
namespace {

// Both sides must hold the same secret: SetUp stores it in the parameters and the helpers derive
// their key from it.
constexpr const char* KSecret = "secret";
// Sixteen characters, the length that PageClaire asks SupprimerAleas to take out again.
constexpr const char* KAleas = "abcdefghijklmnop";
constexpr const char* KProfesseur = "jean.dupont@ecole.test";

// One teacher and one parent, found by their account logins.
class TUtilisateursPortail : public TObjetInterfacable, public virtual IUtilisateursENT {
  CALVANE_CLASSE(TUtilisateursPortail, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IUtilisateursENT)

 public:
  std::vector<TypeUtilisateurENT> ProfesseursDeNumeroInsee(const std::string&) override {
    return {};
  }
  // The kind counts as much as the login: "marie" is found as a parent, but not as a teacher or a
  // pupil. The first number of each result, 4 or 7, is the one the tests later read back from the
  // token store.
  std::optional<TypeUtilisateurENT> UtilisateurDeLogin(TypeUtilisateurInternet AGenre,
                                                       const std::string& ALogin) override {
    if (AGenre == UI_Professeur && ALogin == KProfesseur) return TypeUtilisateurENT{4, 40};
    if (AGenre == UI_Responsable && ALogin == "marie") return TypeUtilisateurENT{7, 70};
    return std::nullopt;
  }
  std::vector<TypeUtilisateurENT> Responsables(const std::string&, const std::string&) override {
    return {};
  }
  std::vector<std::string> NumerosNationauxEleves(uint32_t) override { return {}; }
  std::vector<TypeUtilisateurENT> ElevesDeNumeroNational(const std::string&) override { return {}; }
};

// The portal's cipher: each block on its own, keyed by the secret's digest. The reply pages and
// the teacher's identifier span several blocks, where a chained cipher would differ.
TChiffreurAES128 Chiffreur(const std::string& ASecret) {
  // An MD5 digest is 16 bytes long, exactly the size of an AES-128 key, whatever the length of the
  // secret.
  return TChiffreurAES128(HacherMD5(ASecret).Valeur, TypeModeAES::ECB);
}

// What a portal sends: the identifier with its random characters, enciphered.
std::string IdentifiantChiffre(const std::string& AIdentifiant,
                               const std::string& ASecret = KSecret) {
  // The random characters are mixed in before enciphering; PageClaire works in the reverse order.
  // Passing another secret produces an identifier that the service cannot read.
  return TCryptageInternet::FluxCrypteStringWebService(
      THttpCryptage::AjouterAleas(AIdentifiant, KAleas), Chiffreur(ASecret));
}

// The clear page of a reply, and the random characters it was mixed with.
std::string PageClaire(const std::string& AReponse, std::string* AAleas = nullptr) {
  const std::string clair =
      TCryptageInternet::FluxDecrypteStringWebService(AReponse, Chiffreur(KSecret));
  std::string aleas, page;
  // EXPECT is used because ASSERT cannot stand in a function that returns a value. After a failure
  // the page is still returned, and the caller's own comparison runs on it.
  EXPECT_TRUE(THttpCryptage::SupprimerAleas(clair, 16, aleas, page));
  if (AAleas) *AAleas = aleas;
  return page;
}

const std::string KDoctype =
    "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
    "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\r\n";

std::string PageErreurAttendue(const std::string& ATexte) {
  return KDoctype + "<HTML><BODY>" + ATexte + ". <BR>Connexion impossible.</BODY></HTML>\r\n";
}

class CvSvcWPageImplTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FParametres = Creer<TParametresENT>(Creer<TPersistanceMemoire>(), nullptr, false);
    TypeMotDePasseChiffre motDePasse;
    motDePasse.Creer(KSecret);
    FParametres->SetMotDePasseIdentifiantENT(motDePasse);
    // Kinds 0 to 2 are all published, so that a test about a closed space has only to close the
    // one it needs. The OPP_ values serve as the same index in SetRessourceENTPubliee.
    for (int32_t genre = 0; genre < 3; ++genre) {
      FParametres->SetRessourceENTPubliee(genre, true);
      FParametres->SetTypeIdentifiantRessourceENT(genre, 1);
    }
    FJetons = std::make_unique<TMrvHttpEnt>(Creer<TUtilisateursPortail>(),
                                            TRef<IGestionParametresENT>(FParametres.get()));
    // The two lambdas read FAdresse and FJetons at each call, not now. A test can therefore drop
    // the token store afterwards, and the page object will then receive a null pointer.
    FPages = std::make_unique<ICvSvcWPageImpl>(
        TRef<IGestionParametresENT>(FParametres.get()), [this] { return FAdresse; },
        [this] { return FJetons.get(); });
  }

  TRef<TParametresENT> FParametres;
  std::unique_ptr<TMrvHttpEnt> FJetons;
  std::unique_ptr<ICvSvcWPageImpl> FPages;
  std::string FAdresse = "https://ecole.test/calvane";
};

TEST_F(CvSvcWPageImplTest, TokenPageOpensTheSpaceUnderThePublicAddress) {
  const std::string attendu =
      KDoctype +
      "<html>\r\n"
      "<head>\r\n"
      "<meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\" />\r\n"
      "</head>\r\n"
      " <frameset  rows=\"0,*\" framespacing=\"0\" frameborder=\"0\">\r\n"
      "  <frame name=\"1 JETON\" src=\"https://ecole.test/calvane/espaceent\" noresize "
      "marginwidth=\"0\" marginheight=\"0\" scrolling=\"no\" frameborder=\"0\">\r\n"
      "  <frame id=\"ajax\" src=\"https://ecole.test/calvane/connexionent?espace=parent\" "
      "noresize marginwidth=\"0\" marginheight=\"0\" scrolling=\"yes\" frameborder=\"0\">\r\n"
      " </frameset>\r\n"
      "</html>\r\n";
  // The whole result, its leading 1 included, becomes the name of the first frame. The address is
  // given without and then with a final slash, and both must produce the same page, with no
  // doubled slash in the links.
  EXPECT_EQ(ICvSvcWPageImpl::PageDeResultat("1 JETON", OPP_Parent, "https://ecole.test/calvane"),
            attendu);
  EXPECT_EQ(ICvSvcWPageImpl::PageDeResultat("1 JETON", OPP_Parent, "https://ecole.test/calvane/"),
            attendu);
}

// The page's wording is not always the result's: "Erreur Alea" is shown as "Erreur dans les
// aleas", while the unknown-kind result is shown unchanged. The address "x" must not appear in any
// of these pages.
TEST_F(CvSvcWPageImplTest, ErrorPagesOfEachResult) {
  const struct {
    const char* Resultat;
    TypeOperationPremierePage Genre;
    const char* Texte;
  } cas[] = {
      {"Erreur Publication", OPP_Eleve, "Erreur pas de publication"},
      {"Erreur Alea", OPP_Professeur, "Erreur dans les aleas"},
      {"Erreur Identification Responsable", OPP_Parent, "Erreur Identifiant Responsable"},
      {"Erreur Identification Eleve", OPP_Eleve, "Erreur Identifiant Eleve"},
      {"Erreur Identification Genre Utilisateur Inconnu", OPP_Professeur,
       "Erreur Identification Genre Utilisateur Inconnu"},
  };
  for (const auto& un : cas)
    EXPECT_EQ(ICvSvcWPageImpl::PageDeResultat(un.Resultat, un.Genre, "x"),
              PageErreurAttendue(un.Texte))
        << un.Resultat;
}

TEST_F(CvSvcWPageImplTest, KnownTeacherGetsATokenEncipheredWithTheSameRandomCharacters) {
  std::string aleas;
  const std::string page =
      PageClaire(FPages->GetPremierePageProfesseur(IdentifiantChiffre(KProfesseur), {}), &aleas);
  // The reply carries the random characters of the request, not new ones.
  EXPECT_EQ(aleas, KAleas);
  std::smatch jeton;
  // The frame name must be "1 " followed by exactly 16 characters other than a quotation mark.
  ASSERT_TRUE(std::regex_search(page, jeton, std::regex("<frame name=\"(1 [^\"]{16})\" src=")))
      << page;
  EXPECT_EQ(FJetons->NombreJetons(), 1u);
  EXPECT_EQ(FJetons->AccederNumeroArticleUtilisateurParNumeroArticleJeton(1), 4u);
  EXPECT_NE(page.find("connexionent?espace=professeur\""), std::string::npos);
}

// The identifier is enciphered with "autre" while the service deciphers with "secret", so the
// random characters cannot be recovered. The error page still comes back enciphered with the
// service's own secret, which is why PageClaire can read it. Only the length of its random
// characters can be checked, and no token may have been created.
TEST_F(CvSvcWPageImplTest, IdentifierOfAnotherSecretIsAnAleaError) {
  std::string aleas;
  const std::string page = PageClaire(
      FPages->GetPremierePageProfesseur(IdentifiantChiffre(KProfesseur, "autre"), {}), &aleas);
  EXPECT_EQ(page, PageErreurAttendue("Erreur dans les aleas"));
  EXPECT_EQ(aleas.size(), 16u);
  EXPECT_EQ(FJetons->NombreJetons(), 0u);
}

// Publication is checked for the kind that calls: with the parents' space closed, a teacher must
// still obtain a token page.
TEST_F(CvSvcWPageImplTest, ClosedParentSpaceRefusesParentsOnly) {
  FParametres->SetRessourceENTPubliee(OPP_Parent, false);
  EXPECT_EQ(PageClaire(FPages->GetPremierePageParent(IdentifiantChiffre("marie"), {})),
            PageErreurAttendue("Erreur pas de publication"));
  EXPECT_NE(PageClaire(FPages->GetPremierePageProfesseur(IdentifiantChiffre(KProfesseur), {}))
                .find("<frame name=\"1 "),
            std::string::npos);
}

TEST_F(CvSvcWPageImplTest, UnknownUserGetsTheKindsIdentificationError) {
  EXPECT_EQ(PageClaire(FPages->GetPremierePageEleve(IdentifiantChiffre("paul"), {})),
            PageErreurAttendue("Erreur Identifiant Eleve"));
  // With the store gone the callback returns null, and even a known teacher must get the
  // identification error of his kind.
  FJetons.reset();
  EXPECT_EQ(PageClaire(FPages->GetPremierePageProfesseur(IdentifiantChiffre(KProfesseur), {})),
            PageErreurAttendue("Erreur Identifiant Professeur"));
}

TEST_F(CvSvcWPageImplTest, MarkingIsKeptWithTheTokenOrDefaultsWhenAbsent) {
  TypeMarquageXiti marquage;
  marquage.ID_ETAB = 12;
  marquage.ID_PERSO = "p";
  FPages->GetPremierePageProfesseur(IdentifiantChiffre(KProfesseur), marquage);
  EXPECT_EQ(FJetons->AccederMarquageXitiParNumeroArticleJeton(1), marquage);
  // The same teacher calling again receives a second token, number 2, rather than the first one,
  // so the two markings can be compared side by side.
  FPages->GetPremierePageProfesseur(IdentifiantChiffre(KProfesseur), std::nullopt);
  EXPECT_EQ(FJetons->AccederMarquageXitiParNumeroArticleJeton(2),
            TMrvHttpEnt::InitialiserMarqueurXiti());
  // The absence of the AMarquageXITI key means no marking at all. Below, the key is present with
  // an empty value, and the dotted names supply its members.
  EXPECT_FALSE(MarquageXitiDeParametres({{"AIdentifiant", "x"}}).has_value());
  const auto lu = MarquageXitiDeParametres(
      {{"AMarquageXITI", ""}, {"AMarquageXITI.ID_ETAB", "12"}, {"AMarquageXITI.ID_PERSO", "p"}});
  ASSERT_TRUE(lu.has_value());
  EXPECT_EQ(*lu, marquage);
}

// A portal authenticated by Digest calls the parent operation through the service's listener.
TEST_F(CvSvcWPageImplTest, PortalCallsTheParentPageThroughTheListener) {
  // Declared before the service, which uses its posting interface, so the loop is destroyed after
  // it.
  TBouclePrincipale boucle;
  FParametres->SetNomIdentifiantENT("portail");
  FParametres->SetIPEntranteENT("127.0.0.1");
  auto service = Creer<TServiceWebENTServeur>(
      TRef<IGestionParametresENT>(FParametres.get()), boucle.Poste(), [this] { return FAdresse; },
      [this] { return FJetons.get(); });
  // Port "0" lets the system pick a free one; the real number is read from the listener below.
  ASSERT_TRUE(service->Demarrer("0"));
  service->SetActif(true);
  const uint16_t port = service->Service().ServeurHttp().PortEcoute();
  // Sends one request and returns all that was received. The client needs a thread of its own
  // because this one must keep running the loop for the service to answer; a blocking exchange
  // here would wait for itself.
  auto echanger = [&](const std::string& ARequete) {
    std::atomic<bool> fini = false;
    std::string recu;
    std::thread client([&] {
      TSocketTcp socket;
      socket.Connecter("127.0.0.1", port, 2000);
      socket.Envoyer(ARequete);
      // Reading stops when the server closes the connection, or after five seconds if it stays
      // open.
      auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(5);
      while (std::chrono::steady_clock::now() < limite && !socket.FermeParLePair())
        recu += socket.Recevoir(65536, 50);
      // Set last, once recu is complete, since it ends the loop that the main thread is running.
      fini = true;
    });
    while (!fini) {
      boucle.TraiterUnEvenement(false);
      std::this_thread::yield();
    }
    // The join comes before recu is read, and a std::thread destroyed while still joinable would
    // end the program.
    client.join();
    return recu;
  };
  // The marking is not written inside the operation: href="#1" points to the separate element
  // whose id is 1. Reading 31 back from the token at the end shows that this reference was
  // followed.
  const std::string corps =
      "<?xml version=\"1.0\"?><SOAP-ENV:Envelope "
      "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>"
      "<NS1:GetPremierePageParent xmlns:NS1=\"urn:CvSvcWDonnees-PortPage\"><AIdentifiant>" +
      IdentifiantChiffre("marie") +
      "</AIdentifiant><AMarquageXITI href=\"#1\"/></NS1:GetPremierePageParent>"
      "<NS2:TParametresMarquageXITI id=\"1\" xmlns:NS2=\"urn:CvSvcWDonnees\">"
      "<ID_ETAB>31</ID_ETAB></NS2:TParametresMarquageXITI></SOAP-ENV:Body></SOAP-ENV:Envelope>";
  auto poster = [&](const std::string& AAutorisation) {
    std::string requete = "POST /ICvSvcWPage HTTP/1.1\r\nHost: ent.exemple\r\n";
    if (!AAutorisation.empty()) requete += "Authorization: " + AAutorisation + "\r\n";
    return echanger(requete +
                    "SOAPAction: \"urn:CvSvcWDonnees-PortPage#GetPremierePageParent\"\r\n"
                    "Content-Type: text/xml\r\nContent-Length: " +
                    std::to_string(corps.size()) + "\r\n\r\n" + corps);
  };
  // The Digest exchange itself is the http layer's to test.
  auto md5 = [](const std::string& ATexte) { return Md5Hexa(ATexte); };
  // The first call carries no authorization and serves only to obtain the challenge, whose nonce
  // and opaque values go into the second call.
  const std::string defi = poster("");
  std::smatch nonce, opaque;
  ASSERT_TRUE(std::regex_search(defi, nonce, std::regex("nonce=\"([^\"]*)\""))) << defi;
  ASSERT_TRUE(std::regex_search(defi, opaque, std::regex("opaque=\"([^\"]*)\""))) << defi;
  // Digest's first hash covers the user, the realm and the password, so the realm must be the one
  // the service announces.
  const std::string ha1 =
      md5("portail:" + std::string(TServiceWebENTServeur::KRealm) + ":" + KSecret);
  // The count, the client nonce, the qop and the path hashed here must be repeated exactly in the
  // header below, because the server recomputes the hash from what it receives.
  const std::string reponse =
      md5(ha1 + ":" + nonce[1].str() + ":00000001:0a4f113b:auth:" + md5("POST:/ICvSvcWPage"));
  const std::string appel =
      poster("Digest username=\"portail\", realm=\"" + std::string(TServiceWebENTServeur::KRealm) +
             "\", nonce=\"" + nonce[1].str() +
             "\", uri=\"/ICvSvcWPage\", algorithm=MD5, cnonce=\"0a4f113b\", nc=00000001, qop=auth, "
             "response=\"" +
             reponse + "\", opaque=\"" + opaque[1].str() + "\"");
  ASSERT_EQ(appel.rfind("HTTP/1.1 200 OK", 0), 0u) << appel;
  std::smatch retour;
  ASSERT_TRUE(std::regex_search(appel, retour, std::regex("<return>([^<]*)</return>"))) << appel;
  const std::string page = PageClaire(retour[1].str());
  EXPECT_NE(page.find("connexionent?espace=parent\""), std::string::npos) << page;
  EXPECT_EQ(FJetons->AccederNumeroArticleUtilisateurParNumeroArticleJeton(1), 7u);
  EXPECT_EQ(FJetons->AccederMarquageXitiParNumeroArticleJeton(1).ID_ETAB, 31);
  service->Arreter();
}

}  // namespace
}  // namespace calvane
