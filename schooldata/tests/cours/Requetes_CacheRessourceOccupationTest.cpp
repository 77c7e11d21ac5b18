/*
 * Exercises the cache that keeps, for a resource, its occupation, weighted occupation and placed
 * durations. The fixture writes rows straight into the tables of a test base and gives the cache
 * three lambdas that supply related resources, course durations and weighting rows. Writing a row
 * does not tell the cache, so a figure once read stays until it is invalidated, its level is
 * rolled back or other weeks are asked for. Tests create rows, read to fill the cache, change
 * something, then compare figures or the set still held. A parameterised suite checks which kinds
 * of resource a set of figures concerns.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/cours/Requetes_CacheRessourceOccupation.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"

namespace calvane {
namespace {

// Both ends belong to the result: a course over weeks 1 to 10 still counts in week 10 and no
// longer in week 11.
TypeDomaine SemainesOccupation(int32_t APremiere, int32_t ADerniere) {
  TypeDomaine domaine;
  domaine.AjouterIntervalle(APremiere, ADerniere);
  return domaine;
}

// A course's occupation time is its length in hours whatever the weeks; its
// weighting row is the one the test sets for it.
class CacheRessourceOccupation : public ::testing::Test {
 protected:
  // The row is taken by value, so the caller's copy keeps its own Ident and name. The requires
  // tests are settled at compile time for the row type, which lets one helper serve tables with a
  // Nom, with the NomCALVANE and NomZAV pair, or with neither.
  template <class X, class T>
  uint32_t Ligne(X& ATable, T AArticle) {
    // One counter serves all the tables, so no two rows written here share an Ident; the first
    // gets 1001.
    AArticle.Ident = ++FDernierIdent;
    // Names are unique in their tables.
    if constexpr (requires { AArticle.Nom = std::string(); })
      if (AArticle.Nom.empty()) AArticle.Nom = "L" + std::to_string(FDernierIdent);
    if constexpr (requires { AArticle.NomCALVANE = std::string(); })
      AArticle.NomZAV = AArticle.NomCALVANE = "G" + std::to_string(FDernierIdent);
    // Only the numbers matter here: the references are not checked.
    const uint32_t numero = ATable.TCustomXi::Creer(&AArticle);
    // A number of 0 is taken as a failed creation. EXPECT does not stop the test, so figures
    // checked later may fail as a consequence of this line.
    EXPECT_NE(numero, 0u);
    return numero;
  }
  // Inside the fixture this method and Classe hide the enumerators of the same names, which is why
  // the tests write TypeGenreRessource::Professeur in full while kTousGenres, outside it, need
  // not.
  uint32_t Professeur() { return Ligne(FProfesseurs, FProfesseurs.NouvelArticle()); }
  uint32_t Classe() { return Ligne(FClasses, FClasses.NouvelArticle()); }
  // The defaults give a simple placed course, which counts in the figures. Passing APoser, EnEchec
  // or CoursPere gives one that the placed durations must ignore.
  uint32_t Cours(const TypeDomaine& ASemaines, uint32_t ADuree,
                 std::vector<TypeGenreRessourceEtNumero> ARessources, TypeEtatCours AEtat = Pose,
                 TypeParenteCours AParente = CoursSimple) {
    TypeCours cours = FCours.NouvelArticle();
    cours.Duree = ADuree;
    cours.Etat = AEtat;
    cours.Parente = AParente;
    cours.DomaineCours = ASemaines;
    cours.DomainePotentiel = ASemaines;
    // The course is written before its links because each link row carries the number it gets
    // here.
    const uint32_t numero = Ligne(FCours, cours);
    for (const TypeGenreRessourceEtNumero& ressource : ARessources) {
      TypeRelationCoursRessource lien = FLiens.NouvelArticle();
      lien.NumeroCours = numero;
      lien.GenreRessource = ressource.Genre;
      lien.NumeroRessource = ressource.Numero;
      // The link covers the same weeks as the course, so the resource takes part in it from
      // beginning to end.
      lien.DomaineRelation = ASemaines;
      Ligne(FLiens, lien);
    }
    return numero;
  }
  void SupprimerCours(uint32_t ACours) {
    // Links go before the course so that none is left pointing at a missing one. The cache is not
    // told, and the rollback test relies on that to see an outdated figure.
    for (uint32_t lien : FLiens.NumerosDeCours(ACours)) FLiens.TCustomXi::Supprimer(lien);
    FCours.TCustomXi::Supprimer(ACours);
  }
  uint32_t Ponderation(double ANumerateur, double ADenominateur) {
    TypePonderation ponderation;
    ponderation.Numerateur = ANumerateur;
    ponderation.Denominateur = ADenominateur;
    return Ligne(FPonderations, ponderation);
  }
  // A TypeDuree converts to a number of days, so multiplying by 24 gives hours: a two-hour
  // duration is 1/12 of a day and comes back as 2.
  static double Heures(TypeDuree ADuree) { return static_cast<double>(ADuree) * 24; }

  // Must stay ahead of the table references: members are initialised in declaration order and each
  // of those initialisers calls FBase->Table.
  std::unique_ptr<essai::TBaseTablesEssai> FBase = essai::BaseAvecLignesSpeciales();
  TXiProfesseur& FProfesseurs = FBase->Table<TXiProfesseur>();
  TXiClasse& FClasses = FBase->Table<TXiClasse>();
  TXiPartieDeClasse& FParties = FBase->Table<TXiPartieDeClasse>();
  TXiGroupe& FGroupes = FBase->Table<TXiGroupe>();
  TXiSalle& FSalles = FBase->Table<TXiSalle>();
  TXiCours& FCours = FBase->Table<TXiCours>();
  TXiRelationCoursRessource& FLiens = FBase->Table<TXiRelationCoursRessource>();
  TXiPonderation& FPonderations = FBase->Table<TXiPonderation>();
  // Weighting row number for a course number. A course left out reads as 0 and counts at its full
  // length.
  std::map<uint32_t, uint32_t> FPonderationDeCours;
  std::map<TypeGenreRessourceEtNumero, TGenreRessourceEtNumeroDynArray> FLiees;
  // Counts the calls for a course's duration, which is how a test tells a computed figure from a
  // kept one of equal value.
  int32_t FDureesDemandees = 0;
  // Declared after the tables it is given and the maps its lambdas read, so that it is also
  // destroyed before them.
  TRequetesCacheRessourceOccupation FCache{
      FProfesseurs,
      FGroupes,
      FClasses,
      FParties,
      FSalles,
      FCours,
      FLiens,
      FPonderations,
      TSourcesCacheRessourceOccupation{
          [this](const TypeDemandeRessourcesLiees& ADemande) {
            // A resource with no entry in FLiees is related to itself alone, so most tests need
            // not fill the map.
            const TypeGenreRessourceEtNumero ressource{ADemande.Genre, ADemande.Numero};
            const auto liees = FLiees.find(ressource);
            return liees == FLiees.end() ? TGenreRessourceEtNumeroDynArray{ressource}
                                         : liees->second;
          },
          [this](uint32_t ACours, const TypeDomaine&, TypeGenreRessource, uint32_t) {
            ++FDureesDemandees;
            return TypeDuree::Heures(FCours.Donnees(ACours).Duree);
          },
          [this](uint32_t ACours, const TypeDomaine&, TypeGenreRessource, uint32_t) {
            // Indexing the map adds a 0 entry for an unknown course instead of failing.
            return FPonderationDeCours[ACours];
          }}};
  const TypeDomaine FAnnee = SemainesOccupation(1, 52);
  uint32_t FDernierIdent = 1000;
};

// Over the year the figure is 2 + 3 + 1 = 6 hours. The weeks decide which courses count, not how
// often: the one-hour course running 52 weeks adds 1, not 52.
TEST_F(CacheRessourceOccupation, OccupationCalculeeUneFoisParSemaines) {
  const uint32_t professeur = Professeur();
  const uint32_t classe = Classe();
  Cours(SemainesOccupation(1, 20), 2, {{TypeGenreRessource::Professeur, professeur}});
  Cours(SemainesOccupation(30, 40), 3, {{TypeGenreRessource::Professeur, professeur}});
  // A course of the teacher's class counts for him through the related list.
  Cours(SemainesOccupation(1, 52), 1, {{TypeGenreRessource::Classe, classe}});
  // A parent course is left out of the occupation; counting it would give 11 instead of 6.
  Cours(FAnnee, 5, {{TypeGenreRessource::Professeur, professeur}}, Pose, CoursPere);
  // Set before the first reading, since a figure kept for the same weeks would be served again
  // without the new list.
  FLiees[{TypeGenreRessource::Professeur, professeur}] = {
      {TypeGenreRessource::Professeur, professeur}, {TypeGenreRessource::Classe, classe}};

  EXPECT_DOUBLE_EQ(Heures(FCache.Occupation(TypeGenreRessource::Professeur, professeur, FAnnee)),
                   6);
  // Taken after the first reading: an unchanged count then proves that the second one came from
  // the cache, which equal figures alone could not show.
  const int32_t demandees = FDureesDemandees;
  EXPECT_DOUBLE_EQ(Heures(FCache.Occupation(TypeGenreRessource::Professeur, professeur, FAnnee)),
                   6);
  EXPECT_EQ(FDureesDemandees, demandees);
  // Other weeks: computed again, and those weeks are now the ones kept.
  EXPECT_DOUBLE_EQ(Heures(FCache.Occupation(TypeGenreRessource::Professeur, professeur,
                                            SemainesOccupation(21, 29))),
                   1);
  // The teacher's own courses stop at week 20 and resume at week 30, so the class's course alone
  // gave the 1 above.
  EXPECT_GT(FDureesDemandees, demandees);
  EXPECT_DOUBLE_EQ(Heures(FCache.Occupation(TypeGenreRessource::Professeur, professeur, FAnnee)),
                   6);
}

// The weighted figure of other weeks is never served for the weeks of the
// latest plain reading.
TEST_F(CacheRessourceOccupation, OccupationPondereeDesSemainesDemandees) {
  // Over weeks 1 to 20 the weighted figure is 4 × 1/2 + 2 = 4 and the plain one 4 + 2 = 6, so the
  // two cannot be mistaken for each other.
  const uint32_t professeur = Professeur();
  const uint32_t moitie = Ponderation(1, 2);
  FPonderationDeCours[Cours(SemainesOccupation(1, 10), 4,
                            {{TypeGenreRessource::Professeur, professeur}})] = moitie;
  Cours(SemainesOccupation(11, 20), 2, {{TypeGenreRessource::Professeur, professeur}});

  EXPECT_DOUBLE_EQ(Heures(FCache.OccupationPonderee(TypeGenreRessource::Professeur, professeur,
                                                    SemainesOccupation(1, 20))),
                   4);
  EXPECT_DOUBLE_EQ(Heures(FCache.Occupation(TypeGenreRessource::Professeur, professeur,
                                            SemainesOccupation(1, 20))),
                   6);
  // Only the plain figure moves to weeks 11 to 20 here; the weighted one was last computed for
  // weeks 1 to 20.
  EXPECT_DOUBLE_EQ(Heures(FCache.Occupation(TypeGenreRessource::Professeur, professeur,
                                            SemainesOccupation(11, 20))),
                   2);
  // A weighted figure served without checking its weeks would still be 4.
  EXPECT_DOUBLE_EQ(Heures(FCache.OccupationPonderee(TypeGenreRessource::Professeur, professeur,
                                                    SemainesOccupation(11, 20))),
                   2);
  // Dropping the plain figure drops the weighted one with it.
  FCache.Invalider(TypeGenreRessource::Professeur, professeur, {eIROC_Occupation});
  EXPECT_EQ(FCache.Calcules(TypeGenreRessource::Professeur, professeur),
            TypeInfosRessourceOccupationCalcules{});
}

TEST_F(CacheRessourceOccupation, RessourceSupprimee) {
  const uint32_t professeur = Professeur();
  Cours(FAnnee, 2, {{TypeGenreRessource::Professeur, professeur}});
  // Both readings fill the same entry, hence a single entry for two figures.
  FCache.Occupation(TypeGenreRessource::Professeur, professeur, FAnnee);
  FCache.DureePlaceeSemaine(TypeGenreRessource::Professeur, professeur, 3);
  ASSERT_EQ(FCache.NombreEntrees(), 1u);
  FProfesseurs.TCustomXi::Supprimer(professeur);
  // Naming one figure is enough to remove the whole entry once the teacher's row is gone, although
  // the occupation was not named.
  FCache.Invalider(TypeGenreRessource::Professeur, professeur, {eIROC_DureePlacee});
  EXPECT_EQ(FCache.NombreEntrees(), 0u);
  // The course and its link still exist, yet a missing resource reads as 0 and the reading creates
  // no entry.
  EXPECT_DOUBLE_EQ(Heures(FCache.Occupation(TypeGenreRessource::Professeur, professeur, FAnnee)),
                   0);
  EXPECT_EQ(FCache.DureePlaceeSemaine(TypeGenreRessource::Professeur, professeur, 3), 0u);
  EXPECT_EQ(FCache.NombreEntrees(), 0u);
}

// Week 5 adds the placed and the imposed course, 2 + 3 = 5. The three courses of 7 last all year,
// so the 0 of weeks 11 and 52 shows that unplaced, failed and parent courses add nothing. Weeks 0
// and 53 lie outside the year and also give 0.
TEST_F(CacheRessourceOccupation, DureesPlaceesParSemaine) {
  const uint32_t classe = Classe();
  const TypeGenreRessourceEtNumero ressource{TypeGenreRessource::Classe, classe};
  Cours(SemainesOccupation(1, 10), 2, {ressource});
  Cours(SemainesOccupation(5, 6), 3, {ressource}, Impose);
  Cours(SemainesOccupation(1, 52), 7, {ressource}, APoser);
  Cours(SemainesOccupation(1, 52), 7, {ressource}, EnEchec);
  Cours(SemainesOccupation(1, 52), 7, {ressource}, Pose, CoursPere);
  const struct {
    int32_t Semaine;
    uint32_t Places;
  } cas[] = {{1, 2}, {5, 5}, {6, 5}, {10, 2}, {11, 0}, {52, 0}, {0, 0}, {53, 0}};
  for (const auto& un : cas)
    EXPECT_EQ(FCache.DureePlaceeSemaine(ressource.Genre, classe, un.Semaine), un.Places)
        << un.Semaine;
}

// What a rolled-back transaction computed is dropped: the next read
// computes it again from the rows left.
TEST_F(CacheRessourceOccupation, RollbackRecalculeLesDureesPlacees) {
  const uint32_t classe = Classe();
  const TypeGenreRessourceEtNumero ressource{TypeGenreRessource::Classe, classe};
  Cours(SemainesOccupation(1, 10), 2, {ressource});
  auto exterieur = FCache.CreerInfosRollback();
  auto interieur = FCache.CreerInfosRollback();
  // Week 3 now holds 2 + 4 = 6.
  const uint32_t ajoute = Cours(SemainesOccupation(3, 3), 4, {ressource});
  EXPECT_EQ(FCache.DureePlaceeSemaine(ressource.Genre, classe, 3), 6u);
  // The figure was computed while the inner level was open; committing that level does not settle
  // it, as the outer rollback must still drop it.
  interieur->Commit();
  // The rows change without any invalidation, so the kept 6 no longer matches them.
  SupprimerCours(ajoute);
  EXPECT_EQ(FCache.DureePlaceeSemaine(ressource.Genre, classe, 3), 6u);  // still kept
  exterieur->Rollback(false);
  EXPECT_FALSE(FCache.Calcules(ressource.Genre, classe).Contient(eIROC_DureePlacee));
  EXPECT_EQ(FCache.DureePlaceeSemaine(ressource.Genre, classe, 3), 2u);
  // Outside any transaction, nothing records: a new level starts empty.
  auto suivant = FCache.CreerInfosRollback();
  // The figure read just before was computed with no level open, so this rollback has nothing to
  // drop.
  suivant->Rollback(false);
  EXPECT_TRUE(FCache.Calcules(ressource.Genre, classe).Contient(eIROC_DureePlacee));
}

// A level dropped without commit or rollback leaves the cache to the
// enclosing level.
TEST_F(CacheRessourceOccupation, NiveauDetruitSansFin) {
  const uint32_t professeur = Professeur();
  auto exterieur = FCache.CreerInfosRollback();
  // The inner level is destroyed at once. Recording must then pass back to the outer level, or the
  // occupation read next would survive its rollback.
  FCache.CreerInfosRollback().reset();
  FCache.Occupation(TypeGenreRessource::Professeur, professeur, FAnnee);
  exterieur->Rollback(false);
  EXPECT_FALSE(
      FCache.Calcules(TypeGenreRessource::Professeur, professeur).Contient(eIROC_Occupation));
}

// One case: a set of figures and the kinds of resource that must be invalidated for it. Nom
// becomes the test's name, so it has to be unique and alphanumeric.
struct TCasGenres {
  const char* Nom;
  TypeInfosRessourceOccupationCalcules Calcules;
  TypeGenresRessourceOccupation Genres;
};

class GenresDeCalculsOccupation : public ::testing::TestWithParam<TCasGenres> {};

TEST_P(GenresDeCalculsOccupation, GenresTouches) {
  EXPECT_EQ(GenresDeCalcules(GetParam().Calcules), GetParam().Genres);
}

constexpr TypeGenresRessourceOccupation kTousGenres{Professeur, Groupe, Classe, PartieDivision,
                                                    Salle};

// An empty set of figures means all of them, hence every kind. Otherwise the result is the union
// over the figures: placed durations give classes and parts, weighted occupation gives teachers,
// and both together give all three.
INSTANTIATE_TEST_SUITE_P(
    Cas, GenresDeCalculsOccupation,
    ::testing::Values(TCasGenres{"Vide", {}, kTousGenres},
                      TCasGenres{"Tous",
                                 {eIROC_Occupation, eIROC_OccupationPonderee, eIROC_DureePlacee,
                                  eIROC_NbDemiJourneesAbsence},
                                 kTousGenres},
                      TCasGenres{"Occupation", {eIROC_Occupation}, kTousGenres},
                      TCasGenres{"Ponderee", {eIROC_OccupationPonderee}, {Professeur}},
                      TCasGenres{"DemiJournees", {eIROC_NbDemiJourneesAbsence}, {Professeur}},
                      TCasGenres{"DureePlacee", {eIROC_DureePlacee}, {Classe, PartieDivision}},
                      TCasGenres{"DureePlaceeEtPonderee",
                                 {eIROC_DureePlacee, eIROC_OccupationPonderee},
                                 {Professeur, Classe, PartieDivision}},
                      TCasGenres{"DureePlaceeEtDemiJournees",
                                 {eIROC_DureePlacee, eIROC_NbDemiJourneesAbsence},
                                 {Professeur, Classe, PartieDivision}}),
    [](const ::testing::TestParamInfo<TCasGenres>& AInfo) { return AInfo.param.Nom; });

TEST_F(CacheRessourceOccupation, InvalidationsParCoursEtParGenre) {
  const uint32_t professeur = Professeur();
  const uint32_t classe = Classe();
  const uint32_t autre = Classe();
  // This course ties the teacher to the first class; the second class has a course of its own and
  // shows what must stay untouched.
  const uint32_t cours =
      Cours(FAnnee, 1,
            {{TypeGenreRessource::Professeur, professeur}, {TypeGenreRessource::Classe, classe}});
  Cours(FAnnee, 1, {{TypeGenreRessource::Classe, autre}});
  // Refills whatever the previous step dropped, so that each step starts from three full entries.
  const auto calculer = [&] {
    for (auto [genre, numero] : {std::pair{TypeGenreRessource::Professeur, professeur},
                                 std::pair{TypeGenreRessource::Classe, classe},
                                 std::pair{TypeGenreRessource::Classe, autre}}) {
      FCache.Occupation(genre, numero, FAnnee);
      FCache.DureePlaceeSemaine(genre, numero, 1);
    }
  };
  const TypeInfosRessourceOccupationCalcules calcules{eIROC_Occupation, eIROC_DureePlacee};
  calculer();
  // Placed durations touch classes only: the teacher keeps his.
  FCache.InvaliderRessourcesDeCours(cours, {eIROC_DureePlacee});
  EXPECT_EQ(FCache.Calcules(TypeGenreRessource::Professeur, professeur), calcules);
  EXPECT_EQ(FCache.Calcules(TypeGenreRessource::Classe, classe),
            TypeInfosRessourceOccupationCalcules{eIROC_Occupation});
  EXPECT_EQ(FCache.Calcules(TypeGenreRessource::Classe, autre), calcules);

  calculer();
  // The list of kinds narrows the effect to the teacher: the class is linked to the same course
  // and keeps its occupation.
  FCache.InvaliderCours(cours, {TypeGenreRessource::Professeur}, {eIROC_Occupation});
  EXPECT_EQ(FCache.Calcules(TypeGenreRessource::Professeur, professeur),
            TypeInfosRessourceOccupationCalcules{eIROC_DureePlacee});
  EXPECT_EQ(FCache.Calcules(TypeGenreRessource::Classe, classe), calcules);

  calculer();
  // No course is named this time, so the second class loses its placed durations too.
  FCache.InvaliderSelonCalcules({eIROC_DureePlacee});
  EXPECT_EQ(FCache.Calcules(TypeGenreRessource::Professeur, professeur), calcules);
  EXPECT_FALSE(FCache.Calcules(TypeGenreRessource::Classe, autre).Contient(eIROC_DureePlacee));

  calculer();
  // An empty set of figures drops them all, but for this kind only.
  FCache.InvaliderGenre(TypeGenreRessource::Classe, {});
  EXPECT_EQ(FCache.Calcules(TypeGenreRessource::Classe, autre),
            TypeInfosRessourceOccupationCalcules{});
  EXPECT_EQ(FCache.Calcules(TypeGenreRessource::Professeur, professeur), calcules);

  // Everything: entries of deleted rows go, the others are emptied.
  calculer();
  FClasses.TCustomXi::Supprimer(autre);
  // With a figure named, the entry of the deleted class stays, hence 3. Unlike
  // InvaliderSelonCalcules, this call does not filter by kind: the teacher loses his placed
  // durations as well.
  FCache.InvaliderTout({eIROC_DureePlacee});
  EXPECT_EQ(FCache.NombreEntrees(), 3u);
  EXPECT_EQ(FCache.Calcules(TypeGenreRessource::Professeur, professeur),
            TypeInfosRessourceOccupationCalcules{eIROC_Occupation});
  // Only the empty set removes the deleted class's entry, leaving the teacher and the first class.
  FCache.InvaliderTout({});
  EXPECT_EQ(FCache.NombreEntrees(), 2u);
  EXPECT_EQ(FCache.Calcules(TypeGenreRessource::Classe, classe),
            TypeInfosRessourceOccupationCalcules{});
}

}  // namespace
}  // namespace calvane
