/*
 * Checks the store of login tokens against a clock moved by hand: the form of the random texts,
 * expiry, lookup by exact text, single use and invalidation. CreerJetonEssai makes a token for
 * user 17 and leaves its two texts in the fixture, so a test reads them only after calling it.
 */
#include <gtest/gtest.h>

#include <set>

#include "sessions/authentification/GestionJetonConnexionUtilisateur.h"
#include "sessions/tests/SessionsEssai.h"

namespace calvane {
namespace {

class JetonsConnexionTest : public ::testing::Test {
 protected:
  // CreerJeton hands back the two texts but no row number, so the number is found by comparing the
  // authentication text of rows 1 to 64. A result of 0 means that none matched.
  uint32_t CreerJetonEssai(bool ASeulementPourIdentification = false) {
    TypeJetonconnexionUtilisateur description;
    description.NumeroUtilisateur = 17;
    description.SeulementPourIdentification = ASeulementPourIdentification;
    EXPECT_TRUE(FJetons->CreerJeton(description, FIdentification, FAuthentification));
    uint32_t numero = 0;
    for (uint32_t n = 1; n <= 64 && numero == 0; ++n)
      if (FJetons->GetJetonAuthentification(n) == FAuthentification) numero = n;
    return numero;
  }

  // Declared before FJetons because members are initialised in this order and the store receives
  // the clock.
  THorlogeEssai FHorloge;
  TRef<TGestionJetonconnexionUtilisateur> FJetons =
      Creer<TGestionJetonconnexionUtilisateur>(FHorloge);
  std::string FIdentification;
  std::string FAuthentification;
};

TEST_F(JetonsConnexionTest, TextsAreSixteenCharactersOfTheTokenAlphabet) {
  std::set<std::string> vus;
  for (int i = 0; i < 200; ++i) {
    std::string texte = TGestionJetonconnexionUtilisateur::TexteAleatoireJeton();
    ASSERT_EQ(texte.size(), 16u);
    EXPECT_EQ(texte.find_first_of("01iloILO"), std::string::npos) << texte;
    for (char c : texte) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)));
    vus.insert(texte);
  }
  EXPECT_EQ(vus.size(), 200u);
}

TEST_F(JetonsConnexionTest, ATokenLivesUnderItsLifetime) {
  const uint32_t numero = CreerJetonEssai();
  ASSERT_NE(numero, 0u);
  // 119 s is still within the token's life and 119 + 2 = 121 s is past it, so the limit lies
  // between the two.
  FHorloge.Avancer(119);
  EXPECT_TRUE(FJetons->EstJetonValide(numero));
  EXPECT_EQ(FJetons->NumeroUtilisateurDuJeton(numero), 17u);
  FHorloge.Avancer(2);
  EXPECT_FALSE(FJetons->EstJetonValide(numero));
  EXPECT_NE(FJetons->GetJetonAuthentification(numero), FAuthentification);
  TypeJetonconnexionUtilisateur jeton;
  uint32_t lu = 0;
  EXPECT_FALSE(FJetons->VerifierJeton(FIdentification, jeton, lu));
  EXPECT_EQ(FJetons->NombreJetons(), 0u);
}

TEST_F(JetonsConnexionTest, TokensAreFoundOnlyByTheirExactTextAndConsumedOnce) {
  const uint32_t numero = CreerJetonEssai();
  std::string autreCasse = FIdentification;
  for (char& c : autreCasse)
    c = std::isupper(static_cast<unsigned char>(c)) ? std::tolower(c) : std::toupper(c);
  // A text made only of digits has no case to swap and would equal the original, which is rightly
  // found.
  if (autreCasse != FIdentification) {
    EXPECT_FALSE(FJetons->EstJetonIdentificationValide(autreCasse));
  }
  EXPECT_TRUE(FJetons->EstJetonIdentificationValide(FIdentification));
  TypeMrvJetonConnexionUtilisateur court;
  uint32_t lu = 0;
  EXPECT_TRUE(FJetons->VerifierJetonEspace(FIdentification, court, lu));
  EXPECT_EQ(lu, numero);
  EXPECT_EQ(court.Authentifiant, FAuthentification);
  // Consumption goes by the authentication text, not by the identification text used for the check
  // above.
  EXPECT_TRUE(FJetons->ConsommerJetonEspace(FAuthentification));
  EXPECT_FALSE(FJetons->ConsommerJetonEspace(FAuthentification));
  EXPECT_FALSE(FJetons->EstJetonValide(numero));
}

TEST_F(JetonsConnexionTest, AnIdentificationOnlyTokenServesOneCheck) {
  CreerJetonEssai(true);
  TypeJetonconnexionUtilisateur jeton;
  uint32_t lu = 0;
  EXPECT_TRUE(FJetons->VerifierJeton(FIdentification, jeton, lu));
  EXPECT_EQ(jeton.NumeroUtilisateur, 17u);
  EXPECT_FALSE(FJetons->VerifierJeton(FIdentification, jeton, lu));
  // The failed check resets its output: the 17 left by the first check is gone.
  EXPECT_EQ(jeton.NumeroUtilisateur, 0u);
}

TEST_F(JetonsConnexionTest, AnInvalidatedIdentificationNoLongerOpensThePage) {
  const uint32_t numero = CreerJetonEssai();
  EXPECT_TRUE(FJetons->InvaliderIdentifiant(numero));
  EXPECT_FALSE(FJetons->EstJetonIdentificationValide(FIdentification));
  // The token still keys the challenge until consumed.
  EXPECT_EQ(FJetons->GetJetonAuthentification(numero), FAuthentification);
}

}  // namespace
}  // namespace calvane
