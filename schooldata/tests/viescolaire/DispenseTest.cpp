/*
 * Checks the table of exemptions, each tying a pupil and a subject to a range of days. The fixture
 * creates two pupils and two subjects, and the helper adds exemptions through the table's own
 * Creer, which enforces the key and the references. The tests cover the unique key, the searches
 * by overlapping period, by bound and by owner, and the selection of exemptions more than a year
 * old.
 */
#include <gtest/gtest.h>

#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"
#include "schooldata/viescolaire/TableMrv_Dispense.h"

namespace calvane {
namespace {

using essai::TBaseTablesEssai;

// 2025-12-16 and 2026-12-17 as TDateTime days.
constexpr TDateTime KUnAnEtUnJourAvantDispense = 46007;
// 366 days after the constant above: a year of 365 days plus one.
constexpr TDateTime KAujourdhuiDispense = 46373;

class Dispenses : public ::testing::Test {
 protected:
  void SetUp() override {
    TypeEleve eleve = FBase->Table<TXiEleve>().NouvelArticle();
    eleve.Ident = 11;
    eleve.Nom = "Martin";
    FEleve = FBase->Table<TXiEleve>().TCustomXi::Creer(&eleve);
    eleve.Ident = 12;
    eleve.Nom = "Durand";
    FAutreEleve = FBase->Table<TXiEleve>().TCustomXi::Creer(&eleve);
    TypeMatiere matiere = FBase->Table<TXiMatiere>().NouvelArticle();
    matiere.Ident = 21;
    matiere.Code = "EPS";
    matiere.Libelle = "Sport";
    FSport = FBase->Table<TXiMatiere>().TCustomXi::Creer(&matiere);
    matiere.Ident = 22;
    matiere.Code = "MUS";
    matiere.Libelle = "Musique";
    FMusique = FBase->Table<TXiMatiere>().TCustomXi::Creer(&matiere);
  }
  uint32_t Dispense(uint32_t AEleve, uint32_t AMatiere, TDateTime ADebut, TDateTime AFin) {
    TypeDispense dispense;
    dispense.NumeroEleve = AEleve;
    dispense.NumeroMatiere = AMatiere;
    dispense.DateDebut = ADebut;
    dispense.DateFin = AFin;
    return FDispenses.Creer(dispense);
  }

  std::unique_ptr<TBaseTablesEssai> FBase = CreerBaseXi<TBaseTablesEssai>();
  // Bound to the base created just above, so the two declarations cannot be swapped.
  TXiDispense& FDispenses = FBase->Table<TXiDispense>();
  uint32_t FEleve = 0;
  uint32_t FAutreEleve = 0;
  uint32_t FSport = 0;
  uint32_t FMusique = 0;
};

TEST_F(Dispenses, LaCleEstUnique) {
  const uint32_t numero = Dispense(FEleve, FSport, 45000, 45010);
  EXPECT_EQ(FDispenses.ChercherDispense(FEleve, FSport, 45000, 45010), numero);
  // The end date is part of the key: one day more and nothing is found, which gives 0.
  EXPECT_EQ(FDispenses.ChercherDispense(FEleve, FSport, 45000, 45011), 0u);
  EXPECT_ANY_THROW(Dispense(FEleve, FSport, 45000, 45010));
  // A subject is required; 0 is refused.
  EXPECT_ANY_THROW(Dispense(FEleve, 0, 45000, 45010));
  EXPECT_EQ(FDispenses.NumeroMatiere(numero), FSport);
  // A number without a row gives subject 0.
  EXPECT_EQ(FDispenses.NumeroMatiere(numero + 5), 0u);
}

TEST_F(Dispenses, ChevauchementDUnePeriode) {
  const uint32_t avant = Dispense(FEleve, FSport, 45000, 45009);
  const uint32_t pendant = Dispense(FEleve, FMusique, 45010, 45020);
  const uint32_t autre = Dispense(FAutreEleve, FSport, 45005, 45015);
  const struct {
    TDateTime Debut;
    TDateTime Fin;
    std::vector<uint32_t> Eleve;
    std::vector<uint32_t> Toutes;
  } cas[] = {{45009, 45010, {avant, pendant}, {avant, pendant, autre}},
             {45016, 45030, {pendant}, {pendant}},
             {44000, 44999, {}, {}},
             {45021, 45021, {}, {}}};
  for (const auto& un : cas) {
    EXPECT_EQ(FDispenses.DispensesDEleveSurPeriode(FEleve, un.Debut, un.Fin), un.Eleve);
    EXPECT_EQ(FDispenses.DispensesSurPeriode(un.Debut, un.Fin), un.Toutes);
  }
  EXPECT_EQ(FDispenses.DispensesDEleve(FEleve), (std::vector<uint32_t>{avant, pendant}));
  EXPECT_EQ(FDispenses.DispensesDeMatiere(FSport), (std::vector<uint32_t>{avant, autre}));
  // This asks for a start or an end inside the period, not for an overlap. autre runs from 45005
  // to 45015 and covers 45009 to 45012 entirely, but neither of its bounds falls inside, so it is
  // left out.
  EXPECT_EQ(FDispenses.DispensesAvecBorneDansPeriode(45009, 45012),
            (std::vector<uint32_t>{avant, pendant}));
}

TEST_F(Dispenses, DispensesDePlusDUnAn) {
  const uint32_t ancienne =
      Dispense(FEleve, FSport, KUnAnEtUnJourAvantDispense, KAujourdhuiDispense);
  // Starts one day later, exactly a year before today, and is not selected: the age must exceed a
  // year.
  Dispense(FEleve, FMusique, KUnAnEtUnJourAvantDispense + 1, KAujourdhuiDispense);
  // The half day added to today does not bring in the exemption that is exactly one year old.
  EXPECT_EQ(FDispenses.DispensesDePlusDUnAn(KAujourdhuiDispense + 0.5),
            std::vector<uint32_t>{ancienne});
}

}  // namespace
}  // namespace calvane
