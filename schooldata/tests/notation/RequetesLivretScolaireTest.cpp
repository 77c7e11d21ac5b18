/*
 * Builds a small school in a test database and checks what the school booklet queries answer about
 * it. The first fixture creates courses of study, classes, pupils, teachers, services and the
 * correspondence rows that link a meta-subject and a kind of teaching to a service and a pupil.
 * Its tests read the booklet tables directly, then the queries that combine them. The second
 * fixture adds an official period and helpers for print options, marks, appraisals and weights,
 * and checks whether a service is shown for a pupil. Rows refer to each other by number, so the
 * creation order in the constructors and in the tests matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/matieres/TableMrv_SousMatiere.h"
#include "schooldata/niveaux/TableMrv_Filiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/Requetes_LivretScolaire.h"
#include "schooldata/notation/TableMrv_Appreciation.h"
#include "schooldata/notation/TableMrv_AppreciationAnnuelle.h"
#include "schooldata/notation/TableMrv_CoefficientGeneral.h"
#include "schooldata/notation/TableMrv_CorrespondanceLivretScolaire.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_InfosLivretScolaireEleve.h"
#include "schooldata/notation/TableMrv_ItemLivretScolaire.h"
#include "schooldata/notation/TableMrv_LivretScolaire.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationDevoirService.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/notes/Note.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/parametres/ParametresImpression.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"

namespace calvane {
namespace {

using Numeros = std::vector<uint32_t>;

// Courses of study GEN and TECH. 3A (GEN) holds Martin, Petit (GEN) and
// Durand (TECH); Leroy (TECH) is in 4B. GEN teaches Maths and the art
// workshop in common, Maths as a specialty and another discipline; its Maths
// line is fed by P1's 3A service S1 (Martin, Durand) and P2's S2 (Petit); P2's
// S2 also feeds the specialty for Martin.
class RequetesLivretScolaireTest : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  // The order follows the references: courses of study before classes and pupils, meta-subjects
  // before teachings, teachers and the subject before services, and services and pupils before
  // correspondences. A row created too early would store the 0 its field still holds instead of a
  // real number.
  RequetesLivretScolaireTest() {
    FGen = Filiere("GEN");
    FTech = Filiere("TECH");
    F3A = NouvelleClasse("3A");
    F4B = NouvelleClasse("4B");
    // Modifier is given a whole row, so the stored one is read first and a single field changed.
    // This sets the course of the class itself; the pupils below carry their own, which is how
    // Durand can be TECH in a GEN class.
    TypeClasse classe = Table<TXiClasse>().Donnees(F3A);
    classe.NumeroFiliere = FGen;
    Table<TXiClasse>().Modifier(F3A, classe);
    FMartin = EleveDe("MARTIN", FGen, F3A);
    FPetit = EleveDe("PETIT", FGen, F3A);
    FDurand = EleveDe("DURAND", FTech, F3A);
    FLeroy = EleveDe("LEROY", FTech, F4B);
    FMaths = MetaMatiere("MATHEMATIQUES", 1);
    FAtelier = MetaMatiere("ATELIER ARTISTIQUE", 2);
    FAutre = MetaMatiere("AUTRE", 3);
    FCommunMaths = Enseignement(FGen, FMaths, EnsCommun, 1);
    FCommunAtelier = Enseignement(FGen, FAtelier, EnsCommun, 2);
    FSpecialiteMaths = Enseignement(FGen, FMaths, EnsSpecialite, 1);
    FAutreGen = Enseignement(FGen, FAutre, EnsAutres, 1);
    FP1 = Professeur("P1");
    FP2 = Professeur("P2");
    FP3 = Professeur("P3");
    // Service() copies FMatiere into the row it creates, so the subject has to exist before S1 and
    // S2.
    FMatiere = NouvelleMatiere("Maths");
    FS1 = Service(F3A, FP1);
    FS2 = Service(F3A, FP2);
    Correspondance(FMaths, EnsCommun, FS1, FMartin);
    Correspondance(FMaths, EnsCommun, FS1, FDurand);
    Correspondance(FMaths, EnsCommun, FS2, FPetit);
    // Martin's second row: he has S1 for the common line and S2 for the specialty. S2 thus serves
    // two kinds for one meta-subject, through two different pupils.
    Correspondance(FMaths, EnsSpecialite, FS2, FMartin);
  }

  // Asks for the query object at each call. Tests change options and rows between two calls and
  // expect the second answer to follow the change.
  TRequetesLivretScolaire& Livret() { return Requetes<TRequetesLivretScolaire>(); }

  uint32_t Filiere(const char* ALibelle) {
    auto& filieres = Table<TXiFiliere>();
    TypeFiliere filiere = filieres.NouvelArticle();
    filiere.LibelleCourt = ALibelle;
    filiere.LibelleLong = ALibelle;
    return filieres.Creer(filiere);
  }
  // Stores the course of study on the pupil and joins him to the class as a separate link. The two
  // are independent: nothing here makes the pupil's course match that of his class.
  uint32_t EleveDe(const char* ANom, uint32_t AFiliere, uint32_t AClasse) {
    const uint32_t numero = NouvelEleve(ANom);
    TypeEleve eleve = Table<TXiEleve>().Donnees(numero);
    eleve.NumeroFiliere = AFiliere;
    Table<TXiEleve>().Modifier(numero, eleve);
    Membre(numero, TypeGenreRessource::Classe, AClasse);
    return numero;
  }
  uint32_t MetaMatiere(const char* ALibelle, uint32_t AOrdre) {
    TypeMetaMatiere meta = Table<TXiMetaMatiere>().NouvelArticle();
    meta.Libelle = ALibelle;
    meta.Ordre = 100 + AOrdre;
    return Table<TXiMetaMatiere>().Creer(meta);
  }
  // Throws when the course of study already has a teaching of this kind at this rank. Rank 1 can
  // be used once per kind, as the constructor does for common, specialty and other teachings.
  uint32_t Enseignement(uint32_t AFiliere, uint32_t AMetaMatiere, TypeGenreEnseignement AGenre,
                        int32_t ARang) {
    TypeEnseignementLivretScolaire enseignement;
    enseignement.NumeroFiliere = AFiliere;
    enseignement.NumeroMetaMatiere = AMetaMatiere;
    enseignement.GenreEnseignement = AGenre;
    enseignement.RangAffichage = ARang;
    return Table<TXiEnseignementLivretScolaire>().Creer(enseignement);
  }
  uint32_t Professeur(const char* ANom) {
    TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
    // The counter is raised before use, so P1, P2 and P3 get 301, 302 and 303 and no two teachers
    // share an Ident.
    professeur.Ident = 300 + ++FProfesseurs;
    professeur.Nom = ANom;
    // The qualified name selects the base class's Creer, which is handed the address of the
    // record.
    return Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
  }
  // Creates a subject service that is its own parent. The parent is named by Ident, not by row
  // number, so the row is created, read back for its Ident, then written again with that value as
  // IdentServicePere.
  uint32_t Service(uint32_t AClasse, uint32_t AProfesseur) {
    auto& services = Table<TXiService>();
    TypeService service = services.NouvelArticle();
    service.GenreService = GS_Matiere;
    service.NumeroMatiere = FMatiere;
    service.NumeroClasse = AClasse;
    service.NumeroProfesseur = AProfesseur;
    const uint32_t numero = services.Creer(service);
    service = services.Donnees(numero);
    service.IdentServicePere = service.Ident;
    services.Modifier(numero, service);
    return numero;
  }
  // One row per pupil: a service that feeds a line for three pupils needs three calls.
  uint32_t Correspondance(uint32_t AMetaMatiere, TypeGenreEnseignement AGenre, uint32_t AService,
                          uint32_t AEleve) {
    TypeCorrespondanceLivretScolaire correspondance;
    correspondance.NumeroMetaMatiere = AMetaMatiere;
    correspondance.GenreEnseignement = AGenre;
    correspondance.NumeroService = AService;
    correspondance.NumeroEleve = AEleve;
    return Table<TXiCorrespondanceLivretScolaire>().Creer(correspondance);
  }
  // Writes a new option set rather than editing the current one, so false stores a set without
  // this option and drops whatever was set before.
  void AvecAutresDisciplines(bool AAvec) {
    TypeOptionsMaquetteLivretScolaireOfficiel options;
    if (AAvec) options.Inclure(OMLSO_AvecAutresDisciplines);
    ParametresDeBase<TParametresConfiguration>(*FBase).SetOptionsMaquetteLivretScolaireOfficiel(
        options);
  }

  // Row numbers filled in by the constructor. The lookups tested below answer 0 when they find
  // nothing, so a field left at 0 would look like a missing row.
  uint32_t FGen = 0;
  uint32_t FTech = 0;
  uint32_t F3A = 0;
  uint32_t F4B = 0;
  uint32_t FMartin = 0;
  uint32_t FPetit = 0;
  uint32_t FDurand = 0;
  uint32_t FLeroy = 0;
  uint32_t FMaths = 0;
  uint32_t FAtelier = 0;
  uint32_t FAutre = 0;
  uint32_t FCommunMaths = 0;
  uint32_t FCommunAtelier = 0;
  uint32_t FSpecialiteMaths = 0;
  uint32_t FAutreGen = 0;
  // Counts the teachers created so far. Member initialisers run before the constructor body, so it
  // is 0 when Professeur() is first called.
  uint32_t FProfesseurs = 0;
  uint32_t FP1 = 0;
  uint32_t FP2 = 0;
  uint32_t FP3 = 0;
  uint32_t FMatiere = 0;
  uint32_t FS1 = 0;
  uint32_t FS2 = 0;
};

TEST_F(RequetesLivretScolaireTest,
       ACourseOfStudysTeachingsComeKindByKindOtherDisciplinesOnRequest) {
  // The 999 put in beforehand shows that the query replaces the contents of the list instead of
  // adding to them.
  Numeros liste{999};
  AvecAutresDisciplines(false);
  EXPECT_FALSE(Livret().AvecAutresDisciplines());
  Livret().EnseignementsDeFiliere(FGen, liste);
  EXPECT_EQ(liste, (Numeros{FCommunMaths, FCommunAtelier, FSpecialiteMaths}));
  AvecAutresDisciplines(true);
  EXPECT_TRUE(Livret().AvecAutresDisciplines());
  Livret().EnseignementsDeFiliere(FGen, liste);
  EXPECT_EQ(liste, (Numeros{FCommunMaths, FCommunAtelier, FSpecialiteMaths, FAutreGen}));
  // TECH has no teaching, so the four numbers left from the previous call must be gone.
  Livret().EnseignementsDeFiliere(FTech, liste);
  EXPECT_TRUE(liste.empty());
  // The common atelier already holds rank 2 of the GEN common teachings, so the new row collides
  // although it names FAutre.
  EXPECT_ANY_THROW(Enseignement(FGen, FAutre, EnsCommun, 2))
      << "a second teaching of the same kind and rank, even for another meta-subject";
}

TEST_F(RequetesLivretScolaireTest, ACourseOfStudysTeachingsAreFoundByKindRankAndMetaSubject) {
  auto& enseignements = Table<TXiEnseignementLivretScolaire>();
  EXPECT_EQ(enseignements.ChercherEnseignement(FGen, FMaths, EnsSpecialite), FSpecialiteMaths);
  // Each of these two lookups changes one part of a key that exists, first the kind, then the
  // course of study, and must then answer 0.
  EXPECT_EQ(enseignements.ChercherEnseignement(FGen, FMaths, EnsFacultatif), 0u);
  EXPECT_EQ(enseignements.ChercherEnseignement(FTech, FMaths, EnsCommun), 0u);
  EXPECT_EQ(enseignements.ListerEnseignementsDeFiliere(FGen),
            (Numeros{FCommunMaths, FCommunAtelier, FSpecialiteMaths, FAutreGen}))
      << "by kind, then rank";
  EXPECT_EQ(enseignements.ListerParFiliereEtMetaMatiere(FGen, FMaths),
            (Numeros{FCommunMaths, FSpecialiteMaths}));
  EXPECT_EQ(enseignements.ListerParMetaMatiere(FMaths), (Numeros{FCommunMaths, FSpecialiteMaths}));
  EXPECT_EQ(enseignements.GetGenreEnseignement(FAutreGen), EnsAutres);
  // An unknown number gives EnsCommun, not an error. A caller cannot tell from this result whether
  // the teaching exists.
  EXPECT_EQ(enseignements.GetGenreEnseignement(9999), EnsCommun);
  EXPECT_EQ(enseignements.MetaMatieresDeFiliere(FGen).Items(), (Numeros{FMaths, FAtelier, FAutre}));
  // Starts from a kind Maths does not have in GEN, so finding EnsCommun afterwards proves the call
  // wrote its output. Maths is taught there as common and as specialty, and the common one is
  // returned.
  TypeGenreEnseignement genre = EnsLV;
  EXPECT_TRUE(enseignements.GenreDeMetaMatiereDansFiliere(FMaths, FGen, genre));
  EXPECT_EQ(genre, EnsCommun) << "its first kind";
  EXPECT_FALSE(enseignements.GenreDeMetaMatiereDansFiliere(FMaths, FTech, genre));
  EXPECT_EQ(enseignements.FilieresUtilisees().Items(), Numeros{FGen});
  // Rank 1 is free here because ranks are counted within a course of study and a kind. This first
  // TECH teaching is what brings TECH into the list of courses in use.
  Enseignement(FTech, FAtelier, EnsLV, 1);
  EXPECT_EQ(enseignements.FilieresUtilisees().Items(), (Numeros{FGen, FTech}));

  TypeItemLivretScolaire item;
  item.NumeroEnseignementLivretScolaire = FCommunAtelier;
  // The item is put at rank 2 with nothing at rank 1, so the search for rank 1 must answer 0
  // rather than the nearest item.
  item.RangAffichage = 2;
  item.Libelle = "Pratique";
  const uint32_t numeroItem = Table<TXiItemLivretScolaire>().Creer(item);
  EXPECT_EQ(Table<TXiItemLivretScolaire>().ChercherItem(FCommunAtelier, 2), numeroItem);
  EXPECT_EQ(Table<TXiItemLivretScolaire>().ChercherItem(FCommunAtelier, 1), 0u);
  auto& evaluations = Table<TXiEvaluationLivretScolaire>();
  const uint32_t evaluation =
      evaluations.Creer(TypeEvaluationLivretScolaire{0, FMartin, numeroItem, 3});
  EXPECT_EQ(evaluations.ChercherEvaluation(FMartin, numeroItem), evaluation);
  EXPECT_EQ(evaluations.ListerParItem(numeroItem), Numeros{evaluation});
  EXPECT_EQ(evaluations.ListerParEleve(FPetit), Numeros{});
  EXPECT_EQ(evaluations.GetEvaluation(FMartin, numeroItem), 3);
}

TEST_F(RequetesLivretScolaireTest, AServicesCorrespondencesGiveTheirKindsAsBits) {
  auto& correspondances = Table<TXiCorrespondanceLivretScolaire>();
  // With all sixteen bits set beforehand, the exact comparison below fails if the call merely adds
  // its bits to the old value.
  uint16_t genres = 0xFFFF;
  TypeEnsembleCardinal metaMatieres;
  correspondances.GenresEtMetaMatieresDuService(FS2, genres, metaMatieres);
  // S2 feeds the common line for Petit and the specialty for Martin: two rows give two bits but a
  // single meta-subject.
  EXPECT_EQ(genres, (1u << EnsCommun) | (1u << EnsSpecialite));
  EXPECT_EQ(metaMatieres.Items(), Numeros{FMaths});
  EXPECT_TRUE(correspondances.AGenresMultiples(FMaths, FS2));
  // S1 has two Maths rows, for Martin and Durand, but both are common. Kinds are counted here, not
  // rows.
  EXPECT_FALSE(correspondances.AGenresMultiples(FMaths, FS1));
  Correspondance(FAutre, EnsAutres, FS1, FLeroy);
  // The same variables are used again. The specialty bit left by S2 must disappear, since S1 has
  // common and other rows but no specialty.
  correspondances.GenresEtMetaMatieresDuService(FS1, genres, metaMatieres);
  EXPECT_EQ(genres, (1u << EnsCommun) | (1u << 8)) << "bit 8 for EnsAutres";
  EXPECT_EQ(metaMatieres.Items(), (Numeros{FMaths, FAutre}));

  const uint32_t martin = correspondances.ChercherCorrespondance(FMaths, EnsCommun, FS1, FMartin);
  const uint32_t petit = correspondances.ChercherCorrespondance(FMaths, EnsCommun, FS2, FPetit);
  // Stops here if the row is not found, because the comparisons below would otherwise be made
  // against 0.
  ASSERT_NE(martin, 0u);
  // Martin does have S2, but for the specialty. The kind is part of the key, so the common search
  // finds nothing.
  EXPECT_EQ(correspondances.ChercherCorrespondance(FMaths, EnsCommun, FS2, FMartin), 0u);
  // The services and pupils act as two filters on the common Maths rows. Durand's S1 row passes
  // the first and not the second, which leaves Martin's and Petit's.
  EXPECT_EQ(correspondances
                .CorrespondancesDeServicesEtEleves(FMaths, EnsCommun, {FS1, FS2}, {FMartin, FPetit})
                .Items(),
            (Numeros{martin, petit}));
  EXPECT_EQ(correspondances.ElevesDeMetaMatiereGenreEtService(FMaths, EnsCommun, FS1).Items(),
            (Numeros{FMartin, FDurand}));
  EXPECT_EQ(correspondances.ListerParServiceEtEleve(FS1, FMartin), Numeros{martin});
  EXPECT_EQ(correspondances.GetService(petit), FS2);
  EXPECT_EQ(correspondances.GetEleve(petit), FPetit);
  EXPECT_EQ(correspondances.GetEleve(9999), 0u);
  EXPECT_EQ(correspondances.ListerParGenre(EnsAutres).size(), 1u);
}

TEST_F(RequetesLivretScolaireTest, APupilHasOneBookletRowPerLevel) {
  auto& infos = Table<TXiInfosLivretScolaireEleve>();
  TypeNiveau niveau = Table<TXiNiveau>().NouvelArticle();
  niveau.Libelle = "3e";
  const uint32_t troisieme = Table<TXiNiveau>().Creer(niveau);
  const uint32_t ligne =
      infos.Creer(TypeInfosLivretScolaireEleve{0, FMartin, troisieme, 0, "Assidu"});
  // Same pupil and same level as the row above: the different text does not make it a distinct
  // row, and Creer throws.
  EXPECT_ANY_THROW(infos.Creer(TypeInfosLivretScolaireEleve{0, FMartin, troisieme, 0, ""}));
  EXPECT_EQ(infos.ChercherInfos(FMartin, troisieme), ligne);
  EXPECT_EQ(infos.ChercherInfos(FPetit, troisieme), 0u);
  EXPECT_EQ(infos.ListerParEleve(FMartin), Numeros{ligne});
  EXPECT_EQ(infos.ListerParNiveauEtAvis(troisieme, 0), Numeros{ligne});
}

TEST_F(RequetesLivretScolaireTest, ALinesServicesRepeatOncePerPupilRow) {
  // The order follows the pupils and not the creation of the rows: the constructor adds Durand's
  // row before Petit's, which would give S1, S1, S2. S1 appears twice because the list is not
  // reduced to distinct services.
  EXPECT_EQ(
      Table<TXiCorrespondanceLivretScolaire>().ServicesDeMetaMatiereEtGenre(FMaths, EnsCommun),
      (Numeros{FS1, FS2, FS1}))
      << "Martin, Petit, Durand";
  EXPECT_EQ(
      Table<TXiCorrespondanceLivretScolaire>().ServicesDeLEleve(FMaths, EnsCommun, FMartin).Items(),
      Numeros{FS1});
  Numeros liste;
  // The rows are sorted out by the pupil's own course of study. Durand sits in 3A, a GEN class,
  // yet his row is missing from the GEN list and is the single one for TECH.
  Livret().CorrespondancesDeFiliere(FMaths, EnsCommun, FGen, liste);
  ASSERT_EQ(liste.size(), 2u);
  EXPECT_EQ(Table<TXiCorrespondanceLivretScolaire>().Donnees(liste[0]).NumeroEleve, FMartin);
  EXPECT_EQ(Table<TXiCorrespondanceLivretScolaire>().Donnees(liste[1]).NumeroEleve, FPetit);
  Livret().CorrespondancesDeFiliere(FMaths, EnsCommun, FTech, liste);
  ASSERT_EQ(liste.size(), 1u);
  EXPECT_EQ(Table<TXiCorrespondanceLivretScolaire>().Donnees(liste[0]).NumeroEleve, FDurand);
}

// A teaching counts for a teacher when one of his services in the class has a correspondence row
// for it. P2's S2 has a common row and a specialty row, so he covers two teachings; P3 has no
// service and covers none.
TEST_F(RequetesLivretScolaireTest, ATeacherCoversTheTeachingsHisClassServicesFeed) {
  const struct {
    const char* Nom;
    uint32_t Professeur;
    uint32_t Classe;
    Numeros Attendu;
  } cas[] = {
      {"P1 feeds the common Maths line", FP1, F3A, {FCommunMaths}},
      {"P2 feeds it and the specialty", FP2, F3A, {FCommunMaths, FSpecialiteMaths}},
      {"a teacher without service", FP3, F3A, {}},
      {"a class the teacher has no service in", FP1, F4B, {}},
  };
  // One set serves for the four cases. The last two expect nothing after P2's two teachings, so
  // the query must empty the set itself.
  TypeEnsembleCardinal liste;
  for (const auto& c : cas) {
    Livret().EnseignementsDuProfesseurDansClasse(c.Classe, c.Professeur, liste);
    // The row is const, so its expected numbers are copied before sorting. The set has its own
    // order, and the cases can then list their numbers freely.
    Numeros attendu = c.Attendu;
    std::sort(attendu.begin(), attendu.end());
    EXPECT_EQ(liste.Items(), attendu) << c.Nom;
  }
}

// The count is made on the pupils: 3A has Martin and Petit in GEN against Durand in TECH. The
// constructor sets no course of study on 4B, whose answer comes from Leroy.
TEST_F(RequetesLivretScolaireTest, TheCoursesOfStudyOfAClassComeMostFrequentFirst) {
  Numeros liste;
  Livret().NumerosFilieresDansLaClasse(F3A, liste);
  EXPECT_EQ(liste, (Numeros{FGen, FTech}));
  Livret().NumerosFilieresDansLaClasse(F4B, liste);
  EXPECT_EQ(liste, Numeros{FTech});
}

TEST_F(RequetesLivretScolaireTest, APupilHasBookletDataThroughALineOrAnItemWorkshop) {
  EXPECT_TRUE(Livret().EleveADonneesDansGenre(FGen, EnsCommun, FMartin, F3A));
  EXPECT_FALSE(Livret().EleveADonneesDansGenre(FGen, EnsCommun, FLeroy, F4B));
  // S2 feeds the specialty, but for Martin. Petit's own S2 row is a common one, so he has no data
  // under this kind.
  EXPECT_FALSE(Livret().EleveADonneesDansGenre(FGen, EnsSpecialite, FPetit, F3A));

  TypeItemLivretScolaire item;
  item.NumeroEnseignementLivretScolaire = FCommunAtelier;
  item.RangAffichage = 1;
  item.Libelle = "Pratique";
  const uint32_t numeroItem = Table<TXiItemLivretScolaire>().Creer(item);
  TypeEvaluationLivretScolaire evaluation;
  evaluation.NumeroEleve = FLeroy;
  evaluation.NumeroItemLivretScolaire = numeroItem;
  evaluation.Evaluation = 0;
  const uint32_t numeroEvaluation = Table<TXiEvaluationLivretScolaire>().Creer(evaluation);
  // The evaluation row exists at this point, so its presence alone is not enough; the value has to
  // be other than 0.
  EXPECT_FALSE(Livret().EleveADonneesDansGenre(FGen, EnsCommun, FLeroy, F4B))
      << "a value of 0 is not evaluated";
  evaluation = Table<TXiEvaluationLivretScolaire>().Donnees(numeroEvaluation);
  evaluation.Evaluation = 2;
  Table<TXiEvaluationLivretScolaire>().Modifier(numeroEvaluation, evaluation);
  // Leroy is in TECH but the question is asked for GEN. The item belongs to a GEN common teaching,
  // and that is what decides, not the pupil's own course.
  EXPECT_TRUE(Livret().EleveADonneesDansGenre(FGen, EnsCommun, FLeroy, F4B));

  // A yearly appraisal of the workshop for the level of the class (none here).
  const uint32_t blanc = EleveDe("BLANC", FTech, F4B);
  TypeAppreciationAnnuelle appreciation;
  appreciation.NumeroEleve = blanc;
  appreciation.NumeroMetaMatiere = FAtelier;
  appreciation.Libelle = "Bien";
  EXPECT_FALSE(Livret().EleveADonneesDansGenre(FGen, EnsCommun, blanc, F4B));
  Table<TXiAppreciationAnnuelle>().TCustomXi::Creer(&appreciation);
  EXPECT_TRUE(Livret().EleveADonneesDansGenre(FGen, EnsCommun, blanc, F4B));
}

// Three services for one line, each in a different class. They are created as 5C, 3A, 6D and
// expected as 6D, 3A, 5C, so neither the order of the rows nor that of the service numbers can
// give the right answer by chance.
TEST_F(RequetesLivretScolaireTest, APupilsServicesComeByHisArrivalInTheirClass) {
  // Martin joins 5C on 5 January and never goes to 6D.
  const uint32_t classe5C = NouvelleClasse("5C");
  const uint32_t classe6D = NouvelleClasse("6D");
  TypeRelationRessourceEleve relation = Table<TXiRelationRessourceEleve>().NouvelArticle();
  relation.NumeroEleve = FMartin;
  relation.GenreRessource = TypeGenreRessource::Classe;
  relation.NumeroRessource = classe5C;
  relation.DateDebut = EncoderDate(2026, 1, 5);
  relation.DateFin = EncoderDate(2026, 7, 3);
  Table<TXiRelationRessourceEleve>().Creer(relation);
  const uint32_t s5C = Service(classe5C, FP1);
  const uint32_t s6D = Service(classe6D, FP1);
  // The other fixture rows are common or specialty, so these three are the whole EnsSpecifique
  // line.
  Correspondance(FMaths, EnsSpecifique, s5C, FMartin);
  Correspondance(FMaths, EnsSpecifique, FS1, FMartin);
  Correspondance(FMaths, EnsSpecifique, s6D, FMartin);
  Numeros liste{999};
  Livret().ServicesDeLEleveOrdonnes(FMaths, EnsSpecifique, FMartin, liste);
  EXPECT_EQ(liste, (Numeros{s6D, FS1, s5C})) << "no link first, then by date";
  Livret().ServicesDeLEleveOrdonnes(FMaths, EnsSpecifique, FLeroy, liste);
  EXPECT_TRUE(liste.empty());
}

// P1's Maths service S1 of 3A in a year of one official period: whether the
// booklet shows it for Martin (graded 12), Durand (absent) and Petit (not
// graded) as the print options, the appraisals and the weights say.
class ServiceAfficheDansLivretTest : public RequetesLivretScolaireTest {
 protected:
  ServiceAfficheDansLivretTest() {
    TypePeriodeNotation periode = Table<TXiPeriodeNotation>().NouvelArticle();
    periode.Libelle = "Semestre";
    // The period has to be created first, because it is declared official by its row number. The
    // base fixture is already built at this point, so S1, the subject and the pupils can be used.
    FPeriode = Table<TXiPeriodeNotation>().Creer(periode);
    Table<TXiPeriodeNotation>().AjouterPeriodeOfficielle(FPeriode);
  }

  // Replaces the stored set for ordinary services, so options do not pile up from one call to the
  // next and an empty list turns them off.
  void Options(std::initializer_list<TypeOptionImpressionServiceBulletin> AOptions) {
    TypeOptionsImpressionServiceBulletin options;
    for (TypeOptionImpressionServiceBulletin option : AOptions) options.Inclure(option);
    ParametresDeBase<TParametresImpression>(*FBase).SetOptionsImpressionServiceBulletin(
        TypeGenreServiceBulletin::Service, options);
  }
  // An assessment of the service where Martin has 12, Durand is absent.
  void Devoir(uint32_t AService) {
    TypeDevoir devoir = Table<TXiDevoir>().NouvelArticle();
    devoir.NumeroService = AService;
    devoir.DateDevoir = EncoderDate(2025, 10, 6);
    const uint32_t numero = Table<TXiDevoir>().Creer(devoir);
    // The link carries the period, which the assessment row is not given here; it ties the
    // assessment to the service within FPeriode.
    TypeRelationDevoirService lien = Table<TXiRelationDevoirService>().NouvelArticle();
    lien.NumeroDevoir = numero;
    lien.NumeroService = AService;
    lien.NumeroPeriodeNotationPrincipale = FPeriode;
    Table<TXiRelationDevoirService>().Creer(lien);
    // Petit gets no mark row at all, which is a different case from Durand's row holding the
    // absent mark.
    Table<TXiNoteDEleve>().Creer(TypeNoteDEleve{0, ComposerNote(12, 0), FMartin, numero});
    Table<TXiNoteDEleve>().Creer(TypeNoteDEleve{0, KNoteAbsent, FDurand, numero});
  }
  // A default argument cannot name a non-static member such as FS1, so 0 stands for S1 here and in
  // Affiche().
  void Appreciation(uint32_t AEleve, uint32_t AService = 0) {
    TypeAppreciation appreciation;
    appreciation.NumeroEleve = AEleve;
    appreciation.NumeroClasse = F3A;
    appreciation.NumeroService = AService == 0 ? FS1 : AService;
    appreciation.NumeroPeriodeNotation = FPeriode;
    appreciation.Rang = 1;
    appreciation.Intitule = "Bien";
    Table<TXiAppreciation>().Creer(appreciation);
  }
  // The weight is set for the subject in 3A over the period, with no service or pupil named.
  void Coefficient(uint16_t ACoefficient) {
    TypeCoefficientGeneral coefficient;
    coefficient.NumeroMatiere = FMatiere;
    coefficient.NumeroClasse = F3A;
    coefficient.NumeroPeriodeNotation = FPeriode;
    coefficient.Coefficient = ACoefficient;
    Table<TXiCoefficientGeneral>().Creer(coefficient);
  }
  bool Affiche(uint32_t AEleve, uint32_t AService = 0) {
    return Livret().ServiceAfficheDansLivret(AService == 0 ? FS1 : AService, AEleve, F3A);
  }

  uint32_t FPeriode = 0;
};

// The steps build on each other: options are replaced each time, but the appraisal and then the
// weight stay in the database. Moving Appreciation() up would change the first two answers.
TEST_F(ServiceAfficheDansLivretTest, WithoutAssessmentsTheAppraisalsAndTheOptionsDecide) {
  Options({});
  EXPECT_FALSE(Affiche(FMartin)) << "nothing at all";
  Options({OISB_SansDevoir});
  EXPECT_FALSE(Affiche(FMartin)) << "the appraisals still count";
  // With neither assessment nor appraisal, both options are needed. Each one lifts a single
  // objection, as the step before shows with OISB_SansDevoir alone.
  Options({OISB_SansDevoir, OISB_SansAppreciation});
  EXPECT_TRUE(Affiche(FMartin));
  Options({});
  Appreciation(FMartin);
  EXPECT_TRUE(Affiche(FMartin)) << "an appraisal shows a service without assessment";
  EXPECT_FALSE(Affiche(FPetit));
  Coefficient(0);
  // The appraisal that showed the service a moment ago no longer suffices once the weight is 0.
  // OISB_CoeffNul lifts this, and the appraisal counts again.
  EXPECT_FALSE(Affiche(FMartin)) << "a weightless official period";
  Options({OISB_CoeffNul});
  EXPECT_TRUE(Affiche(FMartin));
}

// No appraisal is stored in this test, so most cases carry OISB_SansAppreciation to leave the
// marks to decide. The case without it shows that Martin's 12 does not make up for the missing
// appraisal.
TEST_F(ServiceAfficheDansLivretTest, TheMarksShowTheServiceAsThePrintOptionsSay) {
  Devoir(FS1);
  const struct {
    const char* Nom;
    // An initializer_list does not own its elements. They last as long as cas because the rows are
    // initialised in place; a list copied out of the table must not outlive it.
    std::initializer_list<TypeOptionImpressionServiceBulletin> Options;
    uint32_t Eleve;
    bool Attendu;
  } cas[] = {
      {"a mark", {OISB_SansAppreciation}, FMartin, true},
      {"a mark, but no appraisal", {}, FMartin, false},
      {"absent", {OISB_SansAppreciation}, FDurand, false},
      {"absent, shown when absent", {OISB_Absent, OISB_SansAppreciation}, FDurand, true},
      {"absent is not 'not graded'", {OISB_NonNote, OISB_SansAppreciation}, FDurand, false},
      {"no mark", {OISB_SansAppreciation}, FPetit, false},
      {"no mark, shown without marks", {OISB_AucuneNotation, OISB_SansAppreciation}, FPetit, true},
      {"the service has assessments", {OISB_SansDevoir, OISB_SansAppreciation}, FPetit, false},
  };
  // The marks are the same for the eight cases. OISB_SansDevoir does not help Petit in the last
  // one: S1 has an assessment, even though he has no mark in it.
  for (const auto& c : cas) {
    Options(c.Options);
    EXPECT_EQ(Affiche(c.Eleve), c.Attendu) << c.Nom;
  }
}

// S1 co-taught: two co-teachers' sub-subject services, only the first of
// which holds Martin's appraisal.
TEST_F(ServiceAfficheDansLivretTest, OneAppraisedCoTaughtSubServiceShowsEachOfThem) {
  auto& services = Table<TXiService>();
  // For a sub-subject service, NumeroMatiere holds the number of the sub-subject, which in turn
  // names the subject as its parent. The parent service is S1, unlike in Service(), where it is
  // the service itself, so the two created here are siblings.
  auto coEnseigne = [&](const char* ALibelle, uint32_t AProfesseur) {
    TypeSousMatiere sousMatiere;
    sousMatiere.NumeroMatiereMere = FMatiere;
    sousMatiere.Libelle = ALibelle;
    TypeService service = services.NouvelArticle();
    service.GenreService = GS_SousMatiere;
    service.NumeroMatiere = Table<TXiSousMatiere>().Creer(sousMatiere);
    service.NumeroClasse = F3A;
    service.NumeroProfesseur = AProfesseur;
    service.EstIssuDeCoEnseignement = true;
    service.IdentServicePere = services.Donnees(FS1).Ident;
    return services.Creer(service);
  };
  const uint32_t premier = coEnseigne("Oral", FP2);
  const uint32_t second = coEnseigne("Ecrit", FP3);
  // Fixes which of the two comes later by number, so that the check on second really covers a
  // service placed after the one holding the appraisal.
  ASSERT_LT(premier, second);
  // Without OISB_SansAppreciation an appraisal is required, so second can be shown through its
  // sibling's alone. It must be the same pupil's: Petit has none in either service.
  Options({});
  Appreciation(FMartin, premier);
  EXPECT_TRUE(Affiche(FMartin, premier));
  EXPECT_TRUE(Affiche(FMartin, second)) << "the later one without appraisal";
  EXPECT_FALSE(Affiche(FPetit, second));
}

TEST_F(ServiceAfficheDansLivretTest, AnAttachedServiceShownShowsItsServiceAndALoopEnds) {
  const uint32_t rattache = RequetesLivretScolaireTest::Service(F3A, FP3);
  auto& services = Table<TXiService>();
  TypeService ligne = services.Donnees(rattache);
  // The link goes from the attached service to its host and holds the host's Ident, so finding
  // what is attached to S1 means looking for rows that name it.
  ligne.IdentServiceRattachement = services.Donnees(FS1).Ident;
  services.Modifier(rattache, ligne);
  // The assessment goes to the attached service. S1 has none, and OISB_SansDevoir is not set, so
  // S1 would not be shown for Martin by itself.
  Devoir(rattache);
  Options({OISB_SansAppreciation});
  EXPECT_TRUE(Affiche(FMartin)) << "through the attached service's mark";
  EXPECT_FALSE(Affiche(FPetit));
  // ligne still holds the attached service's row, so S1's is loaded before the edit; writing the
  // old contents to S1 would overwrite it.
  ligne = services.Donnees(FS1);
  ligne.IdentServiceRattachement = services.Donnees(rattache).Ident;
  services.Modifier(FS1, ligne);
  EXPECT_TRUE(Affiche(FMartin, rattache));
  // For Petit neither service has anything to show, so the search follows the links right round.
  // It has to notice a service it has already visited, or it would never return.
  EXPECT_FALSE(Affiche(FPetit, rattache)) << "each attached to the other";
}

}  // namespace
}  // namespace calvane
