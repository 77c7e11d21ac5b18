/*
 * Applies one scripted verification to article 12 of a generic twelve-row table and compares the
 * report line, the stop flag and whether the article survived. The scripted verification can
 * delete the article, do nothing or raise, and counts its tests to show whether a correction was
 * followed by another. The last test covers the check at the end of a read, where the settings
 * become option bits and the errors found go under a title.
 */
#include <gtest/gtest.h>

#include <boost/describe.hpp>

#include "foundation/basestockee/VerificationArticles.h"
#include "foundation/xi/XiGenerique.h"

namespace calvane {
namespace {

struct TypeLigneVerif {
  std::string Nom;
  int32_t Valeur;
};
BOOST_DESCRIBE_STRUCT(TypeLigneVerif, (), (Nom, Valeur))

// Finds negative values; deletes, raises or does nothing to mend them.
class TVerifNegatif : public TVerificationArticle {
 public:
  enum class Correction { Suppression, Rien, Exception };
  Correction Mode = Correction::Suppression;
  bool LeverAuTest = false;
  int Tests = 0;

  const char* NomClasse() const override { return "TVerifNegatif"; }
  void Tester(uint32_t ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) override {
    // Counted before the throw, so a test that raises is counted too.
    ++Tests;
    if (LeverAuTest) throw Exception("test cassé");
    auto* ligne = static_cast<const TypeLigneVerif*>(XiObj()->DonneesArticle(ANumero));
    AErreur = ligne->Valeur < 0 ? Creer<TErreur>("M") : nullptr;
  }
  void Corriger(uint32_t ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) override {
    if (Mode == Correction::Suppression) AErreur = SuppressionArticle(ANumero);
    if (Mode == Correction::Exception) throw Exception("correction cassée");
  }
};

class VerificationArticles : public testing::Test {
 protected:
  void SetUp() override {
    for (int32_t i = 1; i <= 12; ++i) {
      // Numbers start at 1, so the single negative row is article 12.
      TypeLigneVerif ligne{"n" + std::to_string(i), i == 12 ? -1 : i};
      FXi->Creer(&ligne);
    }
    // Gives the verification its table, which Tester reads through XiObj().
    FVerif.Init(FXi.get());
  }
  std::string Verifier(uint8_t AOptions) {
    auto options = CreerPossede<TOptionsVerificationArticle>(AOptions);
    std::string rapport;
    VerifierLArticleNumero(FVerif, 12, options.get(), "TXiEssai", rapport);
    // Kept in the fixture because the options, made anew for each call, die on return.
    FArret = options->GetArret();
    return rapport;
  }

  std::unique_ptr<TCustomXi> FXi = CreerPossede<TCustomXi>(TArticle<TypeLigneVerif>::Description());
  TVerifNegatif FVerif;
  bool FArret = false;
};

TEST_F(VerificationArticles, ReportLineNamesVerificationTableAndArticle) {
  EXPECT_EQ(Verifier(0), "TVerifNegatif>TXiEssai>12> M¤");
  EXPECT_TRUE(FXi->ArticleExiste(12));
}

TEST_F(VerificationArticles, CorrectionThatDeletesEndsTheArticlesLoop) {
  EXPECT_EQ(Verifier(kVerifCorriger),
            "TVerifNegatif>TXiEssai>12> M\r\nSuppression article effectuée¤");
  EXPECT_FALSE(FXi->ArticleExiste(12));
  // One test only: once the article is gone there is nothing left to test again.
  EXPECT_EQ(FVerif.Tests, 1);
}

TEST_F(VerificationArticles, FailingCorrectionStopsRetesting) {
  FVerif.Mode = TVerifNegatif::Correction::Exception;
  EXPECT_EQ(Verifier(kVerifCorriger),
            "TVerifNegatif>TXiEssai>12> M\r\nEXCEPTION SUR CORRECTION VÉRIFICATEUR : correction "
            "cassée¤");
  // The value is still negative, so testing again would only find the same fault.
  EXPECT_EQ(FVerif.Tests, 1);
}

TEST_F(VerificationArticles, StopAtFirstErrorSetsTheStopFlag) {
  EXPECT_EQ(Verifier(kVerifArretPremiereErreur | kVerifCorriger), "TVerifNegatif>TXiEssai>12> M¤");
  EXPECT_TRUE(FArret);
  EXPECT_TRUE(FXi->ArticleExiste(12));
}

TEST_F(VerificationArticles, RaisingTestIsReported) {
  FVerif.LeverAuTest = true;
  EXPECT_EQ(Verifier(kVerifCorriger),
            "TVerifNegatif>TXiEssai>12> EXCEPTION SUR TEST VÉRIFICATEUR : test cassé¤");
  // The mode here is still Suppression, so the surviving article shows that no correction follows
  // a test that raised.
  EXPECT_TRUE(FXi->ArticleExiste(12));
}

TEST(VerificationFinLecture, CorrectsOnlyWhenTheSettingSaysSo) {
  EXPECT_EQ(OptionsFinLecture({}), 0x4C);
  // Corriger adds the lowest bit alone: 0x4C becomes 0x4D.
  EXPECT_EQ(OptionsFinLecture({.Corriger = true}), 0x4D);
  uint8_t vu = 0;
  auto verifier = [&](IOptionsVerification& AOptions) -> TRef<IErreur> {
    vu = AOptions.GetOptions();
    return Creer<TErreur>("table abîmée");
  };
  TRef<IErreur> erreur;
  VerifierFinLecture(true, verifier, {}, erreur);
  EXPECT_EQ(vu, 0x4C);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->GetMessage(), std::string(39, '-') + "\r\nERREURS VERIFICATIONS FIN LECTURE");
  // The error of the first call is still in the variable, and a call with false clears it.
  VerifierFinLecture(false, verifier, {}, erreur);
  EXPECT_FALSE(erreur);
}

}  // namespace
}  // namespace calvane
