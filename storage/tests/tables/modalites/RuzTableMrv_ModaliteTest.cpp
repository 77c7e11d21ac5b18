/*
 * Checks the modality code tables and the MEF table: which of them a product version stores, how
 * rows are converted to and from their stored form, and which fixed rows the managers add. The
 * first tests go through a TBaseEtImage, whose Ruz side converts the rows of its Base side. The
 * later ones need no image: CreerBaseXi gives an in-memory base, a manager runs on one of its
 * tables, and the rows are compared along with the manager's own journal.
 */
#include <gtest/gtest.h>

#include <map>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/InstanciateursTablesMrv.h"
#include "storage/tables/modalites/RuzTableMrv_Modalite.h"
#include "storage/tables/modalites/RuzTableMrv_ModaliteAffectation.h"
#include "storage/tables/modalites/RuzTableMrv_ModaliteService.h"
#include "storage/tables/niveaux/RuzTableMrv_MEF.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::TBaseEtImage;

// The order counts: absent names are joined in this order, so moving an entry breaks the Absentes
// strings that hold more than one name.
const std::vector<TInstanciateurTable> kInstanciateursCodesModalites = {
    InstanciateurTableMrv("MEFSTAT4GEP"),
    InstanciateurTableMrv("MEFGEP"),
    InstanciateurTableMrv("MODALITEAFFECTATION"),
    InstanciateurTableMrv("MODALITEGEP"),
    InstanciateurTableMrv("MODALITE"),
    InstanciateurTableMrv("MODALITESERVICE"),
    InstanciateurTableMrv("MEF"),
};

struct TCasPresenceCodesModalites {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  const char* Absentes;  // the tables the base has not, joined by spaces
};

class PresenceCodesModalites : public testing::TestWithParam<TCasPresenceCodesModalites> {};

TEST_P(PresenceCodesModalites, SelonProduitEtVersion) {
  const TCasPresenceCodesModalites& cas = GetParam();
  TBaseEtImage image(cas.Version, cas.Produit, kInstanciateursCodesModalites);
  std::string absentes;
  for (const TInstanciateurTable& table : kInstanciateursCodesModalites)
    if (!image.Ruz->GetRuzDonneeParNom(std::string(table.Nom)))
      absentes += (absentes.empty() ? "" : " ") + std::string(table.Nom);
  EXPECT_EQ(absentes, cas.Absentes);
}

// For PQS_CALVANE the tables arrive in steps: at 11.9 only MEF is there, at 15 MODALITE alone is
// still absent, and at 20 none is. PQS_MORVEX goes from all seven absent at 19.9 to none at 20.
INSTANTIATE_TEST_SUITE_P(
    Cas, PresenceCodesModalites,
    testing::Values(
        TCasPresenceCodesModalites{"Zav1", PQS_ZAV, {1, 0, 0, 0}, ""},
        TCasPresenceCodesModalites{"Calvane11",
                                   PQS_CALVANE,
                                   {11, 9, 0, 0},
                                   "MEFSTAT4GEP MEFGEP MODALITEAFFECTATION MODALITEGEP MODALITE "
                                   "MODALITESERVICE"},
        TCasPresenceCodesModalites{"Calvane15", PQS_CALVANE, {15, 0, 0, 0}, "MODALITE"},
        TCasPresenceCodesModalites{"Calvane20", PQS_CALVANE, {20, 0, 0, 0}, ""},
        TCasPresenceCodesModalites{"Morvex19",
                                   PQS_MORVEX,
                                   {19, 9, 0, 0},
                                   "MEFSTAT4GEP MEFGEP MODALITEAFFECTATION MODALITEGEP MODALITE "
                                   "MODALITESERVICE MEF"},
        TCasPresenceCodesModalites{"Morvex20", PQS_MORVEX, {20, 0, 0, 0}, ""}),
    [](const testing::TestParamInfo<TCasPresenceCodesModalites>& AInfo) {
      // GoogleTest accepts only letters, digits and underscores here and needs each name to be
      // unique within the suite.
      return AInfo.param.Nom;
    });

// Stored Traite then CoEns; the in-memory row declares them the other way.
TEST(CodesModalitesStockes, ModaliteGEPParNomDeChamp) {
  TBaseEtImage image({24, 0, 0, 0}, PQS_CALVANE, kInstanciateursCodesModalites);
  // Ident 9 stands both at the head and in the row. The flags 1 and 0 differ, so reading them in
  // the wrong order would swap Traite and CoEns and fail the checks below.
  const Octets bloc =
      Entier(9) + Entier(1) + Octets{'A', 'r', 'T', 'i'} + Entier(9) + Chaine("CO") + Octets{1, 0};
  ASSERT_EQ(essai::Messages(image.LireBloc("MODALITEGEP", std::string(Vue(bloc)))), "");
  auto& modalites = image.Base->Table<TXiModaliteGEP>();
  ASSERT_EQ(modalites.NombreArticles(), 1u);
  const TypeModaliteGEP& lue = modalites.Donnees(*modalites.begin());
  EXPECT_TRUE(lue.Traite);
  EXPECT_FALSE(lue.CoEns);
  EXPECT_EQ(lue.Code, "CO");
  const std::string ecrit = image.EcrireBloc("MODALITEGEP");
  // The last 8 bytes are six for the string and two for the flags. On a block shorter than 8 bytes
  // the unsigned subtraction would wrap and substr would throw.
  EXPECT_EQ(ecrit.substr(ecrit.size() - 8), std::string(Vue(Chaine("CO") + Octets{1, 0})));
}

// A missing optional reference reads as 0 without error; a present one maps
// to its row and back to its Ident.
TEST(CodesModalitesStockes, ReferencesFacultativesDuMEF) {
  TBaseEtImage image({24, 0, 0, 0}, PQS_CALVANE, kInstanciateursCodesModalites);
  auto& mefgep = image.Base->Table<TXiMEFGEP>();
  // Idents now start above 40, so the new row's Ident differs from its row number and a mix-up of
  // the two fails the checks below.
  mefgep.SetDernierIdent(40);
  TypeMEFGEP national = mefgep.NouvelArticle();
  national.Code = "N1";
  const uint32_t numeroNational = mefgep.Creer(national);
  const uint32_t identNational = mefgep.Donnees(numeroNational).Ident;
  // The cast gives null both when the table is absent and when it has another type, so one
  // assertion covers both.
  auto* table = dynamic_cast<TRuzMEF*>(image.Ruz->GetRuzDonneeParNom("MEF"));
  ASSERT_NE(table, nullptr);
  TypeRuzMEF ruz;
  ruz.Ident = 5;
  ruz.Code = "2NDE";
  ruz.IdentNiveau = 777;
  ruz.IdentMEFGEP = identNational;
  ruz.EffectifMEF = 30;
  ruz.CreationManuelle = true;
  TypeMEF article;
  TRef<IErreur> erreur;
  table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
  EXPECT_EQ(essai::Messages(erreur), "");
  EXPECT_EQ(article.NumeroNiveau, 0u);
  EXPECT_EQ(article.NumeroMEFGEP, numeroNational);
  EXPECT_EQ(article.Code, "2NDE");
  EXPECT_EQ(article.EffectifMEF, 30u);
  EXPECT_TRUE(article.CreationManuelle);
  TypeRuzMEF relu;
  // The way back starts from the in-memory row alone: 777 was dropped on reading, so IdentNiveau
  // comes out as 0 and not as the value first given.
  table->ConvertirVersRuz(article, relu, TRuzXiMrv::kModeLecture, 0, erreur);
  EXPECT_EQ(relu.IdentMEFGEP, identNational);
  EXPECT_EQ(relu.IdentNiveau, 0u);
  EXPECT_EQ(relu.Code, "2NDE");
}

// Walks the rows and returns the number of the first one with this label. 0 means not found, so
// callers must check for it before using the number.
uint32_t ModaliteServiceDeLibelle(TXiModaliteService& ATable, const std::string& ALibelle) {
  for (uint32_t numero : ATable)
    if (ATable.Donnees(numero).Libelle == ALibelle) return numero;
  return 0;
}

// Creation forbidden: a user's row of the fixed label becomes the fixed row;
// nothing is created.
TEST(CodesModalitesStockes, ModalitesServiceCreationInterdite) {
  auto base = CreerBaseXi<essai::TBaseMrvEssai>();
  auto& modalites = base->Table<TXiModaliteService>();
  TypeModaliteService utilisateur = modalites.NouvelArticle();
  utilisateur.Libelle = "TMPS PLEIN";
  const uint32_t numero = modalites.Creer(utilisateur);
  TGestionnaireArticlesInitiauxModaliteService gestionnaire(modalites);
  // The user's row keeps its number and the journal holds a single change: the two other fixed
  // rows are not added.
  gestionnaire.CreerArticlesSysteme(true);
  EXPECT_EQ(modalites.NombreArticles(), 1u);
  EXPECT_EQ(modalites.Donnees(numero).OrigineCreation, OCMS_Pre_TempsPlein);
  EXPECT_EQ(gestionnaire.Journal(), std::vector<std::string>{"Modifier " + std::to_string(numero)});
}

TEST(CodesModalitesStockes, ModalitesServiceCreeesDansLOrdre) {
  auto base = CreerBaseXi<essai::TBaseMrvEssai>();
  auto& modalites = base->Table<TXiModaliteService>();
  TGestionnaireArticlesInitiauxModaliteService gestionnaire(modalites);
  gestionnaire.CreerArticlesSysteme(false);
  ASSERT_EQ(modalites.NombreArticles(), 3u);
  const struct {
    const char* Libelle;
    TypeOrigineCreationModaliteService Origine;
  } attendues[] = {{"MI-TMPS", OCMS_Pre_MiTemps},
                   {"TMPS PLEIN", OCMS_Pre_TempsPlein},
                   {"TMPS PART", OCMS_Pre_TempsPartage}};
  std::vector<std::string> journal;
  // Row numbers are looked up by label and not assumed. The expected journal then lists a Creer
  // and a Modifier for each row in the order of attendues, so another creation order fails.
  for (const auto& attendue : attendues) {
    const uint32_t numero = ModaliteServiceDeLibelle(modalites, attendue.Libelle);
    ASSERT_NE(numero, 0u) << attendue.Libelle;
    EXPECT_EQ(modalites.Donnees(numero).OrigineCreation, attendue.Origine) << attendue.Libelle;
    journal.push_back("Creer " + std::to_string(numero));
    journal.push_back("Modifier " + std::to_string(numero));
  }
  EXPECT_EQ(gestionnaire.Journal(), journal);
  // A second load finds them all by origin.
  TGestionnaireArticlesInitiauxModaliteService encore(modalites);
  encore.CreerArticlesSysteme(false);
  EXPECT_TRUE(encore.Journal().empty());
}

TEST(CodesModalitesStockes, ModalitesAffectationLibellesFixes) {
  auto base = CreerBaseXi<essai::TBaseMrvEssai>();
  auto& modalites = base->Table<TXiModaliteAffectation>();
  TGestionnaireArticlesInitiauxModaliteAffectation gestionnaire(modalites);
  gestionnaire.CreerArticlesSysteme(false);
  ASSERT_EQ(modalites.NombreArticles(), 2u);
  std::map<std::string, TypeOrigineCreationModaliteAffectation> lues;
  // The map makes the check independent of creation order. Two rows with the same label would
  // merge, and the map would then be one entry short.
  for (uint32_t numero : modalites)
    lues[modalites.Donnees(numero).Libelle] = modalites.Donnees(numero).OrigineCreation;
  EXPECT_EQ(lues,
            (std::map<std::string, TypeOrigineCreationModaliteAffectation>{
                {"POSTE DEF", OCMA_Pre_PosteDefinitif}, {"REMPLACEME", OCMA_Pre_Remplacement}}));
}

// The fixed modalities are found by origin only: a user's "CG" is never taken
// for the fixed one (its code, unique, only makes the creation fail until the
// user's row is recoded); forbidden creation leaves both numbers 0.
TEST(CodesModalitesStockes, ModalitesFixesParOrigineSeulement) {
  auto base = CreerBaseXi<essai::TBaseMrvEssai>();
  auto& modalites = base->Table<TXiModalite>();
  TypeModalite utilisateur = modalites.NouvelArticle();
  utilisateur.Code = "CG";
  const uint32_t numeroUtilisateur = modalites.Creer(utilisateur);

  TGestionnaireArticlesInitiauxModalite interdit(modalites);
  interdit.CreerArticlesPrealables(true);
  interdit.CreerArticlesSysteme(true);
  EXPECT_EQ(modalites.NombreArticles(), 1u);
  EXPECT_EQ(modalites.ModaliteVide(), 0u);
  EXPECT_EQ(modalites.ModaliteCG(), 0u);

  TGestionnaireArticlesInitiauxModalite gestionnaire(modalites);
  // With creation allowed the same two steps add the empty modality, but ModaliteCG stays 0 as
  // long as the user's row holds the code CG.
  gestionnaire.CreerArticlesPrealables(false);
  gestionnaire.CreerArticlesSysteme(false);
  const uint32_t vide = modalites.ModaliteVide();
  ASSERT_NE(vide, 0u);
  EXPECT_EQ(modalites.Donnees(vide).OrigineCreation, OCMod_Vide);
  EXPECT_EQ(modalites.Donnees(vide).Code, "");
  EXPECT_EQ(modalites.ModaliteCG(), 0u);
  EXPECT_EQ(modalites.Donnees(numeroUtilisateur).OrigineCreation, OCMod_Utilisateur);

  // Starts from the stored row, so that Modifier writes its other fields back as they are and only
  // the code changes.
  utilisateur = modalites.Donnees(numeroUtilisateur);
  utilisateur.Code = "CGU";
  ASSERT_TRUE(modalites.Modifier(numeroUtilisateur, utilisateur));
  TGestionnaireArticlesInitiauxModalite suivant(modalites);
  // With the code CG free, this load creates the fixed row beside the user's one. The empty
  // modality is already there and keeps its number, so the journal has a single entry.
  suivant.CreerArticlesPrealables(false);
  suivant.CreerArticlesSysteme(false);
  const uint32_t cg = modalites.ModaliteCG();
  ASSERT_NE(cg, 0u);
  EXPECT_NE(cg, numeroUtilisateur);
  EXPECT_EQ(modalites.Donnees(cg).OrigineCreation, OCMod_Pre_CG);
  EXPECT_EQ(modalites.Donnees(cg).Code, "CG");
  EXPECT_EQ(modalites.ModaliteVide(), vide);
  EXPECT_EQ(suivant.Journal(), std::vector<std::string>{"Creer " + std::to_string(cg)});
}

}  // namespace
}  // namespace calvane
