#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/niveaux/RuzTableMrv_Niveau.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::TBaseEtImage;

TBaseEtImage ImageNiveaux(const TypeVersion& AVersion, uint8_t AProduit = PQS_CALVANE) {
  return TBaseEtImage(AVersion, AProduit, {InstanciateurTableMrv("NIVEAU")});
}

// Reads one row of a DATA block of "NIVEAU" and answers it.
TypeNiveau NiveauLu(TBaseEtImage& AImage, const Octets& ARuz) {
  const Octets bloc = Entier(50) + Entier(1) + Octets{'A', 'r', 'T', 'i'} + ARuz;
  const TRef<IErreur> erreur = AImage.LireBloc("NIVEAU", std::string(Vue(bloc)));
  EXPECT_FALSE(erreur) << essai::Messages(erreur);
  auto& niveaux = AImage.Base->Table<TXiNiveau>();
  for (uint32_t numero : niveaux)
    if (niveaux.Donnees(numero).Ident == 50) return niveaux.Donnees(numero);
  ADD_FAILURE() << "row 50 not read";
  return {};
}

struct TCasLecteurNiveau {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  const char* Classe;  // null: no stored table
};

class LecteursNiveaux : public testing::TestWithParam<TCasLecteurNiveau> {};

TEST_P(LecteursNiveaux, SelonProduitEtVersion) {
  const TCasLecteurNiveau& cas = GetParam();
  TBaseEtImage image = ImageNiveaux(cas.Version, cas.Produit);
  TCustomRuzDonnee* table = image.Ruz->GetRuzDonneeParNom("NIVEAU");
  if (!cas.Classe) {
    EXPECT_EQ(table, nullptr);
    return;
  }
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->Classe().Nom, std::string_view(cas.Classe));
}

INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursNiveaux,
    testing::Values(
        TCasLecteurNiveau{"Morvex19", PQS_MORVEX, {19, 0, 0, 0}, nullptr},
        TCasLecteurNiveau{"Morvex20", PQS_MORVEX, {20, 0, 0, 0}, "TRuzNiveauMorvexAvant21_0_0"},
        TCasLecteurNiveau{"Calvane12", PQS_CALVANE, {12, 0, 0, 0}, "TRuzNiveauMorvexAvant21_0_0"},
        TCasLecteurNiveau{"Calvane21", PQS_CALVANE, {21, 9, 0, 0}, "TRuzNiveauMorvexAvant22_0_0"},
        TCasLecteurNiveau{"Calvane22", PQS_CALVANE, {22, 0, 0, 0}, "TRuzNiveauMorvexAvant24_0_5"},
        TCasLecteurNiveau{
            "Calvane24049", PQS_CALVANE, {24, 0, 4, 9}, "TRuzNiveauMorvexAvant24_0_5"},
        TCasLecteurNiveau{"Calvane24050", PQS_CALVANE, {24, 0, 5, 0}, "TRuzNiveau"}),
    [](const testing::TestParamInfo<TCasLecteurNiveau>& AInfo) { return AInfo.param.Nom; });

// A 20.x record: Ident, Libelle, a 4-byte origin, TexteInformatif, the flag.
struct TCasOrigineNiveau {
  uint32_t Stockee;
  TypeOrigineCreationNiveau Lue;
};

class OriginesNiveauxAvant21 : public testing::TestWithParam<TCasOrigineNiveau> {};

TEST_P(OriginesNiveauxAvant21, OrigineRenumerotee) {
  TBaseEtImage image = ImageNiveaux({20, 5, 0, 0});
  const TypeNiveau lu =
      NiveauLu(image, Entier(50) + Chaine("N") + Entier(static_cast<int32_t>(GetParam().Stockee)) +
                          Chaine("info") + Octets{1});
  EXPECT_EQ(lu.OrigineCreation, GetParam().Lue);
  EXPECT_EQ(lu.Libelle, "N");
  EXPECT_EQ(lu.TexteInformatif, "info");
  EXPECT_TRUE(lu.PublierTexteInformatif);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, OriginesNiveauxAvant21,
    testing::Values(TCasOrigineNiveau{0, OCN_Utilisateur}, TCasOrigineNiveau{1, OCN_Pre_6EME},
                    TCasOrigineNiveau{8, OCN_Pre_ULIS}, TCasOrigineNiveau{9, OCN_Util_NonDesigne},
                    TCasOrigineNiveau{10, OCN_Utilisateur}, TCasOrigineNiveau{0x83, OCN_Pre_4EME},
                    TCasOrigineNiveau{0x189, OCN_Util_NonDesigne}));

// 21.x: the single option sets and maximum are not carried over; the row's
// options are empty for both stages.
TEST(NiveauxStockes, OptionsAvant22Vides) {
  TBaseEtImage image = ImageNiveaux({21, 0, 0, 0});
  const TypeNiveau lu = NiveauLu(image, Entier(50) + Octets{9} + Chaine("Seconde") + Chaine("") +
                                            Octets{0} + Octets{0x3F, 0x1E} + Entier(3));
  EXPECT_EQ(lu.OrigineCreation, OCN_Util_NonDesigne);
  EXPECT_EQ(lu.Libelle, "Seconde");
  for (int etape = Etape1; etape <= Etape2; ++etape) {
    EXPECT_EQ(lu.OptionsDemandeFamille[etape], 0) << etape;
    EXPECT_EQ(lu.OptionsDecisionOrientation[etape], 0) << etape;
    EXPECT_EQ(lu.NombreMaxDemandeFamille[etape], 0) << etape;
  }
}

// 24.0.4: origin mapped, per-stage options kept; 24.0.5: the origin as stored.
TEST(NiveauxStockes, OriginesAvantEtDepuis2405) {
  const Octets apresOrigine = Chaine("CAP") + Chaine("t") + Octets{0} + Octets{0x01, 0x02} +
                              Octets{0x04, 0x08} + Entier(2) + Entier(5);
  TBaseEtImage ancienne = ImageNiveaux({24, 0, 4, 0});
  const TypeNiveau lu = NiveauLu(ancienne, Entier(50) + Octets{9} + apresOrigine);
  EXPECT_EQ(lu.OrigineCreation, OCN_Util_NonDesigne);
  EXPECT_EQ(lu.OptionsDemandeFamille[Etape1], 0x01);
  EXPECT_EQ(lu.OptionsDemandeFamille[Etape2], 0x02);
  EXPECT_EQ(lu.OptionsDecisionOrientation[Etape1], 0x04);
  EXPECT_EQ(lu.OptionsDecisionOrientation[Etape2], 0x08);
  EXPECT_EQ(lu.NombreMaxDemandeFamille[Etape1], 2);
  EXPECT_EQ(lu.NombreMaxDemandeFamille[Etape2], 5);

  TBaseEtImage courante = ImageNiveaux({24, 0, 5, 0});
  const Octets ruz = Entier(50) + Octets{9} + apresOrigine;
  EXPECT_EQ(NiveauLu(courante, ruz).OrigineCreation, OCN_Pre_CAP1);
  // Written back byte for byte, first (the fixed levels made at the end of
  // the table follow it).
  const std::string bloc = courante.EcrireBloc("NIVEAU");
  EXPECT_EQ(bloc.substr(12, ruz.size()), std::string(Vue(ruz)));
}

uint32_t NiveauDeLibelleEssai(TXiNiveau& ANiveaux, const std::string& ALibelle) {
  for (uint32_t numero : ANiveaux)
    if (ANiveaux.Donnees(numero).Libelle == ALibelle) return numero;
  return 0;
}

TEST(NiveauxStockes, NiveauxFixes) {
  auto base = CreerBaseXi<essai::TBaseMrvEssai>();
  auto& niveaux = base->Table<TXiNiveau>();
  TypeNiveau utilisateur = niveaux.NouvelArticle();
  utilisateur.Libelle = "2NDE";
  const uint32_t seconde = niveaux.Creer(utilisateur);

  // Creation forbidden: nothing changes, not even the user's "2NDE".
  TGestionnaireArticlesInitiauxNiveau interdit(niveaux);
  interdit.CreerArticlesSysteme(true);
  EXPECT_EQ(niveaux.NombreArticles(), 1u);
  EXPECT_EQ(niveaux.Donnees(seconde).OrigineCreation, OCN_Utilisateur);
  EXPECT_TRUE(interdit.Journal().empty());

  TGestionnaireArticlesInitiauxNiveau gestionnaire(niveaux);
  gestionnaire.CreerArticlesSysteme(false);
  EXPECT_EQ(niveaux.NombreArticles(), 10u);
  EXPECT_EQ(niveaux.Donnees(seconde).OrigineCreation, OCN_Pre_2ND);
  const std::pair<const char*, TypeOrigineCreationNiveau> attendus[] = {
      {"6EME", OCN_Pre_6EME}, {"3EME", OCN_Pre_3EME}, {"TERMINALE", OCN_Pre_TERMINALE},
      {"ULIS", OCN_Pre_ULIS}, {"CAP1", OCN_Pre_CAP1}, {"CAP2", OCN_Pre_CAP2}};
  for (const auto& [libelle, origine] : attendus) {
    const uint32_t numero = NiveauDeLibelleEssai(niveaux, libelle);
    ASSERT_NE(numero, 0u) << libelle;
    EXPECT_EQ(niveaux.Donnees(numero).OrigineCreation, origine) << libelle;
  }
  EXPECT_EQ(niveaux.NiveauDOrigine(OCN_Util_NonDesigne), 0u);
  ASSERT_GE(gestionnaire.Journal().size(), 3u);
  EXPECT_EQ(gestionnaire.Journal()[0],
            "Creer " + std::to_string(NiveauDeLibelleEssai(niveaux, "6EME")));
  // Nothing left to do on the next load.
  TGestionnaireArticlesInitiauxNiveau encore(niveaux);
  encore.CreerArticlesSysteme(false);
  EXPECT_TRUE(encore.Journal().empty());
}

// Each kind designates its fixed level, by origin before label, also when no row may be made:
// a loaded base answers the kind of its levels; a kind whose level is missing designates none.
TEST(NiveauxStockes, ChaqueGenreDesigneSonNiveauFixe) {
  auto base = CreerBaseXi<essai::TBaseMrvEssai>();
  auto& niveaux = base->Table<TXiNiveau>();
  TypeNiveau quatrieme = niveaux.NouvelArticle();
  quatrieme.Libelle = "Quatrième";
  quatrieme.OrigineCreation = OCN_Pre_4EME;
  const uint32_t numeroQuatrieme = niveaux.Creer(quatrieme);
  TypeNiveau troisieme = niveaux.NouvelArticle();
  troisieme.Libelle = "3EME";
  const uint32_t numeroTroisieme = niveaux.Creer(troisieme);
  TypeNiveau autre = niveaux.NouvelArticle();
  autre.Libelle = "4EME";
  const uint32_t numeroAutre = niveaux.Creer(autre);

  TGestionnaireArticlesInitiauxNiveau interdit(niveaux);
  interdit.CreerArticlesSysteme(true);
  EXPECT_EQ(niveaux.NombreArticles(), 3u);
  EXPECT_EQ(niveaux.GenreDesigne(numeroQuatrieme), 3);
  EXPECT_EQ(niveaux.GenreDesigne(numeroTroisieme), 4);
  EXPECT_EQ(niveaux.GenreDesigne(numeroAutre), 0);
  EXPECT_EQ(niveaux.NiveauDeNomDeClasse("6A"), 0u);

  TGestionnaireArticlesInitiauxNiveau gestionnaire(niveaux);
  gestionnaire.CreerArticlesSysteme(false);
  const std::pair<const char*, int32_t> attendus[] = {
      {"6EME", 1}, {"3EME", 4}, {"2NDE", 5}, {"TERMINALE", 7}, {"CAP2", 10}};
  for (const auto& [libelle, genre] : attendus)
    EXPECT_EQ(niveaux.GenreDesigne(NiveauDeLibelleEssai(niveaux, libelle)), genre) << libelle;
  EXPECT_EQ(niveaux.GenreDesigne(numeroQuatrieme), 3);
  EXPECT_EQ(niveaux.NiveauDeNomDeClasse("6A"), NiveauDeLibelleEssai(niveaux, "6EME"));
}

}  // namespace
}  // namespace calvane
