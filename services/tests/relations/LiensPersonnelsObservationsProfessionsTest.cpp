// The staff members' resources (the set operation, the group change that only a group link
// takes), the observations attached to individuals in one transaction, and the profession and
// situation links.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/responsables/TableMrv_Profession.h"
#include "schooldata/responsables/TableMrv_Situation.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "schooldata/viescolaire/TableMrv_Observation.h"
#include "services/relations/ServicesLiens.h"
#include "services/tests/relations/ServicesDecritsEssai.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/personnels/RuzTableMrv_RelationPersonnelRessource.h"

namespace calvane {
namespace {

// Checks three link services: staff members to resources, individuals to observations, and
// professions to situations. Each has its own fixture, which creates the rows to be linked and
// keeps their numbers, and the tests then compare the stored links with what the call should leave
// under each error option. Partiel gives access to the success count, the failed articles and the
// table of an array result, and yields null for a result of another kind, so tests assert on it
// before reading further.
TResultatOperationTableau* Partiel(const TRef<IResultat>& AResultat) {
  return dynamic_cast<TResultatOperationTableau*>(AResultat.get());
}

// One staff member and ten rooms, with helpers that create links through the service but look them
// up directly in the table.
class LiensPersonnel : public essai::TServicesDecritsEssai {
 protected:
  LiensPersonnel() {
    FService = Service<TServiceRelationPersonnelRessource>();
    TypePersonnel personnel = FEssai.Table<TXiPersonnel>().NouvelArticle();
    personnel.Nom = "Bernard";
    personnel.NumeroAuthentifiant = personnel.NumeroAuthentifiantENT = FEssai.FCompte;
    FPersonnel = FEssai.Table<TXiPersonnel>().Creer(personnel);
    // Rooms and groups are numbered in separate tables, so a room and a group may bear the same
    // number. With ten rooms, the last one's number lies beyond those of the two groups a test
    // makes.
    for (int32_t rang = 0; rang < 10; ++rang)
      FSalles.push_back(FEssai.NouvelleSalle("S" + std::to_string(rang)));
  }
  TXiRelationPersonnelRessource& Liens() { return FEssai.Table<TXiRelationPersonnelRessource>(); }
  // Gives the number of the link, or 0 when the staff member has none to that resource.
  uint32_t Lien(TypeGenreRessource AGenre, uint32_t ARessource) {
    return Liens().RelationDePersonnelEtRessource(FPersonnel, AGenre, ARessource);
  }
  uint32_t Lier(TypeGenreRessource AGenre, uint32_t ARessource) {
    uint32_t lien = 0;
    FService->Creer(FPersonnel, AGenre, ARessource, lien);
    return lien;
  }
  uint32_t NouveauGroupe(const std::string& ANom) {
    TypeGroupe groupe = FEssai.Table<TXiGroupe>().NouvelArticle();
    groupe.NomZAV = "zav-" + ANom;
    groupe.NomCALVANE = ANom;
    return FEssai.Table<TXiGroupe>().Creer(groupe);
  }
  // Follows the order of FSalles, not that of the links, so tests can compare with an exact list
  // written in increasing rank.
  std::vector<uint32_t> SallesLiees() {
    std::vector<uint32_t> salles;
    for (uint32_t salle : FSalles)
      if (Lien(Salle, salle) != 0) salles.push_back(salle);
    return salles;
  }

  TRef<TServiceRelationPersonnelRessource> FService;
  uint32_t FPersonnel = 0;
  std::vector<uint32_t> FSalles;
};

TEST_F(LiensPersonnel, TheStaffMembersRoomsBecomeTheGivenList) {
  const uint32_t s5 = FSalles[5], s7 = FSalles[7], s9 = FSalles[9];
  Lier(Salle, s5);
  const uint32_t lien7 = Lier(Salle, s7);
  const uint32_t classe = Lier(Classe, FEssai.NouvelleClasse("6A"));
  // The staff member starts with rooms 5 and 7 and is given {7, 9, 9}: 5 goes, 7 stays, and 9 is
  // linked once although it is named twice.
  const TRef<IResultat> resultat = FService->AffecterLesResourcesAuPersonnel(
      {s7, s9, s9}, Salle, FPersonnel, OOT_ContinuerSiErreurRetourSucces);
  EXPECT_EQ(SallesLiees(), (std::vector<uint32_t>{s7, s9}));
  EXPECT_EQ(Lien(Salle, s7), lien7) << "kept, not made again";
  EXPECT_TRUE(Liens().ArticleExiste(classe)) << "another kind is left alone";
  ASSERT_NE(Partiel(resultat), nullptr);
  // The list had three entries but the count is 2, so the repeated room does not add a success of
  // its own.
  EXPECT_EQ(Partiel(resultat)->NombreSucces(), 2);
  EXPECT_EQ(Partiel(resultat)->Table(), &Liens());
  // An empty list is a valid request and takes away every room link, while the class link, being
  // of another kind, survives.
  EXPECT_FALSE(
      FService->AffecterLesResourcesAuPersonnel({}, Salle, FPersonnel, OOT_ContinuerSiErreur))
      << "no result under the other options";
  EXPECT_TRUE(SallesLiees().empty());
  EXPECT_TRUE(Liens().ArticleExiste(classe));
}

TEST_F(LiensPersonnel, OnlyAGroupLinkTakesAnotherGroup) {
  const uint32_t groupeA = NouveauGroupe("G1");
  const uint32_t groupeB = NouveauGroupe("G2");
  const uint32_t parGroupe = Lier(Groupe, groupeA);
  // A room whose number no group has, so that only the kind refuses.
  const uint32_t salle = FSalles[9];
  ASSERT_NE(salle, groupeA);
  ASSERT_NE(salle, groupeB);
  const uint32_t parSalle = Lier(Salle, salle);
  // The stored number again writes nothing, whatever the kind.
  FService->ModifierGroupe(parSalle, salle);
  // The same refused call is made twice, first for its text and then for its exception type.
  EXPECT_EQ(Message([&] { FService->ModifierGroupe(parSalle, groupeB); }),
            "Le genre de la ressource est incompatible avec la modification");
  EXPECT_THROW(FService->ModifierGroupe(parSalle, groupeB), TExceptionMauvaisGenreDeRessource);
  // When errors do not stop the work, the group link moves to the second group and the room link
  // keeps its room; the call itself does not throw.
  FService->ModifierGroupeTableau({parGroupe, parSalle}, groupeB, OOT_ContinuerSiErreur);
  EXPECT_EQ(Liens().Donnees(parGroupe).NumeroRessource, groupeB);
  EXPECT_EQ(Liens().Donnees(parSalle).NumeroRessource, salle);
  // The group link comes first in the array, so it may already have changed when the room link is
  // refused. The check below shows that it is back on the second group and not on the first.
  EXPECT_ANY_THROW(
      FService->ModifierGroupeTableau({parGroupe, parSalle}, groupeA, OOT_AnnulerSiErreur));
  EXPECT_EQ(Liens().Donnees(parGroupe).NumeroRessource, groupeB) << "rolled back";
}

TEST_F(LiensPersonnel, TheLoadersSetUsesTheServiceTheBaseLists) {
  Lier(Salle, FSalles[2]);
  // The base must know the service list before the local set is used, since that is where the set
  // finds the service.
  TSetupBaseXi::SetServices(*FEssai.FBase, &FListe);
  TServicesRelationPersonnelRessourceLocaux locaux(*FEssai.FBase);
  locaux.AffecterLesResourcesAuPersonnel({FSalles[3]}, Salle, FPersonnel, OOT_AnnulerSiErreur);
  // The base was given a pointer to the fixture's list; it is cleared here, before either of them
  // is destroyed.
  TSetupBaseXi::SetServices(*FEssai.FBase, nullptr);
  // The table's own form only adds: the old room going shows the service did the set.
  EXPECT_EQ(SallesLiees(), std::vector<uint32_t>{FSalles[3]});
  EXPECT_EQ(locaux.Journal().size(), 1u);
}

// One staff member as the individual, and three observations whose numbers are kept in creation
// order.
class LiensObservations : public essai::TServicesDecritsEssai {
 protected:
  LiensObservations() {
    FService = Service<TServiceRelationObservationIndividu>();
    TypePersonnel personnel = FEssai.Table<TXiPersonnel>().NouvelArticle();
    personnel.Nom = "Bernard";
    personnel.NumeroAuthentifiant = personnel.NumeroAuthentifiantENT = FEssai.FCompte;
    FPersonnel = FEssai.Table<TXiPersonnel>().Creer(personnel);
    for (const char* libelle : {"Ponctuel", "Rigoureux", "Souriant"}) {
      TypeObservation observation = FEssai.Table<TXiObservation>().NouvelArticle();
      observation.Libelle = libelle;
      FObservations.push_back(FEssai.Table<TXiObservation>().Creer(observation));
    }
  }

  TRef<TServiceRelationObservationIndividu> FService;
  uint32_t FPersonnel = 0;
  std::vector<uint32_t> FObservations;
};

TEST_F(LiensObservations, AFailingObservationIsReportedAndTheOthersLinked) {
  // Past the last observation made, hence a number that no row has.
  const uint32_t manquante = FObservations[2] + 40;
  const TRef<IResultat> resultat = FService->CreerTableau(
      GIA_Personnel, FPersonnel, {FObservations[0], manquante, FObservations[1]},
      OOT_ContinuerSiErreurRetourSucces);
  EXPECT_EQ(NombreLignes<TXiRelationObservationIndividu>(), 2u);
  ASSERT_NE(Partiel(resultat), nullptr);
  EXPECT_EQ(Partiel(resultat)->NombreSucces(), 2);
  // A link that was not made has no number, so the error list holds the number of the observation
  // that was asked for. This is why the result names the observation table and not the link table.
  EXPECT_EQ(Partiel(resultat)->ArticlesEnErreur(), std::vector<uint32_t>{manquante});
  EXPECT_EQ(Partiel(resultat)->Table(), &FEssai.Table<TXiObservation>());
}

TEST_F(LiensObservations, UnderCancellationNothingRemains) {
  // The invalid 0 stands last, after two observations that could be linked; finding no row
  // afterwards shows that these two links did not outlive the failure.
  EXPECT_ANY_THROW(FService->CreerTableau(
      GIA_Personnel, FPersonnel, {FObservations[0], FObservations[1], 0}, OOT_AnnulerSiErreur));
  EXPECT_EQ(NombreLignes<TXiRelationObservationIndividu>(), 0u);
}

TEST_F(LiensObservations, TheLinksGoTogetherOrNotAtAll) {
  uint32_t premier = 0;
  uint32_t second = 0;
  FService->Creer(GIA_Personnel, FPersonnel, FObservations[0], premier);
  FService->Creer(GIA_Personnel, FPersonnel, FObservations[1], second);
  // The first number is a real link and the second is not, so the deletion of the first has to be
  // undone when the second fails.
  EXPECT_ANY_THROW(FService->SupprimerTableau({premier, second + 30}, OOT_AnnulerSiErreur));
  EXPECT_EQ(NombreLignes<TXiRelationObservationIndividu>(), 2u) << "rolled back";
  FService->SupprimerTableau({premier, second}, OOT_AnnulerSiErreur);
  EXPECT_EQ(NombreLignes<TXiRelationObservationIndividu>(), 0u);
}

// One situation and one profession, the two ends of the link under test.
class LiensProfessions : public essai::TServicesDecritsEssai {
 protected:
  LiensProfessions() {
    FService = Service<TServiceRelationProfessionSituation>();
    FSituation = FEssai.Table<TXiSituation>().Creer(TypeSituation{0, "Salarié", "SAL", "10"});
    FProfession = FEssai.Table<TXiProfession>().Creer(TypeProfession{0, "Enseignant", "ENS", "42"});
  }

  TRef<TServiceRelationProfessionSituation> FService;
  uint32_t FSituation = 0;
  uint32_t FProfession = 0;
};

TEST_F(LiensProfessions, BothEndsMustBeRows) {
  uint32_t lien = 0;
  // Each call gives one valid end and 0 for the other. Unlike the optional references of other
  // links, 0 does not mean none here, and the refusal leaves no row.
  EXPECT_EQ(Message([&] { FService->Creer(FSituation, 0, lien); }), "Article inexistant");
  EXPECT_EQ(Message([&] { FService->Creer(0, FProfession, lien); }), "Article inexistant");
  EXPECT_EQ(NombreLignes<TXiRelationProfessionSituation>(), 0u);
  FService->Creer(FSituation, FProfession, lien);
  EXPECT_EQ(FEssai.Table<TXiRelationProfessionSituation>().Donnees(lien).NumeroProfession,
            FProfession);
  FService->Supprimer(lien);
  EXPECT_EQ(NombreLignes<TXiRelationProfessionSituation>(), 0u);
}

}  // namespace
}  // namespace calvane
