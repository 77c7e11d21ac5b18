/*
 * Checks four tables, METIER, MUTUELLE, OPTION and OFFREDESTAGE: the versions in which each
 * appears for a product, the reading and rewriting of simple rows, and an offer whose references
 * are missing. Blocks are built by hand, read through the image into the base, then either written
 * back for a byte comparison or examined row by row.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/orientation/TableMrv_Option.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/orientation/RuzTableMrv_Metier.h"
#include "storage/tables/stages/RuzTableMrv_OffreDeStage.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

TBaseEtImage ImageMetierMutuelleOptionOffre(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(AVersion, AProduit,
                      {InstanciateurTableMrv("METIER"), InstanciateurTableMrv("MUTUELLE"),
                       InstanciateurTableMrv("OPTION"), InstanciateurTableMrv("OFFREDESTAGE")});
}

// The order matters: the letter at a given position in each case below belongs to the name at the
// same position here. A new name needs a new letter in every case.
constexpr const char* kTablesMetierMutuelleOptionOffre[] = {"METIER", "MUTUELLE", "OPTION",
                                                            "OFFREDESTAGE"};

TEST(MetiersMutuellesOptionsOffresStockes, PremieresVersions) {
  const struct {
    uint8_t Produit;
    TypeVersion Version;
    const char* Presentes;  // one letter per table above: 'x' present
  } cas[] = {{PQS_MORVEX, {19, 0, 0, 0}, "----"}, {PQS_MORVEX, {21, 0, 0, 0}, "x-xx"},
             {PQS_MORVEX, {22, 0, 0, 0}, "xxxx"}, {PQS_ZAV, {15, 0, 0, 0}, "----"},
             {PQS_ZAV, {16, 0, 0, 0}, "--x-"},    {PQS_CALVANE, {10, 0, 0, 0}, "--xx"},
             {PQS_CALVANE, {9, 0, 0, 0}, "--x-"}};
  // For Morvex 21, "x-xx" means that only MUTUELLE is absent; it comes with 22. For Calvane,
  // OFFREDESTAGE is absent at 9 and present at 10.
  for (const auto& un : cas) {
    TBaseEtImage image = ImageMetierMutuelleOptionOffre(un.Version, un.Produit);
    for (size_t rang = 0; rang < std::size(kTablesMetierMutuelleOptionOffre); ++rang)
      EXPECT_EQ(image.Ruz->GetRuzDonneeParNom(kTablesMetierMutuelleOptionOffre[rang]) != nullptr,
                un.Presentes[rang] == 'x')
          << kTablesMetierMutuelleOptionOffre[rang] << " " << int(un.Produit);
  }
}

TEST(MetiersMutuellesOptionsOffresStockes, LignesRelues) {
  const struct {
    const char* Table;
    Octets Ligne;
  } cas[] = {{"METIER", Entier(0x0A) + Chaine("Boulanger")},
             {"MUTUELLE", Entier(0x0A) + Chaine("MGEN")},
             {"OPTION", Entier(0x0A) + Chaine("Latin") + Chaine("") + Chaine("Grec")}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageMetierMutuelleOptionOffre({24, 0, 0, 0}, PQS_CALVANE);
    // The last Ident in the header equals the Ident of the only row, 0x0A, so writing the table
    // back can give the very same block.
    const Octets bloc = Entier(0x0A) + Entier(1) + Octets{'A', 'r', 'T', 'i'} + un.Ligne;
    const TRef<IErreur> erreur = image.LireBloc(un.Table, std::string(Vue(bloc)));
    ASSERT_FALSE(erreur) << un.Table << Messages(erreur);
    const std::string ecrit = image.EcrireBloc(un.Table);
    // The comparison covers the header too, and for OPTION it shows that the empty middle string
    // is kept in its place.
    EXPECT_EQ(Octets(ecrit.begin(), ecrit.end()), bloc) << un.Table;
  }
}

// An offer naming a company, kind and subject that are not in the base is
// kept with their errors.
TEST(MetiersMutuellesOptionsOffresStockes, OffreSansSesArticlesDeReference) {
  TBaseEtImage image = ImageMetierMutuelleOptionOffre({24, 0, 0, 0}, PQS_CALVANE);
  const Octets bloc = Entier(0x0B) + Entier(1) + Octets{'A', 'r', 'T', 'i'} + Entier(0x0B) +
                      Entier(3) + Entier(4) + Entier(5) + Chaine("Vente") + Chaine("") + Entier(-2);
  const TRef<IErreur> erreur = image.LireBloc("OFFREDESTAGE", std::string(Vue(bloc)));
  // The three messages are looked for in one error, so conversion has to go on after the first
  // missing reference.
  for (const char* attendu : {"Article inexistant TXiEntreprise - IDENT = 3",
                              "Article inexistant TXiTypeDeStage - IDENT = 4",
                              "Article inexistant TXiSujetDeStage - IDENT = 5"})
    EXPECT_NE(Messages(erreur).find(attendu), std::string::npos) << Messages(erreur);
  auto& offres = image.Base->Table<TXiOffreDeStage>();
  ASSERT_EQ(offres.NombreArticles(), 1u);
  const TypeOffreDeStage& offre = offres.Donnees(offres.NumeroDIdent(0x0B));
  // An Ident that finds no row leaves number 0 in the offer, not the stored 3.
  EXPECT_EQ(offre.NumeroEntreprise, 0u);
  EXPECT_EQ(offre.SujetDetaille, "Vente");
  // The count comes after the missing references and is signed: it is read back as -2.
  EXPECT_EQ(offre.Nombre, -2);
}

}  // namespace
}  // namespace calvane
