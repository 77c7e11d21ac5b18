/*
 * Runs the constraint engine on generated demo schools instead of hand-made cases. The tests check
 * that a seed gives the same course counts twice, that one set evaluates a course twice to the
 * same values, and that a rule between two subjects reaches the places offered to a new lesson.
 * Each test builds its own school, enriches it from a fixed seed and then reads its tables or
 * evaluates a course into a TValeursPlaces. CoursParClasse supplies the counts for the first test
 * and the list of classes for the last.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "storage/tests/EcoleDemoEssai.h"
#include "timetable/contexte/MrvContexteContraintesCours.h"
#include "timetable/contraintes/MrvDefContraintesCours.h"
#include "timetable/contraintes/MrvJeuDeContraintesCours.h"
#include "timetable/valeurs/MrvValPlaces.h"

namespace calvane {
namespace {

// The courses of each class, by class number.
std::map<uint32_t, int32_t> CoursParClasse(essai::TEcoleDemoEssai& AEcole) {
  std::map<uint32_t, int32_t> comptes;
  auto& liens = AEcole.Table<TXiRelationCoursRessource>();
  auto& cours = AEcole.Table<TXiCours>();
  // The count goes by links, so a course tied to two classes counts once for each. A class without
  // any counted course gets no entry at all.
  for (uint32_t lien : liens.ListeNumeros().Items()) {
    const TypeRelationCoursRessource& ligne = liens.Donnees(lien);
    // Child courses are left out while their parent still counts, so a divided course isn't
    // counted again for each of its parts.
    if (ligne.GenreRessource == Classe && cours.Donnees(ligne.NumeroCours).Parente != CoursFils)
      ++comptes[ligne.NumeroRessource];
  }
  return comptes;
}

TEST(EcoleGeneree, UneGraineDonneUneEcoleEtChaqueClasseAVingtCinqATrenteCinqCours) {
  essai::TEcoleDemoEssai premiere(6, 2);
  premiere.Enrichir(17);
  essai::TEcoleDemoEssai seconde(6, 2);
  seconde.Enrichir(17);
  const std::map<uint32_t, int32_t> comptes = CoursParClasse(premiere);
  EXPECT_EQ(comptes, CoursParClasse(seconde));
  // Stops here on a wrong size, since an empty map would let the loop below pass without checking
  // anything.
  ASSERT_EQ(comptes.size(), 6u);
  for (const auto& [classe, nombre] : comptes) {
    EXPECT_GE(nombre, 25) << classe;
    EXPECT_LE(nombre, 35) << classe;
  }
  int32_t peres = 0;
  auto& cours = premiere.Table<TXiCours>();
  for (uint32_t numero : cours.ListeNumeros().Items())
    if (cours.Donnees(numero).Parente == CoursPere) ++peres;
  EXPECT_EQ(peres, 1);
}

TEST(EcoleGeneree, DeuxPassesSurLEcoleGenereeDonnentLaMemeGrille) {
  essai::TEcoleDemoEssai ecole(5, 2);
  ecole.Enrichir(3);
  const TypeInfoGrilleCalcul info =
      ParametresDeBase<TParametresGrille>(*ecole.FBase).GetInfoGrilleCalcul();
  const TypeDomaine semaines = essai::SemainesBaseXiMrv(1, 40);
  const uint32_t cours = ecole.NouveauCours(0, semaines);
  ecole.Lien(cours, Classe, ecole.FPremiereClasse);
  // One set serves both passes, so anything it keeps from the first could show as a difference in
  // the second.
  TJeuDeContraintesCours jeu(*ecole.FBase, nullptr,
                             std::make_unique<TContexteContraintesCours>(*ecole.FBase, false),
                             TypeDiagnostics{});
  TValeursPlaces premiere(info);
  TValeursPlaces seconde(info);
  for (TValeursPlaces* grille : {&premiere, &seconde})
    jeu.AppliquerContraintesCoursNumero(TypeDateEffet{}, cours, semaines,
                                        meEvaluerCoursMeilleurePlace, nullptr, nullptr, {}, *grille,
                                        cModeAutomatique);
  // Two grids full of zeros would also be equal; this flag makes sure that at least one place got
  // a value.
  bool unCout = false;
  for (int32_t semaine = 1; semaine <= 40; ++semaine)
    for (uint32_t place = 0; place < info.PlacesParSemaine; ++place) {
      ASSERT_EQ(premiere.GetValeur(semaine, place), seconde.GetValeur(semaine, place));
      unCout = unCout || premiere.GetValeur(semaine, place) != 0;
    }
  EXPECT_TRUE(unCout);
}

// The school's rule that history and English never share a half-day reaches
// the engine: in every class, a new history lesson may start at none of the
// class's free places of a half-day holding a weekly English lesson.
TEST(EcoleGeneree, LesContraintesDeMatieresTireesRefusentLaDemiJourneeDeLAutreMatiere) {
  constexpr uint32_t kGraine = 3;
  essai::TEcoleDemoEssai ecole(5, 2);
  ecole.Enrichir(kGraine);
  ecole.AjouterMatieresEtSemestres(kGraine);
  auto& cours = ecole.Table<TXiCours>();
  auto& liens = ecole.Table<TXiRelationCoursRessource>();
  auto& matieres = ecole.Table<TXiMatiere>();
  const uint32_t histoire = matieres.MatiereDeLibelle("Histoire");
  const uint32_t anglais = matieres.MatiereDeLibelle("Anglais");
  const TypeDomaine semaines = essai::SemainesBaseXiMrv(1, 40);
  const TypeInfoGrilleCalcul info =
      ParametresDeBase<TParametresGrille>(*ecole.FBase).GetInfoGrilleCalcul();
  const std::unique_ptr<TJeuDeContraintesCours> jeu =
      CreerJeuDeContraintesCours(*ecole.FBase, nullptr, false);
  // Any one of these reasons is enough: the check below only asks that the intersection isn't
  // empty.
  const TypeDiagnostics matiere{DiagMatieresIncompatiblesJournee, DiagMatieresIncompatiblesMatin,
                                DiagMatieresIncompatiblesSoir,
                                DiagMatieresIncompatiblesMatinOuSoir};
  // Place 23 gives 2 * 2 + 0 = 4, Tuesday being day 1 and this one day 2; place 27 gives 5. Lunch
  // places 4 and 5 would fall in the morning, so both users of the result skip them first.
  auto demiJournee = [](uint32_t APlace) { return APlace / 10 * 2 + (APlace % 10 >= 6 ? 1 : 0); };
  int32_t refusees = 0;
  int32_t ouvertes = 0;
  // The map is computed once, before the loop, so the lessons created inside don't change the
  // classes visited.
  for (const auto& [classe, nombre] : CoursParClasse(ecole)) {
    // The places the class holds and its half-days (day * 2 + afternoon) of weekly English.
    std::vector<bool> prises(50, false);
    std::vector<bool> demiJourneesAnglais(10, false);
    for (uint32_t lien : liens.ListeNumeros().Items()) {
      const TypeRelationCoursRessource& ligne = liens.Donnees(lien);
      if (ligne.GenreRessource != Classe || ligne.NumeroRessource != classe) continue;
      const TypeCours& autre = cours.Donnees(ligne.NumeroCours);
      const uint32_t place = cours.PlaceReelle(autre);
      // The bound keeps a course that would run past the week inside the table: two places from 49
      // mark 49 alone.
      for (uint32_t k = 0; k < autre.Duree && place + k < 50; ++k) prises[place + k] = true;
      // Only weekly English marks a half-day. A lesson of another period may not fall in the week
      // read below, so its half-day carries no expectation.
      if (autre.NumeroMatiere == anglais && autre.Periode == SemaineQ && place % 10 != 4 &&
          place % 10 != 5)
        demiJourneesAnglais[demiJournee(place)] = true;
    }
    const uint32_t nouveau = ecole.NouveauCours(0, semaines, histoire);
    TypeCours ligne = cours.Donnees(nouveau);
    // With a single place, no start is refused for running past the end of the day or into the
    // next course.
    ligne.Duree = 1;
    ligne.Etat = EnEchec;
    ligne.Periode = SemaineQ;
    cours.Modifier(nouveau, ligne);
    ecole.Lien(nouveau, Classe, classe);
    // A new grid for each class, so no answer is carried over from the previous one.
    TValeursPlaces valeurs(info);
    jeu->AppliquerContraintesCoursNumero(TypeDateEffet{}, nouveau, semaines,
                                         meEvaluerCoursPlacesPossibles, nullptr, nullptr, {},
                                         valeurs, cModeManuel);
    for (uint32_t place = 0; place < 50; ++place) {
      // Places already held and lunch places can be refused for other reasons and would say
      // nothing about the subject rule.
      if (prises[place] || place % 10 == 4 || place % 10 == 5) continue;
      // Week 5 stands for the forty weeks evaluated, and the reasons below are read for that same
      // week.
      const bool refusee = !valeurs.Possible(5, place);
      if (demiJourneesAnglais[demiJournee(place)]) {
        EXPECT_TRUE(refusee) << "graine " << kGraine << " classe " << classe << " place " << place;
        // A refusal alone isn't enough, as another constraint could cause it; the subject rule has
        // to be among the reasons.
        EXPECT_FALSE(
            (valeurs.DiagnosticsALaPlace(place, essai::SemainesBaseXiMrv(5, 5)) * matiere).Vide())
            << "graine " << kGraine << " classe " << classe << " place " << place;
        ++refusees;
      } else if (!refusee) {
        // Elsewhere a refusal is accepted, since other constraints may apply; only the open places
        // are counted.
        ++ouvertes;
      }
    }
    // The lesson leaves for the next class.
    for (uint32_t lien : liens.NumerosDeCours(nouveau)) liens.Supprimer(lien);
    // The links go first because they are looked up by the number of the course.
    cours.Supprimer(nouveau);
  }
  // The school leaves both kinds of places to look at.
  EXPECT_GT(refusees, 0) << "graine " << kGraine;
  // Without these two counts the test would pass on a school with no weekly English, or with a set
  // that refuses every place.
  EXPECT_GT(ouvertes, 0) << "graine " << kGraine;
}

}  // namespace
}  // namespace calvane
