/*
 * Checks which starts are refused to a class's course when the class already has placed courses on
 * one or both of two sites. The fixture builds the sites, the class and a set holding one
 * constraint; a test then adds trips, limits and placed courses, and evaluates a one-place course
 * on the first site last, since a row written later could not count in the refusals read. Travel
 * time, number of changes and pauses are loosened or switched off where they would blur the rule
 * under test. Two tests call the site helpers directly, without evaluating anything.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "schooldata/parametres/ParametresSite.h"
#include "schooldata/salles/TableMrv_RelationSalles.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/salles/TableMrv_Site.h"
#include "schooldata/salles/TableMrv_TrajetSite.h"
#include "timetable/contraintes/MrvContrainteSite.h"
#include "timetable/tests/contraintes/CousinsEssai.h"

namespace calvane {
namespace {

using TypePlaces = std::vector<uint32_t>;

TEST(SitesDifferents, DeuxEnsemblesDePlusieursSitesDifferentToujours) {
  // An empty set differs from nothing, so a course without a site causes no change. Sets of
  // several sites differ even when equal, as {1, 2} against {1, 2} shows: comparing the sets for
  // equality would not do.
  EXPECT_FALSE(SitesDifferents({}, {1}));
  EXPECT_FALSE(SitesDifferents({1}, {1}));
  EXPECT_TRUE(SitesDifferents({1}, {2}));
  EXPECT_TRUE(SitesDifferents({1, 2}, {1, 2}));
}

// Places of an hour; a class's one-place course on site 1.
class Site : public essai::TCousinsEssai, public ::testing::Test {
 protected:
  Site() {
    TParametresSite& site = ParametresDeBase<TParametresSite>(*FEssai.Base);
    site.SetGenreActivation(TypeGenreActivation::ToutMoment);
    for (int32_t pause = 0; pause < 3; ++pause) site.SetActivationPause(pause, false);
    // Five changes a day is more than the one or two a test can reach, so the daily limit refuses
    // nothing until a test lowers it. The weekly value -1 lets changes through as well.
    site.SetMaxChangements(grsEleve, 5);
    site.SetMaxChangementsHebdo(grsEleve, -1);
    auto& sites = FEssai.Table<TXiSite>();
    for (const char* nom : {"Nord", "Sud"}) {
      TypeSite ligne = sites.NouvelArticle();
      ligne.Nom = nom;
      FSites.push_back(sites.Creer(ligne));
    }
    std::vector<std::unique_ptr<TContrainte>> cousins;
    cousins.push_back(std::make_unique<TContrainteSite>(FEssai.Base.get()));
    Jeu(ncContrainteDeCousin, std::move(cousins));
    FClasse = NouvelleClasse("6A");
  }
  TParametresSite& Parametres() { return ParametresDeBase<TParametresSite>(*FEssai.Base); }
  void Trajet(size_t ADe, size_t AVers, double AHeures) {
    FEssai.Table<TXiTrajetSite>().Creer(
        TypeTrajetSite{0, FSites[ADe], FSites[AVers], TypeDuree::Heures(AHeures)});
  }
  // Places a course on a site and links it to the class; that shared class is what makes two such
  // courses cousins. The site goes in through a copy of the row, so Modifier is needed to store
  // it.
  uint32_t CoursSurSite(size_t ASite, uint32_t ADuree, TypeEtatCours AEtat, uint32_t APlace) {
    const uint32_t numero = Cours(ADuree, AEtat, APlace);
    auto& table = FEssai.Table<TXiCours>();
    TypeCours ligne = table.Donnees(numero);
    ligne.NumeroSite = FSites[ASite];
    table.Modifier(numero, ligne);
    Lien(numero, Classe, FClasse);
    return numero;
  }
  // Creates the course under test and returns Monday's refused starts, so the cousins must be in
  // the tables beforehand.
  TypePlaces EvaluerLundi() {
    Evaluer(CoursSurSite(0, 1, APoser, 0));
    return Refusees(0);
  }

  std::vector<uint32_t> FSites;
  uint32_t FClasse = 0;
};

TEST_F(Site, IlFautLeTempsDeSeRendreDUnSiteALAutre) {
  Trajet(0, 1, 2);
  Trajet(1, 0, 2);
  CoursSurSite(1, 2, Pose, 5);
  // The cousin fills 5 and 6 and the trip takes two places. A start at 2 ends at 3, two places
  // ahead, and 9 begins two places after 7; 3, 4, 7 and 8 leave less.
  EXPECT_EQ(EvaluerLundi(), (TypePlaces{3, 4, 7, 8}));
}

TEST_F(Site, SansTrajetLeDebutDuJourEstRefuse) {
  Trajet(1, 0, 2);
  CoursSurSite(1, 2, Pose, 5);
  // With no trip from the first site to the second, no gap before the cousin is long enough, so 0
  // to 4 all go. The way back still has its two hours, hence 7 and 8 only.
  EXPECT_EQ(EvaluerLundi(), (TypePlaces{0, 1, 2, 3, 4, 7, 8}));
}

TEST_F(Site, UnCousinDuMemeSiteNeGenePas) {
  CoursSurSite(0, 2, Pose, 5);
  EXPECT_EQ(EvaluerLundi(), TypePlaces{});
}

TEST_F(Site, UnSecondChangementDansLaJourneeEstRefuse) {
  // Trips of zero hours keep travel time out of the result, leaving the count of changes alone to
  // refuse.
  Trajet(0, 1, 0);
  Trajet(1, 0, 0);
  Parametres().SetMaxChangements(grsEleve, 1);
  CoursSurSite(0, 1, Pose, 1);
  CoursSurSite(1, 1, Pose, 5);
  // The day already goes from the first site to the second between 1 and 5. After 5 the course
  // would bring a second change; before 5 it stays on the first site's side.
  EXPECT_EQ(EvaluerLundi(), (TypePlaces{6, 7, 8, 9}));
}

TEST_F(Site, UnChangementParSemaineAuPlus) {
  Trajet(0, 1, 0);
  Trajet(1, 0, 0);
  Parametres().SetMaxChangementsHebdo(grsEleve, 1);
  CoursSurSite(0, 1, Pose, 1);
  CoursSurSite(1, 1, Pose, 5);
  // Monday's change is the week's only one: on Tuesday, a site-1 course on
  // either side of the site-2 cousin would make a second.
  CoursSurSite(1, 1, Pose, 15);
  Evaluer(CoursSurSite(0, 1, APoser, 0));
  EXPECT_EQ(Refusees(0), (TypePlaces{6, 7, 8, 9}));
  EXPECT_EQ(Refusees(1), (TypePlaces{0, 1, 2, 3, 4, 6, 7, 8, 9}));
}

TEST_F(Site, EnModePausesLeSiteNeChangeQuAUnePause) {
  TParametresSite& parametres = Parametres();
  parametres.SetGenreActivation(TypeGenreActivation::SurPauses);
  parametres.SetActivationPause(gpsPause1, true);
  parametres.SetPositionPause(gpsPause1, 4);
  parametres.SetActivationPause(gpsPause2, true);
  parametres.SetPositionPause(gpsPause2, 8);
  Trajet(0, 1, 0);
  Trajet(1, 0, 0);
  CoursSurSite(1, 2, Pose, 5);
  // A pause must fall between the two courses. From 3 the course ends at the pause at 4, and from
  // 8 it starts at the pause at 8; from 4 or 7 it touches the cousin with no pause between.
  EXPECT_EQ(EvaluerLundi(), (TypePlaces{4, 7}));
}

// A course takes its own site, its rooms' sites and the sites of the groups those rooms
// belong to.
TEST_F(Site, UneSalleDUnGroupeApporteLeSiteDuGroupe) {
  auto& salles = FEssai.Table<TXiSalle>();
  const uint32_t salle = NouvelleSalle("B12");
  const uint32_t groupe = NouvelleSalle("Labos");
  TypeSalle ligne = salles.Donnees(groupe);
  ligne.NumeroSite = FSites[1];
  salles.Modifier(groupe, ligne);
  const uint32_t cours = CoursSurSite(0, 1, APoser, 0);
  Lien(cours, Salle, salle);
  EXPECT_EQ(SitesDuCours(*FEssai.Base, cours), (TypeSites{FSites[0]}));
  // Until this row ties the room to the group, the group's site does not reach the course: the
  // same call gives one site before it and two after.
  FEssai.Table<TXiRelationSalles>().Creer(TypeRelationSalles{0, groupe, salle, 1});
  TypeSites attendu{FSites[0], FSites[1]};
  // The two sites are expected in ascending order of number, whatever numbers the table gave them.
  std::sort(attendu.begin(), attendu.end());
  EXPECT_EQ(SitesDuCours(*FEssai.Base, cours), attendu);
}

TEST_F(Site, SansActivationRienNEstRefuse) {
  Parametres().SetGenreActivation(TypeGenreActivation::Aucune);
  CoursSurSite(1, 2, Pose, 5);
  EXPECT_EQ(EvaluerLundi(), TypePlaces{});
}

}  // namespace
}  // namespace calvane
