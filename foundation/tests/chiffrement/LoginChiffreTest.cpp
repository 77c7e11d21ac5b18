#include <gtest/gtest.h>

#include <string>

#include "foundation/chiffrement/ChiffrementQuelm.h"
#include "foundation/chiffrement/LoginChiffre.h"
#include "foundation/erreurs/ExceptionsStandard.h"

namespace calvane {
namespace {

template <size_t N>
std::array<uint8_t, N> ValeurV1(std::u16string ATexte, std::array<uint8_t, 4> ACle) {
  std::array<uint8_t, N> valeur{};
  std::copy(ACle.begin(), ACle.end(), valeur.begin());
  for (size_t i = 0; i < ATexte.size() && 4 + 2 * i + 1 < N; ++i) {
    valeur[4 + 2 * i] = static_cast<uint8_t>(ATexte[i]);
    valeur[4 + 2 * i + 1] = static_cast<uint8_t>(ATexte[i] >> 8);
  }
  ChiffrerBuffer(valeur.data() + 4, valeur.data() + 4, N - 4, ACle.data(), 4);
  return valeur;
}

TEST(LoginChiffre, CreatedFromTheTrimmedTextInExactMode) {
  TypeMotDePasseChiffre mdp;
  mdp.Creer("  Secret\t ");
  EXPECT_EQ(mdp.FModeComparaison, 0u);
  EXPECT_EQ(mdp.FValeurChiffree.size(), 20u);
  EXPECT_EQ(mdp.EnClair(), "Secret");
  EXPECT_TRUE(mdp.MemeValeurQue(" Secret "));
  EXPECT_FALSE(mdp.MemeValeurQue("secret"));
}

TEST(LoginChiffre, LoginsAreCreatedIgnoringCase) {
  TypeLoginChiffre login;
  login.Creer(" Dupont ");
  EXPECT_EQ(login.FModeComparaison, 1u);
  // The clear text is the trimmed text as entered; only its normal form is in lower case.
  EXPECT_EQ(login.EnClair(), "Dupont");
  EXPECT_EQ(login.EnClairNormalise(), "dupont");
  EXPECT_TRUE(login.MemeValeurQue("DUPONT"));
}

TEST(LoginChiffre, DecipheredIllFormedTextIsReplacedLikeAnyTextRead) {
  // A peer's envelope whose bytes are not UTF-8: each bad byte reads as U+FFFD.
  const std::string brut = "a\xC3(\xFF";
  TypeMotDePasseChiffre mdp;
  mdp.FValeurChiffree = ChiffrerChaine(brut);
  EXPECT_EQ(mdp.EnClair(), "a\xEF\xBF\xBD(\xEF\xBF\xBD");
  std::string texte;
  EXPECT_TRUE(DechiffrerChaine(mdp.FValeurChiffree, texte));
  EXPECT_EQ(texte, "a\xEF\xBF\xBD(\xEF\xBF\xBD");
  mdp.FModeComparaison = 3;
  EXPECT_EQ(mdp.EnClair(), "a?(?");
  EXPECT_TRUE(mdp.MemeValeurQue("A\xEF\xBF\xBD(\xEF\xBF\xBD"));
  // The raw bytes stay what the envelope holds.
  EXPECT_EQ(DechiffrerOuErreur(mdp.FValeurChiffree),
            std::vector<uint8_t>(brut.begin(), brut.end()));
}

TEST(LoginChiffre, ComparisonsUseTheUnionOfBothModes) {
  TypeLoginChiffre a, b;
  a.Creer("Martin");
  b.Creer("MARTIN");
  a.FModeComparaison = b.FModeComparaison = 0;
  EXPECT_NE(TypeValeurChiffree::Comparer(a, b), 0);
  b.FModeComparaison = 1;
  EXPECT_EQ(TypeValeurChiffree::Comparer(a, b), 0);
  EXPECT_TRUE(a.MemeValeurQue(b));
  EXPECT_NE(TypeLoginChiffre::ComparerPourIndex(a, b, 0), 0);
  // The same envelope is equal without deciphering.
  TypeLoginChiffre copie = a;
  EXPECT_EQ(TypeValeurChiffree::Comparer(a, copie), 0);
}

TEST(LoginChiffre, ClearTextNormalisedByTheMode) {
  TypeLoginChiffre v;
  v.Creer("Élève Noël");
  TypeMotDePasseChiffre mdp;
  mdp.Creer("Élève Noël");
  const struct {
    uint32_t Mode;
    const char* Normalise;
    const char* SensibleAuxAccents;
  } cas[] = {
      {0, "Élève Noël", "Élève Noël"},
      {1, "élève noël", "élève noël"},
      {2, "Élève Noël", "Élève Noël"},
      {3, "eleve noel", "élève noël"},
  };
  for (const auto& c : cas) {
    v.FModeComparaison = c.Mode;
    mdp.FModeComparaison = c.Mode;
    EXPECT_EQ(v.EnClair(), "Élève Noël") << c.Mode;
    EXPECT_EQ(v.EnClairNormalise(), c.Normalise) << c.Mode;
    EXPECT_EQ(v.EnClairNormaliseCasse(), c.SensibleAuxAccents) << c.Mode;
    // A password's clear text is its normal form.
    EXPECT_EQ(mdp.EnClair(), c.Normalise) << c.Mode;
    EXPECT_EQ(mdp.EnClairSensibleAuxAccents(), c.SensibleAuxAccents) << c.Mode;
  }
}

TEST(LoginChiffre, TextFormIsTheEnvelopeInHexThenTheModeLeastSignificantFirst) {
  TypeLoginChiffre v;
  v.Creer("x");
  v.FModeComparaison = 1;
  const std::string texte = v.EnChaine();
  ASSERT_EQ(texte.size(), 2 * 20u + 8);
  EXPECT_EQ(texte.substr(40), "01000000");
  EXPECT_EQ(texte.find_first_not_of("0123456789ABCDEF"), std::string::npos);

  TypeLoginChiffre relu;
  relu.DepuisChaine(texte);
  EXPECT_EQ(relu.FValeurChiffree, v.FValeurChiffree);
  EXPECT_EQ(relu.FModeComparaison, 1u);
  EXPECT_EQ(relu.EnClair(), "x");
}

TEST(LoginChiffre, BadTextFormsAreConversionErrors) {
  TypeLoginChiffre v;
  v.Creer("x");
  const std::string bon = v.EnChaine();
  std::string minuscules = bon;
  minuscules[0] = 'a';
  const std::string cas[] = {"", "0100000", bon.substr(1), minuscules, bon.substr(0, 47) + "G"};
  for (const std::string& texte : cas) {
    TypeLoginChiffre lu;
    EXPECT_THROW(lu.DepuisChaine(texte), EConvertError) << texte;
  }
}

TEST(LoginChiffre, UndecipherableValueRaises) {
  TypeMotDePasseChiffre v;
  v.FValeurChiffree.assign(21, 0);
  EXPECT_THROW(v.EnClair(), Exception);
  TypeMotDePasseChiffre autre;
  autre.Creer("a");
  EXPECT_THROW(TypeValeurChiffree::Comparer(v, autre), Exception);
}

TEST(LoginChiffre, OlderFixedSizeValuesConvertIgnoringCase) {
  const TypeLoginChiffre login =
      TypeLoginChiffre::DepuisV1(ValeurV1<68>(u" Dupont ", {1, 2, 3, 4}));
  EXPECT_EQ(login.FModeComparaison, 1u);
  EXPECT_TRUE(login.MemeValeurQue("DUPONT"));
  EXPECT_EQ(DechiffrerChaineOuErreur(login.FValeurChiffree), "Dupont");

  // A password of 12 characters fills its value: no terminating character.
  const TypeMotDePasseChiffre mdp =
      TypeMotDePasseChiffre::DepuisV1(ValeurV1<28>(u"abcdefghijkl", {9, 9, 9, 9}));
  EXPECT_EQ(DechiffrerChaineOuErreur(mdp.FValeurChiffree), "abcdefghijkl");
  EXPECT_EQ(DechiffrerV1(ValeurV1<28>(u"é", {0, 0, 0, 1}).data(), 28), "é");
}

}  // namespace
}  // namespace calvane
