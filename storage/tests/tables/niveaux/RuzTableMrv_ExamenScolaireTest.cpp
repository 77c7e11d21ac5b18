#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/niveaux/RuzTableMrv_ExamenScolaire.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

TBaseEtImage ImageExamens(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(AVersion, AProduit, {InstanciateurTableMrv("EXAMENSCOLAIRE")});
}

struct TCasLecteurExamen {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  const char* Classe;  // null: no table
};

class LecteursExamens : public testing::TestWithParam<TCasLecteurExamen> {};

TEST_P(LecteursExamens, SelonProduitEtVersion) {
  const TCasLecteurExamen& cas = GetParam();
  TBaseEtImage image = ImageExamens(cas.Version, cas.Produit);
  TCustomRuzDonnee* table = image.Ruz->GetRuzDonneeParNom("EXAMENSCOLAIRE");
  ASSERT_EQ(table != nullptr, cas.Classe != nullptr);
  if (table) {
    EXPECT_EQ(table->Classe().Nom, std::string_view(cas.Classe));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursExamens,
    testing::Values(
        TCasLecteurExamen{"Morvex19", PQS_MORVEX, {19, 9, 0, 0}, nullptr},
        TCasLecteurExamen{"Morvex20", PQS_MORVEX, {20, 0, 0, 0}, "TRuzExamenScolaireAvant24_0_0"},
        TCasLecteurExamen{"Zav15", PQS_ZAV, {15, 9, 0, 0}, nullptr},
        TCasLecteurExamen{"Zav16", PQS_ZAV, {16, 0, 0, 0}, "TRuzExamenScolaireAvant24_0_0"},
        TCasLecteurExamen{"Calvane5", PQS_CALVANE, {5, 0, 0, 0}, "TRuzExamenScolaireAvant24_0_0"},
        TCasLecteurExamen{
            "Calvane23_9", PQS_CALVANE, {23, 9, 9, 9}, "TRuzExamenScolaireAvant24_0_0"},
        TCasLecteurExamen{"Calvane24", PQS_CALVANE, {24, 0, 0, 0}, "TRuzExamenScolaire"}),
    [](const testing::TestParamInfo<TCasLecteurExamen>& AInfo) { return AInfo.param.Nom; });

const Octets kArTiExamen{'A', 'r', 'T', 'i'};

Octets LigneExamen(uint32_t AIdent, uint8_t AOrigine, std::string_view AAbreviation,
                   std::string_view ALibelle) {
  return Entier(static_cast<int32_t>(AIdent)) + Octets{AOrigine} + Chaine(AAbreviation) +
         Chaine(ALibelle) + Chaine(ALibelle) + Chaine("");
}

std::string TexteExamen(const Octets& AOctets) {
  return std::string(AOctets.begin(), AOctets.end());
}

// Old diploma series: four became today's series, the others users' ones.
TEST(ExamensStockes, OriginesDUneBaseAvant24) {
  const struct {
    uint8_t Stockee;
    TypeOrigineCreationExamenScolaire Lue;
  } cas[] = {{0, OCES_Utilisateur},
             {1, OCES_Pre_SerieGeneraleOptionFacultative},
             {2, OCES_Utilisateur},
             {3, OCES_Utilisateur},
             {6, OCES_Pre_SerieProfessionnelle},
             {8, OCES_Pre_SerieProfessionnelleOptionAgricole},
             {11, OCES_Pre_SerieGenerale},
             {12, OCES_Utilisateur},
             {20, OCES_Utilisateur},
             {200, OCES_Utilisateur}};
  for (const auto& un : cas) EXPECT_EQ(OrigineExamenAvant24(un.Stockee), un.Lue) << int(un.Stockee);

  TBaseEtImage image = ImageExamens({23, 1, 0, 0}, PQS_CALVANE);
  const TRef<IErreur> erreur = image.LireBloc(
      "EXAMENSCOLAIRE",
      TexteExamen(Entier(8) + Entier(2) + kArTiExamen + LigneExamen(7, 11, "SC", "collège") +
                  kArTiExamen + LigneExamen(8, 3, "SCL", "langue")));
  EXPECT_FALSE(erreur) << Messages(erreur);
  auto& examens = image.Base->Table<TXiExamenScolaire>();
  // The read row of origin 1 stands for the general series; the three
  // other predefined series are then created after the read rows.
  ASSERT_EQ(examens.NombreArticles(), 5u);
  EXPECT_EQ(examens.ExamenDOrigine(OCES_Pre_SerieGenerale), 1u);
  EXPECT_EQ(examens.Donnees(1).OrigineCreation, OCES_Pre_SerieGenerale);
  EXPECT_EQ(examens.Donnees(1).Abreviation, "SC");
  EXPECT_EQ(examens.Donnees(1).LibelleLong, "collège");
  EXPECT_EQ(examens.Donnees(2).OrigineCreation, OCES_Utilisateur);
  EXPECT_EQ(examens.Donnees(2).Ident, 8u);
}

TEST(ExamensStockes, LigneCouranteOctetParOctet) {
  TBaseEtImage source = ImageExamens({24, 0, 0, 0}, PQS_CALVANE);
  auto& examens = source.Base->Table<TXiExamenScolaire>();
  examens.SetDernierIdent(4);
  TypeExamenScolaire examen = examens.NouvelArticle();
  examen.OrigineCreation = OCES_Pre_SerieProfessionnelle;
  examen.Abreviation = "SP";
  examen.LibelleCourt = "pro";
  examen.LibelleLong = "pro";
  ASSERT_EQ(examens.Creer(examen), 1u);
  const std::string bloc = source.EcrireBloc("EXAMENSCOLAIRE");
  EXPECT_EQ(Octets(bloc.begin(), bloc.end()),
            Entier(5) + Entier(1) + kArTiExamen + LigneExamen(5, 3, "SP", "pro"));
}

struct TCasExamensPredefinis {
  const char* Nom;
  bool CreationInterdite;
  // A user's series already in the base (empty: none).
  const char* Abreviation;
  const char* Libelle;
  size_t NombreApres;
  size_t NombrePredefinis;  // non-zero row numbers among the four
  const char* Journal;
};

class ExamensPredefinis : public testing::TestWithParam<TCasExamensPredefinis> {};

TEST_P(ExamensPredefinis, Assures) {
  const TCasExamensPredefinis& cas = GetParam();
  TBaseEtImage image = ImageExamens({24, 0, 0, 0}, PQS_CALVANE);
  auto& examens = image.Base->Table<TXiExamenScolaire>();
  if (*cas.Abreviation) {
    TypeExamenScolaire examen = examens.NouvelArticle();
    examen.Abreviation = cas.Abreviation;
    examen.LibelleCourt = cas.Libelle;
    examen.LibelleLong = cas.Libelle;
    ASSERT_EQ(examens.Creer(examen), 1u);
  }
  TGestionnaireArticlesInitiauxExamenScolaire gestionnaire(examens);
  gestionnaire.CreerArticlesSysteme(cas.CreationInterdite);
  EXPECT_EQ(examens.NombreArticles(), cas.NombreApres);
  std::string journal;
  for (const std::string& ligne : gestionnaire.Journal()) journal += ligne + ";";
  EXPECT_EQ(journal, cas.Journal);
  size_t predefinis = 0;
  for (TypeOrigineCreationExamenScolaire origine :
       {OCES_Pre_SerieGenerale, OCES_Pre_SerieGeneraleOptionFacultative,
        OCES_Pre_SerieProfessionnelle, OCES_Pre_SerieProfessionnelleOptionAgricole}) {
    const uint32_t numero = examens.ExamenDOrigine(origine);
    if (numero == 0) continue;
    ++predefinis;
    EXPECT_FALSE(examens.ArticleModifiable(numero)) << int(origine);
  }
  EXPECT_EQ(predefinis, cas.NombrePredefinis);
  // The second pass finds every series by its origin.
  TGestionnaireArticlesInitiauxExamenScolaire encore(examens);
  encore.CreerArticlesSysteme(cas.CreationInterdite);
  EXPECT_TRUE(encore.Journal().empty());
  EXPECT_EQ(examens.NombreArticles(), cas.NombreApres);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, ExamensPredefinis,
    testing::Values(
        TCasExamensPredefinis{"BaseNeuve", false, "", "", 4, 4, "Creer 1;Creer 2;Creer 3;Creer 4;"},
        TCasExamensPredefinis{"CreationInterdite", true, "", "", 0, 0, ""},
        TCasExamensPredefinis{"SerieUtilisateurGenerale", false, "G", "générale", 4, 4,
                              "Modifier 1;Creer 2;Creer 3;Creer 4;"},
        TCasExamensPredefinis{"SerieUtilisateurCreationInterdite", true, "G", "générale", 1, 0, ""},
        TCasExamensPredefinis{"AutreLibelle", false, "G", "generale", 5, 4,
                              "Creer 2;Creer 3;Creer 4;Creer 5;"}),
    [](const testing::TestParamInfo<TCasExamensPredefinis>& AInfo) { return AInfo.param.Nom; });

TEST(ExamensStockes, TextesDesSeriesPredefinies) {
  TBaseEtImage image = ImageExamens({24, 0, 0, 0}, PQS_CALVANE);
  auto& examens = image.Base->Table<TXiExamenScolaire>();
  TGestionnaireArticlesInitiauxExamenScolaire gestionnaire(examens);
  gestionnaire.CreerArticlesSysteme(false);
  const struct {
    TypeOrigineCreationExamenScolaire Origine;
    const char* Abreviation;
    const char* Libelle;
    const char* Option;
  } cas[] = {
      {OCES_Pre_SerieGenerale, "G", "générale", ""},
      {OCES_Pre_SerieGeneraleOptionFacultative, "G", "générale option facultative",
       "Option facultative"},
      {OCES_Pre_SerieProfessionnelle, "SP", "professionnelle sans option", ""},
      {OCES_Pre_SerieProfessionnelleOptionAgricole, "SPA", "professionnelle, option agricole",
       "Option agricole"},
  };
  for (const auto& un : cas) {
    const uint32_t numero = examens.ExamenDOrigine(un.Origine);
    ASSERT_NE(numero, 0u) << int(un.Origine);
    const TypeExamenScolaire& examen = examens.Donnees(numero);
    EXPECT_EQ(examen.Abreviation, un.Abreviation);
    EXPECT_EQ(examen.LibelleCourt, un.Libelle);
    EXPECT_EQ(examen.LibelleLong, un.Libelle);
    EXPECT_EQ(examen.LibelleOption, un.Option);
  }
}

}  // namespace
}  // namespace calvane
