// The motives of resource absences: a class's status is also its groups' and parts', a user's
// motive goes with its absences, a predefined one stays with them.

#include <gtest/gtest.h>

#include "services/ressources/ImplServiceMrv_MotifAbsenceRessource.h"
#include "services/tests/ressources/AbsenceRessourceEssai.h"
#include "services/tests/structure/EmplacementsEssai.h"

namespace calvane {
namespace {

// Fixture that runs the motive service over the base, the school image and the list inherited from
// its parent. The tests change motives through the service, then read the motive and absence rows
// back from the tables, so they check what was stored.
class ServiceMotifAbsenceRessource : public essai::TAbsenceRessourceEssai {
 protected:
  ServiceMotifAbsenceRessource() {
    FMotifs = TServiceInvocable::CreerService<TServiceMotifAbsenceRessource>(FListe, *FStock.Ruz,
                                                                             *FEssai.FBase);
    // The motive reaches the absences' service through the base's list.
    TSetupBaseXi::SetServices(*FEssai.FBase, &FListe);
  }
  // The base was handed the address of FListe, so that address is withdrawn here, while the base
  // and the list both still exist.
  ~ServiceMotifAbsenceRessource() override { TSetupBaseXi::SetServices(*FEssai.FBase, nullptr); }
  TXiMotifAbsenceRessource& Motifs() { return FEssai.Table<TXiMotifAbsenceRessource>(); }

  TRef<TServiceMotifAbsenceRessource> FMotifs;
};

TEST_F(ServiceMotifAbsenceRessource, AClassStatusIsAlsoItsGroupsAndParts) {
  FMotifs->ModifierStatutMotifDeGenre(FMotifPersonnel, TypeGenreRessource::Classe, Accompagnateur);
  const TypeTableauStatutsMotifs& statuts = Motifs().Donnees(FMotifPersonnel).StatutMotif;
  EXPECT_EQ(statuts[TypeGenreRessource::Classe], Accompagnateur);
  EXPECT_EQ(statuts[TypeGenreRessource::Groupe], Accompagnateur);
  EXPECT_EQ(statuts[TypeGenreRessource::PartieDivision], Accompagnateur);
  // A room's status is still SMAucun, so the cascade stops at groups and parts.
  EXPECT_EQ(statuts[TypeGenreRessource::Salle], SMAucun);
  // The cascade runs one way: the group takes Personnel while its class keeps Accompagnateur.
  FMotifs->ModifierStatutMotifDeGenre(FMotifPersonnel, TypeGenreRessource::Groupe, Personnel);
  EXPECT_EQ(Motifs().Donnees(FMotifPersonnel).StatutMotif[TypeGenreRessource::Groupe], Personnel);
  EXPECT_EQ(Motifs().Donnees(FMotifPersonnel).StatutMotif[TypeGenreRessource::Classe],
            Accompagnateur);
}

TEST_F(ServiceMotifAbsenceRessource, AUsersMotiveGoesWithItsAbsencesAPredefinedOneStays) {
  Normal(2, 1, {{Professeur, FProf}});
  const uint32_t absence = Ajouter(Professeur, FProf, FMotifFormation, 3, 3);
  // Both absences belong to the same teacher, so the motive alone decides which one is deleted.
  const uint32_t autre = Ajouter(Professeur, FProf, FMotifPersonnel, 5, 5);
  FMotifs->Supprimer(FMotifFormation);
  EXPECT_FALSE(Motifs().ArticleExiste(FMotifFormation));
  EXPECT_FALSE(Absences().ArticleExiste(absence));
  EXPECT_TRUE(Absences().ArticleExiste(autre));

  TypeMotifAbsenceRessource predefini = Motifs().Donnees(FMotifPersonnel);
  // Changing the origin in the table turns the same motive into a predefined one, which the
  // service then refuses to delete.
  predefini.OrigineCreation = OCMAR_Pre_Maladie;
  Motifs().Modifier(FMotifPersonnel, predefini);
  EXPECT_ANY_THROW(FMotifs->Supprimer(FMotifPersonnel));
  EXPECT_TRUE(Motifs().ArticleExiste(FMotifPersonnel));
  EXPECT_TRUE(Absences().ArticleExiste(autre));
}

TEST(InterfaceMotifAbsenceRessource, SlotsAreInTheirOrder) {
  // Adding, renaming or moving a method of the interface makes this comparison fail.
  essai::VerifierEmplacements(
      IServiceMotifAbsenceRessource::Table(), "{FB84C0BE-F0C1-4C87-8F7A-7E27283A5F82}",
      {"CreerSurModele", "Creer", "ModifierCouleurMotif", "ModifierStatutMotifDeGenre",
       "ModifierStatutDEP", "ModifierLibelle", "Supprimer", "SupprimerTableau"});
}

}  // namespace
}  // namespace calvane
