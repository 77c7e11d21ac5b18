/*
 * Checks the export of a list to delimited text and the sharing of spare width between its
 * columns. The export has the cells draw themselves and turns the texts they draw into fields, so
 * the test list only needs drawing callbacks and holds no cell data. The same list also logs the
 * cursor hooks called during an export. The widening tests reuse it for its three columns of 60
 * pixels and compare the widths after TTableElargissementsColonnes has applied its rules.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "ui/listes/ExportCSV.h"
#include "ui/listes/TableElargissementsColonnes.h"
#include "ui/listes/ZavStringList.h"
#include "ui/tests/ApplicationEssai.h"

namespace calvane {
namespace {

// Titles A, B, C over three data rows: A shows "mot", B "deux mots", C a picture on row 2
// and "c" + the row elsewhere; row 3 of A draws two texts.
class TListeExportee : public TZavStringList {
 public:
  explicit TListeExportee(int32_t AFixedRows = 1) {
    for (const char* nom : {"A", "B", "C"}) {
      AjouterColonne(nom, 60, "", TZavEditCellProcObj(),
                     TZavDrawCellProcObj([this](TZavStringList* AListe, int32_t ACol, int32_t ARow,
                                                QRect&, TListZavDrawState) {
                       TCanevasListe* canevas = AListe->Canevas();
                       // Data rows are numbered from 1 whatever the count of fixed rows: with two
                       // fixed rows, ARow 2 gives 2 - 2 + 1 = 1.
                       const int32_t ligne = ARow - AListe->FixedRows() + 1;
                       if (ACol == 0) {
                         canevas->TextOut(0, 0, ligne == 3 ? "un" : "mot");
                         // Two texts drawn in one cell come out as one field joined by a blank,
                         // "un deux", which is then quoted.
                         if (ligne == 3) {
                           canevas->TextOut(0, 0, "deux");
                         }
                       } else if (ACol == 1) {
                         canevas->TextOut(0, 0, "deux mots");
                       } else if (ligne == 2) {
                         // A picture carries no text, so this field stays empty unless the export
                         // is given a callback that supplies one.
                         canevas->Draw(0, 0, Image);
                       } else {
                         canevas->TextRect(QRect(), 0, 0, "c" + QString::number(ligne));
                       }
                     }),
                     TZavDrawCellProcObj(),
                     TZavDrawCellProcObj([](TZavStringList* AListe, int32_t ACol, int32_t, QRect&,
                                            TListZavDrawState) {
                       // The displayed rank counts from 1 while ACol counts from 0.
                       AListe->Canevas()->TextOut(0, 0, AListe->GetNomColParRangAffiche(ACol + 1));
                     }));
    }
    // The count changes while no row is fixed, so it already covers the fixed rows when they are
    // set. With AFixedRows = 2 the list has 5 rows, 3 of them data.
    SetFixedRows(0);
    SetRowCount(3 + AFixedRows);
    SetFixedRows(AFixedRows);
    // The three hooks write to one log, so a test can check their order as well as their calls.
    SurSauverPointeurs = [this](QObject*) { Curseur.push_back("Sauver"); };
    SurAvancer = [this](QObject*, TListCoord ACellule) {
      Curseur.push_back("Avancer " + std::to_string(ACellule.Y));
    };
    SurRestaurerPointeurs = [this](QObject*) { Curseur.push_back("Restaurer"); };
  }
  std::vector<QString> Exporter(const TSurTexteImage& ASurTexteImage = {},
                                QStringList* ACles = nullptr) {
    std::vector<QString> lignes;
    int32_t colonnes = 0;
    ExporterListeCSV(this, QLatin1Char('\t'), this, lignes, ACles, colonnes, ASurTexteImage, {});
    // The column count is checked at each export. EXPECT is needed here because ASSERT cannot be
    // used in a function that returns a value.
    EXPECT_EQ(colonnes, 3);
    return lignes;
  }

  QImage Image{4, 4, QImage::Format_RGB32};
  std::vector<std::string> Curseur;
};

TEST(ExportCSVTest, TitlesAndRowsBecomeLinesWithBlanksQuoted) {
  essai::AssurerApplication();
  TListeExportee liste;
  // The picture on row 2 leaves an empty last field, but its tab stays, so the line still has
  // three fields.
  const std::vector<QString> attendues{"A\tB\tC", "mot\t\"deux mots\"\tc1", "mot\t\"deux mots\"\t",
                                       "\"un deux\"\t\"deux mots\"\tc3"};
  EXPECT_EQ(liste.Exporter(), attendues);
  // The first data row gets no "Avancer": the cursor is saved, moved on for rows 2 and 3 only,
  // then restored.
  EXPECT_EQ(liste.Curseur,
            (std::vector<std::string>{"Sauver", "Avancer 2", "Avancer 3", "Restaurer"}));
}

TEST(ExportCSVTest, TheCreationRowIsLeftOut) {
  essai::AssurerApplication();
  // With two fixed rows and AvecCreation, the second fixed row is the creation row. The 5 rows
  // give 4 lines: the titles and three data rows, the first of them numbered 1.
  TListeExportee liste(2);
  liste.SetZavOptions(AvecMultiSelec | AvecCreation);
  const std::vector<QString> lignes = liste.Exporter();
  ASSERT_EQ(lignes.size(), 4U);
  EXPECT_EQ(lignes[0], "A\tB\tC");
  EXPECT_EQ(lignes[1], "mot\t\"deux mots\"\tc1");
}

TEST(ExportCSVTest, APictureCellTakesTheOwnersTextAndItsKeyIsCollectedOnce) {
  essai::AssurerApplication();
  TListeExportee liste;
  std::vector<std::string> appels;
  QString texte;
  // The key and the text are returned through references. Since texte is captured by reference
  // too, the test can change the answer between two exports.
  const TSurTexteImage surImage = [&](QObject*, int32_t AColonne, int32_t ANumero, QString& ACle,
                                      int32_t&, QString& ATexte) {
    appels.push_back(std::to_string(AColonne) + "," + std::to_string(ANumero));
    ACle = "cle";
    ATexte = texte;
  };
  texte = "image";
  // Index 2 is the second data row, as the titles take index 0.
  EXPECT_EQ(liste.Exporter(surImage)[2], "mot\t\"deux mots\"\timage");
  // A single call is expected, for the only picture cell, with column and row both counted from 1.
  EXPECT_EQ(appels, std::vector<std::string>{"3,2"});
  // The key is already in the list before the export, which must not add it a second time.
  QStringList cles{"cle"};
  texte.clear();
  liste.Exporter(surImage, &cles);
  EXPECT_EQ(cles, QStringList{"cle"});
  cles.clear();
  liste.Exporter(surImage, &cles);
  EXPECT_EQ(cles, QStringList{"cle"});
  // without callback the key is unknown
  cles.clear();
  // Only the callback supplies a key, so the list given here stays empty.
  liste.Exporter({}, &cles);
  EXPECT_TRUE(cles.isEmpty());
}

TEST(ExportCSVTest, ScrolledOutCellsAreExportedAndTheViewStays) {
  essai::AssurerApplication();
  TListeExportee liste;
  liste.SetRowCount(40);
  liste.resize(70, 50);
  liste.show();
  // The view starts at row 30 and column 2, so the export has to reach cells outside it and then
  // put both positions back. The 40 lines are the titles and 39 data rows.
  liste.SetTopRow(30);
  liste.SetLeftCol(2);
  const std::vector<QString> lignes = liste.Exporter();
  EXPECT_EQ(lignes.size(), 40U);
  EXPECT_EQ(lignes[0], "A\tB\tC");
  EXPECT_EQ(liste.TopRow(), 30);
  EXPECT_EQ(liste.LeftCol(), 2);
  // The canvas used to collect the texts must be gone once the export ends.
  EXPECT_EQ(liste.Canevas(), nullptr);
}

TEST(ExportCSVTest, DelimitedTextQuotesWhatWouldBreakTheLine) {
  // A single empty field is written as two quotes, which distinguishes it from a line without
  // fields. With two empty fields the separator alone is enough.
  EXPECT_EQ(TexteDelimite({""}, QLatin1Char(';')), "\"\"");
  EXPECT_EQ(TexteDelimite({"", ""}, QLatin1Char(';')), ";");
  // A separator or a quote inside a field causes quoting, and the inner quote is doubled: c"d
  // becomes "c""d". The control character below is quoted as well.
  EXPECT_EQ(TexteDelimite({"a;b", "c\"d", "e"}, QLatin1Char(';')), "\"a;b\";\"c\"\"d\";e");
  EXPECT_EQ(TexteDelimite({"a\x01", "b"}, QLatin1Char(',')), "\"a\x01\",b");
}

// Espace may be negative, to shrink the columns. Reponse is the part of it that was really
// distributed, which is less than Espace when caps or hidden columns stop the sharing.
struct TCasElargissement {
  const char* Nom;
  std::vector<TypeElargissementColonne> Regles;
  std::vector<const char*> Cachees;
  int32_t Espace;
  std::vector<int32_t> Largeurs;
  int32_t Reponse;
};

class ElargissementTest : public testing::TestWithParam<TCasElargissement> {};

TEST_P(ElargissementTest, SharesTheSpaceByCoefficientWithinTheMaximums) {
  essai::AssurerApplication();
  const TCasElargissement& cas = GetParam();
  TListeExportee liste;
  for (const char* nom : cas.Cachees) {
    liste.SetColVisibleParNom(nom, false);
  }
  TTableElargissementsColonnes table;
  for (const TypeElargissementColonne& regle : cas.Regles) {
    table.DefinirElargissement(regle.Nom, regle.Coeff, regle.Maximum);
  }
  EXPECT_EQ(table.Elargir(&liste, cas.Espace), cas.Reponse);
  // Widths are read by name, so a hidden column is reported too and can be seen to keep its 60
  // pixels.
  EXPECT_EQ((std::vector<int32_t>{liste.GetLargeurColParNom("A"), liste.GetLargeurColParNom("B"),
                                  liste.GetLargeurColParNom("C")}),
            cas.Largeurs);
}

// All columns start at 60. Coefficients 1 and 3 split 100 into 25 and 75. A capped column is
// served first: A would get 50, takes 10, and B receives the other 90. Three equal shares give 33,
// 33 and 34, the last one absorbing the rounding. A cap does not limit a reduction: -40 takes 20
// from B although its maximum is 10.
INSTANTIATE_TEST_SUITE_P(
    Cas, ElargissementTest,
    testing::Values(
        TCasElargissement{
            "UnPourTrois", {{"A", 1, 0, 0}, {"B", 3, 0, 0}}, {}, 100, {85, 135, 60}, 100},
        TCasElargissement{
            "MaximumPasseDAbord", {{"B", 1, 0, 0}, {"A", 1, 10, 0}}, {}, 100, {70, 150, 60}, 100},
        TCasElargissement{"TroisEgales",
                          {{"A", 1, 0, 0}, {"B", 1, 0, 0}, {"C", 1, 0, 0}},
                          {},
                          100,
                          {93, 93, 94},
                          100},
        TCasElargissement{
            "CacheeNePrendRien", {{"A", 1, 0, 0}, {"B", 1, 0, 0}}, {"A"}, 100, {60, 160, 60}, 100},
        TCasElargissement{"AucuneVisible", {{"A", 1, 0, 0}}, {"A"}, 100, {60, 60, 60}, 0},
        TCasElargissement{"ToutesPlafonnees", {{"A", 1, 10, 0}}, {}, 100, {70, 60, 60}, 10},
        TCasElargissement{
            "Retrecir", {{"A", 1, 0, 0}, {"B", 1, 10, 0}}, {}, -40, {40, 40, 60}, -40}),
    [](const testing::TestParamInfo<TCasElargissement>& AInfo) { return AInfo.param.Nom; });

// The priority is the maximum divided by the coefficient: B has 10 / 1 = 10, C has 20 / 1 = 20 and
// A has 40 / 2 = 20. On the tie C comes before A although it was defined later. Y has a zero
// coefficient and is not kept, which leaves four rules.
TEST(ElargissementTest, ACapIsPlacedByPriorityAndAZeroCoefficientIsDropped) {
  TTableElargissementsColonnes table;
  table.DefinirElargissement("X", 1, 0);
  table.DefinirElargissement("Y", 0, 5);
  table.DefinirElargissement("A", 2, 40);
  table.DefinirElargissement("B", 1, 10);
  table.DefinirElargissement("C", 1, 20);
  ASSERT_EQ(table.Count(), 4);
  // priorities 10, 20, 20, then the uncapped
  EXPECT_EQ(table.Regle(0).Nom, "B");
  EXPECT_EQ(table.Regle(1).Nom, "C");
  EXPECT_EQ(table.Regle(2).Nom, "A");
  EXPECT_EQ(table.Regle(3).Nom, "X");
}

}  // namespace
}  // namespace calvane
