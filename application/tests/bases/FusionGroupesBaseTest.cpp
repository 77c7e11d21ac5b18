// Groups becoming one on a server-made base, through the group service the base lists: a
// group's courses are given to another group before it goes, and a group's teaching services
// go to another group, an empty twin there giving way.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "schooldata/classes/TableMrv_RelationPartiesDeClasse.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/groupes/ServiceGroupe.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_RelationDevoirService.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {
namespace {

// Merges two groups in a base built for the test, then reads the tables back to see what moved,
// what went and what stayed. The fixture fetches the group service from the local proxies and adds
// the one teacher its teaching services share; helpers write the groups and services, a test calls
// a merge, then checks with ArticleExiste, Donnees and Relation. The two merges take their groups
// in opposite order: Identifier keeps its first argument and removes the second, while
// IdentifierGroupesPourNotation moves services from the first to the second.
class FusionGroupesBase : public essai::TSuppressionRessourcesBase {
 protected:
  FusionGroupesBase() {
    FGroupes = FLocale->GetProxyParInterface<IServiceGroupe>();
    TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
    professeur.Ident = ++FIdent;
    professeur.Nom = "DUPONT";
    FProfesseur = Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
  }

  // The service creates the group and hands its number back in groupe; the component row is then
  // added by hand. AGenre says what AComposante numbers: a whole class or a part of a class.
  uint32_t Groupe(const std::string& ANom, TypeGenreRessource AGenre, uint32_t AComposante) {
    uint32_t groupe = 0;
    FGroupes->Creer(ANom, false, false, groupe);
    Table<TXiRelationGroupeComposante>().Creer(
        TypeRelationGroupeComposante{0, groupe, AComposante, AGenre});
    return groupe;
  }
  // Two calls with different groups give twins: same subject, same teacher, with only Ident and
  // the group set differently. The service has no assessment until a test adds one, which is what
  // makes a twin empty.
  uint32_t Service(uint32_t AGroupe) {
    TypeService service = Table<TXiService>().NouvelArticle();
    service.Ident = ++FIdent;
    service.GenreService = GS_Matiere;
    service.NumeroMatiere = FMatiere;
    service.NumeroProfesseur = FProfesseur;
    service.NumeroGroupe = AGroupe;
    return Table<TXiService>().TCustomXi::Creer(&service);
  }
  // Gives the row that ties the course to the resource, or 0 when there is none; the tests read
  // that 0 as proof that a group has left a course.
  uint32_t Relation(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource) {
    return Table<TXiRelationCoursRessource>().RelationDeCoursEtRessource(ACours, AGenre,
                                                                         ARessource);
  }

  TRef<IServiceGroupe> FGroupes;
  uint32_t FProfesseur = 0;
};

TEST_F(FusionGroupesBase, AMergedGroupGivesItsCoursesToTheOtherAndGoes) {
  const uint32_t latin = Groupe("Latin", TypeGenreRessource::Classe, FClasse);
  const uint32_t latinB = Groupe("LatinB", TypeGenreRessource::Classe, FClasse);
  // The course belongs to the group that will go. It must outlive that group, with latin in place
  // of latinB among its resources.
  const uint32_t cours =
      Cours({{TypeGenreRessource::Groupe, latinB}, {TypeGenreRessource::Professeur, FProfesseur}});
  TypeDomaine semaines;
  semaines.AjouterIntervalle(1, 30);

  FGroupes->Identifier(latin, latinB, semaines, false);

  EXPECT_FALSE(Table<TXiGroupe>().ArticleExiste(latinB));
  ASSERT_TRUE(Table<TXiCours>().ArticleExiste(cours));
  EXPECT_NE(Relation(cours, TypeGenreRessource::Groupe, latin), 0u);
  EXPECT_EQ(Relation(cours, TypeGenreRessource::Groupe, latinB), 0u);
}

// Asked to unlink, a merge takes off the optional links between the group's parts and the
// parts of the courses at the same time as the merged group's courses, which lets the group
// take those courses; other links stay. Not asked, the course change is refused and nothing
// changes.
TEST_F(FusionGroupesBase, AMergeAskedToUnlinkFreesThePartsAtTheTimeOfTheCourses) {
  auto& rangs = Table<TXiRelationPartiesDeClasse>();
  // Both rounds run in the same base, so the suffix keeps their partitions, parts and groups
  // apart.
  for (const bool delier : {false, true}) {
    SCOPED_TRACE(delier ? "unlinking" : "keeping the links");
    const std::string suffixe = delier ? "2" : "1";
    const uint32_t allemand = Partie("Allemand" + suffixe, Partition("Langues" + suffixe));
    const uint32_t moitie = Partie("M" + suffixe, Partition("Moitiés" + suffixe));
    const uint32_t tiers = Partie("T" + suffixe, Partition("Tiers" + suffixe));
    // The parts must start out linked, or the later check that a link went would pass without the
    // merge doing anything.
    ASSERT_NE(rangs.LienDeParties(allemand, moitie), 0u);
    ASSERT_NE(rangs.LienDeParties(allemand, tiers), 0u);
    const uint32_t latin = Groupe("Latin" + suffixe, PartieDivision, allemand);
    const uint32_t latinB = Groupe("LatinB" + suffixe, TypeGenreRessource::Classe, FAutreClasse);
    // The merged group's course and the one of moitie stand at the same time, while the one of
    // tiers is moved to place 14 below. Taking the first course would engage allemand while its
    // linked part moitie is busy: that is the clash which unlinking removes.
    const uint32_t cours = Cours({{TypeGenreRessource::Groupe, latinB}});
    const uint32_t enMemeTemps = Cours({{PartieDivision, moitie}});
    const uint32_t plusTard = Cours({{PartieDivision, tiers}});
    TypeCours ligne = Table<TXiCours>().Donnees(plusTard);
    ligne.Place = 14;
    Table<TXiCours>().TCustomXi::Modifier(plusTard, &ligne);

    if (delier) {
      FGroupes->Identifier(latin, latinB, TypeDomaine::Plein(), true);
    } else {
      EXPECT_THROW(FGroupes->Identifier(latin, latinB, TypeDomaine::Plein(), false), EResultat);
    }

    // One line serves both rounds: with delier false the link must still be there, so both sides
    // are false; with delier true it must read 0. The next line asks with the parts swapped,
    // because the link has to go in both directions.
    EXPECT_EQ(rangs.LienDeParties(allemand, moitie) == 0, delier);
    EXPECT_EQ(rangs.LienDeParties(moitie, allemand) == 0, delier);
    EXPECT_NE(rangs.LienDeParties(allemand, tiers), 0u) << "its course is at another time";
    EXPECT_NE(rangs.LienDeParties(moitie, tiers), 0u) << "neither is a part of the group";
    EXPECT_EQ(Table<TXiGroupe>().ArticleExiste(latinB), !delier);
    EXPECT_EQ(Relation(cours, TypeGenreRessource::Groupe, latin) != 0, delier);
    // This round's course of the part is not at the time of the next round's.
    ligne = Table<TXiCours>().Donnees(enMemeTemps);
    ligne.Place = 16;
    Table<TXiCours>().TCustomXi::Modifier(enMemeTemps, &ligne);
  }
}

TEST_F(FusionGroupesBase, AGroupsServicesGoToTheOtherGroupWhereAnEmptyTwinGivesWay) {
  const uint32_t source = Groupe("Latin", TypeGenreRessource::Classe, FClasse);
  const uint32_t destination = Groupe("Latin2", TypeGenreRessource::Classe, FClasse);
  const uint32_t service = Service(source);
  const uint32_t jumeau = Service(destination);

  // Source first, destination second. The moved service keeps its number and takes the destination
  // as its group, so it is service that must survive and jumeau that must go.
  FGroupes->IdentifierGroupesPourNotation(source, destination);

  ASSERT_TRUE(Table<TXiService>().ArticleExiste(service));
  EXPECT_EQ(Table<TXiService>().Donnees(service).NumeroGroupe, destination);
  EXPECT_FALSE(Table<TXiService>().ArticleExiste(jumeau)) << "the empty twin gave way";
  EXPECT_FALSE(Table<TXiGroupe>().ArticleExiste(source))
      << "left without services and without courses, its name goes";
}

// A pupil the destination does not hold keeps his grades in the source's service; the
// destination gets its own copy of the service.
TEST_F(FusionGroupesBase, GradesOfPupilsOutsideTheDestinationKeepTheSourceService) {
  const uint32_t source = Groupe("Latin", TypeGenreRessource::Classe, FClasse);
  const uint32_t destination = Groupe("Latin2", TypeGenreRessource::Classe, FAutreClasse);
  const uint32_t service = Service(source);
  const uint32_t eleve = NouvelEleve();
  // The pupil is in FClasse, the source's component, while the destination is made of
  // FAutreClasse, so he is outside it. His grade is what holds the service back; without grades,
  // as in the test before, the service itself moves.
  Membre(eleve, TypeGenreRessource::Classe, FClasse);
  TypeDevoir devoir = Table<TXiDevoir>().NouvelArticle();
  devoir.Ident = ++FIdent;
  devoir.NumeroService = service;
  devoir.DateDevoir = FPremiere + 21;
  devoir.Coefficient = 1;
  const uint32_t numeroDevoir = Table<TXiDevoir>().TCustomXi::Creer(&devoir);
  // The grade does not name the service: it names the assessment, and this row ties the assessment
  // to the service.
  TypeRelationDevoirService lien{++FIdent, numeroDevoir, service, 0, 0};
  Table<TXiRelationDevoirService>().TCustomXi::Creer(&lien);
  TypeNoteDEleve note{++FIdent, 1400, eleve, numeroDevoir};
  Table<TXiNoteDEleve>().TCustomXi::Creer(&note);

  FGroupes->IdentifierGroupesPourNotation(source, destination);

  ASSERT_TRUE(Table<TXiService>().ArticleExiste(service));
  EXPECT_EQ(Table<TXiService>().Donnees(service).NumeroGroupe, source);
  const std::vector<uint32_t> copies =
      Table<TXiService>().ListerServicesDeGroupe(destination, false);
  // The original still names the source, so the single service listed for the destination can only
  // be the copy; it must carry the same subject and teacher.
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(Table<TXiService>().Donnees(copies[0]).NumeroMatiere, FMatiere);
  EXPECT_EQ(Table<TXiService>().Donnees(copies[0]).NumeroProfesseur, FProfesseur);
  EXPECT_TRUE(Table<TXiGroupe>().ArticleExiste(source)) << "it keeps a service";
}

}  // namespace
}  // namespace calvane
