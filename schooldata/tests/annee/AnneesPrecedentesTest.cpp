/*
 * Fills a table of past school years with three rows, then checks lookups by date and by label,
 * the stored bounds of a year and the refusal of a repeated label.
 */
#include <gtest/gtest.h>

#include "schooldata/annee/TableMrv_AnneePrecedente.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"

namespace calvane {
namespace {

TEST(AnneesPrecedentes, TheYearOfADateBothEndsIncludedTheFirstRowFirst) {
  auto base = CreerBaseXi<essai::TBaseTablesEssai>();
  auto& annees = base->Table<TXiAnneePrecedente>();
  const uint32_t a2024 =
      annees.Creer({0, "2024-2025", EncoderDate(2024, 9, 2), EncoderDate(2025, 7, 4)});
  const uint32_t a2023 =
      annees.Creer({0, "2023-2024", EncoderDate(2023, 9, 4), EncoderDate(2024, 7, 5)});
  // An overlapping later row never wins over the first one.
  annees.Creer({0, "2024 bis", EncoderDate(2025, 1, 1), EncoderDate(2025, 8, 31)});
  EXPECT_EQ(annees.AnneeDeDate(EncoderDate(2025, 7, 4)), a2024);
  EXPECT_EQ(annees.AnneeDeDate(EncoderDate(2024, 9, 4)), a2024);
  EXPECT_EQ(annees.AnneeDeDate(EncoderDate(2023, 9, 4)), a2023);
  // 1 August 2024 falls between the end of 2023-2024 on 5 July and the start of 2024-2025 on 2
  // September, so the answer is 0.
  EXPECT_EQ(annees.AnneeDeDate(EncoderDate(2024, 8, 1)), 0u);
  // Past the first row's end on 4 July, only the overlapping row, created third, holds this date.
  EXPECT_EQ(annees.AnneeDeDate(EncoderDate(2025, 8, 1)), 3u);
  EXPECT_EQ(annees.PremiereDate(a2023), EncoderDate(2023, 9, 4));
  EXPECT_EQ(annees.DerniereDate(a2024), EncoderDate(2025, 7, 4));
  EXPECT_EQ(annees.PremiereDate(99), 0);
  EXPECT_EQ(annees.AnneeDeLibelle("2023-2024"), a2023);
  // One year per label.
  EXPECT_ANY_THROW(annees.Creer({0, "2023-2024", 0, 0}));
}

}  // namespace
}  // namespace calvane
