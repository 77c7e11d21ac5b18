/*
 * Exercises the resource queries: occurrences, calendars, linked resources, overlaps and common
 * weeks. The fixture adds a two-level tree of rooms to the classes, parts and groups that its base
 * already holds, and wraps two queries that write into an output argument so that a test can
 * compare their answer in one expression. Tests then add the links, pupils and calendars they
 * need. Rows added midway change what later queries answer, so the order of statements inside a
 * test matters. Lists written as Paires are compared in order, which makes the order of the
 * results part of what is checked.
 */
#include <gtest/gtest.h>

#include <vector>

#include "schooldata/tests/ressources/RessourcesEssai.h"

namespace calvane {
namespace {

using essai::LundiDeSemaineCoursDEleve;

using Paires = std::vector<TypeGenreRessourceEtNumero>;

// Rooms: group FG (3 occurrences) holds the simple room FS and the multiple
// room FM, which holds FS1 and FS2; FSeule belongs to no group.
struct RequetesRessource : testing::Test, essai::TRessourcesEssai {
  // The base classes and the room numbers declared below are initialised before this body runs, so
  // the links can already name the rooms.
  RequetesRessource() {
    MembreDeSalles(FG, FS);
    MembreDeSalles(FG, FM);
    MembreDeSalles(FM, FS1);
    MembreDeSalles(FM, FS2);
  }
  // Returns the linked resources as a vector, in the order the query put them in its list. The
  // flags ask in turn for components, parents, groups and the entire tree.
  Paires Liees(TypeGenreRessource AGenre, uint32_t ANumero, bool AComposantes, bool AParents,
               bool AGroupes, bool AEntier) {
    TypeListeGenreRessourceEtNumero liste;
    FRessources.RessourcesLiees({}, AGenre, ANumero, AComposantes, AParents, AGroupes, AEntier,
                                liste);
    return liste.VersTableau();
  }
  TypeDomaine Commun(TypeGenreRessource AGenre1, uint32_t ANumero1, int32_t AJour1,
                     TypeGenreRessource AGenre2, uint32_t ANumero2, int32_t AJour2,
                     const TypeDomaine& ADomaine, bool ADetaille) {
    // Week 40 is in none of the expected results, so a query that left its output untouched would
    // fail the comparison.
    TypeDomaine resultat = DomaineSemaines(40, 40);
    FRessources.DomaineCommun({}, AGenre1, ANumero1, AJour1, AGenre2, ANumero2, AJour2, ADomaine, 0,
                              ADetaille, resultat);
    return resultat;
  }

  // Each initialiser creates a row, in the order of declaration. The inherited tables exist by
  // then, because base classes are constructed before members.
  uint32_t FG = NouvelleSalle("G", 3), FS = NouvelleSalle("S"), FM = NouvelleSalle("M", 2),
           FS1 = NouvelleSalle("S1"), FS2 = NouvelleSalle("S2"), FSeule = NouvelleSalle("Seule");
};

// A resource is multiple when it has more than one occurrence.
TEST_F(RequetesRessource, OccurrencesAndMultipleResourcesByKind) {
  const uint32_t prof = NouveauProfesseur("Dupont", 2);
  const uint32_t parti = NouveauProfesseur("Parti");
  // The variable keeps the number of the deleted teacher, so its case below asks for a row that is
  // gone and expects 0 occurrences instead of an error.
  B.FBase->Table<TXiProfesseur>().Supprimer(parti);
  // Counts of 2 and 3 give a multiple resource, 1 and 0 do not. Number 999 stands for a missing
  // row and answers 0, like the deleted teacher.
  struct {
    TypeGenreRessource Genre;
    uint32_t Numero;
    int32_t Occurences;
    bool Multiple;
  } cas[] = {
      {Professeur, prof, 2, true},   {Professeur, parti, 0, false},
      {Groupe, B.FGroupe, 1, false}, {Classe, B.FClasseA, 1, false},
      {Classe, 999, 0, false},       {PartieDivision, B.FA1, 1, false},
      {Salle, FG, 3, true},          {Salle, FS, 1, false},
      {Salle, 999, 0, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << int(c.Genre) << "/" << c.Numero);
    EXPECT_EQ(FRessources.NombreDOccurences(c.Genre, c.Numero), c.Occurences);
    EXPECT_EQ(FRessources.EstRessourceMultiple(c.Genre, c.Numero), c.Multiple);
  }
}

// A class answers with its own calendar, a part with that of its class, and a group with the one
// shared by those of its components that have one. Disagreement and absence both give 0.
TEST_F(RequetesRessource, CalendarOfAGroupIsTheOneItsComponentsAgreeOn) {
  const uint32_t c1 = Calendrier("C1"), c2 = Calendrier("C2");
  const uint32_t deuxClasses = B.NouveauGroupe("AB");
  B.Composante(deuxClasses, Classe, B.FClasseA);
  B.Composante(deuxClasses, Classe, B.FClasseB);
  CalendrierDeClasse(B.FClasseB, c2);
  // Class A has none: only B's counts.
  EXPECT_EQ(FRessources.CalendrierDeRessource(Groupe, deuxClasses), c2);
  // The parts of group A1-B1 follow their classes.
  EXPECT_EQ(FRessources.CalendrierDeRessource(Groupe, B.FGroupe), c2);
  EXPECT_EQ(FRessources.CalendrierDeRessource(PartieDivision, B.FB1), c2);
  // Class A has no calendar yet, so its part A1 has none either, although it belongs to a group
  // that answers c2.
  EXPECT_EQ(FRessources.CalendrierDeRessource(PartieDivision, B.FA1), 0u);
  // From here the two classes of the group disagree, c1 against c2, and the group falls back to 0
  // while class A answers c1.
  CalendrierDeClasse(B.FClasseA, c1);
  EXPECT_EQ(FRessources.CalendrierDeRessource(Groupe, deuxClasses), 0u);
  EXPECT_EQ(FRessources.CalendrierDeRessource(Classe, B.FClasseA), c1);
  EXPECT_EQ(FRessources.CalendrierDeRessource(Professeur, NouveauProfesseur("P")), 0u);
  EXPECT_EQ(FRessources.CalendrierDeRessource(Classe, 999), 0u);
}

TEST_F(RequetesRessource, APartListsItsGroupsItsClassItselfThenItsLinkedParts) {
  // A1 is linked to the GAEV part by the table, and shares a pupil with A2.
  FPartiesLiees.Creer({0, B.FA1, B.FAGaev, false});
  // One pupil in both A1 and A2 is enough to link the two parts, without any row in the link
  // table.
  B.Membre(FEleve, PartieDivision, B.FA1, LundiDeSemaineCoursDEleve(1));
  B.Membre(FEleve, PartieDivision, B.FA2, LundiDeSemaineCoursDEleve(1));
  EXPECT_EQ(Liees(PartieDivision, B.FA1, true, true, true, false),
            (Paires{{Groupe, B.FGroupe},
                    {Classe, B.FClasseA},
                    {PartieDivision, B.FA1},
                    {PartieDivision, B.FA2},
                    {PartieDivision, B.FAGaev}}));
  // With every flag off, the answer is reduced to the resource asked.
  EXPECT_EQ(Liees(PartieDivision, B.FA1, false, false, false, false),
            (Paires{{PartieDivision, B.FA1}}));
  // A2 reaches A1 through the shared pupil. The GAEV part is absent because it is linked to A1,
  // not to A2: links are followed one step and no further.
  EXPECT_EQ(FRessources.PartiesLiees({}, B.FA2), (std::vector<uint32_t>{B.FA1}));
}

TEST_F(RequetesRessource, AClassListsItselfItsGroupsThenItsParts) {
  EXPECT_EQ(Liees(Classe, B.FClasseA, true, true, true, false),
            (Paires{{Classe, B.FClasseA},
                    {Groupe, B.FGroupe},
                    {Groupe, B.FGroupeGaev},
                    {PartieDivision, B.FA1},
                    {PartieDivision, B.FA2},
                    {PartieDivision, B.FAGaev}}));
  // This form takes no flags and sorts the answer into one set per kind, so order plays no part in
  // the three checks that follow.
  TypeEnsemblesRessources parGenre;
  FRessources.RessourcesLieesParGenre(Classe, B.FClasseB, parGenre);
  EXPECT_TRUE(parGenre[Groupe].IsEqual({B.FGroupe, B.FGroupeGaev}));
  EXPECT_TRUE(parGenre[Classe].IsEqual({B.FClasseB}));
  EXPECT_TRUE(parGenre[PartieDivision].IsEqual({B.FB1, B.FBGaev}));
  // Components alone bring in the parts of the group but not the classes those parts belong to;
  // the extended query of the next test adds them.
  EXPECT_EQ(Liees(Groupe, B.FGroupe, true, false, false, false),
            (Paires{{Groupe, B.FGroupe}, {PartieDivision, B.FA1}, {PartieDivision, B.FB1}}));
}

TEST_F(RequetesRessource, AGroupWithComponentsExtendsToTheirClassesAsASet) {
  // Classes A and B come in through the parts A1 and B1. The result runs by kind, group then
  // classes then parts, so the added classes stand before the parts they were found from.
  EXPECT_EQ(FRessources.RessourcesLieesEtendues({}, Groupe, B.FGroupe, true, false, false, false),
            (Paires{{Groupe, B.FGroupe},
                    {Classe, B.FClasseA},
                    {Classe, B.FClasseB},
                    {PartieDivision, B.FA1},
                    {PartieDivision, B.FB1}}));
  // Without components the list is kept as it is.
  EXPECT_EQ(FRessources.RessourcesLieesEtendues({}, Groupe, B.FGroupe, false, true, true, false),
            (Paires{{Groupe, B.FGroupe}}));
}

TEST_F(RequetesRessource, RoomsByTheirPlaceInTheRoomGroups) {
  // With Entier set, any room of the tree gives all of it: FS1 yields FG and the four rooms below.
  // Without it, Parents adds the direct group, so FS1 gives FM but not FG. Parents and Composantes
  // together also bring in the sibling FS2, since the components of that parent are listed too.
  // FSeule has no group and gives itself even with all three flags set.
  struct {
    uint32_t Salle;
    bool Composantes, Parents, Entier;
    Paires Attendu;
  } cas[] = {
      {FSeule, true, true, true, {{Salle, FSeule}}},
      {FS1,
       false,
       false,
       true,
       {{Salle, FG}, {Salle, FS}, {Salle, FM}, {Salle, FS1}, {Salle, FS2}}},
      {FM, true, false, false, {{Salle, FM}, {Salle, FS1}, {Salle, FS2}}},
      {FS1, true, true, false, {{Salle, FM}, {Salle, FS1}, {Salle, FS2}}},
      {FS1, false, true, false, {{Salle, FM}, {Salle, FS1}}},
      {FS1, true, false, false, {{Salle, FS1}}},
      {FG, false, false, false, {{Salle, FG}}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.Salle << c.Composantes << c.Parents << c.Entier);
    // The groups flag is held at true, so the rows differ by the room and the other three flags
    // alone.
    EXPECT_EQ(Liees(Salle, c.Salle, c.Composantes, c.Parents, true, c.Entier), c.Attendu);
  }
}

TEST_F(RequetesRessource, WhichResourcesOverlap) {
  const uint32_t prof = NouveauProfesseur("P"), autreProf = NouveauProfesseur("Q");
  const uint32_t groupeDeA = B.NouveauGroupe("A entiere");
  B.Composante(groupeDeA, Classe, B.FClasseA);
  // The pupil is in A1 from week 1 and also enters A2 in week 3. Sharing him is what makes the two
  // parts overlap below, while A1 and B1 have nobody in common.
  B.Membre(FEleve, PartieDivision, B.FA1, LundiDeSemaineCoursDEleve(1));
  B.Membre(FEleve, PartieDivision, B.FA2, LundiDeSemaineCoursDEleve(3));
  // Group with class and room with room group are tried in both directions, as overlap does not
  // depend on the order of the arguments. Two rooms overlap when one stands above the other: FS1
  // and FG do, across two levels, but FS and FS1 do not, although both are under FG.
  struct {
    TypeGenreRessource Genre1;
    uint32_t Numero1;
    TypeGenreRessource Genre2;
    uint32_t Numero2;
    bool Recouvrent;
  } cas[] = {
      {Professeur, prof, Salle, FS, false},
      {Professeur, prof, Professeur, prof, true},
      {Professeur, prof, Professeur, autreProf, false},
      {Groupe, groupeDeA, Classe, B.FClasseA, true},
      {Classe, B.FClasseA, Groupe, groupeDeA, true},
      {Classe, B.FClasseB, Groupe, groupeDeA, false},
      {Groupe, B.FGroupe, PartieDivision, B.FB1, true},
      {Groupe, B.FGroupe, Professeur, prof, false},
      {Classe, B.FClasseA, PartieDivision, B.FA2, true},
      {Classe, B.FClasseA, Classe, B.FClasseB, false},
      {PartieDivision, B.FA1, PartieDivision, B.FA2, true},
      {PartieDivision, B.FA1, PartieDivision, B.FB1, false},
      {PartieDivision, B.FB1, Classe, B.FClasseB, true},
      {Salle, FS1, Salle, FG, true},
      {Salle, FG, Salle, FS1, true},
      {Salle, FS, Salle, FS1, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message()
                 << int(c.Genre1) << "/" << c.Numero1 << " " << int(c.Genre2) << "/" << c.Numero2);
    EXPECT_EQ(FRessources.RessourcesSeRecouvrent({}, c.Genre1, c.Numero1, c.Genre2, c.Numero2),
              c.Recouvrent);
  }
  // Linked of the same kind: a room's parent or topmost group.
  EXPECT_TRUE(FRessources.RessourcesDeMemeGenreLiees({}, Salle, FM, FS1));
  EXPECT_TRUE(FRessources.RessourcesDeMemeGenreLiees({}, Salle, FG, FS1));
  // Unlike overlap, this relation has a direction for rooms: the upper room comes first and the
  // lower one second.
  EXPECT_FALSE(FRessources.RessourcesDeMemeGenreLiees({}, Salle, FS1, FM));
  EXPECT_TRUE(FRessources.RessourcesDeMemeGenreLiees({}, PartieDivision, B.FA1, B.FA2));
  // A class is not counted as linked to itself.
  EXPECT_FALSE(FRessources.RessourcesDeMemeGenreLiees({}, Classe, B.FClasseA, B.FClasseA));
}

TEST_F(RequetesRessource, ACommonDomainNeedsNoPupilForAClassAndItsPart) {
  const TypeDomaine w = DomaineSemaines(3, 9);
  const int32_t d = FRessources.JourSemaineEntiere();
  // Day number 5 stands for the whole week, one of the values accepted where a single day is
  // expected.
  EXPECT_EQ(d, 5);
  // A class and its own part share all the weeks asked, in either order and on different days,
  // before any pupil has been entered by this test.
  EXPECT_EQ(Commun(Classe, B.FClasseA, 0, PartieDivision, B.FA1, 2, w, false), w);
  EXPECT_EQ(Commun(PartieDivision, B.FA1, 0, Classe, B.FClasseA, 2, w, true), w);
  EXPECT_EQ(Commun(Professeur, 1, 0, Professeur, 2, 1, w, true), w);
  EXPECT_EQ(Commun(Classe, B.FClasseA, 0, Classe, B.FClasseA, d, w, true), w);
  EXPECT_EQ(Commun(Classe, B.FClasseA, 0, Classe, B.FClasseA, 3, w, true), w);
  // The row is written from A1 to B1 and counts in that direction only: A1 against B1 gets all the
  // weeks, B1 against A1 gets none.
  FPartiesLiees.Creer({0, B.FA1, B.FB1, false});
  EXPECT_EQ(Commun(PartieDivision, B.FA1, 0, PartieDivision, B.FB1, 1, w, false), w);
  EXPECT_EQ(Commun(PartieDivision, B.FB1, 0, PartieDivision, B.FA1, 1, w, false), TypeDomaine());
  // A class and a group share pupils, but only the detailed search reads them.
  B.Membre(FEleve, Classe, B.FClasseA, LundiDeSemaineCoursDEleve(1));
  B.Membre(FEleve, PartieDivision, B.FA1, LundiDeSemaineCoursDEleve(1));
  // The two calls differ in their last argument alone. The pupil is in class A and, through A1, in
  // the group, so the detailed search finds him in each of the weeks 3 to 9.
  EXPECT_EQ(Commun(Classe, B.FClasseA, 0, Groupe, B.FGroupe, 0, w, false), TypeDomaine());
  EXPECT_EQ(Commun(Classe, B.FClasseA, 0, Groupe, B.FGroupe, 0, w, true), w);
}

// The pupil is in A1 all year, in A2 only on the Wednesday of week 4.
TEST_F(RequetesRessource, WeekAndIntervalMethodsOfTheCommonDomain) {
  B.Membre(FEleve, PartieDivision, B.FA1, LundiDeSemaineCoursDEleve(1));
  // The same day is given as start and end, so this membership lasts one day: the Monday of week 4
  // plus two.
  B.Membre(FEleve, PartieDivision, B.FA2, Jour(4, 2), Jour(4, 2));
  // Without the detail, the weeks examined are those of the periods touched.
  PeriodeCalendrier("S1", DomaineSemaines(1, 20));
  // Week 4 falls in S1, weeks 1 to 20. Cut to the weeks asked, that period gives 3 to 5, the
  // answer expected without the detail.
  PeriodeCalendrier("S2", DomaineSemaines(21, 44));
  const int32_t d = FRessources.JourSemaineEntiere();
  const TypeDomaine w = DomaineSemaines(3, 5);
  // By weeks, days 0 and 2 meet in week 4, where the pupil is in A1 on Monday and in A2 on
  // Wednesday. Days 0 and 1 give nothing, as he is in A2 on no Tuesday. Days 2 and 0 give nothing
  // either, because A2 would need him on a Monday.
  struct {
    bool Intervalles;
    int32_t Jour1, Jour2;
    bool Detaille;
    TypeDomaine Attendu;
  } cas[] = {
      {false, d, d, true, DomaineSemaines(4, 4)},
      {false, 0, 2, true, DomaineSemaines(4, 4)},
      {false, 0, 1, true, TypeDomaine()},
      {false, 0, 2, false, w},
      // Whole weeks: weeks 3 to 5 make one interval, taken whole.
      {true, d, d, true, w},
      {true, 0, 2, true, DomaineSemaines(4, 4)},
      {true, 2, 0, true, TypeDomaine()},
      {true, 0, 2, false, w},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message()
                 << c.Intervalles << " " << c.Jour1 << "-" << c.Jour2 << " " << c.Detaille);
    // The method is a setting kept by the query object, not an argument, so it has to be set
    // before each query.
    FRessources.SetMethodeIntervalles(c.Intervalles);
    EXPECT_EQ(Commun(PartieDivision, B.FA1, c.Jour1, PartieDivision, B.FA2, c.Jour2, w, c.Detaille),
              c.Attendu);
  }
}

TEST_F(RequetesRessource, EmptyRowsByKind) {
  // The group table holds the number of its empty row in a field and the room table takes it
  // through a setter. The query reads both back; for a class it answers 0.
  B.FGroupes.NumeroGroupeVide = B.FGroupe;
  FSalles.SetSalleVide(FS);
  EXPECT_EQ(FRessources.RessourceVide(Groupe), B.FGroupe);
  EXPECT_EQ(FRessources.RessourceVide(Salle), FS);
  EXPECT_EQ(FRessources.RessourceVide(Classe), 0u);
}

}  // namespace
}  // namespace calvane
