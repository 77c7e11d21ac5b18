/*
 * Checks import reports, which may repeat freely, and automatic import sources, which may not. The
 * fixture's Import helper creates a source from its type, outcome and date, the three values that
 * form its key.
 */
#include <gtest/gtest.h>

#include <vector>

#include "schooldata/fichiers/TableMrv_RapportDImport.h"
#include "schooldata/fichiers/TableMrv_SourceImportAuto.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"

namespace calvane {
namespace {

using Numeros = std::vector<uint32_t>;

class Imports : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  uint32_t Import(const char* AType, bool ASansErreur, TDateTime ADate) {
    TypeSourceImportAuto source = Table<TXiSourceImportAuto>().NouvelArticle();
    source.TypeDonnees = AType;
    source.SansErreur = ASansErreur;
    source.DateDImport = ADate;
    return Table<TXiSourceImportAuto>().Creer(source);
  }
};

TEST_F(Imports, ReportsMayShareANameAndADateAndNeedNoDocument) {
  EXPECT_EQ(TXiRapportDImport::NomFichierRapport("Import élèves"), "Import élèves.xml");
  // An empty label is not refused and leaves just the extension.
  EXPECT_EQ(TXiRapportDImport::NomFichierRapport(""), ".xml");
  auto& rapports = Table<TXiRapportDImport>();
  TypeRapportDImport rapport = rapports.NouvelArticle();
  rapport.Libelle = "Import élèves";
  rapport.Date = 46000.5;
  const uint32_t premier = rapports.Creer(rapport);
  // The same row is accepted twice and gets a second number.
  EXPECT_NE(rapports.Creer(rapport), premier);
  // No file row 40 was created, so the reference is refused, while the value left by NouvelArticle
  // was accepted as no document.
  rapport.NumeroFichierExterne = 40;
  EXPECT_ANY_THROW(rapports.Creer(rapport));
}

TEST_F(Imports, ImportsOfAKindAndOutcomeComeLatestFirstOncePerInstant) {
  const uint32_t ancien = Import("Eleves", true, 46000.5);
  const uint32_t recent = Import("Eleves", true, 46010.5);
  const uint32_t echec = Import("Eleves", false, 46011.5);
  Import("Notes", true, 46020.5);
  EXPECT_ANY_THROW(Import("Eleves", true, 46010.5));
  // Same type and instant as recent, but the other outcome makes it a different key.
  EXPECT_NE(Import("Eleves", false, 46010.5), 0u);
  auto& sources = Table<TXiSourceImportAuto>();
  EXPECT_EQ(sources.ImportsDeType("Eleves", true), (Numeros{recent, ancien}));
  // Two failures exist, at 46011.5 and 46010.5, and the later comes first.
  EXPECT_EQ(sources.ImportsDeType("Eleves", false).front(), echec);
  EXPECT_EQ(sources.ImportsDeType("Absences", true), Numeros{});
}

}  // namespace
}  // namespace calvane
