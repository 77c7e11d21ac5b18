/*
 * Checks the stored import reports and automatic import sources: which product and version have
 * each table, the exact bytes of their rows, and what reading does with a missing file or a field
 * that is not stored. Blocks are built by hand, read with LireBloc and compared with what
 * EcrireBloc produces. A report refers to its file by Ident on disk and by row number in memory,
 * so the file must be in the base before the report is read.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/fichiers/RuzTableMrv_RapportsImport.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

const Octets kArTiRapportsImport{'A', 'r', 'T', 'i'};

// Gives the bytes of the double in memory order, which is how a date lies in the stored row.
Octets DateRapportsImport(double AValeur) {
  Octets octets(sizeof AValeur);
  std::memcpy(octets.data(), &AValeur, sizeof AValeur);
  return octets;
}

TBaseEtImage ImageRapportsImport(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(
      AVersion, AProduit,
      {InstanciateurTableMrv("RAPPORTDIMPORT"), InstanciateurTableMrv("SOURCEIMPORTAUTO")});
}

struct TCasLecteurRapportsImport {
  // Used in the test's name, so it must be unique in the suite and free of spaces and punctuation.
  const char* Nom;
  const char* Table;
  uint8_t Produit;
  TypeVersion Version;
  // Empty: the table is not read.
  const char* Classe;
};

class LecteursRapportsImport : public testing::TestWithParam<TCasLecteurRapportsImport> {};

TEST_P(LecteursRapportsImport, SelonProduitEtVersion) {
  const TCasLecteurRapportsImport& cas = GetParam();
  TBaseEtImage image = ImageRapportsImport(cas.Version, cas.Produit);
  TCustomRuzDonnee* table = image.Ruz->GetRuzDonneeParNom(cas.Table);
  if (*cas.Classe == 0) {
    EXPECT_EQ(table, nullptr);
  } else {
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(std::string(table->Classe().Nom), cas.Classe);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursRapportsImport,
    testing::Values(
        TCasLecteurRapportsImport{
            "RapportOv10", "RAPPORTDIMPORT", PQS_OV, {10, 0, 0, 0}, "TRuzRapportDImport"},
        TCasLecteurRapportsImport{
            "SourceOv10", "SOURCEIMPORTAUTO", PQS_OV, {10, 0, 0, 0}, "TRuzSourceImportAuto"},
        TCasLecteurRapportsImport{"RapportOv9", "RAPPORTDIMPORT", PQS_OV, {9, 9, 9, 9}, ""},
        TCasLecteurRapportsImport{
            "RapportCalvane21", "RAPPORTDIMPORT", PQS_CALVANE, {21, 0, 0, 0}, "TRuzRapportDImport"},
        TCasLecteurRapportsImport{
            "SourceCalvane21", "SOURCEIMPORTAUTO", PQS_CALVANE, {21, 9, 9, 9}, ""},
        TCasLecteurRapportsImport{"SourceCalvane22",
                                  "SOURCEIMPORTAUTO",
                                  PQS_CALVANE,
                                  {22, 0, 0, 0},
                                  "TRuzSourceImportAuto"},
        TCasLecteurRapportsImport{
            "SourceZav21", "SOURCEIMPORTAUTO", PQS_ZAV, {21, 0, 0, 0}, "TRuzSourceImportAuto"},
        TCasLecteurRapportsImport{
            "SourceMorvex20", "SOURCEIMPORTAUTO", PQS_MORVEX, {20, 9, 9, 9}, ""},
        TCasLecteurRapportsImport{
            "RapportMorvex19", "RAPPORTDIMPORT", PQS_MORVEX, {19, 9, 9, 9}, ""},
        TCasLecteurRapportsImport{
            "RapportOutil1", "RAPPORTDIMPORT", PQS_OUTIL, {1, 0, 0, 0}, "TRuzRapportDImport"}),
    [](const testing::TestParamInfo<TCasLecteurRapportsImport>& AInfo) { return AInfo.param.Nom; });

// A report with its file, products {MORVEX, CALVANE}: the set is the byte 0A.
TEST(RapportsImportStockes, RapportEtProduits) {
  TBaseEtImage image = ImageRapportsImport({24, 0, 0, 0}, PQS_CALVANE);
  TypeFichierExterne fichier;
  fichier.Ident = 7;
  fichier.Genre = 3;
  fichier.CheminRelatif = "rapport.txt";
  // File Ident 7 sits at number 1, so the checks below can tell an Ident from a row number.
  ASSERT_EQ(image.Base->Table<TXiFichierExterne>().TCustomXi::Creer(&fichier), 1u);
  // Row layout after the header: Ident 2, label, date, creator 17, file Ident 7, then the set of
  // products as one byte.
  const Octets bloc = Entier(2) + Entier(1) + kArTiRapportsImport + Entier(2) +
                      Chaine("Import élèves") + DateRapportsImport(45000.75) + Entier(17) +
                      Entier(7) + Octets{0x0A};
  const TRef<IErreur> erreur = image.LireBloc("RAPPORTDIMPORT", std::string(Vue(bloc)));
  EXPECT_FALSE(erreur) << Messages(erreur);
  const auto& rapports = image.Base->Table<TXiRapportDImport>();
  ASSERT_EQ(rapports.NombreArticles(), 1u);
  const TypeRapportDImport& lu = rapports.Donnees(1);
  EXPECT_EQ(lu.NumeroFichierExterne, 1u);
  // The creator is kept as stored, unlike the file Ident, which is turned into a row number.
  EXPECT_EQ(lu.Createur, 17u);
  EXPECT_EQ(lu.Date, 45000.75);
  // 0x0A has bits 1 and 3 set, one for each of these two products; the other two products must
  // read as absent.
  EXPECT_TRUE(lu.ProduitsUtilisateurs.Contient(PQS_MORVEX));
  EXPECT_TRUE(lu.ProduitsUtilisateurs.Contient(PQS_CALVANE));
  EXPECT_FALSE(lu.ProduitsUtilisateurs.Contient(PQS_ZAV));
  EXPECT_FALSE(lu.ProduitsUtilisateurs.Contient(PQS_OV));
  const std::string ecrit = image.EcrireBloc("RAPPORTDIMPORT");
  EXPECT_EQ(Octets(ecrit.begin(), ecrit.end()), bloc);
}

// A report whose file is gone reads with no file and the lookup's error.
TEST(RapportsImportStockes, FichierDisparu) {
  TBaseEtImage image = ImageRapportsImport({24, 0, 0, 0}, PQS_CALVANE);
  auto* table = dynamic_cast<TRuzRapportDImport*>(image.Ruz->GetRuzDonneeParNom("RAPPORTDIMPORT"));
  ASSERT_NE(table, nullptr);
  // Ident 0 is treated as a missing file too, not as a report without one: both values give number
  // 0 and an error. No file was created in this base.
  for (uint32_t ident : {0u, 9u}) {
    TypeRuzRapportDImport ruz;
    ruz.Ident = 2;
    ruz.Libelle = "Import";
    ruz.IdentFichierExterne = ident;
    TypeRapportDImport article;
    TRef<IErreur> erreur;
    table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
    EXPECT_EQ(article.NumeroFichierExterne, 0u);
    // The failed lookup does not stop the label from being copied.
    EXPECT_EQ(article.Libelle, "Import");
    EXPECT_NE(Messages(erreur).find("Article inexistant TXiFichierExterne - IDENT = " +
                                    std::to_string(ident)),
              std::string::npos)
        << Messages(erreur);
  }
}

// The stored record puts the success flag before the import date; the count
// of lines and the cause of failure are not stored and read as nothing.
TEST(RapportsImportStockes, SourceOrdreStockeEtChampsNonStockes) {
  TBaseEtImage image = ImageRapportsImport({24, 0, 0, 0}, PQS_CALVANE);
  auto& sources = image.Base->Table<TXiSourceImportAuto>();
  TypeSourceImportAuto source;
  source.Ident = 4;
  source.TypeDonnees = "ELEVES";
  source.DateDImport = 45001;
  source.SansErreur = true;
  source.LignesOK = 120;
  source.CauseErreur = "rien";
  source.CheminFichier = "/imports";
  source.NomFichier = "eleves.xml";
  source.DateModifFichier = 45000.5;
  source.ProduitsUtilisateurs = TypeProduitsMessage{PQS_ZAV};
  ASSERT_EQ(sources.TCustomXi::Creer(&source), 1u);
  // The last Ident is the first integer of the block written below. It is set by hand here, as the
  // row's own Ident was.
  sources.SetDernierIdent(4);
  // SansErreur is the byte 1 between the data type and the import date; 0x04 has bit 2 alone, for
  // PQS_ZAV. LignesOK and CauseErreur have no place in the row.
  const Octets bloc = Entier(4) + Entier(1) + kArTiRapportsImport + Entier(4) + Chaine("ELEVES") +
                      Octets{1} + DateRapportsImport(45001) + Chaine("/imports") +
                      Chaine("eleves.xml") + DateRapportsImport(45000.5) + Octets{0x04};
  const std::string ecrit = image.EcrireBloc("SOURCEIMPORTAUTO");
  EXPECT_EQ(Octets(ecrit.begin(), ecrit.end()), bloc);

  // A second base, so that the 120 and "rien" set above cannot linger and hide the fact that they
  // were not stored.
  TBaseEtImage relue = ImageRapportsImport({24, 0, 0, 0}, PQS_CALVANE);
  const TRef<IErreur> erreur = relue.LireBloc("SOURCEIMPORTAUTO", std::string(Vue(bloc)));
  EXPECT_FALSE(erreur) << Messages(erreur);
  const auto& lues = relue.Base->Table<TXiSourceImportAuto>();
  ASSERT_EQ(lues.NombreArticles(), 1u);
  EXPECT_TRUE(lues.Donnees(1).SansErreur);
  EXPECT_EQ(lues.Donnees(1).DateDImport, 45001);
  EXPECT_EQ(lues.Donnees(1).LignesOK, 0);
  EXPECT_EQ(lues.Donnees(1).CauseErreur, "");
  EXPECT_EQ(lues.Donnees(1).NomFichier, "eleves.xml");
}

}  // namespace
}  // namespace calvane
