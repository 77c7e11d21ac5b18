#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/notation/RuzTableMrv_AvisChefDEtablissement.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

TBaseEtImage ImageAvisChef(const TypeVersion& AVersion) {
  return TBaseEtImage(AVersion, PQS_CALVANE, {InstanciateurTableMrv("AVISCHEFDETABLISSEMENT")});
}

TEST(AvisChefStockes, LecteurSelonLaVersion) {
  const struct {
    TypeVersion Version;
    const char* Classe;  // null: no table
  } cas[] = {{{20, 9, 0, 0}, nullptr},
             {{21, 0, 0, 0}, "TRuzAvisChefDEtablissementAvant24_0_5_0"},
             {{24, 0, 4, 9}, "TRuzAvisChefDEtablissementAvant24_0_5_0"},
             {{24, 0, 5, 0}, "TRuzAvisChefDEtablissement"}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageAvisChef(un.Version);
    TCustomRuzDonnee* table = image.Ruz->GetRuzDonneeParNom("AVISCHEFDETABLISSEMENT");
    ASSERT_EQ(table != nullptr, un.Classe != nullptr) << un.Version.EnChaine();
    if (table) {
      EXPECT_EQ(table->Classe().Nom, std::string_view(un.Classe));
    }
  }
}

TEST(AvisChefStockes, OriginesAvant24_0_5) {
  const struct {
    uint8_t Stockee;
    TypeOrigineCreationAvisChefDEtablissement Lue;
  } cas[] = {{0, OCACDE_NonRempli},           {1, OCACDE_TresFavorable},   {2, OCACDE_Favorable},
             {3, OCACDE_DoitFaireSesPreuves}, {4, OCACDE_CasSoumisAuJury}, {5, OCACDE_Defavorable},
             {6, OCACDE_NonRempli},           {255, OCACDE_NonRempli}};
  for (const auto& un : cas)
    EXPECT_EQ(OrigineAvisChefAvant24_0_5(un.Stockee), un.Lue) << int(un.Stockee);
}

const Octets kArTiAvisChef{'A', 'r', 'T', 'i'};

// An old row of origin 3 reads as origin 4 with the order 4, whatever order
// was stored; the six fixed opinions are then ensured.
TEST(AvisChefStockes, LigneAncienneOrigineEtOrdre) {
  TBaseEtImage image = ImageAvisChef({24, 0, 4, 0});
  const Octets octets = Entier(9) + Entier(1) + kArTiAvisChef + Entier(9) + Octets{3} +
                        Chaine("Preuves") + Entier(77) + Octets{1};
  const TRef<IErreur> erreur =
      image.LireBloc("AVISCHEFDETABLISSEMENT", std::string(octets.begin(), octets.end()));
  EXPECT_FALSE(erreur) << Messages(erreur);
  auto& avis = image.Base->Table<TXiAvisChefDEtablissement>();
  ASSERT_GE(avis.NombreArticles(), 1u);
  const TypeAvisChefDEtablissement& lu = avis.Donnees(1);
  EXPECT_EQ(lu.Ident, 9u);
  EXPECT_EQ(lu.OrigineCreation, OCACDE_DoitFaireSesPreuves);
  EXPECT_EQ(lu.Ordre, 4);
  EXPECT_EQ(lu.Libelle, "Preuves");
  EXPECT_TRUE(lu.Actif);
  EXPECT_EQ(avis.NombreArticles(), 6u);
  EXPECT_TRUE(avis.EstAvisFixe(1));
}

TEST(AvisChefStockes, LigneCouranteOctetParOctet) {
  TBaseEtImage image = ImageAvisChef({24, 0, 5, 0});
  auto& avis = image.Base->Table<TXiAvisChefDEtablissement>();
  avis.SetDernierIdent(1);
  ASSERT_EQ(avis.Creer(TypeAvisChefDEtablissement{0, OCACDE_AssezFavorable, "AF", 3, true}), 1u);
  const std::string bloc = image.EcrireBloc("AVISCHEFDETABLISSEMENT");
  const Octets attendu = Entier(2) + Entier(1) + kArTiAvisChef + Entier(2) + Octets{3} +
                         Chaine("AF") + Entier(3) + Octets{1};
  EXPECT_EQ(Octets(bloc.begin(), bloc.end()), attendu);
}

struct TCasAvisChefFixes {
  const char* Nom;
  bool CreationInterdite;
  std::vector<TypeAvisChefDEtablissement> Avant;
  size_t NombreApres;
  size_t NombreFixes;
  const char* Journal;
};

class AvisChefFixes : public testing::TestWithParam<TCasAvisChefFixes> {};

TEST_P(AvisChefFixes, Assures) {
  const TCasAvisChefFixes& cas = GetParam();
  TBaseEtImage image = ImageAvisChef({24, 0, 5, 0});
  auto& avis = image.Base->Table<TXiAvisChefDEtablissement>();
  for (const TypeAvisChefDEtablissement& un : cas.Avant) ASSERT_NE(avis.Creer(un), 0u);
  TGestionnaireArticlesInitiauxAvisChefDEtablissement gestionnaire(avis);
  gestionnaire.CreerArticlesSysteme(cas.CreationInterdite);
  EXPECT_EQ(avis.NombreArticles(), cas.NombreApres);
  size_t fixes = 0;
  for (uint32_t numero : avis.ListeNumeros()) fixes += avis.EstAvisFixe(numero) ? 1 : 0;
  EXPECT_EQ(fixes, cas.NombreFixes);
  std::string journal;
  for (const std::string& ligne : gestionnaire.Journal()) journal += ligne + ";";
  EXPECT_EQ(journal, cas.Journal);
  // Every created opinion is active, at the order of its origin.
  for (uint32_t numero : avis.ListeNumeros()) {
    const TypeAvisChefDEtablissement& un = avis.Donnees(numero);
    if (un.OrigineCreation == OCACDE_AssezFavorable) {
      EXPECT_EQ(un.Ordre, 3);
      EXPECT_TRUE(un.Actif);
      EXPECT_EQ(un.Libelle, "Assez favorable");
    }
  }
}

const std::vector<TypeAvisChefDEtablissement> kAvisSansAssezFavorable = {
    {0, OCACDE_TresFavorable, "Très favorable", 1, true},
    {0, OCACDE_Favorable, "Favorable", 2, true},
    {0, OCACDE_DoitFaireSesPreuves, "Doit faire ses preuves à l'examen", 4, true},
    {0, OCACDE_CasSoumisAuJury, "Cas soumis au jury", 5, true},
    {0, OCACDE_Defavorable, "Défavorable", 6, true}};

INSTANTIATE_TEST_SUITE_P(
    Cas, AvisChefFixes,
    testing::Values(
        TCasAvisChefFixes{
            "BaseNeuve", false, {}, 6, 6, "Creer 1;Creer 2;Creer 3;Creer 4;Creer 5;Creer 6;"},
        TCasAvisChefFixes{"CreationInterdite", true, {}, 0, 0, ""},
        TCasAvisChefFixes{"SansAssezFavorable", false, kAvisSansAssezFavorable, 6, 6, "Creer 6;"},
        // A user's row of the label counts as the fixed opinion, even with
        // creation forbidden.
        TCasAvisChefFixes{
            "LibelleUtilisateur", true, {{0, OCACDE_NonRempli, "Favorable", 9, true}}, 1, 1, ""}),
    [](const testing::TestParamInfo<TCasAvisChefFixes>& AInfo) { return AInfo.param.Nom; });

}  // namespace
}  // namespace calvane
