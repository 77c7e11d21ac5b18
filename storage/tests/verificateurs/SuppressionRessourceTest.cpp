// What a deletion of resources may take with it: deletable resources,
// blocking data and the courses kept or deleted.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_Partition.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/viescolaire/TableMrv_ConseilDeClasse.h"
#include "storage/verificateurs/UtilitaireMrv_SuppressionRessource.h"

namespace calvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using essai::kLundiBaseXiMrv;
using essai::LundiBaseXiMrv;
using essai::SemainesBaseXiMrv;
using Liste = std::vector<uint32_t>;

// GoogleTest builds a new fixture for each test, so rows added by one test are not seen by
// another. The constructor provides one subject and two each of classes, rooms and teachers, so
// that a test can delete one and leave the other. The helpers return row numbers, which is also
// what the analyses take and report.
class SuppressionRessource : public testing::Test, protected essai::TBaseXiMrvEssai {
 protected:
  SuppressionRessource() {
    FMatiere = NouvelleMatiere("Mathématiques");
    FClasse = NouvelleClasse("6A");
    FAutreClasse = NouvelleClasse("6B");
    FSalle = NouvelleSalle("101");
    FAutreSalle = NouvelleSalle("102");
    FProfesseur = NouveauProfesseur("DUPONT");
    FAutreProfesseur = NouveauProfesseur("MARTIN");
  }

  // The row goes through the base table's Creer, called by its qualified name and given a pointer,
  // instead of the table's own. The ident therefore has to be set here. The member initialisers
  // run before the constructor body, so the first teacher gets 900001 and the second 900002.
  uint32_t NouveauProfesseur(const std::string& ANom) {
    auto& professeurs = Table<TXiProfesseur>();
    TypeProfesseur professeur = professeurs.NouvelArticle();
    professeur.Nom = ANom;
    professeur.Ident = ++FDernierIdent;
    professeur.Prenom = "Jean";
    // Its accounts, status and constraints do not matter here.
    return professeurs.TCustomXi::Creer(&professeur);
  }
  uint32_t NouveauGroupe(const std::string& ANom) {
    auto& groupes = Table<TXiGroupe>();
    TypeGroupe groupe = groupes.NouvelArticle();
    groupe.NomZAV = ANom;
    groupe.NomCALVANE = ANom;
    return groupes.Creer(groupe);
  }
  // The row takes the component's number before its kind, the reverse of the parameter order here.
  void Composante(uint32_t AGroupe, TypeGenreRessource AGenre, uint32_t ANumero) {
    Table<TXiRelationGroupeComposante>().Creer(
        TypeRelationGroupeComposante{0, AGroupe, ANumero, AGenre});
  }
  // The conditional picks the field to assign: a group goes to NumeroGroupe, and any other kind
  // lands in NumeroClasse. Pass only Groupe or Classe. The subject is the fixture's own, so
  // services made here differ by teacher and by class or group.
  uint32_t Service(uint32_t AProfesseur, TypeGenreRessource AGenre, uint32_t ARessource) {
    auto& services = Table<TXiService>();
    TypeService service = services.NouvelArticle();
    service.Ident = ++FDernierIdent;
    service.GenreService = GS_Matiere;
    service.NumeroMatiere = FMatiere;
    service.NumeroProfesseur = AProfesseur;
    (AGenre == Groupe ? service.NumeroGroupe : service.NumeroClasse) = ARessource;
    return services.TCustomXi::Creer(&service);
  }
  // Gives a service something that counts as grades: the analyses report this row under DSR_Notes
  // even when no pupil has a grade in it.
  uint32_t Devoir(uint32_t AService) {
    auto& devoirs = Table<TXiDevoir>();
    TypeDevoir devoir = devoirs.NouvelArticle();
    devoir.NumeroService = AService;
    devoir.DateDevoir = LundiBaseXiMrv(3);
    devoir.Coefficient = 1;
    return devoirs.Creer(devoir);
  }
  // Every course made here has the same start, the same subject and weeks 1 to 40, so tests differ
  // only by the resources linked and by the status. A status other than the normal one is written
  // back to the row before the links are added. The links carry no week range of their own; a test
  // that needs one builds its link by hand.
  uint32_t Cours(std::initializer_list<std::pair<TypeGenreRessource, uint32_t>> ARessources,
                 TypeStatutCours AStatut = EnseignementNormal) {
    const uint32_t cours = NouveauCours(kLundiBaseXiMrv, SemainesBaseXiMrv(1, 40), FMatiere);
    if (AStatut != EnseignementNormal) {
      TypeCours ligne = Table<TXiCours>().Donnees(cours);
      ligne.StatutCours = AStatut;
      Table<TXiCours>().Modifier(cours, ligne);
    }
    for (const auto& [genre, numero] : ARessources) Lien(cours, genre, numero);
    return cours;
  }
  // AIgnores selects the kinds left out of the report, and AForcages the kinds that stop blocking.
  // With no forcing, the nine kinds 0 to 8 all block. Complete keeps its default, so a test that
  // depends on that flag fills the structure itself.
  static TParametresAnalyseSuppression Parametres(uint32_t AIgnores,
                                                  TypesForcageDonneesBloquantesSR AForcages = {}) {
    TParametresAnalyseSuppression parametres;
    parametres.Ignores = AIgnores;
    parametres.Bloquants = MasqueDonneesBloquantes(AForcages);
    return parametres;
  }

  uint32_t FMatiere = 0;
  uint32_t FClasse = 0;
  uint32_t FAutreClasse = 0;
  uint32_t FSalle = 0;
  uint32_t FAutreSalle = 0;
  uint32_t FProfesseur = 0;
  uint32_t FAutreProfesseur = 0;
  // Last ident handed out. It is incremented before use and shared by the teachers, services,
  // histories and councils created here, so no two of those rows get the same one.
  uint32_t FDernierIdent = 900000;
};

struct TCasMasque {
  TypesForcageDonneesBloquantesSR Forcage;
  const char* Attendu;  // kinds 0 to 8, left to right
};

// Forcing appreciations, for instance, clears kinds 2, 3 and 4 and leaves 110001111, which is bits
// 0, 1 and 5 to 8, or 483. Taken together, the cases clear each of the nine kinds once.
TEST(MasqueDonneesBloquantes, EachForcedKindTakesItsBlockingKindsOff) {
  const TCasMasque cas[] = {
      {{}, "111111111"},
      {{FDBSR_Notes}, "011111111"},
      {{FDBSR_Evaluations}, "101111111"},
      {{FDBSR_Appreciations}, "110001111"},
      {{FDBSR_Historiques, FDBSR_EvaluationsHistoriques}, "111110011"},
      {{FDBSR_Exercices, FDBSR_PartitionSystem}, "111111100"},
  };
  for (const TCasMasque& c : cas) {
    const uint32_t masque = MasqueDonneesBloquantes(c.Forcage);
    std::string texte;
    // The lowest bit is written first, so the text reads in order of kind, the reverse of the
    // usual way to print a binary number.
    for (int32_t genre = 0; genre <= DSR_PartitionsSysteme; ++genre)
      texte += (masque >> genre) & 1 ? '1' : '0';
    EXPECT_EQ(texte, c.Attendu);
    // Shifting by nine drops kinds 0 to 8, so any bit still set would belong to a higher kind.
    EXPECT_EQ(masque >> (DSR_PartitionsSysteme + 1), 0u) << "pupils and courses never block";
  }
}

TEST_F(SuppressionRessource, ARoomSharingACourseWithAnotherRoomMayGoAndTheCourseStays) {
  // The class and the second room remain on the course once the first room is gone, so it is not
  // left without resources.
  const uint32_t cours = Cours({{Classe, FClasse}, {Salle, FSalle}, {Salle, FAutreSalle}});
  const auto resultat = AnalyserSuppressionSalles(*FBase, {FSalle},
                                                  Parametres(kIgnoresSuppressionStandard));
  EXPECT_THAT(resultat.Supprimables, ElementsAre(FSalle));
  // Kept normal courses are ignored by a room's deletion.
  EXPECT_THAT(resultat.Donnees[DSR_CoursNormauxGardes], IsEmpty());
  EXPECT_THAT(resultat.Donnees[DSR_CoursNormauxSupprimes], IsEmpty());
  // With nothing ignored, the same analysis reports the course as kept. The empty list above
  // therefore comes from the filter, not from the course having been missed.
  const auto sansIgnores = AnalyserSuppressionSalles(*FBase, {FSalle}, Parametres(0));
  EXPECT_THAT(sansIgnores.Donnees[DSR_CoursNormauxGardes], ElementsAre(cours));
}

TEST_F(SuppressionRessource, AClassThatIsACoursesOnlyResourceTakesItAlong) {
  const uint32_t seul = Cours({{Classe, FClasse}});
  const uint32_t avecProfesseur = Cours({{Classe, FClasse}, {Professeur, FProfesseur}});
  const auto resultat = AnalyserSuppressionClasses(*FBase, {FClasse},
                                                   Parametres(kIgnoresSuppressionStandard));
  EXPECT_THAT(resultat.Supprimables, ElementsAre(FClasse));
  // Only the course with no other resource is lost. The one that also has a teacher survives, and
  // it shows up below once kept courses are no longer ignored.
  EXPECT_THAT(resultat.Donnees[DSR_CoursNormauxSupprimes], ElementsAre(seul));
  EXPECT_THAT(resultat.Donnees[DSR_CoursNormauxGardes], IsEmpty());
  const auto sansIgnores = AnalyserSuppressionClasses(*FBase, {FClasse}, Parametres(0));
  EXPECT_THAT(sansIgnores.Donnees[DSR_CoursNormauxGardes], ElementsAre(avecProfesseur));
}

TEST_F(SuppressionRessource, ACourseLeftEmptyOnOnlySomeOfItsWeeksIsDeleted) {
  // The teacher only comes from week 21: weeks 1 to 20 would have nobody.
  const uint32_t cours = Cours({{Classe, FClasse}});
  // The link is written directly because it needs its own weeks, which the Cours helper cannot
  // give.
  auto& liens = Table<TXiRelationCoursRessource>();
  TypeRelationCoursRessource lien = liens.NouvelArticle();
  lien.NumeroCours = cours;
  lien.GenreRessource = Professeur;
  lien.NumeroRessource = FProfesseur;
  lien.DomaineRelation = SemainesBaseXiMrv(21, 40);
  liens.Creer(lien);
  const auto resultat = AnalyserSuppressionClasses(*FBase, {FClasse}, Parametres(0));
  // The course is judged as a whole: the teacher would still be there for weeks 21 to 40, but the
  // twenty weeks without anyone are enough to delete it.
  EXPECT_THAT(resultat.Donnees[DSR_CoursNormauxSupprimes], ElementsAre(cours));
}

TEST_F(SuppressionRessource, AGroupWithGradesGoesOnlyWhenTheGradesMayGoToo) {
  const uint32_t groupe = NouveauGroupe("Latin");
  const uint32_t devoir = Devoir(Service(FProfesseur, Groupe, groupe));
  const auto refuse = AnalyserSuppressionGroupes(*FBase, {groupe},
                                                 Parametres(kIgnoresSuppressionGroupes));
  EXPECT_THAT(refuse.Supprimables, IsEmpty());
  // The list holds the number of the Devoir row, as no pupil has a grade in it.
  EXPECT_THAT(refuse.Donnees[DSR_Notes], ElementsAre(devoir));
  const auto force = AnalyserSuppressionGroupes(
      *FBase, {groupe}, Parametres(kIgnoresSuppressionGroupes, {FDBSR_Notes}));
  EXPECT_THAT(force.Supprimables, ElementsAre(groupe));
  // Forcing changes what blocks, not what is reported: the group may now go, and the list still
  // names what would be lost with it.
  EXPECT_THAT(force.Donnees[DSR_Notes], ElementsAre(devoir));
}

// The courses are the group's own, not those of its components.
TEST_F(SuppressionRessource, AGroupsOwnCoursesAreDeletedOrKept) {
  const uint32_t groupe = NouveauGroupe("Latin");
  // Makes the class a component, so that a course of the class could be mistaken for one of the
  // group.
  Composante(groupe, Classe, FClasse);
  const uint32_t seul = Cours({{Groupe, groupe}});
  const uint32_t partage = Cours({{Groupe, groupe}, {Salle, FSalle}});
  const uint32_t deLaComposante = Cours({{Classe, FClasse}});
  const auto resultat =
      AnalyserSuppressionGroupes(*FBase, {groupe}, Parametres(kIgnoresSuppressionGroupes));
  EXPECT_THAT(resultat.Supprimables, ElementsAre(groupe));
  EXPECT_THAT(resultat.Donnees[DSR_CoursNormauxSupprimes], ElementsAre(seul));
  EXPECT_THAT(resultat.Donnees[DSR_CoursNormauxGardes], IsEmpty()) << "kind 10 is ignored";
  const auto complet = AnalyserSuppressionGroupes(*FBase, {groupe}, Parametres(0));
  // Only the course that still has its room is kept. The component's course appears in neither
  // list, since deleting the group does not touch it.
  EXPECT_THAT(complet.Donnees[DSR_CoursNormauxGardes], ElementsAre(partage));
  EXPECT_FALSE(std::count(complet.Donnees[DSR_CoursNormauxGardes].begin(),
                          complet.Donnees[DSR_CoursNormauxGardes].end(), deLaComposante));
}

TEST_F(SuppressionRessource, APartOfAGeneratedHalvingIsASystemPart) {
  const uint32_t partie = NouvellePartie(FClasse, "Groupe 1");
  auto& partitions = Table<TXiPartition>();
  // The part's row leads to its partition, and the mark is set there. It is the partition's
  // GenerationAutomatique that makes its parts system parts.
  const uint32_t partition = Table<TXiPartieDeClasse>().Donnees(partie).NumeroPartition;
  TypePartition ligne = partitions.Donnees(partition);
  ligne.GenerationAutomatique = GAPDedoublement;
  partitions.Modifier(partition, ligne);
  const auto refuse = AnalyserSuppressionPartiesDeClasse(
      *FBase, {partie}, Parametres(kIgnoresSuppressionStandard));
  EXPECT_THAT(refuse.Supprimables, IsEmpty());
  // The entry is the part asked for, not the partition that carries the mark.
  EXPECT_THAT(refuse.Donnees[DSR_PartitionsSysteme], ElementsAre(partie));
  const auto force = AnalyserSuppressionPartiesDeClasse(
      *FBase, {partie}, Parametres(kIgnoresSuppressionStandard, {FDBSR_PartitionSystem}));
  EXPECT_THAT(force.Supprimables, ElementsAre(partie));
  // The partition's own analysis leaves kind 8 aside: its parts go with it.
  EXPECT_THAT(AnalyserSuppressionPartitions(*FBase, {partition},
                                            Parametres(kIgnoresSuppressionStandard))
                  .Supprimables,
              ElementsAre(partition));
}

// The grade reaches the part indirectly: it belongs to a Devoir of a service of the group, and the
// part is a component of that group with the pupil as a member. What protects the grade is another
// component that holds the same pupil and is not being deleted. This is why asking for both parts
// gives a different answer from asking for the first alone.
TEST_F(SuppressionRessource, APartKeepsTheGradesItsPupilsGotInItsGroups) {
  const uint32_t partie = NouvellePartie(FClasse, "Groupe 1");
  const uint32_t autre = NouvellePartie(FClasse, "Groupe 2");
  const uint32_t groupe = NouveauGroupe("Latin");
  Composante(groupe, PartieDivision, partie);
  const uint32_t eleve = NouvelEleve("PETIT");
  Membre(eleve, PartieDivision, partie);
  const uint32_t devoir = Devoir(Service(FProfesseur, Groupe, groupe));
  const uint32_t note = Table<TXiNoteDEleve>().Creer(TypeNoteDEleve{0, 1500, eleve, devoir});
  const auto parametres = Parametres(kIgnoresSuppressionStandard);
  const auto refuse = AnalyserSuppressionPartiesDeClasse(*FBase, {partie}, parametres);
  EXPECT_THAT(refuse.Supprimables, IsEmpty());
  // Here the entry is the pupil's grade itself, whereas the analysis of a group reports the
  // Devoir.
  EXPECT_THAT(refuse.Donnees[DSR_Notes], ElementsAre(note));
  // Given while the pupil was also in another component that stays, the
  // grade is not the part's to lose.
  Composante(groupe, PartieDivision, autre);
  // Both steps are needed: the second part must be a component of the group and must also have the
  // pupil as a member.
  Membre(eleve, PartieDivision, autre);
  const auto passe = AnalyserSuppressionPartiesDeClasse(*FBase, {partie}, parametres);
  EXPECT_THAT(passe.Supprimables, ElementsAre(partie));
  EXPECT_THAT(passe.Donnees[DSR_Notes], IsEmpty());
  // Both asked: the first keeps the grade, so the second may then go.
  EXPECT_THAT(AnalyserSuppressionPartiesDeClasse(*FBase, {partie, autre}, parametres).Supprimables,
              ElementsAre(autre));
}

TEST_F(SuppressionRessource, AnUnknownNumberIsOnlyInTheInvalidList) {
  const uint32_t inconnu = 987654;
  // Nothing is ignored, so the empty lists checked below are not the effect of a filter. The
  // unknown number does not stop the analysis either, and the valid room beside it is still
  // accepted.
  const auto resultat = AnalyserSuppressionSalles(*FBase, {inconnu, FSalle}, Parametres(0));
  EXPECT_THAT(resultat.Invalides, ElementsAre(inconnu));
  EXPECT_THAT(resultat.Supprimables, ElementsAre(FSalle));
  for (const Liste& liste : resultat.Donnees) EXPECT_THAT(liste, IsEmpty());
}

// The shared service is built as a main service held by the first teacher and a sub-service held
// by the second. The grades hang on the main one, yet they hold back both teachers when both are
// to go, because nobody would be left to keep them.
TEST_F(SuppressionRessource, ASharedServiceCountsOnlyWhenAllItsTeachersGo) {
  // A service of the class whose grades both teachers gave.
  const uint32_t service = Service(FProfesseur, Classe, FClasse);
  TypeService ligne = Table<TXiService>().Donnees(service);
  ligne.EstEnCoEnseignement = true;
  Table<TXiService>().TCustomXi::Modifier(service, &ligne);
  const uint32_t sousService = Service(FAutreProfesseur, Classe, FClasse);
  TypeService sous = Table<TXiService>().Donnees(sousService);
  sous.GenreService = GS_SousMatiere;
  // The sub-service points to its parent by ident, not by row number, so the parent's row has to
  // be read back before this line.
  sous.IdentServicePere = ligne.Ident;
  Table<TXiService>().TCustomXi::Modifier(sousService, &sous);
  Devoir(service);
  const auto parametres = Parametres(kIgnoresSuppressionStandard);
  // The first teacher stays and carries the grades on, so they do not hold the second one back.
  EXPECT_THAT(AnalyserSuppressionProfesseurs(*FBase, {FAutreProfesseur}, parametres).Supprimables,
              ElementsAre(FAutreProfesseur));
  EXPECT_THAT(AnalyserSuppressionProfesseurs(*FBase, {FProfesseur, FAutreProfesseur}, parametres)
                  .Supprimables,
              IsEmpty());
}

// Whether a course is kept depends on the resources that really go, not on those asked for. Both
// teachers are requested, but the first is refused, so the course still has him and is listed as
// kept instead of deleted.
TEST_F(SuppressionRessource, ATeacherWhoStaysKeepsTheCourseHeSharesWithOneWhoGoes) {
  // The first teacher's grades keep him; the course the two share keeps him too.
  Devoir(Service(FProfesseur, Classe, FClasse));
  const uint32_t cours = Cours({{Professeur, FProfesseur}, {Professeur, FAutreProfesseur}});
  const auto resultat = AnalyserSuppressionProfesseurs(*FBase, {FProfesseur, FAutreProfesseur},
                                                       Parametres(0));
  EXPECT_THAT(resultat.Supprimables, ElementsAre(FAutreProfesseur));
  EXPECT_THAT(resultat.Donnees[DSR_CoursNormauxSupprimes], IsEmpty());
  EXPECT_THAT(resultat.Donnees[DSR_CoursNormauxGardes], ElementsAre(cours));
}

TEST_F(SuppressionRessource, ASubjectWithHistoryIsKeptUnlessItsHistoryMayGo) {
  auto& historiques = Table<TXiHistorique>();
  TypeHistorique historique = historiques.NouvelArticle();
  historique.Ident = ++FDernierIdent;
  historique.NumeroMatiere = FMatiere;
  // The number of this history row, not that of the subject, is what the analysis reports below.
  const uint32_t ligne = historiques.TCustomXi::Creer(&historique);
  const uint32_t cours = Cours({{Classe, FClasse}});
  const auto refuse = AnalyserSuppressionMatieres(*FBase, {FMatiere},
                                                  Parametres(kIgnoresSuppressionMatieres));
  EXPECT_THAT(refuse.Supprimables, IsEmpty());
  EXPECT_THAT(refuse.Donnees[DSR_Historiques], ElementsAre(ligne));
  const auto force = AnalyserSuppressionMatieres(
      *FBase, {FMatiere}, Parametres(kIgnoresSuppressionMatieres, {FDBSR_Historiques}));
  EXPECT_THAT(force.Supprimables, ElementsAre(FMatiere));
  // The course loses its subject and stays.
  EXPECT_THAT(force.Donnees[DSR_CoursNormauxGardes], ElementsAre(cours));
}

// The group has two reasons to stay, a pupil and grades. Without the flag the pupil is found first
// and the grades are never listed; with it, both appear. An empty list in a short analysis
// therefore does not mean that there is nothing of that kind.
TEST_F(SuppressionRessource, WithoutTheCompleteFlagTheFirstBlockingDatumEndsTheAnalysis) {
  const uint32_t groupe = NouveauGroupe("Latin");
  // Pupils are in a group through its components.
  const uint32_t eleve = NouvelEleve("PETIT");
  Composante(groupe, Classe, FClasse);
  Membre(eleve, Classe, FClasse);
  const uint32_t devoir = Devoir(Service(FProfesseur, Groupe, groupe));
  TParametresAnalyseSuppression parametres;
  // Pupils have to be made blocking explicitly: the mask built from forcings covers only kinds 0
  // to 8 and would let them pass.
  parametres.Bloquants = kToutesDonneesSuppression;
  const auto court = AnalyserSuppressionGroupes(*FBase, {groupe}, parametres);
  EXPECT_THAT(court.Supprimables, IsEmpty());
  EXPECT_THAT(court.Donnees[DSR_Eleves], ElementsAre(eleve));
  EXPECT_THAT(court.Donnees[DSR_Notes], IsEmpty());
  parametres.Complete = true;
  const auto complet = AnalyserSuppressionGroupes(*FBase, {groupe}, parametres);
  EXPECT_THAT(complet.Donnees[DSR_Eleves], ElementsAre(eleve));
  EXPECT_THAT(complet.Donnees[DSR_Notes], ElementsAre(devoir));
  // This entry point returns the list of deletable groups directly, without the data found on the
  // way.
  EXPECT_THAT(AnalyserSuppressionGroupesSelonDonnees(*FBase, {groupe}, 0x3FCFF), IsEmpty());
}

TEST_F(SuppressionRessource, ACouncilGoesOnlyWithEveryOneOfItsClasses) {
  // The council is a course with its own status plus a row that refers to that course, so both
  // have to be created.
  const uint32_t cours = Cours({{Classe, FClasse}, {Classe, FAutreClasse}}, ConseilDeClasse);
  auto& conseils = Table<TXiConseilDeClasse>();
  TypeConseilDeClasse conseil = conseils.NouvelArticle();
  conseil.Ident = ++FDernierIdent;
  conseil.NumeroCours = cours;
  const uint32_t numero = conseils.TCustomXi::Creer(&conseil);
  // The second class is still on the council's course, so the council is reported as kept.
  const auto une = AnalyserSuppressionClasses(*FBase, {FClasse}, Parametres(0));
  EXPECT_THAT(une.Donnees[DSR_ConseilsGardes], ElementsAre(numero));
  EXPECT_THAT(une.Donnees[DSR_ConseilsSupprimes], IsEmpty());
  // With both classes going nobody is left, and the same council moves to the deleted list.
  const auto deux = AnalyserSuppressionClasses(*FBase, {FClasse, FAutreClasse}, Parametres(0));
  EXPECT_THAT(deux.Donnees[DSR_ConseilsSupprimes], ElementsAre(numero));
}

// Losing its only room would delete the course, and that kind is the one set to block, so the room
// has to stay. The second room has no course yet and may go.
TEST_F(SuppressionRessource, ABlockingCourseKindKeepsEveryResourceOfTheCourse) {
  Cours({{Salle, FSalle}});
  TParametresAnalyseSuppression parametres;
  parametres.Bloquants = MasqueDonnee(DSR_CoursNormauxSupprimes);
  EXPECT_THAT(AnalyserSuppressionSalles(*FBase, {FSalle, FAutreSalle}, parametres).Supprimables,
              ElementsAre(FAutreSalle));
  // A forced status deletes the course whatever it keeps.
  const uint32_t remplacement = Cours({{Salle, FAutreSalle}, {Classe, FClasse}},
                                      EnseignementRemplacement);
  // Blocking is switched off so that the forced status alone decides the outcome.
  parametres.Bloquants = 0;
  parametres.StatutsForces = {EnseignementRemplacement};
  // The class is still linked to this course and would normally keep it. Because its status is
  // forced, the course is listed as deleted all the same.
  EXPECT_THAT(AnalyserSuppressionSalles(*FBase, {FAutreSalle}, parametres)
                  .Donnees[DSR_CoursRemplacementSupprimes],
              ElementsAre(remplacement));
}

}  // namespace
}  // namespace calvane
