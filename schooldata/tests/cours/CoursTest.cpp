/*
 * Checks the course table through the rows it stores: the place, period and state a child course
 * takes from its father, the lists of children, the changed-field sets, and the bulk flags. It
 * also covers the neighbouring weighting and modality tables and the text given to enumerated
 * values. The fixture registers the predefined rows, and the tests then build small families with
 * Cours_ and move the father on with ChangerPere to see how the children's answers follow. The
 * number 999 stands for a row that does not exist.
 */
#include <gtest/gtest.h>

#include <string>

#include "schooldata/cours/Requetes_Modalite.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"

namespace calvane {
namespace {

using essai::TBaseTablesEssai;

// Turns a field set into text that can be compared with a golden string. Each byte takes two hex
// digits and a space, which with the final zero fills the four chars of the buffer. The last space
// is then dropped, so the set must have at least one byte.
std::string Octets(const TypeEnsembleChampsCours& AChamps) {
  std::string texte;
  for (uint8_t octet : AChamps.Octets()) {
    char tampon[4];
    std::snprintf(tampon, sizeof tampon, "%02x ", octet);
    texte += tampon;
  }
  texte.pop_back();
  return texte;
}

// Courses over the predefined rows that a new course points to.
class Cours : public ::testing::Test {
 protected:
  // These rows come before any course: NouvelArticle reads the predefined numbers, and Creer
  // refuses a course whose modality is 0.
  Cours() {
    FBase->Table<TXiAlternance>().DefinirAlternancePredefinie(
        OCA_Vide, FBase->Table<TXiAlternance>().Creer(TypeAlternance{0, OCA_Vide, "", 0, {}, {}}));
    TypeMatiere vide = FBase->Table<TXiMatiere>().NouvelArticle();
    FBase->Table<TXiMatiere>().SetMatiereVide(FBase->Table<TXiMatiere>().Creer(vide));
    FModalites.SetModaliteCG(FModalites.Creer(TypeModalite{0, OCMod_Pre_CG, 0, "CG", "CG"}));
    FPonderations.SetPonderationParDefaut(FPonderations.Creer(TypePonderation{0, 1, 1, false}));
  }
  // The trailing underscore is needed because a member function cannot bear the name of its class.
  // The defaults give an unplaced normal course of both weeks without a father.
  uint32_t Cours_(TypeParenteCours AParente, uint32_t APlace, TypeEtatCours AEtat = EnEchec,
                  TypeGenrePeriode APeriode = SemaineAB, uint32_t APere = 0,
                  TypeStatutCours AStatut = EnseignementNormal) {
    TypeCours cours = FCours.NouvelArticle();
    cours.Parente = AParente;
    cours.Place = APlace;
    cours.Duree = 2;
    cours.Etat = AEtat;
    cours.Periode = APeriode;
    cours.NumeroCoursPere = APere;
    cours.StatutCours = AStatut;
    return FCours.Creer(cours);
  }
  // Rewrites the whole row from its current contents, so the father keeps its place and kinship
  // while its state and period change.
  void ChangerPere(uint32_t APere, TypeEtatCours AEtat, TypeGenrePeriode APeriode) {
    TypeCours pere = FCours.Donnees(APere);
    pere.Etat = AEtat;
    pere.Periode = APeriode;
    FCours.Modifier(APere, pere);
  }

  // Must stay first, since the three references below are taken from this base while the fixture
  // is being built.
  std::unique_ptr<TBaseTablesEssai> FBase = CreerBaseXi<TBaseTablesEssai>();
  TXiCours& FCours = FBase->Table<TXiCours>();
  TXiModalite& FModalites = FBase->Table<TXiModalite>();
  TXiPonderation& FPonderations = FBase->Table<TXiPonderation>();
};

TEST_F(Cours, AChildSitsAtItsFathersPlaceUntilTheFatherIsPlaced) {
  const uint32_t pere = Cours_(CoursPere, 10);
  // The child's own place is an offset from its father's. While the father is EnEchec or APoser
  // the child reads as 10, the father's place; once it is Pose or Impose the offset counts, and
  // the child reads as 10 + 3 = 13.
  const uint32_t fils = Cours_(CoursFils, 3, EnEchec, SemaineAB, pere);
  EXPECT_EQ(FCours.PlaceReelleDeCours(fils), 10u);
  ChangerPere(pere, APoser, SemaineAB);
  EXPECT_EQ(FCours.PlaceReelleDeCours(fils), 10u);
  ChangerPere(pere, Pose, SemaineAB);
  EXPECT_EQ(FCours.PlaceReelleDeCours(fils), 13u);
  ChangerPere(pere, Impose, SemaineAB);
  EXPECT_EQ(FCours.PlaceReelleDeCours(fils), 13u);
  // The child's row still says EnEchec: the state read is the father's.
  EXPECT_EQ(FCours.EtatCours(fils), Impose);
  // The two ways in differ on a missing row: an unknown course number gives place 0, while a
  // course record whose father is unknown throws.
  EXPECT_EQ(FCours.PlaceReelleDeCours(999), 0u);
  TypeCours orphelin = FCours.Donnees(fils);
  orphelin.NumeroCoursPere = 999;
  EXPECT_THROW(FCours.PlaceReelle(orphelin), EExceptionArticleInexistant);
}

TEST_F(Cours, AnUnplacedChildOfOneWeekFollowsItsFathersPeriod) {
  const uint32_t pere = Cours_(CoursPere, 0, EnEchec, SemaineA);
  const uint32_t fils = Cours_(CoursFils, 0, EnEchec, SemaineA, pere);
  // Child and father both hold SemaineA, yet the unplaced child reads as SemaineQ. When the father
  // goes to SemaineAB, the child's own SemaineA is read again.
  EXPECT_EQ(FCours.PeriodeReelleDeCours(fils), SemaineQ);
  ChangerPere(pere, EnEchec, SemaineAB);
  EXPECT_EQ(FCours.PeriodeReelleDeCours(fils), SemaineA);
  // A placed child keeps its own week: it stays SemaineB even under a father of SemaineA. An
  // unknown course reads as SemaineAB.
  const uint32_t place = Cours_(CoursFils, 0, Pose, SemaineB, pere);
  ChangerPere(pere, EnEchec, SemaineA);
  EXPECT_EQ(FCours.PeriodeReelleDeCours(place), SemaineB);
  EXPECT_EQ(FCours.PeriodeReelleDeCours(999), SemaineAB);
}

TEST_F(Cours, ChildrenOfANormalFatherAndTheirOverlaps) {
  const uint32_t pere = Cours_(CoursPere, 0);
  const uint32_t a = Cours_(CoursFils, 0, EnEchec, SemaineA, pere);
  const uint32_t b = Cours_(CoursFils, 1, EnEchec, SemaineB, pere);
  const uint32_t c = Cours_(CoursFils, 1, EnEchec, SemaineAB, pere);
  const uint32_t d = Cours_(CoursFils, 5, EnEchec, SemaineA, pere);
  // This cancelled child shares the place and week of a, yet must not appear in the lists of
  // children, brothers or overlaps below.
  Cours_(CoursFils, 0, EnEchec, SemaineA, pere, EnseignementAnnule);
  EXPECT_EQ(FCours.NumerosCoursFils(pere), (std::vector<uint32_t>{a, b, c, d}));
  // The brothers of a course include the course itself, whereas a father has none. The overlap
  // list leaves out the course asked about.
  EXPECT_EQ(FCours.CoursFreres(b), (std::vector<uint32_t>{a, b, c, d}));
  EXPECT_TRUE(FCours.CoursFreres(pere).empty());
  // b overlaps a (places 0-1 and 1-2) but not in the same week; c is in both weeks.
  EXPECT_EQ(FCours.CoursFilsSuperposes(a), std::vector<uint32_t>{c});
  // Children are not counted, so the five of them leave a count of 1 for the father.
  EXPECT_EQ(FCours.NombreCoursNonFilsDeStatut(EnseignementNormal), 1);
  EXPECT_EQ(FCours.NombreCoursNonFilsDeStatut(ConseilDeClasse), 0);
  EXPECT_EQ(FCours.NumerosCoursPeresNormaux(), std::vector<uint32_t>{pere});
}

TEST_F(Cours, ChangedFieldsGolden) {
  const TypeCours ancien = FCours.NouvelArticle();
  // The lambdas capture nothing, which is what lets them convert to the plain function pointer
  // Changer.
  struct {
    const char* Nom;
    void (*Changer)(TypeCours&);
    const char* Octets;
  } cas[] = {
      {"place, durée, période, semaines",
       [](TypeCours& c) {
         c.Place = 4;
         c.Duree = 2;
         c.Periode = SemaineB;
         c.DomaineCours.AjouterSemaine(3);
       },
       "68 02 00 00 00"},
      {"ident", [](TypeCours& c) { c.Ident = 7; }, "01 00 00 00 00"},
      {"valeur de tri", [](TypeCours& c) { c.ValeurTri1 = 3; }, "00 00 00 00 00"},
      {"appel", [](TypeCours& c) { c.DomaineAppel.AjouterSemaine(2); }, "00 00 00 00 00"},
      {"site et verrou",
       [](TypeCours& c) {
         c.NumeroSite = 1;
         c.VerrouJaune = true;
       },
       "00 00 40 00 02"},
      {"infos", [](TypeCours& c) { c.InfosCours.Inclure(12); }, "00 00 02 00 00"},
  };
  for (const auto& c : cas) {
    // Every case starts again from the same old row, so the changes of one case do not leak into
    // the next.
    TypeCours nouveau = ancien;
    c.Changer(nouveau);
    EXPECT_EQ(Octets(TXiCours::ChampsDifferents(nouveau, ancien)), c.Octets) << c.Nom;
  }
}

TEST_F(Cours, ANewCourseTakesThePredefinedRowsAndIdentifiersOnlyGrow) {
  const TypeCours nouveau = FCours.NouvelArticle();
  EXPECT_EQ(nouveau.NumeroModalite, FModalites.ModaliteCG());
  EXPECT_EQ(nouveau.NumeroPonderation, FPonderations.PonderationParDefaut());
  EXPECT_EQ(nouveau.NumeroMatiere, FBase->Table<TXiMatiere>().MatiereVide());
  // Identifiers start at 1. Taking 40 into account raises the highest one seen, and the later 12
  // does not lower it, so the next is 41.
  EXPECT_EQ(FCours.NouvelIdentifiantCours(), 1u);
  FCours.PrendreEnCompteIdentifiantCours(40);
  FCours.PrendreEnCompteIdentifiantCours(12);
  EXPECT_EQ(FCours.NouvelIdentifiantCours(), 41u);
  // A course without its modality is refused.
  TypeCours sansModalite = nouveau;
  sansModalite.NumeroModalite = 0;
  EXPECT_THROW(FCours.Creer(sansModalite), EExceptionReferencementInvalide);
}

TEST_F(Cours, ExtractionAndPlacementFlagsAreWrittenInBulk) {
  const uint32_t a = Cours_(CoursSimple, 0), b = Cours_(CoursSimple, 1);
  // The unknown 999 is passed over here and a is still marked, whereas MarquerFamillePlacement
  // below throws for the same number.
  FCours.FixerEstExtrait({a, 999}, true);
  EXPECT_TRUE(FCours.Donnees(a).EstExtrait);
  EXPECT_FALSE(FCours.Donnees(b).EstExtrait);
  FCours.FixerEstExtraitPourTous(false);
  EXPECT_FALSE(FCours.Donnees(a).EstExtrait);
  FCours.MarquerFamillePlacement({b});
  EXPECT_TRUE(FCours.Donnees(b).Familles.Contient(7));
  EXPECT_THROW(FCours.MarquerFamillePlacement({999}), EExceptionArticleInexistant);
}

TEST_F(Cours, WeightingValues) {
  const uint32_t moitie = FPonderations.Creer(TypePonderation{0, 1, 2, false});
  // A zero denominator is accepted on creation and is worth 0.0 instead of being divided.
  // Weighting number 0, meaning no row, is worth 1.0 and so leaves a duration as it is.
  const uint32_t nulle = FPonderations.Creer(TypePonderation{0, 3, 0, false});
  EXPECT_EQ(FPonderations.ValeurDePonderation(0), 1.0);
  EXPECT_EQ(FPonderations.ValeurDePonderation(nulle), 0.0);
  EXPECT_EQ(FPonderations.ValeurDePonderation(moitie), 0.5);
  EXPECT_EQ(FPonderations.TexteDePonderation(moitie), "1/2");
  EXPECT_EQ(FPonderations.TexteDePonderation(999), "");
  // Two hours at 1/2 come to one hour; both sides are converted to double for the comparison.
  EXPECT_EQ(static_cast<double>(FPonderations.DureePonderee(TypeDuree::Heures(2), moitie)),
            static_cast<double>(TypeDuree::Heures(1)));
  // By value: the zero one, the half, the default.
  EXPECT_EQ(FPonderations.IndexValeur()->ListeNumeros().Items(),
            (std::vector<uint32_t>{nulle, moitie, FPonderations.PonderationParDefaut()}));
  EXPECT_FALSE(FPonderations.ModificationAutorisee(FPonderations.PonderationParDefaut()));
  // An initial weighting can still be changed but no longer deleted, while the default one cannot
  // even be changed.
  FPonderations.AjouterPonderationInitiale(moitie);
  EXPECT_TRUE(FPonderations.ModificationAutorisee(moitie));
  EXPECT_FALSE(FPonderations.SuppressionAutorisee(moitie));
}

TEST_F(Cours, AModalityWithoutNationalTwinFallsBackToCG) {
  auto& gep = FBase->Table<TXiModaliteGEP>();
  TRequetesModalite requetes(FModalites, FCours, gep);
  // The answer is looked up by code in the national table. With no row at all it is false; with a
  // CG row alone, CG's true is used; once a CO row exists, its false wins over CG.
  const uint32_t co = FModalites.Creer(TypeModalite{0, OCMod_Utilisateur, 0, "CO", "Co"});
  EXPECT_FALSE(requetes.CoEnseignementDeModalite(co));
  gep.Creer(TypeModaliteGEP{0, "CG", true, false});
  EXPECT_TRUE(requetes.CoEnseignementDeModalite(co));
  gep.Creer(TypeModaliteGEP{0, "CO", false, false});
  EXPECT_FALSE(requetes.CoEnseignementDeModalite(co));
  // The CG fallback does not extend to an unknown modality, which gives false although the CG row
  // says true.
  EXPECT_FALSE(requetes.CoEnseignementDeModalite(999));
}

TEST(TexteValeurEnumeree, NamesOfValuesAndSets) {
  const TypeStatutCours statut = EnseignementAnnule;
  EXPECT_EQ(TexteValeurEnumeree(&InfoType<TypeStatutCours>(), &statut), "EnseignementAnnule");
  // A set is written as its value names between brackets, separated by a comma and a space.
  const TypeImpsMonoBloc blocs{TISC_Regroupement, TISC_Parties};
  EXPECT_EQ(TexteValeurEnumeree(&InfoType<TypeImpsMonoBloc>(), &blocs),
            "[TISC_Regroupement, TISC_Parties]");
  const double reel = 1;
  // A type that is neither an enumeration nor a set gives a fixed text, and a null type
  // description gives an empty one.
  EXPECT_EQ(TexteValeurEnumeree(&InfoType<double>(), &reel), "Unknown type");
  EXPECT_EQ(TexteValeurEnumeree(nullptr, &reel), "");
}

}  // namespace
}  // namespace calvane
