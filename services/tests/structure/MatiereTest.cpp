// Subjects and meta-subjects: a new subject's label names its meta-subject (fixed rules, the
// predefined labels, then the subject file), the special subjects are found or made once, a
// subject with grades stays unless they are given up, and its courses survive it; the rows that
// name a deleted subject go with it through their services.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/erreurs/Resultat.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/cahierdetexte/TableMrv_Progression.h"
#include "schooldata/calculateur/TableMrv_RelationAssouplissementMatiereRessource.h"
#include "schooldata/classes/TableMrv_ContrainteMatiereClasse.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_RelationClasseMatiere.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/cours/TableMrv_DetachementCDT.h"
#include "schooldata/cours/TableMrv_MemoCours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/cours/TableMrv_RelationDetachementCDTRessource.h"
#include "schooldata/cours/TableMrv_SaisiePrecision.h"
#include "schooldata/familles/TableMrv_RelationFamille.h"
#include "schooldata/gep/TableMrv_Correspondance.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/matieres/TableMrv_RelationMatiereEleve.h"
#include "schooldata/matieres/TableMrv_RelationMatiereMatiereGEP.h"
#include "schooldata/matieres/TableMrv_RelationMetaMatiereEleve.h"
#include "schooldata/matieres/TableMrv_SousMatiere.h"
#include "schooldata/niveaux/TableMrv_RelationMatiereMEF.h"
#include "schooldata/notation/TableMrv_CoefficientGeneral.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/previsionnel/TableMrv_AlignementMatierePrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_AlignementPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_ServicePrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_StructurePRV.h"
#include "schooldata/professeurs/TableMrv_RelationProfMatiere.h"
#include "schooldata/professeurs/TableMrv_RelationRemplacantMatiere.h"
#include "schooldata/rencontres/TableMrv_RelationRencontreMatiere.h"
#include "schooldata/tests/base/CreerSansControle.h"
#include "schooldata/viescolaire/TableMrv_Dispense.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "services/annee/ImplServiceMrv_Historique.h"
#include "services/cahierdetexte/ImplServiceMrv_CahierDeTexte.h"
#include "services/cahierdetexte/ImplServiceMrv_Progression.h"
#include "services/competences/ImplServiceMrv_Evaluation.h"
#include "services/cours/ImplServiceMrv_AnnulationCours.h"
#include "services/cours/ImplServiceMrv_AnnulationCours_Direct.h"
#include "services/cours/ImplServiceMrv_Cours.h"
#include "services/cours/ImplServiceMrv_CoursHistorique.h"
#include "services/cours/ImplServiceMrv_CoursLocal.h"
#include "services/cours/ImplServiceMrv_Cours_Direct.h"
#include "services/cours/ImplServiceMrv_PlacementCours_Direct.h"
#include "services/cours/ImplServiceMrv_RessourceCours_Direct.h"
#include "services/eleves/ImplServiceMrv_RelationMatiereEleve.h"
#include "services/enseignement/ImplServiceMrv_Service.h"
#include "services/familles/ImplServiceMrv_RelationFamille.h"
#include "services/notation/ImplServiceMrv_CoefficientGeneral.h"
#include "services/previsionnel/ImplServiceMrv_AlignementPrevisionnel.h"
#include "services/previsionnel/ImplServiceMrv_RelationMatiereMEF.h"
#include "services/previsionnel/ImplServiceMrv_RelationRelationsMatiereMEF.h"
#include "services/previsionnel/ImplServiceMrv_RelationServicesPrevisionnels.h"
#include "services/previsionnel/ImplServiceMrv_ServicePrevisionnel.h"
#include "services/previsionnel/ImplServiceMrv_StructureClassePrev.h"
#include "services/previsionnel/ImplServiceMrv_StructurePRV.h"
#include "services/professeurs/ImplServiceMrv_Professeur.h"
#include "services/qcm/ImplServiceMrv_QCM.h"
#include "services/relations/ImplServiceMrv_RelationMetaMatiereEleve.h"
#include "services/relations/ImplServiceMrv_RelationProfMatiere.h"
#include "services/relations/ImplServiceMrv_RelationRemplacantMatiere.h"
#include "services/relations/ImplServiceMrv_SaisiePrecision.h"
#include "services/rencontres/ImplServiceMrv_ContrainteMatiereClasse.h"
#include "services/rencontres/ImplServiceMrv_RelationRencontreMatiere.h"
#include "services/structure/ImplServiceMrv_Matiere.h"
#include "services/structure/ImplServiceMrv_MemoCours.h"
#include "services/structure/ImplServiceMrv_MetaMatiere.h"
#include "services/structure/ImplServiceMrv_PartieDeClasse.h"
#include "services/structure/ImplServiceMrv_RelationAssouplissementMatiereRessource.h"
#include "services/structure/ImplServiceMrv_RelationClasseMatiere.h"
#include "services/structure/ImplServiceMrv_RelationMatiereMatiereGEP.h"
#include "services/structure/LibellesMetaMatieres.h"
#include "services/substituts/ImplServiceMrv_CoursHistorique_Direct.h"
#include "services/substituts/ImplServiceMrv_Substitut.h"
#include "services/substituts/ImplServiceMrv_Substitut_Direct.h"
#include "services/tests/cours/CoursEssai.h"
#include "services/tests/cours/ProfesseurEssai.h"
#include "services/tests/structure/ClassesEssai.h"
#include "services/tests/structure/EmplacementsEssai.h"
#include "services/viescolaire/ImplServiceMrv_Correspondance.h"
#include "services/viescolaire/ImplServiceMrv_Dispense.h"
#include "services/viescolaire/ImplServiceMrv_Punition.h"

namespace calvane {
namespace {

// Subjects are made through the service, because their meta-subject is worked out there, whereas
// the helper writes meta-subjects straight into the table. Deletion tests add the services that
// the cascade calls; one it needs and cannot find makes the whole deletion fail, as
// ARefusedStepOfTheCascadeLeavesTheSubjectAndItsCourses shows.
class Matieres : public essai::TClassesEssai {
 protected:
  Matieres() {
    FMatieres =
        TServiceInvocable::CreerService<TServiceMatiere>(FListe, *FImage.Ruz, *FEssai.FBase);
    FMetas =
        TServiceInvocable::CreerService<TServiceMetaMatiere>(FListe, *FImage.Ruz, *FEssai.FBase);
    // Set before any subject is made, as the labels of meta-subjects depend on this file; a test
    // that needs its contents sets its own path.
    FMatieres->FixerCheminFichierMatieres("");
  }

  // Passes 0 as the meta-subject, so the service picks one from the label; the label also serves
  // as the code.
  uint32_t Matiere(const std::string& ALibelle) {
    uint32_t numero = 0;
    FMatieres->Creer(ALibelle, ALibelle, 0, 0x00FF00, false, false, numero);
    return numero;
  }
  // Reads the row again at each call, so a check after a service call sees the table's present
  // state.
  const TypeMatiere& Ligne(uint32_t AMatiere) {
    return FEssai.Table<TXiMatiere>().Donnees(AMatiere);
  }
  // A subject may have no meta-subject: the number is then 0, which names no row, and an empty
  // label is returned instead of looking it up.
  std::string LibelleMeta(uint32_t AMatiere) {
    const uint32_t meta = Ligne(AMatiere).NumeroMetaMatiere;
    return meta == 0 ? std::string() : FEssai.Table<TXiMetaMatiere>().Donnees(meta).Libelle;
  }
  // Bypasses the service, which lets a test choose the origin and so make a predefined
  // meta-subject as well as a user's.
  uint32_t Meta(const std::string& ALibelle,
                TypeOrigineCreationMetaMatiere AOrigine = OCMM_Utilisateur) {
    auto& metas = FEssai.Table<TXiMetaMatiere>();
    TypeMetaMatiere meta = metas.NouvelArticle();
    meta.Libelle = ALibelle;
    meta.OrigineCreation = AOrigine;
    return metas.Creer(meta);
  }
  int32_t NombreMetas() { return FEssai.Table<TXiMetaMatiere>().NombreArticles(); }
  // Creates the listed services from left to right by a fold over the comma operator and drops the
  // returned references: FListe is where the other services find them. Services whose creation
  // takes a further number, as TAPICoursNormal and TAPISubstitut do, cannot go through here and
  // are created one by one.
  template <class... S>
  void Services() {
    (TServiceInvocable::CreerService<S>(FListe, *FImage.Ruz, *FEssai.FBase), ...);
  }

  TRef<TServiceMatiere> FMatieres;
  TRef<TServiceMetaMatiere> FMetas;
};

struct TCasLibelle {
  const char* Libelle;
  const char* Meta;
  bool EstLVE;
};

TEST_F(Matieres, TheLabelNamesTheMetaSubjectByTheLastRuleItMatches) {
  // LV1 chimie matches a language rule and the chemistry rule; the later one wins, so it is no
  // language. The language rule takes LV2 and lv2 but not Lv2, hence Italien Lv2 keeps its own
  // label. A label that no rule matches is trimmed and becomes the meta-subject's label itself.
  const TCasLibelle cas[] = {
      {"Allemand LV2", "LV2", true},
      {"espagnol lv2", "LV2", true},
      {"Italien Lv2", "Italien Lv2", false},
      {"LV1 chimie", "PHYSIQUE-CHIMIE", false},
      {"  Français renforcé", "FRANCAIS", false},
      {"Technologie", "Technologie", false},
      {"  Latin  ", "Latin", false},
  };
  for (const TCasLibelle& c : cas) {
    const uint32_t matiere = Matiere(c.Libelle);
    EXPECT_EQ(LibelleMeta(matiere), c.Meta) << c.Libelle;
    EXPECT_EQ(Ligne(matiere).EstLVE, c.EstLVE) << c.Libelle;
  }
}

TEST_F(Matieres, AMathsLabelFindsItsMetaSubjectIgnoringCaseAndAccentsAndMakesItWhenNone) {
  const uint32_t premiere = Matiere("Mathématiques");
  EXPECT_EQ(LibelleMeta(premiere), "MATHEMATIQUES") << "made under the key itself";
  // Counted after the first subject, so the second must reuse the meta-subject the first one made.
  const int32_t metas = NombreMetas();
  const uint32_t seconde = Matiere("Maths expertes");
  EXPECT_EQ(Ligne(seconde).NumeroMetaMatiere, Ligne(premiere).NumeroMetaMatiere);
  EXPECT_EQ(NombreMetas(), metas);
  EXPECT_EQ(FEssai.Table<TXiMetaMatiere>().Donnees(Ligne(seconde).NumeroMetaMatiere).CouleurMeta,
            TColor{0x00FF00})
      << "the meta-subject takes its newest subject's colour";
}

TEST_F(Matieres, APredefinedMetaSubjectOfTheSameLettersIsTaken) {
  // The accented label differs in bytes from the key MATHEMATIQUES, yet math must find this row
  // instead of making another beside it.
  const uint32_t predefinie = Meta("MATHÉMATIQUES", OCMM_Pre_Mathematiques);
  EXPECT_EQ(Ligne(Matiere("math")).NumeroMetaMatiere, predefinie);
}

TEST_F(Matieres, TheSubjectFileGivesTheLabelsOfItsOwnKeys) {
  // Replaces the path set by the fixture. MUSIQUE is translated by the file; DESSIN and CHANT have
  // records that count for nothing, so their own label is used as if the file did not name them.
  FMatieres->FixerCheminFichierMatieres(std::string(CALVANE_TEST_DATA) + "/Matieres.dbf");
  EXPECT_EQ(LibelleMeta(Matiere("MUSIQUE")), "ÉDUCATION MUSICALE") << "read as code page 850";
  EXPECT_EQ(LibelleMeta(Matiere("DESSIN")), "DESSIN") << "an empty COURT gives nothing";
  EXPECT_EQ(LibelleMeta(Matiere("CHANT")), "CHANT") << "a deleted record gives nothing";
}

TEST(LibellesMetaMatieres, WithoutTheFileOnlyThePredefinedLabelsAreKnown) {
  // A file that is not there raises nothing: the 30 predefined labels are returned alone. With the
  // test file the count is 31, so its records add one key, MUSIQUE.
  const auto dictionnaire = RemplirDictMatieres("/nonexistent/Matieres.dbf");
  EXPECT_EQ(dictionnaire.size(), 30u);
  EXPECT_EQ(dictionnaire.at("HISTOIRE DES ARTS"), "HISTOIRE DES ARTS");
  const auto avecFichier = RemplirDictMatieres(std::string(CALVANE_TEST_DATA) + "/Matieres.dbf");
  EXPECT_EQ(avecFichier.size(), 31u);
  EXPECT_EQ(avecFichier.at("MUSIQUE"), "ÉDUCATION MUSICALE") << "the first record of a key wins";
}

TEST(LibellesMetaMatieres, AHostileSubjectFileAddsNothingBeyondWhatItHoldsWhole) {
  const std::string dossier =
      std::string(CALVANE_TEST_DATA) + "/../../../fuzz/corpus/services_fichiers_dbase/";
  // Each of these malformed files must be read without failing. The 30 predefined entries remain
  // whatever the file says, and at most two more may come from records that it holds in full.
  for (const char* fichier : {"annonces_trop.dbf", "champ_hors_article.dbf", "entete_court.dbf",
                              "entete_loin.dbf", "longueur_nulle.dbf"}) {
    const auto dictionnaire = RemplirDictMatieres(dossier + fichier);
    EXPECT_GE(dictionnaire.size(), 30u) << fichier;
    EXPECT_LE(dictionnaire.size(), 32u) << fichier;
  }
}

TEST_F(Matieres, ASubjectAskedForItsDefaultSubSubjectsGetsWrittenAndOral) {
  uint32_t pleine = 0;
  // The fifth argument asks for the default sub-subjects; the fixture's helper passes false there.
  FMatieres->Creer("Anglais", "ANG", 0, 0, true, false, pleine);
  std::vector<std::string> libelles;
  for (const uint32_t sousMatiere : FEssai.Table<TXiSousMatiere>().SousMatieresDeMatiere(pleine))
    libelles.push_back(FEssai.Table<TXiSousMatiere>().Donnees(sousMatiere).Libelle);
  // Rows come in the table's order, so they are sorted by bytes before the comparison. In UTF-8
  // the É starts with 0xC3, above any ASCII letter, which puts Écrit after Oral.
  std::sort(libelles.begin(), libelles.end());
  EXPECT_EQ(libelles, (std::vector<std::string>{"Oral", "Écrit"}));
}

TEST_F(Matieres, TheSpecialSubjectsAreMadeOnceWithTheNotDesignatedMetaSubject) {
  uint32_t premiere = 0;
  uint32_t seconde = 0;
  FMatieres->ChercherOuCreerNonDesignee(premiere);
  // Counted after the first call: the second must find the same subject and add no row.
  const int32_t matieres = FEssai.Table<TXiMatiere>().NombreArticles();
  FMatieres->ChercherOuCreerNonDesignee(seconde);
  EXPECT_EQ(premiere, seconde);
  EXPECT_EQ(FEssai.Table<TXiMatiere>().NombreArticles(), matieres);
  EXPECT_EQ(Ligne(premiere).Libelle, "Matière non désignée");
  // The code is the label's first six characters in capitals. They are counted as characters and
  // not as bytes: in UTF-8 the È takes two, so MATIÈR is seven bytes long.
  EXPECT_EQ(Ligne(premiere).Code, "MATIÈR");
  EXPECT_EQ(Ligne(premiere).OrigineCreation, OCMa_Util_NonDesignee);
  EXPECT_EQ(Ligne(premiere).NumeroMetaMatiere,
            FEssai.Table<TXiMetaMatiere>().MetaMatiereNonDesignee());

  const uint32_t existante = Matiere("Réservation de salle");
  // Marked as a language on purpose, so that the check further down shows the adoption clearing
  // the mark. The adopted row keeps its number and takes the reserved origin and the not
  // designated meta-subject.
  FMatieres->ModifierEstLVE(existante, true);
  uint32_t reservation = 0;
  FMatieres->ChercherOuCreerReservationSalle(reservation);
  EXPECT_EQ(reservation, existante) << "a subject of the label is adopted";
  EXPECT_EQ(Ligne(reservation).OrigineCreation, OCMa_Util_ReservationSalle);
  EXPECT_FALSE(Ligne(reservation).EstLVE);
  EXPECT_EQ(Ligne(reservation).NumeroMetaMatiere, Ligne(premiere).NumeroMetaMatiere);
}

TEST_F(Matieres, ASubjectWithGradesStaysUnlessTheyAreGivenUp) {
  const uint32_t matiere = Matiere("Histoire");
  auto& services = FEssai.Table<TXiService>();
  TypeService service = services.NouvelArticle();
  service.NumeroProfesseur = essai::NouveauProfesseurCours(FEssai, "DURAND");
  service.NumeroMatiere = matiere;
  service.NumeroClasse = FClasse;
  const uint32_t numeroService = services.Creer(service);
  // The subject is reached in two steps: the graded work names the teaching service, and the
  // service names the subject. Nothing written on the subject's own row tells that it has grades.
  TypeDevoir devoir = FEssai.Table<TXiDevoir>().NouvelArticle();
  devoir.NumeroService = numeroService;
  FEssai.Table<TXiDevoir>().Creer(devoir);
  const uint32_t cours = FEssai.NouveauCours(1, TypeDomaine::Plein(), matiere);

  // The refusal comes before the cascade has any lasting effect: afterwards the course still names
  // the subject, and no not designated subject was created to take it.
  try {
    FMatieres->Supprimer(matiere, {}, {});
    FAIL() << "the grades protect the subject";
  } catch (const EErreurSuppressionMatiereAvecNotes& e) {
    EXPECT_EQ(std::string(e.what()),
              "Suppression d'une matière avec des notes, appréciations ou évaluations");
  }
  EXPECT_TRUE(FEssai.Table<TXiMatiere>().ArticleExiste(matiere));
  EXPECT_EQ(FEssai.Table<TXiCours>().Donnees(cours).NumeroMatiere, matiere);
  EXPECT_EQ(FEssai.Table<TXiMatiere>().MatiereNonDesignee(), 0u) << "nothing was made";
  // Giving up other kinds does not free the subject: the set names appreciations and assessments,
  // and the graded work still holds it.
  EXPECT_THROW(FMatieres->Supprimer(matiere, {FDBSR_Appreciations, FDBSR_Evaluations}, {}),
               EErreurSuppressionMatiereAvecNotes);
}

TEST_F(Matieres, ASubjectsQuizzesAndHistoryProtectItToo) {
  const uint32_t matiere = Matiere("Histoire");
  TypeQCM qcm = FEssai.Table<TXiQCM>().NouvelArticle();
  qcm.Ident = 910001;
  qcm.Libelle = "Révolution";
  qcm.NumeroMatiere = matiere;
  // The qualified call runs the base table's creation and not one of TXiQCM's own, so the Ident is
  // given by hand, as for the history row below.
  FEssai.Table<TXiQCM>().TCustomXi::Creer(&qcm);
  TypeHistorique historique = FEssai.Table<TXiHistorique>().NouvelArticle();
  historique.Ident = 910002;
  historique.NumeroMatiere = matiere;
  FEssai.Table<TXiHistorique>().TCustomXi::Creer(&historique);
  // Each call gives up one kind while the other still protects: first the history row holds the
  // subject, then the quiz.
  EXPECT_THROW(FMatieres->Supprimer(matiere, {FDBSR_Exercices}, {}),
               EErreurSuppressionMatiereAvecNotes);
  EXPECT_THROW(FMatieres->Supprimer(matiere, {FDBSR_Historiques}, {}),
               EErreurSuppressionMatiereAvecNotes);
  EXPECT_TRUE(FEssai.Table<TXiMatiere>().ArticleExiste(matiere));
}

TEST_F(Matieres, ACourseOfAForcedStatusGoesWithItsSubject) {
  // Deleting the course runs through these services, so they are listed before Supprimer is
  // called; the test itself does not call them.
  TServiceInvocable::CreerService<TServiceCoursDirect>(FListe, *FImage.Ruz, *FEssai.FBase);
  TServiceInvocable::CreerService<TServicePlacementCoursDirect>(FListe, *FImage.Ruz, *FEssai.FBase);
  TServiceInvocable::CreerService<TServiceCoursLocal>(FListe, *FImage.Ruz, *FEssai.FBase);
  TServiceInvocable::CreerService<TAPICoursNormal>(FListe, 0u, *FImage.Ruz, *FEssai.FBase);
  const uint32_t matiere = Matiere("Histoire");
  const uint32_t cours = FEssai.NouveauCours(1, TypeDomaine::Plein(), matiere);
  // The third argument lists the course statuses to delete with the subject. A normal course is in
  // the list, so it goes instead of moving to the not designated subject, which therefore is not
  // made.
  FMatieres->Supprimer(matiere, {}, {EnseignementNormal});
  EXPECT_FALSE(FEssai.Table<TXiMatiere>().ArticleExiste(matiere));
  EXPECT_FALSE(FEssai.Table<TXiCours>().ArticleExiste(cours));
  EXPECT_EQ(FEssai.Table<TXiMatiere>().MatiereNonDesignee(), 0u) << "no course was left to move";
}

// A history course that goes with its subject gives its memo back to the course it kept,
// which the "non désignée" subject takes.
TEST_F(Matieres, ADeletedHistoryCourseGivesItsMemoBackToTheCourseItKept) {
  // Splitting the course off as history and later deleting it both work through services of this
  // list, so they are created before Historiser runs.
  Services<TServiceCoursDirect, TServicePlacementCoursDirect, TServiceCoursLocal,
           TServiceSubstitutDirect, TServiceCoursHistoriqueDirect, TAPICoursHistorique,
           TServiceAnnulationCoursDirect, TServiceAnnulationCours, TServiceMemoCours>();
  TServiceInvocable::CreerService<TAPICoursNormal>(FListe, 0u, *FImage.Ruz, *FEssai.FBase);
  TServiceInvocable::CreerService<TAPISubstitut>(FListe, 0u, *FImage.Ruz, *FEssai.FBase);
  const uint32_t matiere = Matiere("Histoire");
  const uint32_t normal = essai::NouveauCoursPlace(FEssai, EnseignementNormal, 4, 1,
                                                   essai::SemainesBaseXiMrv(1, 30), {});
  // NouveauCoursPlace is given no subject, so the subject is written into the row afterwards. This
  // comes before Historiser, so that the history course carries the same subject and is met by the
  // deletion.
  TypeCours ligne = FEssai.Table<TXiCours>().Donnees(normal);
  ligne.NumeroMatiere = matiere;
  FEssai.Table<TXiCours>().Modifier(normal, ligne);
  // Weeks 20 to 30 of a course placed on weeks 1 to 30 become a history course. The check on the
  // size comes before front() is used, which an empty vector does not allow.
  const std::vector<uint32_t> historiques =
      ServiceDe<IServiceCoursHistorique>(*FMatieres)
          ->Historiser(normal, essai::SemainesBaseXiMrv(20, 30), {});
  ASSERT_EQ(historiques.size(), 1u);
  auto& memos = FEssai.Table<TXiMemoCours>();
  TypeMemoCours memo = memos.NouvelArticle();
  memo.NumeroCours = historiques.front();
  memo.Libelle = "Sortie";
  memo.Domaine = essai::SemainesBaseXiMrv(5, 5);
  const uint32_t numeroMemo = memos.Creer(memo);
  // Forcing the historical status alone parts the two courses: the history one is deleted, while
  // the normal one stays and passes to the not designated subject. The memo named the first and
  // must end on the second.
  FMatieres->Supprimer(matiere, {}, {EnseignementHistorique});
  EXPECT_FALSE(FEssai.Table<TXiMatiere>().ArticleExiste(matiere));
  EXPECT_FALSE(FEssai.Table<TXiCours>().ArticleExiste(historiques.front()));
  ASSERT_TRUE(memos.ArticleExiste(numeroMemo));
  EXPECT_EQ(memos.Donnees(numeroMemo).NumeroCours, normal);
  EXPECT_EQ(FEssai.Table<TXiCours>().Donnees(normal).NumeroMatiere,
            FEssai.Table<TXiMatiere>().MatiereNonDesignee());
}

// A substitute that goes with its subject gives its weeks back to the course it stood for.
TEST_F(Matieres, ADeletedSubstituteGivesItsWeeksBackToTheCourseItStoodFor) {
  Services<TServiceCoursDirect, TServicePlacementCoursDirect, TServiceCoursLocal,
           TServiceSubstitutDirect, TServiceAnnulationCoursDirect, TServiceAnnulationCours,
           TServiceMemoCours>();
  TServiceInvocable::CreerService<TAPICoursNormal>(FListe, 0u, *FImage.Ruz, *FEssai.FBase);
  const TRef<TAPISubstitut> substituts =
      TServiceInvocable::CreerService<TAPISubstitut>(FListe, 0u, *FImage.Ruz, *FEssai.FBase);
  const uint32_t matiere = Matiere("Histoire"), anglais = Matiere("Anglais");
  const uint32_t absent = essai::NouveauProfesseurCours(FEssai, "ABSENT"),
                 remplacant = essai::NouveauProfesseurCours(FEssai, "REMPLACANT");
  const uint32_t normal = essai::NouveauCoursPlace(
      FEssai, EnseignementNormal, 2, 2, essai::SemainesBaseXiMrv(1, 30), {{Professeur, absent}});
  auto& cours = FEssai.Table<TXiCours>();
  TypeCours ligne = cours.Donnees(normal);
  // The normal course gets anglais, so that later the deleted subject is named by the substitute
  // alone and the normal course should come through with its subject unchanged.
  ligne.NumeroMatiere = anglais;
  cours.Modifier(normal, ligne);
  // REMPLACANT stands in for ABSENT in weeks 5 and 6. A return of 0 would mean that no substitute
  // was made, and the rest of the test needs its row, so the check that follows stops there.
  const uint32_t substitut = substituts->ModifierRessourceSubstitut(
      normal, Professeur, absent, remplacant, 0, essai::SemainesBaseXiMrv(5, 6),
      essai::SemainesBaseXiMrv(5, 6), 2, 0, cForcerNon, {});
  ASSERT_NE(substitut, 0u);
  // The row is read again from the substitute: writing back the variable as it stood would copy
  // the normal course's fields over it.
  ligne = cours.Donnees(substitut);
  ligne.NumeroMatiere = matiere;
  cours.Modifier(substitut, ligne);
  auto& liens = FEssai.Table<TXiRelationCoursSubstitut>();
  // Checks the starting point, that the link covers weeks 5 and 6, so that the empty list at the
  // end means the link was taken away and not that there never was one.
  ASSERT_EQ(liens.DomaineDeSubstitution(normal, substitut), essai::SemainesBaseXiMrv(5, 6));
  FMatieres->Supprimer(matiere, {}, {EnseignementRemplacement});
  EXPECT_FALSE(FEssai.Table<TXiMatiere>().ArticleExiste(matiere));
  EXPECT_FALSE(cours.ArticleExiste(substitut));
  ASSERT_TRUE(cours.ArticleExiste(normal));
  EXPECT_EQ(cours.Donnees(normal).NumeroMatiere, anglais);
  EXPECT_TRUE(liens.SubstitutsDeCours(normal).empty());
}

TEST_F(Matieres, TheCoursesOfADeletedSubjectGoToTheNotDesignatedOne) {
  const uint32_t matiere = Matiere("Histoire");
  const uint32_t cours = FEssai.NouveauCours(1, TypeDomaine::Plein(), matiere);
  // No course status is forced, so the course has to stay and change subject. The not designated
  // subject does not exist yet and is made during the deletion.
  FMatieres->Supprimer(matiere, {FDBSR_Notes}, {});
  EXPECT_FALSE(FEssai.Table<TXiMatiere>().ArticleExiste(matiere));
  const uint32_t nonDesignee = FEssai.Table<TXiMatiere>().MatiereNonDesignee();
  ASSERT_NE(nonDesignee, 0u);
  EXPECT_EQ(Ligne(nonDesignee).Libelle, "Matière non désignée");
  EXPECT_EQ(FEssai.Table<TXiCours>().Donnees(cours).NumeroMatiere, nonDesignee);
}

TEST_F(Matieres, ARefusedStepOfTheCascadeLeavesTheSubjectAndItsCourses) {
  const uint32_t matiere = Matiere("Histoire");
  const uint32_t cours = FEssai.NouveauCours(1, TypeDomaine::Plein(), matiere);
  // The teachers' service the first step calls is not listed.
  auto& professeurs = FEssai.Table<TXiProfesseur>();
  // The preference is written directly, since the service that would write it is the one kept off
  // the list. Supprimer then meets a teacher who prefers the subject, cannot reach that service
  // and throws; the course, which would otherwise have moved, still names the subject.
  const uint32_t martin = essai::NouveauProfesseurCours(FEssai, "MARTIN");
  TypeProfesseur professeur = professeurs.Donnees(martin);
  professeur.NumeroMatierePref = matiere;
  professeurs.Modifier(martin, professeur);
  EXPECT_ANY_THROW(FMatieres->Supprimer(matiere, {}, {}));
  EXPECT_TRUE(FEssai.Table<TXiMatiere>().ArticleExiste(matiere));
  EXPECT_EQ(FEssai.Table<TXiCours>().Donnees(cours).NumeroMatiere, matiere);
}

// With the teachers' service listed, the subject a teacher prefers goes and his preference
// falls back to the empty subject, which makes no subject link.
// The constraints naming the subject on either side and its relaxations go with it; those of
// other subjects stay.
TEST_F(Matieres, ASubjectsConstraintsAndRelaxationsGoWithIt) {
  const auto contraintesService = TServiceInvocable::CreerService<TServiceContrainteMatiereClasse>(
      FListe, *FImage.Ruz, *FEssai.FBase);
  const auto assouplissementsService =
      TServiceInvocable::CreerService<TServiceRelationAssouplissementMatiereRessource>(
          FListe, *FImage.Ruz, *FEssai.FBase);
  const uint32_t histoire = Matiere("Histoire"), anglais = Matiere("Anglais"),
                 dessin = Matiere("Dessin");
  uint32_t avant = 0, apres = 0, autre = 0;
  // Three constraints cover the three positions: the subject second, as in dessin then histoire,
  // the subject first, and neither. Their kinds differ as well, but what decides is whether one of
  // the sides names the subject.
  contraintesService->Creer(FClasse, histoire, anglais, MemeJournee, 0, gsiAucune, false, false,
                            avant);
  contraintesService->Creer(FClasse, dessin, histoire, OrdreHebdo, 0, gsiAucune, false, false,
                            apres);
  contraintesService->Creer(FClasse, anglais, dessin, DeuxJours, 0, gsiAucune, false, false, autre);
  uint32_t assouplie = 0, gardee = 0;
  assouplissementsService->Creer(DiagOccupe, FClasse, Classe, histoire, assouplie);
  assouplissementsService->Creer(DiagOccupe, FClasse, Classe, anglais, gardee);
  // One factor of 0 makes the product 0, so a single check covers the five creations.
  ASSERT_NE(avant * apres * autre * assouplie * gardee, 0u);
  FMatieres->Supprimer(histoire, {}, {});
  EXPECT_FALSE(FEssai.Table<TXiMatiere>().ArticleExiste(histoire));
  auto& contraintes = FEssai.Table<TXiContrainteMatiereClasse>();
  EXPECT_FALSE(contraintes.ArticleExiste(avant));
  EXPECT_FALSE(contraintes.ArticleExiste(apres));
  EXPECT_TRUE(contraintes.ArticleExiste(autre));
  auto& relations = FEssai.Table<TXiRelationAssouplissementMatiereRessource>();
  EXPECT_FALSE(relations.ArticleExiste(assouplie));
  EXPECT_TRUE(relations.ArticleExiste(gardee));
}

// A deleted subject takes its pupils' subject links and its exemptions with it, through their
// services, and its punishments keep no subject; those of another subject stay as they were.
TEST_F(Matieres, ASubjectsPupilLinksAndExemptionsGoWithItAndItsPunishmentsKeepNone) {
  const auto liensEleves = TServiceInvocable::CreerService<TServiceRelationMatiereEleve>(
      FListe, *FImage.Ruz, *FEssai.FBase);
  const auto dispenses =
      TServiceInvocable::CreerService<TServiceDispense>(FListe, *FImage.Ruz, *FEssai.FBase);
  TServiceInvocable::CreerService<TServicePunition>(FListe, *FImage.Ruz, *FEssai.FBase);
  // Row numbers of what one subject got: a pupil link, an exemption and a punishment. The same
  // fields are then read for the deleted subject and for the one that stays.
  struct TLignes {
    uint32_t Lien, Dispense, Punition;
  };
  // Each subject's rows for a pupil of its own, so that no unique key meets another.
  const auto lignes = [&](uint32_t AMatiere, const char* AEleve) {
    const uint32_t eleve = FEssai.NouvelEleve(AEleve);
    uint32_t lien = 0;
    liensEleves->Creer(AMatiere, eleve, 1, IA_EnCours, SansModalite, lien);
    uint32_t dispense = 0;
    dispenses->Creer(eleve, AMatiere, 0, 0, "", dispense);
    TypePunition punition = FEssai.Table<TXiPunition>().NouvelArticle();
    // Written past the table's service, the row brings its own identity.
    punition.Ident = 90000 + AMatiere;
    punition.NumeroEleve = eleve;
    punition.NumeroMatiere = AMatiere;
    return TLignes{lien, dispense, FEssai.Table<TXiPunition>().TCustomXi::Creer(&punition)};
  };
  const uint32_t histoire = Matiere("Histoire"), anglais = Matiere("Anglais");
  // Both subjects get the same three kinds of row, one set for LEA and one for TOM, so a
  // difference after the deletion comes from the subject deleted.
  const TLignes deHistoire = lignes(histoire, "LEA"), dAnglais = lignes(anglais, "TOM");
  for (const TLignes& creees : {deHistoire, dAnglais}) {
    ASSERT_NE(creees.Lien, 0u);
    ASSERT_NE(creees.Dispense, 0u);
    ASSERT_NE(creees.Punition, 0u);
  }
  FMatieres->Supprimer(histoire, {}, {});
  EXPECT_FALSE(FEssai.Table<TXiMatiere>().ArticleExiste(histoire));
  EXPECT_FALSE(FEssai.Table<TXiRelationMatiereEleve>().ArticleExiste(deHistoire.Lien));
  EXPECT_FALSE(FEssai.Table<TXiDispense>().ArticleExiste(deHistoire.Dispense));
  EXPECT_TRUE(FEssai.Table<TXiRelationMatiereEleve>().ArticleExiste(dAnglais.Lien));
  EXPECT_TRUE(FEssai.Table<TXiDispense>().ArticleExiste(dAnglais.Dispense));
  auto& punitions = FEssai.Table<TXiPunition>();
  ASSERT_TRUE(punitions.ArticleExiste(deHistoire.Punition));
  // The punishment itself must survive its subject: 0 in the field means that it names none.
  EXPECT_EQ(punitions.Donnees(deHistoire.Punition).NumeroMatiere, 0u);
  EXPECT_EQ(punitions.Donnees(dAnglais.Punition).NumeroMatiere, anglais);
}

// What a deleted subject leaves of a row that named it.
enum class TApres { Partie, NommeLaReservee, NommeAucune, NommeLaNonDesignee };

// Each kind of row that names a deleted subject: gone with it, naming the reserved subject or
// naming none instead; the same row of another subject stays as it was.
struct TCasLigneDeMatiere {
  const char* Nom;
  // Writes a row of the subject, past its table's checks.
  std::function<uint32_t(uint32_t AMatiere)> Creer;
  // The subject the row names, none when the row is gone.
  std::function<std::optional<uint32_t>(uint32_t ALigne)> MatiereDe;
  TApres Apres;
};

// Builds a case for table T whose field AChamp holds the subject's number. The closures refer to
// AEssai, which must outlive the case, but copy ACompleter, a parameter that is gone by the time
// they run.
template <class T, auto AChamp>
TCasLigneDeMatiere CasDeTable(essai::TBaseXiMrvEssai& AEssai, const char* ANom, TApres AApres,
                              std::function<void(typename T::TypeArticle&)> ACompleter = {}) {
  return {ANom,
          [&AEssai, ACompleter](uint32_t AMatiere) {
            auto ligne = AEssai.Table<T>().NouvelArticle();
            ligne.*AChamp = AMatiere;
            // Runs after the subject was set and before the row is written, so it can fill the
            // other fields that a unique key needs. Left out, it is an empty function, and calling
            // that would throw.
            if (ACompleter) ACompleter(ligne);
            return essai::CreerSansControle(AEssai.Table<T>(), ligne);
          },
          [&AEssai](uint32_t ALigne) -> std::optional<uint32_t> {
            auto& table = AEssai.Table<T>();
            // Keeps a deleted row apart from one that names no subject: the first gives nullopt,
            // the second 0.
            if (!table.ArticleExiste(ALigne)) return std::nullopt;
            return table.Donnees(ALigne).*AChamp;
          },
          AApres};
}

TEST_F(Matieres, TheRowsThatNameADeletedSubjectGoWithItOrNameTheReservedOne) {
  // The services that the cascade's services call in turn.
  Services<TServiceRelationMatiereMEF, TServiceRelationRelationsMatiereMEF,
           TServiceServicePrevisionnel, TServiceRelationServicesPrevisionnels,
           TServiceStructureClassePrev, TServiceSaisiePrecision, TServiceCoefficientGeneral,
           TServiceEvaluation, TServiceHistorique, TServiceRelationMetaMatiereEleve,
           TServiceEvaluationHistorique, TServiceRelationFamille, TServiceQCM, TServiceStructurePRV,
           TServiceCorrespondance, TServiceProgression, TServicePartieDeClasse,
           TServiceRessourceCoursDirect, TServiceCahierDeTexte, TServiceAlignementPrevisionnel,
           TServiceAlignementMatierePrevisionnel, TServiceRelationRencontreMatiere,
           TServiceRelationRemplacantMatiere>();
  auto& matieres = FEssai.Table<TXiMatiere>();
  // A real row is declared as the reserved subject, so that NommeLaReservee and NommeAucune expect
  // different values.
  TypeMatiere reservee = matieres.NouvelArticle();
  reservee.Libelle = "Sans matière";
  matieres.SetMatiereVide(matieres.Creer(reservee));
  // Shared by reference among the completing functions and raised at each use, so the value
  // differs between the two rows of a case and from one case to the next. It is declared before
  // cas because the closures use it for as long as cas lives.
  int32_t indice = 0;
  // A meeting's subject that a user chose in place of one that stays.
  const uint32_t derivee = Matiere("Dérivée d'une rencontre");
  // Each historical assessment has an identifier of its own.
  const auto nouveauGUID = [](TypeEvaluationHistorique& AEvaluation) {
    AEvaluation.IdentifiantGUID = TGUID::Nouveau();
  };
  // An entry pairs a table and the field that names the subject with the fate expected of the row.
  // Tables with two such fields come twice, as the historical assessment does for NumeroMatiere
  // and NumeroMatiereLVE, so that handling one field and forgetting the other shows.
  const TCasLigneDeMatiere cas[] = {
      CasDeTable<TXiRelationMatiereMEF, &TypeRelationMatiereMEF::NumeroMatiere>(
          FEssai, "curriculum subject", TApres::Partie),
      CasDeTable<TXiServicePrevisionnel, &TypeServicePrevisionnel::NumeroMatiere>(
          FEssai, "forecast service", TApres::Partie),
      // Two precisions of one link are told apart by their group index.
      CasDeTable<TXiSaisiePrecision, &TypeSaisiePrecision::NumeroMatierePrecisee>(
          FEssai, "precision entry", TApres::NommeLaReservee,
          [&indice](TypeSaisiePrecision& ASaisie) { ASaisie.IndiceGroupePrecision = ++indice; }),
      CasDeTable<TXiCoefficientGeneral, &TypeCoefficientGeneral::NumeroMatiere>(
          FEssai, "general coefficient", TApres::Partie,
          [](TypeCoefficientGeneral& ACoefficient) { ACoefficient.NumeroPeriodeNotation = 1; }),
      // Two links of one pupil are told apart by their meta-subject.
      CasDeTable<TXiRelationMetaMatiereEleve, &TypeRelationMetaMatiereEleve::NumeroMatiere>(
          FEssai, "pupil's meta-subject link", TApres::Partie,
          [&indice](TypeRelationMetaMatiereEleve& ALien) { ALien.NumeroMetaMatiere = ++indice; }),
      CasDeTable<TXiEvaluation, &TypeEvaluation::NumeroMatiere>(FEssai, "assessment",
                                                                TApres::Partie),
      CasDeTable<TXiEvaluationHistorique, &TypeEvaluationHistorique::NumeroMatiere>(
          FEssai, "historical assessment", TApres::Partie, nouveauGUID),
      CasDeTable<TXiEvaluationHistorique, &TypeEvaluationHistorique::NumeroMatiereLVE>(
          FEssai, "historical assessment of a language", TApres::Partie, nouveauGUID),
      CasDeTable<TXiHistorique, &TypeHistorique::NumeroMatiere>(FEssai, "history row",
                                                                TApres::Partie),
      CasDeTable<TXiRelationFamille, &TypeRelationFamille::NumeroElement>(
          FEssai, "family link", TApres::Partie,
          [](TypeRelationFamille& ALien) { ALien.GenreFamilleElement = FAM_Matiere; }),
      CasDeTable<TXiPartieDeClasse, &TypePartieDeClasse::ValeurGeneration>(
          FEssai, "class part generated from it", TApres::NommeAucune,
          [&indice](TypePartieDeClasse& APartie) {
            // The kind goes with ValeurGeneration, which here holds a subject's number.
            APartie.GenerationAutomatique = GAPMatiere;
            // Two parts are told apart by their name.
            APartie.Nom = "Partie " + std::to_string(++indice);
          }),
      CasDeTable<TXiQCM, &TypeQCM::NumeroMatiere>(
          FEssai, "quiz", TApres::NommeAucune,
          [&indice](TypeQCM& AQCM) { AQCM.Libelle = "Quiz " + std::to_string(++indice); }),
      CasDeTable<TXiStructurePRV, &TypeStructurePRV::NumeroMatiere>(FEssai, "forecast structure",
                                                                    TApres::Partie),
      CasDeTable<TXiStructurePRV, &TypeStructurePRV::NumeroSousMatiere>(
          FEssai, "forecast structure of a sub-subject", TApres::Partie),
      CasDeTable<TXiProgression, &TypeProgression::NumeroMatiere>(FEssai, "progression",
                                                                  TApres::Partie),
      // Two resources of one course are told apart by their number.
      CasDeTable<TXiRelationCoursRessource, &TypeRelationCoursRessource::NumeroMatiere>(
          FEssai, "course resource taught it", TApres::NommeLaReservee,
          [&indice](TypeRelationCoursRessource& ARelation) {
            ARelation.NumeroRessource = ++indice;
          }),
      CasDeTable<TXiDetachementCDT, &TypeDetachementCDT::NumeroMatiere>(
          FEssai, "homework detachment", TApres::NommeLaNonDesignee),
      CasDeTable<TXiRelationDetachementCDTRessource,
                 &TypeRelationDetachementCDTRessource::NumeroMatiere>(
          FEssai, "homework detachment's resource link", TApres::NommeLaNonDesignee,
          [&indice](TypeRelationDetachementCDTRessource& ALien) {
            ALien.NumeroRessource = ++indice;
          }),
      CasDeTable<TXiAlignementPrevisionnel, &TypeAlignementPrevisionnel::NumeroMatiere>(
          FEssai, "forecast alignment", TApres::NommeLaReservee),
      // Two subjects of one alignment are told apart by their alignment.
      CasDeTable<TXiAlignementMatierePrevisionnel,
                 &TypeAlignementMatierePrevisionnel::NumeroMatiere>(
          FEssai, "subject of a forecast alignment", TApres::Partie,
          [&indice](TypeAlignementMatierePrevisionnel& AAligne) {
            AAligne.NumeroAlignementPrev = ++indice;
          }),
      // Two links of one meeting are told apart by their meeting.
      CasDeTable<TXiRelationRencontreMatiere, &TypeRelationRencontreMatiere::NumeroMatiere>(
          FEssai, "meeting's derived subject", TApres::Partie,
          [&indice](TypeRelationRencontreMatiere& ALien) { ALien.NumeroRencontre = ++indice; }),
      CasDeTable<TXiRelationRencontreMatiere,
                 &TypeRelationRencontreMatiere::NumeroMatiereUtilisateur>(
          FEssai, "meeting's chosen subject", TApres::NommeLaReservee,
          [&indice, derivee](TypeRelationRencontreMatiere& ALien) {
            ALien.NumeroRencontre = ++indice;
            // The derived subject is one that stays, so the row cannot disappear on its account;
            // what is left to see is the chosen subject changing to the reserved one.
            ALien.NumeroMatiere = derivee;
          }),
      CasDeTable<TXiRelationRemplacantMatiere, &TypeRelationRemplacantMatiere::NumeroMatiere>(
          FEssai, "replacement teacher's subject", TApres::Partie,
          [&indice](TypeRelationRemplacantMatiere& ALien) { ALien.NumeroRemplacant = ++indice; }),
      // A correspondence names the subject by its ident.
      {"correspondence",
       [this](uint32_t AMatiere) {
         TypeCorrespondance ligne = FEssai.Table<TXiCorrespondance>().NouvelArticle();
         ligne.Genre = MatiereZav;
         // IdentCVL takes the subject's Ident and not its row number, and the reading function
         // below gives that Ident back. This case may therefore be compared with nullopt or with
         // its own earlier value, but not with a subject's number.
         ligne.IdentCVL = Ligne(AMatiere).Ident;
         ligne.Libelle1Zav = Ligne(AMatiere).Code;
         return essai::CreerSansControle(FEssai.Table<TXiCorrespondance>(), ligne);
       },
       [this](uint32_t ALigne) -> std::optional<uint32_t> {
         auto& table = FEssai.Table<TXiCorrespondance>();
         if (!table.ArticleExiste(ALigne)) return std::nullopt;
         return table.Donnees(ALigne).IdentCVL;
       },
       TApres::Partie},
  };
  for (const TCasLigneDeMatiere& c : cas) {
    SCOPED_TRACE(c.Nom);
    // Both labels carry the case's name, so no two cases make a subject of the same label.
    const uint32_t supprimee = Matiere(std::string("Supprimée ") + c.Nom),
                   gardee = Matiere(std::string("Gardée ") + c.Nom);
    const uint32_t ligne = c.Creer(supprimee), autre = c.Creer(gardee);
    ASSERT_NE(ligne, 0u);
    ASSERT_NE(autre, 0u);
    // Read before the deletion to be compared after it. The last check of the loop rules out that
    // the row was missing both times, which would also compare equal.
    const std::optional<uint32_t> autreAvant = c.MatiereDe(autre);
    // Unforced, a history row, a historical assessment or a quiz alone would keep the subject.
    try {
      FMatieres->Supprimer(supprimee,
                           {FDBSR_Historiques, FDBSR_EvaluationsHistoriques, FDBSR_Exercices}, {});
    } catch (const std::exception& e) {
      // An exception counts against its own case, with its message, and the loop goes on to the
      // next kind of row.
      ADD_FAILURE() << e.what();
      continue;
    }
    EXPECT_FALSE(matieres.ArticleExiste(supprimee));
    // nullopt is expected for Partie alone, so a row that was kept with its field cleared fails
    // there, just as a deleted row fails the three other fates.
    switch (c.Apres) {
      case TApres::Partie:
        EXPECT_EQ(c.MatiereDe(ligne), std::nullopt);
        break;
      case TApres::NommeLaReservee:
        EXPECT_EQ(c.MatiereDe(ligne), std::optional<uint32_t>(matieres.MatiereVide()));
        break;
      case TApres::NommeAucune:
        EXPECT_EQ(c.MatiereDe(ligne), std::optional<uint32_t>(0));
        break;
      case TApres::NommeLaNonDesignee:
        // Without this check, a base with no not designated subject would let a row naming 0 pass
        // as naming it.
        EXPECT_NE(matieres.MatiereNonDesignee(), 0u);
        EXPECT_EQ(c.MatiereDe(ligne), std::optional<uint32_t>(matieres.MatiereNonDesignee()));
        break;
    }
    EXPECT_EQ(c.MatiereDe(autre), autreAvant);
    EXPECT_NE(autreAvant, std::nullopt);
  }
}

// A deleted subject's teaching services go, a child with its father: the child is not asked for
// again once its father took it.
TEST_F(Matieres, ASubjectsTeachingServicesGoAChildWithItsFather) {
  Services<TServiceService>();
  const uint32_t histoire = Matiere("Histoire"), anglais = Matiere("Anglais");
  auto& services = FEssai.Table<TXiService>();
  // Each service its own teacher, so that no unique key meets another.
  const auto service = [&](uint32_t AMatiere, uint32_t APere, const char* AProfesseur) {
    TypeService ligne = services.NouvelArticle();
    ligne.GenreService = GS_Matiere;
    ligne.NumeroProfesseur = essai::NouveauProfesseurCours(FEssai, AProfesseur);
    ligne.NumeroMatiere = AMatiere;
    ligne.NumeroClasse = FClasse;
    // The father is named by its Ident and not by its row number, so its row must exist before the
    // child is made; 0 stands for no father.
    ligne.IdentServicePere = APere == 0 ? 0 : services.Donnees(APere).Ident;
    return services.Creer(ligne);
  };
  const uint32_t pere = service(histoire, 0, "DURAND"), fils = service(histoire, pere, "MARTIN"),
                 autre = service(anglais, 0, "PETIT");
  ASSERT_NE(pere * fils * autre, 0u);
  // Father and child both name the subject. Deleting the father takes the child along, so a
  // cascade that goes through the subject's services must pass over a number already gone.
  FMatieres->Supprimer(histoire, {}, {});
  EXPECT_FALSE(FEssai.Table<TXiMatiere>().ArticleExiste(histoire));
  EXPECT_FALSE(services.ArticleExiste(pere));
  EXPECT_FALSE(services.ArticleExiste(fils));
  EXPECT_TRUE(services.ArticleExiste(autre));
}

TEST_F(Matieres, ASubjectATeacherPrefersIsDeletedAndThePreferenceCleared) {
  const TRef<TServiceProfesseur> service =
      TServiceInvocable::CreerService<TServiceProfesseur>(FListe, *FImage.Ruz, *FEssai.FBase);
  TServiceInvocable::CreerService<TServiceRelationProfMatiere>(FListe, *FImage.Ruz, *FEssai.FBase);
  const uint32_t matiere = Matiere("Histoire");
  auto& professeurs = FEssai.Table<TXiProfesseur>();
  const uint32_t martin = essai::NouveauProfesseurCours(FEssai, "MARTIN");
  // A preferred subject other than the empty one becomes the teacher's main subject.
  service->ModifierMatierePref(martin, matiere);
  auto& liens = FEssai.Table<TXiRelationProfMatiere>();
  // The test makes no link itself: this one comes from the change of preference, marked as the
  // main subject and as made by hand.
  const uint32_t lien = liens.ChercherRelation(martin, matiere);
  ASSERT_NE(lien, 0u);
  EXPECT_TRUE(liens.Donnees(lien).MatierePrincipale);
  EXPECT_TRUE(liens.Donnees(lien).CreationManuelle);
  // The count is kept to show that clearing the preference adds no link; the teacher may have
  // fewer afterwards, not more.
  const size_t avant = liens.NumerosDeProf(martin).size();
  // With the teachers' service listed, the step that throws in
  // ARefusedStepOfTheCascadeLeavesTheSubjectAndItsCourses goes through: the preference is emptied
  // and the subject is deleted.
  FMatieres->Supprimer(matiere, {}, {});
  EXPECT_FALSE(FEssai.Table<TXiMatiere>().ArticleExiste(matiere));
  EXPECT_EQ(professeurs.Donnees(martin).NumeroMatierePref,
            FEssai.Table<TXiMatiere>().MatiereVide());
  EXPECT_LE(liens.NumerosDeProf(martin).size(), avant);
  EXPECT_EQ(liens.ChercherRelation(martin, FEssai.Table<TXiMatiere>().MatiereVide()), 0u);
}

// The "non désignée" subject deleted has no subject to hand its homework book to: its
// detachments' resource links name the reserved subject.
TEST_F(Matieres, TheNotDesignatedSubjectDeletedLeavesItsHomeworkLinksToTheReservedOne) {
  Services<TServiceCahierDeTexte>();
  auto& matieres = FEssai.Table<TXiMatiere>();
  // Declared before the deletion, since this is the subject the link must end on once the not
  // designated one is gone.
  TypeMatiere reservee = matieres.NouvelArticle();
  reservee.Libelle = "Sans matière";
  matieres.SetMatiereVide(matieres.Creer(reservee));
  uint32_t nonDesignee = 0;
  // Made through the service so that the table knows it as the not designated subject; the
  // deletion below then removes the very subject that would otherwise take over the homework link.
  FMatieres->ChercherOuCreerNonDesignee(nonDesignee);
  ASSERT_NE(nonDesignee, 0u);
  auto& liens = FEssai.Table<TXiRelationDetachementCDTRessource>();
  TypeRelationDetachementCDTRessource lien = liens.NouvelArticle();
  lien.NumeroMatiere = nonDesignee;
  const uint32_t numero = essai::CreerSansControle(liens, lien);
  ASSERT_NE(numero, 0u);
  FMatieres->Supprimer(nonDesignee, {}, {});
  EXPECT_FALSE(matieres.ArticleExiste(nonDesignee));
  EXPECT_EQ(matieres.MatiereNonDesignee(), 0u) << "the deleted subject was not made again";
  ASSERT_TRUE(liens.ArticleExiste(numero));
  EXPECT_EQ(liens.Donnees(numero).NumeroMatiere, matieres.MatiereVide());
}

TEST_F(Matieres, ChangingTheMetaSubjectToALanguageMakesTheSubjectOneAndNeverBack) {
  const uint32_t matiere = Matiere("Atelier");
  EXPECT_FALSE(Ligne(matiere).EstLVE);
  // The meta-subject LV1 sets the language mark on the subject. Moving on to an ordinary one
  // leaves the mark set, so a change of meta-subject can raise it but not lower it.
  FMatieres->ModifierMetaMatiere(matiere, Meta("LV1"));
  EXPECT_TRUE(Ligne(matiere).EstLVE);
  const uint32_t autre = Meta("Autre");
  FMatieres->ModifierMetaMatiere(matiere, autre);
  EXPECT_EQ(Ligne(matiere).NumeroMetaMatiere, autre);
  EXPECT_TRUE(Ligne(matiere).EstLVE);
  // A missing meta-subject is refused and the row is left alone: the subject keeps the one it had.
  EXPECT_THROW(FMatieres->ModifierMetaMatiere(matiere, 4242), EExceptionArticleInexistant);
  EXPECT_EQ(Ligne(matiere).NumeroMetaMatiere, autre);
}

TEST_F(Matieres, TheDefaultMetaSubjectReplacesAChosenOneAndUnusedOnesGo) {
  const uint32_t choisie = Meta("Choisie");
  uint32_t matiere = 0;
  // A meta-subject given at creation wins over the label, although Allemand LV2 would lead to LV2;
  // the label decides once the default is asked for.
  FMatieres->Creer("Allemand LV2", "ALL", choisie, 0, false, false, matiere);
  EXPECT_EQ(Ligne(matiere).NumeroMetaMatiere, choisie);
  FMatieres->AffecterMetaMatiereParDefaut(matiere);
  EXPECT_EQ(LibelleMeta(matiere), "LV2");
  EXPECT_FALSE(FEssai.Table<TXiMetaMatiere>().ArticleExiste(choisie)) << "left without subjects";
}

TEST_F(Matieres, TheNotDesignatedMetaSubjectAdoptsAUserRowOfItsLabel) {
  const uint32_t utilisateur = Meta("NON DESIGNEE");
  uint32_t numero = 0;
  // The row is recognised by its label, as its origin is still a user's. It keeps its number and
  // has its origin changed, so subjects that name it would go on doing so.
  FMetas->ChercherOuCreerNonDesignee(numero);
  EXPECT_EQ(numero, utilisateur);
  EXPECT_EQ(FEssai.Table<TXiMetaMatiere>().Donnees(numero).OrigineCreation, OCMM_Util_NonDesignee);
}

TEST_F(Matieres, ADeletedMetaSubjectGivesItsSubjectsTheNotDesignatedOne) {
  uint32_t nonDesignee = 0;
  FMetas->ChercherOuCreerNonDesignee(nonDesignee);
  const uint32_t meta = Meta("Sciences");
  uint32_t matiere = 0;
  FMatieres->Creer("Physique", "PHY", meta, 0, false, false, matiere);
  // The subject is not deleted with its meta-subject: it passes to the not designated one, which
  // the test made beforehand.
  FMetas->Supprimer(meta);
  EXPECT_FALSE(FEssai.Table<TXiMetaMatiere>().ArticleExiste(meta));
  EXPECT_EQ(Ligne(matiere).NumeroMetaMatiere, nonDesignee);

  // A predefined meta-subject may change colour, but it can be neither renamed nor deleted. It has
  // no subject here, and the removal of unused ones still passes over it.
  const uint32_t predefinie = Meta("EPS", OCMM_Pre_EPS);
  EXPECT_THROW(FMetas->Supprimer(predefinie), EResultat);
  EXPECT_THROW(FMetas->ModifierLibelle(predefinie, "Sport"), EResultat);
  FMetas->ModifierCouleur(predefinie, 0x123456);
  EXPECT_EQ(FEssai.Table<TXiMetaMatiere>().Donnees(predefinie).CouleurMeta, TColor{0x123456});
  FMetas->SupprimerInutilisees(OOT_ContinuerSiErreur);
  EXPECT_TRUE(FEssai.Table<TXiMetaMatiere>().ArticleExiste(predefinie));
}

TEST_F(Matieres, ADeletedSubjectTakesItsClassAndNationalLinksThroughTheirServices) {
  TServiceInvocable::CreerService<TServiceRelationClasseMatiere>(FListe, *FImage.Ruz,
                                                                 *FEssai.FBase);
  // This reference is kept because the test calls the service; the class link's service above is
  // listed for the cascade alone.
  const TRef<TServiceRelationMatiereMatiereGEP> nationaux =
      TServiceInvocable::CreerService<TServiceRelationMatiereMatiereGEP>(FListe, *FImage.Ruz,
                                                                         *FEssai.FBase);
  const uint32_t matiere = Matiere("Histoire");
  const uint32_t lienClasse = FEssai.Table<TXiRelationClasseMatiere>().Creer(
      TypeRelationClasseMatiere{0, FClasse, matiere, 2});
  uint32_t lienNational = 0;
  nationaux->Creer(matiere, 0, "HG", "040700", lienNational);
  // Dereferencing leaves the link's row and its code in place, so the row still names the subject
  // and must go with it.
  nationaux->DeferencerGEP(lienNational);
  EXPECT_EQ(FEssai.Table<TXiRelationMatiereMatiereGEP>().Donnees(lienNational).CodeMatiereGEP, "HG")
      << "a dereferenced link keeps the national subject's code";
  FMatieres->Supprimer(matiere, {}, {});
  EXPECT_FALSE(FEssai.Table<TXiMatiere>().ArticleExiste(matiere));
  EXPECT_FALSE(FEssai.Table<TXiRelationClasseMatiere>().ArticleExiste(lienClasse));
  EXPECT_FALSE(FEssai.Table<TXiRelationMatiereMatiereGEP>().ArticleExiste(lienNational));
}

TEST_F(Matieres, ClassSubjectWeightsAreSetForEveryPairAndFollowTheCourses) {
  const TRef<TServiceRelationClasseMatiere> liens =
      TServiceInvocable::CreerService<TServiceRelationClasseMatiere>(FListe, *FImage.Ruz,
                                                                     *FEssai.FBase);
  auto& table = FEssai.Table<TXiRelationClasseMatiere>();
  const uint32_t autre = FEssai.NouvelleClasse("6B");
  const uint32_t histoire = Matiere("Histoire");
  uint32_t existant = 0;
  liens->Creer(FClasse, histoire, 7, existant);
  // Two classes and one subject make two pairs: the first has a link, whose weight goes from 7 to
  // 3, and the second has none, so one is made with weight 3.
  liens->AffecterPoids(3, {FClasse, autre}, {histoire});
  EXPECT_EQ(table.Donnees(existant).Poids, 3);
  ASSERT_NE(table.ChercherRelation(autre, histoire), 0u);
  EXPECT_EQ(table.Donnees(table.ChercherRelation(autre, histoire)).Poids, 3);

  const uint32_t anglais = Matiere("Anglais");
  const uint32_t cours = FEssai.NouveauCours(1, TypeDomaine::Plein(), anglais);
  FEssai.Lien(cours, Classe, autre);
  FEssai.Lien(cours, Classe, FClasse);
  // Made and deleted at once, so this course of histoire is gone when the weights are normalised.
  FEssai.Table<TXiCours>().Supprimer(FEssai.NouveauCours(3, TypeDomaine::Plein(), histoire));
  // Recomputes the links from the courses: those of histoire, set by hand above, go for want of a
  // course, and anglais gets one in both classes. One course gives weight 1.
  liens->NormaliserPoids();
  EXPECT_EQ(table.ChercherRelation(FClasse, histoire), 0u) << "no course of the subject left";
  EXPECT_EQ(table.ChercherRelation(autre, histoire), 0u);
  ASSERT_NE(table.ChercherRelation(autre, anglais), 0u);
  EXPECT_EQ(table.Donnees(table.ChercherRelation(autre, anglais)).Poids, 1);
  EXPECT_NE(table.ChercherRelation(FClasse, anglais), 0u);
}

// A class is given the missing links of the subjects asked, weight 1, the others keeping theirs;
// a subject whose link cannot be made is passed over and the next ones are still linked.
TEST_F(Matieres, BuildingAClassesLinksGoesPastASubjectItCannotLink) {
  const TRef<TServiceRelationClasseMatiere> liens =
      TServiceInvocable::CreerService<TServiceRelationClasseMatiere>(FListe, *FImage.Ruz,
                                                                     *FEssai.FBase);
  auto& table = FEssai.Table<TXiRelationClasseMatiere>();
  const uint32_t histoire = Matiere("Histoire");
  const uint32_t anglais = Matiere("Anglais");
  uint32_t existant = 0;
  liens->Creer(FClasse, histoire, 7, existant);
  const uint32_t absente = 4242;
  ASSERT_FALSE(FEssai.Table<TXiMatiere>().ArticleExiste(absente));
  // The missing subject stands between the two others: anglais comes after it, so its link shows
  // that the work went on.
  EXPECT_NO_THROW(liens->Construire(FClasse, {histoire, absente, anglais}));
  EXPECT_EQ(table.Donnees(existant).Poids, 7);
  EXPECT_EQ(table.ChercherRelation(FClasse, absente), 0u);
  ASSERT_NE(table.ChercherRelation(FClasse, anglais), 0u);
  EXPECT_EQ(table.Donnees(table.ChercherRelation(FClasse, anglais)).Poids, 1);
  // A missing class is treated otherwise: with no class to link, the call raises instead of
  // passing over.
  EXPECT_THROW(liens->Construire(4242, {anglais}), EExceptionArticleInexistant);
}

// Holds the identifiers and the method order of four interfaces. A method inserted in one of them
// shifts those after it, so its name has to go in at the same position here.
TEST(MatieresTable, SlotsOfTheSubjectAndMetaSubjectServices) {
  EnregistrerServiceMatiere();
  EnregistrerServiceMetaMatiere();
  essai::VerifierEmplacements(IServiceMatiere::Table(), "{EAC648A8-4D88-4286-8112-393EB9E6ED5F}",
                              {"CreerSurModele",
                               "Creer",
                               "ChercherOuCreerNonDesignee",
                               "ChercherOuCreerReservationSalle",
                               "ModifierOrigineCreation",
                               "ModifierCode",
                               "ModifierLibelle",
                               "ModifierCodeEtLibelle",
                               "ModifierLibelleLong",
                               "ModifierCouleur",
                               "ModifierCouleurTableau",
                               "ModifierEffectifParGroupe",
                               "ModifierEffectifParGroupeTableau",
                               "ModifierDiscipline",
                               "ModifierDisciplineTableau",
                               "ModifierMetaMatiere",
                               "ModifierMetaMatiereTableau",
                               "AffecterMetaMatiereParDefaut",
                               "ModifierEstSpecialite",
                               "ModifierEstSpecialiteTableau",
                               "ModifierEstLVE",
                               "ModifierEstLVETableau",
                               "Supprimer",
                               "SupprimerTableau",
                               "SupprimerToutes"});
  essai::VerifierEmplacements(
      IServiceMetaMatiere::Table(), "{690CA196-816F-42EB-B26A-23D8C6E0844B}",
      {"CreerSurModele", "Creer", "ChercherOuCreerNonDesignee", "Modifier", "ModifierLibelle",
       "ModifierCouleur", "ModifierCouleurTableau", "ModifierPilierDeCompetence", "Supprimer",
       "SupprimerTableau", "SupprimerInutilisees"});
  EnregistrerServiceRelationMatiereMatiereGEP();
  essai::VerifierEmplacements(IServiceRelationMatiereMatiereGEP::Table(),
                              "{EFF20587-CA7D-4FDF-B798-12C364C6F972}",
                              {"CreerSurModele", "Creer", "DeferencerGEP", "DeferencerGEPTableau",
                               "Supprimer", "SupprimerTableau"});
  EnregistrerServiceRelationClasseMatiere();
  essai::VerifierEmplacements(
      IServiceRelationClasseMatiere::Table(), "{B0DBB813-0247-43FC-BBEA-5D78EEFC6691}",
      {"CreerSurModele", "Creer", "ModifierPoids", "Construire", "NormaliserPoids", "Supprimer",
       "SupprimerTableau", "AffecterPoids"});
}

}  // namespace
}  // namespace calvane
