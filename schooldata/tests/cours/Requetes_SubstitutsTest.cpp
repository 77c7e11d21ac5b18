/*
 * Checks the queries that tell in which weeks a course is cancelled, replaced or historised, which
 * normal course a substitute stands for, and what kind of substitution it is. The fixture's
 * helpers write courses, resources, links and cancellations into one table base, and the queries
 * read those same tables. Courses have to be created before the rows that tie them together, as
 * these hold course numbers. Most expectations are sets of weeks, obtained by cutting stored weeks
 * with the weeks asked for. Closed days come in only once place queries have been attached.
 */
#include <gtest/gtest.h>

#include "foundation/erreurs/ExceptionsArgument.h"
#include "schooldata/cours/Requetes_Substituts.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/tests/calendrier/DomaineEssai.h"
#include "schooldata/tests/grille/GrilleAnneeEssai.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"

namespace calvane {
namespace {

// The catalogue's tables, the course links at hand.
class TBaseCours : public essai::TBaseTablesEssai {
 public:
  // These pointers are null until CreerTables has run; they refer to tables held by the base, so
  // they must not be used after it is gone.
  TXiCours* Cours = nullptr;
  TXiAnnulationCours* Annulations = nullptr;
  TXiRelationCoursRessource* Ressources = nullptr;
  TXiRelationCoursSubstitut* Substituts = nullptr;

 protected:
  void CreerTables() override {
    // The inherited tables are created first, before the course tables are looked up.
    TBaseTablesEssai::CreerTables();
    Cours = &Table<TXiCours>();
    Annulations = &Table<TXiAnnulationCours>();
    Ressources = &Table<TXiRelationCoursRessource>();
    Substituts = &Table<TXiRelationCoursSubstitut>();
  }
};

// Lets a test ask for ten causes at once, to see that causes with no matching row add no weeks.
constexpr TypeCausesAnnulationCours kToutesCausesEssai{cacAbsence,         cacManuelle,
                                                       cacPourFairePlace,  cacTemporaire,
                                                       cacSubstitut,       cacSessionConseil,
                                                       cacConseilDeClasse, cacJourFerie,
                                                       cacHistorique,      cacCalvaneSuperposition};

struct RequetesSubstituts : testing::Test {
  // By default the course takes place 10, lasts 2 places and runs in weeks 1 to 52, so a test
  // spells out only what matters to it.
  uint32_t Cours(TypeStatutCours AStatut, uint32_t APlace = 10, uint32_t ADuree = 2,
                 TypeDomaine ADomaine = DomaineSemaines(1, 52)) {
    TypeCours cours = Base->Cours->NouvelArticle();
    cours.StatutCours = AStatut;
    cours.Place = APlace;
    cours.Duree = ADuree;
    cours.DomaineCours = ADomaine;
    return Base->Cours->Creer(cours);
  }
  void Ressource(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ANumero) {
    TypeRelationCoursRessource relation = Base->Ressources->NouvelArticle();
    relation.NumeroCours = ACours;
    relation.GenreRessource = AGenre;
    relation.NumeroRessource = ANumero;
    // The resource is tied to the course for weeks 1 to 52 even when the course itself runs in a
    // single week.
    relation.DomaineRelation = DomaineSemaines(1, 52);
    Base->Ressources->Creer(relation);
  }
  // The link carries weeks of its own, which may be fewer than the substitute's. It does not say
  // whether the linked course is a replacement or a history copy: that lies in the course's
  // status.
  void Lien(uint32_t ANormal, uint32_t ASubstitut, TypeDomaine ADomaine) {
    TypeRelationCoursSubstitut lien;
    lien.NumeroCoursNormal = ANormal;
    lien.NumeroCoursSubstitut = ASubstitut;
    lien.Domaine = ADomaine;
    Base->Substituts->Creer(lien);
  }
  void Annulation(uint32_t ACours, TypeCauseAnnulationCours ACause, TypeDomaine ADomaine) {
    TypeAnnulationCours annulation;
    annulation.NumeroCours = ACours;
    annulation.GenreCauseAnnulation = ACause;
    annulation.DomaineAnnulation = ADomaine;
    Base->Annulations->Creer(annulation);
  }

  // Must be declared before Requetes, which is built from the tables this base holds. The lambda
  // also prepares the default rows, so they are in place before a test body creates its first
  // course.
  std::unique_ptr<TBaseCours> Base = [] {
    auto base = CreerBaseXi<TBaseCours>();
    base->CreerLignesSpeciales();
    // The rows a new course points to, beside the empty subject.
    auto& alternances = base->Table<TXiAlternance>();
    // The row is inserted while the argument is evaluated, because the table is told the number of
    // its predefined row. The two tables below follow the same order.
    alternances.DefinirAlternancePredefinie(
        OCA_Vide, alternances.Creer(TypeAlternance{0, OCA_Vide, "", 0, {}, {}}));
    auto& modalites = base->Table<TXiModalite>();
    modalites.SetModaliteCG(modalites.Creer(TypeModalite{0, OCMod_Pre_CG, 0, "CG", "CG"}));
    auto& ponderations = base->Table<TXiPonderation>();
    ponderations.SetPonderationParDefaut(ponderations.Creer(TypePonderation{0, 1, 1, false}));
    return base;
  }();
  TRequetesSubstituts Requetes{*Base->Cours, *Base->Annulations, *Base->Ressources,
                               *Base->Substituts};
};

TEST_F(RequetesSubstituts, AnnulationManuelleSelonLesCauses) {
  const uint32_t cours = Cours(EnseignementNormal);
  Annulation(cours, cacManuelle, DomaineSemaines(10, 10));
  const TypeDomaine annee = DomaineSemaines(1, 52);
  // The answer is the cancelled weeks cut by the weeks asked for and filtered by cause. Week 10
  // lies in 1 to 52 but not in 11 to 52, so the third question gives an empty set, as does the one
  // about absence.
  EXPECT_EQ(Requetes.DomaineAnnuleCours(cours, annee, {cacManuelle}), DomaineSemaines(10, 10));
  EXPECT_TRUE(Requetes.DomaineAnnuleCours(cours, annee, {cacAbsence}).EstVide());
  EXPECT_TRUE(Requetes.DomaineAnnuleCours(cours, DomaineSemaines(11, 52), {cacManuelle}).EstVide());
  // One matching cause among those given is enough.
  EXPECT_TRUE(Requetes.EstAnnuleDansDomaine(cours, annee, {cacAbsence, cacManuelle}));
}

TEST_F(RequetesSubstituts, SubstitutsEtCopiesHistoriques) {
  const uint32_t normal = Cours(EnseignementNormal);
  const uint32_t remplacement = Cours(EnseignementRemplacement, 10, 2, DomaineSemaines(5, 5));
  const uint32_t copie = Cours(EnseignementHistorique, 10, 2, DomaineSemaines(1, 3));
  Lien(normal, remplacement, DomaineSemaines(5, 5));
  // Both links are written the same way; the linked course's status makes one count as
  // cacSubstitut and the other as cacHistorique.
  Lien(normal, copie, DomaineSemaines(1, 3));
  const TypeDomaine annee = DomaineSemaines(1, 52);
  EXPECT_EQ(Requetes.DomaineAnnuleCours(normal, annee, {cacSubstitut}), DomaineSemaines(5, 5));
  EXPECT_EQ(Requetes.DomaineAnnuleCours(normal, annee, {cacHistorique}), DomaineSemaines(1, 3));
  EXPECT_EQ(Requetes.DomaineHistoriseCours(normal, annee), DomaineSemaines(1, 3));
  // Weeks 1 to 52 less the copied weeks 1 to 3 leave 4 to 52; the replaced week 5 stays in.
  EXPECT_EQ(Requetes.DomaineCoursHorsHistorique(normal), DomaineSemaines(4, 52));
  // Historised and replaced weeks still count as covered by the course.
  EXPECT_TRUE(Requetes.CoursCouvreDomaine(normal, annee));

  // The replacement stands for the normal course in its link's weeks.
  const TypeListeCardinalDomaine nominaux = Requetes.ChercherCoursNominaux(remplacement, annee);
  ASSERT_EQ(nominaux.Count(), 1);
  EXPECT_EQ(nominaux[0].Numero, normal);
  EXPECT_EQ(nominaux[0].Domaine, DomaineSemaines(5, 5));
  // In the historised weeks, the normal course is its history copy.
  const TypeListeCardinalDomaine historises =
      Requetes.ChercherCoursNominaux(normal, DomaineSemaines(2, 2));
  ASSERT_EQ(historises.Count(), 1);
  EXPECT_EQ(historises[0].Numero, copie);
  TypeDomaine domaine;
  // Asked from the substitute, the list starts with the normal course, and the output domain is
  // narrowed from the whole year to the link's week 5.
  EXPECT_EQ(Requetes.CoursNominalEtSubstituts(remplacement, annee, domaine),
            (std::vector<uint32_t>{normal, remplacement}));
  EXPECT_EQ(domaine, DomaineSemaines(5, 5));
  // The history copy is linked to the normal course too, yet it is not listed as a substitute.
  EXPECT_EQ(Requetes.SubstitutsDeCours(normal, annee, 0), (std::vector<uint32_t>{remplacement}));
}

// Between two dates: the substitute courses with their weeks there, the cancellations of the
// causes asked with theirs, and the substitutes standing for a replaced normal course with the
// link's weeks (their own when the link holds a single week); a history copy stands for nothing.
TEST_F(RequetesSubstituts, CoursEtAnnulationsEntreDeuxDates) {
  const uint32_t normal = Cours(EnseignementNormal);
  const uint32_t remplacement = Cours(EnseignementRemplacement, 10, 2, DomaineSemaines(4, 8));
  const uint32_t ponctuel = Cours(EnseignementRemplacement, 12, 1, DomaineSemaines(6, 7));
  const uint32_t copie = Cours(EnseignementHistorique, 10, 2, DomaineSemaines(1, 3));
  const uint32_t loin = Cours(EnseignementPermanence, 14, 1, DomaineSemaines(30, 31));
  Lien(normal, remplacement, DomaineSemaines(4, 8));
  Lien(normal, ponctuel, DomaineSemaines(6, 6));
  Lien(normal, copie, DomaineSemaines(1, 3));
  Annulation(normal, cacAbsence, DomaineSemaines(3, 6));
  Annulation(normal, cacPourFairePlace, DomaineSemaines(5, 5));
  TAssociationCardinalDomaine substituts, annulations, remplacants;
  // For weeks 5 to 6, the substitute running in weeks 4 to 8 is cut to 5 to 6, and the one running
  // in 6 to 7 is cut to week 6.
  Requetes.CoursEtAnnulationsEntreDates(substituts, annulations, DomaineSemaines(5, 6),
                                        {cacAbsence, cacManuelle}, remplacants);
  // Turns the association into a vector of pairs, which gtest can compare whole; the order of the
  // entries therefore counts as well.
  const auto paires = [](const TAssociationCardinalDomaine& AAssociation) {
    std::vector<std::pair<uint32_t, TypeDomaine>> resultat;
    for (const TypeCardinalDomaine& paire : AAssociation.VersTableau())
      resultat.emplace_back(paire.Numero, paire.Domaine);
    return resultat;
  };
  using TypePaires = std::vector<std::pair<uint32_t, TypeDomaine>>;
  EXPECT_EQ(paires(substituts),
            (TypePaires{{remplacement, DomaineSemaines(5, 6)}, {ponctuel, DomaineSemaines(6, 6)}}));
  // Only the absence is kept, its weeks 3 to 6 cut to 5 to 6, since cacPourFairePlace was not
  // asked for. The ASSERT also protects the next line, as front() on an empty vector is undefined.
  ASSERT_EQ(annulations.NombreClefs(), 1);
  EXPECT_EQ(paires(annulations).front().second, DomaineSemaines(5, 6));
  // These weeks are not cut to the period asked for: the first link gives its full 4 to 8, while
  // the second holds only week 6, so the course's own weeks 6 to 7 are used.
  EXPECT_EQ(paires(remplacants),
            (TypePaires{{remplacement, DomaineSemaines(4, 8)}, {ponctuel, DomaineSemaines(6, 7)}}));
  // The course of weeks 30 to 31 is outside the period; a key that was not stored reads as an
  // empty domain.
  EXPECT_EQ(substituts.GetValeur(loin), TypeDomaine());
}

TEST_F(RequetesSubstituts, SeulLeProfesseurChange) {
  const uint32_t normal = Cours(EnseignementNormal);
  const uint32_t substitut = Cours(EnseignementRemplacement, 10, 2, DomaineSemaines(5, 5));
  // Class and room are the same on both courses, which leaves the teacher as the one resource that
  // differs.
  for (uint32_t cours : {normal, substitut}) {
    Ressource(cours, Classe, 3);
    Ressource(cours, Salle, 8);
  }
  Ressource(normal, Professeur, 1);
  Ressource(substitut, Professeur, 2);
  Lien(normal, substitut, DomaineSemaines(5, 5));
  const uint16_t relations = Requetes.RelationsSubstitut(substitut, DomaineSemaines(5, 5));
  // The exact value matters because GenreSubstitution is given nothing but these bits.
  EXPECT_EQ(relations, 0xEA6F);
  EXPECT_EQ(TRequetesSubstituts::GenreSubstitution(relations), 4);
  // The teacher returned is number 1, from the normal course, not number 2 who takes over.
  EXPECT_EQ(Requetes.ProfesseursRemplaces(substitut, DomaineSemaines(5, 5)),
            (std::vector<uint32_t>{1}));
  EXPECT_FALSE(Requetes.EstSubstitutMaintenu(substitut, DomaineSemaines(5, 5)));
  // Kinds are passed as a mask with one bit per kind, so kind 4 is 1 shifted left by 4.
  EXPECT_TRUE(Requetes.EstSubstitutDeGenres(substitut, DomaineSemaines(5, 5), 1u << 4));
  EXPECT_FALSE(Requetes.SubstitutDebordeCoursNormaux(substitut));
  EXPECT_FALSE(Requetes.SubstitutSurAutresSemaines(substitut));
}

TEST_F(RequetesSubstituts, SansLienCoursExceptionnel) {
  const uint32_t exceptionnel = Cours(EnseignementRemplacement);
  const uint16_t relations = Requetes.RelationsSubstitut(exceptionnel, DomaineSemaines(1, 52));
  EXPECT_EQ(relations, 0x0080);
  EXPECT_EQ(TRequetesSubstituts::GenreSubstitution(relations), 6);
  EXPECT_TRUE(Requetes.EstCoursExceptionnel(exceptionnel));
  const TypeListeCardinalDomaine nominaux =
      Requetes.ChercherCoursNominaux(exceptionnel, DomaineSemaines(3, 4));
  // With no link to follow, the course stands for itself, in the weeks asked for rather than in
  // its own 1 to 52.
  ASSERT_EQ(nominaux.Count(), 1);
  EXPECT_EQ(nominaux[0].Numero, exceptionnel);
  EXPECT_EQ(nominaux[0].Domaine, DomaineSemaines(3, 4));
}

// A bank holiday on Monday 17 Nov 2025 (week 12) closes the Monday places (0..9) only, and
// only for the courses given there: normal and history courses, a child at its father's day.
TEST_F(RequetesSubstituts, JourFerieSelonLaPlaceEtLeStatut) {
  essai::TGrilleEssai grille;
  grille.AjouterFerie(EncoderDate(2025, 11, 17), EncoderDate(2025, 11, 17));
  // Keeps to the grid's objects, so it is declared after the grid and destroyed before it.
  TRequetesPlaces places(*grille.FFeries, *grille.FLibelles, *grille.FGrille, *grille.FAnnee);
  // The child sits at place 1, a Monday, whatever the father's place. With the father at place 40
  // the expected set is empty, which shows that the father's day decides. The father is created
  // first because the child stores his number.
  const auto fils = [&](uint32_t APlacePere) {
    const uint32_t pere = Cours(EnseignementNormal, APlacePere, 4);
    TypeCours ligne = Base->Cours->Donnees(pere);
    ligne.Parente = CoursPere;
    ligne.Etat = Pose;
    Base->Cours->Modifier(pere, ligne);
    const uint32_t enfant = Cours(EnseignementNormal, 1, 2);
    ligne = Base->Cours->Donnees(enfant);
    ligne.Parente = CoursFils;
    ligne.NumeroCoursPere = pere;
    Base->Cours->Modifier(enfant, ligne);
    return enfant;
  };
  struct TCas {
    const char* Nom;
    uint32_t Cours;
    TypeDomaine Semaines;
    TypeCausesAnnulationCours Causes;
    TypeDomaine Attendu;
  };
  const TypeDomaine annee = DomaineSemaines(1, 52);
  const TypeDomaine douze = DomaineSemaines(12, 12);
  // Each entry creates its own course while the array is being built, so no case depends on
  // another. An empty pair of braces in the last position means no cancelled week.
  const TCas cas[] = {
      {"normal le lundi", Cours(EnseignementNormal, 3), annee, {cacJourFerie}, douze},
      {"toutes les causes", Cours(EnseignementNormal, 3), annee, kToutesCausesEssai, douze},
      {"sans la cause", Cours(EnseignementNormal, 3), annee, {cacManuelle, cacSubstitut}, {}},
      {"hors des semaines demandées",
       Cours(EnseignementNormal, 3),
       DomaineSemaines(13, 52),
       {cacJourFerie},
       {}},
      {"hors des semaines du cours",
       Cours(EnseignementNormal, 3, 2, DomaineSemaines(13, 52)),
       annee,
       {cacJourFerie},
       {}},
      {"le vendredi", Cours(EnseignementNormal, 43), annee, {cacJourFerie}, {}},
      {"historique", Cours(EnseignementHistorique, 3), annee, {cacJourFerie}, douze},
      {"remplacement", Cours(EnseignementRemplacement, 3), annee, {cacJourFerie}, {}},
      {"permanence", Cours(EnseignementPermanence, 3), annee, {cacJourFerie}, {}},
      {"fils d'un père du lundi", fils(2), annee, {cacJourFerie}, douze},
      {"fils d'un père du vendredi", fils(40), annee, {cacJourFerie}, {}},
      {"cours inexistant", 999, annee, {cacJourFerie}, {}},
  };
  // Only the address of a local object is handed over, and it is withdrawn below before that
  // object goes out of scope.
  Requetes.SetPlaces(&places);
  for (const TCas& c : cas)
    EXPECT_EQ(Requetes.DomaineAnnuleCours(c.Cours, c.Semaines, c.Causes), c.Attendu)
        << c.Nom << " " << Requetes.DomaineAnnuleCours(c.Cours, c.Semaines, c.Causes).ToString();
  // Without the place queries the closed days are not known.
  Requetes.SetPlaces(nullptr);
  // The same first case gave week 12 while the place queries were attached.
  EXPECT_TRUE(Requetes.DomaineAnnuleCours(cas[0].Cours, annee, {cacJourFerie}).EstVide());
}

TEST_F(RequetesSubstituts, ConseilEtCoursInexistant) {
  const uint32_t conseil = Cours(ConseilDeClasse);
  // Written as a try block because the message is checked along with the type; FAIL reports the
  // case where nothing is thrown.
  try {
    Requetes.ChercherCoursNominaux(conseil, DomaineSemaines(1, 52));
    FAIL();
  } catch (const EArgumentException& e) {
    EXPECT_STREQ(e.what(), "ChercherCoursNominaux pour non-cours");
  }
  // A missing course makes this query throw, whereas the two queries below answer with an empty
  // list and with false.
  EXPECT_THROW(Requetes.ChercherCoursNominaux(99, DomaineSemaines(1, 52)), Exception);
  TypeDomaine domaine;
  EXPECT_TRUE(Requetes.CoursNominalEtSubstituts(99, DomaineSemaines(1, 52), domaine).empty());
  EXPECT_FALSE(Requetes.CoursCouvreDomaine(99, DomaineSemaines(1, 52)));
}

TEST(GenreSubstitution, OrdreDesTests) {
  struct TCas {
    uint16_t Relations;
    int32_t Genre;
  };
  // The cases show which bits win. Adding 0x0080 to 0x021B changes the kind from 0 to 6, and
  // dropping bit 0 from 0x021B gives 1. 0x490F holds both bits of 0x0801 yet gives 7, not 4, so
  // changing the order of the tests in the function can change these results.
  for (const TCas cas : {TCas{0x0080 | 0x021B, 6}, TCas{0x021B, 0}, TCas{0x021A, 1},
                         TCas{0x0214, 2}, TCas{0x0210, 3}, TCas{0x490F, 7}, TCas{0x0801, 4},
                         TCas{0x0800, 5}, TCas{0x0000, 8}, TCas{0x4B0A, 5}})
    EXPECT_EQ(TRequetesSubstituts::GenreSubstitution(cas.Relations), cas.Genre)
        << std::hex << cas.Relations;
}

}  // namespace
}  // namespace calvane
