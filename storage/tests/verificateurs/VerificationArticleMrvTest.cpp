#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/erreurs/Exception.h"
#include "schooldata/cours/TableMrv_LibelleCours.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/verificateurs/EcoleVerifieeEssai.h"
#include "storage/verificateurs/VerificateurMrv_Cours.h"
#include "storage/verificateurs/VerificationArticleMrv.h"

namespace calvane {
namespace {

using essai::Messages;
using testing::HasSubstr;
using testing::Not;
using TVerifications = std::vector<std::unique_ptr<TVerificationUnitaire>>;

// Finds a fault on one course; its repair cures it or not.
class TVerificationModificationEssai final
    : public TVerificationArticleMrvCorrectionModificationAvecNumero<TypeCours> {
 public:
  TVerificationModificationEssai(TBaseXiMrv& ABase, uint32_t ACible, bool AGuerit, bool AAccepte)
      : TVerificationArticleMrvCorrectionModificationAvecNumero(ABase),
        FCible(ACible),
        FGuerit(AGuerit),
        FAccepte(AAccepte) {}
  const char* NomClasse() const override { return "TVerificationModificationEssai"; }
  void Tester(uint32_t ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    const TypeCours& cours = TableDeBase<TXiCours>(FBaseXi).Donnees(ANumero);
    if (ANumero == FCible && cours.Duree != 7) AErreur = Creer<TErreur>("Duree fautive");
  }

 protected:
  bool CorrigerArticleNumero(TypeCours& AArticle, uint32_t) override {
    if (FGuerit) AArticle.Duree = 7;
    return FAccepte;
  }

 private:
  uint32_t FCible;
  bool FGuerit;
  bool FAccepte;
};

class TVerificationSuppressionEssai final : public TVerificationArticleMrvCorrectionSuppression {
 public:
  TVerificationSuppressionEssai(TBaseXiMrv& ABase, uint32_t ACible)
      : TVerificationArticleMrvCorrectionSuppression(ABase), FCible(ACible) {}
  const char* NomClasse() const override { return "TVerificationSuppressionEssai"; }
  void Tester(uint32_t ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    if (ANumero == FCible) AErreur = Creer<TErreur>("Cours à supprimer");
  }

 private:
  uint32_t FCible;
};

// Notes every course it tests; raises on one.
class TVerificationTemoinEssai final : public TVerificationArticleMrv {
 public:
  TVerificationTemoinEssai(TBaseXiMrv& ABase, std::vector<uint32_t>& AVus, uint32_t APanne)
      : TVerificationArticleMrv(ABase), FVus(AVus), FPanne(APanne) {}
  const char* NomClasse() const override { return "TVerificationTemoinEssai"; }
  void Tester(uint32_t ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    FVus.push_back(ANumero);
    if (ANumero == FPanne) throw Exception("lecture impossible");
  }

 private:
  std::vector<uint32_t>& FVus;
  uint32_t FPanne;
};

class VerificationArticleMrv : public testing::Test {
 protected:
  void Corriger(TVerifications AVerifications) {
    TVerificateurTableMrv::CorrigerUnitaire<TVerificateurCours>(*FEcole.FBase,
                                                                std::move(AVerifications), FMere);
  }
  template <class... C>
  static TVerifications Liste(std::unique_ptr<C>... AVerifications) {
    TVerifications liste;
    (liste.push_back(std::move(AVerifications)), ...);
    return liste;
  }
  bool Existe(uint32_t ACours) { return FEcole.Table<TXiCours>().ArticleExiste(ACours); }

  essai::TEcoleVerifieeEssai FEcole{3, 2};
  uint32_t FCible = FEcole.CoursSansLien();
  TRef<IErreur> FMere;
};

struct TCasModification {
  const char* Nom;
  bool Guerit;
  bool Accepte;
  bool Supprime;
  const char* Rapport;
};

class Modification : public VerificationArticleMrv,
                     public testing::WithParamInterface<TCasModification> {};

TEST_P(Modification, RewritesOnceThenDeletesWhatTheRepairDidNotCure) {
  const TCasModification& cas = GetParam();
  Corriger(Liste(std::make_unique<TVerificationModificationEssai>(*FEcole.FBase, FCible, cas.Guerit,
                                                                  cas.Accepte)));
  EXPECT_EQ(Existe(FCible), !cas.Supprime);
  if (!cas.Supprime) EXPECT_EQ(FEcole.Cours(FCible).Duree, 7u);
  ASSERT_TRUE(FMere);
  EXPECT_EQ(FMere->GetMessage(), "RÉSUMÉ CORRECTIONS");
  EXPECT_EQ(Messages(FMere), "RÉSUMÉ CORRECTIONS | TVerificationModificationEssai>TXiCours>" +
                                 std::to_string(FCible) + "> " + cas.Rapport + "¤");
}

INSTANTIATE_TEST_SUITE_P(
    Cas, Modification,
    testing::Values(TCasModification{"Guerie", true, true, false,
                                     "Duree fautive\r\nModification article effectuée"},
                    TCasModification{"NonGuerie", false, true, true,
                                     "Duree fautive\r\nModification article effectuée\r\nDuree "
                                     "fautive\r\nSuppression article effectuée"},
                    TCasModification{"Refusee", true, false, true,
                                     "Duree fautive\r\nSuppression article effectuée"}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

TEST_F(VerificationArticleMrv, ADeletionEndsTheLaterChecksOfTheRow) {
  std::vector<uint32_t> vus;
  Corriger(Liste(std::make_unique<TVerificationSuppressionEssai>(*FEcole.FBase, FCible),
                 std::make_unique<TVerificationTemoinEssai>(*FEcole.FBase, vus, 0)));
  EXPECT_FALSE(Existe(FCible));
  EXPECT_THAT(vus, Not(testing::Contains(FCible)));
  EXPECT_THAT(vus, testing::Contains(FEcole.CoursSimpleNormal(0)));
  EXPECT_THAT(Messages(FMere), HasSubstr("> Cours à supprimer\r\nSuppression article effectuée¤"));
}

TEST_F(VerificationArticleMrv, ARaisingTestIsReportedAndEndsTheCheckOfThatRow) {
  std::vector<uint32_t> vus;
  const auto avant = FEcole.Image<TXiCours>();
  Corriger(Liste(std::make_unique<TVerificationTemoinEssai>(*FEcole.FBase, vus, FCible)));
  EXPECT_EQ(std::count(vus.begin(), vus.end(), FCible), 1);
  EXPECT_EQ(Messages(FMere), "RÉSUMÉ CORRECTIONS | TVerificationTemoinEssai>TXiCours>" +
                                 std::to_string(FCible) +
                                 "> EXCEPTION SUR TEST VÉRIFICATEUR : lecture impossible¤");
  EXPECT_EQ(FEcole.Image<TXiCours>(), avant);
}

TEST_F(VerificationArticleMrv, DanglingReferencesAreReportedAndLeftByAnEntryPoint) {
  auto& libelles = FEcole.Table<TXiLibelleCours>();
  TypeLibelleCours libelle = libelles.NouvelArticle();
  libelle.Libelle = "Soutien";
  const uint32_t numero = libelles.Creer(libelle);
  FEcole.ChangerCours(FCible, [numero](TypeCours& ACours) { ACours.NumeroLibelle = numero; });
  libelles.TCustomXi::Supprimer(numero);
  FEcole.ChangerCours(FCible, [](TypeCours& ACours) { ACours.ChoixSemaine = {}; });
  const auto avant = FEcole.Image<TXiCours>();

  TVerificateurCours::VerifierChoixSemaineNonVide(*FEcole.FBase, FMere);

  const std::string bloc =
      "---------------------------\r\nTABLE TXiCours\r\n"
      "---------------------------\r\nArticle numéro " +
      std::to_string(FCible) + " : \r\n";
  ASSERT_TRUE(FMere);
  const auto references = FMere->GetResultats();
  ASSERT_EQ(references.size(), 1u);
  EXPECT_EQ(Interroger<IErreur>(references[0])->GetMessage(), bloc);
  // The week choice is mended, the reference is not.
  EXPECT_THAT(Messages(FMere),
              HasSubstr("> Choix semaine vide\r\nModification article effectuée¤"));
  EXPECT_EQ(FEcole.Cours(FCible).NumeroLibelle, numero);
  auto apres = FEcole.Image<TXiCours>();
  EXPECT_NE(apres.at(FCible), avant.at(FCible));
  apres.erase(FCible);
  auto attendu = avant;
  attendu.erase(FCible);
  EXPECT_EQ(apres, attendu);
}

TEST_F(VerificationArticleMrv, ACheckFindingNothingLeavesTheParentAsItWas) {
  TVerificateurCours::VerifierChoixSemaineNonVide(*FEcole.FBase, FMere);
  EXPECT_FALSE(FMere);
  TRef<IErreur> mere = Creer<TErreur>("Patchs");
  TVerificateurCours::VerifierDomainesCoursHorsPotentiel(*FEcole.FBase, mere);
  EXPECT_EQ(Messages(mere), "Patchs");
}

TEST_F(VerificationArticleMrv, FindingsGoUnderTheCallersError) {
  FEcole.ChangerCours(FCible, [](TypeCours& ACours) { ACours.ChoixSemaine = {}; });
  TRef<IErreur> mere = Creer<TErreur>("Patchs");
  TVerificateurCours::VerifierChoixSemaineNonVide(*FEcole.FBase, mere);
  EXPECT_EQ(Messages(mere), "Patchs | TVerificateurChoixSemaineNonVideDeCours>TXiCours>" +
                                std::to_string(FCible) +
                                "> Choix semaine vide\r\nModification article effectuée¤");
}

}  // namespace
}  // namespace calvane
