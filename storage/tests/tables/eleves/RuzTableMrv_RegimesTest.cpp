/*
 * Checks how four school tables (reasons for not paying into a mutual fund, pupil regimes, exit
 * regimes, and links from medical file to medical information) are stored for a given product and
 * version. Every test builds its own image with ImageRegimes, so no rows pass from one test to
 * another. The load tests push hand-made bytes through LireBloc and look at the rows that reach
 * the in-memory tables, and one writes them back with EcrireBloc. The others ask which reader
 * serves a table, or run the managers that add the initial rows.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/eleves/TableMrv_DossierMedical.h"
#include "schooldata/eleves/TableMrv_InfoMedicale.h"
#include "schooldata/eleves/TableMrv_RaisonNonCotisationMutuelle.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/eleves/RuzTableMrv_RegimeEleve.h"
#include "storage/tables/eleves/RuzTableMrv_RegimeSortie.h"
#include "storage/tables/eleves/RuzTableMrv_RelationDossierInfoMedical.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

// Marker that stands between the head of a block (last ident, row count) and the row in the blocks
// built below.
const Octets kArTiRegimes{'A', 'r', 'T', 'i'};

// All four tables are registered whatever the version, so a table that GetRuzDonneeParNom does not
// find was left out because of the product and version, not because the test forgot it.
TBaseEtImage ImageRegimes(const TypeVersion& AVersion, uint8_t AProduit = PQS_CALVANE) {
  return TBaseEtImage(
      AVersion, AProduit,
      {InstanciateurTableMrv("RAISONNONCOTISATIONMUTUELLE"), InstanciateurTableMrv("REGIMEELEVE"),
       InstanciateurTableMrv("REGIMESORTIE"), InstanciateurTableMrv("RELATIONDOSSIERINFOMEDICAL")});
}

// Gives the class name of the reader chosen for the table. A null pointer becomes an empty string,
// so a missing reader can be compared like any other result and is never dereferenced.
std::string LecteurRegimes(TBaseEtImage& AImage, const char* ANom) {
  TCustomRuzDonnee* table = AImage.Ruz->GetRuzDonneeParNom(ANom);
  return table ? std::string(table->Classe().Nom) : std::string();
}

TEST(RegimesStockes, LecteursSelonProduitEtVersion) {
  // Each case is one product and version with the reader expected for each table. Neighbouring
  // cases surround a change: ZAV gains the medical link table between 15 and 16, and the link
  // reader ending in MrvAvant24 still serves 23 but gives way to the plain one at 24.
  const struct {
    uint8_t Produit;
    TypeVersion Version;
    const char* Raison;
    const char* RegimeEleve;
    const char* RegimeSortie;
    const char* DossierInfo;
  } cas[] = {{PQS_MORVEX, {19, 0, 0, 0}, "", "", "", ""},
             {PQS_ZAV, {15, 0, 0, 0}, "", "TRuzRegimeEleve", "TRuzRegimeSortie", ""},
             {PQS_ZAV,
              {16, 0, 0, 0},
              "",
              "TRuzRegimeEleve",
              "TRuzRegimeSortie",
              "TRuzRelationDossierInfoMedicalMrvAvant24"},
             {PQS_CALVANE,
              {11, 0, 0, 0},
              "",
              "TRuzRegimeEleve",
              "",
              "TRuzRelationDossierInfoMedicalMrvAvant24"},
             {PQS_CALVANE,
              {22},
              "",
              "TRuzRegimeEleve",
              "TRuzRegimeSortie",
              "TRuzRelationDossierInfoMedicalMrvAvant24"},
             {PQS_MORVEX,
              {23, 0, 0, 0},
              "TRuzRaisonNonCotisationMutuelle",
              "TRuzRegimeEleve",
              "TRuzRegimeSortie",
              "TRuzRelationDossierInfoMedicalMrvAvant24"},
             {PQS_CALVANE,
              {24, 0, 0, 0},
              "TRuzRaisonNonCotisationMutuelle",
              "TRuzRegimeEleve",
              "TRuzRegimeSortie",
              "TRuzRelationDossierInfoMedical"}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageRegimes(un.Version, un.Produit);
    // The product is a uint8_t, which a stream would print as a character; the cast to int makes a
    // failure show its number.
    EXPECT_EQ(LecteurRegimes(image, "RAISONNONCOTISATIONMUTUELLE"), un.Raison) << int(un.Produit);
    EXPECT_EQ(LecteurRegimes(image, "REGIMEELEVE"), un.RegimeEleve) << int(un.Produit);
    EXPECT_EQ(LecteurRegimes(image, "REGIMESORTIE"), un.RegimeSortie) << int(un.Produit);
    EXPECT_EQ(LecteurRegimes(image, "RELATIONDOSSIERINFOMEDICAL"), un.DossierInfo)
        << int(un.Produit);
  }
}

TEST(RegimesStockes, RegimesUsuelsDUneTableVide) {
  TBaseEtImage image = ImageRegimes({24, 0, 0, 0});
  auto& regimes = image.Base->Table<TXiRegimeEleve>();
  TGestionnaireArticlesInitiauxRegimeEleve gestionnaire(regimes);
  // With 0 as argument the manager creates the three usual regimes; the call with 1 further down
  // leaves its journal empty.
  gestionnaire.InitialiserArticlesParDefaut(0);
  ASSERT_EQ(regimes.NombreArticles(), 3u);
  const struct {
    const char* Libelle;
    bool Midi;
    bool Soir;
    bool Internat;
  } attendus[] = {{"DEMI-PENSIONNAIRE", true, false, false},
                  {"EXTERNE", false, false, false},
                  {"INTERNE", true, true, true}};
  for (const auto& un : attendus) {
    // Only the long label is filled in, as this is the field the index is searched by.
    TypeRegimeEleve cle;
    cle.LibelleLong = un.Libelle;
    const uint32_t numero = regimes.IndexLibelleLong()->ChercherNumero(cle);
    // Row number 0 means not found, so the test stops here rather than read a row that does not
    // exist.
    ASSERT_NE(numero, 0u) << un.Libelle;
    EXPECT_EQ(regimes.ARepasMidi(numero), un.Midi) << un.Libelle;
    EXPECT_EQ(regimes.ARepasSoir(numero), un.Soir) << un.Libelle;
    EXPECT_EQ(regimes.Donnees(numero).Internat, un.Internat) << un.Libelle;
  }
  // A table that had rows gets none.
  TGestionnaireArticlesInitiauxRegimeEleve encore(regimes);
  // A new manager is used because the journal belongs to the manager: it holds nothing from the
  // creations made above.
  encore.InitialiserArticlesParDefaut(1);
  EXPECT_TRUE(encore.Journal().empty());
}

TEST(RegimesStockes, RegimeEleveLuEtReecrit) {
  TBaseEtImage image = ImageRegimes({24, 0, 0, 0});
  // Head with last ident 0x31 and a count of 1, the marker, then the row: its ident, two strings,
  // the midday byte at 1, the evening byte at 0 and a last string.
  const Octets bloc = Entier(0x31) + Entier(1) + kArTiRegimes + Entier(0x31) + Chaine("DP") +
                      Chaine("DEMI-PENSION 4J") + Octets{1} + Octets{0} + Chaine("29");
  const TRef<IErreur> erreur = image.LireBloc("REGIMEELEVE", std::string(Vue(bloc)));
  ASSERT_FALSE(erreur) << Messages(erreur);
  auto& regimes = image.Base->Table<TXiRegimeEleve>();
  // The table was not empty: no usual regime is added.
  ASSERT_EQ(regimes.NombreArticles(), 1u);
  // Rows are reached by number, so the stored ident 0x31 is first turned into the row's number.
  EXPECT_TRUE(regimes.ARepasMidi(regimes.NumeroDIdent(0x31)));
  const std::string ecrit = image.EcrireBloc("REGIMEELEVE");
  // The comparison covers the head too, so an added row or a changed last ident would fail here
  // even if the row itself came back intact.
  EXPECT_EQ(Octets(ecrit.begin(), ecrit.end()), bloc);
}

TEST(RegimesStockes, RegimeSortieSansCode) {
  TBaseEtImage image = ImageRegimes({24, 0, 0, 0});
  auto& regimes = image.Base->Table<TXiRegimeSortie>();
  TGestionnaireArticlesInitiauxRegimeSortie interdit(regimes);
  // The argument true forbids creation: the table stays empty and RegimeSortieVide stays at 0, the
  // value for no row.
  interdit.InitialiserArticlesReference(true);
  EXPECT_EQ(regimes.NombreArticles(), 0u);
  EXPECT_EQ(regimes.RegimeSortieVide, 0u);
  TGestionnaireArticlesInitiauxRegimeSortie gestionnaire(regimes);
  gestionnaire.InitialiserArticlesReference(false);
  ASSERT_EQ(regimes.NombreArticles(), 1u);
  const uint32_t vide = regimes.RegimeSortieDeCode("");
  EXPECT_NE(vide, 0u);
  // Creating the row also records its number in the table's RegimeSortieVide field, which must
  // agree with a search by code.
  EXPECT_EQ(regimes.RegimeSortieVide, vide);
  // Found again, not created twice, also when creation is forbidden.
  regimes.RegimeSortieVide = 0;
  TGestionnaireArticlesInitiauxRegimeSortie encore(regimes);
  // The field was reset to 0, so it can only regain its value if the manager searches the existing
  // rows. Forbidding creation does not prevent that search.
  encore.InitialiserArticlesReference(true);
  EXPECT_EQ(regimes.RegimeSortieVide, vide);
  EXPECT_EQ(regimes.NombreArticles(), 1u);
}

TEST(RegimesStockes, DossierInfoMedicalAvant24NonConfidentiel) {
  // Runs the same load in both row formats, 23.5 without the confidentiality byte and 24 with it.
  for (const bool avant24 : {true, false}) {
    TBaseEtImage image =
        ImageRegimes(avant24 ? TypeVersion{23, 5, 0, 0} : TypeVersion{24, 0, 0, 0});
    auto& dossiers = image.Base->Table<TXiDossierMedical>();
    TypeDossierMedical dossier = dossiers.NouvelArticle();
    dossier.Ident = 0x41;
    // The link row refers to its two parents by ident, so both must exist before the load. Number
    // 1 is asserted because the checks at the end expect it.
    ASSERT_EQ(dossiers.TCustomXi::Creer(&dossier), 1u);
    auto& infos = image.Base->Table<TXiInfoMedicale>();
    TypeInfoMedicale info = infos.NouvelArticle();
    info.Ident = 0x51;
    info.Libelle = "Asthme";
    ASSERT_EQ(infos.TCustomXi::Creer(&info), 1u);
    Octets date(8);
    const double rappel = 45123.0;
    // The date is stored as the eight raw bytes of a double, here copied in the byte order of the
    // machine.
    std::memcpy(date.data(), &rappel, 8);
    // Row ident 0x61, medical file ident 0x41, medical information ident 0x51, then the date. The
    // reader must turn 0x41 and 0x51 into row numbers, both 1 here.
    Octets ligne = Entier(0x61) + Entier(0x41) + Entier(0x51) + date;
    // This byte exists only from 24 on. Adding it to the older format would leave one byte too
    // many after the row.
    if (!avant24) ligne = ligne + Octets{1};
    const Octets bloc = Entier(0x61) + Entier(1) + kArTiRegimes + ligne;
    const TRef<IErreur> erreur =
        image.LireBloc("RELATIONDOSSIERINFOMEDICAL", std::string(Vue(bloc)));
    ASSERT_FALSE(erreur) << Messages(erreur);
    auto& relations = image.Base->Table<TXiRelationDossierInfoMedical>();
    const TypeRelationDossierInfoMedical& lu = relations.Donnees(relations.NumeroDIdent(0x61));
    EXPECT_EQ(lu.NumeroDossierMedical, 1u);
    EXPECT_EQ(lu.NumeroInfoMedicale, 1u);
    EXPECT_EQ(lu.DateRappel, rappel);
    // Without the byte the link is read as not confidential; with the byte at 1 it is
    // confidential.
    EXPECT_EQ(lu.Confidentiel, !avant24);
  }
}

}  // namespace
}  // namespace calvane
