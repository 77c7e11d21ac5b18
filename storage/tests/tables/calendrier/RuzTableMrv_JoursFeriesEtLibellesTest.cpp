/*
 * Checks three small tables that share one image: holidays, hour labels and course labels. It
 * covers the versions that have them, the bytes of their rows and the default rows their managers
 * add. Loading holidays also affects an object outside the table, the domain queries attached to
 * the base, whose computed closed weeks become out of date. The label managers differ: the hour
 * one fills an empty table whatever its argument, while the course one obeys the ban on creation
 * and first tries to reuse existing rows.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/temps/CustomTime.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/calendrier/Requetes_Domaines.h"
#include "schooldata/calendrier/TableMrv_Calendrier.h"
#include "schooldata/calendrier/TableMrv_PeriodeCalendrier.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/calendrier/RuzTableMrv_JourFerie.h"
#include "storage/tables/cours/RuzTableMrv_LibelleCours.h"
#include "storage/tables/grille/RuzTableMrv_LibelleHoraire.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::TBaseEtImage;

// Registers the three tables together, so one image per product and version answers for each of
// them.
TBaseEtImage ImageJoursFeriesEtLibelles(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(AVersion, AProduit,
                      {InstanciateurTableMrv("JOURFERIE"), InstanciateurTableMrv("LIBELLEHORAIRE"),
                       InstanciateurTableMrv("LIBELLECOURS")});
}

// One product and version with the presence expected for each table.
struct TCasJoursFeriesEtLibelles {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  bool JoursFeries;
  bool LibellesHoraires;
  bool LibellesCours;
};

class JoursFeriesEtLibellesSelonBase : public testing::TestWithParam<TCasJoursFeriesEtLibelles> {};

TEST_P(JoursFeriesEtLibellesSelonBase, TablesPresentes) {
  const TCasJoursFeriesEtLibelles& cas = GetParam();
  TBaseEtImage image = ImageJoursFeriesEtLibelles(cas.Version, cas.Produit);
  EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("JOURFERIE") != nullptr, cas.JoursFeries);
  EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("LIBELLEHORAIRE") != nullptr, cas.LibellesHoraires);
  EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("LIBELLECOURS") != nullptr, cas.LibellesCours);
}

// The tables did not arrive together. Calvane 19 has holidays alone, Calvane 23.9 adds course
// labels and 24 adds hour labels. Morvex goes from none at 19.9 to holidays and course labels at
// 20.
INSTANTIATE_TEST_SUITE_P(
    Cas, JoursFeriesEtLibellesSelonBase,
    testing::Values(
        TCasJoursFeriesEtLibelles{"Morvex19", PQS_MORVEX, {19, 9, 0, 0}, false, false, false},
        TCasJoursFeriesEtLibelles{"Morvex20", PQS_MORVEX, {20, 0, 0, 0}, true, false, true},
        TCasJoursFeriesEtLibelles{"Calvane19", PQS_CALVANE, {19, 0, 0, 0}, true, false, false},
        TCasJoursFeriesEtLibelles{"Calvane23", PQS_CALVANE, {23, 9, 0, 0}, true, false, true},
        TCasJoursFeriesEtLibelles{"Zav3", PQS_ZAV, {3, 0, 0, 0}, true, false, true},
        TCasJoursFeriesEtLibelles{"Calvane24", PQS_CALVANE, {24, 0, 0, 0}, true, true, true}),
    [](const testing::TestParamInfo<TCasJoursFeriesEtLibelles>& AInfo) { return AInfo.param.Nom; });

// Gives the 8 bytes of the double as they lie in memory, which is how dates and hours appear in
// these rows.
Octets DateStockee(double AValeur) {
  Octets octets(8);
  std::memcpy(octets.data(), &AValeur, 8);
  return octets;
}

// Reading the holidays, even none, makes the closed weeks be computed again.
TEST(JoursFeriesStockes, LectureInvalideLesSemainesFermees) {
  // Loads an empty block, then one with a holiday, and after each asks the queries whether the
  // computed weeks still hold.
  TBaseEtImage image = ImageJoursFeriesEtLibelles({24, 0, 0, 0}, PQS_CALVANE);
  auto& base = *image.Base;
  TRequetesDomaines domaines(base.Table<TXiCalendrier>(), base.Table<TXiPeriodeCalendrier>(),
                             base.Table<TXiRelationAlternancePeriodeCalendrierCalendrier>(),
                             base.Table<TXiJourFerie>(), ParametresDeBase<TParametresAnnee>(base),
                             ParametresDeBase<TParametresGrille>(base));
  // The load reaches the queries through the base, so they must be attached before the first
  // LireBloc.
  base.AttacherObjet(TRequetesDomaines::ClasseStatique(), &domaines, false);
  // The first block has last Ident 0 and no row. The second has one row of Ident 4 that runs from
  // day 45000 to 45001.
  for (const Octets& bloc :
       {Entier(0) + Entier(0), Entier(4) + Entier(1) + Octets{'A', 'r', 'T', 'i'} + Entier(4) +
                                   DateStockee(45000) + DateStockee(45001) + Chaine("Pâques")}) {
    TypeDomaine fermees;
    // The weeks must be computed before each load, or there would be no valid result for the load
    // to cancel.
    domaines.DomaineSemainesFermees(fermees);
    EXPECT_FALSE(image.LireBloc("JOURFERIE", std::string(Vue(bloc))));
    // False means that the result no longer holds. The last line of the test gets true from the
    // same call when no load came in between.
    EXPECT_FALSE(domaines.ConsommerRecalcul());
  }
  auto& feries = base.Table<TXiJourFerie>();
  const uint32_t paques = feries.NumeroDIdent(4);
  ASSERT_NE(paques, 0u);
  EXPECT_EQ(feries.Donnees(paques).Libelle, "Pâques");
  EXPECT_EQ(feries.Donnees(paques).DateFin, 45001);
  // Without the read the computed weeks stay valid.
  TypeDomaine fermees;
  domaines.DomaineSemainesFermees(fermees);
  EXPECT_TRUE(domaines.ConsommerRecalcul());
}

// The stored row holds the hour as a number and no text. The text is worked out on reading, with
// two digits for hours and minutes, so 8 h 0 becomes "08:00".
TEST(LibellesHorairesStockes, TexteDeLHeureEtOctets) {
  TBaseEtImage image = ImageJoursFeriesEtLibelles({24, 0, 0, 0}, PQS_CALVANE);
  const struct {
    uint16_t Heures, Minutes;
    const char* Texte;
  } cas[] = {{13, 5, "13:05"}, {8, 0, "08:00"}, {0, 0, "00:00"}, {23, 59, "23:59"}};
  for (const auto& c : cas) {
    const TDateTime horaire = TCustomTime::EncoderHeures(c.Heures, c.Minutes);
    // After the mark and Ident 9 come place 3, position 1 for H_Fin, the hour, then the screen
    // flag set and the print flag clear. The two flags differ so that a swap is seen.
    const Octets ligne = Octets{'A', 'r', 'T', 'i'} + Entier(9) + Entier(3) + Octets{1} +
                         DateStockee(horaire) + Octets{1, 0};
    // The mark is already part of ligne here, so just the last Ident and the row count go before
    // it.
    const Octets bloc = Entier(9) + Entier(1) + ligne;
    EXPECT_FALSE(image.LireBloc("LIBELLEHORAIRE", std::string(Vue(bloc))));
    auto& libelles = image.Base->Table<TXiLibelleHoraire>();
    const uint32_t numero = libelles.NumeroDIdent(9);
    ASSERT_NE(numero, 0u);
    const TypeLibelleHoraire& lu = libelles.Donnees(numero);
    EXPECT_EQ(lu.StrHoraire, c.Texte);
    EXPECT_EQ(lu.PlaceDansJour, 3u);
    EXPECT_EQ(lu.PositionPlage, TypePositionPlage::H_Fin);
    EXPECT_TRUE(lu.AffichageEcran);
    EXPECT_FALSE(lu.AffichageImpression);
    // Written back without the text.
    EXPECT_EQ(image.EcrireBloc("LIBELLEHORAIRE"), std::string(Vue(bloc)));
    // The same image serves the next hour under the same Ident 9, so the row has to go before the
    // next load.
    libelles.Supprimer(numero);
  }
}

// An empty table gets, even with creation forbidden, a start and an end label
// for every place of the day and the one after, from 08:00 place after place,
// shown at the sequence bounds.
TEST(LibellesHorairesStockes, GrilleParDefautDepuisHuitHeures) {
  // Four sequences of two places make 8 places a day, and a sequence of one hour makes each place
  // 30 minutes.
  TBaseEtImage image = ImageJoursFeriesEtLibelles({24, 0, 0, 0}, PQS_CALVANE);
  auto& grille = ParametresDeBase<TParametresGrille>(*image.Base);
  TypeGrilleParDefaut dimensions;
  dimensions.SequencesParJour = 4;
  dimensions.PlacesParSequence = 2;
  dimensions.DureeSequence = TypeDuree::Heures(1);
  // The labels depend on the grid's sizes, so the grid is set before the manager runs.
  grille.InitialiserDepuis(dimensions);
  ASSERT_EQ(grille.GetPlacesParJour(), 8u);
  auto& libelles = image.Base->Table<TXiLibelleHoraire>();
  TGestionnaireArticlesInitiauxLibelleHoraire gestionnaire(libelles);
  gestionnaire.CreerArticlesSysteme(true);
  // Places 0 to 8 get two labels each, that is 2 * (8 + 1) = 18.
  ASSERT_EQ(libelles.NombreArticles(), 2u * (grille.GetPlacesParJour() + 1));
  // Place 0 ends at 08:30 in the middle of a sequence, so that label is hidden, like the start of
  // place 1 at the same hour. Place 1 ends its sequence at 09:00 and is shown. Place 8, one past
  // the last, starts at 12:00, the end of the day.
  const struct {
    TypePositionPlage Position;
    uint32_t Place;
    const char* Texte;
    bool Affiche;
  } cas[] = {{TypePositionPlage::H_Debut, 0, "08:00", true},
             {TypePositionPlage::H_Fin, 0, "08:30", false},
             {TypePositionPlage::H_Debut, 1, "08:30", false},
             {TypePositionPlage::H_Fin, 1, "09:00", true},
             {TypePositionPlage::H_Debut, 2, "09:00", true},
             {TypePositionPlage::H_Fin, 7, "12:00", true},
             {TypePositionPlage::H_Debut, 8, "12:00", true}};
  for (const auto& c : cas) {
    TypeLibelleHoraire libelle;
    // Stops on a missing label, which would leave the local one at its defaults for the checks
    // below.
    ASSERT_TRUE(libelles.LireLibelle(c.Place, c.Position, libelle)) << c.Place;
    EXPECT_EQ(libelle.StrHoraire, c.Texte) << c.Place;
    EXPECT_EQ(libelle.AffichageEcran, c.Affiche) << c.Place;
    EXPECT_EQ(libelle.AffichageImpression, c.Affiche) << c.Place;
  }
  // A table that holds labels is left alone.
  gestionnaire.CreerArticlesSysteme(false);
  // One journal entry after two runs shows that the second found labels and did not fill the table
  // again.
  EXPECT_EQ(gestionnaire.Services().Journal(),
            std::vector<std::string>{"InitialiserParDefaut 08:00"});
}

// Takes the manager's three ways to get a predefined label: "Travaux dirigés" is adopted by its
// text, the general label is found by its origin, and the practical work label is created.
TEST(LibellesCoursStockes, LibellesPredefinisTrouvesAdoptesOuCrees) {
  TBaseEtImage image = ImageJoursFeriesEtLibelles({24, 0, 0, 0}, PQS_CALVANE);
  auto& libelles = image.Base->Table<TXiLibelleCours>();
  TypeLibelleCours utilisateur = libelles.NouvelArticle();
  utilisateur.Libelle = "Travaux dirigés";
  const uint32_t td = libelles.Creer(utilisateur);
  TypeLibelleCours general = libelles.NouvelArticle();
  // The origin, set on the next line, is what identifies this row, so a text chosen by the user
  // must survive.
  general.Libelle = "Cours magistral";
  general.OrigineCreation = OCLC_Pre_General;
  const uint32_t magistral = libelles.Creer(general);

  // Creation forbidden: nothing made, the user label stays a user label.
  TGestionnaireArticlesInitiauxLibelleCours gestionnaire(libelles);
  gestionnaire.CreerArticlesSysteme(true);
  EXPECT_EQ(libelles.NombreArticles(), 2u);
  EXPECT_EQ(libelles.Donnees(td).OrigineCreation, OCLC_Utilisateur);

  gestionnaire.CreerArticlesSysteme(false);
  // Two existing rows plus one created. The adopted label keeps its row number and only changes
  // origin, so courses that refer to it by number would still find it.
  ASSERT_EQ(libelles.NombreArticles(), 3u);
  EXPECT_EQ(libelles.Donnees(td).OrigineCreation, OCLC_Pre_TD);
  // Found by its origin whatever its text.
  EXPECT_EQ(libelles.Donnees(magistral).Libelle, "Cours magistral");
  // The created row's number is not returned by the manager, so it is found as the one that is
  // neither of the two known rows.
  uint32_t tp = 0;
  for (uint32_t numero : libelles)
    if (numero != td && numero != magistral) tp = numero;
  EXPECT_EQ(libelles.Donnees(tp).Libelle, "Travaux pratiques");
  EXPECT_EQ(libelles.Donnees(tp).OrigineCreation, OCLC_Pre_TP);
  // A repeated run finds the three labels by origin and must not add a fourth.
  gestionnaire.CreerArticlesSysteme(false);
  EXPECT_EQ(libelles.NombreArticles(), 3u);
}

// The row is the Ident on 4 bytes, the origin on one byte, which is 3 for OCLC_Pre_TP, then the
// text. It goes through the serialiser directly, without a base or a block header.
TEST(LibellesCoursStockes, LigneOctetParOctet) {
  TypeLibelleCours ruz{6, OCLC_Pre_TP, "TP"};
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  TSerialiseurArticle::De<TypeLibelleCours>().Ecrire(formateur, &ruz);
  EXPECT_EQ(Contenu(flux), Entier(6) + Octets{3} + Chaine("TP"));
}

}  // namespace
}  // namespace calvane
