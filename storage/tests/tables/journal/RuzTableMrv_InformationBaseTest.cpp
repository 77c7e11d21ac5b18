/*
 * Checks the stored journal of operations: which reader serves a product and version, how
 * operation codes of older numberings map to the current one, and how an old row is read and
 * written again. The last test joins these steps: a 22.x block goes through LireBloc into the
 * in-memory table, where its code is already translated, and the row is then copied to a 24.0 base
 * whose EcrireBloc produces the current layout.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/journal/RuzTableMrv_InformationBase.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::TBaseEtImage;

TBaseEtImage ImageJournal(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(AVersion, AProduit, {InstanciateurTableMrv("INFORMATIONBASE")});
}

struct TCasLecteurJournal {
  // Becomes the suffix of the generated test name, so it must be unique in the suite and made of
  // letters and digits only.
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  const char* Classe;  // null: no stored table
};

class LecteursJournal : public testing::TestWithParam<TCasLecteurJournal> {};

TEST_P(LecteursJournal, SelonProduitEtVersion) {
  const TCasLecteurJournal& cas = GetParam();
  TBaseEtImage image = ImageJournal(cas.Version, cas.Produit);
  TCustomRuzDonnee* table = image.Ruz->GetRuzDonneeParNom("INFORMATIONBASE");
  if (!cas.Classe) {
    EXPECT_EQ(table, nullptr);
    return;
  }
  ASSERT_NE(table, nullptr);
  // Wrapping one side in a string_view compares the characters; two plain pointers would compare
  // addresses.
  EXPECT_EQ(table->Classe().Nom, std::string_view(cas.Classe));
}

INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursJournal,
    testing::Values(
        TCasLecteurJournal{
            "Calvane12", PQS_CALVANE, {12, 0, 0, 0}, "TRuzInformationBaseMrvAvant22"},
        TCasLecteurJournal{
            "Calvane22", PQS_CALVANE, {22, 5, 0, 0}, "TRuzInformationBaseMrvAvant23"},
        TCasLecteurJournal{
            "Calvane23", PQS_CALVANE, {23, 0, 0, 0}, "TRuzInformationBaseMrvAvant24"},
        TCasLecteurJournal{"Calvane24", PQS_CALVANE, {24, 0, 0, 0}, "TRuzInformationBase"},
        TCasLecteurJournal{"Morvex19", PQS_MORVEX, {19, 0, 0, 0}, nullptr},
        TCasLecteurJournal{"Zav19", PQS_ZAV, {19, 0, 0, 0}, nullptr},
        TCasLecteurJournal{"Zav20", PQS_ZAV, {20, 0, 0, 0}, "TRuzInformationBaseMrvAvant22"}),
    [](const testing::TestParamInfo<TCasLecteurJournal>& AInfo) { return AInfo.param.Nom; });

struct TCasOperationJournal {
  TypeNumerotationOperationsAncienne Numerotation;
  uint8_t Ancien;
  int32_t Courant;  // -1: the old numbering has no such code
};

TEST(JournalStocke, CodesAnciensVersCodesCourants) {
  using N = TypeNumerotationOperationsAncienne;
  // The pairs surround the points where the shift changes. Before 24, code 6 jumps to 80, 7 to 37
  // move down by one, and 38 to 79 stay. Before 23 the shift goes from -1 at 32 to +1 at 33, +2 at
  // 36 and +3 at 42. Before 22 it goes from +3 at 60 to +5 at 61.
  const TCasOperationJournal cas[] = {
      {N::Avant24, 5, 5},   {N::Avant24, 6, 80},  {N::Avant24, 7, 6},   {N::Avant24, 37, 36},
      {N::Avant24, 38, 38}, {N::Avant24, 79, 79}, {N::Avant24, 80, -1}, {N::Avant23, 6, 80},
      {N::Avant23, 32, 31}, {N::Avant23, 33, 34}, {N::Avant23, 36, 38}, {N::Avant23, 41, 43},
      {N::Avant23, 42, 45}, {N::Avant23, 71, 74}, {N::Avant23, 72, -1}, {N::Avant22, 33, 34},
      {N::Avant22, 60, 63}, {N::Avant22, 61, 66}, {N::Avant22, 68, 73}, {N::Avant22, 69, -1}};
  for (const TCasOperationJournal& c : cas) {
    if (c.Courant < 0) {
      // The first code past the end of a numbering must throw, since passing it through unchanged
      // would give it the meaning of a current operation.
      EXPECT_THROW(OperationDepuisAncienCode(c.Numerotation, c.Ancien), ERangeError);
      continue;
    }
    EXPECT_EQ(OperationDepuisAncienCode(c.Numerotation, c.Ancien), c.Courant)
        << int(c.Numerotation) << ' ' << int(c.Ancien);
  }
}

// A 22.x row read from its bytes: its code moves, the application names go,
// the versions stay; written back in the current layout.
TEST(JournalStocke, AncienneLigneLueEtReecriteAuFormatCourant) {
  TBaseEtImage image = ImageJournal({22, 0, 0, 0}, PQS_CALVANE);
  // An old version record is a name followed by four integers; the third is the release, hence the
  // 3 expected below.
  const auto version = [](const char* ANom, int32_t APremier) {
    return Chaine(ANom) + Entier(APremier) + Entier(0) + Entier(3) + Entier(1);
  };
  // Ident 9, the date 2.0, then operation code 42 and result 1 as single bytes. The two version
  // records are the only places where application names occur.
  const Octets ligne = Entier(9) + Octets{0, 0, 0, 0, 0, 0, 0, 0x40} + Octets{42, 1} +
                       Chaine("ok") + version("Appli", 22) + Chaine("P") + Octets{2, 1} +
                       Chaine("Titre") + version("Base", 21);
  // A block starts with the last ident and the number of rows, and the four-letter tag precedes
  // the row.
  const Octets bloc = Entier(9) + Entier(1) + Octets{'A', 'r', 'T', 'i'} + ligne;
  const TRef<IErreur> erreur = image.LireBloc("INFORMATIONBASE", std::string(Vue(bloc)));
  EXPECT_FALSE(erreur) << essai::Messages(erreur);
  auto& journal = image.Base->Table<TXiInformationBase>();
  ASSERT_EQ(journal.NombreArticles(), 1u);
  const TypeInformationBase& info = journal.Donnees(*journal.begin());
  EXPECT_EQ(info.Operation, IBO_ImportOVAuto);  // 42 + 3
  EXPECT_EQ(info.ResultatOperation, IBR_Echec);
  EXPECT_EQ(info.ApplicationInfo.Version.NoVersion, 22u);
  EXPECT_EQ(info.ApplicationInfo.Version.NoRelease, 3u);
  EXPECT_EQ(info.ApplicationInfo.TypeAppli, IBTA_Serveur);
  EXPECT_EQ(info.ApplicationInfo.PaysDistribution, IBP_ITALIE);
  EXPECT_EQ(info.BaseInfo.NoVersion, 21u);

  TBaseEtImage courante = ImageJournal({24, 0, 0, 0}, PQS_CALVANE);
  // Creation in the empty base allots a new ident, so the written row starts with 1 and not 9.
  courante.Base->Table<TXiInformationBase>().Creer(info);
  const std::string ecrit = courante.EcrireBloc("INFORMATIONBASE");
  const Octets versionCourante = Entier(22) + Entier(0) + Entier(3) + Entier(1);
  // The code is written as 45, its current value, and both version records have lost their leading
  // name.
  const Octets attendu = Octets{'A', 'r', 'T', 'i'} + Entier(1) +
                         Octets{0, 0, 0, 0, 0, 0, 0, 0x40} + Octets{45, 1} + Chaine("ok") +
                         versionCourante + Chaine("P") + Octets{2, 1} + Chaine("Titre") +
                         Entier(21) + Entier(0) + Entier(3) + Entier(1);
  // Only the end of the block is compared, leaving its header out. The size must be checked first,
  // or the subtraction below could step before the start of the string.
  ASSERT_GE(ecrit.size(), attendu.size());
  EXPECT_EQ(Octets(ecrit.end() - static_cast<long>(attendu.size()), ecrit.end()), attendu);
}

}  // namespace
}  // namespace calvane
