/*
 * Checks the competence tables and the evaluations built on them, against a school prepared by the
 * base fixture with its stages, pillars, classes, teachers, pupils and one evaluation. Levels,
 * stages, links and evaluations are tested for their unique keys, for the references they demand
 * and for the order of their listings. Most tests put their cases in a local array and run them
 * through one loop, so rows accepted by an early case are still present for later ones. Number 0
 * stands for no row in the results of searches, and 999 serves as a number that no row bears.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "schooldata/competences/TableMrv_NiveauDAcquisition.h"
#include "schooldata/competences/TableMrv_RelationClassePilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationEvaluationEleve.h"
#include "schooldata/competences/TableMrv_RelationEvaluationSousItem.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/matieres/TableMrv_RelationNiveauMetaMatiere.h"
#include "schooldata/releves/TableMrv_MaquetteReleve.h"
#include "schooldata/tests/notation/BaseNotationEssai.h"

namespace calvane {
namespace {

using Numeros = std::vector<uint32_t>;

// Palier, Evaluation and the F-prefixed numbers used by the tests come from the notation base;
// only short accessors and two row builders are added here.
class ReferentielEtEvaluations : public ::testing::Test, public essai::TBaseNotationEssai {
 protected:
  TXiNiveauDAcquisition& Niveaux() { return Table<TXiNiveauDAcquisition>(); }
  TXiRelationPalierPilierDeCompetence& PaliersPiliers() {
    return Table<TXiRelationPalierPilierDeCompetence>();
  }
  TXiEvaluation& Evaluations() { return Table<TXiEvaluation>(); }
  // The label is derived from the order, so levels of different orders never clash by label: order
  // 2 gives "Niveau 2". AModifiable is what ModificationAutorisee later reports.
  uint32_t Niveau(TypeOrigineCreationNiveauDAcquisition AOrigine, int32_t AOrdre,
                  bool AModifiable = true) {
    TypeNiveauDAcquisition niveau = Niveaux().NouvelArticle();
    niveau.OrigineCreation = AOrigine;
    niveau.Ordre = AOrdre;
    niveau.Libelle = "Niveau " + std::to_string(AOrdre);
    niveau.Modifiable = AModifiable;
    return Niveaux().Creer(niveau);
  }
  // Leaving AEvaluation at 0 attaches the link to the fixture's FEvaluation. Callers pass 0 for
  // the targets they don't use, so a link may name a sub-item, a competence or an element alone.
  uint32_t Lien(uint32_t ASousItem, uint32_t ACompetence, uint32_t AElement,
                uint32_t AEvaluation = 0) {
    TypeRelationEvaluationSousItem lien;
    lien.NumeroEvaluation = AEvaluation == 0 ? FEvaluation : AEvaluation;
    lien.NumeroSousItem = ASousItem;
    lien.NumeroCompetence = ACompetence;
    lien.NumeroElementPilierDeCompetence = AElement;
    return Table<TXiRelationEvaluationSousItem>().Creer(lien);
  }
};

TEST_F(ReferentielEtEvaluations, UserLevelsCoexistAPredefinedOriginOnlyOnce) {
  Niveau(OCNDA_Utilisateur, 1);
  EXPECT_NE(Niveau(OCNDA_Utilisateur, 2), 0u);
  const uint32_t absent = Niveau(OCNDA_Absent, 3, false);
  const uint32_t nonEvalue = Niveau(OCNDA_NonEvalue, 4);
  // Order 5 and its label are new, so the repeated origin is what gets refused.
  EXPECT_ANY_THROW(Niveau(OCNDA_Absent, 5));
  EXPECT_EQ(Niveaux().NiveauAbsent(), absent);
  EXPECT_EQ(Niveaux().NiveauNonEvalue(), nonEvalue);
  // No level of this origin was created, and the search answers 0 instead of throwing.
  EXPECT_EQ(Niveaux().NiveauAcquis(), 0u);
  // Two user levels exist, yet 0 comes back: this origin does not identify a single level, so
  // searching by it gives no row.
  EXPECT_EQ(Niveaux().NiveauDOrigineCreation(OCNDA_Utilisateur), 0u);
  EXPECT_FALSE(Niveaux().ModificationAutorisee(absent)) << "Modifiable is false";
  EXPECT_TRUE(Niveaux().ModificationAutorisee(nonEvalue));
}

TEST_F(ReferentielEtEvaluations, LevelsComeByTheirDisplayOrderAndTellWhetherTheyAreAcquired) {
  // The orders 3, 1, 4, 2, 0 are given out of sequence, so the expected list can't result from
  // creation order.
  const uint32_t acquis = Niveau(OCNDA_Acquis, 3);
  const uint32_t expert = Niveau(OCNDA_Expert, 1);
  const uint32_t nonAcquis = Niveau(OCNDA_NonAcquis, 4);
  const uint32_t ecole = Niveau(OCNDA_Utilisateur, 2);
  const uint32_t presque = Niveau(OCNDA_PresqueAcquis, 0);
  EXPECT_EQ(Niveaux().ListerNiveauxParOrdre(),
            (Numeros{presque, expert, ecole, acquis, nonAcquis}));
  // Acquired and not acquired are not opposites. Expert counts as acquired, while the school's own
  // level, the almost acquired one, 0 and an unknown number are neither, so code must not deduce
  // one answer from the negation of the other.
  const struct {
    uint32_t Niveau;
    bool Acquis, NonAcquis;
  } cas[] = {{acquis, true, false}, {expert, true, false},   {nonAcquis, false, true},
             {ecole, false, false}, {presque, false, false}, {0, false, false},
             {999, false, false}};
  for (const auto& un : cas) {
    EXPECT_EQ(Niveaux().EstAcquis(un.Niveau), un.Acquis) << un.Niveau;
    EXPECT_EQ(Niveaux().EstNonAcquis(un.Niveau), un.NonAcquis) << un.Niveau;
  }
  EXPECT_EQ(Niveaux().GetOrigineCreation(expert), OCNDA_Expert);
  // An unknown number yields the user origin as a default, so this value alone doesn't prove that
  // the level exists.
  EXPECT_EQ(Niveaux().GetOrigineCreation(999), OCNDA_Utilisateur);
  EXPECT_EQ(Niveaux().GetLibelle(ecole), "Niveau 2");
  EXPECT_EQ(Niveaux().GetLibelle(0), "");
}

TEST_F(ReferentielEtEvaluations, StagesByOrderAndByCode) {
  // Display order runs from P5 down to P1: P5 holds order 1, as the search by order confirms
  // below.
  EXPECT_EQ(Table<TXiPalier>().ListerPaliersParOrdre(),
            (Numeros{Palier("P5"), Palier("P4"), Palier("P3"), Palier("P2"), Palier("P1")}));
  EXPECT_EQ(Table<TXiPalier>().ChercherParCode("P2"), Palier("P2"));
  EXPECT_EQ(Table<TXiPalier>().ChercherParOrdre(1), Palier("P5"));
  EXPECT_TRUE(Table<TXiPalier>().EstPalier1a3(Palier("P3")));
  EXPECT_FALSE(Table<TXiPalier>().EstPalier1a3(Palier("P4")));
  // Stage 0 is answered with false and needs no check by the caller.
  EXPECT_FALSE(Table<TXiPalier>().EstPalier1(0));
  EXPECT_TRUE(Table<TXiPalier>().ModificationAutorisee(Palier("P1")));
  EXPECT_FALSE(Table<TXiPalier>().ModificationAutorisee(999));
  // Two stages never share a code, a label or an order.
  const std::string libelleP1 = Table<TXiPalier>().GetLibelle(Palier("P1"));
  // Each of the first three rows repeats exactly one value of an existing stage: the code P1, the
  // label of P1, then order 1, which P5 holds. The last one reuses P9 and Autre from the refused
  // rows and must pass, which shows that a refusal leaves nothing behind.
  const struct {
    const char* Code;
    std::string Libelle;
    int32_t Ordre;
    bool Accepte;
  } cas[] = {
      {"P1", "Autre", 40, false},
      {"P9", libelleP1, 41, false},
      {"P9", "Autre", 1, false},
      {"P9", "Autre", 42, true},
  };
  for (const auto& un : cas) {
    TypePalier palier;
    palier.Code = un.Code;
    palier.Libelle = un.Libelle;
    palier.Ordre = un.Ordre;
    uint32_t numero = 0;
    // A refusal may arrive as an exception or as number 0; both end up as 0, so the assertion only
    // asks whether a row was created.
    try {
      numero = Table<TXiPalier>().Creer(palier);
    } catch (const std::exception&) {
      numero = 0;
    }
    EXPECT_EQ(numero != 0, un.Accepte) << un.Code << " " << un.Libelle << " " << un.Ordre;
  }
  // The refused rows must not have taken over the keys they tried to share: P1 and order 1 still
  // lead to their first owners.
  EXPECT_EQ(Table<TXiPalier>().ChercherParCode("P1"), Palier("P1"));
  EXPECT_EQ(Table<TXiPalier>().ChercherParOrdre(1), Palier("P5"));
}

// Rows without external identifier (or sub-items without code) coexist; two
// with the same one do not.
TEST_F(ReferentielEtEvaluations, EmptyExternalIdentifiersCoexist) {
  // One counter serves all four tables and rises on each call, even a refused one. Every case
  // calls Creer four times, so stages use 11 to 14, competences 15 to 18, relations 19 to 22 and
  // sub-items 23 to 26. Orders, codes and labels are thus always new, and the external identifier
  // is the only value that can collide.
  int32_t suivant = 10;
  const struct {
    const char* Table;
    std::function<uint32_t(const std::string&)> Creer;
    std::function<uint32_t(const std::string&)> Chercher;
  } cas[] = {
      {"paliers",
       [&](const std::string& AId) {
         TypePalier palier;
         // The increment happens here and the next statement reads the same value, so the first
         // stage is X11 with order 11.
         palier.Code = palier.Libelle = "X" + std::to_string(++suivant);
         palier.Ordre = suivant;
         palier.IdLPC = AId;
         return Table<TXiPalier>().Creer(palier);
       },
       [&](const std::string& AId) { return Table<TXiPalier>().ChercherParIdLPC(AId); }},
      {"compétences",
       [&](const std::string& AId) {
         TypeCompetence competence;
         competence.NumeroElementPilierDeCompetence = FElement;
         competence.Ordre = ++suivant;
         competence.IdCompetence = "C" + std::to_string(suivant);
         competence.IdLPC = AId;
         return Table<TXiCompetence>().Creer(competence);
       },
       [&](const std::string& AId) { return Table<TXiCompetence>().ChercherParIdLPC(AId); }},
      {"paliers et piliers",
       [&](const std::string& AId) {
         TypeRelationPalierPilierDeCompetence relation;
         relation.NumeroPalier = Palier("P4");
         // A new pillar is made for each relation, because reusing one in the same stage would
         // repeat the pair and hide the effect of IdLPC. Its own order is shifted by 100: the
         // first call gives code X19 and order 119.
         TypePilierDeCompetence pilier;
         pilier.Code = pilier.Libelle = "X" + std::to_string(++suivant);
         pilier.Ordre = 100 + suivant;
         relation.NumeroPilierDeCompetence = Table<TXiPilierDeCompetence>().Creer(pilier);
         relation.OrdreDansPalier = suivant;
         relation.IdLPC = AId;
         return PaliersPiliers().Creer(relation);
       },
       nullptr},
      {"sous-items",
       [&](const std::string& ACode) {
         TypeSousItem sousItem;
         sousItem.NumeroCompetence = FCompetence;
         sousItem.Ordre = ++suivant;
         sousItem.Libelle = sousItem.IdSousItem = "S" + std::to_string(suivant);
         sousItem.Code = ACode;
         return Table<TXiSousItem>().Creer(sousItem);
       },
       [&](const std::string& ACode) { return Table<TXiSousItem>().ChercherParCode(ACode); }},
  };
  for (const auto& un : cas) {
    // The two insertions without identifier come first, so the final lookup with an empty one has
    // two candidate rows and must still answer 0.
    EXPECT_NE(un.Creer(""), 0u) << un.Table;
    EXPECT_NE(un.Creer(""), 0u) << un.Table;
    const uint32_t avecId = un.Creer("ID-7");
    EXPECT_NE(avecId, 0u) << un.Table;
    // The same call that has just succeeded now fails, although its counter values are new; the
    // repeated ID-7 makes the difference.
    EXPECT_ANY_THROW(un.Creer("ID-7")) << un.Table;
    if (un.Chercher) {
      EXPECT_EQ(un.Chercher("ID-7"), avecId) << un.Table;
      EXPECT_EQ(un.Chercher(""), 0u) << un.Table;
    }
  }
}

TEST_F(ReferentielEtEvaluations, ARowNamingAMissingParentIsRefused) {
  // The pillar is valid in the first attempt and the stage in the second, so each refusal has one
  // missing parent as its cause. Number 0 is refused like 999: an element can't do without either
  // parent.
  TypeElementPilierDeCompetence element;
  element.NumeroPilierDeCompetence = FMath;
  element.NumeroPalier = 999;
  element.Ordre = 7;
  EXPECT_THROW(Table<TXiElementPilierDeCompetence>().Creer(element),
               EExceptionReferencementInvalide);
  element.NumeroPalier = Palier("P4");
  element.NumeroPilierDeCompetence = 0;
  EXPECT_THROW(Table<TXiElementPilierDeCompetence>().Creer(element),
               EExceptionReferencementInvalide);
  TypeCompetence competence;
  competence.NumeroElementPilierDeCompetence = 999;
  competence.IdCompetence = "orpheline";
  EXPECT_THROW(Table<TXiCompetence>().Creer(competence), EExceptionReferencementInvalide);
  // Zero is no exemption for a competence either; it needs an element.
  competence.NumeroElementPilierDeCompetence = 0;
  EXPECT_THROW(Table<TXiCompetence>().Creer(competence), EExceptionReferencementInvalide);
  TypeSousItem sousItem;
  sousItem.NumeroCompetence = 999;
  sousItem.Libelle = sousItem.IdSousItem = "orphelin";
  EXPECT_THROW(Table<TXiSousItem>().Creer(sousItem), EExceptionReferencementInvalide);
  // Here 0 means no competence and is accepted, whereas 999 names one that doesn't exist and was
  // refused just above.
  sousItem.NumeroCompetence = 0;
  EXPECT_NE(Table<TXiSousItem>().Creer(sousItem), 0u) << "a sub-item may stand alone";
  // Supprimer may answer false or throw, and both leave this flag false. The stage must also still
  // be there afterwards, which the last line verifies.
  bool supprime = false;
  try {
    supprime = Table<TXiPalier>().Supprimer(Palier("P3"));
  } catch (const Exception&) {
  }
  EXPECT_FALSE(supprime);
  EXPECT_TRUE(Table<TXiPalier>().ArticleExiste(Palier("P3"))) << "its element needs it";
}

// Each row is accepted as built, and refused once one of the rows it names
// is missing.
TEST_F(ReferentielEtEvaluations, ARowNamingAMissingTargetIsRefused) {
  constexpr uint32_t kAbsent = 999;
  // AChamp is a pointer to the member to break. All the references are first set to existing rows,
  // then that single one is overwritten with 999, so one lambda serves four cases.
  auto evaluation = [&](bool ACasse, auto AChamp) {
    TypeEvaluation ligne = Evaluations().NouvelArticle();
    ligne.Libelle = "Évaluation " + std::to_string(Evaluations().NombreArticles());
    ligne.NumeroService = FServiceT;
    ligne.NumeroIndividu = FTitulaire;
    ligne.NumeroMatiere = FMaths;
    ligne.NumeroRessource = F3A;
    if (ACasse) ligne.*AChamp = kAbsent;
    return Evaluations().Creer(ligne);
  };
  // A separate evaluation with its own link, on which the two cases about pupils' levels build.
  const uint32_t evaluee = Evaluation("Évaluée", FServiceT, FTitulaire);
  const uint32_t lienEvalue = Lien(FSousItem, 0, 0, evaluee);
  // The meta-subject and the level must exist before the last case, which breaks only the level's
  // number.
  TypeMetaMatiere meta = Table<TXiMetaMatiere>().NouvelArticle();
  meta.Libelle = "SCIENCES";
  const uint32_t metaMatiere = Table<TXiMetaMatiere>().Creer(meta);
  TypeNiveau niveau = Table<TXiNiveau>().NouvelArticle();
  niveau.Libelle = "Troisième";
  const uint32_t troisieme = Table<TXiNiveau>().Creer(niveau);
  const struct {
    const char* Nom;
    std::function<uint32_t(bool ACasse)> Creer;
  } cas[] = {
      {"an evaluation of a missing subject",
       [&](bool ACasse) { return evaluation(ACasse, &TypeEvaluation::NumeroMatiere); }},
      {"an evaluation of a missing service",
       [&](bool ACasse) { return evaluation(ACasse, &TypeEvaluation::NumeroService); }},
      {"an evaluation by a missing teacher",
       [&](bool ACasse) { return evaluation(ACasse, &TypeEvaluation::NumeroIndividu); }},
      {"an evaluation of a missing class",
       [&](bool ACasse) { return evaluation(ACasse, &TypeEvaluation::NumeroRessource); }},
      {"a link to a missing earlier year's evaluation",
       [&](bool ACasse) {
         TypeRelationEvaluationSousItem lien;
         // The kind decides where the number is looked up: with this value it refers to last
         // year's evaluations, hence FEvaluationAncienne and not FEvaluation.
         lien.GenreEvaluation = tGE_EvaluationHistorique;
         lien.NumeroEvaluation = ACasse ? kAbsent : FEvaluationAncienne;
         lien.NumeroSousItem = FSousItem;
         return Table<TXiRelationEvaluationSousItem>().Creer(lien);
       }},
      {"a pupil's level of a missing pupil",
       [&](bool ACasse) {
         TypeRelationEvaluationEleve ligne;
         ligne.NumeroRelationEvaluationSousItem = lienEvalue;
         ligne.NumeroEleve = ACasse ? kAbsent : FEleve3A;
         return Table<TXiRelationEvaluationEleve>().Creer(ligne);
       }},
      {"a pupil's level on a missing link",
       [&](bool ACasse) {
         TypeRelationEvaluationEleve ligne;
         ligne.NumeroRelationEvaluationSousItem = ACasse ? kAbsent : lienEvalue;
         // Another pupil than in the case before, since the pair of this link and FEleve3A is
         // already stored by then.
         ligne.NumeroEleve = FEleve3B;
         return Table<TXiRelationEvaluationEleve>().Creer(ligne);
       }},
      {"a class's pillar of a missing class",
       [&](bool ACasse) {
         TypeRelationClassePilierDeCompetence ligne;
         ligne.NumeroClasse = ACasse ? kAbsent : F3B;
         ligne.NumeroPilierDeCompetence = FMath;
         ligne.NumeroPalier = Palier("P4");
         return Table<TXiRelationClassePilierDeCompetence>().Creer(ligne);
       }},
      {"a stage's missing pillar",
       [&](bool ACasse) {
         TypeRelationPalierPilierDeCompetence ligne;
         ligne.NumeroPalier = Palier("P5");
         ligne.NumeroPilierDeCompetence = ACasse ? kAbsent : FMath;
         // The valid row takes order 1 in P5 first. The broken one moves to order 2, so that the
         // key on stage and order can't be the reason for its refusal.
         ligne.OrdreDansPalier = ACasse ? 2 : 1;
         return PaliersPiliers().Creer(ligne);
       }},
      {"a transcript template of a missing letterhead",
       [&](bool ACasse) {
         TypeMaquetteReleve ligne = Table<TXiMaquetteReleve>().NouvelArticle();
         ligne.Libelle = ACasse ? "Cassé" : "Entier";
         // A template may go without letterhead, so 0 is the valid value in this case.
         ligne.NumeroEntete = ACasse ? kAbsent : 0;
         return Table<TXiMaquetteReleve>().Creer(ligne);
       }},
      {"a level's meta-subject of a missing level",
       [&](bool ACasse) {
         TypeRelationNiveauMetaMatiere ligne =
             Table<TXiRelationNiveauMetaMatiere>().NouvelArticle();
         ligne.NumeroMetaMatiere = metaMatiere;
         ligne.NumeroNiveau = ACasse ? kAbsent : troisieme;
         return Table<TXiRelationNiveauMetaMatiere>().Creer(ligne);
       }},
  };
  // The valid row goes first to prove that the other fields are acceptable. The exact exception
  // type then ties the refusal to the reference and not to a duplicate key.
  for (const auto& c : cas) {
    EXPECT_NE(c.Creer(false), 0u) << c.Nom;
    EXPECT_THROW(c.Creer(true), EExceptionReferencementInvalide) << c.Nom;
  }
}

TEST_F(ReferentielEtEvaluations, TheReferentialsReadersFollowTheChain) {
  // The pillar and stage of a competence aren't given by the competence itself but by its element:
  // FCompetence leads to FElement, and from there to MATH and P3.
  EXPECT_EQ(Table<TXiElementPilierDeCompetence>().ListerElementsDuPilier(FMath), Numeros{FElement});
  EXPECT_EQ(Table<TXiElementPilierDeCompetence>().ListerElementsDuPalier(Palier("P3")),
            Numeros{FElement});
  // A pillar without elements gives an empty list, not an error.
  EXPECT_TRUE(Table<TXiElementPilierDeCompetence>().ListerElementsDuPilier(FLangue).empty());
  EXPECT_EQ(Table<TXiCompetence>().GetPilier(FCompetence), FMath);
  EXPECT_EQ(Table<TXiCompetence>().GetPalier(FCompetence), Palier("P3"));
  EXPECT_EQ(Table<TXiCompetence>().ChercherParIdCompetence("C1"), FCompetence);
  EXPECT_TRUE(Table<TXiCompetence>().ModificationAutorisee(FCompetence));
  EXPECT_FALSE(Table<TXiCompetence>().ModificationAutorisee(999));
}

TEST_F(ReferentielEtEvaluations, PillarsOfAStageAndTheirNextOrder) {
  // The next order is the highest one plus one, not the number of pillars: P3 holds two pillars,
  // the last at order 4, so 5 follows. A stage without pillars starts at 1. LVE-A2 is listed for
  // P3 but is not among the official pillars.
  const struct {
    const char* Palier;
    int32_t Suivant;
    Numeros Piliers;
    Numeros Officiels;
  } cas[] = {{"P3", 5, {FMath, FLangue}, {FMath}}, {"P1", 1, {}, {}}};
  for (const auto& un : cas) {
    const uint32_t palier = Palier(un.Palier);
    EXPECT_EQ(PaliersPiliers().OrdreSuivantDansPalier(palier), un.Suivant) << un.Palier;
    EXPECT_EQ(PaliersPiliers().ListerPiliersDuPalier(palier), un.Piliers) << un.Palier;
    EXPECT_EQ(PaliersPiliers().ListerPiliersOfficielsDuPalier(palier), un.Officiels) << un.Palier;
  }
  EXPECT_EQ(PaliersPiliers().ChercherParOrdre(Palier("P3"), 4),
            PaliersPiliers().ChercherRelation(Palier("P3"), FLangue));
  EXPECT_EQ(PaliersPiliers().ListerRelationsDuPilier(FMath), Numeros{FRelationMathP3});
  TypeRelationPalierPilierDeCompetence memeOrdre;
  memeOrdre.NumeroPalier = Palier("P3");
  memeOrdre.NumeroPilierDeCompetence = 77;
  memeOrdre.OrdreDansPalier = 4;
  EXPECT_ANY_THROW(PaliersPiliers().Creer(memeOrdre)) << "one pillar per order in a stage";
}

TEST_F(ReferentielEtEvaluations, TheClassesPillarsAndStages) {
  auto& liens = Table<TXiRelationClassePilierDeCompetence>();
  // The same class and pillar may be linked at several stages, but a repeated triple throws.
  auto lier = [&](uint32_t AClasse, uint32_t APilier, const char* APalier) {
    TypeRelationClassePilierDeCompetence lien;
    lien.NumeroClasse = AClasse;
    lien.NumeroPilierDeCompetence = APilier;
    lien.NumeroPalier = Palier(APalier);
    return liens.Creer(lien);
  };
  // 3B's link to P4 is created before the links to P3, so the lists below can't rely on creation
  // order.
  const uint32_t mathP4 = lier(F3B, FMath, "P4");
  const uint32_t mathP3 = lier(F3A, FMath, "P3");
  const uint32_t langueP3 = lier(F3A, FLangue, "P3");
  const uint32_t mathP3De3B = lier(F3B, FMath, "P3");
  EXPECT_ANY_THROW(lier(F3A, FMath, "P3"));
  // The lists are computed while the array is built, after all links exist. 3B is linked to MATH
  // twice but appears once among the classes, and its stages come as P3, P4 although P4 was linked
  // first. The refused duplicate adds no row.
  const struct {
    Numeros Liste;
    Numeros Attendue;
  } cas[] = {{liens.ListerClassesDuPilier(FMath), {F3A, F3B}},
             {liens.ListerPiliersDeLaClasse(F3A), {FMath, FLangue}},
             {liens.ListerPaliersDeLaClasseEtDuPilier(F3B, FMath), {Palier("P3"), Palier("P4")}},
             {liens.ListerRelationsDuPilierEtDuPalier(FMath, Palier("P3")), {mathP3, mathP3De3B}},
             {liens.ListerRelationsDuPalier(Palier("P3")), {mathP3, langueP3, mathP3De3B}},
             {liens.ListerRelationsDeLaClasseAuPalier(F3B, Palier("P4")), {mathP4}}};
  for (size_t rang = 0; rang < std::size(cas); ++rang)
    EXPECT_EQ(cas[rang].Liste, cas[rang].Attendue) << rang;
  EXPECT_TRUE(liens.ClasseAvecPalier(F3A, Palier("P3")));
  EXPECT_FALSE(liens.ClasseAvecPalier(F3A, Palier("P4")));
  EXPECT_FALSE(liens.ClasseAvecRelation(999));
}

TEST_F(ReferentielEtEvaluations, DomainValidationOnlyWhileTheOptionIsOn) {
  const uint32_t langue = PaliersPiliers().ChercherRelation(Palier("P3"), FLangue);
  // Work is done on a copy of the stored row; the flag takes effect only once Modifier writes it
  // back.
  TypeRelationPalierPilierDeCompetence ligne = PaliersPiliers().Donnees(langue);
  ligne.AvecValidationDomaine = true;
  PaliersPiliers().Modifier(langue, ligne);
  // The option overrides the rows: while it is off, both answer false even though the LVE-A2 row
  // has just been given the flag. The MATH row is not touched here, so its true answer comes from
  // the fixture's data.
  const struct {
    bool Option;
    bool Math;
    bool Langue;
  } cas[] = {{false, false, false}, {true, true, true}};
  for (const auto& un : cas) {
    // The setting lives in the table object and lasts until changed, so each round sets it before
    // asking. An unknown relation is false in both states.
    PaliersPiliers().SetAutoriseValidationDomaine(un.Option);
    EXPECT_EQ(PaliersPiliers().EstAvecValidationDomaine(FRelationMathP3), un.Math) << un.Option;
    EXPECT_EQ(PaliersPiliers().AvecValidationDomaine(Palier("P3"), FLangue), un.Langue);
    EXPECT_FALSE(PaliersPiliers().EstAvecValidationDomaine(999));
  }
}

TEST_F(ReferentielEtEvaluations, ANewEvaluationIsATeachersOfAClassWithAFreshIdentifier) {
  // Asking for two new rows in succession shows that the identifier is generated per call and
  // isn't a constant of the template.
  const TypeEvaluation premiere = Evaluations().NouvelArticle();
  const TypeEvaluation seconde = Evaluations().NouvelArticle();
  EXPECT_FALSE(premiere.IdentifiantGUID.EstNul());
  EXPECT_NE(premiere.IdentifiantGUID, seconde.IdentifiantGUID);
  EXPECT_TRUE(premiere.EstExtrait);
  EXPECT_EQ(premiere.GenreIndividu, GIA_Professeur);
  EXPECT_EQ(premiere.GenreRessource, TypeGenreRessource::Classe);
  // The author's kind is preset but not the number, which the caller still has to fill in, as the
  // evaluation builder above does.
  EXPECT_EQ(premiere.NumeroIndividu, 0u);
  EXPECT_EQ(premiere.DateOrigine, 0);
}

TEST_F(ReferentielEtEvaluations, OneEvaluationPerIdentifier) {
  TypeEvaluation copie = Evaluations().Donnees(FEvaluation);
  // Number and title are changed while the copy keeps the identifier, so that the identifier is
  // the value in conflict.
  copie.Ident = 0;
  copie.Libelle = "Copie";
  EXPECT_ANY_THROW(Evaluations().Creer(copie));
  EXPECT_EQ(Evaluations().NumeroDuGUID(copie.IdentifiantGUID), FEvaluation);
  TypeEvaluation sienne = Evaluations().Donnees(FEvaluation);
  // The number passed tells whose row it is. An identifier already held by that same row is no
  // conflict and stays as it is.
  Evaluations().RendreGUIDUnique(FEvaluation, sienne);
  EXPECT_EQ(sienne.IdentifiantGUID, Evaluations().Donnees(FEvaluation).IdentifiantGUID)
      << "its own identifier is kept";
  // With number 0 the row counts as new, so the identifier of FEvaluation belongs to someone else.
  // It is replaced inside the structure passed in, after which the copy that was refused above can
  // be created.
  Evaluations().RendreGUIDUnique(0, copie);
  EXPECT_NE(copie.IdentifiantGUID, sienne.IdentifiantGUID);
  EXPECT_NE(Evaluations().Creer(copie), 0u);
}

TEST_F(ReferentielEtEvaluations, AnEvaluationsResourcePrefersItsServicesGroup) {
  // The service FPart3A leads to a group, and that group wins over the class; FEvaluation's
  // service has none, so its class 3A is returned.
  const uint32_t dePart = Evaluation("Lecture", FPart3A, FAutre);
  const struct {
    uint32_t Evaluation;
    bool Trouvee;
    TypeGenreRessource Genre;
    uint32_t Ressource;
  } cas[] = {{dePart, true, TypeGenreRessource::Groupe, FGroupe},
             {FEvaluation, true, TypeGenreRessource::Classe, F3A},
             {999, false, TypeGenreRessource::Classe, 0}};
  for (const auto& un : cas) {
    // Both outputs start with values that no case expects. For evaluation 999 the method must
    // therefore reset them to a class and 0 in addition to answering false.
    TypeGenreRessource genre = TypeGenreRessource::Salle;
    uint32_t ressource = 77;
    EXPECT_EQ(Evaluations().RessourceDeLEvaluation(un.Evaluation, genre, ressource), un.Trouvee);
    EXPECT_EQ(genre, un.Genre) << un.Evaluation;
    EXPECT_EQ(ressource, un.Ressource) << un.Evaluation;
  }
  EXPECT_EQ(Evaluations().MatiereDeLEvaluation(FEvaluation), FMaths);
}

TEST_F(ReferentielEtEvaluations, ACoTeacherIsAnAuthorOnlyAsATeacherAndOnlyThisYear) {
  auto& anciennes = Table<TXiEvaluationHistorique>();
  // FCoA appears twice with different kinds: the number alone isn't enough, since a staff member
  // could bear the same number as a teacher. For last year's evaluation only the main teacher
  // counts, so both co-teachers turn false.
  const struct {
    TypeGenreIndividuAuteur Genre;
    uint32_t Individu;
    bool DeCetteAnnee;
    bool DeLAnDernier;
  } cas[] = {{GIA_Professeur, FTitulaire, true, true},
             {GIA_Professeur, FCoA, true, false},
             {GIA_Professeur, FCoB, true, false},
             {GIA_Personnel, FCoA, false, false},
             {GIA_Professeur, FAutre, false, false}};
  for (const auto& un : cas) {
    EXPECT_EQ(Evaluations().EstAuteur(FEvaluation, un.Genre, un.Individu), un.DeCetteAnnee)
        << un.Individu;
    EXPECT_EQ(anciennes.EstAuteur(FEvaluationAncienne, un.Genre, un.Individu), un.DeLAnDernier)
        << un.Individu;
  }
}

TEST_F(ReferentielEtEvaluations, ALinkToAnElementAloneHasNoPillarNorStage) {
  auto& liens = Table<TXiRelationEvaluationSousItem>();
  // Links are created while the array is filled. The pillar and stage are found through the
  // sub-item or the competence; FElement has both, yet a link naming it alone answers 0 for each.
  const struct {
    uint32_t Lien;
    uint32_t Pilier;
    uint32_t Palier;
  } cas[] = {{Lien(FSousItem, 0, 0), FMath, Palier("P3")},
             {Lien(0, FCompetence, 0), FMath, Palier("P3")},
             {Lien(0, 0, FElement), 0, 0}};
  for (const auto& un : cas) {
    EXPECT_EQ(liens.GetPilier(un.Lien), un.Pilier) << un.Lien;
    EXPECT_EQ(liens.GetPalier(un.Lien), un.Palier) << un.Lien;
  }
}

TEST_F(ReferentielEtEvaluations, EvaluationsValidatedOnEitherBoundAreListed) {
  // One day before the start and half a day after the end fall just outside the period, while the
  // rows dated exactly on a bound must be included.
  const TDateTime debut = EncoderDate(2025, 10, 1);
  const TDateTime fin = EncoderDate(2025, 10, 31);
  const uint32_t avant = Evaluation("Avant", FServiceT, FTitulaire, debut - 1);
  const uint32_t auDebut = Evaluation("Zeta", FServiceT, FTitulaire, debut);
  const uint32_t aLaFin = Evaluation("Mu", FServiceT, FTitulaire, fin);
  // This one also belongs to another service, so it would be missing from the service's list
  // whatever its date.
  const uint32_t apres = Evaluation("Après", FServiceA, FCoA, fin + 0.5);
  // Zeta comes before Mu, so the general list is not sorted by title, unlike the service's list
  // further down.
  EXPECT_EQ(Evaluations().ListerEvaluationsValideesEntre(debut, fin), (Numeros{auDebut, aLaFin}));
  // Widening by a day on each side takes in all four; the first lies exactly on the new lower
  // bound.
  EXPECT_EQ(Evaluations().ListerEvaluationsValideesEntre(debut - 1, fin + 1),
            (Numeros{avant, auDebut, aLaFin, apres}));
  EXPECT_EQ(Evaluations().ListerEvaluationsDuServiceValideesEntre(FServiceT, debut, fin),
            (Numeros{aLaFin, auDebut}))
      << "by title";
}

// Levels hang from links, not from the evaluation, so the list has to gather the pupils over every
// link of the evaluation. FEleve3B has a level on both links and must appear once, after FEleve3A
// although entered first.
TEST_F(ReferentielEtEvaluations, ThePupilsOfAnEvaluationOverAllItsLinks) {
  auto& niveaux = Table<TXiRelationEvaluationEleve>();
  auto donner = [&](uint32_t ALien, uint32_t AEleve) {
    TypeRelationEvaluationEleve relation;
    relation.NumeroRelationEvaluationSousItem = ALien;
    relation.NumeroEleve = AEleve;
    niveaux.Creer(relation);
  };
  const uint32_t autre = Evaluation("Autre", FServiceT, FTitulaire);
  const uint32_t surSousItem = Lien(FSousItem, 0, 0);
  const uint32_t surCompetence = Lien(0, FCompetence, 0);
  donner(surSousItem, FEleve3B);
  donner(surCompetence, FEleve3A);
  donner(surCompetence, FEleve3B);
  // A link to the same sub-item but of another evaluation; its pupil must count for that
  // evaluation alone.
  donner(Lien(FSousItem, 0, 0, autre), FEleve3A);
  EXPECT_EQ(niveaux.ListerElevesDeLEvaluation(FEvaluation), (Numeros{FEleve3A, FEleve3B}));
  EXPECT_EQ(niveaux.ListerElevesDeLEvaluation(autre), Numeros{FEleve3A});
  EXPECT_TRUE(niveaux.ListerElevesDeLEvaluation(999).empty());
}

}  // namespace
}  // namespace calvane
