// What the teacher link services do beyond the standard forms: the default level links of a
// teacher, and the substitute subjects that also mark the teacher as a potential substitute.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/previsionnel/TableMrv_AlignementMatierePrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_AlignementPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_ProfesseurPrevisionnel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "services/professeurs/ImplServiceMrv_Professeur.h"
#include "services/relations/ImplServiceMrv_RelationProfMatiere.h"
#include "services/relations/ImplServiceMrv_RelationProfNiveau.h"
#include "services/relations/ImplServiceMrv_RelationProfsIncompatibles.h"
#include "services/relations/ImplServiceMrv_RelationRemplacantMatiere.h"
#include "services/tests/enseignement/ServicesEnseignementEssai.h"

namespace calvane {
namespace {

// Exercises the teacher link services for default levels, substitute subjects, incompatible pairs
// and main subjects. Two fixtures each build a school of their own, register the services under
// test in its list and only then ask that list for proxies by interface, which the tests call.
// Starting rows are written through the proxies or directly in the tables, and results are read
// from the tables. Where a call must change nothing, an image of the table taken before it is
// compared with one taken after.
class LiensProfesseurs : public testing::Test {
 protected:
  LiensProfesseurs() {
    TBaseXiMrv& base = *FEcole.FEssai.FBase;
    TServiceInvocable::CreerService<TServiceProfesseur>(FEcole.FListe, *FEcole.FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceRelationProfNiveau>(FEcole.FListe, *FEcole.FImage.Ruz,
                                                                base);
    TServiceInvocable::CreerService<TServiceRelationRemplacantMatiere>(FEcole.FListe,
                                                                       *FEcole.FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceRelationProfsIncompatibles>(FEcole.FListe,
                                                                        *FEcole.FImage.Ruz, base);
    FNiveaux = FEcole.FListe.GetProxyParInterface<IServiceRelationProfNiveau>();
    FRemplacants = FEcole.FListe.GetProxyParInterface<IServiceRelationRemplacantMatiere>();
    FIncompatibles = FEcole.FListe.GetProxyParInterface<IServiceRelationProfsIncompatibles>();
  }

  // The origin matters more than the label: it is what separates the levels supplied with the
  // product, which the default links cover, from those a user adds.
  uint32_t Niveau(TypeOrigineCreationNiveau AOrigine, std::string ALibelle) {
    TypeNiveau niveau = FEcole.Table<TXiNiveau>().NouvelArticle();
    niveau.OrigineCreation = AOrigine;
    niveau.Libelle = std::move(ALibelle);
    return FEcole.Table<TXiNiveau>().Creer(niveau);
  }
  // The levels of the teacher's links, with each link's order and manual flag.
  std::vector<std::tuple<uint32_t, int32_t, bool>> NiveauxDe(uint32_t AProfesseur) {
    std::vector<std::tuple<uint32_t, int32_t, bool>> niveaux;
    auto& liens = FEcole.Table<TXiRelationProfNiveau>();
    for (const uint32_t lien : liens.NumerosDeProf(AProfesseur)) {
      const TypeRelationProfNiveau& ligne = liens.Donnees(lien);
      niveaux.emplace_back(ligne.NumeroNiveau, ligne.Ordre, ligne.CreationManuelle);
    }
    // Tuples sort by level number first, so the list does not depend on the order of the links.
    // Expected lists must be sorted the same way before comparing.
    std::sort(niveaux.begin(), niveaux.end());
    return niveaux;
  }
  // A set hides both order and repetition: two links to the same subject would look like one here,
  // so a test that cares about duplicates has to check the link numbers too.
  std::set<uint32_t> MatieresDe(uint32_t AProfesseur) {
    std::set<uint32_t> matieres;
    auto& liens = FEcole.Table<TXiRelationRemplacantMatiere>();
    for (const uint32_t lien : liens.NumerosDeRemplacant(AProfesseur))
      matieres.insert(liens.Donnees(lien).NumeroMatiere);
    return matieres;
  }
  bool Remplacant(uint32_t AProfesseur) {
    return FEcole.Table<TXiProfesseur>().Donnees(AProfesseur).RemplacantPotentiel;
  }
  // Creates a single pair. This alone does not mark the teacher as a potential substitute; only
  // the assignment operations do, and several tests rely on the difference.
  uint32_t Remplacement(uint32_t AProfesseur, uint32_t AMatiere) {
    uint32_t cree = 0;
    FRemplacants->Creer(AProfesseur, AMatiere, cree);
    return cree;
  }
  // A weekly course of the subject with the teacher, of that status; the link names ALienMatiere.
  void Cours(uint32_t AProfesseur, uint32_t AMatiere, TypeStatutCours AStatut,
             uint32_t ALienMatiere = 0) {
    // The place counter moves on with each course, so no two courses made by this helper start at
    // the same place.
    const uint32_t cours =
        FEcole.FEssai.NouveauCours(FPlace++, essai::SemainesBaseXiMrv(1, 40), AMatiere);
    // The row is copied, changed and written back whole, so that the fields set by the helper that
    // made the course are kept.
    TypeCours ligne = FEcole.Table<TXiCours>().Donnees(cours);
    ligne.StatutCours = AStatut;
    FEcole.Table<TXiCours>().Modifier(cours, ligne);
    const uint32_t lien = FEcole.FEssai.Lien(cours, TypeGenreRessource::Professeur, AProfesseur);
    // With 0 the link has no subject of its own and the course's subject stands.
    if (ALienMatiere == 0) return;
    TypeRelationCoursRessource relation = FEcole.Table<TXiRelationCoursRessource>().Donnees(lien);
    relation.NumeroMatiere = ALienMatiere;
    FEcole.Table<TXiRelationCoursRessource>().Modifier(lien, relation);
  }
  uint32_t Matiere(std::string ALibelle) {
    TypeMatiere matiere = FEcole.Table<TXiMatiere>().NouvelArticle();
    matiere.Libelle = std::move(ALibelle);
    return FEcole.Table<TXiMatiere>().Creer(matiere);
  }

  essai::TServicesEnseignementEssai FEcole;
  TRef<IServiceRelationProfNiveau> FNiveaux;
  TRef<IServiceRelationRemplacantMatiere> FRemplacants;
  TRef<IServiceRelationProfsIncompatibles> FIncompatibles;
  uint32_t FPlace = 1;
};

TEST_F(LiensProfesseurs, TheDefaultLevelLinksAreTheMissingSuppliedLevelsWithOrderTwo) {
  const uint32_t sixieme = Niveau(OCN_Pre_6EME, "6e");
  const uint32_t cinquieme = Niveau(OCN_Pre_5EME, "5e");
  const uint32_t nonDesigne = Niveau(OCN_Util_NonDesigne, "ND");
  // The number is dropped on purpose: a level created by a user must not appear among the default
  // links.
  Niveau(OCN_Utilisateur, "Atelier");
  const uint32_t professeur = FEcole.FEssai.FAutre;
  uint32_t lien = 0;
  // Order 7 and the manual flag both differ from what a default link gets (2 and false), so an
  // overwritten link could not pass unnoticed.
  FNiveaux->Creer(professeur, cinquieme, 7, true, lien);

  FNiveaux->CreerDefautDuProfesseur(professeur);
  std::vector<std::tuple<uint32_t, int32_t, bool>> attendus{
      {sixieme, 2, false}, {cinquieme, 7, true}, {nonDesigne, 2, false}};
  std::sort(attendus.begin(), attendus.end());
  EXPECT_EQ(NiveauxDe(professeur), attendus) << "the existing link kept as it was";

  FNiveaux->CreerDefautDuProfesseur(professeur);
  EXPECT_EQ(NiveauxDe(professeur), attendus) << "nothing more the second time";
}

TEST_F(LiensProfesseurs, AReservedTeacherGetsNoDefaultLevelAndAMissingOneIsRefused) {
  // A supplied level must exist, or the reserved teacher would end up without links simply because
  // there was nothing to link.
  Niveau(OCN_Pre_6EME, "6e");
  const uint32_t vide = FEcole.Table<TXiProfesseur>().ProfesseurVide;
  // Were this number 0, the next call would test the missing teacher instead of the reserved one.
  ASSERT_NE(vide, 0u);
  EXPECT_NO_THROW(FNiveaux->CreerDefautDuProfesseur(vide));
  EXPECT_TRUE(NiveauxDe(vide).empty());
  EXPECT_THROW(FNiveaux->CreerDefautDuProfesseur(0), EExceptionArticleInexistant);
  EXPECT_THROW(FNiveaux->CreerDefautDuProfesseur(999999), EExceptionArticleInexistant);
  // Counts the links of all teachers, so a row made under a refused number would be seen as well.
  EXPECT_EQ(FEcole.Table<TXiRelationProfNiveau>().NombreArticles(), 0u);
}

TEST_F(LiensProfesseurs, AllSubjectsSaveTheReservedOneAndTheMarkIsSetOnce) {
  auto& matieres = FEcole.Table<TXiMatiere>();
  const uint32_t reservee = matieres.MatiereVide();
  ASSERT_TRUE(matieres.ArticleExiste(reservee));
  const uint32_t professeur = FEcole.FEssai.FAutre;
  ASSERT_FALSE(Remplacant(professeur));
  // The pair exists before the assignment, and its number is kept so that the later lookup can
  // tell a kept link from one deleted and made again.
  const uint32_t deja = Remplacement(professeur, FEcole.FEssai.FMaths);

  FRemplacants->AffecterToutesLesMatieresAuProfesseur(professeur);
  std::set<uint32_t> toutes;
  // The expected set is worked out from the table because the base comes with subjects of its own.
  // The reserved subject and the numbers without a live row are left out.
  for (const uint32_t matiere : matieres.ListeNumeros())
    if (matiere != reservee && matieres.ArticleExiste(matiere)) toutes.insert(matiere);
  EXPECT_EQ(MatieresDe(professeur), toutes);
  EXPECT_TRUE(Remplacant(professeur));
  EXPECT_EQ(FEcole.Table<TXiRelationRemplacantMatiere>().ChercherRelation(professeur,
                                                                          FEcole.FEssai.FMaths),
            deja)
      << "an existing pair is kept, not made twice";

  // Both images are taken after the first assignment, when the links and the mark are in place, so
  // the second run has to leave the two tables exactly as they are.
  const auto liens = FEcole.Image<TXiRelationRemplacantMatiere>();
  const auto professeurs = FEcole.Image<TXiProfesseur>();
  FRemplacants->AffecterToutesLesMatieresAuProfesseur(professeur);
  EXPECT_EQ(FEcole.Image<TXiRelationRemplacantMatiere>(), liens);
  EXPECT_EQ(FEcole.Image<TXiProfesseur>(), professeurs) << "the mark is already there";
}

TEST_F(LiensProfesseurs, TheTaughtSubjectsReplaceTheTeachersSubstituteLinks) {
  const uint32_t professeur = FEcole.FEssai.FAutre;
  const uint32_t physique = Matiere("Physique");
  const uint32_t chimie = Matiere("Chimie");
  const uint32_t dessin = Matiere("Dessin");
  const uint32_t latin = Matiere("Latin");
  // Latin is linked but never taught here, so it must disappear. The same subject linked to
  // another teacher shows that the clearing stops at this teacher.
  Remplacement(professeur, latin);
  const uint32_t autrui = Remplacement(FEcole.FEssai.FCoA, latin);
  // This course alone brings in Physics, as the next one counts for Chemistry through its link.
  // Maths comes from a historical course, which counts as taught. Drawing appears only in a
  // cancelled course and a class council, neither of which counts.
  Cours(professeur, physique, EnseignementNormal);
  Cours(professeur, physique, EnseignementNormal, chimie);  // the link's own subject wins
  Cours(professeur, FEcole.FEssai.FMaths, EnseignementHistorique);
  Cours(professeur, dessin, EnseignementAnnule);
  Cours(professeur, dessin, ConseilDeClasse);

  FRemplacants->AffecterLesMatieresEnseigneesAuProfesseur(professeur);
  EXPECT_EQ(MatieresDe(professeur), (std::set<uint32_t>{FEcole.FEssai.FMaths, physique, chimie}));
  EXPECT_TRUE(Remplacant(professeur));
  EXPECT_TRUE(FEcole.Table<TXiRelationRemplacantMatiere>().ArticleExiste(autrui))
      << "another teacher's links stay";
}

TEST_F(LiensProfesseurs, ATeacherWithoutCoursesLosesHisSubstituteLinksAndIsStillMarked) {
  const uint32_t professeur = FEcole.FEssai.FCoB;
  Remplacement(professeur, FEcole.FEssai.FMaths);
  Remplacement(professeur, FEcole.FEssai.FFrancais);
  // With no taught subject the replacement still runs in full: both links are removed, none is
  // created, and the mark is set all the same.
  FRemplacants->AffecterLesMatieresEnseigneesAuProfesseur(professeur);
  EXPECT_TRUE(MatieresDe(professeur).empty());
  EXPECT_TRUE(Remplacant(professeur));
}

TEST_F(LiensProfesseurs, ASubjectGivenTwiceUndoesTheWholeAssignment) {
  const uint32_t professeur = FEcole.FEssai.FAutre;
  Remplacement(professeur, FEcole.FEssai.FFrancais);
  const auto liens = FEcole.Image<TXiRelationRemplacantMatiere>();
  // Maths can be linked the first time and clashes with that new pair the second time. The image
  // comparison then proves that the first of the two was undone as well.
  EXPECT_ANY_THROW(FRemplacants->AffecterMatieresAuProfesseur(
      {FEcole.FEssai.FMaths, FEcole.FEssai.FMaths}, professeur));
  EXPECT_EQ(FEcole.Image<TXiRelationRemplacantMatiere>(), liens);
  EXPECT_FALSE(Remplacant(professeur)) << "the mark goes with the rest";

  // Given once, Maths is added next to the existing French. This operation only adds, whereas the
  // one based on taught subjects replaces the teacher's links.
  FRemplacants->AffecterMatieresAuProfesseur({FEcole.FEssai.FMaths}, professeur);
  EXPECT_EQ(MatieresDe(professeur),
            (std::set<uint32_t>{FEcole.FEssai.FMaths, FEcole.FEssai.FFrancais}));
  EXPECT_TRUE(Remplacant(professeur));
}

TEST_F(LiensProfesseurs, EachTeacherOfAnArrayAssignmentStandsAlone) {
  const uint32_t premier = FEcole.FEssai.FAutre;
  const uint32_t second = FEcole.FEssai.FCoA;
  Remplacement(second, FEcole.FEssai.FMaths);  // the second fails on its existing pair
  const TRef<IResultat> resultat = FRemplacants->AffecterMatieresAuxProfesseurs(
      {FEcole.FEssai.FMaths}, {premier, second}, OOT_ContinuerSiErreur);
  // The error list holds teachers, not subjects, because each teacher is a unit of work that
  // succeeds or fails as a whole.
  EXPECT_EQ(ArticlesEnErreurDeResultat(resultat), std::vector<uint32_t>{second});
  EXPECT_EQ(MatieresDe(premier), std::set<uint32_t>{FEcole.FEssai.FMaths});
  EXPECT_TRUE(Remplacant(premier));
  // The mark is set only where the assignment succeeded; the pair created beforehand did not set
  // it.
  EXPECT_FALSE(Remplacant(second));
}

TEST_F(LiensProfesseurs, IncompatibleTeachersAreStoredInTheOrderGiven) {
  const uint32_t a = FEcole.FEssai.FCoA;
  const uint32_t b = FEcole.FEssai.FCoB;
  uint32_t direct = 0;
  uint32_t inverse = 0;
  FIncompatibles->Creer(a, b, direct);
  // The key is the ordered pair, so (a, b) and (b, a) live side by side as two rows, and only an
  // exact repeat is refused.
  FIncompatibles->Creer(b, a, inverse);
  auto& liens = FEcole.Table<TXiRelationProfsIncompatibles>();
  EXPECT_NE(direct, inverse) << "the reverse pair is another key";
  EXPECT_EQ(liens.Donnees(direct).NumeroProf1, a);
  EXPECT_EQ(liens.Donnees(direct).NumeroProf2, b);
  EXPECT_EQ(liens.Donnees(inverse).NumeroProf1, b);
  uint32_t encore = 0;
  try {
    FIncompatibles->Creer(a, b, encore);
    // Reached only if the repeat was accepted. The failure is recorded rather than thrown, so the
    // handler below cannot mistake it for the refusal.
    ADD_FAILURE() << "the same pair twice";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Cet article existe déjà");
  }
}

// Main subjects from the next year's forecast: teachers whose forecast gives each subject link a
// number of grid places.
class MatieresPrincipales : public testing::Test {
 protected:
  MatieresPrincipales() {
    TBaseXiMrv& base = *FEcole.FEssai.FBase;
    TServiceInvocable::CreerService<TServiceRelationProfMatiere>(FEcole.FListe, *FEcole.FImage.Ruz,
                                                                 base);
    FService = FEcole.FListe.GetProxyParInterface<IServiceRelationProfMatiere>();
    // One forecast alignment serves the whole fixture; the rows for each subject hang from it.
    TypeAlignementPrevisionnel alignement =
        FEcole.Table<TXiAlignementPrevisionnel>().NouvelArticle();
    alignement.NumeroMatiere = FEcole.FEssai.FMaths;
    FAlignement = FEcole.Table<TXiAlignementPrevisionnel>().Creer(alignement);
  }
  // Creates the link between teacher and subject. The manual flag decides whether the computation
  // of main subjects may touch the link later.
  uint32_t Lien(uint32_t AProfesseur, uint32_t AMatiere, bool AManuel = false) {
    uint32_t cree = 0;
    FService->Creer(AProfesseur, AMatiere, AManuel, cree);
    return cree;
  }
  // A forecast teacher wishing AProfesseur for the subject, for that many grid places.
  void Prevu(uint32_t AProfesseur, uint32_t AMatiere, int32_t APlaces) {
    // Looking up a subject for the first time inserts 0, which here means that no row exists yet.
    // Since this is a reference into the map, the assignment below also remembers the new row, and
    // later forecasts for the same subject reuse it whoever the teacher is.
    uint32_t& alignement = FAlignementsMatieres[AMatiere];
    if (alignement == 0) {
      TypeAlignementMatierePrevisionnel matiere{0, AMatiere, FAlignement};
      alignement = FEcole.Table<TXiAlignementMatierePrevisionnel>().Creer(matiere);
    }
    TypeProfesseurPrevisionnel prevu = FEcole.Table<TXiProfesseurPrevisionnel>().NouvelArticle();
    prevu.NumeroAlignementMatiere = alignement;
    prevu.NumeroProfSouhaite = AProfesseur;
    // The duration is derived from grid places with the base's own settings, so the tests can
    // reason in places whatever the length of a place.
    prevu.Duree = ParametresDeBase<TParametresGrille>(*FEcole.FEssai.FBase).DureeDePlaces(APlaces);
    FEcole.Table<TXiProfesseurPrevisionnel>().Creer(prevu);
  }
  bool Principale(uint32_t ALien) {
    return FEcole.Table<TXiRelationProfMatiere>().Donnees(ALien).MatierePrincipale;
  }
  void Marquer(uint32_t ALien, bool APrincipale) {
    FService->ModifierMatierePrincipale(ALien, APrincipale);
  }

  essai::TServicesEnseignementEssai FEcole;
  TRef<IServiceRelationProfMatiere> FService;
  uint32_t FAlignement = 0;
  std::map<uint32_t, uint32_t> FAlignementsMatieres;
};

TEST_F(MatieresPrincipales, TheSubjectsWithTheMostForecastPlacesAreMain) {
  TypeMatiere physique = FEcole.Table<TXiMatiere>().NouvelArticle();
  physique.Libelle = "Physique";
  const uint32_t autre = FEcole.Table<TXiMatiere>().Creer(physique);
  // A teacher of the base per case.
  const uint32_t professeurs[] = {FEcole.FEssai.FTitulaire, FEcole.FEssai.FCoA, FEcole.FEssai.FCoB,
                                  FEcole.FEssai.FAutre};
  size_t rang = 0;
  // Places for Maths and French, then which of them should be main. A tie makes both main (10/10),
  // otherwise the larger wins (10/6 gives Maths, 2/9 gives French), and 0/0 is a tie like any
  // other.
  const struct {
    int32_t Maths, Francais;
    bool MathsPrincipale, FrancaisPrincipale;
  } cas[] = {{10, 10, true, true}, {10, 6, true, false}, {2, 9, false, true}, {0, 0, true, true}};
  // Each case uses up one teacher of the array above, so that forecasts do not add up from case to
  // case. A fifth case would need a fifth teacher.
  for (const auto& [maths, francais, mathsPrincipale, francaisPrincipale] : cas) {
    const uint32_t professeur = professeurs[rang++];
    const uint32_t lienMaths = Lien(professeur, FEcole.FEssai.FMaths);
    const uint32_t lienFrancais = Lien(professeur, FEcole.FEssai.FFrancais);
    const uint32_t sansPrevision = Lien(professeur, autre);
    // Marked beforehand, so that finding it not main afterwards proves that the computation clears
    // a mark and does not merely leave it unset.
    Marquer(sansPrevision, true);
    Prevu(professeur, FEcole.FEssai.FMaths, maths);
    Prevu(professeur, FEcole.FEssai.FFrancais, francais);

    // The call names no teacher: it works over the whole base, and the teachers of earlier cases
    // are computed again on each pass.
    FService->InitialiserMatierePrincipale();
    EXPECT_EQ(Principale(lienMaths), mathsPrincipale) << maths << "/" << francais;
    EXPECT_EQ(Principale(lienFrancais), francaisPrincipale) << maths << "/" << francais;
    // In the 0/0 case this separates a forecast of zero places, which can still be main, from a
    // subject without any forecast, which cannot.
    EXPECT_FALSE(Principale(sansPrevision)) << "a link the forecast does not name is not main";
  }
}

TEST_F(MatieresPrincipales, ManualLinksAndOtherTeachersForecastsAreLeftAlone) {
  const uint32_t professeur = FEcole.FEssai.FCoA;
  // French is linked by hand and gets no forecast for this teacher, while Maths is an ordinary
  // link with 4 places.
  const uint32_t manuel = Lien(professeur, FEcole.FEssai.FFrancais, true);
  const uint32_t calcule = Lien(professeur, FEcole.FEssai.FMaths);
  const uint32_t autrui = Lien(FEcole.FEssai.FCoB, FEcole.FEssai.FMaths);
  Prevu(professeur, FEcole.FEssai.FMaths, 4);
  Prevu(FEcole.FEssai.FCoB, FEcole.FEssai.FFrancais, 8);  // no link of CoB to French

  FService->InitialiserMatierePrincipale();
  EXPECT_FALSE(Principale(manuel)) << "untouched though its forecast is 0";
  // Maths is the only subject forecast for this teacher, so its 4 places are the most he has.
  EXPECT_TRUE(Principale(calcule));
  // The 4 places forecast for Maths belong to the other teacher; they must not be credited to this
  // link just because the subject is the same.
  EXPECT_FALSE(Principale(autrui)) << "CoB's forecast names no link of his";

  // The same manual link is now tried with the opposite value. The first pass showed that it is
  // not set, and this one shows that it is not cleared even though no forecast supports it.
  Marquer(manuel, true);
  FService->InitialiserMatierePrincipale();
  EXPECT_TRUE(Principale(manuel)) << "untouched either way";
}

}  // namespace
}  // namespace calvane
