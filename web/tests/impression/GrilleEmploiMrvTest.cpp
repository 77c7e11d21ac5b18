/*
 * Checks the timetable grids prepared for printing: which courses a grid keeps, where they are
 * placed, and what text, colours and corner boxes their cells receive. The tests create courses
 * and their links in a test base, set FOptions, then drive a grid in a fixed order.
 * InitialiserCours fills TableCours, PositionnerCoursDansGrille assigns the lanes, and
 * CoursSuivant moves to a course before its contents, colours or inserts are asked for.
 * TCoursDansGrilleEmploiParSemaineMrv serves the weekly tests and TCoursDansGrilleEmploiMrv those
 * over a period. FOptions is shared by the helpers, so a change to it affects the grids built
 * afterwards in the same test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <utility>

#include "printing/grille/scolaire/OptionsImprimableEmploiMrv.h"
#include "printing/grille/scolaire/RenduCoursMRV.h"
#include "printing/tests/RapportEssai.h"
#include "schooldata/calendrier/TableMrv_Alternance.h"
#include "schooldata/calendrier/TableMrv_Calendrier.h"
#include "schooldata/calendrier/TableMrv_PeriodeCalendrier.h"
#include "schooldata/calendrier/TableMrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_Partition.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_EtiquetteCours.h"
#include "schooldata/cours/TableMrv_LibelleCours.h"
#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/grille/TableMrv_SequenceHoraire.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/parametres/ParametresLibelle.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/salles/TableMrv_Site.h"
#include "web/impression/GrilleEmploiMrv.h"
#include "web/impression/OptionsGrilleMrvDeBase.h"
#include "web/tests/ical/IcalEssai.h"

namespace calvane {
namespace {

using GIE = TypeGenreRessourceImp;
// A row: course, tranche, place, duration.
using TypeLigne = std::tuple<uint32_t, int32_t, uint32_t, uint32_t>;

// The second base supplies the test school: the base itself, its classes and subject, and the
// helpers that create courses, links, people and holidays. It is constructed before the members
// declared here, so the constructor can already use it.
class GrilleEmploiMrvTest : public testing::Test, public TBaseIcalEssai {
 protected:
  GrilleEmploiMrvTest() {
    FDupont = Professeur("DUPONT", "Jean");
    FMartin = Professeur("MARTIN", "Anne");
    // The common defaults come first because the lines below adjust them. The tests then start
    // from a weekly grid, with groups admitted to a class's grid and five useful days numbered
    // from 0 (Monday).
    InitialiserOptionsGrilleMrvDeBase(FOptions, *FBase);
    FOptions.FEstZAVParSemaine = true;
    FOptions.FFiltreCours |= Filtre(impAvecGroupePourClasse);
    FOptions.FRenduGrille->FJoursUtiles = {0, 1, 2, 3, 4};
  }
  // A course held in weeks 1 to 52 and linked to both Dupont and class A, so that either one's
  // grid shows it. APlace counts through the week, ten places a day: 0 is Monday's first slot and
  // 10 Tuesday's.
  uint32_t CoursDupont(uint32_t APlace, uint32_t ADuree) {
    const uint32_t cours = CoursSemaines(APlace, ADuree, Semaines(1, 52));
    Lien(cours, TypeGenreRessource::Professeur, FDupont);
    Lien(cours, TypeGenreRessource::Classe, FClasseA);
    return cours;
  }
  // Works on a local copy of the row, so the change takes effect in the base only with the final
  // table.Modifier. Grids built earlier in a test should not be expected to follow it.
  void Modifier(uint32_t ACours, auto AChangement) {
    auto& table = TableDeBase<TXiCours>(*FBase);
    TypeCours ligne = table.Donnees(ACours);
    AChangement(ligne);
    table.Modifier(ACours, ligne);
  }
  // The cancellation is a row of its own covering one week. The course keeps its place and state,
  // so its other weeks are unaffected.
  void Annuler(uint32_t ACours, int32_t ASemaine) {
    TypeAnnulationCours annulation;
    annulation.NumeroCours = ACours;
    annulation.GenreCauseAnnulation = cacManuelle;
    annulation.DomaineAnnulation.AjouterSemaine(ASemaine);
    TableDeBase<TXiAnnulationCours>(*FBase).Creer(annulation);
  }
  // A grid of one week for one resource. It has no course rows until the caller runs
  // InitialiserCours.
  TCoursDansGrilleEmploiParSemaineMrv Grille(GIE AGenre, uint32_t ANumero, int32_t ASemaine) {
    TypeRessourceImp ressource;
    ressource.Init(ANumero, AGenre);
    return TCoursDansGrilleEmploiParSemaineMrv(*FBase, ressource, Semaines(ASemaine, ASemaine),
                                               FOptions);
  }
  // Reads the rows straight after InitialiserCours, before any lane is assigned. They are returned
  // in the table's order, so the tests that compare them whole also fix that order: by place
  // within the day.
  std::vector<TypeLigne> Lignes(GIE AGenre, uint32_t ANumero, int32_t ASemaine) {
    TCoursDansGrilleEmploiParSemaineMrv grille = Grille(AGenre, ANumero, ASemaine);
    grille.InitialiserCours(FOptions, false);
    std::vector<TypeLigne> lignes;
    for (int32_t rang = 0; rang < grille.TableCours().Nombre(); ++rang) {
      const TypeCoursImp& ligne = grille.TableCours().Ligne(rang);
      lignes.emplace_back(ligne.NumeroCours, ligne.Tranche, ligne.Place, ligne.Duree);
    }
    return lignes;
  }
  // The lines of the first course of the teacher's or class's week: a piece that continues
  // its kind joins the line before after a comma.
  std::vector<std::string> Contenu(GIE AGenre, uint32_t ANumero) {
    TCoursDansGrilleEmploiParSemaineMrv grille = Grille(AGenre, ANumero, 2);
    grille.InitialiserCours(FOptions, false);
    grille.PositionnerCoursDansGrille(FOptions);
    std::vector<std::string> lignes;
    // The contents belong to the current course, so the grid must first be moved to one. A grid
    // without courses gives an empty list.
    if (!grille.CoursSuivant()) return lignes;
    for (const TypeInfoCours& info : grille.GenererContenu(FOptions)) {
      // With "DUPONT J." already written, the next teacher gives "DUPONT J., MARTIN A.". The test
      // on emptiness lets a continuation that comes first open its own line, as back() may not be
      // called on an empty vector.
      if (info.Position == impPosSuivantDuGenre && !lignes.empty())
        lignes.back() += ", " + info.Texte;
      else
        lignes.push_back(info.Texte);
    }
    return lignes;
  }

  // The parts G1 and Anglais of class A, of two partitions: Léa is in G1 all year and joins
  // the English part on Monday of week 3 (15 September 2014).
  std::pair<uint32_t, uint32_t> PartiesAvecLeaEnAnglaisDesLaSemaine3() {
    auto& partitions = TableDeBase<TXiPartition>(*FBase);
    auto& parties = TableDeBase<TXiPartieDeClasse>(*FBase);
    // Makes a new partition for each part, so G1 and Anglais are not alternatives within one
    // division of the class and one pupil can be in both.
    auto partie = [&](const char* APartition, const char* ANom) {
      TypePartition partition = partitions.NouvelArticle();
      partition.NumeroClasse = FClasseA;
      partition.Nom = APartition;
      TypePartieDeClasse ligne = parties.NouvelArticle();
      ligne.NumeroClasse = FClasseA;
      ligne.NumeroPartition = partitions.Creer(partition);
      ligne.Nom = ANom;
      return parties.Creer(ligne);
    };
    const uint32_t g1 = partie("Demi", "G1");
    const uint32_t anglais = partie("Langues", "Anglais");
    const uint32_t lea = Eleve("PETIT", "Léa");
    Inscrire(lea, TypeGenreRessource::PartieDivision, g1);
    TypeRelationRessourceEleve enAnglais;
    enAnglais.GenreRessource = TypeGenreRessource::PartieDivision;
    enAnglais.NumeroRessource = anglais;
    enAnglais.NumeroEleve = lea;
    // Week 2 begins on 8 September 2014, so from this date the two parts share a pupil in week 3
    // but not in week 2. The callers compare exactly those two weeks.
    enAnglais.DateDebut = EncoderDate(2014, 9, 15);
    TableDeBase<TXiRelationRessourceEleve>(*FBase).Creer(enAnglais);
    return {g1, anglais};
  }

  uint32_t FDupont = 0;
  uint32_t FMartin = 0;
  TOptionsImprimableEmploiMrv FOptions;
};

// Over a period: a course counts once whichever of the grid's resources reaches it, and a
// fortnight course keeps its fortnight unless the grid is one week or one fortnight.
TEST_F(GrilleEmploiMrvTest, APeriodsGridShowsEachCourseOnceWithItsFortnight) {
  FOptions.FEstZAVParSemaine = false;
  const uint32_t hebdomadaire = CoursDupont(0, 1);
  Modifier(hebdomadaire, [](TypeCours& ACours) { ACours.Periode = SemaineAB; });
  const uint32_t semaineA = CoursDupont(2, 1);
  Modifier(semaineA, [](TypeCours& ACours) { ACours.Periode = SemaineA; });
  // A course still to be placed, created only to show that it is absent from the expected lists
  // below.
  const uint32_t aPoser = CoursDupont(4, 1);
  Modifier(aPoser, [](TypeCours& ACours) { ACours.Etat = APoser; });
  TypeRessourceImp professeur;
  professeur.Init(FDupont, GIE::ProfesseurImp);
  TypeRessourceImp classe;
  classe.Init(FClasseA, GIE::ClasseImp);
  // Row: course, frequency, chronological rank.
  auto lignes = [&](const TypeDomaine& ASemaines) {
    // Both the teacher and the class reach the same courses, so a grid that added rows per
    // resource would list each course twice.
    TCoursDansGrilleEmploiMrv grille(*FBase, professeur, ASemaines, FOptions, {professeur, classe},
                                     0);
    grille.InitialiserCours(FOptions, false);
    std::vector<std::tuple<uint32_t, int32_t, uint32_t>> resultat;
    for (int32_t rang = 0; rang < grille.TableCours().Nombre(); ++rang) {
      const TypeCoursImp& ligne = grille.TableCours().Ligne(rang);
      resultat.emplace_back(ligne.NumeroCours, ligne.Frequence, ligne.RangChrono);
    }
    std::sort(resultat.begin(), resultat.end());
    return resultat;
  };
  using TypeAttendu = std::vector<std::tuple<uint32_t, int32_t, uint32_t>>;
  // The rank is the first week of the grid, 3 here and 5 below. The weekly course keeps its weekly
  // frequency, while the fortnight course is marked with the first fortnight.
  EXPECT_EQ(lignes(Semaines(3, 12)),
            (TypeAttendu{{hebdomadaire, KFrequenceHebdomadaire, 3}, {semaineA, KFrequenceQZ1, 3}}));
  // In a grid of a single week the fortnight has nothing left to distinguish, so the same course
  // comes out as weekly. The option for a grid per fortnight, set next, has that effect even over
  // ten weeks.
  EXPECT_EQ(lignes(Semaines(5, 5)), (TypeAttendu{{hebdomadaire, KFrequenceHebdomadaire, 5},
                                                 {semaineA, KFrequenceHebdomadaire, 5}}));
  FOptions.FEstZAVParQuinzaine = true;
  EXPECT_EQ(lignes(Semaines(3, 12)), (TypeAttendu{{hebdomadaire, KFrequenceHebdomadaire, 3},
                                                  {semaineA, KFrequenceHebdomadaire, 3}}));
  // A grid per period shows only the courses whose link meets the period's weeks.
  FOptions.FEstZAVParQuinzaine = false;
  FOptions.FGrilleAImprimer = impUneGrilleParPeriode;
  auto& liens = TableDeBase<TXiRelationCoursRessource>(*FBase);
  // Both links of the course, to the teacher and to the class, are moved to weeks 20 to 30. If one
  // were left on the whole year, the course would still be reached in weeks 3 to 12.
  for (uint32_t relation : liens.ListeNumeros()) {
    TypeRelationCoursRessource ligne = liens.Donnees(relation);
    if (ligne.NumeroCours != semaineA) continue;
    ligne.DomaineRelation = Semaines(20, 30);
    liens.Modifier(relation, ligne);
  }
  EXPECT_EQ(lignes(Semaines(3, 12)), (TypeAttendu{{hebdomadaire, KFrequenceHebdomadaire, 3}}));
}

TEST_F(GrilleEmploiMrvTest, OnlyPlacedCoursesAndNeverAParentAreShown) {
  const uint32_t pose = CoursDupont(0, 1);
  const uint32_t aPoser = CoursDupont(2, 1);
  Modifier(aPoser, [](TypeCours& ACours) { ACours.Etat = APoser; });
  const uint32_t enEchec = CoursDupont(3, 1);
  Modifier(enEchec, [](TypeCours& ACours) { ACours.Etat = EnEchec; });
  const uint32_t pere = CoursDupont(4, 1);
  // The parent course is placed like the first one; only its Parente value keeps it out of the
  // grid.
  Modifier(pere, [](TypeCours& ACours) { ACours.Parente = CoursPere; });
  EXPECT_EQ(Lignes(GIE::ProfesseurImp, FDupont, 2), (std::vector<TypeLigne>{{pose, 0, 0, 1}}));
}

TEST_F(GrilleEmploiMrvTest, ACourseIsCutToThePrintedHours) {
  const uint32_t cours = CoursDupont(10, 3);  // Tuesday, places 0 to 2
  // Hours are counted from 0 within the day. Starting at slot 1 removes the first of the three
  // slots, so the row moves from place 0 to place 1 and its duration falls from 3 to 2. Tranche 1
  // is Tuesday.
  FOptions.FRenduGrille->FHeureDebut = 1;
  EXPECT_EQ(Lignes(GIE::ProfesseurImp, FDupont, 2), (std::vector<TypeLigne>{{cours, 1, 1, 2}}));
  // The end hour is included: with start and end both 1, exactly one slot remains, not none.
  FOptions.FRenduGrille->FHeureFin = 1;
  EXPECT_EQ(Lignes(GIE::ProfesseurImp, FDupont, 2), (std::vector<TypeLigne>{{cours, 1, 1, 1}}));
}

TEST_F(GrilleEmploiMrvTest, AHolidayHidesANormalCourseButNotADutyOrAReplacement) {
  // The three courses are all on Monday, the day of the holiday, and differ only in their status.
  const uint32_t normal = CoursDupont(0, 1);
  const uint32_t permanence = CoursDupont(2, 1);
  Modifier(permanence, [](TypeCours& ACours) { ACours.StatutCours = EnseignementPermanence; });
  const uint32_t remplacement = CoursDupont(3, 1);
  Modifier(remplacement, [](TypeCours& ACours) { ACours.StatutCours = EnseignementRemplacement; });
  // Monday of week 2.
  Ferie(EncoderDate(2014, 9, 8), EncoderDate(2014, 9, 8), "Férié");
  EXPECT_EQ(Lignes(GIE::ProfesseurImp, FDupont, 2),
            (std::vector<TypeLigne>{{permanence, 0, 2, 1}, {remplacement, 0, 3, 1}}));
  // The same three courses a week later: the holiday affects only the weeks it covers, so the
  // ordinary course is back.
  EXPECT_EQ(Lignes(GIE::ProfesseurImp, FDupont, 3).size(), 3u);
  (void)normal;
}

TEST_F(GrilleEmploiMrvTest, ACancelledCourseShowsOnlyWhenAskedAndNotWhereAHeldCourseOverlaps) {
  const uint32_t annule = CoursDupont(0, 3);
  Annuler(annule, 2);
  // Held in the middle slot of the cancelled course, which covers places 0 to 2. It is linked to
  // the teacher alone, which is enough for the two to meet in his grid.
  const uint32_t tenu = CoursSemaines(1, 1, Semaines(1, 52));
  Lien(tenu, TypeGenreRessource::Professeur, FDupont);
  EXPECT_EQ(Lignes(GIE::ProfesseurImp, FDupont, 2), (std::vector<TypeLigne>{{tenu, 0, 1, 1}}));
  FOptions.FAvecCoursAnnules = true;
  // Without the overlap options its parts not taken by its own substitutes show: all of it.
  EXPECT_EQ(Lignes(GIE::ProfesseurImp, FDupont, 2),
            (std::vector<TypeLigne>{{annule, 0, 0, 3}, {tenu, 0, 1, 1}}));
  // Slot 1 is taken out of the cancelled course, which leaves two rows of one slot each, at places
  // 0 and 2.
  FOptions.FSaufRecouvrement = true;
  EXPECT_EQ(Lignes(GIE::ProfesseurImp, FDupont, 2),
            (std::vector<TypeLigne>{{annule, 0, 0, 1}, {annule, 0, 2, 1}, {tenu, 0, 1, 1}}));
  // With this option a partial overlap is enough to drop the whole cancelled course, including the
  // free slots 0 and 2.
  FOptions.FSaufRecouvrementPartiel = true;
  EXPECT_EQ(Lignes(GIE::ProfesseurImp, FDupont, 2), (std::vector<TypeLigne>{{tenu, 0, 1, 1}}));
}

// Léa of class A attends group G1 of its half-class partition, not G2: her week shows the
// class's course and G1's, never G2's.
TEST_F(GrilleEmploiMrvTest, APupilsWeekNeverShowsTheCourseOfAPartSheDoesNotAttend) {
  const uint32_t lea = Eleve("PETIT", "Léa");
  Inscrire(lea, TypeGenreRessource::Classe, FClasseA);
  auto& partitions = TableDeBase<TXiPartition>(*FBase);
  TypePartition partition = partitions.NouvelArticle();
  partition.NumeroClasse = FClasseA;
  partition.Nom = "Demi";
  const uint32_t demi = partitions.Creer(partition);
  auto& parties = TableDeBase<TXiPartieDeClasse>(*FBase);
  // Index 0 is G1, which Léa attends, and index 1 is G2, which she does not. Both belong to the
  // same partition.
  uint32_t groupes[2] = {};
  for (int i = 0; i < 2; ++i) {
    TypePartieDeClasse partie = parties.NouvelArticle();
    partie.NumeroClasse = FClasseA;
    partie.NumeroPartition = demi;
    partie.Nom = i == 0 ? "G1" : "G2";
    groupes[i] = parties.Creer(partie);
  }
  Inscrire(lea, TypeGenreRessource::PartieDivision, groupes[0]);
  const uint32_t classe = CoursDupont(0, 1);
  // This course and the next are linked to a part only, not to the class. Being in the class is
  // therefore not what brings them in; only the link to the part can.
  const uint32_t suivi = CoursSemaines(2, 1, Semaines(1, 52));
  Lien(suivi, TypeGenreRessource::PartieDivision, groupes[0]);
  const uint32_t autre = CoursSemaines(3, 1, Semaines(1, 52));
  Lien(autre, TypeGenreRessource::PartieDivision, groupes[1]);
  std::vector<uint32_t> cours;
  // Only the course numbers matter here. They are sorted because the comparison should not depend
  // on the order of the rows.
  for (const TypeLigne& ligne : Lignes(GIE::EleveImp, lea, 2)) cours.push_back(std::get<0>(ligne));
  std::sort(cours.begin(), cours.end());
  EXPECT_EQ(cours, (std::vector<uint32_t>{classe, suivi})) << "G2's course " << autre;
}

TEST_F(GrilleEmploiMrvTest, ACancelledCourseIsLinkedToItselfSoItsPartsShareALane) {
  const uint32_t annule = CoursDupont(0, 3);
  Annuler(annule, 2);
  const uint32_t tenu = CoursSemaines(1, 1, Semaines(1, 52));
  Lien(tenu, TypeGenreRessource::Professeur, FDupont);
  FOptions.FAvecCoursAnnules = true;
  // Splits the cancelled course into the pieces at places 0 and 2 around the course held at place
  // 1, so several rows carry the same course number.
  FOptions.FSaufRecouvrement = true;
  TCoursDansGrilleEmploiParSemaineMrv grille = Grille(GIE::ProfesseurImp, FDupont, 2);
  grille.InitialiserCours(FOptions, false);
  grille.PositionnerCoursDansGrille(FOptions);
  for (int32_t rang = 0; rang < grille.TableCours().Nombre(); ++rang) {
    const TypeCoursImp& ligne = grille.TableCours().Ligne(rang);
    // The pieces of the cancelled course carry its own number as their link, which ties them
    // together. The held course carries 0, meaning no link.
    EXPECT_EQ(ligne.IdLiaison, ligne.NumeroCours == annule ? annule : 0u);
    EXPECT_EQ(ligne.EstAnnule, ligne.NumeroCours == annule);
  }
}

TEST_F(GrilleEmploiMrvTest, ATeachersOwnNameIsNeverInHisCellsButOthersAre) {
  const uint32_t cours = CoursDupont(0, 1);
  Lien(cours, TypeGenreRessource::Professeur, FMartin);
  // The display choice is a set of bits, one per enumerator. Together these ask for the name, the
  // first name, and the first name reduced to its initial, hence "MARTIN A.".
  FOptions.RenduCoursMrv().FRenduProf = (1u << TRenduCoursMRV::impAffProfNom) |
                                        (1u << TRenduCoursMRV::impAffProfPrenom) |
                                        (1u << TRenduCoursMRV::impAffProfQueInitiale);
  EXPECT_EQ(Contenu(GIE::ProfesseurImp, FDupont),
            (std::vector<std::string>{"Mathématiques", "MARTIN A.", "3A"}));
  // In the class's grid it is the class that is left out: both teachers appear on one line, and
  // "3A" is not written.
  EXPECT_EQ(Contenu(GIE::ClasseImp, FClasseA),
            (std::vector<std::string>{"Mathématiques", "DUPONT J., MARTIN A."}));
}

TEST_F(GrilleEmploiMrvTest, AGroupIsWrittenInBracketsAndAClassGridDoesNotRepeatItsClass) {
  const uint32_t cours = CoursDupont(0, 1);
  auto& groupes = TableDeBase<TXiGroupe>(*FBase);
  TypeGroupe groupe = groupes.NouvelArticle();
  // Both names are set alike, so the expected "[G1]" does not depend on which of them the grid
  // prints.
  groupe.NomZAV = groupe.NomCALVANE = "G1";
  Lien(cours, TypeGenreRessource::Groupe, groupes.Creer(groupe));
  // Here the group has no component rows, so the grid does not know that it contains class A and
  // still names "3A" after it. Compare
  // AGroupHidesItsComponentClassAndSitesAlternationAndLabelFollow.
  EXPECT_EQ(Contenu(GIE::ProfesseurImp, FDupont),
            (std::vector<std::string>{"Mathématiques", "[G1]", "3A"}));
  EXPECT_EQ(Contenu(GIE::ClasseImp, FClasseA),
            (std::vector<std::string>{"Mathématiques", "DUPONT", "[G1]"}));
}

TEST_F(GrilleEmploiMrvTest, AWeightingOfOneShowsNothingAndAnyOtherItsFraction) {
  const uint32_t cours = CoursDupont(0, 1);
  FOptions.RenduCoursMrv().FPonderation.Actif = true;
  auto& ponderations = TableDeBase<TXiPonderation>(*FBase);
  // A null Texte means that no fraction is expected.
  struct Cas {
    double Numerateur, Denominateur;
    const char* Texte;
  };
  // 2/2 equals one and is not printed. 1/0 has no value and must not be printed either. 1.5/4
  // shows that a decimal numerator is kept while the whole denominator gets no decimals.
  for (const Cas& cas :
       {Cas{2, 2, nullptr}, Cas{1, 2, "1/2"}, Cas{1.5, 4, "1.5/4"}, Cas{1, 0, nullptr}}) {
    TypePonderation ponderation;
    ponderation.Numerateur = cas.Numerateur;
    ponderation.Denominateur = cas.Denominateur;
    const uint32_t numero = ponderations.Creer(ponderation);
    Modifier(cours, [&](TypeCours& ACours) { ACours.NumeroPonderation = numero; });
    const std::vector<std::string> lignes = Contenu(GIE::ProfesseurImp, FDupont);
    // The weighting is the last line of the cell when there is one. When nothing is printed for
    // it, the last line is the class, "3A".
    EXPECT_EQ(lignes.back(), cas.Texte ? cas.Texte : "3A")
        << cas.Numerateur << "/" << cas.Denominateur;
  }
}

TEST_F(GrilleEmploiMrvTest, AnEmptyCodeWithTheCodeAskedGivesTheLabel) {
  const uint32_t cours = CoursDupont(0, 1);
  auto& matieres = TableDeBase<TXiMatiere>(*FBase);
  // Only the label is filled in. The code keeps the value NouvelArticle gives it, which is the
  // empty code the test is about.
  TypeMatiere matiere = matieres.NouvelArticle();
  matiere.Libelle = "Sciences";
  const uint32_t sciences = matieres.Creer(matiere);
  Modifier(cours, [&](TypeCours& ACours) { ACours.NumeroMatiere = sciences; });
  FOptions.RenduCoursMrv().FRenduMatiere = 1u << TRenduCoursMRV::impAffCode;
  // The subject is the first line of the cell; at() makes the test fail with an exception rather
  // than read past the end if the cell is empty.
  EXPECT_EQ(Contenu(GIE::ProfesseurImp, FDupont).at(0), "Sciences");
}

TEST_F(GrilleEmploiMrvTest, CellColoursFollowTheSubjectOrNone) {
  CoursDupont(0, 1);
  auto& matieres = TableDeBase<TXiMatiere>(*FBase);
  TypeMatiere maths = matieres.Donnees(FMaths);
  maths.CouleurMatiere = 0x800000;
  matieres.Modifier(FMaths, maths);
  struct Cas {
    TypeCouleurCoursImp Couleur;
    TColor Fond, Texte;
  };
  // A coloured background is paired with white text here, and coloured text with a white
  // background. Without colours the subject's own is ignored, although it is set.
  for (const Cas& cas :
       {Cas{impCouleurSans, clWhite, clBlack}, Cas{impCouleurFondMatiere, 0x800000, clWhite},
        Cas{impCouleurTexteMatiere, clWhite, 0x800000}}) {
    FOptions.FCouleurCours = cas.Couleur;
    TCoursDansGrilleEmploiParSemaineMrv grille = Grille(GIE::ProfesseurImp, FDupont, 2);
    grille.InitialiserCours(FOptions, false);
    grille.PositionnerCoursDansGrille(FOptions);
    // GetCouleursCoursCourant works on the current course, so the test stops here if there is
    // none.
    ASSERT_TRUE(grille.CoursSuivant());
    TColor fond = 0, texte = 0;
    grille.GetCouleursCoursCourant(FOptions, fond, texte);
    EXPECT_EQ(fond, cas.Fond) << cas.Couleur;
    EXPECT_EQ(texte, cas.Texte) << cas.Couleur;
  }
}

TEST_F(GrilleEmploiMrvTest, ALongLabelOfACancelledCourseTakesTheLinesItsCellAllows) {
  const uint32_t cours = CoursDupont(0, 4);
  auto& etiquettes = TableDeBase<TXiEtiquetteCours>(*FBase);
  TypeEtiquetteCours etiquette;
  // The origin is what makes this label the one written on cancelled courses. Its texts are stored
  // per kind of resource, and the entry filled in is the teacher's because the grid printed below
  // is a teacher's.
  etiquette.OrigineCreation = OCEC_Pre_Annule;
  etiquette.Libelles[TypeGenreRessource::Professeur] = "Cours annulé pour sortie scolaire";
  etiquettes.Creer(etiquette);
  Annuler(cours, 2);
  FOptions.FAvecCoursAnnules = true;
  // With the wanted and the smallest size equal, the font cannot shrink to make the label fit. The
  // label then has to wrap or be cut, which is what the test measures.
  FOptions.FPoliceHoraires.FTailleSouhaitee = 8;
  FOptions.FPoliceHoraires.FTailleMin = 8;
  // Draws the label of the week's first course in the given cell and returns the lines of text
  // written, in drawing order.
  auto textes = [&](const TRect& ACellule) {
    TCoursDansGrilleEmploiParSemaineMrv grille = Grille(GIE::ProfesseurImp, FDupont, 2);
    grille.InitialiserCours(FOptions, false);
    grille.PositionnerCoursDansGrille(FOptions);
    EXPECT_TRUE(grille.CoursSuivant());
    auto journal = std::make_shared<essai::TypeJournal>();
    essai::TCanvasEssai canvas(journal);
    TypeTaillesInsertsImp inserts{};
    grille.EcrireInsertSpecifiqueCoursCourant(canvas, ACellule, FOptions, inserts);
    std::vector<std::string> lignes;
    for (const std::string& ligne : *journal)
      if (ligne.starts_with("Texte ")) lignes.push_back(ligne.substr(ligne.find(' ', 6) + 1));
    // The course is written below the label.
    EXPECT_EQ(inserts[impHautDroite].cx, ACellule.Width());
    EXPECT_GT(inserts[impHautDroite].cy, 0);
    return lignes;
  };
  const int32_t hauteur = FOptions.FPoliceHoraires.TailleSouhaiteeEnPixels();
  // A cell of four lines' height for a four-slot course: one line a slot, the label cut.
  const std::vector<std::string> une = textes(TRect{0, 0, 30 * hauteur / 2, 4 * hauteur + 24});
  ASSERT_EQ(une.size(), 1u);
  // Twice as tall, each slot holds two lines: the label runs on to the second.
  const std::vector<std::string> deux = textes(TRect{0, 0, 30 * hauteur / 2, 8 * hauteur + 48});
  ASSERT_EQ(deux.size(), 2u);
  // Joined by a space, the two lines give back the complete label: the break falls between two
  // words and nothing is lost.
  EXPECT_EQ(deux[0] + " " + deux[1], "Cours annulé pour sortie scolaire");
}

TEST_F(GrilleEmploiMrvTest, HourLabelsArePrintedAsMarkedWithoutTheirLeadingZero) {
  auto& horaires = TableDeBase<TXiLibelleHoraire>(*FBase);
  // Sets the printing mark on the start or the end of one slot of the day. Each slot has a row for
  // either position, so the two are marked separately.
  auto marquer = [&](uint32_t APlace, TypePositionPlage APosition) {
    const uint32_t ligne = horaires.ArticleDePlace(APlace, APosition);
    TypeLibelleHoraire libelle = horaires.Donnees(ligne);
    libelle.AffichageImpression = true;
    horaires.Modifier(ligne, libelle);
  };
  // Built before any label is marked, yet its later answers follow the marks and the changed hour.
  // It reads the table at each call rather than when it is constructed.
  TCoordsUtilesEmploiMrv coords(*FBase, Semaines(2, 2), 0);
  // Unmarked labels print only when forced.
  EXPECT_EQ(coords.GetLibelleHoraire(false, 0, false), "");
  EXPECT_EQ(coords.GetLibelleHoraire(false, 0, true), "8h30");
  // The first argument chooses the end of the slot (true) or its start (false), the second is the
  // place, and the third forces the label to print without its mark.
  EXPECT_EQ(coords.GetLibelleHoraire(true, 1, true), "10h00");
  marquer(0, TypePositionPlage::H_Debut);
  marquer(0, TypePositionPlage::H_Fin);
  marquer(9, TypePositionPlage::H_Fin);
  EXPECT_EQ(coords.GetLibelleHoraire(false, 0, false), "8h30");
  // Slot 0 ends at 8h55 and slot 1 starts at 9h00: a break, both times are printed.
  EXPECT_EQ(coords.GetLibelleHoraire(true, 0, false), "8h55");
  // Moving the end of slot 0 to 9h00 makes it equal to the start of slot 1. The end is then left
  // blank although it is marked, and only a forced call still returns it.
  Horaire(0, TypePositionPlage::H_Fin, 9, 0);
  EXPECT_EQ(coords.GetLibelleHoraire(true, 0, false), "");
  EXPECT_EQ(coords.GetLibelleHoraire(true, 0, true), "9h00");
  // The day's last end has no next start to merge with.
  EXPECT_EQ(coords.GetLibelleHoraire(true, 9, false), "0h00");
  // A week place is taken within its day.
  EXPECT_EQ(coords.GetLibelleHoraire(false, 10, true), "8h30");
}

TEST_F(GrilleEmploiMrvTest, ASequenceCodeIsPrintedOnlyWhenMarked) {
  auto& sequences = TableDeBase<TXiSequenceHoraire>(*FBase);
  // The two rows differ in their slot, their code and the last flag. That flag is the one that
  // decides printing: M1 has it off and gives an empty text.
  sequences.Creer(TypeSequenceHoraire{0, 0, "M1", true, false});
  sequences.Creer(TypeSequenceHoraire{0, 1, "M2", true, true});
  TCoordsUtilesEmploiMrv coords(*FBase, Semaines(2, 2), 0);
  EXPECT_EQ(coords.TexteSequence(0), "");
  EXPECT_EQ(coords.TexteSequence(1), "M2");
  // Tuesday's second slot.
  EXPECT_EQ(coords.TexteSequence(11), "M2");
  // A slot that has no sequence row gives an empty text, not an error.
  EXPECT_EQ(coords.TexteSequence(5), "");
}

TEST_F(GrilleEmploiMrvTest, CellColoursFollowTheClassesTheSiteOrOnePlainColour) {
  const uint32_t cours = CoursDupont(0, 1);
  auto& classes = TableDeBase<TXiClasse>(*FBase);
  auto colorier = [&](uint32_t AClasse, TColor ACouleur) {
    TypeClasse classe = classes.Donnees(AClasse);
    classe.Couleur = ACouleur;
    classes.Modifier(AClasse, classe);
  };
  colorier(FClasseA, 0x800000);
  colorier(FClasseB, 0x008000);
  auto& sites = TableDeBase<TXiSite>(*FBase);
  const uint32_t annexe = sites.Creer(TypeSite{0, OCS_Utilisateur, "Annexe", 0x000080});
  auto& salles = TableDeBase<TXiSalle>(*FBase);
  TypeSalle salle = salles.NouvelArticle();
  salle.Nom = "B12";
  // The site is attached to the room and not to the course. It plays no part until the room is
  // linked to the course further down.
  salle.NumeroSite = annexe;
  const uint32_t b12 = salles.Creer(salle);
  FOptions.FRenduGrille->FCouleurCoursUni = 0x404040;
  // Builds a new grid at each call, so it sees the links added to the course between two checks.
  // It returns the background first, then the text.
  auto couleurs = [&](TypeCouleurCoursImp AMode) {
    FOptions.FCouleurCours = AMode;
    TCoursDansGrilleEmploiParSemaineMrv grille = Grille(GIE::ProfesseurImp, FDupont, 2);
    grille.InitialiserCours(FOptions, false);
    grille.PositionnerCoursDansGrille(FOptions);
    EXPECT_TRUE(grille.CoursSuivant());
    TColor fond = 0, texte = 0;
    grille.GetCouleursCoursCourant(FOptions, fond, texte);
    return std::pair<TColor, TColor>(fond, texte);
  };
  using P = std::pair<TColor, TColor>;
  EXPECT_EQ(couleurs(impCouleurFondClasse), P(0x800000, clWhite));
  EXPECT_EQ(couleurs(impCouleurTexteClasse), P(clWhite, 0x800000));
  // The plain colour comes from the grid's rendering options, whatever the colours of the course's
  // class.
  EXPECT_EQ(couleurs(impCouleurFondUni), P(0x404040, clWhite));
  // No site anywhere: a white cell, and black rather than white text.
  EXPECT_EQ(couleurs(impCouleurFondSite), P(clWhite, clBlack));
  EXPECT_EQ(couleurs(impCouleurTexteSite), P(clWhite, clBlack));
  // The room's site decides when the course names none.
  Lien(cours, TypeGenreRessource::Salle, b12);
  EXPECT_EQ(couleurs(impCouleurFondSite), P(0x000080, clWhite));
  EXPECT_EQ(couleurs(impCouleurTexteSite), P(clWhite, 0x000080));
  // Two classes of different colours share none.
  Lien(cours, TypeGenreRessource::Classe, FClasseB);
  EXPECT_EQ(couleurs(impCouleurFondClasse).first, kCouleurClasseParDefaut);
}

TEST_F(GrilleEmploiMrvTest, AGroupHidesItsComponentClassAndSitesAlternationAndLabelFollow) {
  const uint32_t cours = CoursDupont(0, 1);
  auto& groupes = TableDeBase<TXiGroupe>(*FBase);
  TypeGroupe groupe = groupes.NouvelArticle();
  groupe.NomZAV = groupe.NomCALVANE = "G1";
  const uint32_t g1 = groupes.Creer(groupe);
  Lien(cours, TypeGenreRessource::Groupe, g1);
  // Declares class A a component of the group. That is enough to remove "3A" from the cell, since
  // the group already stands for it, although the course is still linked to the class.
  TableDeBase<TXiRelationGroupeComposante>(*FBase).Creer(
      TypeRelationGroupeComposante{0, g1, FClasseA, TypeGenreRessource::Classe});
  EXPECT_EQ(Contenu(GIE::ProfesseurImp, FDupont),
            (std::vector<std::string>{"Mathématiques", "[G1]"}));

  auto& sites = TableDeBase<TXiSite>(*FBase);
  const uint32_t principal = sites.Creer(TypeSite{0, OCS_Pre_Principal, "Lycée", 0});
  // Marks the site as the school's main one, which is what FAvecSiteTous tests at the end.
  sites.SetSitePrincipal(principal);
  auto& alternances = TableDeBase<TXiAlternance>(*FBase);
  // The 18 is printed as the numerator of "Q1 (18/...)".
  TypeAlternance q1{0, OCA_Utilisateur, "Q1", 18, {}, Semaines(1, 52)};
  const uint32_t alternance = alternances.Creer(q1);
  auto& libelles = TableDeBase<TXiLibelleCours>(*FBase);
  const uint32_t tp = libelles.Creer(TypeLibelleCours{0, OCLC_Utilisateur, "TP"});
  Modifier(cours, [&](TypeCours& ACours) {
    ACours.NumeroSite = principal;
    ACours.NumeroAlternance = alternance;
    ACours.NumeroLibelle = tp;
  });
  TRenduCoursMRV& rendu = FOptions.RenduCoursMrv();
  // The three items have their own switches. When present they are written after the classes in a
  // fixed order: site, alternation, label.
  rendu.FSite.Actif = rendu.FAlternance.Actif = rendu.FLibelleCours.Actif = true;
  // The denominator is the number of weeks in the school year, read from the parameters so that
  // the expected text follows whatever year the test base uses.
  const std::string semaines =
      std::to_string(ParametresDeBase<TParametresAnnee>(*FBase).GetNombreSemaines());
  EXPECT_EQ(Contenu(GIE::ProfesseurImp, FDupont),
            (std::vector<std::string>{"Mathématiques", "[G1]", "Lycée", "Q1 (18/" + semaines + ")",
                                      "TP"}));
  // The school's own site is left out unless every site is asked.
  rendu.FAvecSiteTous = false;
  EXPECT_EQ(Contenu(GIE::ProfesseurImp, FDupont),
            (std::vector<std::string>{"Mathématiques", "[G1]", "Q1 (18/" + semaines + ")", "TP"}));
}

TEST_F(GrilleEmploiMrvTest, AClassGridNamesItsOwnPartsAndTheOtherClassesWhenAsked) {
  const uint32_t cours = CoursDupont(0, 1);
  Lien(cours, TypeGenreRessource::Classe, FClasseB);
  auto& parties = TableDeBase<TXiPartieDeClasse>(*FBase);
  // Creates a part of the given class and links the course to it at once. The course ends up
  // linked to two classes and one part of each.
  auto partie = [&](uint32_t AClasse, const char* ANom) {
    TypePartieDeClasse ligne = parties.NouvelArticle();
    ligne.Nom = ANom;
    ligne.NumeroClasse = AClasse;
    const uint32_t numero = parties.Creer(ligne);
    Lien(cours, TypeGenreRessource::PartieDivision, numero);
  };
  partie(FClasseA, "Latin");
  partie(FClasseB, "Grec");
  TRenduCoursMRV& rendu = FOptions.RenduCoursMrv();
  // The timetable's own part display names no part.
  EXPECT_EQ(Contenu(GIE::ClasseImp, FClasseA),
            (std::vector<std::string>{"Mathématiques", "DUPONT"}));
  // The assignment replaces the whole set of bits, so part names are the only thing asked for. The
  // part of class A appears; "Grec" does not, because it belongs to the other class.
  rendu.FRenduClasseGroupePartie = 1u << TRenduCoursMRV::impAffUniquementNomPartie;
  EXPECT_EQ(Contenu(GIE::ClasseImp, FClasseA),
            (std::vector<std::string>{"Mathématiques", "DUPONT", "Latin"}));
  // The other class is now named, by its own name "3B" and not by its part.
  rendu.FAutresClassesGroupes.Actif = true;
  EXPECT_EQ(Contenu(GIE::ClasseImp, FClasseA),
            (std::vector<std::string>{"Mathématiques", "DUPONT", "Latin", "3B"}));
}

// Overlapping courses of a class's parts take their lanes in the parts' display order
// (partition, then name), whichever course was made first; over a period as week by week.
TEST_F(GrilleEmploiMrvTest, OverlappingCoursesOfClassPartsTakeLanesInThePartsOrder) {
  auto& partitions = TableDeBase<TXiPartition>(*FBase);
  // Creates a partition of class A. The names matter, as they decide the order of the lanes:
  // Langues comes before Sport.
  auto partition = [&](const char* ANom) {
    TypePartition ligne = partitions.NouvelArticle();
    ligne.Nom = ANom;
    ligne.NumeroClasse = FClasseA;
    return partitions.Creer(ligne);
  };
  const uint32_t langues = partition("Langues");
  const uint32_t sport = partition("Sport");
  auto& parties = TableDeBase<TXiPartieDeClasse>(*FBase);
  auto partie = [&](uint32_t APartition, const char* ANom) {
    TypePartieDeClasse ligne = parties.NouvelArticle();
    ligne.Nom = ANom;
    ligne.NumeroClasse = FClasseA;
    ligne.NumeroPartition = APartition;
    return parties.Creer(ligne);
  };
  // Made in the reverse of their order.
  const uint32_t natation = partie(sport, "Natation");
  const uint32_t grec = partie(langues, "Grec");
  const uint32_t allemand = partie(langues, "Allemand");
  // Every course has the same place, duration and weeks, so the three overlap completely and each
  // needs a lane of its own.
  auto coursDe = [&](uint32_t APartie) {
    const uint32_t cours = CoursSemaines(0, 2, Semaines(1, 52));
    Lien(cours, TypeGenreRessource::Professeur, FDupont);
    Lien(cours, TypeGenreRessource::PartieDivision, APartie);
    return cours;
  };
  const uint32_t coursNatation = coursDe(natation);
  const uint32_t coursGrec = coursDe(grec);
  const uint32_t coursAllemand = coursDe(allemand);
  // The parts are given to the grid in the order of creation too, so neither the row numbers nor
  // this list can produce the expected order by chance.
  std::vector<TypeRessourceImp> ressources(4);
  ressources[0].Init(FClasseA, GIE::ClasseImp);
  ressources[1].Init(natation, GIE::PartieImp);
  ressources[2].Init(grec, GIE::PartieImp);
  ressources[3].Init(allemand, GIE::PartieImp);
  // Course, its rank among the parts, its lane.
  using TypeRang = std::tuple<uint32_t, uint32_t, uint32_t>;
  // Takes the general grid type by reference, so that the weekly and the period grid go through
  // the same steps. The result is sorted by course number to compare it without regard to the
  // table's order.
  auto rangs = [&](TCoursDansGrilleEmploiMrv& AGrille) {
    AGrille.InitialiserCours(FOptions, false);
    AGrille.PositionnerCoursDansGrille(FOptions);
    std::vector<TypeRang> resultat;
    for (int32_t rang = 0; rang < AGrille.TableCours().Nombre(); ++rang) {
      const TypeCoursImp& ligne = AGrille.TableCours().Ligne(rang);
      resultat.emplace_back(ligne.NumeroCours, ligne.RangAlpha, ligne.NumeroCouloir);
    }
    std::sort(resultat.begin(), resultat.end());
    return resultat;
  };
  // The order is Allemand, Grec (both in Langues), then Natation (in Sport), giving ranks 0, 1 and
  // 2. Lanes are numbered from 1, so each is the rank plus one.
  const std::vector<TypeRang> attendu = {
      {coursNatation, 2, 3}, {coursGrec, 1, 2}, {coursAllemand, 0, 1}};
  TCoursDansGrilleEmploiParSemaineMrv parSemaine(*FBase, ressources[0], Semaines(2, 2), FOptions,
                                                 ressources);
  EXPECT_EQ(rangs(parSemaine), attendu);
  FOptions.FEstZAVParSemaine = false;
  TCoursDansGrilleEmploiMrv surPeriode(*FBase, ressources[0], Semaines(2, 5), FOptions, ressources);
  EXPECT_EQ(rangs(surPeriode), attendu);
  // A teacher's grid reaches the same courses through no part: they keep their making order.
  FOptions.FEstZAVParSemaine = true;
  TypeRessourceImp professeur;
  professeur.Init(FDupont, GIE::ProfesseurImp);
  TCoursDansGrilleEmploiParSemaineMrv duProfesseur(*FBase, professeur, Semaines(2, 2), FOptions,
                                                   {professeur});
  // No part was given to this grid, so the rank is 0 for all three courses and no longer separates
  // them; lanes 1, 2 and 3 follow the course numbers.
  EXPECT_EQ(
      rangs(duProfesseur),
      (std::vector<TypeRang>{{coursNatation, 0, 1}, {coursGrec, 0, 2}, {coursAllemand, 0, 3}}));
}

// In a class part's weekly grid another part's courses come only in the weeks the two parts
// share a pupil.
TEST_F(GrilleEmploiMrvTest, AnotherPartsCoursesComeOnlyInTheWeeksItIsLinked) {
  const auto parties = PartiesAvecLeaEnAnglaisDesLaSemaine3();
  const uint32_t g1 = parties.first, anglais = parties.second;
  // Both courses are held all year, so any difference between two weeks comes from the pupils the
  // parts share, not from the courses.
  const uint32_t duGroupe = CoursSemaines(0, 1, Semaines(1, 52));
  Lien(duGroupe, TypeGenreRessource::PartieDivision, g1);
  const uint32_t dAnglais = CoursSemaines(2, 1, Semaines(1, 52));
  Lien(dAnglais, TypeGenreRessource::PartieDivision, anglais);
  // With this filter a part's grid checks, for each week, whether another part is linked to it
  // before taking that part's courses.
  FOptions.FFiltreCours |= Filtre(impAvecPartiePourPartie);
  TypeRessourceImp ressource;
  ressource.Init(g1, GIE::PartieImp);
  TypeRessourceImp autre;
  autre.Init(anglais, GIE::PartieImp);
  auto coursDeSemaine = [&](int32_t ASemaine) {
    // Both parts are handed to the grid in each call. Being in the list is not sufficient while
    // the filter is on.
    TCoursDansGrilleEmploiParSemaineMrv grille(*FBase, ressource, Semaines(ASemaine, ASemaine),
                                               FOptions, {ressource, autre});
    grille.InitialiserCours(FOptions, false);
    std::vector<uint32_t> cours;
    for (int32_t rang = 0; rang < grille.TableCours().Nombre(); ++rang)
      cours.push_back(grille.TableCours().Ligne(rang).NumeroCours);
    std::sort(cours.begin(), cours.end());
    return cours;
  };
  // In week 2 Léa has not yet joined the English part, so the two parts have no pupil in common.
  EXPECT_EQ(coursDeSemaine(2), std::vector<uint32_t>{duGroupe});
  EXPECT_EQ(coursDeSemaine(3), (std::vector<uint32_t>{duGroupe, dAnglais}));
  // Without the filter the grid takes every part it was given.
  FOptions.FFiltreCours &= ~Filtre(impAvecPartiePourPartie);
  // The same week 2 now includes the English course, which shows that the filter alone had kept it
  // out.
  EXPECT_EQ(coursDeSemaine(2), (std::vector<uint32_t>{duGroupe, dAnglais}));
}

TEST_F(GrilleEmploiMrvTest, APartsWeekNamesTheOtherPartsWhosePupilsMeetItsThatWeek) {
  const auto parties = PartiesAvecLeaEnAnglaisDesLaSemaine3();
  const uint32_t g1 = parties.first, anglais = parties.second;
  const uint32_t cours = CoursSemaines(0, 1, Semaines(1, 52));
  // The course is linked to both parts for the whole year, so it is in G1's grid every week. Only
  // the names written in its cell change.
  Lien(cours, TypeGenreRessource::PartieDivision, g1);
  Lien(cours, TypeGenreRessource::PartieDivision, anglais);
  FOptions.RenduCoursMrv().FRenduClasseGroupePartie = 1u
                                                      << TRenduCoursMRV::impAffUniquementNomPartie;
  auto parts = [&](int32_t ASemaine) {
    TCoursDansGrilleEmploiParSemaineMrv grille = Grille(GIE::PartieImp, g1, ASemaine);
    grille.InitialiserCours(FOptions, false);
    grille.PositionnerCoursDansGrille(FOptions);
    std::vector<std::string> noms;
    if (!grille.CoursSuivant()) return noms;
    for (const TypeInfoCours& info : grille.GenererContenu(FOptions))
      if (info.Texte == "G1" || info.Texte == "Anglais") noms.push_back(info.Texte);
    return noms;
  };
  EXPECT_EQ(parts(2), std::vector<std::string>{"G1"});
  EXPECT_EQ(parts(3), (std::vector<std::string>{"G1", "Anglais"}));
}

// The corner boxes a period's grid writes on the current course: (corner, text) as drawn.
std::vector<std::pair<TypePositionInsert, std::string>> InsertsDePeriode(
    TBaseXiMrv& ABase, const TOptionsImprimableEmploiMrv& AOptions, uint32_t AProfesseur,
    const TypeDomaine& ASemaines, const TRect& ACellule) {
  // Runs the full sequence on a period grid for one teacher and returns what was written on the
  // first course. A grid without courses gives an empty list.
  TypeRessourceImp professeur;
  professeur.Init(AProfesseur, GIE::ProfesseurImp);
  TCoursDansGrilleEmploiMrv grille(ABase, professeur, ASemaines, AOptions, {professeur}, 0);
  grille.InitialiserCours(AOptions, false);
  grille.PositionnerCoursDansGrille(AOptions);
  std::vector<std::pair<TypePositionInsert, std::string>> ecrits;
  if (!grille.CoursSuivant()) return ecrits;
  auto journal = std::make_shared<essai::TypeJournal>();
  essai::TCanvasEssai canvas(journal);
  TypeTaillesInsertsImp inserts{};
  grille.EcrireInsertSpecifiqueCoursCourant(canvas, ACellule, AOptions, inserts);
  std::vector<std::string> textes;
  for (const std::string& ligne : *journal)
    if (ligne.starts_with("Texte ")) textes.push_back(ligne.substr(ligne.find(' ', 6) + 1));
  size_t rang = 0;
  // The journal tells the texts but not their corners, and the returned sizes tell the corners but
  // not the texts. They are paired in this order, one text for each corner with a width: a single
  // text with only the top right used gives one pair for the top right. A used corner without a
  // text gives "?".
  for (TypePositionInsert coin : {impHautGauche, impHautDroite, impBasGauche, impBasDroite})
    if (inserts[coin].cx > 0)
      ecrits.emplace_back(coin, rang < textes.size() ? textes[rang++] : std::string("?"));
  // Texts left over would mean that a corner wrote more than one, which would make the pairing
  // above wrong.
  EXPECT_EQ(rang, textes.size());
  return ecrits;
}

using TypeInserts = std::vector<std::pair<TypePositionInsert, std::string>>;

TEST_F(GrilleEmploiMrvTest, AFortnightCourseOfAPeriodsGridTellsItsFortnightBottomRight) {
  FOptions.FEstZAVParSemaine = false;
  auto& libelles = ParametresDeBase<TParametresLibelle>(*FBase);
  // Own labels for the two fortnights, so that the expected texts do not depend on the default
  // ones.
  libelles.SetLibelleSemaineA("Sem. A");
  libelles.SetLibelleSemaineB("Sem. B");
  const uint32_t cours = CoursDupont(0, 2);
  const TRect cellule{0, 0, 400, 200};
  struct Cas {
    TypeGenrePeriode Periode;
    int32_t Semaines;
    bool ParQuinzaine, Preciser;
    TypeInserts Attendu;
  };
  // The first two cases print the label of the course's fortnight. The others each remove one
  // condition: a course held in both fortnights, a grid per fortnight, a grid of a single week,
  // and the option switched off.
  for (const Cas& cas : {Cas{SemaineA, 36, false, true, {{impBasDroite, "Sem. A"}}},
                         Cas{SemaineB, 36, false, true, {{impBasDroite, "Sem. B"}}},
                         Cas{SemaineAB, 36, false, true, {}}, Cas{SemaineA, 36, true, true, {}},
                         Cas{SemaineA, 1, false, true, {}}, Cas{SemaineA, 36, false, false, {}}}) {
    // The same course is reused, so each case must set both the period and the two options, or it
    // would inherit those of the case before.
    Modifier(cours, [&](TypeCours& ACours) { ACours.Periode = cas.Periode; });
    FOptions.FEstZAVParQuinzaine = cas.ParQuinzaine;
    FOptions.FPreciserLaQuinzaine = cas.Preciser;
    EXPECT_EQ(InsertsDePeriode(*FBase, FOptions, FDupont, Semaines(1, cas.Semaines), cellule),
              cas.Attendu)
        << cas.Periode << " " << cas.Semaines << " " << cas.ParQuinzaine << " " << cas.Preciser;
  }
}

TEST_F(GrilleEmploiMrvTest, ACourseTaughtInPartOfAPeriodsGridNamesItsCalendarPeriodsTopRight) {
  FOptions.FEstZAVParSemaine = false;
  // Switches off the fortnight label so that the bottom right corner stays empty and the period
  // names are the only text expected.
  FOptions.FPreciserLaQuinzaine = false;
  TypeCalendrier calendrier;
  calendrier.Libelle = "Trimestres";
  calendrier.Rang = 1;
  const uint32_t trimestres = TableDeBase<TXiCalendrier>(*FBase).Creer(calendrier);
  auto& periodes = TableDeBase<TXiPeriodeCalendrier>(*FBase);
  auto& relations = TableDeBase<TXiRelationAlternancePeriodeCalendrierCalendrier>(*FBase);
  // Creates a period and the relation that attaches it to the calendar. The relation is a separate
  // row, and the period itself does not name its calendar.
  auto periode = [&](const char* ALibelle, const char* AAbreviation, const TypeDomaine& ASemaines) {
    TypePeriodeCalendrier ligne = periodes.NouvelArticle();
    ligne.Libelle = ALibelle;
    ligne.Abreviation = AAbreviation;
    ligne.DomainePeriode = ASemaines;
    const uint32_t numero = periodes.Creer(ligne);
    TypeRelationAlternancePeriodeCalendrierCalendrier relation = relations.NouvelArticle();
    relation.NumeroPeriodeCalendrier = numero;
    relation.NumeroCalendrier = trimestres;
    relations.Creer(relation);
  };
  // Three periods of twelve weeks that follow one another without a gap and cover weeks 1 to 36,
  // the length of the widest grid tested.
  periode("Trimestre 1", "T1", Semaines(1, 12));
  periode("Trimestre 2", "T2", Semaines(13, 24));
  periode("Trimestre 3", "T3", Semaines(25, 36));
  const uint32_t cours = CoursDupont(0, 2);
  // Sets the calendar along with the weeks, since the course's calendar determines which periods
  // can be named. The actual and the potential weeks are kept equal.
  auto enseigne = [&](const TypeDomaine& ASemaines) {
    Modifier(cours, [&](TypeCours& ACours) {
      ACours.Periode = SemaineAB;
      ACours.NumeroCalendrier = trimestres;
      ACours.DomaineCours = ASemaines;
      ACours.DomainePotentiel = ASemaines;
    });
  };
  const TRect large{0, 0, 600, 200};
  // Weeks 1 to 24 are exactly the first two periods of a 36-week grid, so both are named,
  // separated by a space.
  enseigne(Semaines(1, 24));
  EXPECT_EQ(InsertsDePeriode(*FBase, FOptions, FDupont, Semaines(1, 36), large),
            (TypeInserts{{impHautDroite, "Trimestre 1 Trimestre 2"}}));
  // Too wide for the cell: the abbreviations.
  EXPECT_EQ(InsertsDePeriode(*FBase, FOptions, FDupont, Semaines(1, 36), TRect{0, 0, 60, 200}),
            (TypeInserts{{impHautDroite, "T1 T2"}}));
  // Taught over the whole grid: nothing to tell.
  EXPECT_EQ(InsertsDePeriode(*FBase, FOptions, FDupont, Semaines(1, 12), large), TypeInserts{});
  // The same grid and cell that printed two period names above now print none, so the option
  // overrides the comparison of weeks.
  FOptions.FAucunePrecisionPeriode = true;
  EXPECT_EQ(InsertsDePeriode(*FBase, FOptions, FDupont, Semaines(1, 36), large), TypeInserts{});
}

}  // namespace
}  // namespace calvane
