// Deleting classes on a server-made base, through the class service the base lists: grades
// refuse unless forced and a refusal changes nothing; a deletion takes the pupils out of the
// class, the class out of its courses (a course left without a resource goes, a course shared
// with a teacher stays), its partitions, parts and marks, the rows that name it through their
// services, its row and its constraints row.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "schooldata/classes/ServiceClasse.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_ContraintesClasse.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_Partition.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationClassePilierDeCompetence.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_Disponibilite.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/equipes/TableMrv_HorsEquipePedagogiqueRestreinte.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/personnels/TableMrv_RelationPersonnelRessource.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/rencontres/TableMrv_RelationClasseSessionRencontre.h"
#include "schooldata/rencontres/TableMrv_SessionRencontre.h"
#include "schooldata/ressources/TableMrv_ModificationRessource.h"
#include "schooldata/ressources/TableMrv_PrefsOptim.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "schooldata/viescolaire/TableMrv_ConseilDeClasse.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {
namespace {

// Tests deletion of classes by calling the class service on a real base and then reading the
// tables directly. The base fixture supplies the base, the classes FClasse and FAutreClasse, the
// row helpers and the FIdent counter; the helpers below add teachers, graded work and marks. Each
// test plants rows for the class to delete and usually twin rows for another class, runs the
// deletion, then checks that the first set went and the twins stayed. Numbers reached only through
// the class row must be read before the deletion, since the row is gone afterwards.
class SuppressionClassesBase : public essai::TSuppressionRessourcesBase {
 protected:
  // The service is asked for by its interface, so the tests call it as a client would; the tables
  // are touched directly only to plant rows and to check them.
  SuppressionClassesBase() { FClasses = FLocale->GetProxyParInterface<IServiceClasse>(); }

  // Returns the number of a new teacher row. The call qualified with TCustomXi runs that base
  // method itself, whatever the teacher table may define under the same name. Each call adds a
  // separate row, so two teachers share a name but not an Ident.
  uint32_t Professeur() {
    TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
    professeur.Ident = ++FIdent;
    professeur.Nom = "DUPONT";
    return Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
  }
  // Gives a class a piece of graded work, which is enough to make an unforced deletion refuse. The
  // work doesn't name the class: it points to a teaching service, and the service names the class.
  // The service must therefore be created first, as its number goes into the work.
  uint32_t Devoir(uint32_t AClasse) {
    TypeService service = Table<TXiService>().NouvelArticle();
    service.Ident = ++FIdent;
    service.GenreService = GS_Matiere;
    service.NumeroMatiere = FMatiere;
    service.NumeroProfesseur = Professeur();
    service.NumeroClasse = AClasse;
    TypeDevoir devoir = Table<TXiDevoir>().NouvelArticle();
    devoir.Ident = ++FIdent;
    devoir.NumeroService = Table<TXiService>().TCustomXi::Creer(&service);
    devoir.DateDevoir = FPremiere + 21;
    devoir.Coefficient = 1;
    return Table<TXiDevoir>().TCustomXi::Creer(&devoir);
  }
  // Plants a modification mark on a class. The row identifies its target by kind and number
  // together, so both are set.
  uint32_t Marque(uint32_t AClasse) {
    TypeModificationRessource modification = Table<TXiModificationRessource>().NouvelArticle();
    modification.GenreRessourceEx = ClasseEx;
    modification.NumeroRessource = AClasse;
    return Table<TXiModificationRessource>().Creer(modification);
  }
  // Gives the number of the row linking a course to a resource, or 0 when the course doesn't have
  // that resource.
  uint32_t Relation(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource) {
    return Table<TXiRelationCoursRessource>().RelationDeCoursEtRessource(ACours, AGenre,
                                                                         ARessource);
  }
  // Lists the class of each class link the pupil has, over a range from 0 to DateInfinie so that
  // past and future stays count too. A pupil with two stays in one class gets that class twice,
  // and an empty result means no stay at any date.
  std::vector<uint32_t> ClassesDEleve(uint32_t AEleve) {
    std::vector<uint32_t> classes;
    for (const uint32_t relation : Table<TXiRelationRessourceEleve>().RelationsDEleveDeGenre(
             AEleve, TypeGenreRessource::Classe, 0, DateInfinie))
      classes.push_back(Table<TXiRelationRessourceEleve>().Donnees(relation).NumeroRessource);
    return classes;
  }

  TRef<IServiceClasse> FClasses;
};

TEST_F(SuppressionClassesBase, AClassGoesWithItsPupilsCoursesPartsAndMarks) {
  const uint32_t professeur = Professeur();
  // Three courses cover three outcomes: one held by the class alone, one it shares with a teacher,
  // and one of another class that must not be touched.
  const uint32_t seul = Cours({{TypeGenreRessource::Classe, FClasse}});
  const uint32_t avecProfesseur =
      Cours({{TypeGenreRessource::Classe, FClasse}, {TypeGenreRessource::Professeur, professeur}});
  const uint32_t autre = Cours({{TypeGenreRessource::Classe, FAutreClasse}});
  const uint32_t groupes = Partition("Groupes");
  const uint32_t partie = Partie("A", groupes);
  const uint32_t eleve = NouvelEleve();
  Membre(eleve, TypeGenreRessource::Classe, FClasse);
  Membre(eleve, TypeGenreRessource::PartieDivision, partie);
  // Two marks of the same kind that differ only by class number, so a deletion that cleared marks
  // by kind alone would fail the check on the second.
  const uint32_t marque = Marque(FClasse), autreMarque = Marque(FAutreClasse);
  // The class row is the only place here that gives the number of its constraints row, so it is
  // read before the deletion.
  const uint32_t contraintes = Table<TXiClasse>().Donnees(FClasse).NumeroContraintes;
  VerrouillerSemaines(3, 5);
  // The locked weeks are read back after locking, to have a value to compare with once the
  // deletion is over.
  const TypeDomaine verrou = SemainesVerrouillees();

  FClasses->Supprimer(FClasse, {}, {});

  EXPECT_FALSE(Table<TXiClasse>().ArticleExiste(FClasse));
  EXPECT_FALSE(Table<TXiContraintesClasse>().ArticleExiste(contraintes));
  EXPECT_FALSE(Table<TXiCours>().ArticleExiste(seul)) << "a course left with no resource goes";
  // An assertion and not an expectation: the next two checks look up links of this course and mean
  // nothing if it is gone.
  ASSERT_TRUE(Table<TXiCours>().ArticleExiste(avecProfesseur)) << "its teacher keeps it";
  EXPECT_EQ(Relation(avecProfesseur, TypeGenreRessource::Classe, FClasse), 0u);
  EXPECT_NE(Relation(avecProfesseur, TypeGenreRessource::Professeur, professeur), 0u);
  EXPECT_TRUE(Table<TXiCours>().ArticleExiste(autre));
  EXPECT_FALSE(Table<TXiPartition>().ArticleExiste(groupes));
  EXPECT_FALSE(Table<TXiPartieDeClasse>().ArticleExiste(partie));
  EXPECT_TRUE(ClassesDEleve(eleve).empty()) << "the pupil is left without a class";
  EXPECT_TRUE(Table<TXiRelationRessourceEleve>()
                  .RelationsDEleveDeGenre(eleve, TypeGenreRessource::PartieDivision, 0, DateInfinie)
                  .empty());
  EXPECT_FALSE(Table<TXiModificationRessource>().ArticleExiste(marque));
  EXPECT_TRUE(Table<TXiModificationRessource>().ArticleExiste(autreMarque));
  EXPECT_EQ(SemainesVerrouillees(), verrou) << "the locked weeks come back";
  EXPECT_TRUE(Table<TXiClasse>().ArticleExiste(FAutreClasse));
}

// A stay with no end and a second stay later in the year both end.
TEST_F(SuppressionClassesBase, EveryStayOfAPupilInTheClassEnds) {
  const uint32_t eleve = NouvelEleve();
  // Plants one stay with its own dates, which lets the test give a single pupil several successive
  // stays.
  const auto sejour = [&](uint32_t AClasse, TDateTime ADebut, TDateTime AFin) {
    TypeRelationRessourceEleve lien = Table<TXiRelationRessourceEleve>().NouvelArticle();
    lien.GenreRessource = TypeGenreRessource::Classe;
    lien.NumeroRessource = AClasse;
    lien.NumeroEleve = eleve;
    lien.DateDebut = ADebut;
    lien.DateFin = AFin;
    Table<TXiRelationRessourceEleve>().Creer(lien);
  };
  // The three stays follow each other without overlap: days 0 to 60 in the class, 61 to 120 in the
  // other, then from 121 in the class again with no end. Ending only the first or only the current
  // stay would leave one behind.
  sejour(FClasse, FPremiere, FPremiere + 60);
  sejour(FAutreClasse, FPremiere + 61, FPremiere + 120);
  sejour(FClasse, FPremiere + 121, DateInfinie);

  FClasses->Supprimer(FClasse, {}, {});

  EXPECT_FALSE(Table<TXiClasse>().ArticleExiste(FClasse));
  // Comparing the whole list checks the count as well: before the deletion it would hold three
  // entries, and a forgotten stay would leave two.
  EXPECT_EQ(ClassesDEleve(eleve), std::vector<uint32_t>{FAutreClasse});
}

TEST_F(SuppressionClassesBase, AClassWithGradesIsRefusedUnlessForced) {
  const uint32_t devoir = Devoir(FClasse);
  const uint32_t cours = Cours({{TypeGenreRessource::Classe, FClasse}});
  const uint32_t marque = Marque(FClasse);
  const uint32_t eleve = NouvelEleve();
  Membre(eleve, TypeGenreRessource::Classe, FClasse);
  // The exception is caught by hand because its text is checked too. Any other exception type
  // passes this handler and fails the test, and FAIL leaves the test at once if nothing is thrown.
  try {
    FClasses->Supprimer(FClasse, {}, {});
    FAIL() << "a class with grades went";
  } catch (const EErreurSuppressionClasseAvecNotes& e) {
    // The comparison is exact, accents included, so a change to the message in the service must be
    // made here as well.
    EXPECT_STREQ(e.what(), "Suppression d'une classe avec des notes, appréciations ou évaluations");
  }
  // The class has a course, a mark and a pupil, all things a deletion removes. Finding them intact
  // shows that the refusal came without leaving a half-done deletion.
  EXPECT_TRUE(Table<TXiClasse>().ArticleExiste(FClasse)) << "a refusal changes nothing";
  EXPECT_TRUE(Table<TXiCours>().ArticleExiste(cours));
  EXPECT_TRUE(Table<TXiModificationRessource>().ArticleExiste(marque));
  EXPECT_EQ(ClassesDEleve(eleve), std::vector<uint32_t>{FClasse});

  // The same class with the same rows, now with grades listed among the obstacles to override;
  // only this argument differs from the refused call.
  FClasses->Supprimer(FClasse, TypesForcageDonneesBloquantesSR{FDBSR_Notes}, {});
  EXPECT_FALSE(Table<TXiClasse>().ArticleExiste(FClasse));
  // The work is tied to the class only through its teaching service, so its absence shows that the
  // deletion followed that link.
  EXPECT_FALSE(Table<TXiDevoir>().ArticleExiste(devoir)) << "its teaching service went with it";
  EXPECT_FALSE(Table<TXiCours>().ArticleExiste(cours));
  EXPECT_TRUE(ClassesDEleve(eleve).empty());
}

TEST_F(SuppressionClassesBase, AClassTakesItsStaffLinksAndPreferencesThroughTheirServices) {
  TypePersonnel personnel = Table<TXiPersonnel>().NouvelArticle();
  personnel.Ident = ++FIdent;
  personnel.Nom = "SURVEILLANT";
  const uint32_t membre = Table<TXiPersonnel>().TCustomXi::Creer(&personnel);
  // Links the one staff member to a class. Both classes get a link to him, so only the class
  // number tells the two rows apart.
  const auto lierAuSurveillant = [&](uint32_t AClasse) {
    TypeRelationPersonnelRessource lien{++FIdent, membre, TypeGenreRessource::Classe, AClasse};
    return Table<TXiRelationPersonnelRessource>().TCustomXi::Creer(&lien);
  };
  // Takes the resource kind as a parameter because the test also needs a preference for a teacher,
  // under the same number as the class.
  const auto preferer = [&](TypeGenreRessource AGenre, uint32_t ARessource) {
    TypePrefsOptim preference = Table<TXiPrefsOptim>().NouvelArticle();
    preference.Ident = ++FIdent;
    preference.GenreRessource = AGenre;
    preference.NumeroRessource = ARessource;
    return Table<TXiPrefsOptim>().TCustomXi::Creer(&preference);
  };
  const uint32_t lie = lierAuSurveillant(FClasse), autreLie = lierAuSurveillant(FAutreClasse);
  const uint32_t preference = preferer(TypeGenreRessource::Classe, FClasse);
  const uint32_t autrePreference = preferer(TypeGenreRessource::Classe, FAutreClasse);
  // A teacher that happens to hold the class's number keeps his preference.
  uint32_t professeur = 0;
  while (professeur < FClasse) professeur = Professeur();
  // The loop adds teachers until their number reaches the class's. If numbering had already passed
  // it, the first teacher would overshoot, and this stops the test before it checks a pair that no
  // longer shares a number.
  ASSERT_EQ(professeur, FClasse);
  const uint32_t homonyme = preferer(TypeGenreRessource::Professeur, professeur);

  FClasses->Supprimer(FClasse, {}, {});

  EXPECT_FALSE(Table<TXiClasse>().ArticleExiste(FClasse));
  EXPECT_FALSE(Table<TXiRelationPersonnelRessource>().ArticleExiste(lie));
  EXPECT_TRUE(Table<TXiRelationPersonnelRessource>().ArticleExiste(autreLie));
  EXPECT_FALSE(Table<TXiPrefsOptim>().ArticleExiste(preference));
  EXPECT_TRUE(Table<TXiPrefsOptim>().ArticleExiste(autrePreference));
  // This row has the number of the deleted class but the teacher kind. It stays only if
  // preferences are selected by kind and number together.
  EXPECT_TRUE(Table<TXiPrefsOptim>().ArticleExiste(homonyme));
}

TEST_F(SuppressionClassesBase, AClassLeavesItsMeetingSessionsThroughTheirLinksService) {
  TypeSessionRencontre session = Table<TXiSessionRencontre>().NouvelArticle();
  session.Ident = ++FIdent;
  session.Libelle = "Rencontres";
  const uint32_t rencontres = Table<TXiSessionRencontre>().TCustomXi::Creer(&session);
  // Invites a class to the single session above. Both classes share it, so removing the session
  // itself, and not just one link, would show in the checks.
  const auto inviter = [&](uint32_t AClasse) {
    TypeRelationClasseSessionRencontre lien{++FIdent, AClasse, rencontres};
    return Table<TXiRelationClasseSessionRencontre>().TCustomXi::Creer(&lien);
  };
  const uint32_t invitee = inviter(FClasse), autreInvitee = inviter(FAutreClasse);

  FClasses->Supprimer(FClasse, {}, {});

  EXPECT_FALSE(Table<TXiClasse>().ArticleExiste(FClasse));
  EXPECT_FALSE(Table<TXiRelationClasseSessionRencontre>().ArticleExiste(invitee));
  EXPECT_TRUE(Table<TXiRelationClasseSessionRencontre>().ArticleExiste(autreInvitee));
  // The session outlives the link, as another class still attends it.
  EXPECT_TRUE(Table<TXiSessionRencontre>().ArticleExiste(rencontres));
}

// The councils the analysis lets go leave with the class, through their own service.
TEST_F(SuppressionClassesBase, AClassTakesItsOwnCouncilsWithItAndLeavesTheOthers) {
  // A council row holds a course number and no class. The class appears only as the resource of
  // that course, so finding the councils of a class means going through its courses.
  const auto conseil = [&](uint32_t AClasse) {
    TypeConseilDeClasse ligne = Table<TXiConseilDeClasse>().NouvelArticle();
    ligne.Ident = ++FIdent;
    ligne.NumeroCours = Cours({{TypeGenreRessource::Classe, AClasse}}, ConseilDeClasse);
    return Table<TXiConseilDeClasse>().TCustomXi::Creer(&ligne);
  };
  const uint32_t sien = conseil(FClasse), autre = conseil(FAutreClasse);

  FClasses->Supprimer(FClasse, {}, {});

  EXPECT_FALSE(Table<TXiClasse>().ArticleExiste(FClasse));
  EXPECT_FALSE(Table<TXiConseilDeClasse>().ArticleExiste(sien));
  EXPECT_TRUE(Table<TXiConseilDeClasse>().ArticleExiste(autre));
}

// The rows that name the class go with it through their own services: its main teachers, the
// teachers kept out of its restricted team, its availability and its competence pillars; those
// of another class stay.
TEST_F(SuppressionClassesBase, AClassGoesWithItsMainTeachersTeamExclusionsAvailabilityAndPillars) {
  // Plants one row of each of four kinds for a class and returns their numbers in a fixed order:
  // main teacher, team exclusion, availability, pillar. The same new teacher serves the first two.
  const auto lignes = [&](uint32_t AClasse) {
    const uint32_t professeur = Professeur();
    TypeRelationClassePP principal{++FIdent, AClasse, professeur};
    TypeHorsEquipePedagogiqueRestreinte horsEquipe{++FIdent, professeur, AClasse, false};
    TypeDisponibilite disponibilite = Table<TXiDisponibilite>().NouvelArticle();
    disponibilite.Ident = ++FIdent;
    // An availability row names its owner by kind and number, so the kind must be set for the
    // number to mean a class.
    disponibilite.GenreArticle = GA_Classe;
    disponibilite.NumeroArticle = AClasse;
    disponibilite.PlaceFin = 3;
    disponibilite.GenreDisponibilite = GD_IndisponibiliteDure;
    disponibilite.DomaineDisponibilite = TypeDomaine::Plein();
    TypeRelationClassePilierDeCompetence pilier{++FIdent, AClasse, Ligne<TXiPilierDeCompetence>(),
                                                Ligne<TXiPalier>()};
    return std::vector<uint32_t>{
        Table<TXiRelationClassePP>().TCustomXi::Creer(&principal),
        Table<TXiHorsEquipePedagogiqueRestreinte>().TCustomXi::Creer(&horsEquipe),
        Table<TXiDisponibilite>().TCustomXi::Creer(&disponibilite),
        Table<TXiRelationClassePilierDeCompetence>().TCustomXi::Creer(&pilier)};
  };
  const std::vector<uint32_t> siennes = lignes(FClasse), autres = lignes(FAutreClasse);
  // Reads the numbers by position, so its order must stay that of the list built by lignes; a new
  // kind of row has to be added in both, and in the expected counts of 4.
  const auto existent = [&](const std::vector<uint32_t>& ALignes) {
    return std::vector<bool>{
        Table<TXiRelationClassePP>().ArticleExiste(ALignes[0]),
        Table<TXiHorsEquipePedagogiqueRestreinte>().ArticleExiste(ALignes[1]),
        Table<TXiDisponibilite>().ArticleExiste(ALignes[2]),
        Table<TXiRelationClassePilierDeCompetence>().ArticleExiste(ALignes[3])};
  };

  FClasses->Supprimer(FClasse, {}, {});

  EXPECT_FALSE(Table<TXiClasse>().ArticleExiste(FClasse));
  // One comparison for the four rows; on failure the printed list shows by position which kind was
  // left behind.
  EXPECT_EQ(existent(siennes), std::vector<bool>(4, false));
  EXPECT_EQ(existent(autres), std::vector<bool>(4, true));
}

// The deleted class's history rows go to a new archived class of its name and level; the rows
// of another class stay where they are.
TEST_F(SuppressionClassesBase, AClassHistoryGoesToAnArchivedClassOfItsName) {
  TypeNiveau niveau = Table<TXiNiveau>().NouvelArticle();
  niveau.Libelle = "Sixième";
  TypeClasse classe = Table<TXiClasse>().Donnees(FClasse);
  classe.NumeroNiveau = Table<TXiNiveau>().Creer(niveau);
  // The class is given a level of its own, so that the level carried to the archived class can be
  // told from an unset one.
  Table<TXiClasse>().TCustomXi::Modifier(FClasse, &classe);
  // A copy taken before the deletion: the name is needed to find the archived class and the level
  // to compare with it.
  const TypeClasse supprimee = Table<TXiClasse>().Donnees(FClasse);
  // With a level of 0 the later comparison could pass on an archived class that was given no
  // level.
  ASSERT_NE(supprimee.NumeroNiveau, 0u);
  auto& historiques = Table<TXiHistorique>();
  std::vector<uint32_t> lignes;
  // Two rows for the class and one for the other, with years 2020, 2021 and 2022. Positions 0 and
  // 1 of lignes must move, position 2 must not.
  for (const uint32_t classe : {FClasse, FClasse, FAutreClasse}) {
    TypeHistorique historique = historiques.NouvelArticle();
    historique.Ident = ++FIdent;
    historique.GenreClasseHistorique = CH_Classe;
    historique.NumeroClasse = classe;
    // Rows of one class differ by their year.
    historique.Annee = static_cast<uint32_t>(2020 + lignes.size());
    lignes.push_back(historiques.TCustomXi::Creer(&historique));
    ASSERT_NE(lignes.back(), 0u);
  }
  auto& archives = Table<TXiClasseHistorique>();
  // No archived class has this name yet, so one found after the deletion was made by it.
  ASSERT_EQ(archives.ChercherParNom(supprimee.Nom, true), 0u);
  FClasses->Supprimer(FClasse, {}, {});
  EXPECT_FALSE(Table<TXiClasse>().ArticleExiste(FClasse));
  const uint32_t archivee = archives.ChercherParNom(supprimee.Nom, true);
  ASSERT_NE(archivee, 0u);
  EXPECT_EQ(archives.Donnees(archivee).NumeroNiveau, supprimee.NumeroNiveau);
  // The rows keep their own numbers and change only what they point to. Both must lead to the same
  // archived class, not to one each.
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(historiques.Donnees(lignes[i]).GenreClasseHistorique, CH_ClasseHistorique);
    EXPECT_EQ(historiques.Donnees(lignes[i]).NumeroClasse, archivee);
  }
  // The kind is checked with the number because the number alone doesn't tell which of the two
  // class tables it belongs to.
  EXPECT_EQ(historiques.Donnees(lignes[2]).GenreClasseHistorique, CH_Classe);
  EXPECT_EQ(historiques.Donnees(lignes[2]).NumeroClasse, FAutreClasse);
}

TEST_F(SuppressionClassesBase, TheArrayFormsCountEachClassDeleted) {
  // Grades are given to the class that stands second in the array, so the third is reached only if
  // the operation goes on after a refusal.
  Devoir(FAutreClasse);
  const uint32_t troisieme = NouvelleClasse("6C");
  const TRef<IResultat> resultat =
      FClasses->SupprimerTableau({FClasse, FAutreClasse, troisieme}, {}, {}, OOT_ContinuerSiErreur);
  EXPECT_FALSE(Table<TXiClasse>().ArticleExiste(FClasse));
  EXPECT_TRUE(Table<TXiClasse>().ArticleExiste(FAutreClasse)) << "its grades keep it";
  EXPECT_FALSE(Table<TXiClasse>().ArticleExiste(troisieme));
  // The count is read from the concrete result type. The pointer only borrows the object, which
  // resultat keeps alive.
  auto* partiel = dynamic_cast<TResultatOperationTableau*>(resultat.get());
  ASSERT_NE(partiel, nullptr);
  // Three classes asked for, one refused: 3 - 1 = 2.
  EXPECT_EQ(partiel->NombreSucces(), 2);

  // The class refused above still has its grades, so it can go here only because they are forced.
  FClasses->SupprimerToutes(TypesForcageDonneesBloquantesSR{FDBSR_Notes}, {}, OOT_AnnulerSiErreur);
  EXPECT_FALSE(Table<TXiClasse>().ArticleExiste(FAutreClasse));
}

// A loaded base keeps a reserved class that cannot go: deleting every class passes over it.
TEST_F(SuppressionClassesBase, DeletingEveryClassPassesOverTheReservedOne) {
  const uint32_t reserve = NouvelleClasse("Vide");
  // The class is reserved by its number in this table field; the name given above plays no part in
  // the checks.
  Table<TXiClasse>().NumeroClasseVide = reserve;
  // Both error policies are tried, since an error on the reserved class would show differently:
  // listed in the result under one, stopping the whole operation under the other.
  for (const TypeOptionOperationTableau option : {OOT_ContinuerSiErreur, OOT_AnnulerSiErreur}) {
    SCOPED_TRACE(static_cast<int32_t>(option));
    // Each pass needs a fresh class, as the one from the first pass is expected to be gone by the
    // second.
    const uint32_t classe = NouvelleClasse(option == OOT_AnnulerSiErreur ? "6D" : "6C");
    // Declared outside the macro, which assigns it, so that the result can still be examined
    // afterwards.
    TRef<IResultat> resultat;
    ASSERT_NO_THROW(resultat = FClasses->SupprimerToutes({}, {}, option));
    EXPECT_FALSE(Table<TXiClasse>().ArticleExiste(classe));
    EXPECT_TRUE(Table<TXiClasse>().ArticleExiste(reserve));
    // The list of errors is checked only when the result is of the array type; the reserved class
    // must not be reported there as a failure.
    if (auto* tableau = dynamic_cast<TResultatOperationTableau*>(resultat.get()))
      EXPECT_TRUE(tableau->ArticlesEnErreur().empty());
  }
}

TEST_F(SuppressionClassesBase, AnUnknownClassIsRefused) {
  // A number well beyond the classes the test has created, so that no row answers to it.
  EXPECT_THROW(FClasses->Supprimer(FClasse + 100, {}, {}), EExceptionArticleInexistant);
  EXPECT_TRUE(Table<TXiClasse>().ArticleExiste(FClasse));
}

}  // namespace
}  // namespace calvane
