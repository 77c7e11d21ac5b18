// In a base the server makes, a room is deleted through the service the base lists: its
// members go to the outer group, everything that names it goes with it, its courses keep
// their other resources, and the base's locked weeks stay as they were, also when the
// withdrawal from the courses fails.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "application/programme/EnregistrementsDemarrage.h"
#include "application/tests/bases/LignesChargeesEssai.h"
#include "schooldata/calculateur/TableMrv_Violation.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_Disponibilite.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/droits/TableMrv_PrecisionDroit.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/rencontres/TableMrv_RelationSessionRencontreProfSalle.h"
#include "schooldata/ressources/TableMrv_Publication.h"
#include "schooldata/salles/TableMrv_PrioriteRessourceGroupeDeSalles.h"
#include "schooldata/salles/TableMrv_RelationSalles.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "services/salles/ImplServiceMrv_Salle.h"
#include "services/tests/cours/VerrousCoursEssai.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {
namespace {

// Gives each test its own server-made base. Courses run over the interval (1, 10) and the locked
// weeks (3, 4) lie inside it, so taking a room from a course here meets locked weeks. Rows are put
// straight into the tables by the helpers, and only the operation under test goes through
// FService, so what a test reads afterwards is that operation's work.
class SallesBaseServeur : public testing::Test {
 protected:
  // GoogleTest runs this once, before the first fixture object exists, so the registrations are in
  // place when the FServeur member makes its base.
  static void SetUpTestSuite() { EnregistrerUnitesServeur(); }
  SallesBaseServeur() {
    FService = FServeur.FLocale->GetProxyParInterface<IServiceSalle>();
    FSemaines.AjouterIntervalle(1, 10);
    FVerrou.AjouterIntervalle(3, 4);
    ParametresDeBase<TParametresConfiguration>(Base()).SetDomaineVerrouSemaines(FVerrou);
  }
  TBaseXi& Base() { return *FServeur.FBase; }
  // Loads a room and returns its row number, which is distinct from FIdent. The name reads FIdent
  // before the post-increment, so the number in the name is also the row's ident. The check is an
  // EXPECT because ASSERT cannot be used in a function that returns a value.
  uint32_t Salle(int32_t AOccurences) {
    TypeSalle salle;
    salle.Nom = "Salle " + std::to_string(FIdent);
    salle.NombreDOccurences = AOccurences;
    const uint32_t numero = essai::LigneChargee<TXiSalle>(Base(), FIdent++, salle);
    EXPECT_NE(numero, 0u);
    return numero;
  }
  // Puts ASalle in AGroupe at the given priority. ASalle may itself be a group, which is how a
  // test nests one group in another.
  uint32_t Membre(uint32_t AGroupe, uint32_t ASalle, uint32_t APriorite) {
    return essai::LigneChargee<TXiRelationSalles>(
        Base(), FIdent++, TypeRelationSalles{0, AGroupe, ASalle, APriorite});
  }
  // Loads a course with one link row for each listed resource. Course and links cover the same
  // weeks, locked ones included, so a resource is held for the whole life of the course. The list
  // decides what a deletion does: with another resource left the course survives, with the room
  // alone it goes.
  uint32_t Cours(const std::vector<std::pair<TypeGenreRessource, uint32_t>>& ARessources) {
    TypeCours cours;
    cours.DomaineCours = FSemaines;
    cours.DomainePotentiel = FSemaines;
    cours.Duree = 1;
    const uint32_t numero = essai::LigneChargee<TXiCours>(Base(), FIdent++, cours);
    for (const auto& [genre, ressource] : ARessources) {
      TypeRelationCoursRessource lien;
      lien.NumeroCours = numero;
      lien.GenreRessource = genre;
      lien.NumeroRessource = ressource;
      lien.DomaineRelation = FSemaines;
      essai::LigneChargee<TXiRelationCoursRessource>(Base(), FIdent++, lien);
    }
    return numero;
  }
  // Goes from the link rows to their courses, so it can still be asked about a room that has been
  // deleted: an empty list then means no link names it any more. It gives one entry for each link.
  std::vector<uint32_t> CoursDeSalle(uint32_t ASalle) {
    std::vector<uint32_t> cours;
    auto& liens = TableDeBase<TXiRelationCoursRessource>(Base());
    for (const uint32_t lien : liens.NumerosDeRessource(TypeGenreRessource::Salle, ASalle))
      cours.push_back(liens.Donnees(lien).NumeroCours);
    return cours;
  }
  // Reads the base's parameters again on each call, so comparing it with FVerrou after an
  // operation shows whether the locked weeks came back as they were set.
  const TypeDomaine& Verrou() {
    return ParametresDeBase<TParametresConfiguration>(Base()).GetDomaineVerrouSemaines();
  }

  // Declared before FService because members are built in this order and destroyed in reverse: the
  // service is asked of a living base, and its reference is released before the base goes.
  essai::TBaseRouteeEssai FServeur;
  TRef<IServiceSalle> FService;
  TypeDomaine FSemaines, FVerrou;
  // One counter serves the rows of every table, so no two rows loaded by a test share an ident,
  // even across tables.
  uint32_t FIdent = essai::KIdentsCharges + 500;
};

// Nests a group holding a and b in an outer group that also holds a neighbouring room, then makes
// a course, a teacher's preference, a right, an availability, a meeting and a violation all name
// the group. Most of these rows go with it, but the course and the teacher must outlive it.
TEST_F(SallesBaseServeur, ADeletedGroupHandsItsMembersToTheOuterGroupAndTakesWhatNamesIt) {
  ASSERT_NE(dynamic_cast<TServiceSalle*>(FService.get()), nullptr);
  const uint32_t exterieur = Salle(6), groupe = Salle(3);
  const uint32_t a = Salle(1), b = Salle(1), voisine = Salle(1);
  Membre(exterieur, groupe, 1);
  Membre(exterieur, voisine, 4);
  Membre(groupe, a, 1);
  Membre(groupe, b, 2);
  const uint32_t classe = essai::NouvelleClasse(Base(), "6A", FIdent++);
  const uint32_t cours =
      Cours({{TypeGenreRessource::Salle, groupe}, {TypeGenreRessource::Classe, classe}});

  TypeProfesseur professeur;
  professeur.NumeroSallePreferentielle = groupe;
  const uint32_t morel = essai::LigneChargee<TXiProfesseur>(Base(), FIdent++, professeur);
  TypePrecisionDroit droit;
  droit.Pour = {GPDP_Professeur, morel};
  droit.Sur = {GPDS_Salle, groupe};
  const uint32_t precision = essai::LigneChargee<TXiPrecisionDroit>(Base(), FIdent++, droit);
  TypeDisponibilite dispo;
  dispo.GenreArticle = GA_Salle;
  dispo.NumeroArticle = groupe;
  dispo.DomaineDisponibilite = FSemaines;
  essai::LigneChargee<TXiDisponibilite>(Base(), FIdent++, dispo);
  TypeRelationSessionRencontreProfSalle rencontre;
  rencontre.NumeroProfesseur = morel;
  rencontre.NumeroSalle = groupe;
  essai::LigneChargee<TXiRelationSessionRencontreProfSalle>(Base(), FIdent++, rencontre);
  TypeViolation violation;
  violation.FIdentite.FGenreRessource = TypeGenreRessource::Salle;
  violation.FIdentite.FNumeroRessource = groupe;
  const uint32_t violee = essai::LigneChargee<TXiViolation>(Base(), FIdent++, violation);

  FService->Supprimer(groupe, {}, {});

  EXPECT_FALSE(TableDeBase<TXiSalle>(Base()).ArticleExiste(groupe));
  auto& liens = TableDeBase<TXiRelationSalles>(Base());
  EXPECT_EQ(liens.GroupeDeSalle(a), exterieur);
  EXPECT_EQ(liens.GroupeDeSalle(b), exterieur);
  // The neighbour keeps priority 4, and the members, 1 and 2 in the deleted group, are placed
  // after it as 5 and 6. Keeping their old values would give 1, 2, 4. The sort makes the check
  // independent of the order of the links, so it does not fix which member gets 5.
  std::vector<uint32_t> priorites;
  for (const uint32_t lien : liens.RelationsDeGroupe(exterieur, TXiRelationSalles::kSallesSimples))
    priorites.push_back(liens.Donnees(lien).PrioriteSalle);
  std::sort(priorites.begin(), priorites.end());
  EXPECT_EQ(priorites, (std::vector<uint32_t>{4, 5, 6}));
  EXPECT_TRUE(CoursDeSalle(groupe).empty());
  EXPECT_TRUE(TableDeBase<TXiCours>(Base()).ArticleExiste(cours)) << "it keeps its class";
  // The teacher's row stays and only its preference is cleared to 0, unlike the right, which has
  // no meaning without its room and is deleted.
  EXPECT_EQ(TableDeBase<TXiProfesseur>(Base()).Donnees(morel).NumeroSallePreferentielle, 0u);
  EXPECT_FALSE(TableDeBase<TXiPrecisionDroit>(Base()).ArticleExiste(precision));
  EXPECT_TRUE(
      TableDeBase<TXiDisponibilite>(Base()).DisponibilitesDArticle(GA_Salle, groupe).empty());
  EXPECT_TRUE(
      TableDeBase<TXiRelationSessionRencontreProfSalle>(Base()).NumerosDeSalle(groupe).empty());
  EXPECT_FALSE(TableDeBase<TXiViolation>(Base()).ArticleExiste(violee));
  EXPECT_EQ(Verrou(), FVerrou);
}

// With no outer group to receive them, the members become free rooms: GroupeDeSalle answers 0 and
// the link table is left empty.
TEST_F(SallesBaseServeur, AGroupOutsideAnyGroupTakesItsMemberLinks) {
  const uint32_t groupe = Salle(2), a = Salle(1);
  Membre(groupe, a, 1);
  FService->Supprimer(groupe, {}, {});
  EXPECT_EQ(TableDeBase<TXiRelationSalles>(Base()).GroupeDeSalle(a), 0u);
  EXPECT_EQ(TableDeBase<TXiRelationSalles>(Base()).NombreArticles(), 0u);
}

TEST_F(SallesBaseServeur, ACourseHeldByTheRoomAloneGoesWithItAndTheLockedWeeksStay) {
  const uint32_t groupe = Salle(2), a = Salle(1);
  Membre(groupe, a, 1);
  const uint32_t seul = Cours({{TypeGenreRessource::Salle, groupe}});
  FService->Supprimer(groupe, {}, {});
  EXPECT_FALSE(TableDeBase<TXiSalle>(Base()).ArticleExiste(groupe));
  EXPECT_FALSE(TableDeBase<TXiCours>(Base()).ArticleExiste(seul));
  EXPECT_EQ(TableDeBase<TXiRelationSalles>(Base()).GroupeDeSalle(a), 0u);
  EXPECT_EQ(Verrou(), FVerrou);
}

// One course is held by the room alone and would be deleted, the other also has a second room and
// would only lose a link. The rollback must therefore restore both a deleted course and a
// withdrawn link.
TEST_F(SallesBaseServeur, ARefusedReturnOfTheLockedWeeksFailsTheDeletionAndRollsItBack) {
  const uint32_t salle = Salle(1), autre = Salle(1);
  const uint32_t seul = Cours({{TypeGenreRessource::Salle, salle}});
  Cours({{TypeGenreRessource::Salle, salle}, {TypeGenreRessource::Salle, autre}});
  const auto configuration = essai::ConfigurationRefusantLeRetour(*FServeur.FLocale, Base());

  EXPECT_THROW(FService->Supprimer(salle, {}, {}), EOperationNonApplicable);

  // Without a recorded write, the exception could have come from before the weeks were lifted, and
  // the checks below would say nothing about rollback. Hence the ASSERT.
  ASSERT_FALSE(configuration->Ecrits.empty()) << "the weeks were lifted";
  EXPECT_TRUE(TableDeBase<TXiSalle>(Base()).ArticleExiste(salle));
  EXPECT_TRUE(TableDeBase<TXiCours>(Base()).ArticleExiste(seul));
  EXPECT_EQ(CoursDeSalle(salle).size(), 2u) << "rolled back";
}

// The teacher's right is set on the group, not on room a. Taking it from a alone means the group's
// row cannot stay, so it is replaced by a right on the other member, b.
TEST_F(SallesBaseServeur, AnInheritedRightRemovedFromARoomGoesToTheGroupsOtherRooms) {
  const uint32_t groupe = Salle(2), a = Salle(1), b = Salle(1);
  Membre(groupe, a, 1);
  Membre(groupe, b, 2);
  TypeProfesseur professeur;
  professeur.Nom = "MOREL";
  const uint32_t morel = essai::LigneChargee<TXiProfesseur>(Base(), FIdent++, professeur);
  TypePrecisionDroit droit;
  droit.Genre = GPD_ReservationSalleHebdo;
  droit.Pour = {GPDP_Professeur, morel};
  droit.Sur = {GPDS_Salle, groupe};
  essai::LigneChargee<TXiPrecisionDroit>(Base(), FIdent++, droit);
  auto& precisions = TableDeBase<TXiPrecisionDroit>(Base());
  const auto aLeDroit = [&](uint32_t ASalle) {
    return precisions.PrecisionDroit(GPDS_Salle, ASalle, GPDP_Professeur, morel,
                                     GPD_ReservationSalleHebdo) != 0;
  };

  // Neither list names the teacher, so a ends without the right.
  FService->ChangerPrecisionsDroits(a, GPD_ReservationSalleHebdo, GPDP_Professeur, {}, {});

  EXPECT_FALSE(aLeDroit(groupe));
  EXPECT_FALSE(aLeDroit(a));
  EXPECT_TRUE(aLeDroit(b));
}

TEST_F(SallesBaseServeur, ARoomTakesItsPublicationsThroughTheirService) {
  const uint32_t salle = Salle(1);
  TypePublication publication = TableDeBase<TXiPublication>(Base()).NouvelArticle();
  publication.Ident = FIdent++;
  publication.GenreRessourceEx = SalleEx;
  publication.NumeroRessource = salle;
  // The qualified name calls the base class's Creer on the filled row, ident included, whatever
  // Creer the derived table declares.
  const uint32_t publiee = TableDeBase<TXiPublication>(Base()).TCustomXi::Creer(&publication);
  FService->Supprimer(salle, {}, {});
  EXPECT_FALSE(TableDeBase<TXiSalle>(Base()).ArticleExiste(salle));
  EXPECT_FALSE(TableDeBase<TXiPublication>(Base()).ArticleExiste(publiee));
}

// The missing number stands between two real rooms, so the deletion of b shows that the loop went
// on after the error. The failure is reported in the result instead of being thrown, and the
// locked weeks are back even though one element failed.
TEST_F(SallesBaseServeur, AnArrayDeletionGoesOnPastAMissingRoom) {
  const uint32_t a = Salle(1), b = Salle(1);
  const TRef<IResultat> resultat =
      FService->SupprimerTableau({a, 4242, b}, {}, {}, OOT_ContinuerSiErreur);
  auto* partiel = dynamic_cast<TResultatOperationTableau*>(resultat.get());
  ASSERT_NE(partiel, nullptr);
  EXPECT_EQ(partiel->ArticlesEnErreur(), std::vector<uint32_t>{4242});
  EXPECT_FALSE(TableDeBase<TXiSalle>(Base()).ArticleExiste(a));
  EXPECT_FALSE(TableDeBase<TXiSalle>(Base()).ArticleExiste(b));
  EXPECT_EQ(Verrou(), FVerrou);
}

}  // namespace
}  // namespace calvane
