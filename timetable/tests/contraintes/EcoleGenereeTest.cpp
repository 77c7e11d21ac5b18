#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/grille/ParametresGrille.h"
#include "storage/tests/EcoleDemoEssai.h"
#include "timetable/contexte/MrvContexteContraintesCours.h"
#include "timetable/contraintes/MrvJeuDeContraintesCours.h"
#include "timetable/valeurs/MrvValPlaces.h"

namespace calvane {
namespace {

// The courses of each class, by class number.
std::map<uint32_t, int32_t> CoursParClasse(essai::TEcoleDemoEssai& AEcole) {
  std::map<uint32_t, int32_t> comptes;
  auto& liens = AEcole.Table<TXiRelationCoursRessource>();
  auto& cours = AEcole.Table<TXiCours>();
  for (uint32_t lien : liens.ListeNumeros().Items()) {
    const TypeRelationCoursRessource& ligne = liens.Donnees(lien);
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
  TJeuDeContraintesCours jeu(*ecole.FBase, nullptr,
                             std::make_unique<TContexteContraintesCours>(*ecole.FBase, false),
                             TypeDiagnostics{});
  TValeursPlaces premiere(info);
  TValeursPlaces seconde(info);
  for (TValeursPlaces* grille : {&premiere, &seconde})
    jeu.AppliquerContraintesCoursNumero(TypeDateEffet{}, cours, semaines,
                                        meEvaluerCoursMeilleurePlace, nullptr, nullptr, {}, *grille,
                                        cModeAutomatique);
  bool unCout = false;
  for (int32_t semaine = 1; semaine <= 40; ++semaine)
    for (uint32_t place = 0; place < info.PlacesParSemaine; ++place) {
      ASSERT_EQ(premiere.GetValeur(semaine, place), seconde.GetValeur(semaine, place));
      unCout = unCout || premiere.GetValeur(semaine, place) != 0;
    }
  EXPECT_TRUE(unCout);
}

}  // namespace
}  // namespace calvane
