/*
 * Checks the daily canteen control: finding the control of a day, the lock of each meal, and
 * whether a meal is organised. A helper creates one control per day from arrays indexed by meal,
 * midday first and evening second. The lookups take a moment, and the lock and the organised
 * answer both depend on the control of that moment's day.
 */
#include <gtest/gtest.h>

#include "schooldata/tests/tables/BaseTablesEssai.h"
#include "schooldata/viescolaire/TableMrv_ControleDemiPension.h"

namespace calvane {
namespace {

using essai::TBaseTablesEssai;

constexpr TDateTime KJourControleDemiPension = 46000;

class ControleDemiPension : public ::testing::Test {
 protected:
  uint32_t Controle(TDateTime ADate, TypeTableauBooleanGenreRepasEleve AVerrouille,
                    TypeTableauCardinalGenreRepasEleve AInscrits,
                    TypeTableauCardinalGenreRepasEleve APreparer) {
    TypeControleDemiPension controle;
    controle.Date = ADate;
    controle.Verrouille = AVerrouille;
    controle.NombreInscrits = AInscrits;
    controle.NombreRepasAPreparer = APreparer;
    return FControles.Creer(controle);
  }

  // FControles is a reference into this base, so the base has to be initialised first and outlive
  // it.
  std::unique_ptr<TBaseTablesEssai> FBase = CreerBaseXi<TBaseTablesEssai>();
  TXiControleDemiPension& FControles = FBase->Table<TXiControleDemiPension>();
};

// The control of a day is found whatever the time of the asked moment.
TEST_F(ControleDemiPension, ControleDuJourSelonLaDate) {
  const uint32_t veille = Controle(KJourControleDemiPension - 1, {}, {}, {});
  const uint32_t jour = Controle(KJourControleDemiPension, {}, {}, {});
  EXPECT_EQ(FControles.ControleDuJour(KJourControleDemiPension), jour);
  EXPECT_EQ(FControles.ControleDuJour(KJourControleDemiPension + 0.75), jour);
  // The moment is cut down to its day, not rounded: 46000 - 0.5 is 45999.5, which belongs to day
  // 45999.
  EXPECT_EQ(FControles.ControleDuJour(KJourControleDemiPension - 0.5), veille);
  EXPECT_EQ(FControles.ControleDuJour(KJourControleDemiPension + 1), 0u);
}

TEST_F(ControleDemiPension, VerrouillageParRepas) {
  Controle(KJourControleDemiPension, {false, true}, {}, {});
  EXPECT_FALSE(FControles.EstVerrouille(RepasMidi, KJourControleDemiPension));
  EXPECT_TRUE(FControles.EstVerrouille(RepasSoir, KJourControleDemiPension + 0.5));
  // A day without a control counts as unlocked.
  EXPECT_FALSE(FControles.EstVerrouille(RepasSoir, KJourControleDemiPension + 1));
}

struct TCasRepasOrganise {
  TypeTableauCardinalGenreRepasEleve Inscrits;
  TypeTableauCardinalGenreRepasEleve APreparer;
  bool Midi;
  bool Soir;
};

// A meal is organised when it has registered pupils or meals to prepare.
TEST_F(ControleDemiPension, RepasOrganiseSelonInscritsEtRepasAPreparer) {
  // Either count is enough, meal by meal. In the last row midday is organised by its 4 meals to
  // prepare and evening by its 2 registered pupils.
  const TCasRepasOrganise cas[] = {
      {{0, 0}, {0, 0}, false, false},
      {{3, 0}, {0, 0}, true, false},
      {{0, 0}, {0, 5}, false, true},
      {{0, 2}, {4, 0}, true, true},
  };
  TDateTime date = KJourControleDemiPension;
  for (const TCasRepasOrganise& c : cas) {
    const uint32_t controle = Controle(date, {}, c.Inscrits, c.APreparer);
    // Preset to a value the call must overwrite. The control's number is returned even when the
    // meal is not organised, as in the first row.
    uint32_t numero = 99;
    EXPECT_EQ(FControles.RepasOrganise(RepasMidi, date, numero), c.Midi) << date;
    EXPECT_EQ(numero, controle);
    EXPECT_EQ(FControles.RepasOrganise(RepasSoir, date, numero), c.Soir) << date;
    // One day per case keeps each control alone on its date. After four cases the date is 46004,
    // which has no control, and the checks below the loop rely on that.
    date += 1;
  }
  uint32_t numero = 99;
  EXPECT_FALSE(FControles.RepasOrganise(RepasMidi, date, numero));
  // Without a control the output is reset to 0, not left at 99.
  EXPECT_EQ(numero, 0u);
}

}  // namespace
}  // namespace calvane
