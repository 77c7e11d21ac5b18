/*
 * Puts questions to TRequetesPrevisionnels that span several forecast tables: splitting a duration
 * into courses, weighing a course, proposing a colour, adding up headcounts, and relating
 * teachers, classes, levels and alignments. Rows are written without the tables' checks, so a test
 * can leave out rows it does not need, or write loops and references to absent rows. The helpers
 * chain the rows the questions travel through, from a class to its service, the aligned subject
 * and the alignment. Each test then compares the answers with figures that can be worked out from
 * the rows it wrote.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/niveaux/TableMrv_MEF.h"
#include "schooldata/niveaux/TableMrv_RelationMatiereMEF.h"
#include "schooldata/previsionnel/Requetes_Previsionnels.h"
#include "schooldata/previsionnel/TableMrv_AlignementMatierePrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_AlignementPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_ClassePrev.h"
#include "schooldata/previsionnel/TableMrv_ProfesseurPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_RelationClassePrevMEF.h"
#include "schooldata/previsionnel/TableMrv_RelationProfesseurPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_RelationServicePrevisionnelMatiereMEF.h"
#include "schooldata/previsionnel/TableMrv_RelationStructureMatiereMEF.h"
#include "schooldata/previsionnel/TableMrv_RelationStructureServiceClassePrev.h"
#include "schooldata/previsionnel/TableMrv_StructureClassePrev.h"
#include "schooldata/previsionnel/TableMrv_StructurePRV.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_RelationProfesseurDiscipline.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/tests/base/CreerSansControle.h"

namespace calvane {
namespace {

using essai::CreerSansControle;

// Builds an expected entry; the fortnight flag is fixed at false, since no split of a duration
// tested here yields fortnightly courses.
TypeCompositionCoursPrev Composition(uint32_t ANombre, TypeDuree ADuree,
                                     bool ADedoublement = false) {
  return {ANombre, ADuree, false, ADedoublement};
}

// Compositions as comparable, printable values: count, hours, fortnight, split.
using Forme = std::tuple<uint32_t, double, bool, bool>;
// Durations are held as fractions of a day, so they are multiplied by 24 and rounded to a
// thousandth of an hour. Tuples compare exactly, and without the rounding two products such as s *
// 1.5 reached by different arithmetic could differ in their last bits.
std::vector<Forme> Formes(const std::vector<TypeCompositionCoursPrev>& ACompositions) {
  std::vector<Forme> formes;
  for (const auto& composition : ACompositions)
    formes.emplace_back(composition.NombreCours,
                        std::round(static_cast<double>(composition.DureeCours) * 24 * 1000) / 1000,
                        composition.Quinzaine, composition.Dedoublement);
  return formes;
}

// Forecast rows written without their checks: only the questions are under test.
class RequetesPrevisionnels : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  // The counter gives each class of a test another name, C1, C2 and so on.
  uint32_t ClassePrev(uint32_t ANiveau) {
    return CreerSansControle(Table<TXiClassePrev>(),
                             TypeClassePrev{0, "C" + std::to_string(++FClasses), ANiveau});
  }
  // Writes a service that is its own father. The number exists only after creation, so the row is
  // read back, completed and written a second time.
  uint32_t Service(uint32_t AClassePrev, uint32_t AMatiere = 1, double AHeures = 1,
                   uint32_t AAlignementMatiere = 0) {
    TypeServicePrevisionnel service;
    service.NumeroClassePrev = AClassePrev;
    service.NumeroMatiere = AMatiere;
    service.DureeClasse = TypeDuree::Heures(AHeures);
    service.NumeroAlignementMatiere = AAlignementMatiere;
    const uint32_t numero = CreerSansControle(Table<TXiServicePrevisionnel>(), service);
    service = Table<TXiServicePrevisionnel>().Donnees(numero);
    service.NumeroServicePere = numero;
    // Naming TCustomXi in the call selects the base class's Modifier, so one defined by the
    // service table is not run, in keeping with the unchecked creation above.
    Table<TXiServicePrevisionnel>().TCustomXi::Modifier(numero, &service);
    return numero;
  }
  // Creates an alignment of the given colour and hooks it to a class through an aligned subject
  // and a one-hour service. An alignment row carries no class or level, so without that service it
  // could not be tied to a level.
  uint32_t Alignement(uint32_t AClassePrev, TColor ACouleur) {
    const uint32_t alignement = CreerSansControle(Table<TXiAlignementPrevisionnel>(),
                                                  TypeAlignementPrevisionnel{0, 1, ACouleur});
    const uint32_t matiere = CreerSansControle(Table<TXiAlignementMatierePrevisionnel>(),
                                               TypeAlignementMatierePrevisionnel{0, 1, alignement});
    Service(AClassePrev, 1, 1, matiere);
    return alignement;
  }
  TRequetesPrevisionnels& Previsionnels() { return Requetes<TRequetesPrevisionnels>(); }
  uint32_t FClasses = 0;
  TypeDuree Sequence() { return ParametresDeBase<TParametresGrille>(*FBase).GetDureeSequence(); }
};

TEST_F(RequetesPrevisionnels, AWeeklyDurationSplitsIntoCoursesOfOneTwoAndThreeSequences) {
  const TypeDuree s = Sequence();
  // Every case is a multiple of the sequence length; with a zero length they would all describe
  // the same empty duration.
  ASSERT_GT(s, TypeDuree());
  // The entries of each case add up to its total: 5 is 3 singles and 1 double, 7.5 is 2 singles, 2
  // doubles and one course of 1.5, and 9.5 is 3 triples and a remainder of 0.5. Entries are
  // compared in order, so a change in the order of the split fails too.
  const struct {
    double Sequences;
    std::vector<TypeCompositionCoursPrev> Attendu;
  } cas[] = {
      {0, {}},
      {1.5, {Composition(1, s * 1.5)}},
      {2, {Composition(2, s)}},
      {2.5, {Composition(1, s), Composition(1, s * 1.5)}},
      {3, {Composition(3, s)}},
      {4.5, {Composition(3, s), Composition(1, s * 1.5)}},
      {5, {Composition(3, s), Composition(1, s * 2)}},
      {6, {Composition(4, s), Composition(1, s * 2)}},
      {7.5, {Composition(2, s), Composition(2, s * 2), Composition(1, s * 1.5)}},
      {9, {Composition(3, s * 3)}},
      {9.5, {Composition(3, s * 3), Composition(1, s * 0.5)}},
  };
  for (const auto& c : cas) {
    // A new list for each case keeps the courses of one duration out of the next.
    TypeListeCompositionCoursPrev compositions;
    Previsionnels().DecomposerDuree(s * c.Sequences, false, compositions);
    EXPECT_EQ(Formes(compositions.FItems), Formes(c.Attendu)) << c.Sequences;
  }
  TypeListeCompositionCoursPrev dedoublees;
  // Asking for split courses sets the flag on the result but leaves the count and the length as
  // they are for two sequences.
  Previsionnels().DecomposerDuree(s * 2, true, dedoublees);
  EXPECT_EQ(Formes(dedoublees.FItems), Formes({Composition(2, s, true)}));
}

// A grid without sequence length once divided by zero.
TEST_F(RequetesPrevisionnels, AZeroSequenceGivesOneCourseOfTheWholeDuration) {
  // Has to precede the split, which reads the sequence length from the base's grid settings.
  ParametresDeBase<TParametresGrille>(*FBase).SetDureeSequence(TypeDuree());
  TypeListeCompositionCoursPrev compositions;
  Previsionnels().DecomposerDuree(TypeDuree::Heures(5), false, compositions);
  EXPECT_EQ(Formes(compositions.FItems), Formes({Composition(1, TypeDuree::Heures(5))}));
}

TEST_F(RequetesPrevisionnels, ACoursesDurationHalvesFortnightsAndDoublesSplits) {
  TypeCoursPrevisionnel cours;
  // Fields are count, duration, fortnight and split. Two fortnightly hours count as 2 * 1 / 2 = 1,
  // one split course of two hours as 1 * 2 * 2 = 4, and a count of zero adds nothing, which gives
  // 5 hours.
  cours.ListeCompositions.FItems = {{2, TypeDuree::Heures(1), true, false},
                                    {1, TypeDuree::Heures(2), false, true},
                                    {0, TypeDuree::Heures(7), false, false}};
  TypeDuree duree;
  Previsionnels().DureeDeCoursPrev(cours, false, duree);
  EXPECT_EQ(duree, TypeDuree::Heures(5));
  // The course's service weighs one and a half.
  const uint32_t ponderation =
      CreerSansControle(Table<TXiPonderation>(), TypePonderation{0, 3, 2, false});
  TypeServicePrevisionnel service;
  service.NumeroPonderation = ponderation;
  cours.NumeroServicePrev = CreerSansControle(Table<TXiServicePrevisionnel>(), service);
  Previsionnels().DureeDeCoursPrev(cours, true, duree);
  // The five hours are multiplied by 3/2.
  EXPECT_EQ(duree, TypeDuree::Heures(7.5));
  // No course is numbered 99. The duration still holds 7.5 hours from the call before, so the
  // check shows that it is reset to zero.
  Previsionnels().DureeDeCoursPrevParNumero(99, true, duree);
  EXPECT_EQ(duree, TypeDuree());
}

TEST_F(RequetesPrevisionnels, TheProposedColourIsThePalettesLeastUsedAtTheLevel) {
  const std::vector<TColor>& palette = TRequetesPrevisionnels::PaletteAlignements();
  ASSERT_EQ(palette.size(), 30u);
  // With no alignment at the level all colours tie, and the tie goes to the first in the palette.
  EXPECT_EQ(Previsionnels().CouleurProposeePourNiveau(1), palette[0]);
  const uint32_t sixieme = ClassePrev(1);
  const uint32_t cinquieme = ClassePrev(2);
  Alignement(sixieme, palette[0]);
  Alignement(sixieme, 0x123456);  // outside the palette: counts nowhere
  Alignement(cinquieme, palette[1]);
  // At level 1 only palette[0] has been used, so the next one is free; the use of palette[1] at
  // level 2 does not count here. Level 2 in turn still has palette[0] unused.
  EXPECT_EQ(Previsionnels().CouleurProposeePourNiveau(1), palette[1]);
  EXPECT_EQ(Previsionnels().CouleurProposeePourNiveau(2), palette[0]);
  Alignement(sixieme, palette[1]);
  EXPECT_EQ(Previsionnels().CouleurProposeePourNiveau(1), palette[2]);
}

TEST_F(RequetesPrevisionnels, AServicesHeadcountNeedsEveryLinkOnItsMEFsHeadcount) {
  const uint32_t classe = ClassePrev(1);
  auto mef = [this](uint32_t AEffectif) {
    TypeMEF article;
    article.EffectifMEF = AEffectif;
    article.Code = article.Matricule = std::to_string(AEffectif);
    return CreerSansControle(Table<TXiMEF>(), article);
  };
  const uint32_t mef1 = mef(20);
  const uint32_t mef2 = mef(30);
  // The class takes only part of each MEF: 12 of 20 pupils and 9 of 30.
  CreerSansControle(Table<TXiRelationClassePrevMEF>(),
                    TypeRelationClassePrevMEF{0, classe, mef1, 12});
  CreerSansControle(Table<TXiRelationClassePrevMEF>(),
                    TypeRelationClassePrevMEF{0, classe, mef2, 9});
  const uint32_t service = Service(classe);
  uint32_t matiere = 1;
  // Gives the service one more relation to a MEF. The subject number rises with each call, so no
  // two relations share both MEF and subject.
  auto lien = [&](uint32_t AMEF, uint32_t AEffectif) {
    TypeRelationMatiereMEF article;
    article.NumeroMEF = AMEF;
    article.NumeroMatiere = matiere++;
    article.Effectif = AEffectif;
    const uint32_t numero = CreerSansControle(Table<TXiRelationMatiereMEF>(), article);
    CreerSansControle(Table<TXiRelationServicePrevisionnelMatiereMEF>(),
                      TypeRelationServicePrevisionnelMatiereMEF{0, service, numero});
  };
  lien(mef1, 20);
  lien(mef2, 30);
  // Both relations carry the full headcount of their MEF, so the class's shares are added: 12 + 9
  // = 21. The service's own Effectif has not been set to that figure yet, so it is not coherent.
  EXPECT_EQ(Previsionnels().EffectifDeService(service), 21u);
  EXPECT_FALSE(Previsionnels().EffectifDeServiceEstCoherent(service));
  TypeServicePrevisionnel article = Table<TXiServicePrevisionnel>().Donnees(service);
  article.Effectif = 21;
  Table<TXiServicePrevisionnel>().TCustomXi::Modifier(service, &article);
  EXPECT_EQ(Previsionnels().ServicesAEffectifCoherent(classe), std::vector<uint32_t>{service});
  // 19 is not the 20 of mef1. One such link makes the whole answer 0, rather than leaving just
  // that link out of the sum.
  lien(mef1, 19);
  EXPECT_EQ(Previsionnels().EffectifDeService(service), 0u);
}

TEST_F(RequetesPrevisionnels, StructuresAreCompatibleInPairsOfOneDisciplineKindAndServices) {
  const uint32_t classe1 = ClassePrev(1);
  const uint32_t classe2 = ClassePrev(1);
  const uint32_t autreNiveau = ClassePrev(2);
  // All structures get discipline 3 and the same default kind, so the differences between them
  // come from their services alone.
  auto structure = [this](std::vector<uint32_t> AServices) {
    TypeStructureClassePrev article = Table<TXiStructureClassePrev>().NouvelArticle();
    article.NumeroDiscipline = 3;
    const uint32_t numero = CreerSansControle(Table<TXiStructureClassePrev>(), article);
    for (uint32_t service : AServices)
      CreerSansControle(Table<TXiRelationStructureServiceClassePrev>(),
                        TypeRelationStructureServiceClassePrev{0, numero, service});
    return numero;
  };
  const uint32_t a = structure({Service(classe1), Service(classe1)});
  const uint32_t b = structure({Service(classe2)});
  // Differs from b only by its two hours instead of one; ailleurs differs from b only by the level
  // of its class.
  const uint32_t longue = structure({Service(classe2, 1, 2)});
  const uint32_t ailleurs = structure({Service(autreNiveau)});
  auto& requetes = Previsionnels();
  EXPECT_TRUE(requetes.StructureAPlusieursServices(a));
  EXPECT_FALSE(requetes.StructureAPlusieursServices(b));
  // A single structure makes no pair, so the answer is false even though nothing conflicts. An
  // empty list of services is likewise not compatible, as the last check shows.
  EXPECT_FALSE(requetes.StructuresToutesCompatibles({a}));
  // The number of services need not agree: a has two and b has one, all of one hour and at the
  // same level.
  EXPECT_TRUE(requetes.StructuresToutesCompatibles({a, b}));
  EXPECT_FALSE(requetes.StructuresToutesCompatibles({a, b, longue}));
  EXPECT_FALSE(requetes.StructuresCompatibles(b, ailleurs));
  EXPECT_FALSE(requetes.ServicesCompatibles({}, gdpClasse));
}

TEST_F(RequetesPrevisionnels, ATeacherOfTwoDisciplinesTheAlignmentDoesNotUseBringsHisMainOne) {
  auto matiere = [this](uint32_t ADiscipline) {
    TypeMatiere article = Table<TXiMatiere>().NouvelArticle();
    article.Libelle = article.Code = std::to_string(ADiscipline);
    article.NumeroDiscipline = ADiscipline;
    return CreerSansControle(Table<TXiMatiere>(), article);
  };
  const uint32_t alignementMatiere = CreerSansControle(Table<TXiAlignementMatierePrevisionnel>(),
                                                       TypeAlignementMatierePrevisionnel{0, 1, 1});
  // The alignment gets its discipline, 7, from the subject of this service.
  Service(ClassePrev(1), matiere(7), 1, alignementMatiere);
  TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
  professeur.Nom = "Martin";
  // This is the main discipline. The links below give more hours to discipline 4, nine against
  // three, so an answer of 5 shows that the hours do not decide.
  professeur.NumeroDisciplineRecrut = 5;
  const uint32_t martin = CreerSansControle(Table<TXiProfesseur>(), professeur);
  auto& disciplines = Table<TXiRelationProfesseurDiscipline>();
  CreerSansControle(disciplines,
                    TypeRelationProfesseurDiscipline{0, martin, 4, TypeDuree::Heures(9)});
  CreerSansControle(disciplines,
                    TypeRelationProfesseurDiscipline{0, martin, 5, TypeDuree::Heures(3)});
  auto& requetes = Previsionnels();
  EXPECT_EQ(requetes.DisciplinePourProfesseurEtAlignement(martin, alignementMatiere), 5u);
  CreerSansControle(disciplines,
                    TypeRelationProfesseurDiscipline{0, martin, 7, TypeDuree::Heures(1)});
  // Once the teacher also has the alignment's own discipline, it wins over the main one, despite
  // having the fewest hours.
  EXPECT_EQ(requetes.DisciplinePourProfesseurEtAlignement(martin, alignementMatiere), 7u);
  // Without the teacher, the alignment's single discipline.
  EXPECT_EQ(requetes.DisciplinePourProfesseurEtAlignement(martin + 5, alignementMatiere), 7u);
  EXPECT_EQ(requetes.ClassesPrevDAlignementMatiere(alignementMatiere).size(), 1u);
}

// Builds one father row over two sons, each son tied to an aligned subject in a class of another
// level. The father has no aligned subject itself, so what is found for it comes from its sons.
TEST_F(RequetesPrevisionnels, ATeacherRowsClassesLevelsAndCoursesComeFromItsAlignedSubjects) {
  const uint32_t sixieme = ClassePrev(1);
  const uint32_t cinquieme = ClassePrev(2);
  auto alignementMatiere = [this](uint32_t AAlignement) {
    return CreerSansControle(Table<TXiAlignementMatierePrevisionnel>(),
                             TypeAlignementMatierePrevisionnel{0, 1, AAlignement});
  };
  const uint32_t maths = alignementMatiere(1);
  const uint32_t francais = alignementMatiere(2);
  Service(sixieme, 1, 1, maths);
  Service(cinquieme, 1, 1, francais);
  // This service belongs to no aligned subject, so its course leads to no teacher row.
  const uint32_t seul = Service(cinquieme, 2);
  auto& cours = Table<TXiCoursPrevisionnel>();
  // A course names either a service or an alignment. coursMaths reaches deMaths through alignment
  // 1, to which the aligned subject maths belongs.
  auto coursDe = [&cours](uint32_t AService, uint32_t AAlignement) {
    TypeCoursPrevisionnel article;
    article.NumeroServicePrev = AService;
    article.NumeroAlignementPrev = AAlignement;
    return CreerSansControle(cours, article);
  };
  const uint32_t coursMaths = coursDe(0, 1);
  const uint32_t coursSeul = coursDe(seul, 0);
  auto& lignes = Table<TXiProfesseurPrevisionnel>();
  auto ligne = [&lignes](uint32_t AAlignementMatiere) {
    TypeProfesseurPrevisionnel article;
    article.NumeroAlignementMatiere = AAlignementMatiere;
    return CreerSansControle(lignes, article);
  };
  const uint32_t pere = ligne(0);
  const uint32_t deMaths = ligne(maths);
  const uint32_t deFrancais = ligne(francais);
  auto& arbre = Table<TXiRelationProfesseurPrevisionnel>();
  for (uint32_t fils : {deMaths, deFrancais})
    CreerSansControle(arbre, TypeRelationProfesseurPrevisionnel{0, pere, fils});
  auto& requetes = Previsionnels();
  EXPECT_EQ(requetes.ClassesPrevDeProfesseurPrev(deMaths), std::vector<uint32_t>{sixieme});
  EXPECT_EQ(requetes.ClassesPrevDeProfesseurPrev(pere),
            (std::vector<uint32_t>{sixieme, cinquieme}));
  EXPECT_EQ(requetes.NiveauxDeProfesseurPrev(pere), (std::vector<uint32_t>{1, 2}));
  EXPECT_TRUE(requetes.UnFilsANiveau(pere, 2));
  EXPECT_FALSE(requetes.UnFilsANiveau(pere, 3));
  // deMaths does reach level 1 itself, but the question is about sons and it has none.
  EXPECT_FALSE(requetes.UnFilsANiveau(deMaths, 1));
  EXPECT_EQ(requetes.ProfesseursPrevDeCoursPrev(coursMaths), std::vector<uint32_t>{deMaths});
  EXPECT_EQ(requetes.ProfesseursPrevDeCoursPrev(coursSeul), std::vector<uint32_t>{});
  EXPECT_EQ(requetes.CoursPrevDeProfesseurPrev(deMaths), coursMaths);
  // The sons' courses are not gathered for a father, unlike their classes and levels above.
  EXPECT_EQ(requetes.CoursPrevDeProfesseurPrev(pere), 0u);
  EXPECT_EQ(requetes.CoursPrevDeServicePrev(seul), coursSeul);
  EXPECT_EQ(requetes.CoursPrevDeServicePrev(seul + 9), 0u);
  // An unknown aligned subject throws, whereas an unknown service just above gives 0.
  EXPECT_THROW(requetes.CoursPrevDAlignementMatiere(francais + 9), EExceptionArticleInexistant);
  // A loop of rows ends the walk.
  const uint32_t boucle = ligne(0);
  // The unchecked writes make boucle and pere each other's father. Starting from boucle, the walk
  // has to end and still bring both classes, each once.
  ASSERT_NE(CreerSansControle(arbre, TypeRelationProfesseurPrevisionnel{0, boucle, pere}), 0u);
  ASSERT_NE(CreerSansControle(arbre, TypeRelationProfesseurPrevisionnel{0, pere, boucle}), 0u);
  EXPECT_EQ(requetes.ClassesPrevDeProfesseurPrev(boucle),
            (std::vector<uint32_t>{sixieme, cinquieme}));
}

TEST_F(RequetesPrevisionnels, AStructuresHeadcountsCountLinksWithHoursOfItsKind) {
  auto mef = [this](uint32_t AParClasse) {
    TypeMEF article;
    article.EffectifParClasse = AParClasse;
    article.Code = std::to_string(AParClasse);
    return CreerSansControle(Table<TXiMEF>(), article);
  };
  TypeStructurePRV article;
  article.GenreDuree = gdpDedoublee;
  const uint32_t structure = CreerSansControle(Table<TXiStructurePRV>(), article);
  auto& requetes = Previsionnels();
  // With no link there is no minimum to take, and the answer is 0.
  EXPECT_EQ(requetes.EffectifParClasseMinimal(structure), 0u);
  EXPECT_EQ(requetes.EffectifParGroupeMinimal(structure), 0u);
  uint32_t matiere = 1;
  auto lien = [&](uint32_t AMEF, uint32_t AEffectif, double ADedoublees, uint32_t AParGroupe) {
    TypeRelationMatiereMEF lien;
    lien.NumeroMEF = AMEF;
    lien.NumeroMatiere = matiere++;
    lien.Effectif = AEffectif;
    lien.EffectifParGroupe = AParGroupe;
    lien.DureeDedoubleeEtablissement = TypeDuree::Heures(ADedoublees);
    const uint32_t numero = CreerSansControle(Table<TXiRelationMatiereMEF>(), lien);
    CreerSansControle(Table<TXiRelationStructureMatiereMEF>(),
                      TypeRelationStructureMatiereMEF{0, structure, numero});
  };
  // The first link has one split hour and the second none. The structure is of the split kind, so
  // its headcount is 20 and not 50.
  lien(mef(28), 20, 1, 14);
  lien(mef(24), 30, 0, 12);
  EXPECT_EQ(requetes.EffectifDeStructurePRV(structure), 20u);
  EXPECT_EQ(requetes.EffectifDeStructurePRV(structure + 4), 0u);
  // The minimums do look at both links: the 24 and the 12 come from the second, which has no split
  // hours.
  EXPECT_EQ(requetes.EffectifParClasseMinimal(structure), 24u);
  EXPECT_EQ(requetes.EffectifParGroupeMinimal(structure), 12u);
}

TEST_F(RequetesPrevisionnels, AlignmentsShareALevelAndASubjectOrNone) {
  auto& requetes = Previsionnels();
  const uint32_t vide = Table<TXiMatiere>().MatiereVide();
  const uint32_t a = Alignement(ClassePrev(1), 0);
  const uint32_t b = Alignement(ClassePrev(1), 0);
  EXPECT_EQ(requetes.NiveauDAlignement(a), 1u);
  // An alignment without any service gives level 0, which differs from the value returned below
  // when a service exists but its class cannot be read.
  EXPECT_EQ(requetes.NiveauDAlignement(a + 10), 0u);
  // A service of a class that cannot be read leaves the level unknown.
  const uint32_t seul =
      CreerSansControle(Table<TXiAlignementPrevisionnel>(), TypeAlignementPrevisionnel{0, 1, 0});
  // No class is numbered 99; the unchecked creation lets the service name it all the same.
  Service(99, 1, 1,
          CreerSansControle(Table<TXiAlignementMatierePrevisionnel>(),
                            TypeAlignementMatierePrevisionnel{0, 1, seul}));
  EXPECT_EQ(requetes.NiveauDAlignement(seul), TRequetesPrevisionnels::kNiveauIllisible);
  EXPECT_EQ(requetes.MatiereCommuneDAlignements({a, b}), 1u);
  // When no subject can be found, the answer is the number of the empty subject row rather than 0.
  EXPECT_EQ(requetes.MatiereCommuneDAlignements({a + 10}), vide);
  const uint32_t autre =
      CreerSansControle(Table<TXiAlignementPrevisionnel>(), TypeAlignementPrevisionnel{0, 2, 0});
  // a has subject 1 and autre has subject 2, so nothing is shared and the empty subject is
  // returned again.
  EXPECT_EQ(requetes.MatiereCommuneDAlignements({a, autre}), vide);
}

}  // namespace
}  // namespace calvane
