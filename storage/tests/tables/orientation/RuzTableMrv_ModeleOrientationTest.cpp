/*
 * Checks the MODELEORIENTATION table, whose rows describe column layouts: a rank, a visible flag
 * and ten widths for each column. Rows stored before version 23 have 15 columns and are rebuilt on
 * 18 by a separate reader; later rows are read and written as they are. A manager for initial rows
 * adds five predefined layouts, or adopts a user's layout with the same label, and reading a block
 * brings these layouts in as well. The tests therefore look models up by Ident, origin or number
 * and allow for the extra rows.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/orientation/RuzTableMrv_ModeleOrientation.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

const Octets kArTiModeleOrientation{'A', 'r', 'T', 'i'};

TBaseEtImage ImageModeleOrientation(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(AVersion, AProduit, {InstanciateurTableMrv("MODELEORIENTATION")});
}

struct TCasLecteurModeleOrientation {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  bool Present;
  // Has a meaning only when Present is true, since the test returns before checking the class of
  // an absent table.
  bool Ancien;
};

class LecteursModeleOrientation : public testing::TestWithParam<TCasLecteurModeleOrientation> {};

TEST_P(LecteursModeleOrientation, TableEtLecteurSelonVersionEtProduit) {
  const auto& cas = GetParam();
  TBaseEtImage image = ImageModeleOrientation(cas.Version, cas.Produit);
  auto* table = image.Ruz->GetRuzDonneeParNom("MODELEORIENTATION");
  ASSERT_EQ(table != nullptr, cas.Present);
  // An expected absence ends the test here as a success; the assertion above has already stopped
  // an unexpected one.
  if (!table) return;
  // Both casts are checked, so the reader must be of exactly one of the two classes. The change
  // comes at 23: Zav 22.5 has the old reader, Morvex 23.0 the current one.
  EXPECT_EQ(dynamic_cast<TRuzModeleOrientationMrvAvant23_0_0*>(table) != nullptr, cas.Ancien);
  EXPECT_EQ(dynamic_cast<TRuzModeleOrientation*>(table) != nullptr, !cas.Ancien);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursModeleOrientation,
    testing::Values(
        TCasLecteurModeleOrientation{"Morvex19", PQS_MORVEX, {19, 9, 0, 0}, false, false},
        TCasLecteurModeleOrientation{"Morvex20", PQS_MORVEX, {20, 0, 0, 0}, true, true},
        TCasLecteurModeleOrientation{"Zav22", PQS_ZAV, {22, 5, 0, 0}, true, true},
        TCasLecteurModeleOrientation{"Morvex23", PQS_MORVEX, {23, 0, 0, 0}, true, false},
        TCasLecteurModeleOrientation{"Calvane10", PQS_CALVANE, {10, 0, 0, 0}, true, true},
        TCasLecteurModeleOrientation{"Calvane24", PQS_CALVANE, {24, 0, 0, 0}, true, false}),
    [](const testing::TestParamInfo<TCasLecteurModeleOrientation>& AInfo) {
      return AInfo.param.Nom;
    });

// Fifteen old columns: column c has rank 101 + c, is shown when c is even and
// is c * 10 + s wide at size s.
Octets LigneModeleOrientationAvant23(uint32_t AIdent, const std::string& ALibelle) {
  // The byte after the Ident is the origin of the model; zero is expected back as
  // OCMO_Utilisateur.
  Octets ligne = Entier(static_cast<int32_t>(AIdent)) + Octets{0} + Chaine(ALibelle);
  // Ranks, flags and widths are three separate runs, each covering all the columns, and not one
  // record per column.
  for (int32_t c = 0; c < 15; ++c) ligne = ligne + Entier(101 + c);
  for (int32_t c = 0; c < 15; ++c) ligne = ligne + Octets{static_cast<uint8_t>(c % 2 == 0)};
  // The column is the outer loop, so the ten widths of a column lie together. Column 2 at size 3
  // is 23, a value found nowhere else, which would reveal swapped indexes.
  for (int32_t c = 0; c < 15; ++c)
    for (int32_t s = 0; s < 10; ++s) ligne = ligne + Entier(c * 10 + s);
  return ligne;
}

TEST(ModelesOrientationStockes, LigneAvant23RebatieSurDixHuitColonnes) {
  TBaseEtImage image = ImageModeleOrientation({22, 0, 3, 0}, PQS_MORVEX);
  const Octets ligne = LigneModeleOrientationAvant23(0x21, "Mon modèle");
  // Guards the hand-made row itself. A string takes four bytes of length plus its UTF-8 bytes, so
  // "Mon modèle" counts 11 with its two-byte letter; then come 15 ranks, 15 flags and 150 widths
  // of four bytes.
  ASSERT_EQ(ligne.size(), 4u + 1 + 4 + 11 + 60 + 15 + 600);
  const Octets bloc = Entier(0x21) + Entier(1) + kArTiModeleOrientation + ligne;
  const TRef<IErreur> erreur = image.LireBloc("MODELEORIENTATION", std::string(Vue(bloc)));
  EXPECT_FALSE(erreur) << Messages(erreur);
  auto& modeles = image.Base->Table<TXiModeleOrientation>();
  const uint32_t numero = modeles.NumeroDIdent(0x21);
  ASSERT_NE(numero, 0u);
  const TypeModeleOrientation& modele = modeles.Donnees(numero);
  EXPECT_EQ(modele.Libelle, "Mon modèle");
  EXPECT_EQ(modele.OrigineCreation, OCMO_Utilisateur);
  // The old columns keep their index and their values: column 14 is still at rank 115, visible,
  // with widths 140 to 149.
  for (size_t c = 0; c < 15; ++c) {
    EXPECT_EQ(modele.TabRangCol[c], 101 + c) << c;
    EXPECT_EQ(modele.TabVisibleCol[c], c % 2 == 0) << c;
    for (size_t s = 0; s < 10; ++s)
      EXPECT_EQ(modele.TabLargeurCol[c][s], static_cast<int32_t>(c * 10 + s)) << c;
  }
  // The head teacher's two columns come after the old ones, hidden, whatever
  // rank column 14 had; the parents' answer stays as a new row has it.
  EXPECT_EQ(modele.TabRangCol[ColStatOrientationClasseReponseCE], 15u);
  EXPECT_FALSE(modele.TabVisibleCol[ColStatOrientationClasseReponseCE]);
  EXPECT_EQ(modele.TabRangCol[ColStatOrientationClasseCommentaireCE], 16u);
  EXPECT_FALSE(modele.TabVisibleCol[ColStatOrientationClasseCommentaireCE]);
  // The old row has no bytes for this column, so its rank, flag and widths can only come from the
  // defaults of a new model.
  EXPECT_EQ(modele.TabRangCol[ColStatOrientationClasseReponseParent], 18u);
  EXPECT_TRUE(modele.TabVisibleCol[ColStatOrientationClasseReponseParent]);
  EXPECT_EQ(modele.TabLargeurCol[ColStatOrientationClasseReponseParent],
            (TypeLargeursColonneOrientation{40, 40, 50, 60, 60, 60, 60, 60, 60, 60}));
  // The five predefined layouts join the model read.
  EXPECT_EQ(modeles.NombreArticles(), 6u);
}

TEST(ModelesOrientationStockes, LigneCouranteRelueEtReecriteALIdentique) {
  TBaseEtImage image = ImageModeleOrientation({23, 0, 0, 0}, PQS_MORVEX);
  Octets ligne = Entier(0x30) + Octets{0} + Chaine("Grille");
  // Ranks run down from 18 to 1, so that none equals the usual rank of its column and a row filled
  // with defaults could not pass.
  for (int32_t c = 0; c < 18; ++c) ligne = ligne + Entier(18 - c);
  for (int32_t c = 0; c < 18; ++c) ligne = ligne + Octets{static_cast<uint8_t>(c % 3 == 0)};
  // The width of column c at size s is 1000 + c * 10 + s, hence 1012 for column 1 at size 2 below.
  for (int32_t i = 0; i < 180; ++i) ligne = ligne + Entier(1000 + i);
  ASSERT_EQ(ligne.size(), 4u + 1 + 10 + 72 + 18 + 720);
  const Octets bloc = Entier(0x30) + Entier(1) + kArTiModeleOrientation + ligne;
  const TRef<IErreur> erreur = image.LireBloc("MODELEORIENTATION", std::string(Vue(bloc)));
  ASSERT_FALSE(erreur) << Messages(erreur);
  auto& modeles = image.Base->Table<TXiModeleOrientation>();
  const TypeModeleOrientation& modele = modeles.Donnees(modeles.NumeroDIdent(0x30));
  // Rank 18 - c gives 3 for column 15, and 15 is a multiple of 3, so the same column is also
  // expected visible.
  EXPECT_EQ(modele.TabRangCol[ColStatOrientationClasseReponseCE], 3u);
  EXPECT_FALSE(modele.TabVisibleCol[ColStatOrientationClasseCommentaireCE]);
  EXPECT_TRUE(modele.TabVisibleCol[ColStatOrientationClasseReponseCE]);
  EXPECT_FALSE(modele.TabVisibleCol[ColStatOrientationClasseReponseParent]);
  EXPECT_EQ(modele.TabLargeurCol[1][2], 1012);
  // The table now holds the predefined models besides the one read, so the block written cannot
  // equal the block read. Only the first row is compared, after the 12 bytes of last Ident, count
  // and marker.
  const std::string ecrit = image.EcrireBloc("MODELEORIENTATION");
  // Must come before the comparison, whose iterators would otherwise run past the end of a shorter
  // block.
  ASSERT_GE(ecrit.size(), 12 + ligne.size());
  EXPECT_EQ(Octets(ecrit.begin() + 12, ecrit.begin() + 12 + ligne.size()), ligne);
}

// Gives the visible columns in index order, whatever their ranks, so the lists it is compared with
// must be in index order too.
std::vector<size_t> ColonnesVisiblesModeleOrientation(const TypeModeleOrientation& AModele) {
  std::vector<size_t> colonnes;
  for (size_t c = 0; c < kNombreColonnesStatOrientation; ++c)
    if (AModele.TabVisibleCol[c]) colonnes.push_back(c);
  return colonnes;
}

TEST(ModelesOrientationStockes, CinqModelesConstruitsDansUneTableVide) {
  TBaseEtImage image = ImageModeleOrientation({24, 0, 0, 0}, PQS_CALVANE);
  auto& modeles = image.Base->Table<TXiModeleOrientation>();
  TGestionnaireArticlesInitiauxModeleOrientation gestionnaire(modeles);
  // With true, an empty table stays empty and the journal too; the call with false below is the
  // one that builds the five models.
  gestionnaire.CreerArticlesSysteme(true);
  EXPECT_EQ(modeles.NombreArticles(), 0u);
  EXPECT_TRUE(gestionnaire.Journal().empty());
  gestionnaire.CreerArticlesSysteme(false);
  ASSERT_EQ(modeles.NombreArticles(), 5u);

  // Predefined models are found by their origin, not by a number or a label, so the order of
  // creation does not matter here.
  const TypeModeleOrientation& standard =
      modeles.Donnees(modeles.ModeleDOrigine(OCMO_Pre_Standard));
  EXPECT_EQ(standard.Libelle, "Standard");
  EXPECT_EQ(standard.TabRangCol[17], 18u);
  EXPECT_EQ(ColonnesVisiblesModeleOrientation(standard),
            (std::vector<size_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 17}));

  const TypeModeleOrientation& csp = modeles.Donnees(modeles.ModeleDOrigine(OCMO_Pre_CSP));
  // The array is indexed by column and holds ranks: column 10 has rank 1 and so comes first, while
  // column 0 has rank 5.
  EXPECT_EQ(csp.TabRangCol, (TypeTableauRangColonnesOrientation{5, 6, 2, 3, 4, 7, 8, 9, 10, 11, 1,
                                                                12, 13, 14, 15, 16, 17, 18}));
  // Unlike the standard model, this one hides column 17 as well as 15 and 16.
  EXPECT_EQ(ColonnesVisiblesModeleOrientation(csp),
            (std::vector<size_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
  EXPECT_EQ(csp.TabLargeurCol[ColStatOrientationClasseCycle],
            (TypeLargeursColonneOrientation{85, 85, 85, 50, 50, 50, 50, 50, 50, 50}));

  const TypeModeleOrientation& secteur = modeles.Donnees(modeles.ModeleDOrigine(OCMO_Pre_Secteur));
  EXPECT_EQ(secteur.TabRangCol[ColStatOrientationClasseSecteurDActivite], 1u);
  EXPECT_EQ(secteur.TabRangCol[ColStatOrientationClasseSexe], 4u);

  // The establishment of origin shows exactly its first seven ranks.
  const TypeModeleOrientation& origine =
      modeles.Donnees(modeles.ModeleDOrigine(OCMO_Pre_EtablissementOrigine));
  EXPECT_EQ(origine.Libelle, "Etablissement d'origine");
  EXPECT_EQ(ColonnesVisiblesModeleOrientation(origine),
            (std::vector<size_t>{
                ColStatOrientationClasseClasse, ColStatOrientationClasseOrientation,
                ColStatOrientationClasseSpecialite, ColStatOrientationClasseEleve,
                ColStatOrientationClasseEtablissementOrigine, ColStatOrientationClasseOptions,
                ColStatOrientationClasseEtablissement}));
  const TypeModeleOrientation& filles =
      modeles.Donnees(modeles.ModeleDOrigine(OCMO_Pre_FillesGarcons));
  EXPECT_EQ(filles.Libelle, "Filles/Garçons");
  EXPECT_TRUE(filles.TabVisibleCol[ColStatOrientationClasseSexe]);
  EXPECT_FALSE(filles.TabVisibleCol[ColStatOrientationClasseEtablissementOrigine]);

  // A second pass changes nothing.
  const size_t changements = gestionnaire.Journal().size();
  gestionnaire.CreerArticlesSysteme(false);
  EXPECT_EQ(gestionnaire.Journal().size(), changements);
}

// A user's model of a predefined label: "Standard" is adopted with its
// display reset but its ranks kept, "CSP" is adopted as it is, "Filles/Garçons"
// stays the user's and no second one is made.
TEST(ModelesOrientationStockes, ModeleUtilisateurDuMemeLibelle) {
  const struct {
    const char* Libelle;
    TypeOrigineCreationModeleOrientation Origine;
    // True when the user's own row takes the predefined origin; otherwise the row keeps
    // OCMO_Utilisateur and no row has that predefined origin.
    bool Adopte;
    // Covers the flags and widths only; the ranks stay the user's in every case.
    bool AffichageRemis;
  } cas[] = {{"Standard", OCMO_Pre_Standard, true, true},
             {"CSP", OCMO_Pre_CSP, true, false},
             {"Secteur", OCMO_Pre_Secteur, true, false},
             {"Filles/Garçons", OCMO_Pre_FillesGarcons, false, false},
             {"Etablissement d'origine", OCMO_Pre_EtablissementOrigine, false, false}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageModeleOrientation({24, 0, 0, 0}, PQS_CALVANE);
    auto& modeles = image.Base->Table<TXiModeleOrientation>();
    TypeModeleOrientation utilisateur = modeles.NouvelArticle();
    utilisateur.Libelle = un.Libelle;
    // Rank 7 everywhere, nothing visible and widths of 3 in the first column differ from the
    // predefined values, so what is kept can be told from what is reset.
    utilisateur.TabRangCol.fill(7);
    utilisateur.TabVisibleCol.fill(false);
    utilisateur.TabLargeurCol[0].fill(3);
    // The row is created before the manager runs, and its number is kept to check that adoption
    // changes this row in place instead of making another.
    const uint32_t numero = modeles.Creer(utilisateur);
    TGestionnaireArticlesInitiauxModeleOrientation gestionnaire(modeles);
    gestionnaire.CreerArticlesSysteme(false);
    // The total is five in each case. An adopted row counts as one of the five; a row left to the
    // user, "Filles/Garçons" or "Etablissement d'origine", blocks its predefined model, which
    // leaves 1 + 4.
    EXPECT_EQ(modeles.NombreArticles(), 5u) << un.Libelle;
    const TypeModeleOrientation& modele = modeles.Donnees(numero);
    EXPECT_EQ(modeles.ModeleDOrigine(un.Origine) == numero, un.Adopte) << un.Libelle;
    EXPECT_EQ(modele.OrigineCreation, un.Adopte ? un.Origine : OCMO_Utilisateur) << un.Libelle;
    EXPECT_EQ(modele.TabRangCol[0], 7u) << un.Libelle;
    EXPECT_EQ(modele.TabVisibleCol[0], un.AffichageRemis) << un.Libelle;
    // Hidden in every case: the user's flags are all false, and the standard display that replaces
    // them hides this column too.
    EXPECT_FALSE(modele.TabVisibleCol[ColStatOrientationClasseReponseCE]) << un.Libelle;
    // Width 50 is the standard one and appears only after a reset; 3 is the user's.
    EXPECT_EQ(modele.TabLargeurCol[0][0], un.AffichageRemis ? 50 : 3) << un.Libelle;
  }
}

TEST(ModelesOrientationStockes, SeulsLesModelesUtilisateurChangent) {
  TBaseEtImage image = ImageModeleOrientation({24, 0, 0, 0}, PQS_CALVANE);
  auto& modeles = image.Base->Table<TXiModeleOrientation>();
  TGestionnaireArticlesInitiauxModeleOrientation gestionnaire(modeles);
  gestionnaire.CreerArticlesSysteme(false);
  // A new article starts with the user origin, which is what makes this row open to change, unlike
  // the predefined one looked up below.
  TypeModeleOrientation utilisateur = modeles.NouvelArticle();
  utilisateur.Libelle = "Le mien";
  const uint32_t numero = modeles.Creer(utilisateur);
  const uint32_t standard = modeles.ModeleDOrigine(OCMO_Pre_Standard);
  EXPECT_TRUE(modeles.ModificationAutorisee(numero));
  EXPECT_TRUE(modeles.SuppressionAutorisee(numero));
  EXPECT_FALSE(modeles.ModificationAutorisee(standard));
  EXPECT_FALSE(modeles.SuppressionAutorisee(standard));
  // No row has this number, as the table holds only six; the answer is a refusal.
  EXPECT_FALSE(modeles.ModificationAutorisee(numero + 100));
}

}  // namespace
}  // namespace calvane
