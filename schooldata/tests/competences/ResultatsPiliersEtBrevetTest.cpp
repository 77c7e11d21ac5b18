#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/competences/TableMrv_InfosBrevetEleve.h"
#include "schooldata/competences/TableMrv_NiveauDAcquisition.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/notation/TableMrv_AvisChefDEtablissement.h"
#include "schooldata/notation/TableMrv_ModaliteGEP.h"
#include "schooldata/tests/notation/BaseNotationEssai.h"

namespace calvane {
namespace {

using Numeros = std::vector<uint32_t>;

// Martin's pillar rows on the grading base: MATH at P3 through the maths
// service T, the language pillar at P3 through the French share of 3A and
// through the group service itself (which has no class), and at P4 through
// the share again.
class ResultatsPiliersEtBrevetTest : public ::testing::Test, public essai::TBaseNotationEssai {
 protected:
  TXiRelationElevePilierDeCompetence& Piliers() {
    return Table<TXiRelationElevePilierDeCompetence>();
  }
  TXiInfosBrevetEleve& Brevet() { return Table<TXiInfosBrevetEleve>(); }

  uint32_t Ligne(uint32_t APilier, const std::string& APalier, uint32_t AService,
                 std::string AObservation = "") {
    TypeRelationElevePilierDeCompetence ligne;
    ligne.NumeroEleve = FEleve3A;
    ligne.NumeroPilierDeCompetence = APilier;
    ligne.NumeroPalier = Palier(APalier);
    ligne.NumeroService = AService;
    ligne.Observation = std::move(AObservation);
    return Piliers().Creer(ligne);
  }
  uint32_t Infos(uint32_t ARelation, uint32_t AEvaluationA2 = 0) {
    TypeInfosBrevetEleve infos;
    infos.NumeroEleve = FEleve3A;
    infos.NumeroPalier = Palier("P3");
    infos.NumeroRelationElevePilier = ARelation;
    infos.EvaluationA2LangueRegionale = AEvaluationA2;
    infos.DateAttestationSocle = EncoderDate(2026, 6, 19);
    return Brevet().Creer(infos);
  }
};

TEST_F(ResultatsPiliersEtBrevetTest, APupilsRowsOfAPillarAndStageDifferByServiceOnly) {
  const uint32_t partage = Ligne(FLangue, "P3", FPart3A);
  const uint32_t groupe = Ligne(FLangue, "P3", FServiceGroupe);
  EXPECT_ANY_THROW(Ligne(FLangue, "P3", FPart3A)) << "the same service twice";
  ASSERT_LT(FServiceGroupe, FPart3A);
  EXPECT_EQ(Piliers().ListerRelationsDeLEleveDuPilierAuPalier(FEleve3A, FLangue, Palier("P3")),
            (Numeros{groupe, partage}))
      << "by service";
  EXPECT_EQ(Piliers().ChercherRelation(FEleve3A, FLangue, Palier("P3"), FServiceGroupe), groupe);
  EXPECT_EQ(Piliers().ChercherRelation(FEleve3A, FLangue, Palier("P3"), FServiceT), 0u);
  EXPECT_EQ(Piliers().ListerRelationsDuService(FPart3A), Numeros{partage});
  EXPECT_EQ(Piliers().GetPilier(groupe), FLangue);
}

TEST_F(ResultatsPiliersEtBrevetTest, ARowIsFilledInByALevelOrAnObservation) {
  const uint32_t observee = Ligne(FMath, "P3", FServiceT, "En progrès");
  const uint32_t vide = Ligne(FMath, "P4", FServiceT);
  EXPECT_TRUE(Piliers().EstRenseignee(observee)) << "an observation without level";
  EXPECT_FALSE(Piliers().EstRenseignee(vide));
  EXPECT_FALSE(Piliers().EstRenseignee(9999));
  EXPECT_EQ(Piliers().GetNiveauDAcquisition(observee), 0u);
}

TEST_F(ResultatsPiliersEtBrevetTest, ThePupilsRowsAtAStageComePillarByPillar) {
  const uint32_t langue = Ligne(FLangue, "P3", FPart3A);
  const uint32_t maths = Ligne(FMath, "P3", FServiceT);
  Ligne(FLangue, "P4", FPart3A);
  ASSERT_LT(FMath, FLangue);
  const struct {
    const char* Nom;
    uint32_t Eleve;
    uint32_t Palier;
    Numeros Attendu;
  } cas[] = {
      {"at P3", FEleve3A, Palier("P3"), {maths, langue}},
      {"stage 0", FEleve3A, 0, {}},
      {"pupil 0", 0, Palier("P3"), {}},
      {"a stage without rows", FEleve3A, Palier("P1"), {}},
      {"another pupil", FEleve3B, Palier("P3"), {}},
  };
  for (const auto& c : cas)
    EXPECT_EQ(Piliers().ListerRelationsDeLEleveAuPalier(c.Eleve, c.Palier), c.Attendu) << c.Nom;
}

TEST_F(ResultatsPiliersEtBrevetTest, TheLanguageServicesOfAPupilLeaveOutGroupOnlyServices) {
  const uint32_t groupe = Ligne(FLangue, "P3", FServiceGroupe);
  const uint32_t partage = Ligne(FLangue, "P3", FPart3A);
  const uint32_t sansService = Ligne(FLangue, "P3", 0);
  const uint32_t p4 = Ligne(FLangue, "P4", FPart3A);
  Ligne(FMath, "P3", FServiceT);
  EXPECT_EQ(Piliers().ListerRelationsLVEA2DeLEleve(FEleve3A),
            (Numeros{sansService, groupe, partage, p4}));
  EXPECT_EQ(Piliers().ListerRelationsLVEA2DeLEleveAuPalier(FEleve3A, Palier("P4")), Numeros{p4});
  EXPECT_EQ(Piliers().ListerServicesLVEA2DeLEleve(FEleve3A), Numeros{FPart3A})
      << "once, and neither the group service nor service 0";
  EXPECT_EQ(Piliers().ListerServicesLVEA2DeLEleveAuPalier(FEleve3A, Palier("P4")),
            Numeros{FPart3A});
  EXPECT_TRUE(Piliers().ListerServicesLVEA2DeLEleve(0).empty());
}

TEST_F(ResultatsPiliersEtBrevetTest, TheExamLanguageServiceIsThatOfItsPupilPillarRowWhileItLasts) {
  const uint32_t relation = Ligne(FLangue, "P3", FPart3A);
  const uint32_t infos = Infos(relation, 3);
  EXPECT_ANY_THROW(Infos(relation)) << "one row per pupil and stage";
  const uint32_t p3 = Palier("P3");
  EXPECT_EQ(Brevet().ChercherInfos(FEleve3A, p3), infos);
  EXPECT_EQ(Brevet().ChercherInfosPalier3(FEleve3A), infos);
  EXPECT_EQ(Brevet().GetRelationElevePilier(FEleve3A, p3), relation);
  EXPECT_EQ(Brevet().GetRelationElevePilier(0, p3), 0u);
  EXPECT_EQ(Brevet().GetRelationElevePilier(FEleve3A, 0), 0u);
  EXPECT_TRUE(Brevet().EstRelationElevePilier(relation, FEleve3A, p3));
  EXPECT_EQ(Brevet().ServiceLVEDuPalier(FEleve3A, p3), FPart3A);
  EXPECT_EQ(Brevet().ServiceLVEDuPalier3(FEleve3A), FPart3A);
  EXPECT_EQ(Brevet().ServiceLVEDuPalier(FEleve3B, p3), 0u);
  EXPECT_EQ(Brevet().GetEvaluationA2LangueRegionalePalier3(FEleve3A), 3u);
  EXPECT_EQ(Brevet().GetDateAttestationSoclePalier3(FEleve3A), EncoderDate(2026, 6, 19));
  EXPECT_EQ(Brevet().ListerParRelationElevePilier(relation), Numeros{infos});
  EXPECT_ANY_THROW(Piliers().Supprimer(relation)) << "the exam row still names it";
  // Gone without the reference check, as from a damaged base.
  Piliers().TXiCourant::Supprimer(relation);
  EXPECT_EQ(Brevet().ServiceLVEDuPalier(FEleve3A, p3), 0u) << "the pupil-pillar row is gone";
  EXPECT_EQ(Brevet().ServiceLVEDuPalier3(FEleve3A), 0u);
}

TEST_F(ResultatsPiliersEtBrevetTest, WithoutAStageCodedP3EveryP3ReaderAnswersNothing) {
  const uint32_t relation = Ligne(FLangue, "P3", FPart3A);
  const uint32_t infos = Infos(relation, 3);
  TypeAvisChefDEtablissement avis = Table<TXiAvisChefDEtablissement>().NouvelArticle();
  avis.Libelle = "Favorable";
  const uint32_t favorable = Table<TXiAvisChefDEtablissement>().Creer(avis);
  TypeNiveauDAcquisition niveau = Table<TXiNiveauDAcquisition>().NouvelArticle();
  niveau.Libelle = "Maîtrise satisfaisante";
  niveau.Ordre = 3;
  const uint32_t satisfaisante = Table<TXiNiveauDAcquisition>().Creer(niveau);
  TypeInfosBrevetEleve ligne = Brevet().Donnees(infos);
  ligne.NumeroAvisChefDEtablissement = favorable;
  ligne.NumeroNiveauDAcquisitionSocle = satisfaisante;
  Brevet().Modifier(infos, ligne);
  EXPECT_EQ(Brevet().GetAvisPalier3(FEleve3A), favorable);
  EXPECT_EQ(Brevet().GetNiveauDAcquisitionSoclePalier3(FEleve3A), satisfaisante);
  EXPECT_EQ(Brevet().GetNiveauDAcquisitionSocle(infos), satisfaisante);

  TypePalier palier = Table<TXiPalier>().Donnees(Palier("P3"));
  palier.Code = "C3";
  Table<TXiPalier>().Modifier(Palier("P3"), palier);
  EXPECT_EQ(Brevet().ChercherInfosPalier3(FEleve3A), 0u);
  EXPECT_EQ(Brevet().GetAvisPalier3(FEleve3A), 0u);
  EXPECT_EQ(Brevet().GetRelationElevePilierPalier3(FEleve3A), 0u);
  EXPECT_EQ(Brevet().ServiceLVEDuPalier3(FEleve3A), 0u);
  EXPECT_EQ(Brevet().GetEvaluationA2LangueRegionalePalier3(FEleve3A), 0u);
  EXPECT_EQ(Brevet().GetNiveauDAcquisitionSoclePalier3(FEleve3A), 0u);
  EXPECT_EQ(Brevet().GetDateAttestationSoclePalier3(FEleve3A), 0.0);
}

TEST_F(ResultatsPiliersEtBrevetTest, AModalityCodeOfAnEmptyTableIsNotCoTeaching) {
  auto& modalites = Table<TXiModaliteGEP>();
  EXPECT_EQ(modalites.ChercherParCode("CG"), 0u);
  const uint32_t cg = modalites.Creer(TypeModaliteGEP{0, "CG", true, false});
  EXPECT_EQ(modalites.ChercherParCode("CG"), cg);
  EXPECT_ANY_THROW(modalites.Creer(TypeModaliteGEP{0, "CG", false, false}));
}

}  // namespace
}  // namespace calvane
