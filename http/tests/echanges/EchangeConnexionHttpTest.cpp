/*
 * Checks the exchange object that carries one HTTP request and the reply being built for it. Each
 * test describes a request, lets EchangeEssai turn it into an exchange, then reads the request
 * side or sets reply fields and reads them back. Some replies are also passed through
 * PreparerReponse, which gives the form ready to send. Objects attached to an exchange live as
 * long as it does when a release function comes with them.
 */
#include <gtest/gtest.h>

#include "http/echanges/EchangeConnexionHttp.h"
#include "http/tests/EchangeEssai.h"

namespace calvane {
namespace {

// Returns the first header of exactly that name. The "<absent>" mark keeps a missing header apart
// from an empty one.
std::string Entete(const TReponseHttpApi& AReponse, const std::string& ANom) {
  for (const auto& [nom, valeur] : AReponse.Entetes)
    if (nom == ANom) return valeur;
  return "<absent>";
}

TEST(EchangeConnexionHttpTest, ExchangesAreNumberedOneAfterAnother) {
  TRef<TEchangeConnexionHttp> premier = EchangeEssai({});
  TRef<TEchangeConnexionHttp> second = EchangeEssai({});
  // Only a lower bound, since other tests in the same process may have taken numbers already. The
  // difference of 1 holds because nothing creates an exchange between the two.
  EXPECT_GE(premier->GetNumeroEchange(), 1u);
  EXPECT_EQ(second->GetNumeroEchange(), premier->GetNumeroEchange() + 1);
}

TEST(EchangeConnexionHttpTest, AddressesAndUrl) {
  TRequeteEssai requete;
  requete.Cible = "/a/b?x=1";
  TRef<TEchangeConnexionHttp> v4 = EchangeEssai(requete);
  EXPECT_EQ(v4->GetAdresseIP(), "192.0.2.1");
  EXPECT_FALSE(v4->EstIPv6());
  EXPECT_EQ(v4->GetPortLocal(), "8080");
  // The query is cut from the address, and GetChaineParametres keeps its question mark.
  EXPECT_EQ(v4->GetUrl(), "/a/b");
  EXPECT_EQ(v4->GetChaineParametres(), "?x=1");
  EXPECT_EQ(v4->GetVersionHttp(), "HTTP/1.1");
  EXPECT_FALSE(v4->EstHttps());
  // The text of the address and its family are separate fields of the request, so both have to
  // change.
  requete.AdresseDistante = "::1";
  requete.DistanteIPv4 = false;
  TRef<TEchangeConnexionHttp> v6 = EchangeEssai(requete);
  EXPECT_EQ(v6->GetAdresseIP(), "::1");
  EXPECT_TRUE(v6->EstIPv6());
}

TEST(EchangeConnexionHttpTest, PathWithoutTheRoot) {
  TRequeteEssai requete;
  requete.Racine = "/admin";
  // The root is compared without regard to case, and what follows it is returned.
  requete.Cible = "/ADMIN/page";
  EXPECT_EQ(EchangeEssai(requete)->GetCheminSansPrefixe(), "/page");
  // A path outside the root gives an empty string, not the path itself.
  requete.Cible = "/other";
  EXPECT_EQ(EchangeEssai(requete)->GetCheminSansPrefixe(), "");
  TRef<TEchangeConnexionHttp> echange = EchangeEssai(requete);
  // A processing path set by hand takes the place of the one drawn from the request.
  echange->SetCheminTraitement("/force");
  EXPECT_EQ(echange->GetCheminTraitement(), "/force");
}

// GET, HEAD and POST come back as written. Another known verb gives the name of its enumeration
// value, and an invented one such as BREW counts as unknown.
TEST(EchangeConnexionHttpTest, VerbsOutsideGetHeadPostAreNamedByTheirNumber) {
  struct {
    const char* Verbe;
    HTTP_VERB Numero;
    const char* Texte;
  } cas[] = {{"GET", HTTP_VERB::HttpVerbGET, "GET"},
             {"HEAD", HTTP_VERB::HttpVerbHEAD, "HEAD"},
             {"POST", HTTP_VERB::HttpVerbPOST, "POST"},
             {"PUT", HTTP_VERB::HttpVerbPUT, "HttpVerbPUT"},
             {"BREW", HTTP_VERB::HttpVerbUnknown, "HttpVerbUnknown"}};
  for (const auto& c : cas) {
    TRequeteEssai requete;
    requete.Verbe = c.Verbe;
    TRef<TEchangeConnexionHttp> echange = EchangeEssai(requete);
    EXPECT_EQ(echange->GetVerbe(), c.Numero) << c.Verbe;
    EXPECT_EQ(echange->GetVerbeStr(), c.Texte) << c.Verbe;
  }
}

TEST(EchangeConnexionHttpTest, ContentTypeCarriesTheCharset) {
  TRef<TEchangeConnexionHttp> echange = EchangeEssai({});
  echange->SetContentType("text/html");
  echange->SetCharset("utf-8");
  EXPECT_EQ(echange->GetEnteteReponse(C_EnteteReponseContentType), "text/html; charset=utf-8");
  // An empty charset removes the "; charset=" part as well, not only its value.
  echange->SetCharset("");
  EXPECT_EQ(echange->GetEnteteReponse(C_EnteteReponseContentType), "text/html");
}

TEST(EchangeConnexionHttpTest, ErrorReplyFreesTheStreamAndWritesThePage) {
  TRef<TEchangeConnexionHttp> echange = EchangeEssai({});
  // A stream is attached first, to show that the error reply releases it; otherwise the reply
  // would hold both a stream and the page text.
  echange->SetFluxReponse(std::make_unique<TMemoryStream>("x"));
  echange->RepondreNonTrouve();
  EXPECT_EQ(echange->GetFluxReponse(), nullptr);
  EXPECT_EQ(echange->GetStatut(), 404);
  EXPECT_EQ(echange->GetRaison(), "Not Found");
  EXPECT_EQ(echange->GetTexteReponse(),
            "<HTML><HEAD><TITLE>Not Found</TITLE></HEAD><BODY><H1>Not Found</H1>The server has not "
            "found anything matching the requested address (URI) ( not found ).<P></BODY></HTML>");
  echange->SetTexteReponse("gardé");
  // Unlike the 404, the 304 reply writes no page and leaves the existing text in place.
  echange->RepondreNonModifie();
  EXPECT_EQ(echange->GetStatut(), 304);
  EXPECT_EQ(echange->GetTexteReponse(), "gardé");
  echange->RedirigerPermanent("http://h/x/");
  EXPECT_EQ(echange->GetLocation(), "http://h/x/");
  EXPECT_EQ(echange->GetStatut(), 301);
}

TEST(EchangeConnexionHttpTest, InternalErrorPageEscapesTheMessage) {
  TRef<TEchangeConnexionHttp> echange = EchangeEssai({});
  echange->RepondreErreurInterne("a<b>&c");
  EXPECT_EQ(echange->GetStatut(), 500);
  // The message is escaped before it enters the page, so that "<b>" shows as text and does not
  // become a tag.
  EXPECT_NE(echange->GetCorpsReponse().find("<p>a&lt;b&gt;&amp;c</p>\r\n"), std::string::npos);
  EXPECT_EQ(echange->GetEnteteReponse(C_EnteteReponseContentType), "text/html; charset=utf-8");
  // The length is compared with the size in bytes of the encoded body, which is what a client
  // reads.
  EXPECT_EQ(echange->GetEnteteReponse(C_EnteteReponseContentLength),
            std::to_string(echange->GetCorpsReponse().size()));
}

// The query is read first, and the body counts only for a POST. A plus sign becomes a space in the
// query but stays a plus in the body, where only "%20" gives a space.
TEST(EchangeConnexionHttpTest, ParametersOfQueryAndBody) {
  struct {
    const char* Verbe;
    const char* Cible;
    const char* Corps;
    const char* Attendu;
  } cas[] = {{"GET", "/p?a=1&b=x+y", "", "x y"},
             {"POST", "/p", "b=x%20y", "x y"},
             {"POST", "/p", "b=x+y", "x+y"},
             {"POST", "/p?b=q", "a=1", "q"},
             {"GET", "/p", "b=corps", ""}};
  for (const auto& c : cas) {
    TRequeteEssai requete;
    requete.Verbe = c.Verbe;
    requete.Cible = c.Cible;
    requete.Corps = c.Corps;
    EXPECT_EQ(EchangeEssai(requete)->GetParametre("b"), c.Attendu) << c.Verbe << c.Cible << c.Corps;
  }
}

TEST(EchangeConnexionHttpTest, UploadedFileOfAMultipartPost) {
  TRequeteEssai requete;
  requete.Verbe = "POST";
  requete.Entetes = {{"Content-Type", "multipart/form-data; boundary=B"}};
  // Two parts: one with a file name, read through GetFichier, and one without, read as an ordinary
  // parameter.
  requete.Corps =
      "--B\r\nContent-Disposition: form-data; name=\"fichier\"; filename=\"a.txt\"\r\n\r\n"
      "contenu\r\n--B\r\nContent-Disposition: form-data; name=\"champ\"\r\n\r\nvaleur\r\n--B--";
  TRef<TEchangeConnexionHttp> echange = EchangeEssai(requete);
  std::string nomFichier;
  auto flux = echange->GetFichier("fichier", nomFichier);
  EXPECT_EQ(flux->Octets(), "contenu");
  // The stream stands at its end, after the 7 bytes of "contenu", so a caller must move back
  // before reading.
  EXPECT_EQ(flux->Position(), 7);
  EXPECT_EQ(nomFichier, "a.txt");
  EXPECT_EQ(echange->GetParametre("champ"), "valeur");
  // A missing file gives an empty stream, not a null pointer, and clears the file name left by the
  // previous call.
  EXPECT_EQ(echange->GetFichier("absent", nomFichier)->Size(), 0);
  EXPECT_EQ(nomFichier, "");
}

TEST(EchangeConnexionHttpTest, ReplyHeadersAreAscii) {
  TRef<TEchangeConnexionHttp> echange = EchangeEssai({});
  echange->SetContentDisposition("attachment; filename=\"résumé.pdf\"");
  echange->SetCodeReponse(200, "Très bien");
  // The replacement shows in the prepared reply. Each accented letter gives one question mark
  // although it takes two bytes in UTF-8.
  TReponseHttpApi reponse = echange->PreparerReponse();
  EXPECT_EQ(Entete(reponse, "Content-Disposition"), "attachment; filename=\"r?sum?.pdf\"");
  EXPECT_EQ(reponse.Raison, "Tr?s bien");
}

TEST(EchangeConnexionHttpTest, NoStorageHeaders) {
  TRef<TEchangeConnexionHttp> echange = EchangeEssai({});
  echange->SansStockage();
  EXPECT_EQ(echange->GetPragma(), "no-cache");
  EXPECT_EQ(echange->GetCacheControl(), "no-store, no-cache, must-revalidate");
  // An expiry date long past tells caches that the reply is already stale.
  EXPECT_NE(echange->GetEnteteReponse(C_EnteteReponseExpires).find("Jan 2001"), std::string::npos);
  echange->AutoriserCache();
  EXPECT_EQ(echange->GetPragma(), "");
}

TEST(EchangeConnexionHttpTest, ContentLengthTooLargeCountsAsLargest) {
  TRequeteEssai requete;
  // Too large for 64 bits: the value is held at the maximum instead of wrapping round or falling
  // to 0.
  requete.Entetes = {{"Content-Length", "99999999999999999999999"}};
  EXPECT_EQ(EchangeEssai(requete)->GetContentLength(), std::numeric_limits<int64_t>::max());
  // Text that is not a number counts as 0.
  requete.Entetes = {{"Content-Length", "abc"}};
  EXPECT_EQ(EchangeEssai(requete)->GetContentLength(), 0);
  // The header name is found in lower case too, and 4294967296, one more than 32 bits can hold, is
  // kept whole.
  requete.Entetes = {{"content-length", "4294967296"}};
  EXPECT_EQ(EchangeEssai(requete)->GetContentLength(), 4294967296LL);
}

TEST(EchangeConnexionHttpTest, AttachedObjectsOwnedOrNot) {
  // Declared outside the block because the release function writes to it when the exchange is
  // destroyed.
  int liberes = 0;
  {
    TRef<TEchangeConnexionHttp> echange = EchangeEssai({});
    int libre = 5;
    EXPECT_EQ(echange->GetObjet(typeid(int)), nullptr);
    // Without a release function the object stays the caller's, as it must here, since it lives on
    // the stack.
    echange->AjouterObjet(typeid(int), &libre, nullptr);
    EXPECT_EQ(echange->GetObjet(typeid(int)), &libre);
    auto* possede = new double(1.5);
    echange->AjouterObjet(typeid(double), possede, [&](void* AObjet) {
      delete static_cast<double*>(AObjet);
      ++liberes;
    });
    echange->RetirerObjet(typeid(int), &libre);
    EXPECT_EQ(echange->GetObjet(typeid(int)), nullptr);
    // Still 0: taking out the int released nothing, and the double is still attached.
    EXPECT_EQ(liberes, 0);
  }
  // The exchange ended with the block and released the object it owned exactly once.
  EXPECT_EQ(liberes, 1);
}

}  // namespace
}  // namespace calvane
