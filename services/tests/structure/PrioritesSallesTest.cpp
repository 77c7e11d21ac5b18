// Priorities on a group of rooms follow the courses that use it: already listed teachers and
// classes keep their order, newcomers come last, a class part stands for its class; relaxed
// diagnostics and class simulations are plain links with their checks.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/notation/TableMrv_RelationClasseSimulation.h"
#include "schooldata/notation/TableMrv_Simulation.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/salles/TableMrv_PrioriteRessourceGroupeDeSalles.h"
#include "schooldata/tests/base/CreerSansControle.h"
#include "services/structure/ImplServiceMrv_PrioriteRessourceGroupeDeSalles.h"
#include "services/structure/ImplServiceMrv_RelationAssouplissementMatiereRessource.h"
#include "services/structure/ImplServiceMrv_RelationClasseSimulation.h"
#include "services/tests/structure/ClassesEssai.h"
#include "services/tests/structure/EmplacementsEssai.h"

namespace calvane {
namespace {

using Priorites = std::vector<std::pair<uint32_t, TypeGenreRessource>>;

class PrioritesSalles : public essai::TClassesEssai {
 protected:
  PrioritesSalles() {
    FPriorites = TServiceInvocable::CreerService<TServicePrioriteRessourceGroupeDeSalles>(
        FListe, *FImage.Ruz, *FEssai.FBase);
    FSimulations = TServiceInvocable::CreerService<TServiceRelationClasseSimulation>(
        FListe, *FImage.Ruz, *FEssai.FBase);
    FAssouplissements =
        TServiceInvocable::CreerService<TServiceRelationAssouplissementMatiereRessource>(
            FListe, *FImage.Ruz, *FEssai.FBase);
    FGroupe = FEssai.NouvelleSalle("Labos");
    FCours = FEssai.NouveauCours(essai::kLundiBaseXiMrv, essai::SemainesBaseXiMrv(1, 40));
    FEssai.Lien(FCours, TypeGenreRessource::Salle, FGroupe);
  }
  uint32_t Professeur(const std::string& ANom) {
    auto& professeurs = FEssai.Table<TXiProfesseur>();
    TypeProfesseur professeur = professeurs.NouvelArticle();
    professeur.Nom = ANom;
    // A teacher's own references do not matter here.
    return essai::CreerSansControle(professeurs, professeur);
  }
  // The group's rows in the table's order: resource and genre.
  Priorites Lignes() {
    auto& table = FEssai.Table<TXiPrioriteRessourceGroupeDeSalles>();
    Priorites lignes(table.PrioritesDeGroupe(FGroupe).size());
    for (const uint32_t numero : table.PrioritesDeGroupe(FGroupe)) {
      const TypePrioriteRessourceGroupeDeSalles& ligne = table.Donnees(numero);
      EXPECT_LT(ligne.PrioriteRessource, lignes.size());
      if (ligne.PrioriteRessource < lignes.size())
        lignes[ligne.PrioriteRessource] = {ligne.NumeroRessource, ligne.GenreRessource};
    }
    return lignes;
  }

  TRef<TServicePrioriteRessourceGroupeDeSalles> FPriorites;
  TRef<TServiceRelationClasseSimulation> FSimulations;
  TRef<TServiceRelationAssouplissementMatiereRessource> FAssouplissements;
  uint32_t FGroupe = 0;
  uint32_t FCours = 0;
};

TEST_F(PrioritesSalles, ANewTeacherComesLastAndTheOthersKeepTheirOrder) {
  const uint32_t premier = Professeur("Morel"), second = Professeur("Blanc");
  FEssai.Lien(FCours, TypeGenreRessource::Professeur, premier);
  FEssai.Lien(FCours, TypeGenreRessource::Professeur, second);
  uint32_t numero = 0;
  FPriorites->Creer(FGroupe, second, TypeGenreRessource::Professeur, 0, numero);
  FPriorites->Creer(FGroupe, premier, TypeGenreRessource::Professeur, 1, numero);
  const uint32_t nouveau = Professeur("Aubert");
  FEssai.Lien(FCours, TypeGenreRessource::Professeur, nouveau);

  FPriorites->MiseAJourDeGroupeDeSalles(FGroupe);

  ASSERT_EQ(FEssai.Table<TXiPrioriteRessourceGroupeDeSalles>().PrioritesDeGroupe(FGroupe).size(),
            3u);
  EXPECT_EQ(Lignes(), (Priorites{{second, TypeGenreRessource::Professeur},
                                 {premier, TypeGenreRessource::Professeur},
                                 {nouveau, TypeGenreRessource::Professeur}}));
}

TEST_F(PrioritesSalles, AgreeingPrioritiesStayAndAPartStandsForItsClass) {
  const uint32_t partie = FEssai.NouvellePartie(FClasse, "A");
  FEssai.Lien(FCours, TypeGenreRessource::PartieDivision, partie);
  FPriorites->MiseAJourDeGroupeDeSalles(FGroupe);
  EXPECT_EQ(Lignes(), (Priorites{{FClasse, TypeGenreRessource::Classe}}));
  const std::vector<uint32_t> avant =
      FEssai.Table<TXiPrioriteRessourceGroupeDeSalles>().PrioritesDeGroupe(FGroupe);
  FPriorites->MiseAJourDeGroupeDeSalles(FGroupe);
  EXPECT_EQ(FEssai.Table<TXiPrioriteRessourceGroupeDeSalles>().PrioritesDeGroupe(FGroupe), avant)
      << "nothing rebuilt";
}

TEST_F(PrioritesSalles, AResourceNoLongerOnTheCoursesLosesItsPriority) {
  const uint32_t parti = Professeur("Morel");
  uint32_t numero = 0;
  FPriorites->Creer(FGroupe, parti, TypeGenreRessource::Professeur, 0, numero);
  FPriorites->MiseAJourDeGroupeDeSalles(FGroupe);
  EXPECT_TRUE(Lignes().empty());
  EXPECT_THROW(FPriorites->Supprimer(numero), EExceptionArticleInexistant);
}

TEST_F(PrioritesSalles, ASimulationLinkNeedsItsSimulationButNotAClass) {
  auto& simulations = FEssai.Table<TXiSimulation>();
  const uint32_t simulation = simulations.Creer(simulations.NouvelArticle());
  uint32_t lien = 0;
  FSimulations->Creer(0, simulation, lien);
  EXPECT_EQ(FEssai.Table<TXiRelationClasseSimulation>().Donnees(lien).NumeroClasse, 0u);
  EXPECT_THROW(FSimulations->Creer(FClasse, 4242, lien), EExceptionArticleInexistant);
  EXPECT_THROW(FSimulations->Creer(4242, simulation, lien), EExceptionArticleInexistant);
  FSimulations->Supprimer(lien);
  EXPECT_THROW(FSimulations->Supprimer(lien), EExceptionArticleInexistant);
}

TEST(ServiceMrvLiensSallesTable, SlotsOfTheRoomGroupRelaxationAndSimulationServices) {
  EnregistrerServicePrioriteRessourceGroupeDeSalles();
  EnregistrerServiceRelationAssouplissementMatiereRessource();
  EnregistrerServiceRelationClasseSimulation();
  essai::VerifierEmplacements(IServicePrioriteRessourceGroupeDeSalles::Table(),
                              "{B2CA5433-A7B3-4D08-9009-871AB65DB810}",
                              {"Creer", "ModifierPrioriteRessource", "Supprimer",
                               "SupprimerTableau", "MiseAJourDeGroupeDeSalles"});
  essai::VerifierEmplacements(IServiceRelationAssouplissementMatiereRessource::Table(),
                              "{8367DF09-EDF5-4359-881A-2FA04CDF98FD}",
                              {"CreerSurModele", "Creer", "Supprimer", "SupprimerTableau"});
  essai::VerifierEmplacements(IServiceRelationClasseSimulation::Table(),
                              "{771D3F3F-7911-4816-AB3A-094EACBCE018}", {"Creer", "Supprimer"});
}

}  // namespace
}  // namespace calvane
