#include <gtest/gtest.h>

#include "foundation/serialisation/Flux.h"
#include "shared/internet/Type_UrlDecomposee.h"

namespace calvane {
namespace {

TEST(UrlDecomposee, SplitsEveryPartOfAnAddress) {
  TypeUrlDecomposee url;
  ASSERT_TRUE(url.TrySetUrlComplete("https://moi:secret@serveur:8443/a/b?x=1&y=2"));
  EXPECT_TRUE(url.Https);
  EXPECT_EQ(url.Protocole, "https");
  EXPECT_EQ(url.NomServeur, "serveur");
  EXPECT_EQ(url.PortTcp, 8443);
  EXPECT_EQ(url.Identifiant, "moi");
  EXPECT_EQ(url.MotDePasse, "secret");
  EXPECT_EQ(url.ParamUrl, "/a/b");
  EXPECT_EQ(url.ExtraInfo, "?x=1&y=2");
  std::vector<std::string> parametres;
  EXPECT_EQ(url.ExtraireListeParametres(&parametres), 2);
  EXPECT_EQ(parametres, (std::vector<std::string>{"x=1", "y=2"}));
  std::string texte;
  ASSERT_TRUE(url.TryGetUrlComplete(texte));
  EXPECT_EQ(texte, "https://moi:secret@serveur:8443/a/b?x=1&y=2");
}

TEST(UrlDecomposee, DefaultPortsAndForeignSchemesKeepTheirName) {
  struct Cas {
    const char* texte;
    bool https;
    uint16_t port;
    const char* reconstruit;
  } cas[] = {
      {"http://hote", false, 80, "http://hote"},
      {"HTTPS://hote/", true, 443, "HTTPS://hote/"},
      {"ftp://hote/f.txt", false, 80, "ftp://hote/f.txt"},
      {"http://[::1]:8080/x#frag", false, 8080, "http://[::1]:8080/x#frag"},
  };
  for (const auto& c : cas) {
    TypeUrlDecomposee url;
    ASSERT_TRUE(url.TrySetUrlComplete(c.texte)) << c.texte;
    EXPECT_EQ(url.Https, c.https) << c.texte;
    EXPECT_EQ(url.PortTcp, c.port) << c.texte;
    std::string texte;
    ASSERT_TRUE(url.TryGetUrlComplete(texte));
    EXPECT_EQ(texte, c.reconstruit);
  }
}

TEST(UrlDecomposee, TextsThatAreNotAddressesAreRefused) {
  for (const char* texte :
       {"serveur/chemin", "http://", "http://hote:99999/", "http://hote:8a/", "http:/hote", ""}) {
    TypeUrlDecomposee url;
    EXPECT_FALSE(url.TrySetUrlComplete(texte)) << texte;
    EXPECT_THROW(url.SetUrlComplete(texte), EExceptionWinhttp) << texte;
  }
  TypeUrlDecomposee vide;
  std::string texte = "x";
  EXPECT_FALSE(vide.TryGetUrlComplete(texte));
  EXPECT_EQ(texte, "");
}

TEST(UrlDecomposee, QueryPiecesIncludeEmptyOnes) {
  struct Cas {
    const char* extra;
    std::vector<std::string> attendu;
  } cas[] = {
      {"?a&&b", {"a", "", "b"}}, {"?a#b&c", {"a"}}, {"?", {}}, {"#a&b", {}}, {"", {}},
      {"?&", {"", ""}},
  };
  for (const auto& c : cas) {
    TypeUrlDecomposee url;
    url.ExtraInfo = c.extra;
    std::vector<std::string> parametres = {"ancien"};
    EXPECT_EQ(url.ExtraireListeParametres(&parametres), static_cast<int32_t>(c.attendu.size()));
    EXPECT_EQ(parametres, c.attendu) << c.extra;
    EXPECT_EQ(url.ExtraireListeParametres(nullptr), static_cast<int32_t>(c.attendu.size()));
  }
}

TEST(UrlDecomposee, BasicAuthorisationNeedsALogin) {
  TypeUrlDecomposee url;
  url.MotDePasse = "secret";
  EXPECT_EQ(url.AutentificationBasique(), "");
  url.Identifiant = "moi";
  url.MotDePasse.clear();
  EXPECT_EQ(url.AutentificationBasique(), "Authorization: Basic bW9pOg==");
  url.Identifiant = std::string(60, 'u');
  url.MotDePasse = std::string(60, 'p');
  EXPECT_EQ(url.AutentificationBasique().find('\n'), std::string::npos);
}

TEST(Base64, EncodesTheUtf8BytesWithPadding) {
  struct Cas {
    std::string texte, attendu;
  } cas[] = {
      {"abc", "YWJj"}, {"ab", "YWI="}, {"a", "YQ=="},
      {"", ""},        {"é", "w6k="},  {"\xff\xfe\xfd", "//79"},
  };
  for (const auto& c : cas) EXPECT_EQ(EncoderBase64(c.texte), c.attendu) << c.texte;
}

TEST(Base64, StreamFormBreaksLinesAfterEvery76Characters) {
  TMemoryStream source(std::string(57, 'a'));  // exactly 76 characters
  TMemoryStream destination;
  EncoderFluxBase64(source, destination, true);
  const std::string ligne = EncoderBase64(std::string(57, 'a'));
  ASSERT_EQ(ligne.size(), 76u);
  EXPECT_EQ(destination.Octets(), ligne + "\r\n");

  TMemoryStream longue(std::string(1000, 'z'));
  longue.SetPosition(10);
  TMemoryStream sansSauts;
  EncoderFluxBase64(longue, sansSauts, false);
  EXPECT_EQ(sansSauts.Octets(), EncoderBase64(std::string(990, 'z')));
  TMemoryStream avecSauts;
  longue.SetPosition(10);
  EncoderFluxBase64(longue, avecSauts, true);
  std::string attendu;
  const std::string tout = EncoderBase64(std::string(990, 'z'));
  for (size_t i = 0; i < tout.size(); i += 76) {
    attendu += tout.substr(i, 76);
    if (i + 76 <= tout.size()) attendu += "\r\n";
  }
  EXPECT_EQ(avecSauts.Octets(), attendu);
}

}  // namespace
}  // namespace calvane
