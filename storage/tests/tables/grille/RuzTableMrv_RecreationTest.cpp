/*
 * Covers the stored RECREATION table and the manager that gives a base its initial breaks. The
 * first tests check for which products and versions the table exists and that a row survives
 * reading and writing. The others call the manager directly, with creation forbidden on a base
 * that has a break, and with creation allowed on bases without any. In both situations the breaks
 * it declares as initial can no longer be deleted. The places of the breaks it creates derive from
 * the timetable grid parameters, which must be set before it runs.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/TableMrv_Recreation.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/grille/RuzTableMrv_Recreation.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

TBaseEtImage ImageRecreations(const TypeVersion& AVersion, uint8_t AProduit = PQS_CALVANE) {
  return TBaseEtImage(AVersion, AProduit, {InstanciateurTableMrv("RECREATION")});
}

TEST(RecreationsStockees, PremiereVersion) {
  // The table is absent when the lookup by name gives null. Calvane is checked here just below 24,
  // and the tests further down read the table at 24.0.0.0.
  const struct {
    uint8_t Produit;
    TypeVersion Version;
    bool Existe;
  } cas[] = {{PQS_CALVANE, {23, 9, 0, 0}, false},
             {4, {23, 9, 0, 0}, false},
             {PQS_ZAV, {24}, false},
             {PQS_MORVEX, {24, 0, 0, 0}, true}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageRecreations(un.Version, un.Produit);
    EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("RECREATION") != nullptr, un.Existe) << int(un.Produit);
  }
}

TEST(RecreationsStockees, LigneRelueEtReecriteALIdentique) {
  TBaseEtImage image = ImageRecreations({24, 0, 0, 0});
  // After the twelve bytes of header and marker come the ident, the label, the place, the active
  // flag and the origin.
  const Octets bloc = Entier(0x71) + Entier(1) + Octets{'A', 'r', 'T', 'i'} + Entier(0x71) +
                      Chaine("Pause") + Entier(6) + Octets{1} + Octets{OCR_ApresMidi};
  const TRef<IErreur> erreur = image.LireBloc("RECREATION", std::string(Vue(bloc)));
  ASSERT_FALSE(erreur) << Messages(erreur);
  const TypeRecreation& lu = image.Base->Table<TXiRecreation>().Donnees(1);
  EXPECT_EQ(lu.Libelle, "Pause");
  EXPECT_EQ(lu.Place, 6u);
  EXPECT_TRUE(lu.Active);
  EXPECT_EQ(lu.OrigineCreation, OCR_ApresMidi);
  // The standard breaks may join it once read: the row is written back as read.
  const std::string ecrit = image.EcrireBloc("RECREATION");
  // Drops the last ident, the count and the marker, four bytes each, and keeps the row from its
  // ident on. The header cannot be compared, as added breaks would change the count and the last
  // ident.
  const std::string ligne(Vue(bloc).substr(12));
  EXPECT_NE(ecrit.find(ligne), std::string::npos);
}

// A base read while creation is forbidden keeps the breaks it has as its
// initial ones and creates none.
TEST(RecreationsStockees, RecreationExistanteDeclareeSansCreation) {
  // No stored block is read here: the break is created in memory and the manager is then called by
  // hand.
  TBaseEtImage image = ImageRecreations({24, 0, 0, 0});
  auto& recreations = image.Base->Table<TXiRecreation>();
  TypeRecreation apresMidi = recreations.NouvelArticle();
  apresMidi.Libelle = "Goûter";
  apresMidi.Place = 14;
  apresMidi.OrigineCreation = OCR_ApresMidi;
  const uint32_t numero = recreations.Creer(apresMidi);
  ASSERT_NE(numero, 0u);
  // Taken before the manager runs, so that the opposite answer at the end can be put down to its
  // call.
  EXPECT_TRUE(recreations.ArticleSupprimable(numero));
  TGestionnaireArticlesInitiauxRecreation gestionnaire(
      recreations, ParametresDeBase<TParametresGrille>(*image.Base));
  // True forbids creation: the missing morning break is not added and the count stays at 1, while
  // the existing afternoon break is still declared as initial.
  gestionnaire.InitialiserArticlesObligatoires(true);
  EXPECT_EQ(recreations.NombreArticles(), 1u);
  EXPECT_FALSE(recreations.ArticleSupprimable(numero));
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// A base without breaks gets them inactive, the morning one in the middle of
// the morning, the afternoon one in the middle of the time after lunch.
TEST(RecreationsStockees, RecreationsStandardAuMilieuDesDemiJournees) {
  // The morning place is half the start of lunch, and the afternoon place is halfway between the
  // end of lunch and the end of the day, both rounded down. With 2 places in each of 10 sequences
  // the day has 20 places. Lunch from 9 to 11 then gives 9 / 2 = 4 and (11 + 20) / 2 = 15. With 4
  // times 9 = 36 places and lunch from 17 to 21, the results are 8 and 28.
  const struct {
    const char* Nom;
    uint32_t PlacesParSequence;
    uint32_t SequencesParJour;
    uint32_t DebutDemiPension;
    uint32_t FinDemiPension;
    // May be 0 when lunch starts at place 0, as there is then no morning to halve.
    uint32_t PlaceMatin;
    // May equal the number of places in the day: with lunch at 20 to 20 in a day of 20 places, (20
    // + 20) / 2 gives 20, one past the last place.
    uint32_t PlaceApresMidi;
  } cas[] = {{"heures, pause de 9 a 11", 2, 10, 9, 11, 4, 15},
             {"quarts d'heure, pause de 17 a 21", 4, 9, 17, 21, 8, 28},
             {"journee continue", 2, 10, 20, 20, 10, 20},
             {"pause au debut du jour", 2, 10, 0, 1, 0, 10}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageRecreations({24, 0, 0, 0});
    auto& grille = ParametresDeBase<TParametresGrille>(*image.Base);
    grille.SetJoursOuvres(0, true);
    grille.SetPlacesParSequence(un.PlacesParSequence);
    grille.SetSequencesParJour(un.SequencesParJour);
    grille.SetDebutDemiPension(un.DebutDemiPension);
    grille.SetFinDemiPension(un.FinDemiPension);
    // The expected places depend on the length of the day, so a grid that did not take the
    // settings stops the test here.
    ASSERT_EQ(grille.GetPlacesParJour(), un.PlacesParSequence * un.SequencesParJour) << un.Nom;
    auto& recreations = image.Base->Table<TXiRecreation>();
    TGestionnaireArticlesInitiauxRecreation gestionnaire(recreations, grille);
    gestionnaire.InitialiserArticlesObligatoires(false);
    ASSERT_EQ(recreations.NombreArticles(), 2u) << un.Nom;
    // Looks the break up by its origin and gives 0 when there is none, hence the checks before the
    // numbers are used.
    const uint32_t matin = recreations.RecreationAutomatique(OCR_Matin);
    const uint32_t apresMidi = recreations.RecreationAutomatique(OCR_ApresMidi);
    ASSERT_NE(matin, 0u) << un.Nom;
    ASSERT_NE(apresMidi, 0u) << un.Nom;
    EXPECT_EQ(recreations.Donnees(matin).Place, un.PlaceMatin) << un.Nom;
    EXPECT_EQ(recreations.Donnees(apresMidi).Place, un.PlaceApresMidi) << un.Nom;
    EXPECT_EQ(recreations.Donnees(matin).Libelle, "Récréation du matin") << un.Nom;
    EXPECT_EQ(recreations.Donnees(apresMidi).Libelle, "Récréation de l'après-midi") << un.Nom;
    EXPECT_FALSE(recreations.Donnees(matin).Active) << un.Nom;
    EXPECT_FALSE(recreations.Donnees(apresMidi).Active) << un.Nom;
    // Both are the table's initial rows.
    EXPECT_FALSE(recreations.ArticleSupprimable(matin)) << un.Nom;
    EXPECT_FALSE(recreations.ArticleSupprimable(apresMidi)) << un.Nom;
  }
}

}  // namespace
}  // namespace calvane
