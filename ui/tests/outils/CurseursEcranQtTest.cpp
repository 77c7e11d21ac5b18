/*
 * Checks the table that turns screen cursor numbers into Qt cursors. A cursor is loaded by name,
 * giving a handle, and installed under a number; Curseur then looks the number up and falls back
 * to the arrow when nothing is installed there.
 */
#include <gtest/gtest.h>

#include <QCursor>
#include <utility>
#include <vector>

#include "ui/outils/CurseursEcranQt.h"
#include "ui/tests/ApplicationEssai.h"

namespace calvane {
namespace {

TEST(CurseursEcranQtTest, EachScreenCursorNumberGivesItsQtShape) {
  essai::AssurerApplication();
  TCurseursEcranQt& table = TCurseursEcranQt::DeLApplication();
  // Two calls give the same object, so the application has one shared table.
  EXPECT_EQ(&TCurseursEcranQt::DeLApplication(), &table);
  const std::vector<std::pair<int32_t, Qt::CursorShape>> cas{
      {0, Qt::ArrowCursor},   {1, Qt::PointingHandCursor}, {2, Qt::WhatsThisCursor},
      {8, Qt::SplitHCursor},  {15, Qt::ForbiddenCursor},   {25, Qt::OpenHandCursor},
      {36, Qt::BusyCursor},   {37, Qt::ForbiddenCursor},   {38, Qt::ArrowCursor},
      {-14, Qt::ArrowCursor},
  };
  for (const auto& [numero, forme] : cas) {
    EXPECT_EQ(table.Curseur(numero).shape(), forme) << numero;
  }
  // every number of the table is installed
  for (const auto& [numero, nom] : KCurseursEcran) {
    EXPECT_NE(table.ChargerCurseur(nom), nullptr) << nom;
  }
}

TEST(CurseursEcranQtTest, AnUnknownNameLoadsNothingAndANullCursorRemovesTheNumber) {
  essai::AssurerApplication();
  // A table of its own, so that installing number 40 does not alter the application's.
  TCurseursEcranQt table;
  EXPECT_EQ(table.ChargerCurseur("CurseurInconnu"), nullptr);
  void* main = table.ChargerCurseur("CurseurMainOuverte");
  ASSERT_NE(main, nullptr);
  // Loading a name again returns the same handle rather than a second cursor.
  EXPECT_EQ(table.ChargerCurseur("CurseurMainOuverte"), main);
  table.InstallerCurseur(40, main);
  EXPECT_EQ(table.Curseur(40).shape(), Qt::OpenHandCursor);
  // Null uninstalls the number, after which the lookup gives the arrow again.
  table.InstallerCurseur(40, nullptr);
  EXPECT_EQ(table.Curseur(40).shape(), Qt::ArrowCursor);
}

}  // namespace
}  // namespace calvane
