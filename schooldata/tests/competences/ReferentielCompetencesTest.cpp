/*
 * Checks the tables of the competence referential: the order in which their listings return rows,
 * the unique keys that refuse a second row, and the search for pillar rows by stage. The fixture
 * creates two pillars and one stage before each test. Its helpers insert one row each and return
 * its number, which is then handed to the helper for the row below: pillar and stage, element,
 * competence, sub-item. Parents therefore have to be created first. Rows are often created against
 * their order, so a listing that merely followed creation would fail.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "schooldata/competences/TableMrv_Competence.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationPalierPilierDeCompetence.h"
#include "schooldata/competences/TableMrv_SousItem.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/tests/base/CreerSansControle.h"

namespace calvane {
namespace {

using Numeros = std::vector<uint32_t>;

// The referential's own keys and walks: MATH and LVE-A2 at P3, the elements
// of (MATH, P3) at orders 2, 1 and -1, competences and sub-items under them.
class ReferentielCompetencesTest : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  // P3 is given order 3 by hand, while the two pillars draw orders 1 and 2 from the counter in
  // Pilier.
  ReferentielCompetencesTest() {
    FMath = Pilier("MATH");
    FLangue = Pilier("LVE-A2");
    FP3 = Palier("P3", 3);
  }

  // The counter is raised before use, so each pillar gets an order of its own; the first one a
  // test adds gets 3.
  uint32_t Pilier(const char* ACode) {
    TypePilierDeCompetence pilier = Table<TXiPilierDeCompetence>().NouvelArticle();
    pilier.Code = pilier.Libelle = ACode;
    pilier.Ordre = ++FOrdrePilier;
    return Table<TXiPilierDeCompetence>().Creer(pilier);
  }
  uint32_t Palier(const char* ACode, int32_t AOrdre) {
    TypePalier palier;
    palier.Code = palier.Libelle = ACode;
    palier.Ordre = AOrdre;
    return Table<TXiPalier>().Creer(palier);
  }
  // AOrdre ranks the pillar inside this one stage and is independent of the pillar's own Ordre:
  // LVE-A2 is created with order 2 but stands at 1 in P5.
  uint32_t PalierPilier(uint32_t APalier, uint32_t APilier, int32_t AOrdre) {
    TypeRelationPalierPilierDeCompetence relation;
    relation.NumeroPalier = APalier;
    relation.NumeroPilierDeCompetence = APilier;
    relation.OrdreDansPalier = AOrdre;
    return Table<TXiRelationPalierPilierDeCompetence>().Creer(relation);
  }
  // Pillar, stage and order together must be new; a repeated triple makes Creer throw.
  uint32_t Element(uint32_t APilier, uint32_t APalier, int32_t AOrdre) {
    TypeElementPilierDeCompetence element;
    element.NumeroPilierDeCompetence = APilier;
    element.NumeroPalier = APalier;
    element.Ordre = AOrdre;
    return Table<TXiElementPilierDeCompetence>().Creer(element);
  }
  // The identifier joins the element's number and the order, so order 1 under elements 1 and 2
  // gives C1.1 and C2.1 without a clash.
  uint32_t Competence(uint32_t AElement, int32_t AOrdre) {
    TypeCompetence competence;
    competence.NumeroElementPilierDeCompetence = AElement;
    competence.Ordre = AOrdre;
    competence.IdCompetence = "C" + std::to_string(AElement) + "." + std::to_string(AOrdre);
    return Table<TXiCompetence>().Creer(competence);
  }
  // Label and identifier share one text, such as S3.2 for order 2 under competence 3, so they stay
  // unique as long as the order is new in its competence. Code is left unset.
  uint32_t SousItem(uint32_t ACompetence, int32_t AOrdre) {
    TypeSousItem sousItem;
    sousItem.NumeroCompetence = ACompetence;
    sousItem.Ordre = AOrdre;
    sousItem.Libelle = sousItem.IdSousItem =
        "S" + std::to_string(ACompetence) + "." + std::to_string(AOrdre);
    return Table<TXiSousItem>().Creer(sousItem);
  }

  int32_t FOrdrePilier = 0;
  uint32_t FMath = 0;
  uint32_t FLangue = 0;
  uint32_t FP3 = 0;
};

TEST_F(ReferentielCompetencesTest, ItemsOfAPillarAtAStageComeElementByElementThenByOrder) {
  // Created before premier although its order is higher, so sorting by number and sorting by order
  // give different results.
  const uint32_t second = Element(FMath, FP3, 2);
  const uint32_t premier = Element(FMath, FP3, 1);
  const uint32_t negatif = Element(FMath, FP3, -1);
  const uint32_t autrePilier = Element(FLangue, FP3, 0);
  EXPECT_EQ(Table<TXiElementPilierDeCompetence>().ListerElementsDuPilierEtDuPalier(FMath, FP3),
            (Numeros{premier, second}))
      << "the walk starts at order 0 and stops at another pair";
  // An exact search still finds the element of order -1 that the listing leaves out.
  EXPECT_EQ(Table<TXiElementPilierDeCompetence>().ChercherElement(FMath, FP3, -1), negatif);
  const uint32_t c22 = Competence(second, 2);
  const uint32_t c21 = Competence(second, 1);
  const uint32_t c11 = Competence(premier, 1);
  // Neither of these two may appear in the lists below: one hangs from the element of order -1,
  // the other from another pillar.
  Competence(negatif, 1);
  Competence(autrePilier, 1);
  // The element's order counts before the competence's own: c11 leads through premier, then c21
  // and c22 follow under second, although they were created as c22, c21, c11.
  EXPECT_EQ(Table<TXiCompetence>().ListerCompetencesDuPilierEtDuPalier(FMath, FP3),
            (Numeros{c11, c21, c22}));
  const uint32_t s212 = SousItem(c21, 2);
  const uint32_t s211 = SousItem(c21, 1);
  const uint32_t s221 = SousItem(c22, 1);
  const uint32_t s111 = SousItem(c11, 1);
  // Element, competence and sub-item orders apply in turn, so s212 comes before s221: competence
  // order 1 against 2 decides before the sub-items' own orders are compared.
  EXPECT_EQ(Table<TXiSousItem>().ListerSousItemsDuPilierEtDuPalier(FMath, FP3),
            (Numeros{s111, s211, s212, s221}));
  EXPECT_EQ(Table<TXiSousItem>().ChercherSousItem(c21, 2), s212);
  EXPECT_TRUE(Table<TXiSousItem>().ListerSousItemsDuPilierEtDuPalier(FLangue, 0).empty());
}

TEST_F(ReferentielCompetencesTest, TheUniqueKeysRefuseASecondRowAndEmptyExternalIdsCoexist) {
  const uint32_t element = Element(FMath, FP3, 1);
  // This row and the sub-item below are templates. Each case copies both and changes enough fields
  // to avoid the other keys, so that a refusal points to a single key.
  TypeCompetence competence;
  competence.NumeroElementPilierDeCompetence = element;
  competence.Ordre = 1;
  competence.IdCompetence = "C1";
  const uint32_t premiere = Table<TXiCompetence>().Creer(competence);
  TypeSousItem sousItem;
  sousItem.NumeroCompetence = premiere;
  sousItem.Ordre = 1;
  sousItem.Libelle = "Chercher";
  sousItem.IdSousItem = "S1";
  sousItem.Code = "C.1";
  Table<TXiSousItem>().Creer(sousItem);

  using Modification = std::function<void(TypeCompetence&, TypeSousItem&)>;
  // EstCompetence selects which of the two copies is inserted. Accepted rows stay in the table, so
  // the order of the cases matters.
  const struct {
    const char* Nom;
    bool EstCompetence;
    Modification Modifier;
    bool Accepte;
  } cas[] = {
      {"a competence of the same element and order", true,
       [](TypeCompetence& ACompetence, TypeSousItem&) { ACompetence.IdCompetence = "C2"; }, false},
      {"a competence of the same referential identifier", true,
       [](TypeCompetence& ACompetence, TypeSousItem&) { ACompetence.Ordre = 2; }, false},
      {"a second competence without external identifier", true,
       [](TypeCompetence& ACompetence, TypeSousItem&) {
         ACompetence.Ordre = 3;
         ACompetence.IdCompetence = "C3";
       },
       true},
      {"two competences of one external identifier", true,
       [](TypeCompetence& ACompetence, TypeSousItem&) {
         ACompetence.Ordre = 4;
         ACompetence.IdCompetence = "C4";
         ACompetence.IdLPC = "LPC";
       },
       true},
      {"the second of them", true,
       [](TypeCompetence& ACompetence, TypeSousItem&) {
         // Order and identifier are new here; only LPC, held by the row accepted just before, can
         // cause the refusal.
         ACompetence.Ordre = 5;
         ACompetence.IdCompetence = "C5";
         ACompetence.IdLPC = "LPC";
       },
       false},
      {"a sub-item of the same label and competence", false,
       [](TypeCompetence&, TypeSousItem& ASousItem) {
         // The label Chercher under the same competence is the one key left in conflict. The code
         // must be cleared, or C.1 would be refused as well and blur the result.
         ASousItem.Ordre = 2;
         ASousItem.IdSousItem = "S2";
         ASousItem.Code.clear();
       },
       false},
      {"a sub-item of the same competence and order", false,
       [](TypeCompetence&, TypeSousItem& ASousItem) {
         ASousItem.Libelle = "Raisonner";
         ASousItem.IdSousItem = "S2";
         ASousItem.Code.clear();
       },
       false},
      {"a sub-item of the same referential identifier", false,
       [](TypeCompetence&, TypeSousItem& ASousItem) {
         ASousItem.Libelle = "Raisonner";
         ASousItem.Ordre = 2;
         ASousItem.Code.clear();
       },
       false},
      {"a sub-item of the same code", false,
       [](TypeCompetence&, TypeSousItem& ASousItem) {
         // Everything but the code is new, so C.1 alone is at stake.
         ASousItem.Libelle = "Raisonner";
         ASousItem.Ordre = 2;
         ASousItem.IdSousItem = "S2";
       },
       false},
      {"two sub-items without code", false,
       [](TypeCompetence&, TypeSousItem& ASousItem) {
         ASousItem.Libelle = "Raisonner";
         ASousItem.Ordre = 3;
         ASousItem.IdSousItem = "S3";
         ASousItem.Code.clear();
       },
       true},
      {"the second of them", false,
       [](TypeCompetence&, TypeSousItem& ASousItem) {
         // This row has no code either, like the one accepted just before, and must still be
         // accepted.
         ASousItem.Libelle = "Calculer";
         ASousItem.Ordre = 4;
         ASousItem.IdSousItem = "S4";
         ASousItem.Code.clear();
       },
       true},
  };
  for (const auto& c : cas) {
    TypeCompetence autreCompetence = competence;
    TypeSousItem autreSousItem = sousItem;
    c.Modifier(autreCompetence, autreSousItem);
    // The insertion is wrapped in a lambda so that it runs inside the assertion, where
    // EXPECT_THROW can catch its exception.
    auto creer = [&] {
      return c.EstCompetence ? Table<TXiCompetence>().Creer(autreCompetence)
                             : Table<TXiSousItem>().Creer(autreSousItem);
    };
    if (c.Accepte)
      EXPECT_NE(creer(), 0u) << c.Nom;
    else
      EXPECT_THROW(creer(), EExceptionCreationImpossible) << c.Nom;
  }
  EXPECT_THROW(Element(FMath, FP3, 1), EExceptionCreationImpossible)
      << "an element of the same pillar, stage and order";
  // The same stage and order are free under another pillar.
  EXPECT_NE(Element(FLangue, FP3, 1), 0u);
}

TEST_F(ReferentielCompetencesTest, AStagesPillarsFollowItsOrderAndTheCoreRowsAreFoundByCode) {
  // LVE-A2 is linked before MATH but ranks after it, which separates listings by number from
  // listings by order.
  const uint32_t p3Langue = PalierPilier(FP3, FLangue, 2);
  const uint32_t p3Math = PalierPilier(FP3, FMath, 1);
  // A damaged row without pillar, as an older base may hold.
  TypeRelationPalierPilierDeCompetence sansPilier;
  sansPilier.NumeroPalier = FP3;
  sansPilier.OrdreDansPalier = 3;
  essai::CreerSansControle(Table<TXiRelationPalierPilierDeCompetence>(), sansPilier);
  const uint32_t humain = Pilier("HUMAN");
  const uint32_t p3Humain = PalierPilier(FP3, humain, 0);
  const uint32_t perso = Pilier("PERSO");
  // PERSO belongs to the stage's full list but must be missing from the core rows below.
  PalierPilier(FP3, perso, 4);
  const uint32_t infcom = Pilier("INFCOM");
  const uint32_t p4 = Palier("P4", 4);
  const uint32_t p5 = Palier("P5", 5);
  const uint32_t p5Langue = PalierPilier(p5, FLangue, 1);
  const uint32_t p4Infcom = PalierPilier(p4, infcom, 1);
  PalierPilier(p4, FMath, 2);
  const uint32_t p4Langue = PalierPilier(p4, FLangue, 3);
  auto& relations = Table<TXiRelationPalierPilierDeCompetence>();
  // Ranks 0, 1, 2 and 4 give this sequence; rank 3 is the row without pillar.
  EXPECT_EQ(relations.ListerPiliersDuPalier(FP3), (Numeros{humain, FMath, FLangue, perso}))
      << "by order in the stage, the row without pillar skipped";
  EXPECT_EQ(relations.ListerRelationsDuSoclePalier3(), (Numeros{p3Langue, p3Math, p3Humain}))
      << "the core pillars that exist, by number";
  // MATH at P4 is left out, and the rows kept come by number, which puts P5's first.
  EXPECT_EQ(relations.ListerRelationsDuLycee(), (Numeros{p5Langue, p4Infcom, p4Langue}));
  // The MATH row at P4 was created immediately before p4Langue, so its number is one less. A row
  // inserted between the two would break this line.
  EXPECT_EQ(relations.ChercherRelation(p4, FMath), p4Langue - 1);
  EXPECT_EQ(relations.ChercherRelation(p5, FMath), 0u);
  EXPECT_TRUE(relations.ListerPiliersDuPalier(0).empty());
}

}  // namespace
}  // namespace calvane
