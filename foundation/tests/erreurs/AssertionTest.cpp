/*
 * Exercises the assertion macros and the replaceable handler behind them. A recording handler
 * installs itself for a scope and keeps what each failed check delivers, so tests can compare
 * text, file, line and address. With no handler installed, a failure ends the process, which is
 * observed through death tests. Handlers nest, and scopes must unwind in reverse order for the
 * previous one to come back correctly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/erreurs/Assertion.h"

namespace calvane {
namespace {

// Keeps what it is handed; installed for the test's scope, the previous handler put back.
class TAssertionsRecues final : public TGestionnaireAssertion {
 public:
  struct TRecue {
    std::string Message;
    std::string Fichier;
    int32_t Ligne;
    const void* Adresse;
  };
  // The replaced handler is returned by the installing call itself, so FPrecedent needs no
  // separate query.
  TAssertionsRecues() : FPrecedent(DefinirGestionnaireAssertion(this)) {}
  ~TAssertionsRecues() { DefinirGestionnaireAssertion(FPrecedent); }
  void TraiterAssertion(const TAssertionEchouee& AAssertion) override {
    FRecues.push_back({std::string(AAssertion.Message), std::string(AAssertion.Fichier),
                       AAssertion.Ligne, AAssertion.Adresse});
  }
  TGestionnaireAssertion* FPrecedent;
  std::vector<TRecue> FRecues;
};

#ifndef NDEBUG
TEST(Assertion, AFailedCheckReachesTheHandlerWithItsPlaceAndOneAddressPerCheck) {
  TAssertionsRecues recues;
  int evaluations = 0;
  const auto verifier = [&evaluations](int AValeur) {
    // The inner parentheses keep the comma from splitting the macro argument, and they reappear in
    // the expected message. The lambda is one check site however often it is called, hence one
    // line and one address.
    CALVANE_ASSERT((++evaluations, AValeur > 0));
  };
  verifier(1);
  EXPECT_TRUE(recues.FRecues.empty());
  verifier(0);
  verifier(-1);
  // Must stay directly above the check, since the expected line is computed as the one after this.
  const int32_t ligneMessage = __LINE__ + 1;
  CALVANE_ASSERT_MSG(evaluations == 0, "Echec de l'assertion");
  EXPECT_EQ(evaluations, 3);  // the condition once per check
  ASSERT_EQ(recues.FRecues.size(), 3u);
  EXPECT_EQ(recues.FRecues[0].Message, "(++evaluations, AValeur > 0)");
  EXPECT_NE(recues.FRecues[0].Fichier.find("AssertionTest.cpp"), std::string::npos);
  EXPECT_EQ(recues.FRecues[0].Ligne, recues.FRecues[1].Ligne);
  // The same check twice: one address; another check: another.
  EXPECT_EQ(recues.FRecues[0].Adresse, recues.FRecues[1].Adresse);
  EXPECT_NE(recues.FRecues[0].Adresse, nullptr);
  EXPECT_NE(recues.FRecues[2].Adresse, recues.FRecues[0].Adresse);
  EXPECT_EQ(recues.FRecues[2].Message, "Echec de l'assertion");
  EXPECT_EQ(recues.FRecues[2].Ligne, ligneMessage);
}

TEST(Assertion, WithoutAHandlerAFailedCheckEndsTheProcessAsTheStandardOneDoes) {
  // In this style the child process runs the test binary afresh instead of continuing from a fork
  // of the parent.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  ASSERT_EQ(GestionnaireAssertion(), nullptr);
  EXPECT_DEATH(CALVANE_ASSERT(1 + 1 == 3), "AssertionTest.cpp:[0-9]+: Assertion `1 \\+ 1 == 3' failed");
}
#endif

TEST(Assertion, InstallingGivesBackTheHandlerReplacedAndNullPutsTheStandardBack) {
  ASSERT_EQ(GestionnaireAssertion(), nullptr);
  {
    TAssertionsRecues premier;
    EXPECT_EQ(premier.FPrecedent, nullptr);
    {
      TAssertionsRecues second;
      EXPECT_EQ(second.FPrecedent, &premier);
      EXPECT_EQ(GestionnaireAssertion(), &second);
      TraiterAssertion({"m", "f.cpp", 4, nullptr});
      EXPECT_EQ(second.FRecues.size(), 1u);
      EXPECT_TRUE(premier.FRecues.empty());
    }
    EXPECT_EQ(GestionnaireAssertion(), &premier);
  }
  EXPECT_EQ(GestionnaireAssertion(), nullptr);
  // Calls the function directly instead of a macro, so this also runs when NDEBUG is defined.
  EXPECT_DEATH(TraiterAssertion({"x > 0", "dossier/f.cpp", 12, nullptr}),
               "dossier/f.cpp:12: Assertion `x > 0' failed");
}

}  // namespace
}  // namespace calvane
