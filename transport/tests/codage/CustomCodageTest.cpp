/*
 * Checks random string drawing and string verification against exact expectations. The drawing
 * tests repeat the call where the outcome varies and look for properties that must hold for each
 * draw: length, permitted characters, required classes. The last test runs a table of strings
 * through VerifierString and compares both the verdict and each separate finding. No state passes
 * from one test to another.
 */
#include <gtest/gtest.h>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "transport/codage/CustomCodage.h"

namespace calvane {
namespace {

using C = TypePwdChar;
const TypesPwdChar KToutes{C::tcNum, C::tcLet, C::tcMin, C::tcMaj, C::tcSpe};

bool Contient(const std::string& AAlphabet, char ACaractere) {
  return AAlphabet.find(ACaractere) != std::string::npos;
}

TEST(CustomCodageTest, DrawnStringsNeverHoldAmbiguousCharacters) {
  // An empty required set and a filled one are both tried, so the exclusion must hold for freely
  // drawn characters and for those drawn to satisfy a class.
  for (TypesPwdChar requises : {TypesPwdChar(), TypesPwdChar{C::tcMin, C::tcMaj}}) {
    for (int essai = 0; essai < 200; ++essai) {
      std::string chaine;
      TCustomCodage::GetRandomString(12, false, chaine, requises, KToutes);
      ASSERT_EQ(chaine.size(), 12u);
      EXPECT_EQ(chaine.find_first_of("01ilIoOL"), std::string::npos) << chaine;
    }
  }
}

TEST(CustomCodageTest, RequiredClassesAreAllPresent) {
  for (int essai = 0; essai < 300; ++essai) {
    std::string chaine;
    TCustomCodage::GetRandomString(4, false, chaine, {C::tcNum, C::tcSpe}, {C::tcNum, C::tcSpe});
    ASSERT_EQ(chaine.size(), 4u);
    bool chiffre = false, special = false;
    for (char c : chaine) {
      chiffre |= Contient(TCustomCodage::AlphabetTirage(C::tcNum), c);
      special |= Contient(TCustomCodage::AlphabetTirage(C::tcSpe), c);
    }
    EXPECT_TRUE(chiffre && special) << chaine;
  }
}

TEST(CustomCodageTest, WithoutRepetitionEachCharacterOnce) {
  std::string chaine;
  // Eight draws without repetition use up the whole digit alphabet, so the sorted result must be
  // exactly 2 to 9, whatever the order drawn.
  TCustomCodage::GetRandomString(8, true, chaine, {}, {C::tcNum});
  std::string tri = chaine;
  std::sort(tri.begin(), tri.end());
  EXPECT_EQ(tri, "23456789");
}

TEST(CustomCodageTest, LengthBeyondThePoolWithoutRepetitionRaises) {
  std::string chaine;
  EXPECT_THROW(TCustomCodage::GetRandomString(9, true, chaine, {}, {C::tcNum}), Exception);
  // With no permitted class there is nothing to draw from, which raises even though repetition is
  // allowed.
  EXPECT_THROW(TCustomCodage::GetRandomString(3, false, chaine, {}, {}), Exception);
  // With a required class: the other permitted classes fill the length once
  // the required one runs dry; beyond every pool it raises, never shorter.
  for (int32_t essai = 0; essai < 20; ++essai) {
    // Only 8 digits exist, so at least 17 of the 25 characters must come from tcMin.
    TCustomCodage::GetRandomString(25, true, chaine, {C::tcNum}, {C::tcNum, C::tcMin});
    EXPECT_EQ(chaine.size(), 25u);
  }
  EXPECT_THROW(TCustomCodage::GetRandomString(40, true, chaine, {C::tcNum}, {C::tcNum, C::tcMin}),
               Exception);
}

struct TCasVerification {
  const char* Chaine;
  int32_t LongueurMin;
  TypesPwdChar Requises;
  // One limit per class, -1 setting none. In {-1, 1, -1, -1, -1} the second place is tcLet: the
  // two letters of "abé" exceed 1, so tcLet alone is reported.
  TypeOccurences Maximum;
  bool Valide;
  bool Interdit;
  bool Repetition;
  bool TropCourt;
  TypesPwdChar Echecs;
};

TEST(CustomCodageTest, VerificationFindings) {
  const TCasVerification cas[] = {
      {"Abc1!",
       5,
       {C::tcNum, C::tcSpe, C::tcMaj},
       KOccurencesIllimitees,
       true,
       false,
       false,
       false,
       {}},
      {"abc", 5, {}, KOccurencesIllimitees, false, false, false, true, {}},
      {"abca", 0, {}, KOccurencesIllimitees, false, false, true, false, {}},
      {"MoT9", 0, {}, KOccurencesIllimitees, false, true, false, false, {}},
      {"abcd",
       0,
       {C::tcNum, C::tcMin},
       KOccurencesIllimitees,
       false,
       false,
       false,
       false,
       {C::tcNum}},
      // A letter counts for tcLet and tcMin; "é" is special.
      {"abé", 0, {C::tcSpe}, {-1, 1, -1, -1, -1}, false, false, false, false, {C::tcLet}},
      // Without required classes, no class is counted.
      {"abcd", 0, {}, {0, 0, 0, 0, 0}, true, false, false, false, {}},
  };
  for (const TCasVerification& c : cas) {
    // The outputs start at values that most rows do not expect, so a finding left unwritten shows
    // up; echecs must likewise lose its initial tcSpe.
    bool interdit = true, repetition = true, tropCourt = true;
    TypesPwdChar echecs{C::tcSpe};
    // The forbidden word "mot9" catches "MoT9", so that comparison ignores case.
    bool valide =
        TCustomCodage::VerifierString(c.Chaine, c.LongueurMin, interdit, repetition, tropCourt,
                                      echecs, c.Maximum, {"mot9", "x"}, c.Requises, true);
    EXPECT_EQ(valide, c.Valide) << c.Chaine;
    EXPECT_EQ(interdit, c.Interdit) << c.Chaine;
    EXPECT_EQ(repetition, c.Repetition) << c.Chaine;
    EXPECT_EQ(tropCourt, c.TropCourt) << c.Chaine;
    EXPECT_TRUE(echecs == c.Echecs) << c.Chaine;
  }
}

}  // namespace
}  // namespace calvane
