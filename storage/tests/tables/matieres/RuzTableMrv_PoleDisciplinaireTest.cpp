/*
 * Pins the stored form of the disciplinary poles, the product versions that have their table, and
 * the rows a manager adds to a base. The storage tests fill the Base of a TBaseEtImage and look at
 * the result through Ruz or EcrireBloc. The manager tests use the in-memory table alone:
 * CreerArticlesPrealables runs before CreerArticlesParDefaut, then the rows and the journal are
 * compared.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/matieres/RuzTableMrv_PoleDisciplinaire.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

TBaseEtImage ImagePoles(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(AVersion, AProduit, {InstanciateurTableMrv("POLEDISCIPLINAIRE")});
}

TEST(PolesStockes, PresentsSelonProduitEtVersion) {
  const struct {
    uint8_t Produit;
    TypeVersion Version;
    bool Present;
  } cas[] = {{PQS_CALVANE, {19, 9, 0, 0}, false},
             {PQS_CALVANE, {20, 0, 0, 0}, true},
             {PQS_MORVEX, {19, 0, 0, 0}, false},
             {PQS_ZAV, {5, 0, 0, 0}, true}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImagePoles(un.Version, un.Produit);
    // An absent table shows as a null pointer. The product is cast to int because a uint8_t would
    // be streamed as a character.
    EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("POLEDISCIPLINAIRE") != nullptr, un.Present)
        << int(un.Produit) << " " << un.Version.EnChaine();
  }
}

const Octets kArTiPole{'A', 'r', 'T', 'i'};

TEST(PolesStockes, LigneOctetParOctetAvecSonCoordinateur) {
  TBaseEtImage source = ImagePoles({24, 0, 0, 0}, PQS_CALVANE);
  TypeProfesseur prof = source.Base->Table<TXiProfesseur>().NouvelArticle();
  prof.Ident = 0x31;
  prof.Nom = "P";
  // The qualified call runs the TCustomXi version even if the table overrides Creer. The pole
  // below refers to this professor by number, so the row must be number 1.
  ASSERT_EQ(source.Base->Table<TXiProfesseur>().TCustomXi::Creer(&prof), 1u);
  auto& poles = source.Base->Table<TXiPoleDisciplinaire>();
  // The next Ident is one above this, so the new pole gets 4, which stands at the head of the
  // block and again in its row.
  poles.SetDernierIdent(3);
  ASSERT_EQ(poles.Creer(TypePoleDisciplinaire{0, OCPD_Expl_Litteraire, "Lettres", 1}), 1u);
  const std::string bloc = source.EcrireBloc("POLEDISCIPLINAIRE");
  // After the marker comes the row: Ident 4, one byte 3 for the origin, the label, then the
  // coordinator's Ident 0x31 and not the row number 1 held in memory.
  EXPECT_EQ(Octets(bloc.begin(), bloc.end()), Entier(4) + Entier(1) + kArTiPole + Entier(4) +
                                                  Octets{3} + Chaine("Lettres") + Entier(0x31));
}

struct TCasPoles {
  const char* Nom;
  bool CreationInterdite;
  std::vector<TypePoleDisciplinaire> Avant;
  size_t NombreApres;
  uint32_t PoleVide;
  const char* Journal;
};

class PolesInitiaux : public testing::TestWithParam<TCasPoles> {};

TEST_P(PolesInitiaux, VideEtExemples) {
  const TCasPoles& cas = GetParam();
  TBaseEtImage image = ImagePoles({24, 0, 0, 0}, PQS_CALVANE);
  auto& poles = image.Base->Table<TXiPoleDisciplinaire>();
  for (const TypePoleDisciplinaire& pole : cas.Avant) ASSERT_NE(poles.Creer(pole), 0u);
  // Counted before the empty pole is added: for a new base 0 is passed on and the three examples
  // follow, giving 4 rows. Counted afterwards it would be 1, and no examples would come, as in
  // AvecPolesSansVide.
  const uint32_t avant = poles.NombreArticles();
  TGestionnaireArticlesInitiauxPoleDisciplinaire gestionnaire(poles);
  gestionnaire.CreerArticlesPrealables(cas.CreationInterdite);
  gestionnaire.CreerArticlesParDefaut(avant);
  EXPECT_EQ(poles.NombreArticles(), cas.NombreApres);
  EXPECT_EQ(poles.NumeroPoleVide, cas.PoleVide);
  std::string journal;
  for (const std::string& ligne : gestionnaire.Journal()) journal += ligne + ";";
  EXPECT_EQ(journal, cas.Journal);
}

// VideUtilisateur turns the user's row 1 into the empty pole in place, while VideExistant is
// recognised by its origin despite the label x; neither adds a row.
INSTANTIATE_TEST_SUITE_P(
    Cas, PolesInitiaux,
    testing::Values(
        TCasPoles{"BaseNeuve",
                  false,
                  {},
                  4,
                  1,
                  "Creer 1;Modifier 1;Creer 2;Modifier 2;Creer 3;Modifier 3;Creer 4;Modifier 4;"},
        TCasPoles{"AvecPolesSansVide",
                  false,
                  {{0, OCPD_Utilisateur, "Langues", 0}},
                  2,
                  2,
                  "Creer 2;Modifier 2;"},
        TCasPoles{"VideUtilisateur", false, {{0, OCPD_Utilisateur, "", 0}}, 1, 1, "Modifier 1;"},
        TCasPoles{"VideExistant", false, {{0, OCPD_Vide, "x", 0}}, 1, 1, ""},
        // With creation forbidden even a user's empty pole keeps its origin.
        TCasPoles{"CreationInterdite", true, {{0, OCPD_Utilisateur, "", 0}}, 1, 1, ""}),
    [](const testing::TestParamInfo<TCasPoles>& AInfo) { return AInfo.param.Nom; });

TEST(PolesStockes, LibellesDesExemples) {
  TBaseEtImage image = ImagePoles({24, 0, 0, 0}, PQS_CALVANE);
  auto& poles = image.Base->Table<TXiPoleDisciplinaire>();
  TGestionnaireArticlesInitiauxPoleDisciplinaire gestionnaire(poles);
  gestionnaire.CreerArticlesParDefaut(0);
  const struct {
    TypeOrigineCreationPoleDisciplinaire Origine;
    const char* Libelle;
  } cas[] = {{OCPD_Expl_Artistique, "Pôle artistique"},
             {OCPD_Expl_Litteraire, "Pôle littéraire"},
             {OCPD_Expl_Scientifique, "Pôle scientifique"}};
  for (const auto& un : cas) {
    const uint32_t numero = poles.PoleDOrigine(un.Origine);
    ASSERT_NE(numero, 0u) << un.Libelle;
    EXPECT_EQ(poles.Donnees(numero).Libelle, un.Libelle);
  }
}

}  // namespace
}  // namespace calvane
