/*
 * Checks the table that links courses to teachers, groups, classes and rooms, each link holding
 * for its own set of weeks. The fixture registers the predefined rows, then Cours and Lien build
 * small situations that are read from both ends: the courses of a resource and the resources of a
 * course. Many expectations turn on the same point: one resource may be linked several times to a
 * course over different weeks, so some queries count links and others distinct resources. The last
 * tests cover the changed-field sets, the list of week sets and the teachers of a group.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/tests/calendrier/DomaineEssai.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"

namespace calvane {
namespace {

using essai::TBaseTablesEssai;

// Writes each byte as two hex digits and a space, then drops the last space, so two bytes give a
// text such as "16 00". At least one byte is needed for the final pop_back.
std::string OctetsChampsRelation(const TypeEnsembleChampsRelation& AChamps) {
  std::string texte;
  for (uint8_t octet : AChamps.Octets()) {
    char tampon[4];
    std::snprintf(tampon, sizeof tampon, "%02x ", octet);
    texte += tampon;
  }
  texte.pop_back();
  return texte;
}

// The status filter of most queries here: cancelled and replacement courses are left out by it.
const TypeEnsembleStatut KStatutsNormaux{EnseignementNormal};

// Courses and their links to resources, over the rows a new link points to.
class RelationCoursRessource : public ::testing::Test {
 protected:
  // NouvelArticle reads the alternance and the empty subject for new links, and the modality and
  // weighting for new courses, so all four rows must be registered before the helpers are used.
  RelationCoursRessource() {
    auto& alternances = FBase->Table<TXiAlternance>();
    alternances.DefinirAlternancePredefinie(
        OCA_Vide, alternances.Creer(TypeAlternance{0, OCA_Vide, "", 0, {}, {}}));
    auto& matieres = FBase->Table<TXiMatiere>();
    matieres.SetMatiereVide(matieres.Creer(matieres.NouvelArticle()));
    auto& modalites = FBase->Table<TXiModalite>();
    modalites.SetModaliteCG(modalites.Creer(TypeModalite{0, OCMod_Pre_CG, 0, "CG", "CG"}));
    auto& ponderations = FBase->Table<TXiPonderation>();
    ponderations.SetPonderationParDefaut(ponderations.Creer(TypePonderation{0, 1, 1, false}));
  }

  uint32_t Cours(TypeParenteCours AParente = CoursSimple,
                 TypeStatutCours AStatut = EnseignementNormal, uint32_t AMatiere = 0) {
    auto& cours = FBase->Table<TXiCours>();
    TypeCours ligne = cours.NouvelArticle();
    ligne.Parente = AParente;
    ligne.StatutCours = AStatut;
    if (AMatiere != 0) ligne.NumeroMatiere = AMatiere;
    return cours.Creer(ligne);
  }
  // A zero AMatiere keeps the empty subject from NouvelArticle, in which case the link has no
  // subject of its own and the course's one applies.
  uint32_t Lien(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ANumero,
                const TypeDomaine& ADomaine, std::string ANomGroupe = {}, uint32_t AMatiere = 0) {
    TypeRelationCoursRessource ligne = FTable.NouvelArticle();
    ligne.NumeroCours = ACours;
    ligne.GenreRessource = AGenre;
    ligne.NumeroRessource = ANumero;
    ligne.DomaineRelation = ADomaine;
    ligne.NomGroupe = std::move(ANomGroupe);
    if (AMatiere != 0) ligne.NumeroMatiere = AMatiere;
    return FTable.Creer(ligne);
  }
  uint32_t Matiere(const char* ALibelle) {
    auto& matieres = FBase->Table<TXiMatiere>();
    TypeMatiere matiere = matieres.NouvelArticle();
    matiere.Libelle = ALibelle;
    return matieres.Creer(matiere);
  }

  std::unique_ptr<TBaseTablesEssai> FBase = CreerBaseXi<TBaseTablesEssai>();
  TXiRelationCoursRessource& FTable = FBase->Table<TXiRelationCoursRessource>();
};

TEST_F(RelationCoursRessource, AResourceLinkedTwiceIsOneCourseButTwoRelations) {
  const uint32_t cours = Cours();
  // The weeks asked, 5 to 25, meet both links. The set holds the course once, while the list holds
  // one entry per link.
  const uint32_t premier = Lien(cours, Professeur, 7, DomaineSemaines(1, 10));
  const uint32_t second = Lien(cours, Professeur, 7, DomaineSemaines(20, 30));
  const TypeEnsembleCardinal courses =
      FTable.CoursDeRessource(Professeur, 7, KStatutsNormaux, DomaineSemaines(5, 25), {}, false);
  EXPECT_TRUE(courses.IsEqual({cours}));
  EXPECT_EQ(
      FTable.ListeCoursDeRessource(Professeur, 7, KStatutsNormaux, DomaineSemaines(5, 25), false),
      (std::vector<uint32_t>{premier, second}));
  // Weeks meeting only the first link.
  EXPECT_EQ(
      FTable.ListeCoursDeRessource(Professeur, 7, KStatutsNormaux, DomaineSemaines(11, 19), false),
      std::vector<uint32_t>{});
  // With the last flag true the week filter is ignored: the set passed is empty, yet both links
  // are returned.
  EXPECT_EQ(FTable.ListeCoursDeRessource(Professeur, 7, KStatutsNormaux, {}, true).size(), 2u);
  // The links' weeks are cut to those asked: 1 to 10 becomes 5 to 10, and 20 to 30 becomes 20 to
  // 25.
  EXPECT_EQ(FTable.DomaineCoursAvecRessource(Professeur, 7, cours, DomaineSemaines(5, 25)),
            DomaineSemaines(5, 10) + DomaineSemaines(20, 25));
  const TypeListeNumerosEtDomaines domaines =
      FTable.CoursEtDomainesDeRessource(Professeur, 7, KStatutsNormaux, DomaineSemaines(1, 52));
  // Must be an ASSERT, since the lines below read entry 1 and could not go on with a shorter list.
  // The same course has two entries here, one for each link.
  ASSERT_EQ(domaines.Count(), 2);
  EXPECT_EQ(domaines[1].Numero, cours);
  EXPECT_EQ(domaines[1].Domaine, DomaineSemaines(20, 30));
}

TEST_F(RelationCoursRessource, CoursesOfAResourceAreFilteredByStatusAndKinship) {
  const uint32_t simple = Cours();
  const uint32_t pere = Cours(CoursPere);
  const uint32_t fils = Cours(CoursFils);
  const uint32_t annule = Cours(CoursSimple, EnseignementAnnule);
  // The links are created in a mixed order, which does not matter because the results are compared
  // as sets.
  for (uint32_t cours : {fils, annule, simple, pere}) Lien(cours, Salle, 3, DomaineSemaines(1, 52));
  const TypeDomaine annee = DomaineSemaines(1, 52);
  EXPECT_TRUE(FTable.CoursDeRessource(Salle, 3, KStatutsNormaux, annee, {}, false)
                  .IsEqual({simple, pere, fils}));
  // The fifth argument lists the kinships to leave out, not those to keep: {CoursFils} removes the
  // child and an empty set removes nothing.
  EXPECT_TRUE(FTable.CoursDeRessource(Salle, 3, KStatutsNormaux, annee, {CoursFils}, false)
                  .IsEqual({simple, pere}));
  EXPECT_TRUE(FTable
                  .CoursDeRessource(Salle, 3, {EnseignementNormal, EnseignementAnnule}, annee,
                                    {CoursPere, CoursFils}, false)
                  .IsEqual({simple, annule}));
  EXPECT_EQ(FTable.CoursDeRessource(Salle, 4, KStatutsNormaux, annee, {}, false).Count(), 0);
}

TEST_F(RelationCoursRessource, TheKeepEmptyFlagKeepsALinkOfNoWeek) {
  const uint32_t cours = Cours();
  Lien(cours, Professeur, 2, DomaineSemaines(1, 5));
  // This link holds for no week, so no week filter can meet it. The flag is the one way to get it
  // back from a query limited to weeks 3 and 4.
  Lien(cours, Salle, 9, TypeDomaine());
  const TypeDomaine d = DomaineSemaines(3, 4);
  const TypeVecteurGenreRessourceEtNumero sans =
      FTable.RessourcesDeCoursEnListe(cours, false, false, d);
  EXPECT_EQ(sans, (TypeVecteurGenreRessourceEtNumero{{Professeur, 2}}));
  const TypeVecteurGenreRessourceEtNumero avec =
      FTable.RessourcesDeCoursEnListe(cours, false, true, d);
  EXPECT_EQ(avec, (TypeVecteurGenreRessourceEtNumero{{Professeur, 2}, {Salle, 9}}));
  // The weeks come before the two flags here but after them in RessourcesDeCoursEnListe.
  // RessourcesDeCoursParGenre takes no such flag and leaves the empty link out.
  EXPECT_EQ(FTable.RessourcesDeCoursDansDomaine(cours, d, false, true)[Salle].Count(), 1);
  EXPECT_EQ(FTable.RessourcesDeCoursParGenre(cours, d)[Salle].Count(), 0);
  // With every week, the empty link counts; never through a week filter.
  EXPECT_EQ(FTable.RessourcesDeCours(cours, true, false, d).size(), 2u);
  // Even the whole year leaves the empty link out: asking for weeks 1 to 52 is not the same as
  // asking for no filter.
  EXPECT_TRUE(FTable.NumerosDeCoursDansDomaine(cours, DomaineSemaines(1, 52)).size() == 1);
}

TEST_F(RelationCoursRessource, ResourcesOfACourseAsListSetAndCounts) {
  const uint32_t cours = Cours();
  Lien(cours, Salle, 4, DomaineSemaines(1, 52));
  Lien(cours, Professeur, 8, DomaineSemaines(1, 52));
  Lien(cours, Professeur, 5, DomaineSemaines(1, 20));
  // Teacher 5 has two links with a gap from week 21 to 29. The course therefore has seven links
  // but six distinct resources, and the counts below depend on which of the two is meant.
  Lien(cours, Professeur, 5, DomaineSemaines(30, 40));
  Lien(cours, Groupe, 6, DomaineSemaines(1, 52));
  Lien(cours, TypeGenreRessource::Classe, 12, DomaineSemaines(1, 52));
  Lien(cours, TypeGenreRessource::Classe, 11, DomaineSemaines(1, 52));
  const TypeDomaine annee = DomaineSemaines(1, 52);
  // Index order: kind, then number.
  EXPECT_EQ(FTable.RessourcesDeCoursEnListe(cours, false, false, annee),
            (TypeVecteurGenreRessourceEtNumero{{Professeur, 5},
                                               {Professeur, 5},
                                               {Professeur, 8},
                                               {Groupe, 6},
                                               {TypeGenreRessource::Classe, 11},
                                               {TypeGenreRessource::Classe, 12},
                                               {Salle, 4}}));
  EXPECT_EQ(FTable.EnsembleRessourcesDeCours(cours, annee).size(), 6u);
  // The list by kind keeps teacher 5 twice, once for each link, unlike the set above it.
  EXPECT_EQ(FTable.NumerosRessourcesDeCoursParGenre(cours, annee)[Professeur],
            (std::vector<uint32_t>{5, 5, 8}));
  // The final flag has opposite senses in the two counting methods. Here true counts distinct
  // teachers (2) and false counts links (3); in NombreRelationsDeCours true counts all 7 links and
  // false the 6 distinct resources.
  EXPECT_EQ(FTable.NombreRessourcesDeCoursDeGenre(cours, Professeur, annee, true), 2);
  EXPECT_EQ(FTable.NombreRessourcesDeCoursDeGenre(cours, Professeur, annee, false), 3);
  EXPECT_EQ(FTable.NombreRelationsDeCours(cours, annee, true), 7);
  EXPECT_EQ(FTable.NombreRelationsDeCours(cours, annee, false), 6);
  // Class 12 was linked first, but 11 is returned: the lower number wins, not the older link. An
  // unknown course gives 0.
  EXPECT_EQ(FTable.ClasseDeCours(cours), 11u);
  EXPECT_EQ(FTable.ClasseDeCours(999), 0u);
  EXPECT_TRUE(FTable.ProfesseursDeCours(cours).IsEqual({5, 8}));
  // Weeks 25 and 26 fall in the gap of teacher 5, which leaves teacher 8.
  EXPECT_TRUE(
      FTable.RessourcesDeCoursDeGenre(cours, Professeur, DomaineSemaines(25, 26)).IsEqual({8}));
  EXPECT_EQ(FTable.RelationsDeCoursParGenre(cours, DomaineSemaines(25, 26))[Professeur].size(), 1u);
}

TEST_F(RelationCoursRessource, GroupNamesOfTeachers) {
  const uint32_t cours = Cours();
  const uint32_t a = Lien(cours, Professeur, 1, DomaineSemaines(1, 20), "G1");
  Lien(cours, Professeur, 2, DomaineSemaines(10, 30), "G2");
  // The room bears a group name too. It must not affect the name of the course, which is taken
  // from the teachers, but it does count when links of the same name are looked for.
  const uint32_t c = Lien(cours, Salle, 3, DomaineSemaines(1, 30), "G1");
  // The name is given when a single teacher is present: weeks 1 to 5 meet the first, 25 to 30 the
  // second. Weeks 12 to 14 meet both, and the result is empty.
  EXPECT_EQ(FTable.NomGroupeDeCours(cours, DomaineSemaines(1, 5)), "G1");
  EXPECT_EQ(FTable.NomGroupeDeCours(cours, DomaineSemaines(25, 30)), "G2");
  // Two teachers in the weeks asked.
  EXPECT_EQ(FTable.NomGroupeDeCours(cours, DomaineSemaines(12, 14)), "");
  TypeEnsembleCardinal homonymes;
  EXPECT_TRUE(FTable.GroupesHomonymes(cours, homonymes));
  // The set receives link numbers, not resource numbers: the teacher and the room links that share
  // "G1". G2 occurs once and is left out.
  EXPECT_TRUE(homonymes.IsEqual({a, c}));
  TypeEnsembleCardinal aucun;
  EXPECT_FALSE(FTable.GroupesHomonymes(Cours(), aucun));
}

TEST_F(RelationCoursRessource, TheCorrespondingRelationHasTheSameRank) {
  const uint32_t cours = Cours(), autre = Cours(), troisieme = Cours();
  Lien(cours, Professeur, 4, DomaineSemaines(1, 10));
  const uint32_t seconde = Lien(cours, Professeur, 4, DomaineSemaines(20, 30));
  Lien(autre, Professeur, 4, DomaineSemaines(1, 10));
  const uint32_t secondeAutre = Lien(autre, Professeur, 4, DomaineSemaines(20, 30));
  // A single link over the whole year shares weeks 20 to 30 with seconde, but it is the first and
  // there is no second. Shared weeks do not make up for the missing rank, and the result is 0.
  Lien(troisieme, Professeur, 4, DomaineSemaines(1, 52));
  EXPECT_EQ(FTable.RelationCorrespondante(seconde, autre), secondeAutre);
  EXPECT_EQ(FTable.RelationCorrespondante(seconde, troisieme), 0u);
  // An unknown link gives 0 too, so a caller cannot tell it from a link without a counterpart.
  EXPECT_EQ(FTable.RelationCorrespondante(999, autre), 0u);
}

TEST_F(RelationCoursRessource, ATeachersSubjectOverridesTheCourses) {
  const uint32_t maths = Matiere("Maths"), physique = Matiere("Physique");
  const uint32_t cours = Cours(CoursSimple, EnseignementNormal, maths);
  const uint32_t autre = Cours(CoursSimple, EnseignementNormal, maths);
  const uint32_t propre = Lien(cours, Professeur, 1, DomaineSemaines(1, 52), "", physique);
  const uint32_t sienne = Lien(autre, Professeur, 1, DomaineSemaines(1, 52));
  // The room's link stores physics as well, yet reads as maths below: a link's own subject
  // overrides the course's for a teacher, not for a room.
  const uint32_t salle = Lien(cours, Salle, 1, DomaineSemaines(1, 52), "", physique);
  Lien(autre, TypeGenreRessource::Classe, 3, DomaineSemaines(1, 52));
  EXPECT_EQ(FTable.MatiereDeRelation(propre), physique);
  EXPECT_EQ(FTable.MatiereDeRelation(sienne), maths);
  EXPECT_EQ(FTable.MatiereDeRelation(salle), maths);
  // Unlike RelationCorrespondante, which gives 0, this query throws for an unknown link.
  EXPECT_THROW(FTable.MatiereDeRelation(999), EExceptionArticleInexistant);
  // The teacher has physics from the link's own subject and maths from the other course. Class 3
  // is linked to that other course alone, so the query for the class leaves physics out.
  EXPECT_TRUE(FTable.MatieresDeProfesseur(1, KStatutsNormaux, {}, true).IsEqual({maths, physique}));
  EXPECT_TRUE(
      FTable.MatieresDeProfesseurPourClasse(1, 3, KStatutsNormaux, {}, true).IsEqual({maths}));
}

TEST_F(RelationCoursRessource, ANewLinkIsARequiredTeacherOverEveryWeek) {
  const TypeRelationCoursRessource nouvelle = FTable.NouvelArticle();
  EXPECT_EQ(nouvelle.DomaineRelation, DomaineSemaines(1, 52));
  EXPECT_TRUE(nouvelle.RessourceObligatoire);
  EXPECT_EQ(nouvelle.GenreRessource, Professeur);
  EXPECT_EQ(nouvelle.NumeroAlternance,
            FBase->Table<TXiAlternance>().AlternancePredefinie(OCA_Vide));
  EXPECT_EQ(nouvelle.NumeroMatiere, FBase->Table<TXiMatiere>().MatiereVide());
  // A new link has no weighting, whereas a new course takes the default one.
  EXPECT_EQ(nouvelle.NumeroPonderation, 0u);
  // A link without its course is refused; a course with links cannot go first.
  TypeRelationCoursRessource sansCours = nouvelle;
  // The resource number is filled in so that the course is the reference still missing when Creer
  // refuses the row.
  sansCours.NumeroRessource = 1;
  EXPECT_THROW(FTable.Creer(sansCours), EExceptionReferencementInvalide);
  const uint32_t cours = Cours();
  Lien(cours, Professeur, 1, DomaineSemaines(1, 52));
  // The link makes the course count as referenced, seen from this table.
  EXPECT_TRUE(FBase->Table<TXiCours>().EstReferenceDepuisTable(cours, &FTable));
}

TEST(ChampsRelationCoursRessource, ChangedFieldsGolden) {
  // Default-constructed, not taken from NouvelArticle: RessourceObligatoire is false here and true
  // in a new row, so setting it to true below counts as a change.
  const TypeRelationCoursRessource ancien;
  struct {
    const char* Nom;
    void (*Changer)(TypeRelationCoursRessource&);
    const char* Octets;
  } cas[] = {
      {"obligatoire",
       [](TypeRelationCoursRessource& ARelation) { ARelation.RessourceObligatoire = true; },
       "00 01"},
      {"ident", [](TypeRelationCoursRessource& ARelation) { ARelation.Ident = 4; }, "00 00"},
      {"cours", [](TypeRelationCoursRessource& ARelation) { ARelation.NumeroCours = 4; }, "01 00"},
      {"nom de groupe", [](TypeRelationCoursRessource& ARelation) { ARelation.NomGroupe = "A"; },
       "08 00"},
      {"ressource et semaines",
       [](TypeRelationCoursRessource& ARelation) {
         ARelation.NumeroRessource = 2;
         ARelation.GenreRessource = Salle;
         ARelation.DomaineRelation.AjouterSemaine(1);
       },
       "16 00"},
      {"alternance, pondération, matière",
       [](TypeRelationCoursRessource& ARelation) {
         ARelation.NumeroAlternance = 1;
         ARelation.NumeroPonderation = 1;
         ARelation.NumeroMatiere = 1;
       },
       "e0 00"},
  };
  for (const auto& c : cas) {
    // A fresh copy for each case keeps the expected bytes tied to the fields that case changes.
    TypeRelationCoursRessource nouveau = ancien;
    c.Changer(nouveau);
    EXPECT_EQ(OctetsChampsRelation(TXiRelationCoursRessource::ChampsDifferents(nouveau, ancien)),
              c.Octets)
        << c.Nom;
  }
}

TEST(ListeDomaine, CopiesAreSnapshotsAndIndexesAreChecked) {
  TypeListeDomaine liste;
  for (int32_t semaine = 1; semaine <= 9; ++semaine)
    liste.Append(DomaineSemaines(semaine, semaine));
  // Nine items leave a capacity of 12: the list grows by more than one place at a time, and this
  // pins how far.
  EXPECT_EQ(liste.Capacite(), 12);
  TypeListeDomaine copie = liste;
  // The copy was made before the deletion and must keep its nine items, with week 1 in front,
  // while the original now starts at week 2.
  liste.Delete(0);
  EXPECT_EQ(copie.Count(), 9);
  EXPECT_EQ(copie.GetVal(0), DomaineSemaines(1, 1));
  EXPECT_EQ(liste.GetVal(0), DomaineSemaines(2, 2));
  // Eight items are left, so 7 is the last valid index and 8 is the first to be refused.
  EXPECT_THROW(liste.GetValChecked(8), ERangeError);
  // The arguments are passed to ComparerDomaines the other way round, which sorts in descending
  // order and brings week 9 to the front.
  liste.SortInPlace([](const TypeDomaine& AGauche, const TypeDomaine& ADroite) {
    return ComparerDomaines(ADroite, AGauche);
  });
  EXPECT_EQ(liste.GetVal(0), DomaineSemaines(9, 9));
}

}  // namespace
TEST_F(RelationCoursRessource, TheTeachersOfAGroupAreThoseOfItsTaughtCoursesOfTheWeeks) {
  // Builds a course with its group and its teacher. The group is linked for all the course's
  // weeks, while the teacher may have fewer.
  const auto cours = [&](TypeStatutCours AStatut, const TypeDomaine& ADomaine, uint32_t AProf,
                         const TypeDomaine& ADomaineProf) {
    const uint32_t numero = Cours(CoursSimple, AStatut);
    // Cours has no parameter for weeks, so the row is read back, changed and written again before
    // the links are added.
    TypeCours ligne = FBase->Table<TXiCours>().Donnees(numero);
    ligne.DomaineCours = ADomaine;
    FBase->Table<TXiCours>().Modifier(numero, ligne);
    Lien(numero, Groupe, 4, ADomaine);
    Lien(numero, Professeur, AProf, ADomaineProf);
  };
  cours(EnseignementNormal, DomaineSemaines(1, 10), 1, DomaineSemaines(1, 10));
  // A replacement course counts as taught, so teacher 2 is expected in week 2. Teacher 3 has a
  // cancelled course over weeks 1 to 10 and must never appear.
  cours(EnseignementRemplacement, DomaineSemaines(2, 2), 2, DomaineSemaines(2, 2));
  cours(EnseignementAnnule, DomaineSemaines(1, 10), 3, DomaineSemaines(1, 10));
  // Course of other weeks; teacher linked to other weeks of a course of the week.
  cours(EnseignementNormal, DomaineSemaines(20, 30), 5, DomaineSemaines(20, 30));
  cours(EnseignementNormal, DomaineSemaines(1, 10), 6, DomaineSemaines(5, 10));
  struct Cas {
    TypeDomaine Semaines;
    std::vector<uint32_t> Professeurs;
  };
  // In week 2, teacher 6 is missing although the course takes place, because that link starts in
  // week 5. In week 5 teacher 6 joins teacher 1, and teacher 2's single week is over. Week 25
  // meets the later course, and week 40 none.
  const Cas cas[] = {
      {DomaineSemaines(2, 2), {1, 2}},
      {DomaineSemaines(5, 5), {1, 6}},
      {DomaineSemaines(25, 25), {5}},
      {DomaineSemaines(40, 40), {}},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(FTable.ProfesseursDesCoursDeRessource(Groupe, 4, c.Semaines).Items(), c.Professeurs);
  // A group without any link gives an empty set and no error.
  EXPECT_EQ(FTable.ProfesseursDesCoursDeRessource(Groupe, 9, DomaineSemaines(2, 2)).Count(), 0);
}

}  // namespace calvane
