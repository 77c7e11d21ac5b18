/*
 * Checks the block format that client and server use for enciphered bytes, and the exception
 * raised when an operation on it fails. The cipher object is built from a key text or from login
 * and password envelopes, and static size functions tell a caller what buffers to provide. A
 * separate test codec computes the same keys and blocks, so a mistake made alike in enciphering
 * and deciphering still shows.
 */
#include <gtest/gtest.h>

#include "transport/chiffrement/ChiffreurClientServeur.h"
#include "transport/chiffrement/ExceptionChiffrement.h"
#include "transport/tests/CodecIndependant.h"

namespace calvane {
namespace {

using essai::Octets;

// A block is a 40-byte header plus the text padded to a multiple of 16, with 16 whole bytes added
// when the text already ends on one. So 15 bytes give 40 + 16 = 56, 16 give 40 + 32 = 72, and 100
// give 40 + 112 = 152.
TEST(ChiffreurClientServeur, BlockSizesPadTheTextAndAddTheHeader) {
  const struct {
    uint32_t FClair, FBloc;
  } cas[] = {{0, 56}, {1, 56}, {15, 56}, {16, 72}, {17, 72}, {100, 152}};
  for (const auto& c : cas) {
    EXPECT_EQ(TChiffreurClientServeur::TailleApresChiffrement(c.FClair), c.FBloc) << c.FClair;
    const Octets bloc = TChiffreurClientServeur("cle").Chiffrer(Octets(c.FClair, 7));
    ASSERT_EQ(bloc.size(), c.FBloc);
    EXPECT_EQ(TChiffreurClientServeur::TailleApresDechiffrement(bloc.data(), bloc.size()),
              c.FClair);
  }
}

TEST(ChiffreurClientServeur, KeyTextsUseTheSharedMarkers) {
  // These characters are shared with the data server: the bytes must not change.
  EXPECT_EQ(TChiffreurClientServeur::TexteCleLogins("Jean", "ÉCOLE Été"), "~jean|ecole ete~");
  // Logins lose their case and accents in the key text, while passwords keep their case.
  EXPECT_EQ(TChiffreurClientServeur::TexteCleLoginsMotsDePasse("jean", "Secret", "ecole", "Pwd"),
            "~jean:Secret|ecole:Pwd~");
  // The key is the MD5 digest of the text's bytes.
  const TChiffreurAES128::TypeCle cle = TChiffreurClientServeur("~a|b~").GetCle();
  EXPECT_EQ(Octets(cle.begin(), cle.end()), essai::CleDe("~a|b~"));
}

TEST(ChiffreurClientServeur, LoginKeysComeFromTheNormalisedClearTexts) {
  TypeLoginChiffre login, etendu;
  login.Creer("Jean");
  etendu.Creer("École");
  TypeMotDePasseChiffre motDePasse, motDePasseEtendu;
  motDePasse.Creer("Secret");
  motDePasseEtendu.Creer("PwD");
  // The envelopes get different comparison modes, yet both logins enter the key in lower case and
  // without accents.
  login.FModeComparaison = 1;
  etendu.FModeComparaison = 3;
  EXPECT_EQ(TChiffreurClientServeur(login, etendu).GetCle(),
            TChiffreurClientServeur("~jean|ecole~").GetCle());
  EXPECT_EQ(TChiffreurClientServeur(login, motDePasse, etendu, motDePasseEtendu).GetCle(),
            TChiffreurClientServeur("~jean:Secret|ecole:PwD~").GetCle());
}

TEST(ChiffreurClientServeur, BlocksMatchAnIndependentCodecBothWays) {
  const Octets clair = {'b', 'o', 'n', 'j', 'o', 'u', 'r', 0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  const Octets bloc = TChiffreurClientServeur("session").Chiffrer(clair);
  EXPECT_EQ(essai::DechiffrerBloc("session", bloc), clair);

  Octets retour;
  ASSERT_TRUE(TChiffreurClientServeur("session").TryDechiffrer(
      essai::ChiffrerBloc("session", clair), retour));
  EXPECT_EQ(retour, clair);
}

TEST(ChiffreurClientServeur, WrongKeyOrDamagedBlockAnswersFalseAndWritesNothing) {
  const Octets clair(33, 0x5a);
  const Octets bloc = TChiffreurClientServeur("juste").Chiffrer(clair);
  // The output starts filled with 0xee so that a partial write before the refusal would show.
  Octets sortie(33, 0xee);
  EXPECT_FALSE(
      TChiffreurClientServeur("fausse").TryDechiffrer(bloc.data(), bloc.size(), 33, sortie.data()));
  EXPECT_EQ(sortie, Octets(33, 0xee));
  Octets abime = bloc;
  abime[20] ^= 1;  // the digest
  EXPECT_FALSE(TChiffreurClientServeur("juste").TryDechiffrer(abime.data(), abime.size(), 33,
                                                              sortie.data()));
  EXPECT_EQ(sortie, Octets(33, 0xee));
}

TEST(ChiffreurClientServeur, SizeFieldsThatDisagreeRaise) {
  const Octets bloc = TChiffreurClientServeur("k").Chiffrer(Octets(16, 1));
  Octets total = bloc, clair = bloc;
  // Both edits fall in the last 8 bytes of the 40-byte header, where the sizes are.
  total[32] += 16;
  clair[36] = 40;
  // 39 bytes is one short of a header. The last case cuts a 72-byte block to 56 while its fields
  // still describe 72.
  const Octets cas[] = {Octets(39, 0), total, clair, Octets(bloc.begin(), bloc.end() - 16)};
  for (const Octets& c : cas) {
    EXPECT_THROW(TChiffreurClientServeur::TailleApresDechiffrement(c.data(), c.size()),
                 EExceptionChiffrement);
    Octets sortie;
    EXPECT_FALSE(TChiffreurClientServeur("k").TryDechiffrer(c, sortie));
  }
  // A caller's wrong sizes raise rather than answer.
  Octets sortie(15);
  EXPECT_THROW(
      TChiffreurClientServeur("k").TryDechiffrer(bloc.data(), bloc.size(), 15, sortie.data()),
      EExceptionChiffrement);
  // 15 bytes of text need a 56-byte block, so a 50-byte output is refused.
  Octets petit(50);
  try {
    TChiffreurClientServeur("k").Chiffrer(sortie.data(), 15, 50, petit.data());
    ADD_FAILURE();
  } catch (const EExceptionChiffrement& erreur) {
    EXPECT_EQ(erreur.Message(), "Échec de l'opération de chiffrement");
  }
}

TEST(ExceptionChiffrement, NamesASystemCodeInHexadecimal) {
  EXPECT_EQ(EExceptionChiffrement(0x8009000b, "Clé non valide").Message(),
            "Échec de l'opération de chiffrement (0x8009000b) : Clé non valide");
}

}  // namespace
}  // namespace calvane
