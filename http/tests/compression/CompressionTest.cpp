/*
 * Checks how a reply body is compressed according to the client's Accept-Encoding header. The
 * manager picks a coding from its registered compressors and reports success, whether it
 * compressed, and the format name. It takes a stream, shared bytes or a file stream; the last two
 * keep compressed forms for reuse within TailleMaxFormes, and CompressionsPartages counts the real
 * compressions. The compressor itself is tested last, for round trips, damaged input and its
 * output limit.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "http/compression/CompresseurHttp.h"
#include "http/compression/GestionnaireCompresseursHttp.h"
#include "http/tests/EchangeEssai.h"
#include "platform/compression/Deflate.h"

namespace calvane {
namespace {

// One negotiation case. Reussi is false when the client accepts no form that can be sent, and
// Format is then not looked at.
struct TCasCompression {
  const char* Nom;
  const char* AcceptEncoding;
  const char* UserAgent;
  bool Actif;
  bool Reussi;
  const char* Format;  // empty: sent unchanged
};

class GestionnaireCompresseursTest : public ::testing::TestWithParam<TCasCompression> {};

TEST_P(GestionnaireCompresseursTest, ChoosesTheCodingTheClientAccepts) {
  const TCasCompression& cas = GetParam();
  TGestionnaireCompresseursHttp gestionnaire;
  // Deflate is the only coding registered, so a client that accepts gzip alone gets the body
  // unchanged.
  gestionnaire.AjouterCompresseur(Creer<TZCompresseurHttp>());
  gestionnaire.Actif = cas.Actif;
  TRequeteEssai requete;
  requete.Entetes = {{"Accept-Encoding", cas.AcceptEncoding}, {"User-Agent", cas.UserAgent}};
  TRef<TEchangeConnexionHttp> echange = EchangeEssai(requete);
  std::string corps(5000, 'a');
  TMemoryStream entree(corps);
  std::unique_ptr<TMemoryStream> sortie;
  // The outputs start with values that the unchanged cases must overwrite, so a call that forgot
  // to set them would fail.
  bool compresse = true;
  std::string format = "?";
  bool reussi = gestionnaire.CompresserStream(entree, sortie, compresse, format, *echange);
  // The output stream exists even when the negotiation fails.
  ASSERT_TRUE(sortie);
  EXPECT_EQ(reussi, cas.Reussi);
  if (!reussi) return;
  EXPECT_EQ(format, cas.Format);
  EXPECT_EQ(compresse, !std::string(cas.Format).empty());
  std::string octets(sortie->Octets());
  if (compresse)
    EXPECT_EQ(InflateBrut(octets, 1 << 20), corps);
  else
    EXPECT_EQ(octets, corps);
  // Shared bytes (a file kept in memory) get the same coding and the same bytes.
  auto partages = std::make_shared<const std::string>(corps);
  std::shared_ptr<const std::string> sortiePartagee;
  // Starts as the opposite of the expected value, to prove that the call sets it.
  bool compressePartage = !compresse;
  std::string formatPartage = "?";
  ASSERT_TRUE(gestionnaire.CompresserPartages(partages, sortiePartagee, compressePartage,
                                              formatPartage, *echange));
  EXPECT_EQ(compressePartage, compresse);
  EXPECT_EQ(formatPartage, format);
  ASSERT_TRUE(sortiePartagee);
  EXPECT_EQ(*sortiePartagee, octets);
  // Unchanged bytes come back as the very same object, without a copy.
  if (!compresse) EXPECT_EQ(sortiePartagee, partages);
}

// Identity is acceptable unless the client excludes it, so "gzip" succeeds unchanged while
// "identity;q=0" alone fails. Old MSIE and Safari get plain bytes although they announce deflate.
// A weight of 0.3 loses to identity's implied 1, and "*" allows deflate. With compression inactive
// only identity is left, so excluding it fails even though deflate is accepted.
INSTANTIATE_TEST_SUITE_P(
    Cas, GestionnaireCompresseursTest,
    ::testing::Values(
        TCasCompression{"GzipDeflate", "gzip, deflate", "", true, true, "deflate"},
        TCasCompression{"GzipSeul", "gzip", "", true, true, ""},
        TCasCompression{"AncienIE", "deflate", "Mozilla/4.0 (compatible; MSIE 6.0)", true, true,
                        ""},
        TCasCompression{"AncienSafari", "deflate", "Safari Version/4.0", true, true, ""},
        TCasCompression{"IdentiteExclue", "identity;q=0", "", true, false, ""},
        TCasCompression{"IdentitePreferee", "deflate;q=0.3, identity", "", true, true, ""},
        TCasCompression{"Joker", "*", "", true, true, "deflate"},
        TCasCompression{"InactifJoker", "*", "", false, true, ""},
        TCasCompression{"InactifDeflate", "deflate", "", false, true, ""},
        TCasCompression{"InactifSansIdentite", "deflate, identity;q=0", "", false, false, ""}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

TEST(GestionnaireCompresseursTest, EmptyStreamIsNotCompressed) {
  TGestionnaireCompresseursHttp gestionnaire;
  gestionnaire.AjouterCompresseur(Creer<TZCompresseurHttp>());
  gestionnaire.Actif = true;
  TRequeteEssai requete;
  requete.Entetes = {{"Accept-Encoding", "deflate"}};
  // The client accepts deflate and compression is active, so only the empty body explains the
  // unchanged result.
  TMemoryStream entree;
  std::unique_ptr<TMemoryStream> sortie;
  bool compresse = true;
  std::string format;
  EXPECT_TRUE(
      gestionnaire.CompresserStream(entree, sortie, compresse, format, *EchangeEssai(requete)));
  EXPECT_FALSE(compresse);
  EXPECT_EQ(sortie->Size(), 0);
}

TEST(GestionnaireCompresseursTest, SharedBytesAreCompressedOncePerCodingWhileTheyLive) {
  TGestionnaireCompresseursHttp gestionnaire;
  gestionnaire.AjouterCompresseur(Creer<TZCompresseurHttp>());
  gestionnaire.Actif = true;
  TRequeteEssai deflate, identite, refus;
  deflate.Entetes = {{"Accept-Encoding", "deflate"}};
  identite.Entetes = {{"Accept-Encoding", "identity"}};
  refus.Entetes = {{"Accept-Encoding", "identity;q=0"}};
  // Returns the pointer itself, so the checks below can tell a reused form from an equal one made
  // again.
  auto envoyer = [&](const std::shared_ptr<const std::string>& AOctets,
                     const TRequeteEssai& ARequete, bool& AReussi) {
    std::shared_ptr<const std::string> sortie;
    bool compresse = false;
    std::string format;
    AReussi = gestionnaire.CompresserPartages(AOctets, sortie, compresse, format,
                                              *EchangeEssai(ARequete));
    return sortie;
  };
  bool reussi = false;
  auto fichier = std::make_shared<const std::string>(std::string(4000, 'a') + "fin");
  std::shared_ptr<const std::string> premiere = envoyer(fichier, deflate, reussi);
  ASSERT_TRUE(reussi && premiere);
  EXPECT_EQ(InflateBrut(*premiere, 1 << 20), *fichier);
  // Same pointer as before: the kept form was sent, not a new one.
  EXPECT_EQ(envoyer(fichier, deflate, reussi), premiere);
  EXPECT_EQ(envoyer(fichier, identite, reussi), fichier);
  // A refusal leaves the output null, and neither it nor the identity reply adds to the count,
  // which stays at 1.
  EXPECT_FALSE(envoyer(fichier, refus, reussi));
  EXPECT_FALSE(reussi);
  EXPECT_EQ(gestionnaire.CompressionsPartages(), 1U);

  // The file read again is other bytes: compressed again, never answered with the old form,
  // also when the new bytes take the place of the freed ones.
  for (int tour = 0; tour < 3; ++tour) {
    // Freeing the old bytes first lets the allocator hand out the same address again. A cache that
    // trusted the address alone would then answer with the former content; three rounds make such
    // reuse likelier.
    fichier.reset();
    fichier = std::make_shared<const std::string>(std::string(4000, 'b') + std::to_string(tour));
    std::shared_ptr<const std::string> nouvelle = envoyer(fichier, deflate, reussi);
    ASSERT_TRUE(reussi && nouvelle);
    EXPECT_EQ(InflateBrut(*nouvelle, 1 << 20), *fichier) << tour;
  }
  // One compression from before plus one for each of the three rounds.
  EXPECT_EQ(gestionnaire.CompressionsPartages(), 4U);

  // Beyond its bound the cache lets the least recently sent forms go.
  gestionnaire.TailleMaxFormes = premiere->size() + 1;
  auto autre = std::make_shared<const std::string>(std::string(4000, 'c'));
  envoyer(autre, deflate, reussi);
  envoyer(fichier, deflate, reussi);
  EXPECT_EQ(gestionnaire.CompressionsPartages(), 6U);
}

// A published file comes as a stream of its own at each request: bytes equal to bytes sent
// before are compressed once, other bytes apart, within the same bound.
TEST(GestionnaireCompresseursTest, FileBytesMadeAgainAreRecognisedAsSentBefore) {
  TGestionnaireCompresseursHttp gestionnaire;
  gestionnaire.AjouterCompresseur(Creer<TZCompresseurHttp>());
  gestionnaire.Actif = true;
  TRequeteEssai deflate, identite;
  deflate.Entetes = {{"Accept-Encoding", "deflate"}};
  identite.Entetes = {{"Accept-Encoding", "identity"}};
  // Each call wraps the bytes in a new stream, so only their content can show that they were sent
  // before.
  auto envoyer = [&](const std::string& AOctets, const TRequeteEssai& ARequete) {
    TMemoryStream flux(AOctets);
    std::shared_ptr<const std::string> sortie;
    bool compresse = false;
    std::string format;
    EXPECT_TRUE(
        gestionnaire.CompresserFichier(flux, sortie, compresse, format, *EchangeEssai(ARequete)));
    // Compares addresses to know which request was passed: only the deflate one may be compressed.
    EXPECT_EQ(compresse, &ARequete == &deflate);
    return sortie;
  };
  // Both scripts have the same length and differ in two characters, so a match on length alone
  // would return the wrong one.
  const std::string script = "function f() { return 1; }" + std::string(3000, ' ');
  const std::string autre = "function g() { return 2; }" + std::string(3000, ' ');
  std::shared_ptr<const std::string> compresse = envoyer(script, deflate);
  EXPECT_EQ(InflateBrut(*compresse, 1 << 20), script);
  EXPECT_EQ(envoyer(script, deflate), compresse);
  EXPECT_EQ(*envoyer(script, identite), script);
  EXPECT_EQ(InflateBrut(*envoyer(autre, deflate), 1 << 20), autre);
  // One compression for each script; the repeat and the identity reply add none.
  EXPECT_EQ(gestionnaire.CompressionsPartages(), 2U);

  // Bytes beyond the bound are sent all the same, each time compressed again.
  gestionnaire.TailleMaxFormes = 100;
  EXPECT_EQ(InflateBrut(*envoyer(script + "x", deflate), 1 << 20), script + "x");
  EXPECT_EQ(InflateBrut(*envoyer(script + "x", deflate), 1 << 20), script + "x");
  // Both sends of the oversized script were compressed, which takes the count from 2 to 4.
  EXPECT_EQ(gestionnaire.CompressionsPartages(), 4U);
}

TEST(ZCompresseurTest, RawDeflateRoundTripsAndRefusesDamage) {
  TRef<TZCompresseurHttp> compresseur = Creer<TZCompresseurHttp>();
  std::string octets = "Bonjour, bonjour, bonjour !";
  std::string original = octets;
  // Works in place: the string holds the compressed bytes afterwards, and Decompresser puts the
  // text back in it.
  compresseur->Compresser(octets);
  // A raw stream: no zlib header (0x78) in front.
  ASSERT_FALSE(octets.empty());
  EXPECT_NE(static_cast<unsigned char>(octets[0]), 0x78);
  compresseur->Decompresser(octets);
  EXPECT_EQ(octets, original);
  // The low bits of 0xff announce a block of type 3, which deflate reserves, so decoding must fail
  // at the first byte.
  std::string abime = "\xff\xff\xff";
  EXPECT_THROW(compresseur->Decompresser(abime), ECompressionHttp);
  // Empty input must survive the round trip too.
  std::string vide;
  compresseur->Compresser(vide);
  compresseur->Decompresser(vide);
  EXPECT_EQ(vide, "");
}

TEST(ZCompresseurTest, InflateStopsAtItsLimit) {
  TRef<TZCompresseurHttp> compresseur = Creer<TZCompresseurHttp>();
  // One mebibyte of zeros shrinks to under 5000 bytes, so the compressed size says little about
  // the memory needed. Going past the limit of 1000 output bytes raises instead of returning a
  // truncated text.
  std::string bombe(1 << 20, '\0');
  compresseur->Compresser(bombe);
  EXPECT_LT(bombe.size(), 5000u);
  EXPECT_THROW(compresseur->Decompresser(bombe, 1000), ECompressionHttp);
}

}  // namespace
}  // namespace calvane
