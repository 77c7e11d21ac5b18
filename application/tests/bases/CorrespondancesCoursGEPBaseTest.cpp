// A course's correspondences with national teaching services taken away on a server-made base,
// through the correspondence service the base lists: each national service is marked as not
// handled again, and the national group's name leaves the course's teacher. A national group
// deleted takes its pupils' links and services.

#include <gtest/gtest.h>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/gep/TableMrv_DivisionGEP.h"
#include "schooldata/gep/TableMrv_EleveGEP.h"
#include "schooldata/gep/TableMrv_RelationCoursServiceGEP.h"
#include "schooldata/gep/TableMrv_RelationGroupeEleveGEP.h"
#include "schooldata/gep/TableMrv_ServiceGEP.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_GroupeGEP.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "services/structure/ServiceMrv_GroupeGEP.h"
#include "services/structure/ServiceMrv_RelationCoursServiceGEP.h"

namespace calvane {
namespace {

// Checks, on a base holding one teacher and one national group, what the services remove when a
// course, a link, a national group or a resource loses its national counterpart. The helpers write
// the starting rows straight into the tables, with identifiers drawn from the inherited counter
// FIdent. Each test then makes its change through a service obtained from FLocale and reads the
// tables again. The course has to exist before its teacher relation can be named, and a national
// service before a correspondence can point to it.
class CorrespondancesCoursGEPBase : public essai::TSuppressionRessourcesBase {
 protected:
  CorrespondancesCoursGEPBase() {
    TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
    professeur.Ident = ++FIdent;
    professeur.Nom = "DUPONT";
    // Naming TCustomXi in the call picks that class's Creer, so an override in the table class
    // itself is not run. The rows are plain starting data, and only the service call in each test
    // is under examination.
    FProfesseur = Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
    TypeGroupeGEP national = Table<TXiGroupeGEP>().NouvelArticle();
    national.Ident = ++FIdent;
    // The first test gives the teacher relation this same name so that it is removed; the second
    // uses another name so that it stays.
    national.Nom = "3A-LAT";
    FNational = Table<TXiGroupeGEP>().TCustomXi::Creer(&national);
  }
  uint32_t ServiceGEP(TypeGenreGroupeServiceGEP AGenre) {
    TypeServiceGEP service = Table<TXiServiceGEP>().NouvelArticle();
    service.Ident = ++FIdent;
    service.GenreGroupe = AGenre;
    // Only a service of the group kind points to FNational, which the constructor has already
    // created. A division service gets 0, so deleting the national group must leave it alone.
    service.NumeroGroupe = AGenre == EstUnGroupeGEP ? FNational : 0;
    // The service starts as handled, so a later false can only come from the change under test.
    service.Traite = true;
    return Table<TXiServiceGEP>().TCustomXi::Creer(&service);
  }
  uint32_t Correspondance(uint32_t ACours, uint32_t AService) {
    // The braces fill the row by position: a new identifier, then the course, then the national
    // service.
    TypeRelationCoursServiceGEP relation{++FIdent, ACours, AService};
    return Table<TXiRelationCoursServiceGEP>().TCustomXi::Creer(&relation);
  }
  // The course's teacher relation, bearing the group name.
  uint32_t Enseignant(uint32_t ACours, const std::string& ANomGroupe) {
    // The relation is looked up, not created, so the course must already have been made with
    // FProfesseur among its resources.
    const uint32_t relation = Table<TXiRelationCoursRessource>().RelationDeCoursEtRessource(
        ACours, TypeGenreRessource::Professeur, FProfesseur);
    TypeRelationCoursRessource ligne = Table<TXiRelationCoursRessource>().Donnees(relation);
    // Only the group name changes in the local copy; the other fields are written back as they
    // were read.
    ligne.NomGroupe = ANomGroupe;
    Table<TXiRelationCoursRessource>().TCustomXi::Modifier(relation, &ligne);
    return relation;
  }

  uint32_t FProfesseur = 0;
  uint32_t FNational = 0;
};

TEST_F(CorrespondancesCoursGEPBase, EachNationalServiceIsHandledAgainAndTheGroupNameLeaves) {
  // The teacher is part of the course because Enseignant needs that relation to carry the group
  // name.
  const uint32_t cours =
      Cours({{TypeGenreRessource::Classe, FClasse}, {TypeGenreRessource::Professeur, FProfesseur}});
  const uint32_t enseignant = Enseignant(cours, "3A-LAT");
  const uint32_t deGroupe = ServiceGEP(EstUnGroupeGEP);
  // This second service belongs to no national group. It shows that the handled mark is cleared
  // for a division service as well as for a group service.
  const uint32_t deDivision = ServiceGEP(EstUneDivisionGEP);
  Correspondance(cours, deGroupe);
  Correspondance(cours, deDivision);

  // One call on the course number has to remove both links, clear the mark on both services and
  // empty the teacher's group name.
  FLocale->GetProxyParInterface<IServiceRelationCoursServiceGEP>()
      ->EnleverCorrespondancesCoursNumero(cours);

  EXPECT_TRUE(Table<TXiRelationCoursServiceGEP>().RelationsDeCours(cours).empty());
  EXPECT_FALSE(Table<TXiServiceGEP>().Donnees(deGroupe).Traite);
  EXPECT_FALSE(Table<TXiServiceGEP>().Donnees(deDivision).Traite);
  EXPECT_EQ(Table<TXiRelationCoursRessource>().Donnees(enseignant).NomGroupe, "");
}

// A teacher relation bearing another name keeps it.
TEST_F(CorrespondancesCoursGEPBase, AnotherGroupNameStays) {
  const uint32_t cours =
      Cours({{TypeGenreRessource::Classe, FClasse}, {TypeGenreRessource::Professeur, FProfesseur}});
  const uint32_t enseignant = Enseignant(cours, "Latin");
  // The service does point to the national group 3A-LAT, but the teacher relation says Latin. The
  // names differ, so removing the link gives no reason to touch the relation.
  const uint32_t relation = Correspondance(cours, ServiceGEP(EstUnGroupeGEP));

  // Here a single link is deleted by its own number, whereas the test above goes through the
  // course.
  FLocale->GetProxyParInterface<IServiceRelationCoursServiceGEP>()->Supprimer(relation);

  EXPECT_FALSE(Table<TXiRelationCoursServiceGEP>().ArticleExiste(relation));
  EXPECT_EQ(Table<TXiRelationCoursRessource>().Donnees(enseignant).NomGroupe, "Latin");
}

// A national group deleted takes its pupils' links and its teaching services with it.
TEST_F(CorrespondancesCoursGEPBase, ADeletedNationalGroupTakesItsPupilLinksAndServices) {
  TypeEleveGEP eleve = Table<TXiEleveGEP>().NouvelArticle();
  eleve.Ident = ++FIdent;
  const uint32_t eleveGEP = Table<TXiEleveGEP>().TCustomXi::Creer(&eleve);
  // Filled by position: a new identifier, the national pupil, then the national group.
  TypeRelationGroupeEleveGEP lien{++FIdent, eleveGEP, FNational};
  const uint32_t relation = Table<TXiRelationGroupeEleveGEP>().TCustomXi::Creer(&lien);
  const uint32_t service = ServiceGEP(EstUnGroupeGEP);
  // This service has group number 0 and acts as the control: a deletion that took every service,
  // not just those of FNational, would remove it too.
  const uint32_t autre = ServiceGEP(EstUneDivisionGEP);

  FLocale->GetProxyParInterface<IServiceGroupeGEP>()->Supprimer(FNational);

  EXPECT_FALSE(Table<TXiGroupeGEP>().ArticleExiste(FNational));
  EXPECT_FALSE(Table<TXiRelationGroupeEleveGEP>().ArticleExiste(relation));
  EXPECT_FALSE(Table<TXiServiceGEP>().ArticleExiste(service));
  EXPECT_TRUE(Table<TXiServiceGEP>().ArticleExiste(autre));
  // Only the link to the group goes; the national pupil row remains.
  EXPECT_TRUE(Table<TXiEleveGEP>().ArticleExiste(eleveGEP));
}

// A resource's correspondences go with its national identity only: a group without a national
// group, or a class another group than the reference one also holds, keeps both; a class of no
// group loses its national division and its courses' correspondences.
TEST_F(CorrespondancesCoursGEPBase, AResourceLosesItsCorrespondencesWithItsNationalIdentityOnly) {
  const TRef<IServiceRelationCoursServiceGEP> correspondances =
      FLocale->GetProxyParInterface<IServiceRelationCoursServiceGEP>();
  TypeDivisionGEP division = Table<TXiDivisionGEP>().NouvelArticle();
  division.Ident = ++FIdent;
  division.Nom = "6A";
  // Set to true at the start so that the last line of the test can see the mark cleared.
  division.Traite = true;
  const uint32_t divisionGEP = Table<TXiDivisionGEP>().TCustomXi::Creer(&division);
  const uint32_t latin = GroupeDeLaClasse("Latin"), grec = GroupeDeLaClasse("Grec");
  // Reads the national number from the group row or from the class row. Whatever is not a group is
  // taken as a class, so the cases below must keep to these two kinds.
  const auto identiteNationale = [&](TypeGenreRessource AGenre, uint32_t ARessource) {
    return AGenre == TypeGenreRessource::Groupe
               ? Table<TXiGroupe>().NumeroGroupeGEP(ARessource)
               : Table<TXiClasse>().Donnees(ARessource).NumeroDivisionGEP;
  };
  // Writes the national number in the place where identiteNationale reads it: FNational for a
  // group, divisionGEP for a class.
  const auto donnerIdentite = [&](TypeGenreRessource AGenre, uint32_t ARessource) {
    if (AGenre == TypeGenreRessource::Groupe) {
      TypeGroupe groupe = Table<TXiGroupe>().Donnees(ARessource);
      groupe.NumeroGroupeGEP = FNational;
      Table<TXiGroupe>().TCustomXi::Modifier(ARessource, &groupe);
    } else {
      TypeClasse classe = Table<TXiClasse>().Donnees(ARessource);
      classe.NumeroDivisionGEP = divisionGEP;
      Table<TXiClasse>().TCustomXi::Modifier(ARessource, &classe);
    }
  };
  // Identite says whether the resource first receives a national number, GroupeReference is handed
  // to the service, and Gardee is the expected fate of both the course link and the national
  // number.
  const struct {
    const char* Nom;
    TypeGenreRessource Genre;
    uint32_t Ressource;
    bool Identite;
    uint32_t GroupeReference;
    bool Gardee;
  } cas[] = {
      {"a group without a national group", TypeGenreRessource::Groupe, grec, false, 0, true},
      {"a group with one", TypeGenreRessource::Groupe, latin, true, 0, false},
      {"a class another group holds too", TypeGenreRessource::Classe, FClasse, true, latin, true},
      {"a class of no group", TypeGenreRessource::Classe, FAutreClasse, true, latin, false},
  };
  // The cases share one base and run in order. Grec has no national number, so its link stays.
  // Latin has one, so link and number go. FClasse is given the reference group Latin but is held
  // by Grec too, so it keeps both. FAutreClasse is in no group, so it loses both even though a
  // reference group is passed.
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    if (c.Identite) donnerIdentite(c.Genre, c.Ressource);
    // Read after the number is given and before the service runs, so that a kept resource can be
    // compared with its own earlier value.
    const uint32_t identite = identiteNationale(c.Genre, c.Ressource);
    const uint32_t cours = Cours({{c.Genre, c.Ressource}});
    // A division service is used even for the groups, so the link's fate does not depend on the
    // service pointing to FNational.
    const uint32_t relation = Correspondance(cours, ServiceGEP(EstUneDivisionGEP));

    correspondances->SupprimerCorrespondancesRessource(c.Genre, c.Ressource, c.GroupeReference);

    EXPECT_EQ(Table<TXiRelationCoursServiceGEP>().ArticleExiste(relation), c.Gardee);
    // For Grec the kept value is 0, since it never had a national number; for FClasse it is
    // divisionGEP. The cases not kept must read 0.
    EXPECT_EQ(identiteNationale(c.Genre, c.Ressource), c.Gardee ? identite : 0u);
  }
  EXPECT_FALSE(Table<TXiGroupeGEP>().Donnees(FNational).Traite);
  // The division was created as handled, and the last case takes it from FAutreClasse. The mark is
  // cleared although FClasse still carries the same division.
  EXPECT_FALSE(Table<TXiDivisionGEP>().Donnees(divisionGEP).Traite);
}

}  // namespace
}  // namespace calvane
