/*
 * Checks how the tables of medical information, infirmary outcomes and file places are selected by
 * product and version, loaded, completed with their predefined rows and written back. Each test
 * builds its own image for one version and product, then either feeds a hand-built block to
 * LireBloc or puts rows in the base and runs the initial-rows manager directly. Results are read
 * from the tables of that same image, so loading or creating has to come before any lookup. The
 * round-trip tests end with EcrireBloc and compare bytes.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/eleves/RuzTableMrv_InfoMedicale.h"
#include "storage/tables/eleves/RuzTableMrv_IssueInterventionInfirmerie.h"
#include "storage/tables/viescolaire/RuzTableMrv_LieuDossier.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

// Four bytes placed in front of a row. With the two four-byte integers ahead of them they make up
// the 12 bytes that two of the round-trip tests skip before comparing a row.
const Octets kArTiInfirmerieReferences{'A', 'r', 'T', 'i'};

// The three tables are registered together, but version and product decide which of them the image
// really holds, so asking for one by name can give null.
TBaseEtImage ImageInfirmerieReferences(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(
      AVersion, AProduit,
      {InstanciateurTableMrv("INFOMEDICALE"), InstanciateurTableMrv("ISSUEINTERVENTIONINFIRMERIE"),
       InstanciateurTableMrv("LIEUDOSSIER")});
}

// One product and version with the presence expected for each table. Nom also becomes the suffix
// of the test name, so it must be unique and made of letters, digits or underscores.
struct TCasPremiereVersionInfirmerie {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  bool InfoMedicale, Issue, Lieu;
};

class PremieresVersionsInfirmerie : public testing::TestWithParam<TCasPremiereVersionInfirmerie> {};

TEST_P(PremieresVersionsInfirmerie, TablesPresentes) {
  const auto& cas = GetParam();
  TBaseEtImage image = ImageInfirmerieReferences(cas.Version, cas.Produit);
  // Comparing presence with the flag checks absence as strictly as presence. Morvex 23 expects
  // true, false, true: a product can have two of the tables and still lack the outcomes.
  EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("INFOMEDICALE") != nullptr, cas.InfoMedicale);
  EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("ISSUEINTERVENTIONINFIRMERIE") != nullptr, cas.Issue);
  EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("LIEUDOSSIER") != nullptr, cas.Lieu);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, PremieresVersionsInfirmerie,
    testing::Values(
        TCasPremiereVersionInfirmerie{"Morvex19", PQS_MORVEX, {19, 0, 0, 0}, false, false, false},
        TCasPremiereVersionInfirmerie{"Morvex23", PQS_MORVEX, {23, 0, 0, 0}, true, false, true},
        TCasPremiereVersionInfirmerie{"Zav16", PQS_ZAV, {16, 0, 0, 0}, true, false, true},
        TCasPremiereVersionInfirmerie{"Calvane9", PQS_CALVANE, {9, 0, 0, 0}, false, false, true},
        TCasPremiereVersionInfirmerie{"Calvane24", PQS_CALVANE, {24, 0, 0, 0}, true, true, true},
        TCasPremiereVersionInfirmerie{"Autre1", 0, {1, 0, 0, 0}, true, false, true}),
    [](const testing::TestParamInfo<TCasPremiereVersionInfirmerie>& AInfo) {
      return AInfo.param.Nom;
    });

// Origin and kind on four bytes, read from the low byte: 256 is a user item.
TEST(InfosMedicalesStockees, OrigineLueParSonOctetBas) {
  // 0x10B is 267, whose low byte is 11, so it must load exactly like plain 11. Each Gluten row
  // takes the place of one of the 23 predefined items and leaves 23 rows; the Asthme row has low
  // byte 0, stays beside them and makes 24.
  const struct {
    uint32_t Origine;
    const char* Libelle;
    TypeOrigineCreationInfoMedicale Lue;
    size_t Nombre;
  } cas[] = {{256, "Asthme", OCIFM_Utilisateur, 24},
             {11, "Gluten", OCIFM_Pre_Allergene_Gluten, 23},
             {0x10B, "Gluten", OCIFM_Pre_Allergene_Gluten, 23}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageInfirmerieReferences({24, 0, 0, 0}, PQS_CALVANE);
    // The kind is stored as 1, 1, 0, 0. Its second byte is set too, so the IFM_Allergie check
    // below holds because that byte is ignored.
    const Octets ligne = Entier(0x0D) + Entier(static_cast<int32_t>(un.Origine)) +
                         Chaine(un.Libelle) + Octets{1, 1, 0, 0} + Octets{1};
    const Octets bloc = Entier(0x0D) + Entier(1) + kArTiInfirmerieReferences + ligne;
    const TRef<IErreur> erreur = image.LireBloc("INFOMEDICALE", std::string(Vue(bloc)));
    EXPECT_FALSE(erreur) << Messages(erreur);
    auto& infos = image.Base->Table<TXiInfoMedicale>();
    const uint32_t numero = infos.NumeroDIdent(0x0D);
    ASSERT_NE(numero, 0u);
    EXPECT_EQ(infos.Donnees(numero).OrigineCreation, un.Lue) << un.Origine;
    EXPECT_EQ(infos.Donnees(numero).TypeInfo, IFM_Allergie);
    // Loading adds the missing predefined items.
    EXPECT_EQ(infos.NombreArticles(), un.Nombre);
  }
}

TEST(InfosMedicalesStockees, LigneRelueEtReecriteALIdentique) {
  TBaseEtImage image = ImageInfirmerieReferences({24, 0, 0, 0}, PQS_CALVANE);
  const Octets ligne = Entier(0x0E) + Entier(0) + Chaine("Asthme") + Octets{1, 0, 0, 0} + Octets{0};
  const Octets bloc = Entier(0x0E) + Entier(1) + kArTiInfirmerieReferences + ligne;
  ASSERT_FALSE(image.LireBloc("INFOMEDICALE", std::string(Vue(bloc))));
  const std::string ecrit = image.EcrireBloc("INFOMEDICALE");
  // The predefined items added on loading are written as well, so the block is longer than the one
  // read and its header differs. The size is asserted first because the range below could
  // otherwise run past the end of the string. The comparison relies on the loaded row being
  // written first.
  ASSERT_GE(ecrit.size(), 12 + ligne.size());
  EXPECT_EQ(Octets(ecrit.begin() + 12, ecrit.begin() + 12 + ligne.size()), ligne);
}

// A user item of the same kind and label becomes the predefined one and
// keeps its own food flag; one of another kind does not.
TEST(InfosMedicalesStockees, ItemUtilisateurAdopteSelonSonType) {
  // Both cases start from one user item labelled Gluten. As an allergy it is adopted and counts
  // among the 23; as a restriction it stays apart, and 1 + 23 gives 24.
  const struct {
    TypeGenreInfoMedicale Type;
    bool Adopte;
    size_t Nombre;
  } cas[] = {{IFM_Allergie, true, 23}, {IFM_Restriction, false, 24}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageInfirmerieReferences({24, 0, 0, 0}, PQS_CALVANE);
    auto& infos = image.Base->Table<TXiInfoMedicale>();
    TypeInfoMedicale gluten = infos.NouvelArticle();
    gluten.Libelle = "Gluten";
    gluten.TypeInfo = un.Type;
    gluten.Alimentaire = false;
    const uint32_t numero = infos.Creer(gluten);
    TGestionnaireArticlesInitiauxInfoMedicale gestionnaire(infos);
    gestionnaire.CreerArticlesSysteme(false);
    EXPECT_EQ(infos.NombreArticles(), un.Nombre);
    const uint32_t predefini = infos.InfoDOrigine(OCIFM_Pre_Allergene_Gluten);
    EXPECT_EQ(predefini == numero, un.Adopte);
    // A newly made gluten item has the food flag set, while the user item was created with it
    // cleared. False therefore shows that the user row was kept, true that a new row was made.
    EXPECT_EQ(infos.Donnees(predefini).Alimentaire, !un.Adopte);
    EXPECT_EQ(infos.Donnees(predefini).TypeInfo, IFM_Allergie);
  }
}

TEST(InfosMedicalesStockees, VingtTroisItemsOuAucunSiCreationInterdite) {
  TBaseEtImage image = ImageInfirmerieReferences({24, 0, 0, 0}, PQS_CALVANE);
  auto& infos = image.Base->Table<TXiInfoMedicale>();
  TGestionnaireArticlesInitiauxInfoMedicale gestionnaire(infos);
  // True forbids creation and must leave the table empty. This call has to come before the
  // permitted one, since the zero count could not be observed once the 23 items exist.
  gestionnaire.CreerArticlesSysteme(true);
  EXPECT_EQ(infos.NombreArticles(), 0u);
  gestionnaire.CreerArticlesSysteme(false);
  ASSERT_EQ(infos.NombreArticles(), 23u);
  const TypeInfoMedicale& vegetarien =
      infos.Donnees(infos.InfoDOrigine(OCIFM_Pre_Restriction_Vegetarien));
  EXPECT_EQ(vegetarien.Libelle, "Végétarien");
  EXPECT_EQ(vegetarien.TypeInfo, IFM_Restriction);
  EXPECT_TRUE(infos.Donnees(infos.InfoDOrigine(OCIFM_Pre_Allergene_Crustaces)).Alimentaire);
  EXPECT_FALSE(infos.Donnees(infos.InfoDOrigine(OCIFM_Pre_Allergene_Acariens)).Alimentaire);
  EXPECT_EQ(infos.Donnees(infos.InfoDOrigine(OCIFM_Pre_Vaccin_BCG)).TypeInfo, IFM_Vaccination);
}

// A renamed predefined outcome gets its label back on every load where
// creation is allowed; below 24 the table is absent and its outcomes are
// made after the read.
TEST(IssuesInterventionInfirmerieStockees, LibelleFixeRendu) {
  // Both runs start from the same renamed row. With creation allowed, its label is restored in
  // place and the two other outcomes are added, 1 + 2 = 3. With creation forbidden, the label and
  // the single row stay as they were.
  for (const bool interdite : {false, true}) {
    TBaseEtImage image = ImageInfirmerieReferences({24, 0, 0, 0}, PQS_CALVANE);
    auto& issues = image.Base->Table<TXiIssueInterventionInfirmerie>();
    TypeIssueInterventionInfirmerie hopital = issues.NouvelArticle();
    hopital.OrigineCreation = OCIII_Pre_Hospitalisation;
    hopital.Libelle = "Hôpital";
    const uint32_t numero = issues.Creer(hopital);
    TGestionnaireArticlesInitiauxIssueInterventionInfirmerie gestionnaire(issues);
    gestionnaire.CreerArticlesSysteme(interdite);
    EXPECT_EQ(issues.Donnees(numero).Libelle, interdite ? "Hôpital" : "Hospitalisation");
    EXPECT_EQ(issues.NombreArticles(), interdite ? 1u : 3u);
    if (!interdite) {
      EXPECT_EQ(issues.Donnees(issues.IssueDOrigine(OCIII_Pre_RetourDomicile)).Libelle,
                "Retour au domicile");
    }
  }
}

TEST(IssuesInterventionInfirmerieStockees, LigneRelueEtReecriteALIdentique) {
  TBaseEtImage image = ImageInfirmerieReferences({24, 0, 0, 0}, PQS_CALVANE);
  // The origin takes one byte here, against four in a medical information row. The value 1 is the
  // return to class, as the lookup by origin checks after loading.
  const Octets ligne = Entier(0x0F) + Octets{1} + Chaine("Retour en classe");
  const Octets bloc = Entier(0x0F) + Entier(1) + kArTiInfirmerieReferences + ligne;
  ASSERT_FALSE(image.LireBloc("ISSUEINTERVENTIONINFIRMERIE", std::string(Vue(bloc))));
  auto& issues = image.Base->Table<TXiIssueInterventionInfirmerie>();
  EXPECT_EQ(issues.IssueDOrigine(OCIII_Pre_RetourEnClasse), issues.NumeroDIdent(0x0F));
  EXPECT_EQ(issues.NombreArticles(), 3u);
  const std::string ecrit = image.EcrireBloc("ISSUEINTERVENTIONINFIRMERIE");
  ASSERT_GE(ecrit.size(), 12 + ligne.size());
  EXPECT_EQ(Octets(ecrit.begin() + 12, ecrit.begin() + 12 + ligne.size()), ligne);
}

TEST(LieuxDossierStockes, NeufLieuxSeulementDansUneTableVide) {
  // NombreAvant decides, not the current content: both Gymnase cases already hold a row but pass 0
  // and get the defaults, while Cantine passes 1 and gets none. A place with the same name and
  // kind is adopted, so 9 rows take 8 creations; with another kind it stays beside the nine,
  // giving 10 rows after 9 creations.
  const struct {
    const char* Existant;  // empty: none
    TypeGenreLieuDossier Genre;
    uint32_t NombreAvant;
    size_t Nombre;
    size_t Creations;
  } cas[] = {{"", LD_Stage, 0, 9, 9},
             {"Gymnase", LD_VieScolaire, 0, 9, 8},
             {"Gymnase", LD_Stage, 0, 10, 9},
             {"Cantine", LD_VieScolaire, 1, 1, 0}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageInfirmerieReferences({24, 0, 0, 0}, PQS_MORVEX);
    auto& lieux = image.Base->Table<TXiLieuDossier>();
    uint32_t existant = 0;
    if (*un.Existant) {
      TypeLieuDossier lieu = lieux.NouvelArticle();
      lieu.Nom = un.Existant;
      lieu.GenreLieu = un.Genre;
      existant = lieux.Creer(lieu);
    }
    TGestionnaireArticlesInitiauxLieuDossier gestionnaire(lieux);
    gestionnaire.CreerArticlesParDefaut(un.NombreAvant);
    EXPECT_EQ(lieux.NombreArticles(), un.Nombre) << un.Existant;
    size_t creations = 0;
    // Adoption also ends with 9 rows, so the journal is what tells it from creation. starts_with
    // yields a bool, which adds 1 for a matching line and 0 otherwise.
    for (const std::string& ligne : gestionnaire.Journal()) creations += ligne.starts_with("Creer");
    EXPECT_EQ(creations, un.Creations) << un.Existant;
    if (un.Nombre < 9) continue;
    const uint32_t gymnase = lieux.LieuDOrigine(OCLD_Expl_VieScolaire_Gymnase);
    // existant is still 0 when no place was made beforehand, so in that case the check also
    // requires the lookup to return a non-zero number.
    EXPECT_EQ(gymnase == existant, un.Creations == 8);
    EXPECT_EQ(lieux.Donnees(lieux.LieuDOrigine(OCLD_Expl_Stage_Entreprise)).GenreLieu, LD_Stage);
    EXPECT_EQ(lieux.Donnees(lieux.LieuDOrigine(OCLD_Expl_VieScolaire_Etablissement)).Nom,
              "L'établissement");
  }
}

TEST(LieuxDossierStockes, LigneRelueEtReecriteALIdentique) {
  TBaseEtImage image = ImageInfirmerieReferences({24, 0, 0, 0}, PQS_MORVEX);
  const Octets ligne =
      Entier(0x10) + Octets{9, 0, 0, 0} + Octets{0, 0, 0, 0} + Chaine("En entreprise");
  const Octets bloc = Entier(0x10) + Entier(1) + kArTiInfirmerieReferences + ligne;
  ASSERT_FALSE(image.LireBloc("LIEUDOSSIER", std::string(Vue(bloc))));
  auto& lieux = image.Base->Table<TXiLieuDossier>();
  EXPECT_EQ(lieux.LieuDOrigine(OCLD_Expl_Stage_Entreprise), lieux.NumeroDIdent(0x10));
  EXPECT_EQ(lieux.NombreArticles(), 1u);
  const std::string ecrit = image.EcrireBloc("LIEUDOSSIER");
  // No default place joins a table loaded with one row, so the header is unchanged too and the
  // whole block can be compared.
  EXPECT_EQ(Octets(ecrit.begin(), ecrit.end()), bloc);
}

}  // namespace
}  // namespace calvane
