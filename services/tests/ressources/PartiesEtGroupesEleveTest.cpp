// A pupil's class parts and groups: part rows cut and merged by dates, the refusals of an entry,
// a GAEV part taking the pupil out of its sisters, a group joined through a part generated for
// the pupil's class, whole-class components that keep a pupil in or out, and the week variants.

#include <gtest/gtest.h>

#include <tuple>
#include <utility>
#include <vector>

#include "foundation/erreurs/Resultat.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/classes/TableMrv_RelationPartiesDeClasse.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationClassePilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationEvaluationEleve.h"
#include "schooldata/competences/TableMrv_RelationEvaluationSousItem.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "services/competences/ImplServiceMrv_Evaluation.h"
#include "services/competences/ImplServiceMrv_InfosBrevetEleve.h"
#include "services/competences/ImplServiceMrv_RelationElevePilierDeCompetence.h"
#include "services/cours/ImplServiceMrv_AnnulationCours.h"
#include "services/cours/ImplServiceMrv_AnnulationCours_Direct.h"
#include "services/eleves/ImplServiceMrv_Eleve.h"
#include "services/notation/ImplServiceMrv_Devoir.h"
#include "services/notation/ImplServiceMrv_MasqueNote.h"
#include "services/notation/ImplServiceMrv_NoteDEleve.h"
#include "services/ressources/ImplServiceMrv_GestionRessourcesDEleve.h"
#include "services/structure/VerbesServiceMrv.h"
#include "services/tests/competences/ArbreCompetencesEssai.h"
#include "services/tests/competences/EvaluationEssai.h"
#include "services/tests/cours/ProfesseurEssai.h"
#include "services/tests/structure/GroupesEssai.h"
#include "services/viescolaire/ImplServiceMrv_RelationRessourceEleveMrv.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tests/ServiceSubstitutEssai.h"
#include "transport/client/ProxyServiceLocal.h"
#include "transport/services/SerialisateurNumeroEtGenreArticle.h"

namespace calvane {
namespace {

using TRangee = std::tuple<uint32_t, TDateTime, TDateTime>;

// Shared ground for the tests: two classes, one pupil in the first class over the whole year, and
// two sister parts G1 and G2 in one partition of that class. The tests act through FRessources and
// then read the rows back from the relation table, so they check what was stored rather than what
// a call returned.
class PartiesEtGroupesEleve : public essai::TGroupesEssai {
 protected:
  // The services go into the same FListe and work on the same image and base, so that FRessources
  // can reach the others by interface. The pupil and the parts are made after that.
  PartiesEtGroupesEleve() {
    TServiceInvocable::CreerService<TServiceRelationRessourceEleveMrv>(FListe, *FImage.Ruz,
                                                                       *FEssai.FBase);
    // The link check between parts simulates a pupil of both.
    TServiceInvocable::CreerService<TServiceEleve>(FListe, *FImage.Ruz, *FEssai.FBase);
    TServiceInvocable::CreerService<TServiceNoteDEleve>(FListe, *FImage.Ruz, *FEssai.FBase);
    TServiceInvocable::CreerService<TServiceMasqueNote>(FListe, *FImage.Ruz, *FEssai.FBase);
    TServiceInvocable::CreerService<TServiceDevoir>(FListe, *FImage.Ruz, *FEssai.FBase);
    FRessources = TServiceInvocable::CreerService<TServiceGestionRessourcesDeleve>(
        FListe, *FImage.Ruz, *FEssai.FBase);
    // 6B is the class the pupil is not in. It serves for parts he may not enter, for groups with
    // no part of his own class, and as the target of class changes.
    FClasseB = FEssai.NouvelleClasse("6B");
    FEleve = FEssai.NouvelEleve("MARTIN");
    // Membre takes no dates. The row it makes runs from FRentree to FFin, as the checks on class
    // rows below expect, so both dates must agree with the school year of the test base.
    FEssai.Membre(FEleve, TypeGenreRessource::Classe, FClasse);
    // No second argument here, unlike the "Options" partitions that pass true to be GAEV. G1 and
    // G2 are therefore sisters in a non-GAEV partition.
    FGroupes = Partition("Groupes");
    FG1 = Partie("G1", FGroupes);
    FG2 = Partie("G2", FGroupes);
  }
  // The pupil's rows of the genre, by end date.
  std::vector<TRangee> Rangees(uint32_t AEleve, TypeGenreRessource AGenre) {
    // The tests compare whole vectors, so the order of the rows counts. Where two rows end on the
    // same day, as G1 and Latin both ending on FFin, the tests expect the one entered first to
    // come first.
    auto& liens = FEssai.Table<TXiRelationRessourceEleve>();
    std::vector<TRangee> rangees;
    // The window from 0 to DateInfinie lets rows of any date through, so a stray row outside the
    // school year would also show up and fail the comparison.
    for (const uint32_t numero : liens.RelationsDEleveDeGenre(AEleve, AGenre, 0, DateInfinie)) {
      const TypeRelationRessourceEleve& lien = liens.Donnees(numero);
      rangees.emplace_back(lien.NumeroRessource, lien.DateDebut, lien.DateFin);
    }
    return rangees;
  }
  std::vector<TRangee> PartiesDe(uint32_t AEleve) { return Rangees(AEleve, PartieDivision); }
  // The link check by dates creates a trial pupil, whom the pupils' service gives exam data.
  void PermettreEleveDEssai() {
    // Call this before the entry that brings two parts with courses together. The test whose parts
    // have no course does without it.
    TServiceInvocable::CreerService<TServiceInfosBrevetEleve>(FListe, *FImage.Ruz, *FEssai.FBase);
    TypePalier palier = FEssai.Table<TXiPalier>().NouvelArticle();
    palier.Code = palier.Libelle = "P3";
    FEssai.Table<TXiPalier>().Creer(palier);
  }
  void Entrer(uint32_t AEleve, uint32_t APartie, TDateTime ADebut, TDateTime AFin) {
    // The second of the five flags allows a pupil without a class to be put in the class of the
    // part. It stays false here, so a test that needs it calls the service directly.
    FRessources->AffecterLEleveALaPartieEntreLesDates(AEleve, APartie, ADebut, AFin, false, false,
                                                      false, false, false);
  }
  uint32_t GroupeDeClasse(const std::string& ANom, uint32_t AClasse) {
    // The group gets the class itself as its component, not a part of it. A pupil then belongs to
    // the group through his class row alone, and there is no part row to cut or to add.
    const uint32_t groupe = Groupe(ANom);
    TypeRelationGroupeComposante relation = Composantes().NouvelArticle();
    relation.NumeroGroupe = groupe;
    relation.NumeroComposante = AClasse;
    relation.GenreComposante = TypeGenreRessource::Classe;
    Composantes().Creer(relation);
    return groupe;
  }

  // Dates count in days and the bounds of a row are inclusive, so FJanvier - 1 is 4 January, the
  // last day of a row that stops just before 5 January.
  const TDateTime FRentree = EncoderDate(2025, 9, 1);
  const TDateTime FFin = EncoderDate(2026, 7, 3);
  const TDateTime FJanvier = EncoderDate(2026, 1, 5);
  const TDateTime FMars = EncoderDate(2026, 3, 2);
  TRef<TServiceGestionRessourcesDeleve> FRessources;
  // The numbers start at 0 and get their real value in the constructor body, once the rows they
  // name have been created.
  uint32_t FClasseB = 0;
  uint32_t FEleve = 0;
  uint32_t FGroupes = 0;
  uint32_t FG1 = 0;
  uint32_t FG2 = 0;
};

TEST_F(PartiesEtGroupesEleve, LeavingAPartCutsTheRowsItMeets) {
  struct TCas {
    const char* Nom;
    TDateTime Debut, Fin;
    // The rows expected after the exit. Their first field is a 0 that the loop replaces by the
    // number of the part.
    std::vector<TRangee> Restent;
  };
  const TDateTime janvier = FJanvier;
  const TDateTime mars = FMars;
  // Both ends of an exit are taken out. Leaving from 5 January to 2 March splits the year into 1
  // September to 4 January and 3 March to 3 July. An exit touching one end of the row shortens it,
  // and one covering it whole leaves no row.
  const std::vector<TCas> cas = {
      {"the middle", janvier, mars, {{0, FRentree, janvier - 1}, {0, mars + 1, FFin}}},
      {"the start", FRentree, janvier, {{0, janvier + 1, FFin}}},
      {"the end", mars, FFin, {{0, FRentree, mars - 1}}},
      {"the whole membership", FRentree, FFin, {}},
  };
  // A new pupil for each case keeps the rows of one case out of the next, and the name of the case
  // serves as his name.
  for (const TCas& unCas : cas) {
    const uint32_t eleve = FEssai.NouvelEleve(unCas.Nom);
    FEssai.Membre(eleve, TypeGenreRessource::Classe, FClasse);
    Entrer(eleve, FG1, FRentree, FFin);
    FRessources->EnleverLEleveDeLaPartieEntreLesDates(eleve, FG1, unCas.Debut, unCas.Fin, false,
                                                      false);
    std::vector<TRangee> attendues = unCas.Restent;
    for (TRangee& rangee : attendues) std::get<0>(rangee) = FG1;
    // EXPECT lets the remaining cases run after a mismatch, and the name of the case tells which
    // one failed.
    EXPECT_EQ(PartiesDe(eleve), attendues) << unCas.Nom;
  }
}

TEST_F(PartiesEtGroupesEleve, TwoPeriodsAndTheDayBetweenMakeOneRow) {
  // The first row ends on 4 January and the second starts on 6 January. The day between them keeps
  // them apart, so they must stay two rows.
  Entrer(FEleve, FG1, FRentree, FJanvier - 1);
  Entrer(FEleve, FG1, FJanvier + 1, FFin);
  EXPECT_EQ(PartiesDe(FEleve),
            (std::vector<TRangee>{{FG1, FRentree, FJanvier - 1}, {FG1, FJanvier + 1, FFin}}));
  // The single day of 5 January touches the row before it and the row after it. The entry has to
  // merge on both sides, because merging on one side only would leave two rows.
  Entrer(FEleve, FG1, FJanvier, FJanvier);
  EXPECT_EQ(PartiesDe(FEleve), (std::vector<TRangee>{{FG1, FRentree, FFin}}));
}

TEST_F(PartiesEtGroupesEleve, APartOfAnotherClassIsRefusedAndNothingIsWritten) {
  // Creer hands back the number of the new row through its last argument, which is why the
  // variable is declared first.
  uint32_t partition = 0;
  FPartitions->Creer("Langues", FClasseB, GAPAucun, false, partition);
  uint32_t autre = 0;
  FParties->Creer("LV2", FClasseB, partition, false, autre);
  // A try block is used rather than EXPECT_THROW because the text of the message is checked too.
  try {
    Entrer(FEleve, autre, FRentree, FFin);
    ADD_FAILURE() << "a part of a class the pupil is not in must be refused";
  } catch (const EErreurClasse& e) {
    // EXPECT_STREQ compares byte for byte, so the accents here must be encoded as they are in the
    // text the service throws.
    EXPECT_STREQ(e.what(), "Ajout élève dans Partie : Elève pas de la bonne classe");
  }
  EXPECT_TRUE(PartiesDe(FEleve).empty());
}

TEST_F(PartiesEtGroupesEleve, APupilWithoutClassIsPutInTheClassOnlyWhenAllowed) {
  // He is given no class row. This is a different refusal from that of a pupil in the wrong class,
  // and it has its own exception type.
  const uint32_t eleve = FEssai.NouvelEleve("DURAND");
  EXPECT_THROW(Entrer(eleve, FG1, FRentree, FFin), EErreurSansClasse);
  EXPECT_TRUE(PartiesDe(eleve).empty());
  // Same entry with the second flag set and a later start: the pupil is first given the class,
  // then the part.
  FRessources->AffecterLEleveALaPartieEntreLesDates(eleve, FG1, FJanvier, FFin, false, true, false,
                                                    false, false);
  // The class row made on the way covers only the dates asked, 5 January to 3 July, and not the
  // whole year.
  EXPECT_EQ(Rangees(eleve, TypeGenreRessource::Classe),
            (std::vector<TRangee>{{FClasse, FJanvier, FFin}}));
  EXPECT_EQ(PartiesDe(eleve), (std::vector<TRangee>{{FG1, FJanvier, FFin}}));
}

// Two parts that both have courses cannot be linked here (their courses are not probed): the
// other part blocks until a link is made.
TEST_F(PartiesEtGroupesEleve, AnotherPartInTheWayBlocksUnlessTheTwoAreLinked) {
  // This has to come before the second entry, which is the one that checks whether the two parts
  // can be linked.
  PermettreEleveDEssai();
  const uint32_t langues = Partition("Langues");
  const uint32_t latin = Partie("Latin", langues);
  // Overlapping courses from January on, when the pupil would be in both.
  TypeDomaine semaines;
  semaines.AjouterIntervalle(20, 30);
  // The first argument places the course in the week. Courses placed at 3 and 4 overlap, whereas
  // those at 3 and 5 in the next test do not.
  FEssai.Lien(FEssai.NouveauCours(3, semaines), PartieDivision, FG1);
  FEssai.Lien(FEssai.NouveauCours(4, semaines), PartieDivision, latin);
  Entrer(FEleve, FG1, FRentree, FFin);
  // The first entry met no other part and passed. This one is refused, and the row of G1 must come
  // out of the refusal unchanged.
  EXPECT_THROW(Entrer(FEleve, latin, FJanvier, FFin), EErreurCoursAnnulablesBloquants);
  EXPECT_EQ(PartiesDe(FEleve), (std::vector<TRangee>{{FG1, FRentree, FFin}}));

  auto& liens = FEssai.Table<TXiRelationPartiesDeClasse>();
  // The link is written as two rows, one for each direction, so the test does not depend on which
  // part the service looks up first.
  for (const auto& [une, autre] : {std::pair{FG1, latin}, std::pair{latin, FG1}}) {
    TypeRelationPartiesDeClasse lien = liens.NouvelArticle();
    lien.NumeroPartie1 = une;
    lien.NumeroPartie2 = autre;
    liens.Creer(lien);
  }
  // The very call refused above now passes. Only the link rows have changed in between, so they
  // alone lift the refusal.
  Entrer(FEleve, latin, FJanvier, FFin);
  EXPECT_EQ(PartiesDe(FEleve),
            (std::vector<TRangee>{{FG1, FRentree, FFin}, {latin, FJanvier, FFin}}));
}

// Courses of the two parts at other times leave the pupil free to be in both.
TEST_F(PartiesEtGroupesEleve, CoursesOfThePartsAtOtherTimesDoNotBlock) {
  PermettreEleveDEssai();
  const uint32_t latin = Partie("Latin", Partition("Langues"));
  TypeDomaine semaines;
  // Same weeks for both courses, so that only their place within the week keeps them from meeting.
  semaines.AjouterIntervalle(20, 30);
  FEssai.Lien(FEssai.NouveauCours(3, semaines), PartieDivision, FG1);
  FEssai.Lien(FEssai.NouveauCours(5, semaines), PartieDivision, latin);
  Entrer(FEleve, FG1, FRentree, FFin);
  // Counted just before the entry that runs the link check, so that a trial pupil left behind
  // would make the second count larger.
  const int32_t eleves = FEssai.Table<TXiEleve>().ListeNumeros().Count();
  Entrer(FEleve, latin, FJanvier, FFin);
  EXPECT_EQ(PartiesDe(FEleve),
            (std::vector<TRangee>{{FG1, FRentree, FFin}, {latin, FJanvier, FFin}}));
  // LienDeParties gives 0 when no link row exists. The check lets the pupil into both parts
  // without recording a link between them.
  EXPECT_EQ(FEssai.Table<TXiRelationPartiesDeClasse>().LienDeParties(FG1, latin), 0u);
  EXPECT_EQ(FEssai.Table<TXiEleve>().ListeNumeros().Count(), eleves) << "the trial pupil is gone";
}

// Parts that may be linked, with nothing in the way, share the pupil without a link made.
TEST_F(PartiesEtGroupesEleve, APartThatMayBeLinkedDoesNotBlock) {
  // Neither part has a course here, so nothing can clash and no setup for a trial pupil is needed.
  const uint32_t latin = Partie("Latin", Partition("Langues"));
  Entrer(FEleve, FG1, FRentree, FFin);
  Entrer(FEleve, latin, FJanvier, FFin);
  EXPECT_EQ(PartiesDe(FEleve),
            (std::vector<TRangee>{{FG1, FRentree, FFin}, {latin, FJanvier, FFin}}));
  EXPECT_EQ(FEssai.Table<TXiRelationPartiesDeClasse>().LienDeParties(FG1, latin), 0u);
}

TEST_F(PartiesEtGroupesEleve, EnteringAGaevPartTakesThePupilOutOfItsSister) {
  // The second argument makes the partition GAEV, which is what sets its parts apart from G1 and
  // G2.
  const uint32_t options = Partition("Options", true);
  const uint32_t a = Partie("OptA", options);
  const uint32_t b = Partie("OptB", options);
  Entrer(FEleve, a, FRentree, FFin);
  // No exit is asked for, yet the entry into OptB on 5 January cuts the row of OptA at 4 January.
  // The pupil is never in both sisters on the same day, and no day is lost between them.
  Entrer(FEleve, b, FJanvier, FFin);
  EXPECT_EQ(PartiesDe(FEleve),
            (std::vector<TRangee>{{a, FRentree, FJanvier - 1}, {b, FJanvier, FFin}}));
}

TEST_F(PartiesEtGroupesEleve, AGroupWithoutAPartOfTheClassGetsOneMadeOnceWhenAllowed) {
  uint32_t partition = 0;
  FPartitions->Creer("Langues", FClasseB, GAPAucun, false, partition);
  uint32_t lv2B = 0;
  FParties->Creer("LV2", FClasseB, partition, false, lv2B);
  // The only component of this group is a part of 6B, so it offers the pupil's own class no part
  // to enter through.
  const uint32_t groupe = GroupeDeParties("Allemand", {lv2B});
  // A copy taken before any entry. It serves twice: to show that the refusal leaves no new
  // partition, and to count the partitions made once creation is allowed.
  const std::vector<uint32_t> partitionsAvant = Partitions().PartitionsDeClasse(FClasse);

  // The pupil is in his class over these dates. What stops him is the second of the four flags,
  // left false, which forbids creating a part.
  EXPECT_THROW(FRessources->AffecterLEleveAuGroupeEntreLesDates(FEleve, groupe, FRentree, FFin,
                                                                false, false, false, false),
               EResultat)
      << "a part to create without leave";
  EXPECT_EQ(Partitions().PartitionsDeClasse(FClasse), partitionsAvant);

  // With the second flag true, a partition and a part are made in the pupil's class, the part is
  // added to the group, and the pupil enters it.
  FRessources->AffecterLEleveAuGroupeEntreLesDates(FEleve, groupe, FRentree, FFin, false, true,
                                                   false, false);
  const std::vector<uint32_t> generees = Composantes().PartiesDeGroupeDansClasse(groupe, FClasse);
  // ASSERT stops the test here if the count is wrong, because the next line reads the first
  // element.
  ASSERT_EQ(generees.size(), 1u);
  const uint32_t generee = generees[0];
  const uint32_t partitionGeneree = Parties().NumeroPartition(generee);
  // The generated partition has a fixed name and its own generation mode, whereas the part takes
  // the name of the group.
  EXPECT_EQ(Partitions().Nom(partitionGeneree), "Calvane");
  EXPECT_EQ(Partitions().GenerationAutomatique(partitionGeneree), GAPCalvaneNonGAEV);
  EXPECT_EQ(Parties().Nom(generee), "Allemand");
  EXPECT_EQ(PartiesDe(FEleve), (std::vector<TRangee>{{generee, FRentree, FFin}}));

  // A second pupil of the same class joins with creation still allowed. The part made for the
  // first one must be found and used again.
  const uint32_t second = FEssai.NouvelEleve("DURAND");
  FEssai.Membre(second, TypeGenreRessource::Classe, FClasse);
  FRessources->AffecterLEleveAuGroupeEntreLesDates(second, groupe, FJanvier, FFin, false, true,
                                                   false, false);
  EXPECT_EQ(PartiesDe(second), (std::vector<TRangee>{{generee, FJanvier, FFin}}));
  EXPECT_EQ(Composantes().PartiesDeGroupeDansClasse(groupe, FClasse), generees) << "reused";
  // One partition more than at the start, after two entries.
  EXPECT_EQ(Partitions().PartitionsDeClasse(FClasse).size(), partitionsAvant.size() + 1);
}

TEST_F(PartiesEtGroupesEleve, AWholeClassComponentIsReportedAndRefusesTheEntry) {
  // The pupil's class is itself a component of the group, so he is already in it without any part
  // row.
  const uint32_t groupe = GroupeDeClasse("Sport", FClasse);
  TServiceGestionRessourcesDeleve::TAjoutGroupe essai;
  // The fifth flag makes this a trial. The refusal then comes back in Causes and no exception is
  // thrown.
  FRessources->AjouterEleveGroupe(groupe, FEleve, {{FRentree, FFin}}, true, false, true, false,
                                  true, false, essai);
  EXPECT_EQ(essai.Causes, TypeCausesRefusAjoutEleveGroupe{craeg_ClasseEntiereEleveDansGroupe});
  EXPECT_TRUE(essai.Ajoutees.empty());
  // The same entry for real throws. Allowing a part to be created does not help, since the
  // obstacle is the class component and not a missing part.
  EXPECT_THROW(FRessources->AffecterLEleveAuGroupeEntreLesDates(FEleve, groupe, FRentree, FFin,
                                                                false, true, false, false),
               EResultat);
  EXPECT_TRUE(PartiesDe(FEleve).empty());
}

TEST_F(PartiesEtGroupesEleve, ATrialTellsWhatWouldBeAddedAndMakesNothing) {
  uint32_t partition = 0;
  FPartitions->Creer("Langues", FClasseB, GAPAucun, false, partition);
  uint32_t lv2B = 0;
  FParties->Creer("LV2", FClasseB, partition, false, lv2B);
  // Two groups for the cases below: the first has a part in the pupil's class and needs nothing
  // new, the second has only a part of 6B.
  const uint32_t groupe = GroupeDeParties("Anglais", {FG1, lv2B});
  const uint32_t sansPartie = GroupeDeParties("Allemand", {lv2B});
  const TRef<IServiceIntegriteRessourcesDEleve> integrite =
      ServiceDe<IServiceIntegriteRessourcesDEleve>(*FRessources);
  // Counted after the groups and parts of the test are made, so any difference at the end comes
  // from the trials.
  const size_t partiesAvant = Parties().NombreArticles();
  struct TCas {
    uint32_t Groupe;
    bool Creation;
    TypeCausesRefusAjoutEleveGroupe Causes;
    bool PartieACreer;
    TTableauIntervalDateTime Ajoutees;
  };
  const TTableauIntervalDateTime voulues{{FJanvier, FFin}};
  // With a part at hand the dates asked are granted. Without one and without leave to create, the
  // cause is given and no date is granted. With leave, the dates are granted and the answer also
  // says that a part would have to be made.
  for (const TCas& cas : std::vector<TCas>{
           {groupe, false, {}, false, voulues},
           {sansPartie, false, {craeg_CreationPartiePasAutorisee}, false, {}},
           {sansPartie, true, {}, true, voulues},
       }) {
    // The set starts with a cause in it, so the two cases that expect none also show that the
    // service clears what it is given.
    TypeCausesRefusAjoutEleveGroupe causes{craeg_Autre};
    bool creation = false;
    std::vector<uint32_t> genantes;
    std::vector<uint32_t> substituts;
    TIntervalDatetimeDynArray ajoutees;
    integrite->VerifierAjoutEleveGroupe(FEleve, cas.Groupe, voulues, cas.Creation, false, false,
                                        causes, creation, genantes, substituts, ajoutees);
    EXPECT_EQ(causes, cas.Causes) << cas.Groupe << " " << cas.Creation;
    EXPECT_EQ(creation, cas.PartieACreer) << cas.Groupe << " " << cas.Creation;
    EXPECT_EQ(ajoutees, cas.Ajoutees) << cas.Groupe << " " << cas.Creation;
  }
  // One check after the loop covers the three trials together: none of them may have put the pupil
  // in a part.
  EXPECT_TRUE(PartiesDe(FEleve).empty());
  EXPECT_EQ(Parties().NombreArticles(), partiesAvant) << "the part tried is not kept";
  EXPECT_EQ(Composantes().PartiesDeGroupeDansClasse(sansPartie, FClasse).size(), 0u);
}

TEST_F(PartiesEtGroupesEleve, LeavingAGroupGoesThroughItsPartsButNotThroughAWholeClass) {
  const uint32_t groupe = GroupeDeParties("Anglais", {FG1});
  // The creation flag can stay false, because G1 already links the group to the pupil's class.
  FRessources->AffecterLEleveAuGroupeEntreLesDates(FEleve, groupe, FRentree, FFin, false, false,
                                                   false, false);
  // Leaving the group from 2 March cuts the row of G1 at 1 March. The service finds the part to
  // leave from the components of the group.
  FRessources->EnleverLEleveDuGroupeEntreLesDates(FEleve, groupe, FMars, FFin, false, false);
  EXPECT_EQ(PartiesDe(FEleve), (std::vector<TRangee>{{FG1, FRentree, FMars - 1}}));

  // The class 6B joins the same group only now, so the exit above ran with G1 as the single
  // component.
  TypeRelationGroupeComposante relation = Composantes().NouvelArticle();
  relation.NumeroGroupe = groupe;
  relation.NumeroComposante = FClasseB;
  relation.GenreComposante = TypeGenreRessource::Classe;
  Composantes().Creer(relation);
  const uint32_t eleveB = FEssai.NouvelEleve("DURAND");
  FEssai.Membre(eleveB, TypeGenreRessource::Classe, FClasseB);
  // This pupil is in the group through his class alone. Taking him out would mean taking him out
  // of 6B, so the exit is refused and his class row must stay whole.
  EXPECT_THROW(
      FRessources->EnleverLEleveDuGroupeEntreLesDates(eleveB, groupe, FRentree, FFin, false, false),
      EResultat);
  EXPECT_EQ(Rangees(eleveB, TypeGenreRessource::Classe),
            (std::vector<TRangee>{{FClasseB, FRentree, FFin}}));
}

TEST_F(PartiesEtGroupesEleve, APupilArrayGathersEveryPupilsCausesAndGoesOnAfterAFailure) {
  // The group mixes the two ways in: G1 for the pupil of the first class, and the whole of 6B for
  // the other pupil.
  const uint32_t groupe = GroupeDeParties("Anglais", {FG1});
  TypeRelationGroupeComposante relation = Composantes().NouvelArticle();
  relation.NumeroGroupe = groupe;
  relation.NumeroComposante = FClasseB;
  relation.GenreComposante = TypeGenreRessource::Classe;
  Composantes().Creer(relation);
  const uint32_t eleveB = FEssai.NouvelEleve("DURAND");
  FEssai.Membre(eleveB, TypeGenreRessource::Classe, FClasseB);

  TypeCausesRefusAjoutEleveGroupe causes;
  // The pupil who fails comes first in the list, so the second one is entered only if the loop
  // really goes on after an error.
  const TRef<IResultat> resultat = FRessources->AffecterTableauDElevesAuGroupeEntreLesDates(
      {eleveB, FEleve}, groupe, FRentree, FFin, false, false, false, false, causes,
      OOT_ContinuerSiErreur);
  // A result is returned because one entry failed. When nothing fails the reference is empty, as
  // the test that empties a part checks.
  ASSERT_TRUE(resultat);
  EXPECT_EQ(ArticlesEnErreurDeResultat(resultat), std::vector<uint32_t>{eleveB});
  EXPECT_EQ(PartiesDe(FEleve), (std::vector<TRangee>{{FG1, FRentree, FFin}}));
  EXPECT_EQ(causes, TypeCausesRefusAjoutEleveGroupe{craeg_ClasseEntiereEleveDansGroupe});
}

TEST_F(PartiesEtGroupesEleve, ClassWeeksOverTheYearEndInOneRowPerClass) {
  const uint32_t eleve = FEssai.NouvelEleve("DURAND");
  TypeDomaine annee;
  // The weeks given reach past the last day of the year, yet one row from FRentree to FFin is
  // expected: the dates are held within the school year and weeks that follow each other merge.
  annee.AjouterIntervalle(1, 52);
  FRessources->AffecterLEleveALaClasseSurLeDomaine(eleve, FClasseB, annee, false, false, false);
  EXPECT_EQ(Rangees(eleve, TypeGenreRessource::Classe),
            (std::vector<TRangee>{{FClasseB, FRentree, FFin}}));
}

TEST_F(PartiesEtGroupesEleve, PartWeeksLeaveOnlyThoseWeeks) {
  Entrer(FEleve, FG1, FRentree, FFin);
  // The year parameters of the base turn week numbers into dates, so the expected rows follow the
  // calendar in use rather than dates written by hand.
  const TParametresAnnee& annee = ParametresDeBase<TParametresAnnee>(*FEssai.FBase);
  TypeDomaine semaines;
  semaines.AjouterIntervalle(3, 4);
  // Leaving weeks 3 and 4 leaves one row up to the day before week 3 and another from the day
  // after week 4.
  FRessources->EnleverLEleveDeLaPartieSurLeDomaine(FEleve, FG1, semaines, false, false);
  EXPECT_EQ(PartiesDe(FEleve), (std::vector<TRangee>{{FG1, FRentree, annee.DateDebutSemaine(3) - 1},
                                                     {FG1, annee.DateFinSemaine(4) + 1, FFin}}));
}

TEST_F(PartiesEtGroupesEleve, AClassChangeTakesThePupilOutOfThePartsOfTheClassLeft) {
  Entrer(FEleve, FG1, FRentree, FFin);
  TIntervalDatetimeDynArray ajoutees;
  // Only the class is changed, from 2 March. The row of G1 must end on 1 March with no exit asked,
  // because G1 belongs to the class he leaves.
  FRessources->AffecterLEleveALaClasseEntreLesDates(FEleve, FClasseB, FMars, FFin, false, false,
                                                    false, ajoutees);
  EXPECT_EQ(PartiesDe(FEleve), (std::vector<TRangee>{{FG1, FRentree, FMars - 1}}));
}

TEST_F(PartiesEtGroupesEleve, APupilHeldByHisWholeClassCannotChangeGroup) {
  const uint32_t sport = GroupeDeClasse("Sport", FClasse);
  const uint32_t anglais = GroupeDeParties("Anglais", {FG1});
  // He cannot leave Sport, where his whole class is. The change must fail as a whole, so he must
  // not be found in G1 afterwards.
  EXPECT_THROW(FRessources->ChangerLEleveDeGroupeEntreLesDates(
                   FEleve, sport, anglais, FJanvier, FFin, false, false, false, false, false),
               EResultat);
  EXPECT_TRUE(PartiesDe(FEleve).empty());

  const uint32_t allemand = GroupeDeParties("Allemand", {FG2});
  // Entering G1 is enough to put him in the group "Anglais", which has that part as its component.
  Entrer(FEleve, FG1, FRentree, FFin);
  // Both groups now go through parts. The row of G1 ends on 4 January and that of G2 starts on 5
  // January, without a gap or an overlap.
  FRessources->ChangerLEleveDeGroupeEntreLesDates(FEleve, anglais, allemand, FJanvier, FFin, false,
                                                  false, false, false, false);
  EXPECT_EQ(PartiesDe(FEleve),
            (std::vector<TRangee>{{FG1, FRentree, FJanvier - 1}, {FG2, FJanvier, FFin}}));
}

TEST_F(PartiesEtGroupesEleve, APupilChangesPartOverTheDates) {
  Entrer(FEleve, FG1, FRentree, FFin);
  // The same change asked directly on the parts: G1 up to 1 March, then G2 from 2 March.
  FRessources->ChangerLEleveDePartieEntreLesDates(FEleve, FG1, FG2, FMars, FFin, false, false);
  EXPECT_EQ(PartiesDe(FEleve),
            (std::vector<TRangee>{{FG1, FRentree, FMars - 1}, {FG2, FMars, FFin}}));
}

TEST_F(PartiesEtGroupesEleve, EmptyingAPartTakesEachOfItsPupilsOut) {
  const uint32_t second = FEssai.NouvelEleve("DURAND");
  FEssai.Membre(second, TypeGenreRessource::Classe, FClasse);
  Entrer(FEleve, FG1, FRentree, FFin);
  // The second pupil's rows are entered in the reverse order of their dates. The check below still
  // expects G2 first, since the rows are read by end date.
  Entrer(second, FG1, FJanvier, FFin);
  Entrer(second, FG2, FRentree, FJanvier - 1);
  // An empty reference means that no pupil failed.
  EXPECT_FALSE(
      FRessources->ViderLaPartieEntreLesDates(FG1, FMars, FFin, false, OOT_ContinuerSiErreur));
  EXPECT_EQ(PartiesDe(FEleve), (std::vector<TRangee>{{FG1, FRentree, FMars - 1}}));
  // The row of G2 is left as it was. Only the part being emptied is cut, at 1 March.
  EXPECT_EQ(PartiesDe(second),
            (std::vector<TRangee>{{FG2, FRentree, FJanvier - 1}, {FG1, FJanvier, FMars - 1}}));
}

TEST_F(PartiesEtGroupesEleve, AnExampleBaseShiftsEveryMembershipAndDropsThoseShiftedPastTheYear) {
  auto& liens = FEssai.Table<TXiRelationRessourceEleve>();
  const uint32_t tard = FEssai.NouvelEleve("DURAND");
  // The row is written straight into the table, with an open end and a start three days before the
  // end of the year.
  TypeRelationRessourceEleve lien = liens.NouvelArticle();
  lien.NumeroEleve = tard;
  lien.GenreRessource = TypeGenreRessource::Classe;
  lien.NumeroRessource = FClasse;
  lien.DateDebut = FFin - 3;
  lien.DateFin = DateInfinie;
  liens.Creer(lien);
  Entrer(FEleve, FG1, FRentree, FJanvier);
  // The shift of seven days moves the late start from 30 June to 7 July, past the new last date of
  // 5 July. That row has to go.
  const TDateTime decalage = 7;
  const TDateTime derniere = FFin + 2;
  FRessources->TraiterLesRessourcesDesElevesPourFabricationBaseExempleCV(decalage, FFin, derniere);
  // The start moves from 1 September to 8 September. The end goes to the new last date, 5 July,
  // and not to 10 July as the plain shift would give.
  EXPECT_EQ(Rangees(FEleve, TypeGenreRessource::Classe),
            (std::vector<TRangee>{{FClasse, FRentree + decalage, derniere}}));
  // A row that ends well within the year moves by seven days at both ends: 8 September to 12
  // January.
  EXPECT_EQ(PartiesDe(FEleve),
            (std::vector<TRangee>{{FG1, FRentree + decalage, FJanvier + decalage}}));
  EXPECT_TRUE(Rangees(tard, TypeGenreRessource::Classe).empty())
      << "a start shifted past the new last date leaves no row";
}

TEST_F(PartiesEtGroupesEleve, AClassChangeWithGroupsLeavesTheOldPartsAndJoinsTheGroupsGiven) {
  uint32_t partition = 0;
  FPartitions->Creer("Langues", FClasseB, GAPAucun, false, partition);
  uint32_t lv2B = 0;
  FParties->Creer("LV2", FClasseB, partition, false, lv2B);
  // The group goes through a part of 6B. The pupil can enter it only once he is in that class, so
  // the class change has to come before the groups.
  const uint32_t allemand = GroupeDeParties("Allemand", {lv2B});
  Entrer(FEleve, FG1, FRentree, FFin);
  TIntervalDatetimeDynArray ajoutees;
  // The kind passed here says how to read the numbers in the list, in this case as groups.
  FRessources->AffecterLEleveALaClasseEtAuxGroupesPartiesEntreLesDates(
      FEleve, FClasseB, TypeGenreRessource::Groupe, {allemand}, FMars, FFin, false, false, false,
      false, false, false, false, {}, ajoutees);
  // The dates handed back are those on which the new class was really given, here the whole span
  // asked.
  EXPECT_EQ(ajoutees, (TIntervalDatetimeDynArray{{FMars, FFin}}));
  EXPECT_EQ(Rangees(FEleve, TypeGenreRessource::Classe),
            (std::vector<TRangee>{{FClasse, FRentree, FMars - 1}, {FClasseB, FMars, FFin}}));
  // The two effects together: G1 is left with the old class on 1 March, and the part of the group
  // is entered with the new class on 2 March.
  EXPECT_EQ(PartiesDe(FEleve),
            (std::vector<TRangee>{{FG1, FRentree, FMars - 1}, {lv2B, FMars, FFin}}));
}

TEST_F(PartiesEtGroupesEleve, LeavingFromTheLastGradeKeepsTheDaysUpToIt) {
  // The grade below is given in this group and not in the part itself. Leaving G1 has to find it
  // through the groups that contain G1.
  const uint32_t anglais = GroupeDeParties("Anglais", {FG1});
  Entrer(FEleve, FG1, FRentree, FFin);
  auto& services = FEssai.Table<TXiService>();
  TypeService service = services.NouvelArticle();
  service.NumeroProfesseur = essai::NouveauProfesseurCours(FEssai, "DURAND");
  service.NumeroMatiere = FEssai.NouvelleMatiere("Anglais");
  service.NumeroGroupe = anglais;
  auto& devoirs = FEssai.Table<TXiDevoir>();
  TypeDevoir devoir = devoirs.NouvelArticle();
  // The rows are created from the service down, since the homework stores the number of the
  // service and the grade stores that of the homework.
  devoir.NumeroService = services.Creer(service);
  // The grade falls on 12 March, inside the first exit asked and after the end of the second.
  devoir.DateDevoir = FMars + 10;
  FEssai.Table<TXiNoteDEleve>().Creer(TypeNoteDEleve{0, 12, FEleve, devoirs.Creer(devoir)});

  // The exit asked runs from 2 to 22 March. With the fifth argument true it starts on 13 March,
  // the day after the grade, so the pupil stays up to 12 March and is back on 23 March.
  FRessources->EnleverLEleveDeLaPartieEntreLesDates(FEleve, FG1, FMars, FMars + 20, true, false);
  EXPECT_EQ(PartiesDe(FEleve),
            (std::vector<TRangee>{{FG1, FRentree, FMars + 10}, {FG1, FMars + 21, FFin}}));
  // Asked from 2 to 7 March, the exit would have to start on 13 March, after its own end. There is
  // nothing to take out and no error.
  FRessources->EnleverLEleveDeLaPartieEntreLesDates(FEleve, FG1, FMars, FMars + 5, true, false);
  EXPECT_EQ(PartiesDe(FEleve),
            (std::vector<TRangee>{{FG1, FRentree, FMars + 10}, {FG1, FMars + 21, FFin}}))
      << "a grade after the dates leaves nothing to take out";
  // Without that flag the exit would cover the grade. The last argument, which forces deletion, is
  // false too, so the exit is refused.
  EXPECT_THROW(
      FRessources->EnleverLEleveDeLaPartieEntreLesDates(FEleve, FG1, FMars, FFin, false, false),
      EOperationNonApplicable)
      << "the grade is kept unless its deletion is forced";
}

TEST_F(PartiesEtGroupesEleve, PupilsLeaveTheirPartsAndAMissingPartIsReportedAlone) {
  const uint32_t second = FEssai.NouvelEleve("DURAND");
  FEssai.Membre(second, TypeGenreRessource::Classe, FClasse);
  Entrer(FEleve, FG1, FRentree, FFin);
  Entrer(second, FG2, FRentree, FFin);
  // A number well above those of the parts made in this test, so no row answers to it.
  const uint32_t absente = FG2 + 100;
  // For the second pupil the missing part comes before the real one, so that the test shows the
  // work going on to the next part after an error.
  const TRef<IResultat> resultat = FRessources->EnleverLesElevesDesPartiesEntreLesDates(
      {{FEleve, {FG1}}, {second, {absente, FG2}}}, FMars, FFin, false, false,
      OOT_ContinuerSiErreur);
  ASSERT_TRUE(resultat);
  EXPECT_EQ(PartiesDe(FEleve), (std::vector<TRangee>{{FG1, FRentree, FMars - 1}}));
  EXPECT_EQ(PartiesDe(second), (std::vector<TRangee>{{FG2, FRentree, FMars - 1}}))
      << "the missing part does not stop the next one";
}

// The partial acceptance of the caller is for the class over the dates asked: the checks of the
// parts take it from the group, so a non-GAEV group keeps out a pupil who joined the class
// during the first day of the dates.
TEST_F(PartiesEtGroupesEleve, ANonGaevGroupRefusesAPupilInTheClassOverPartOfADay) {
  const uint32_t eleve = FEssai.NouvelEleve("PETIT");
  uint32_t rangee = 0;
  // The class row starts half a day into 5 January. Membre takes no dates, so the row goes through
  // the service that accepts them.
  ServiceDe<IServiceRelationRessourceEleveMrv>(*FRessources)
      ->CreerAvecDates(FClasse, TypeGenreRessource::Classe, eleve, FJanvier + 0.5, FFin, rangee);
  const uint32_t groupe = GroupeDeParties("Anglais", {FG1});
  TServiceGestionRessourcesDeleve::TAjoutGroupe ajout;
  // The fifth flag is false, so this is a real entry and the refusal is thrown.
  EXPECT_THROW(FRessources->AjouterEleveGroupe(groupe, eleve, {{FRentree, FFin}}, false, false,
                                               true, false, false, false, ajout),
               EResultat);
  // The output is filled in before the exception leaves the call, so the caller can still read the
  // causes after catching it.
  EXPECT_TRUE(ajout.Causes.Contient(craeg_Autre));
  EXPECT_TRUE(ajout.Ajoutees.empty());
  EXPECT_TRUE(PartiesDe(eleve).empty());
}

// The courses of the part entered are marked as making room wherever they take place (not in the
// weeks they are off for another cause), those of an unrelated part are left alone.
TEST_F(PartiesEtGroupesEleve, EnteringAPartMarksItsCoursesAsMakingRoomWhereTheyTakePlace) {
  // Only this test registers the two cancellation services, because it reads the cancellations
  // that an entry leaves on the courses.
  TServiceInvocable::CreerService<TServiceAnnulationCoursDirect>(FListe, *FImage.Ruz,
                                                                 *FEssai.FBase);
  TServiceInvocable::CreerService<TServiceAnnulationCours>(FListe, *FImage.Ruz, *FEssai.FBase);
  TypeDomaine semaines;
  semaines.AjouterIntervalle(2, 10);
  const uint32_t coursG1 = FEssai.NouveauCours(3, semaines);
  FEssai.Lien(coursG1, PartieDivision, FG1);
  const uint32_t coursG2 = FEssai.NouveauCours(5, semaines);
  FEssai.Lien(coursG2, PartieDivision, FG2);
  auto& annulations = FEssai.Table<TXiAnnulationCours>();
  // A manual cancellation is put on week 3 before the entry, so that the course does not take
  // place in one of its weeks.
  TypeAnnulationCours manuelle = annulations.NouvelArticle();
  manuelle.NumeroCours = coursG1;
  manuelle.GenreCauseAnnulation = cacManuelle;
  manuelle.DomaineAnnulation.AjouterSemaine(3);
  annulations.Creer(manuelle);

  Entrer(FEleve, FG1, FRentree, FFin);
  // The course covers weeks 2 to 10. Without week 3, the weeks to be marked are 2 and 4 to 10.
  TypeDomaine attendues = semaines;
  attendues.EnleverSemaine(3);
  // The query is limited to the make-room cause, so the manual cancellation of week 3 does not
  // count in it.
  EXPECT_EQ(annulations.DomaineAnnulationDeCoursEtCause(coursG1, cacPourFairePlace, 0), attendues);
  EXPECT_TRUE(annulations.DomaineAnnulationDeCoursEtCause(coursG2, cacPourFairePlace, 0).EstVide());
}

// A pupil entering a part is given the language pillar through a group of that part taught as a
// subject of the language pillar; a language subject outside that pillar gives him nothing.
TEST_F(PartiesEtGroupesEleve, EnteringAPartOfALanguagePillarGroupGivesThePupilThatPillar) {
  TServiceInvocable::CreerService<TServiceRelationElevePilierDeCompetence>(FListe, *FImage.Ruz,
                                                                           *FEssai.FBase);
  TServiceInvocable::CreerService<TServiceInfosBrevetEleve>(FListe, *FImage.Ruz, *FEssai.FBase);
  TypePalier palier = FEssai.Table<TXiPalier>().NouvelArticle();
  palier.Code = palier.Libelle = "P1";
  palier.Ordre = 11;
  const uint32_t p1 = FEssai.Table<TXiPalier>().Creer(palier);
  TypePilierDeCompetence pilier = FEssai.Table<TXiPilierDeCompetence>().NouvelArticle();
  pilier.Code = "LVE-A2";
  pilier.Libelle = "Langue vivante";
  const uint32_t langue = FEssai.Table<TXiPilierDeCompetence>().Creer(pilier);
  // The pillar is tied to the class at this level. The groups below are taught to pupils of the
  // same class.
  TypeRelationClassePilierDeCompetence classePilier =
      FEssai.Table<TXiRelationClassePilierDeCompetence>().NouvelArticle();
  classePilier.NumeroClasse = FClasse;
  classePilier.NumeroPilierDeCompetence = langue;
  classePilier.NumeroPalier = p1;
  FEssai.Table<TXiRelationClassePilierDeCompetence>().Creer(classePilier);
  const uint32_t professeur = NouveauProfesseurCours(FEssai, "DUPONT");
  // A group of the part taught as a language subject, its meta-subject on the pillar or not.
  auto groupeDeLangue = [&](const char* ANom, uint32_t APartie, uint32_t APilier) {
    // The rows are made in the order of their references: the meta-subject names the pillar, the
    // subject names the meta-subject, and the service ties the subject to the group of the part.
    TypeMetaMatiere meta = FEssai.Table<TXiMetaMatiere>().NouvelArticle();
    meta.Libelle = ANom;
    meta.NumeroPilierDeCompetence = APilier;
    TypeMatiere matiere = FEssai.Table<TXiMatiere>().NouvelArticle();
    matiere.Libelle = matiere.Code = ANom;
    // Both subjects are marked as languages, so the pillar of the meta-subject is the only thing
    // that tells them apart.
    matiere.EstLVE = true;
    matiere.NumeroMetaMatiere = FEssai.Table<TXiMetaMatiere>().Creer(meta);
    TypeService service = FEssai.Table<TXiService>().NouvelArticle();
    service.GenreService = GS_Matiere;
    service.NumeroMatiere = FEssai.Table<TXiMatiere>().Creer(matiere);
    service.NumeroClasse = FClasse;
    service.NumeroGroupe = GroupeDeParties(ANom, {APartie});
    service.NumeroProfesseur = professeur;
    FEssai.Table<TXiService>().Creer(service);
  };
  groupeDeLangue("ANGLAIS", FG1, langue);
  // The pillar number 0 stands for no pillar.
  groupeDeLangue("OCCITAN", FG2, 0);
  const uint32_t autre = FEssai.NouvelEleve("PETIT");
  FEssai.Membre(autre, TypeGenreRessource::Classe, FClasse);
  auto& relations = FEssai.Table<TXiRelationElevePilierDeCompetence>();

  // A different pupil is used for each part, so the pillar gained through G1 cannot be mistaken
  // for one gained through G2.
  Entrer(autre, FG2, FRentree, FFin);
  EXPECT_TRUE(relations.ListerRelationsDeLEleveDuPilier(autre, langue).empty());
  Entrer(FEleve, FG1, FRentree, FFin);
  // Exactly one relation is expected, so a second one for the same pillar would fail as well as
  // none.
  EXPECT_EQ(relations.ListerRelationsDeLEleveDuPilier(FEleve, langue).size(), 1u);
}

// Tells, at each update of the make-room cancellations, whether the base was in a simulation.
class TSubstitutTemoinSimulation final : public TObjetInterfacable,
                                         public virtual essai::TServiceSubstitutNeutre {
  CALVANE_CLASSE(TSubstitutTemoinSimulation, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceSubstitut)

 public:
  // The base is kept by reference and not owned, so it has to outlive the witness.
  explicit TSubstitutTemoinSimulation(TBaseXi& ABase) : FBase(ABase) {}
  void MettreAJourAnnulationsPourFairePlace(const TypeDomaine&) override {
    // The state is read at the moment of the call. Reading it after the entry would be too late,
    // since a trial's simulation is closed by then.
    EnSimulation.push_back(FBase.EstEnSimulation());
  }
  // The remaining methods do nothing: the witness must answer the whole interface, but only the
  // update above is observed.
  void FairePlaceTousSubstituts(const TypeDomaine&) override {}
  void AnnulerCours(uint32_t, const TypeDomaine&, TypeCauseAnnulationCours, uint32_t,
                    TypeOptionsAnnulationCours) override {}
  TRef<IResultat> AnnulerOuSupprimer(const std::vector<uint32_t>&, const TypeDomaine&,
                                     TypeCauseAnnulationCours, uint32_t,
                                     TypeOptionOperationTableau) override {
    // An empty result tells the caller that nothing failed.
    return {};
  }
  void VerrouillerMajAnnulationsPourFairePlace() override {}
  void DeverrouillerMajAnnulationsPourFairePlace() override {}
  std::vector<bool> EnSimulation;

 private:
  TBaseXi& FBase;
};

// A trial of joining a group runs as a simulation of the base; a real joining does not.
TEST_F(PartiesEtGroupesEleve, ATrialOfJoiningAGroupRunsAsASimulation) {
  // The test keeps its own reference to the witness, so it can read and clear the records between
  // the entries.
  const TRef<TSubstitutTemoinSimulation> temoin =
      Creer<TSubstitutTemoinSimulation>(static_cast<TBaseXi&>(*FEssai.FBase));
  // The proxy leads calls on this interface to the witness. It must be in the list before the
  // first entry, or the entry would not reach the witness.
  TRef<IProxyServiceInvocable> proxy = Creer<TProxyServiceLocal>(IServiceSubstitut::IID);
  proxy->SetImplementation(temoin);
  FListe.SetProxy(IServiceSubstitut::IID, proxy);
  const uint32_t groupe = GroupeDeParties("Anglais", {FG1});
  // The trial comes first. After a real entry the pupil would already be in the group, and the
  // trial would start from a different state.
  for (const bool essai : {true, false}) {
    // Cleared at each turn, so that the first record read below belongs to the entry just made.
    temoin->EnSimulation.clear();
    TServiceGestionRessourcesDeleve::TAjoutGroupe ajout;
    FRessources->AjouterEleveGroupe(groupe, FEleve, {{FRentree, FFin}}, false, false, false, false,
                                    essai, false, ajout);
    // ASSERT is needed because front() on an empty vector is undefined. It also proves that the
    // update was called at all.
    ASSERT_FALSE(temoin->EnSimulation.empty()) << essai;
    EXPECT_EQ(temoin->EnSimulation.front(), essai);
    EXPECT_FALSE(FEssai.FBase->EstEnSimulation()) << "the trial's simulation is closed";
  }
  // A single row over the year, left by the real entry.
  EXPECT_EQ(PartiesDe(FEleve), (std::vector<TRangee>{{FG1, FRentree, FFin}}));
}

// The pupils of a GAEV course change over weeks through its GAEV parts: one leaves the part on
// those weeks, another of the class joins it on them; a pupil who also follows the course
// through his whole class stays as he is.
TEST_F(PartiesEtGroupesEleve, AGaevCoursesPupilsChangeOverWeeksThroughItsParts) {
  const uint32_t a = Partie("OptA", Partition("Options", true));
  Entrer(FEleve, a, FRentree, FFin);
  const uint32_t second = FEssai.NouvelEleve("DURAND");
  FEssai.Membre(second, TypeGenreRessource::Classe, FClasse);
  TypeDomaine trente;
  trente.AjouterIntervalle(1, 30);
  const uint32_t cours = FEssai.NouveauCours(3, trente);
  FEssai.Lien(cours, PartieDivision, a);
  const uint32_t avecClasse = FEssai.NouveauCours(5, trente);
  // This second course has the part and the whole class on it, whereas the first has only the
  // part.
  FEssai.Lien(avecClasse, PartieDivision, a);
  FEssai.Lien(avecClasse, TypeGenreRessource::Classe, FClasse);
  const TParametresAnnee& annee = ParametresDeBase<TParametresAnnee>(*FEssai.FBase);
  TypeDomaine semaines;
  semaines.AjouterIntervalle(3, 4);

  // The first list holds the pupils who leave and the second those who join. Both lists act on the
  // same weeks 3 and 4.
  FRessources->ModifierLesElevesDuCoursGAEVSurLeDomaine(cours, semaines, {FEleve}, {second}, false);

  EXPECT_EQ(PartiesDe(FEleve), (std::vector<TRangee>{{a, FRentree, annee.DateDebutSemaine(3) - 1},
                                                     {a, annee.DateFinSemaine(4) + 1, FFin}}));
  // The joining pupil had no row in the part before, so he gets one that covers exactly these two
  // weeks.
  EXPECT_EQ(PartiesDe(second),
            (std::vector<TRangee>{{a, annee.DateDebutSemaine(3), annee.DateFinSemaine(4)}}));

  TypeDomaine sixieme;
  sixieme.AjouterSemaine(6);
  // Week 6 lies inside the second of the pupil's two rows. Had the exit been carried out, that row
  // would be split and he would have three.
  FRessources->ModifierLesElevesDuCoursGAEVSurLeDomaine(avecClasse, sixieme, {FEleve}, {}, false);
  EXPECT_EQ(PartiesDe(FEleve).size(), 2u) << "he follows that course through his class too";
}

// Leaving a part takes the pupil's evaluations in its groups over the dates: an absence goes,
// an evaluated one refuses the exit unless deletion is forced.
TEST_F(PartiesEtGroupesEleve, LeavingAPartRefusesOrDeletesTheEvaluationsInItsGroups) {
  TServiceInvocable::CreerService<TServiceRelationEvaluationEleve>(FListe, *FImage.Ruz,
                                                                   *FEssai.FBase);
  const essai::TArbreCompetencesEssai arbre{FEssai};
  const uint32_t groupe = GroupeDeParties("Anglais", {FG1});
  Entrer(FEleve, FG1, FRentree, FFin);
  // The evaluation is given to the group on 2 March. The exits below are placed before, on or
  // after that day.
  essai::TEvaluationEssai evaluation{FEssai, arbre, TypeGenreRessource::Groupe, groupe, FMars};
  // Gives the pupil a result at the level asked and returns its number. The same evaluation is
  // used again after each result has gone.
  const auto evaluer = [&](TypeOrigineCreationNiveauDAcquisition ANiveau) {
    return evaluation.Resultat(FEleve, ANiveau);
  };
  auto& resultats = FEssai.Table<TXiRelationEvaluationEleve>();

  const uint32_t acquis = evaluer(OCNDA_Acquis);
  try {
    FRessources->EnleverLEleveDeLaPartieEntreLesDates(FEleve, FG1, FJanvier, FFin, false, false);
    FAIL() << "an evaluation stands in the way";
  } catch (const EOperationNonApplicable& e) {
    EXPECT_STREQ(e.what(),
                 "Évaluations non absentes présentes et suppression d'évaluations interdites");
  }
  EXPECT_TRUE(resultats.ArticleExiste(acquis));
  // The refusal changes nothing: the evaluation is still there and the row of G1 is whole.
  EXPECT_EQ(PartiesDe(FEleve), (std::vector<TRangee>{{FG1, FRentree, FFin}}));

  // The exit starts on 3 March, the day after the evaluation, so there is nothing to refuse. The
  // pupil is now in G1 up to 2 March.
  FRessources->EnleverLEleveDeLaPartieEntreLesDates(FEleve, FG1, FMars + 1, FFin, false, false);
  EXPECT_TRUE(resultats.ArticleExiste(acquis)) << "dated before the exit";

  // The result is removed straight from the table, so that the next one is alone and decides the
  // outcome.
  resultats.Supprimer(acquis);
  const uint32_t absent = evaluer(OCNDA_Absent);
  // The exit ends on 2 March, the day of the evaluation, and that last day counts. It leaves the
  // pupil in G1 up to 4 January only.
  FRessources->EnleverLEleveDeLaPartieEntreLesDates(FEleve, FG1, FJanvier, FMars, false, false);
  EXPECT_FALSE(resultats.ArticleExiste(absent)) << "an absence goes without forcing";

  const uint32_t forcee = evaluer(OCNDA_Acquis);
  // The last exit took him out from 5 January to 2 March. He has to enter again, or there would be
  // no membership to leave on the day of the evaluation.
  Entrer(FEleve, FG1, FJanvier, FMars);
  // The last argument is now true, and a result of the kind that refused the first exit is deleted
  // instead.
  FRessources->EnleverLEleveDeLaPartieEntreLesDates(FEleve, FG1, FJanvier, FMars, false, true);
  EXPECT_FALSE(resultats.ArticleExiste(forcee));
}

// Leaving a part from the last grade: an evaluation in its groups is such a grade, so the pupil
// leaves the day after it and the evaluation stays.
TEST_F(PartiesEtGroupesEleve, LeavingAPartFromTheLastGradeStartsAfterAnEvaluationInItsGroups) {
  TServiceInvocable::CreerService<TServiceRelationEvaluationEleve>(FListe, *FImage.Ruz,
                                                                   *FEssai.FBase);
  const essai::TArbreCompetencesEssai arbre{FEssai};
  const uint32_t groupe = GroupeDeParties("Anglais", {FG1});
  Entrer(FEleve, FG1, FRentree, FFin);
  const uint32_t acquis =
      essai::TEvaluationEssai{FEssai, arbre, TypeGenreRessource::Groupe, groupe, FMars}.Resultat(
          FEleve, OCNDA_Acquis);

  // The exit is asked from 5 January, with the flag for the last grade set. The evaluation of 2
  // March pushes its start to 3 March, which is why the row runs past January.
  FRessources->EnleverLEleveDeLaPartieEntreLesDates(FEleve, FG1, FJanvier, FFin, true, false);
  EXPECT_EQ(PartiesDe(FEleve), (std::vector<TRangee>{{FG1, FRentree, FMars}}));
  EXPECT_TRUE(FEssai.Table<TXiRelationEvaluationEleve>().ArticleExiste(acquis));
}

// Across a link the groups or parts of a class move travel as the Idents of their rows in the
// table of the kind the call names, whichever of the two lists holds them.
TEST_F(PartiesEtGroupesEleve, TheResourcesOfAClassMoveTravelInTheTableOfTheirKind) {
  auto* proxy = dynamic_cast<TProxyGeneriqueServiceInvocable*>(
      FListe.GetProxy(IServiceGestionRessourcesDeleve::IID).get());
  // The cast gives null for another kind of proxy. The test then stops here rather than follow the
  // pointer.
  ASSERT_NE(proxy, nullptr);
  const TRef<IInfoServiceInvocable> description = proxy->GetInfoServiceInvocable();
  for (const char* methode : {"AffecterLEleveALaClasseEtAuxGroupesPartiesEntreLesDates",
                              "AffecterLEleveALaClasseEtAuxGroupesPartiesPourLesDates"})
    for (const char* parametre :
         {"ATableauRessources.Elements", "ATableauRessourcesNonGAEVAConserver.Elements"}) {
      // Adds the method and the parameter to any failure inside the loops, since the same checks
      // run for four pairs.
      SCOPED_TRACE(std::string(methode) + " " + parametre);
      // The path names the elements of the array, so the serializer obtained is the one that
      // handles each number and not the one for the list.
      auto* numero = dynamic_cast<TSerialisateurNumeroEtGenreArticle*>(
          description->GetInfoMethodeDeNom(methode)->GetSerialisateurParametre(parametre).get());
      ASSERT_NE(numero, nullptr);
      // The kind is read from another argument of the same call, and both lists point to that one
      // argument.
      EXPECT_EQ(numero->CheminGenre(), "AGenreRessources");
      // Addresses are compared: the serializer must use the very table of this base, and not
      // merely one of the same type.
      EXPECT_EQ(numero->TableDuGenre(TypeGenreRessource::Groupe), &FEssai.Table<TXiGroupe>());
      EXPECT_EQ(numero->TableDuGenre(TypeGenreRessource::PartieDivision),
                &FEssai.Table<TXiPartieDeClasse>());
      EXPECT_EQ(numero->TableDuGenre(TypeGenreRessource::Classe), &FEssai.Table<TXiClasse>());
    }
}

}  // namespace
}  // namespace calvane
