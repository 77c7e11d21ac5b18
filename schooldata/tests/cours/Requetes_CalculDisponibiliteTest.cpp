/*
 * Checks the weekly availability grids of a resource: one array of cells for half A and one for
 * half B, a cell packing flags in its high bits and a course number or a count in its low 24 bits.
 * The fixture writes rows, and FLiees stands for the related resources, so a test sets it before
 * calling Calculer, which runs the calculation and returns both halves. Parameterised suites cover
 * the flags of an availability row and the merging of two cells. The last test covers the
 * functions that pack and unpack a cell.
 */
#include <gtest/gtest.h>

#include <string>

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/cours/Requetes_CalculDisponibilite.h"
#include "schooldata/cours/Requetes_Substituts.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/salles/TableMrv_RelationSalles.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/tests/grille/GrilleAnneeEssai.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"

namespace calvane {
namespace {

// Both ends are included, so SemainesGrilles(7, 7) is week 7 alone.
TypeDomaine SemainesGrilles(int32_t APremiere, int32_t ADerniere) {
  TypeDomaine domaine;
  domaine.AjouterIntervalle(APremiere, ADerniere);
  return domaine;
}

// Odd weeks are half A, even weeks half B.
TypeDomaine SemainesImpaires(bool AImpaires) {
  // True gives 1, 3, up to 51 and false gives 2, 4, up to 52: the two results share no week and
  // together make up the year.
  TypeDomaine domaine;
  for (int32_t semaine = AImpaires ? 1 : 2; semaine <= 52; semaine += 2)
    domaine.AjouterSemaine(semaine);
  return domaine;
}

// Fifty places a week (five days of ten); the related resources of a request
// are whatever the test sets in FLiees.
class GrillesDisponibilite : public ::testing::Test {
 protected:
  GrillesDisponibilite() {
    // Frequency 1 carries the odd weeks and frequency 2 the even ones. The expected flags depend
    // on this split, because each half is compared with its own weeks only.
    FGrille.FAnnee->SetDomaineFrequence(1, SemainesImpaires(true));
    FGrille.FAnnee->SetDomaineFrequence(2, SemainesImpaires(false));
  }

  // Works on a copy of the row and fills whichever name fields the row type has, decided at
  // compile time. The number returned is the one links and relations must use; Ident is a separate
  // value.
  template <class X, class T>
  uint32_t Ligne(X& ATable, T AArticle) {
    AArticle.Ident = ++FDernierIdent;
    // Names are unique in their tables.
    if constexpr (requires { AArticle.Nom = std::string(); })
      if (AArticle.Nom.empty()) AArticle.Nom = "L" + std::to_string(FDernierIdent);
    if constexpr (requires { AArticle.NomCALVANE = std::string(); })
      AArticle.NomZAV = AArticle.NomCALVANE = "G" + std::to_string(FDernierIdent);
    // Only the numbers matter here: the references are not checked.
    const uint32_t numero = ATable.TCustomXi::Creer(&AArticle);
    EXPECT_NE(numero, 0u);
    return numero;
  }
  // The number of occurrences decides how the room's grid reads: with 1 a cell names its course,
  // with more it counts courses.
  uint32_t Salle(int32_t AOccurences) {
    TypeSalle salle = FSalles.NouvelArticle();
    salle.NombreDOccurences = AOccurences;
    return Ligne(FSalles, salle);
  }
  // A group is itself a row of the room table, so groups can be nested by passing a group's number
  // as ASalle.
  void DansGroupe(uint32_t ASalle, uint32_t AGroupe) {
    TypeRelationSalles relation;
    relation.NumeroGroupe = AGroupe;
    relation.NumeroSalle = ASalle;
    Ligne(FRelationsSalles, relation);
  }
  // The course is placed and runs all year; APeriode alone chooses the half or halves it fills. It
  // belongs to nobody until Lier is called, so one course can be given to several resources.
  uint32_t Cours(uint32_t APlace, uint32_t ADuree, TypeGenrePeriode APeriode = SemaineAB,
                 TypeStatutCours AStatut = EnseignementNormal,
                 TypeParenteCours AParente = CoursSimple) {
    TypeCours cours = FCours.NouvelArticle();
    cours.Place = APlace;
    cours.Duree = ADuree;
    cours.Periode = APeriode;
    cours.Etat = Pose;
    cours.StatutCours = AStatut;
    cours.Parente = AParente;
    // This is the fixture's own set of weeks 1 to 52, not the year object of the same name inside
    // FGrille.
    cours.DomaineCours = FAnnee;
    cours.DomainePotentiel = FAnnee;
    return Ligne(FCours, cours);
  }
  void Lier(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource) {
    TypeRelationCoursRessource lien = FLiens.NouvelArticle();
    lien.NumeroCours = ACours;
    lien.GenreRessource = AGenre;
    lien.NumeroRessource = ARessource;
    lien.DomaineRelation = FAnnee;
    Ligne(FLiens, lien);
  }
  // Places ADebut to AFin are both covered: a row from 10 to 12 marks 10, 11 and 12 but neither 9
  // nor 13.
  void Disponibilite(TypeGenreArticleDispo AGenre, uint32_t AArticle,
                     TypeGenreDisponibilite AGenreDispo, uint32_t ADebut, uint32_t AFin,
                     const TypeDomaine& ASemaines) {
    TypeDisponibilite disponibilite = FDisponibilites.NouvelArticle();
    disponibilite.GenreArticle = AGenre;
    disponibilite.NumeroArticle = AArticle;
    disponibilite.GenreDisponibilite = AGenreDispo;
    disponibilite.PlaceDebut = ADebut;
    disponibilite.PlaceFin = AFin;
    disponibilite.DomaineDisponibilite = ASemaines;
    Ligne(FDisponibilites, disponibilite);
  }
  TypeGrillesDisponibilite Calculer(TypeGenreRessource AGenre, uint32_t ARessource,
                                    const TypeDomaine& ADomaine, bool AEffectif = false) {
    // The grids are passed in without cells; the calculation gives them the size of the week
    // before filling them.
    TypeGrillesDisponibilite grilles;
    FRequetes.CalculerGrilles(TypeDateEffet{}, AGenre, ARessource, false, ADomaine, AEffectif,
                              grilles);
    return grilles;
  }

  essai::TGrilleEssai FGrille;
  std::unique_ptr<essai::TBaseTablesEssai> FBase = essai::BaseAvecLignesSpeciales();
  TXiDisponibilite& FDisponibilites = FBase->Table<TXiDisponibilite>();
  TXiRelationCoursRessource& FLiens = FBase->Table<TXiRelationCoursRessource>();
  TXiCours& FCours = FBase->Table<TXiCours>();
  TXiSalle& FSalles = FBase->Table<TXiSalle>();
  TXiRelationSalles& FRelationsSalles = FBase->Table<TXiRelationSalles>();
  TXiPartieDeClasse& FParties = FBase->Table<TXiPartieDeClasse>();
  TXiClasse& FClasses = FBase->Table<TXiClasse>();
  TXiAnnulationCours& FAnnulations = FBase->Table<TXiAnnulationCours>();
  // Declared ahead of FRequetes, which receives it in its constructor.
  TRequetesSubstituts FSubstituts{FCours, FAnnulations, FLiens,
                                  FBase->Table<TXiRelationCoursSubstitut>()};
  // Returned whatever the request, so a test must list the resource itself as well as those
  // related to it.
  TGenreRessourceEtNumeroDynArray FLiees;
  // Keeps the latest request, which lets a test check what the calculation asked for and not only
  // what it did with the answer.
  TypeDemandeRessourcesLiees FDemande;
  TRequetesCalculDisponibilite FRequetes{FDisponibilites,
                                         FLiens,
                                         FCours,
                                         FSalles,
                                         FRelationsSalles,
                                         FParties,
                                         *FGrille.FAnnee,
                                         *FGrille.FGrille,
                                         FSubstituts,
                                         [this](const TypeDemandeRessourcesLiees& ADemande) {
                                           FDemande = ADemande;
                                           return FLiees;
                                         }};
  const TypeDomaine FAnnee = SemainesGrilles(1, 52);
  uint32_t FDernierIdent = 1000;
};

TEST_F(GrillesDisponibilite, GrillesDeLaTailleDeLaSemaine) {
  ASSERT_EQ(FGrille.FGrille->GetPlacesParSemaine(), 50u);
  TypeGrillesDisponibilite grilles;
  FRequetes.AllouerGrilles(grilles);
  EXPECT_EQ(grilles.SemaineA, TypeZAVRessource(50, 0));
  EXPECT_EQ(grilles.SemaineB, TypeZAVRessource(50, 0));
  // The last cell of one half and the first of the other are dirtied, so clearing that missed an
  // end or a half would show.
  grilles.SemaineA[49] = 7;
  grilles.SemaineB[0] = 7;
  FRequetes.ViderGrilles(grilles);
  EXPECT_EQ(grilles.SemaineA, TypeZAVRessource(50, 0));
  EXPECT_EQ(grilles.SemaineB, TypeZAVRessource(50, 0));
}

// A class with one part: a course of both keeps its number, two different
// courses at one place give "several courses".
TEST_F(GrillesDisponibilite, CoursDeLaClasseEtDeSaPartie) {
  TypeClasse ligneClasse = FClasses.NouvelArticle();
  const uint32_t classe = Ligne(FClasses, ligneClasse);
  TypePartieDeClasse lignePartie = FParties.NouvelArticle();
  lignePartie.NumeroClasse = classe;
  const uint32_t partie = Ligne(FParties, lignePartie);
  // Linked to both resources, so the calculation meets it twice at place 3 and must not take it
  // for two courses.
  const uint32_t commun = Cours(3, 1);
  Lier(commun, TypeGenreRessource::Classe, classe);
  Lier(commun, PartieDivision, partie);
  // Lasts two places, 5 and 6, and so meets the part's course at place 6 while place 5 keeps a
  // single number.
  const uint32_t deClasse = Cours(5, 2);
  Lier(deClasse, TypeGenreRessource::Classe, classe);
  const uint32_t dePartie = Cours(6, 1);
  Lier(dePartie, PartieDivision, partie);
  // Both resources are listed, otherwise the part's course could not reach the class's grid.
  FLiees = {{TypeGenreRessource::Classe, classe}, {PartieDivision, partie}};

  const TypeGrillesDisponibilite grilles = Calculer(TypeGenreRessource::Classe, classe, FAnnee);
  EXPECT_EQ(grilles.SemaineA[3], commun);
  EXPECT_EQ(grilles.SemaineA[5], deClasse);
  EXPECT_EQ(grilles.SemaineA[6], kPlusieursCoursCellule);
  EXPECT_EQ(grilles.SemaineB[6], kPlusieursCoursCellule);
  EXPECT_EQ(grilles.SemaineA[7], 0u);
  // A class asks for its components and its parents, not its groups.
  EXPECT_TRUE(FDemande.AvecComposantes);
  EXPECT_TRUE(FDemande.AvecParents);
  EXPECT_FALSE(FDemande.AvecGroupes);
  EXPECT_EQ(FDemande.Numero, classe);
}

// The courses of a multiple room's rooms are counted.
TEST_F(GrillesDisponibilite, SalleMultipleCompteSesCours) {
  const uint32_t multiple = Salle(3);
  std::vector<uint32_t> salles, cours;
  // The group comes first and its three rooms are added in the loop; the courses are linked to the
  // rooms, not to the group.
  FLiees = {{TypeGenreRessource::Salle, multiple}};
  for (int32_t i = 0; i < 3; ++i) {
    salles.push_back(Salle(1));
    DansGroupe(salles.back(), multiple);
    cours.push_back(Cours(8, 1));
    Lier(cours.back(), TypeGenreRessource::Salle, salles.back());
    FLiees.push_back({TypeGenreRessource::Salle, salles.back()});
  }
  // A course of half A only, so place 9 counts 1 in one half and 0 in the other.
  Lier(Cours(9, 1, SemaineA), TypeGenreRessource::Salle, salles[0]);

  const TypeGrillesDisponibilite grilles = Calculer(TypeGenreRessource::Salle, multiple, FAnnee);
  EXPECT_EQ(grilles.SemaineA[8], 3u);
  EXPECT_EQ(grilles.SemaineB[8], 3u);
  EXPECT_EQ(grilles.SemaineA[9], 1u);
  EXPECT_EQ(grilles.SemaineB[9], 0u);
  // A simple room names its course.
  FLiees = {{TypeGenreRessource::Salle, salles[1]}};
  EXPECT_EQ(Calculer(TypeGenreRessource::Salle, salles[1], FAnnee).SemaineA[8], cours[1]);
}

// These cases fit one rule: with the third argument true the first room decides, with false the
// last one does, and a room with several occurrences gives true. Another kind of resource gives
// false even when its number is that of a multiple room.
TEST_F(GrillesDisponibilite, RessourceCumuleeSeulementPourLesSallesMultiples) {
  const uint32_t multiple = Salle(2);
  const uint32_t simple = Salle(1);
  EXPECT_TRUE(FRequetes.EstRessourceCumulee(TypeGenreRessource::Salle, simple, false, multiple));
  EXPECT_TRUE(FRequetes.EstRessourceCumulee(TypeGenreRessource::Salle, multiple, true, simple));
  EXPECT_FALSE(FRequetes.EstRessourceCumulee(TypeGenreRessource::Salle, multiple, false, simple));
  EXPECT_FALSE(FRequetes.EstRessourceCumulee(TypeGenreRessource::Salle, simple, true, simple));
  EXPECT_FALSE(FRequetes.EstRessourceCumulee(Professeur, multiple, true, multiple));
}

// Flags of one availability row asked over some weeks, half by half.
struct TCasDrapeaux {
  const char* Nom;
  TypeGenreDisponibilite Genre;
  // Both ranges include their ends. A flag appears when they share a week of the half, and the
  // partial mark is added when the row misses some of the weeks asked for in that half.
  int32_t DebutRangee, FinRangee;    // weeks of the row
  int32_t DebutDemande, FinDemande;  // weeks asked for
  uint32_t CelluleA, CelluleB;
};

// Adding the parameter interface to the existing fixture keeps its helpers while leaving its
// TEST_F tests without parameters.
class DrapeauxDisponibilite : public GrillesDisponibilite,
                              public ::testing::WithParamInterface<TCasDrapeaux> {};

TEST_P(DrapeauxDisponibilite, CellulesDesPlacesCouvertes) {
  const TCasDrapeaux& cas = GetParam();
  // No teacher row is created: 4 only has to be the same in FLiees, in the availability row and in
  // the link.
  const uint32_t professeur = 4;
  FLiees = {{Professeur, professeur}};
  Disponibilite(GA_Professeur, professeur, cas.Genre, 10, 12,
                SemainesGrilles(cas.DebutRangee, cas.FinRangee));
  // Falls in the middle of the covered places, so that one cell must hold a course number and
  // flags together.
  const uint32_t cours = Cours(11, 1);
  Lier(cours, Professeur, professeur);
  const TypeGrillesDisponibilite grilles =
      Calculer(Professeur, professeur, SemainesGrilles(cas.DebutDemande, cas.FinDemande));
  for (uint32_t place : {10u, 12u}) {
    EXPECT_EQ(grilles.SemaineA[place], cas.CelluleA) << place;
    EXPECT_EQ(grilles.SemaineB[place], cas.CelluleB) << place;
  }
  // The value bits of a covered place still name its course.
  EXPECT_EQ(grilles.SemaineA[11] & kValeurCellule, cours);
  // Places 9 and 13 below frame the row and show that nothing spills over either end.
  EXPECT_EQ(grilles.SemaineA[11] & kDrapeauxCellule, cas.CelluleA);
  EXPECT_EQ(grilles.SemaineA[9], 0u);
  EXPECT_EQ(grilles.SemaineA[13], 0u);
}

// The partial mark depends on the kind: 0x08000000 joins 0x40000000 or 0x20000000 for
// unavailability, and 0x01000000 joins 0x02000000 for priority 2. In DurePartielle, weeks 1 to 10
// cover half of weeks 1 to 20 in both halves, hence 0x48000000 twice. In MarqueGardeePourB, half A
// asks for weeks 1 and 3 and the row has only 3; half B asks for 2 and 4 and has both, yet still
// shows the mark.
INSTANTIATE_TEST_SUITE_P(
    Cas, DrapeauxDisponibilite,
    ::testing::Values(
        TCasDrapeaux{"DurePartielle", GD_IndisponibiliteDure, 1, 10, 1, 20, 0x48000000, 0x48000000},
        TCasDrapeaux{"Priorite1Entiere", GD_Priorite1, 1, 52, 1, 20, 0x04000000, 0x04000000},
        TCasDrapeaux{"Priorite2Partielle", GD_Priorite2, 5, 52, 1, 20, 0x03000000, 0x03000000},
        TCasDrapeaux{"VoeuEntier", GD_Voeu, 1, 20, 1, 20, 0x10000000, 0x10000000},
        // Week 3 only: half B has no week of the row, half A has others.
        TCasDrapeaux{"SoupleSemaineAPartielle", GD_IndisponibiliteSouple, 3, 3, 1, 4, 0x28000000,
                     0},
        // Week 2 only: half A skipped, half B fully covered.
        TCasDrapeaux{"SoupleSemaineBEntiere", GD_IndisponibiliteSouple, 2, 2, 1, 2, 0, 0x20000000},
        // Half A partial: the mark stays for half B, fully covered.
        TCasDrapeaux{"MarqueGardeePourB", GD_IndisponibiliteDure, 2, 4, 1, 4, 0x48000000,
                     0x48000000},
        TCasDrapeaux{"HorsDesSemaines", GD_IndisponibiliteDure, 30, 40, 1, 20, 0, 0}),
    [](const ::testing::TestParamInfo<TCasDrapeaux>& AInfo) { return AInfo.param.Nom; });

TEST_F(GrillesDisponibilite, DemiesSemainesEtCoursPere) {
  const uint32_t professeur = 4;
  FLiees = {{Professeur, professeur}};
  // Two places long, so half B gets it at 1 and 2 and half A stays empty.
  const uint32_t b = Cours(1, 2, SemaineB);
  const uint32_t a = Cours(20, 1, SemaineA);
  // This period fills both halves, like SemaineAB.
  const uint32_t q = Cours(30, 1, SemaineQ);
  // A parent course writes no cell, even though it is placed and linked.
  const uint32_t pere = Cours(40, 1, SemaineAB, EnseignementNormal, CoursPere);
  // Runs past the last place of the week: the cells beyond are not written.
  const uint32_t fin = Cours(48, 5);
  // Five places from 48 would reach 52, but only 48 and 49 exist in a week of 50.
  for (uint32_t cours : {a, b, q, pere, fin}) Lier(cours, Professeur, professeur);
  const TypeGrillesDisponibilite grilles = Calculer(Professeur, professeur, FAnnee);
  EXPECT_EQ(grilles.SemaineA[1], 0u);
  EXPECT_EQ(grilles.SemaineB[1], b);
  EXPECT_EQ(grilles.SemaineB[2], b);
  EXPECT_EQ(grilles.SemaineA[20], a);
  EXPECT_EQ(grilles.SemaineB[20], 0u);
  EXPECT_EQ(grilles.SemaineA[30], q);
  EXPECT_EQ(grilles.SemaineB[30], q);
  EXPECT_EQ(grilles.SemaineA[40], 0u);
  EXPECT_EQ(grilles.SemaineB[40], 0u);
  EXPECT_EQ(grilles.SemaineA[49], fin);
  EXPECT_EQ(grilles.SemaineA.size(), 50u);
}

// The timetable as given places replacements and leaves out a course
// cancelled in one week; the normal timetable does the opposite.
TEST_F(GrillesDisponibilite, EmploiDuTempsEffectif) {
  const uint32_t professeur = 4;
  FLiees = {{Professeur, professeur}};
  const uint32_t remplacement = Cours(2, 1, SemaineAB, EnseignementRemplacement);
  const uint32_t annule = Cours(3, 1);
  // A class council is left out of the timetable as given, although nothing cancels it.
  const uint32_t conseil = Cours(4, 1, SemaineAB, ConseilDeClasse);
  for (uint32_t cours : {remplacement, annule, conseil}) Lier(cours, Professeur, professeur);
  TypeAnnulationCours annulation = FAnnulations.NouvelArticle();
  annulation.NumeroCours = annule;
  annulation.GenreCauseAnnulation = cacManuelle;
  // Week 7 alone is cancelled. Asking for the whole year in the effective timetable is enough to
  // leave the course out entirely, not just for that week.
  annulation.DomaineAnnulation = SemainesGrilles(7, 7);
  Ligne(FAnnulations, annulation);

  const TypeGrillesDisponibilite effectif = Calculer(Professeur, professeur, FAnnee, true);
  EXPECT_EQ(effectif.SemaineA[2], remplacement);
  EXPECT_EQ(effectif.SemaineA[3], 0u);
  EXPECT_EQ(effectif.SemaineA[4], 0u);
  const TypeGrillesDisponibilite normal = Calculer(Professeur, professeur, FAnnee, false);
  EXPECT_EQ(normal.SemaineA[2], 0u);
  EXPECT_EQ(normal.SemaineA[3], annule);
  // Outside the cancelled week the course is given.
  EXPECT_EQ(Calculer(Professeur, professeur, SemainesGrilles(8, 20), true).SemaineA[3], annule);
}

// Whose rows a resource takes: a part its class's, a room of a group the
// outermost group's unless the direct group is room row 1.
TEST_F(GrillesDisponibilite, DisponibilitesDeQui) {
  // The class and its part under different numbers.
  Ligne(FClasses, FClasses.NouvelArticle());
  // These two unused classes shift the class numbers so that the class and its part cannot get the
  // same one.
  Ligne(FClasses, FClasses.NouvelArticle());
  TypeClasse ligneClasse = FClasses.NouvelArticle();
  const uint32_t classe = Ligne(FClasses, ligneClasse);
  TypePartieDeClasse lignePartie = FParties.NouvelArticle();
  lignePartie.NumeroClasse = classe;
  const uint32_t partie = Ligne(FParties, lignePartie);
  // With equal numbers the two availability rows below would belong to the same class and the test
  // would prove nothing.
  ASSERT_NE(classe, partie);
  Disponibilite(GA_Classe, classe, GD_Voeu, 1, 1, FAnnee);
  // A decoy: it is filed under the part's number as if that were a class. It would show at place 2
  // if the number were used without going through the part's class.
  Disponibilite(GA_Classe, partie, GD_IndisponibiliteDure, 2, 2, FAnnee);

  // Room row 1 first.
  for (int32_t essai = 0; essai < 3 && !FSalles.ArticleExiste(1); ++essai) Salle(2);
  // The rule under test names room row 1, so the test stops here if the row does not exist.
  ASSERT_TRUE(FSalles.ArticleExiste(1));
  const uint32_t racine = Salle(4);
  const uint32_t groupe = Salle(2);
  const uint32_t salle = Salle(1);
  // Builds a chain of two levels, salle in groupe and groupe in racine, to tell the outermost
  // group from the direct one.
  DansGroupe(groupe, racine);
  DansGroupe(salle, groupe);
  const uint32_t sousUn = Salle(1);
  DansGroupe(sousUn, 1);
  // Each room's row covers its own place.
  const std::vector<uint32_t> numeros{racine, groupe, salle, sousUn, 1u};
  for (uint32_t i = 0; i < numeros.size(); ++i)
    Disponibilite(GA_Salle, numeros[i], GD_Priorite1, 20 + i, 20 + i, FAnnee);

  // One pair of grids serves all the calls below, so each call must clear what the previous one
  // left.
  TypeGrillesDisponibilite grilles;
  // The number comes before the kind here, the reverse of the order in Calculer.
  FRequetes.GrilleDeRessource(partie, PartieDivision, grilles, false, FAnnee, false);
  EXPECT_EQ(grilles.SemaineA[1], kVoeuCellule);
  EXPECT_EQ(grilles.SemaineA[2], 0u);
  FRequetes.GrilleDeRessource(salle, TypeGenreRessource::Salle, grilles, false, FAnnee, false);
  // Place 20 is racine's: the search goes past groupe, and the room's own row at 22 is ignored.
  EXPECT_EQ(grilles.SemaineA[20], kPriorite1Cellule);
  EXPECT_EQ(grilles.SemaineA[21], 0u);
  EXPECT_EQ(grilles.SemaineA[22], 0u);
  FRequetes.GrilleDeRessource(sousUn, TypeGenreRessource::Salle, grilles, false, FAnnee, false);
  // Being directly under room row 1, this room keeps its own row at place 23 and takes nothing
  // from row 1 at 24.
  EXPECT_EQ(grilles.SemaineA[23], kPriorite1Cellule);
  EXPECT_EQ(grilles.SemaineA[24], 0u);
  // A missing part applies nothing; a group has no rows.
  FRequetes.GrilleDeRessource(partie + 100, PartieDivision, grilles, false, FAnnee, false);
  // The previous call had marked place 23, so zeros everywhere also prove the clearing.
  EXPECT_EQ(grilles.SemaineA, TypeZAVRessource(50, 0));
}

// Resultat is the destination cell after the merge. With Compter true the two values are added,
// otherwise they are treated as course numbers.
struct TCasFusion {
  const char* Nom;
  bool Compter;
  uint32_t Source, Destination, Resultat;
};

class FusionGrilles : public GrillesDisponibilite,
                      public ::testing::WithParamInterface<TCasFusion> {};

TEST_P(FusionGrilles, UneCellule) {
  const TCasFusion& cas = GetParam();
  TypeGrillesDisponibilite source, destination;
  FRequetes.AllouerGrilles(source);
  FRequetes.AllouerGrilles(destination);
  // Only one cell of half B is set, and half A is checked afterwards to make sure the halves are
  // not mixed.
  source.SemaineB[7] = cas.Source;
  destination.SemaineB[7] = cas.Destination;
  FRequetes.FusionnerGrilles(cas.Compter, source, destination);
  EXPECT_EQ(destination.SemaineB[7], cas.Resultat);
  EXPECT_EQ(destination.SemaineA, TypeZAVRessource(50, 0));
}

// Flags are joined bit by bit: 0x40000005 with 0x02000005 gives 0x42000005. For course numbers, an
// empty value gives way to the other one, and 12 with 13 sets all 24 value bits. Counts add up, 2
// + 3 = 5, but stop at that same limit: 2 + 0xFFFFFE would carry into the flags, so the value
// stays at 0xFFFFFF and the flag 0x10000000 is kept.
INSTANTIATE_TEST_SUITE_P(
    Cas, FusionGrilles,
    ::testing::Values(TCasFusion{"VideRecoit", false, 12, 0, 12},
                      TCasFusion{"MemeCours", false, 12, 12, 12},
                      TCasFusion{"DeuxCours", false, 12, 13, 0x00FFFFFF},
                      TCasFusion{"SourceVideGarde", false, 0x10000000, 0x13, 0x10000013},
                      TCasFusion{"DrapeauxUnis", false, 0x40000005, 0x02000005, 0x42000005},
                      TCasFusion{"Compte", true, 2, 3, 5},
                      TCasFusion{"CompteSansDebordement", true, 2, 0x10FFFFFE, 0x10FFFFFF}),
    [](const ::testing::TestParamInfo<TCasFusion>& AInfo) { return AInfo.param.Nom; });

TEST(CelluleDisponibilite, ComposerEtDecomposer) {
  TypeSimpleZAVRessource cellule = ComposerCellule(0x123, kVoeuCellule | kPriorite2Cellule);
  // The new value does not fit in 24 bits: its top bit is dropped, leaving 0x456, and the flags
  // 0x12000000 are untouched.
  AffecterValeurCellule(cellule, 0x1000456);
  EXPECT_EQ(cellule, 0x12000456u);
  // Adds one to the value part, from 0x456 to 0x457, without touching the flags.
  IncrementerCellule(cellule);
  uint32_t valeur = 0, drapeaux = 0;
  bool marque = false;
  DecomposerCellule(cellule, valeur, drapeaux);
  EXPECT_EQ(valeur, 0x457u);
  EXPECT_EQ(drapeaux, 0x12000000u);
  // The mark is stored in bit 0x10000000, the one kVoeuCellule uses, so the flags read back are
  // 0x50000000 and not the 0x40000000 passed in.
  DecomposerCelluleMarquee(ComposerCelluleMarquee(5, 0x40000000, true), valeur, drapeaux, marque);
  EXPECT_EQ(valeur, 5u);
  EXPECT_EQ(drapeaux, 0x50000000u);
  EXPECT_TRUE(marque);
  // The variable still holds true from the previous call, so this also shows that unpacking writes
  // false and does not merely leave it alone.
  DecomposerCelluleMarquee(ComposerCelluleMarquee(5, 0x40000000, false), valeur, drapeaux, marque);
  EXPECT_FALSE(marque);
}

}  // namespace
}  // namespace calvane
