/*
 * Checks the tokens exchanged with calendars and gadgets: fixed-size enciphered numbers, and text
 * spread with padding characters before it goes through a cipher. Number tokens are made and read
 * back with the real cipher, while gadget data goes through a readable fake so that the spreading
 * can be seen. Refusals are compared by message, because the wording tells at which stage a token
 * was turned down.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "http/cryptage/HttpCryptage.h"

namespace calvane {
namespace {

// A fixed key, so that the token can be compared with a constant.
constexpr TGUID KCle = TGUID::Depuis("{00112233-4455-6677-8899-AABBCCDDEEFF}");

// A stand-in for the web cipher: brackets around the text, the key in front.
class TCryptageEssai : public TCryptageInternetAbstrait {
 public:
  std::string FluxCrypteString(const std::string& ATexte, const std::string& ACle) const override {
    return ACle + "[" + ATexte + "]";
  }
  std::string TryFluxDecrypteString(const std::string& ATexte,
                                    const std::string& ACle) const override {
    // Counted before any test of the text, so that zero proves the cipher was not reached. The
    // counter is mutable because the method is const.
    ++Appels;
    // The prefix test comes first: it fails on an empty text, so back() is not called on one.
    if (ATexte.rfind(ACle + "[", 0) != 0 || ATexte.back() != ']') return {};
    // Takes off the key and both brackets: "K[ab]" with key "K" gives substr(2, 2), which is "ab".
    return ATexte.substr(ACle.size() + 1, ATexte.size() - ACle.size() - 2);
  }
  mutable int Appels = 0;
};

// Runs the action and returns the message of the Exception it throws. An exception of another
// family passes through and fails the test.
std::string Message(auto AAction) {
  try {
    AAction();
  } catch (const Exception& e) {
    return e.Message();
  }
  return "pas d'exception";
}

TEST(HttpCryptage, CalendarTokenIsAesOfFourteenAndTwoDigits) {
  // Fourteen digits for 12 and two for 3 make 16 characters, exactly one AES block, hence 32
  // hexadecimal digits.
  std::string jeton = THttpCryptage::ChiffrementIcal(12, 3, KCle);
  // AES-128-ECB of "0000000000001203" under the key's record bytes.
  EXPECT_EQ(jeton, "59A36522DC5F33D7F25B063B55D6BC78");
  int64_t numero = 0;
  uint8_t genre = 0;
  // The same token in lower case: reading accepts both cases.
  THttpCryptage::DeChiffrementICal("59a36522dc5f33d7f25b063b55d6bc78", KCle, numero, genre);
  EXPECT_EQ(numero, 12);
  EXPECT_EQ(genre, 3);
}

TEST(HttpCryptage, CalendarTokenRefusals) {
  // No characters, one too few and one too many: a length other than 32 is refused with its own
  // message.
  for (size_t longueur : {0u, 31u, 33u}) {
    EXPECT_EQ(Message([&] {
                int64_t n;
                uint8_t g;
                THttpCryptage::DeChiffrementICal(std::string(longueur, 'A'), KCle, n, g);
              }),
              "Erreur de déchiffrement ICAL")
        << longueur;
  }
  int64_t n = 0;
  uint8_t g = 0;
  // The length is right but "G" is not a hexadecimal digit, so the conversion fails.
  EXPECT_THROW(THttpCryptage::DeChiffrementICal(std::string(31, 'A') + "G", KCle, n, g),
               EConvertError);
  // Deciphers to bytes that are not digits: the error names none of them, for whoever sent the
  // token sees the error.
  EXPECT_THROW(THttpCryptage::DeChiffrementICal(std::string(32, 'A'), KCle, n, g), EConvertError);
  std::string jeton = THttpCryptage::ChiffrementIcal(12, 3, KCle);
  // The token is a single block, so changing one digit at the start, middle or end scrambles the
  // whole text, and the message is the same for each position.
  for (size_t position : {0u, 17u, 31u}) {
    std::string altere = jeton;
    // Picks a digit that surely differs from the present one.
    altere[position] = altere[position] == '0' ? '1' : '0';
    EXPECT_EQ(Message([&] { THttpCryptage::DeChiffrementICal(altere, KCle, n, g); }),
              "Le texte déchiffré n'est pas une valeur entière correcte")
        << position;
  }
}

TEST(HttpCryptage, GadgetParameterRoundTripsWithinTheRun) {
  for (int64_t numero : {0LL, 7LL, 1234567890123456LL}) {
    std::string parametre = THttpCryptage::EncrypterParametreGadget(numero);
    ASSERT_EQ(parametre.size(), 32u);
    EXPECT_EQ(THttpCryptage::DecrypterParametreGadget(parametre), numero);
  }
  // More than 16 digits: only the first 16 characters are kept.
  EXPECT_EQ(THttpCryptage::DecrypterParametreGadget(
                THttpCryptage::EncrypterParametreGadget(12345678901234567LL)),
            1234567890123456LL);
  EXPECT_EQ(Message([] { THttpCryptage::DecrypterParametreGadget("ABC"); }),
            "Erreur de déchiffrement");
}

TEST(HttpCryptage, PaddingInterleavedAndRemoved) {
  // A padding character follows each text character, and the padding starts again when used up: X,
  // Y, then X.
  EXPECT_EQ(THttpCryptage::AjouterAleas("abc", "XY"), "aXbYcX");
  EXPECT_EQ(THttpCryptage::AjouterAleas("abc", ""), "abc");
  std::string aleas, sortie;
  // With an empty aleas the padding is learnt from the first 2 pairs and returned; the third pair
  // must then repeat its start.
  EXPECT_TRUE(THttpCryptage::SupprimerAleas("aXbYcX", 2, aleas, sortie));
  EXPECT_EQ(sortie, "abc");
  EXPECT_EQ(aleas, "XY");
  // A padding given by the caller is checked instead. The second pair holds Y where Z is expected,
  // so reading stops with "ab" already in sortie.
  aleas = "XZ";
  EXPECT_FALSE(THttpCryptage::SupprimerAleas("aXbYcX", 2, aleas, sortie));
  EXPECT_EQ(sortie, "ab");
  aleas.clear();
  // A padding length of 0 is refused.
  EXPECT_FALSE(THttpCryptage::SupprimerAleas("aXbYcX", 0, aleas, sortie));
  aleas.clear();
  // Lengths count characters, not bytes: "ü1" is 2 characters but 3 bytes in UTF-8.
  EXPECT_TRUE(
      THttpCryptage::SupprimerAleas(THttpCryptage::AjouterAleas("élève", "ü1"), 2, aleas, sortie));
  EXPECT_EQ(sortie, "élève");
  EXPECT_EQ(aleas, "ü1");
}

TEST(HttpCryptage, GadgetDataSpreadWithAlphabetLetters) {
  TCryptageEssai cryptage;
  std::string chiffre = THttpCryptage::EncrypterDonneesGadget("élan", "K", cryptage);
  ASSERT_EQ(chiffre.rfind("K[", 0), 0u);
  std::string etale = cryptage.TryFluxDecrypteString(chiffre, "K");
  // "élan" takes 5 bytes for 4 characters, and one letter follows each character, giving 9 bytes.
  ASSERT_EQ(etale.size(), std::string("élan").size() + 4);
  for (size_t i : {2u, 4u, 6u, 8u})  // after "é" (two bytes), "l", "a", "n"
    EXPECT_NE(THttpCryptage::KAlphabetAleas.find(etale[i]), std::string::npos) << i;
}

TEST(HttpCryptage, GadgetDataLengthGate) {
  TCryptageEssai cryptage;
  for (size_t longueur : {0u, 32u, 40u}) {
    EXPECT_EQ(THttpCryptage::DecrypterDonneesGadget(std::string(longueur, 'x'), "K", cryptage), "");
  }
  EXPECT_EQ(cryptage.Appels, 0);
  // 48 characters: deciphered, the odd positions kept, a last odd character dropped.
  std::string jeton = "K[" + std::string("a1b2c3d4e5f6g7h8i9j0k1l2m3n4o5p6q7r8s9t0u1v2w") + "]";
  // The key and opening bracket take 2, the spread text 45 and the closing bracket 1. The 45 hold
  // 22 pairs and a lone "w", which is lost.
  ASSERT_EQ(jeton.size(), 48u);
  EXPECT_EQ(THttpCryptage::DecrypterDonneesGadget(jeton, "K", cryptage), "abcdefghijklmnopqrstuv");
  // Long enough to reach the cipher, but the fake cannot read it and returns an empty text, which
  // comes out unchanged.
  EXPECT_EQ(THttpCryptage::DecrypterDonneesGadget(std::string(48, 'z'), "K", cryptage), "");
}

}  // namespace
}  // namespace calvane
