/*
 * Sends hand-built JSON entries to AppliquerEvaluationsDemo and AppliquerCompetencesDemo and
 * checks what they leave in the kept demonstration base. TLignesDemo finds the row numbers by
 * label, the entry builders put them in the shape the two functions read, and the tests then look
 * at the tables again. The base outlives each test, so an accepted change is followed by a second
 * entry that puts the first state back. A refused entry must give an empty result and leave the
 * row it aimed at as it was.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/competences/TableMrv_Competence.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/competences/TableMrv_NiveauDAcquisition.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_RelationEleveCompetence.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationEvaluationEleve.h"
#include "schooldata/competences/TableMrv_RelationEvaluationSousItem.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "tools/serveurdonnees/CompetencesDemoEssai.h"
#include "tools/serveurdonnees/EvaluationsDemoEssai.h"
#include "tools/tests/BaseDemoPreparee.h"

namespace calvane {
namespace {

using J = boost::json::object;

// The demonstration base's rows that the teacher's entries name, in clear.
struct TLignesDemo {
  // Borrowed from BaseDemoGardee: nothing here deletes it. The pointed-to base stays writable even
  // through a const TLignesDemo.
  TBaseXiMrv* Base = nullptr;
  // Zero means that no row was found, since the scans below write a number only on a match.
  uint32_t Dupont = 0, Lea = 0, Evaluation = 0, Competence = 0, Acquis = 0, EnCours = 0;
  uint32_t ResultatLea = 0, RelationPilierLea = 0;

  TLignesDemo() {
    // The image is prepared before the kept base is asked for, because the pointer is dereferenced
    // straight away.
    essai::ImageBaseDemoPreparee();
    Base = BaseDemoGardee();
    auto& professeurs = TableDeBase<TXiProfesseur>(*Base);
    // The scan does not stop at a match, so with two rows of the same name the last one visited
    // wins. The label scans below work the same way.
    for (uint32_t numero : professeurs)
      if (professeurs.Donnees(numero).Nom == "DUPONT") Dupont = numero;
    auto& evaluations = TableDeBase<TXiEvaluation>(*Base);
    for (uint32_t numero : evaluations)
      if (evaluations.Donnees(numero).Libelle == "Calcul mental") Evaluation = numero;
    auto& competences = TableDeBase<TXiCompetence>(*Base);
    for (uint32_t numero : competences)
      if (competences.Donnees(numero).Libelle == "Calculer mentalement") Competence = numero;
    auto& niveaux = TableDeBase<TXiNiveauDAcquisition>(*Base);
    for (uint32_t numero : niveaux) {
      if (niveaux.Donnees(numero).Libelle == "Acquis") Acquis = numero;
      if (niveaux.Donnees(numero).Libelle == "En cours d'acquisition") EnCours = numero;
    }
    auto& resultats = TableDeBase<TXiRelationEvaluationEleve>(*Base);
    // No filter here: the last result visited is kept, and the pupil is whoever it belongs to. The
    // tests therefore rely on the demonstration base's last result being the one they mean to
    // change.
    for (uint32_t numero : resultats) ResultatLea = numero;
    if (ResultatLea != 0) Lea = resultats.Donnees(ResultatLea).NumeroEleve;
    auto& relations = TableDeBase<TXiRelationElevePilierDeCompetence>(*Base);
    // Needs the pupil's number, so it has to come after the result lookup.
    for (uint32_t numero : relations)
      if (relations.Donnees(numero).NumeroEleve == Lea) RelationPilierLea = numero;
  }

  // Reads the table at each call instead of keeping the level, so a test sees what an entry has
  // just written.
  uint32_t NiveauResultatLea() const {
    return TableDeBase<TXiRelationEvaluationEleve>(*Base)
        .Donnees(ResultatLea)
        .NumeroNiveauDAcquisition;
  }
};

// The number travels as decimal text and the genre as a JSON number: Ligne(12, 25) gives N "12"
// and G 25.
J Ligne(uint32_t ANumero, int64_t AGenre) {
  return J{{"N", std::to_string(ANumero)}, {"G", AGenre}};
}

J Entree(uint32_t AUtilisateur, int64_t AGenreUtilisateur, J ADonnees) {
  return J{{"donnees", std::move(ADonnees)},
           {"InfosSaisie", J{{"Utilisateur", Ligne(AUtilisateur, AGenreUtilisateur)}}}};
}

// The level of one competence of one pupil on an evaluation, as the evaluations page sends it.
struct TNiveauEvaluation {
  uint32_t Utilisateur;
  int64_t GenreUtilisateur;
  uint32_t Evaluation, Eleve, Competence;
  int64_t GenreCompetence;
  // Zero leaves the level out of the entry altogether, rather than sending a row numbered 0.
  uint32_t Niveau;
};

J EntreeEvaluation(const TNiveauEvaluation& ANiveau) {
  J competence = Ligne(ANiveau.Competence, ANiveau.GenreCompetence);
  if (ANiveau.Niveau != 0)
    competence["NiveauDAcquisition"] = J{{"N", std::to_string(ANiveau.Niveau)}};
  J eleve = Ligne(ANiveau.Eleve, 4);
  // The array takes a copy of the competence, so its level must be set before this line. The same
  // holds for the pupil, completed before going into ListeEleves.
  eleve["ListeCompetences"] = boost::json::array{competence};
  return Entree(
      ANiveau.Utilisateur, ANiveau.GenreUtilisateur,
      J{{"Evaluation", Ligne(ANiveau.Evaluation, 29)}, {"ListeEleves", boost::json::array{eleve}}});
}

// The evaluation's author changes Léa's level on its competence, and changes it back: each
// entry tells the clients the one result it changed, which the base then holds.
TEST(EvaluationsDemo, TheAuthorChangesAPupilsLevelOnTheEvaluationsCompetence) {
  const TLignesDemo d;
  ASSERT_NE(d.ResultatLea, 0u);
  ASSERT_EQ(d.NiveauResultatLea(), d.Acquis);
  // The result starts at Acquis, so going to EnCours and back makes both passes real changes.
  // Ending on Acquis also restores the level that the next test expects.
  for (uint32_t niveau : {d.EnCours, d.Acquis}) {
    const auto commandes = AppliquerEvaluationsDemo(
        EntreeEvaluation({d.Dupont, 3, d.Evaluation, d.Lea, d.Competence, 25, niveau}));
    // Fatal on purpose: the next line dereferences the result.
    ASSERT_TRUE(commandes) << niveau;
    EXPECT_EQ(commandes->size(), 1u);
    EXPECT_EQ(d.NiveauResultatLea(), niveau);
  }
}

// An entry that is not its author's, or names a row the base lacks or a competence the
// evaluation does not assess, changes nothing.
TEST(EvaluationsDemo, AnEntryThatDoesNotHoldTogetherChangesNothing) {
  const TLignesDemo d;
  // Each case departs from the entry accepted above in one respect, such as genre 28 or 24 in
  // place of 25 for the same competence number. All but the last ask for EnCours, so one applied
  // by mistake would show against the Acquis already held.
  const struct {
    const char* Cas;
    TNiveauEvaluation Niveau;
  } refus[] = {
      {"a pupil's entry", {d.Lea, 4, d.Evaluation, d.Lea, d.Competence, 25, d.EnCours}},
      {"no teacher", {999999, 3, d.Evaluation, d.Lea, d.Competence, 25, d.EnCours}},
      {"no evaluation", {d.Dupont, 3, 999999, d.Lea, d.Competence, 25, d.EnCours}},
      {"no pupil", {d.Dupont, 3, d.Evaluation, 999999, d.Competence, 25, d.EnCours}},
      {"a sub-item the evaluation lacks",
       {d.Dupont, 3, d.Evaluation, d.Lea, d.Competence, 28, d.EnCours}},
      {"a pillar element", {d.Dupont, 3, d.Evaluation, d.Lea, d.Competence, 24, d.EnCours}},
      {"no competence", {d.Dupont, 3, d.Evaluation, d.Lea, 999999, 25, d.EnCours}},
      {"no level", {d.Dupont, 3, d.Evaluation, d.Lea, d.Competence, 25, 999999}},
  };
  for (const auto& cas : refus) {
    EXPECT_FALSE(AppliquerEvaluationsDemo(EntreeEvaluation(cas.Niveau))) << cas.Cas;
    EXPECT_EQ(d.NiveauResultatLea(), d.Acquis) << cas.Cas;
  }
  J vide = EntreeEvaluation({d.Dupont, 3, d.Evaluation, d.Lea, d.Competence, 25, d.EnCours});
  // The entry is otherwise acceptable, so this shows that an empty list of pupils is refused and
  // not taken as a successful change of nothing.
  vide["donnees"].as_object()["ListeEleves"] = boost::json::array{};
  EXPECT_FALSE(AppliquerEvaluationsDemo(vide));
}

// A validation of Léa's competence on her relation to the pillar for the teacher's service.
J EntreeCompetence(const TLignesDemo& AD, uint32_t AUtilisateur, uint32_t ACompetence,
                   int64_t AGenreCompetence, uint32_t ANiveau) {
  // Pillar, palier and service are copied from the pupil's own relation, so the entry agrees with
  // the base unless a test alters it.
  const auto& relation =
      TableDeBase<TXiRelationElevePilierDeCompetence>(*AD.Base).Donnees(AD.RelationPilierLea);
  J competence = Ligne(ACompetence, AGenreCompetence);
  // Without a level the entry asks for the validation to be removed, which is how the test below
  // undoes its own.
  if (ANiveau != 0) competence["NiveauDAcquisition"] = J{{"N", std::to_string(ANiveau)}};
  return Entree(AUtilisateur, 3,
                J{{"Eleve", Ligne(AD.Lea, 4)},
                  {"Pilier", Ligne(relation.NumeroPilierDeCompetence, 1)},
                  {"Palier", Ligne(relation.NumeroPalier, 0)},
                  {"Service", Ligne(relation.NumeroService, 10)},
                  {"ListeCompetences", boost::json::array{competence}}});
}

// The service's teacher validates Léa's competence, then removes the validation: each entry
// tells the clients the one row it made or removed; the validation made has him for author.
TEST(CompetencesDemo, TheServicesTeacherValidatesAndUnvalidatesAPupilsCompetence) {
  const TLignesDemo d;
  // Checked first because EntreeCompetence reads this relation's row to build the entry.
  ASSERT_NE(d.RelationPilierLea, 0u);
  auto& validations = TableDeBase<TXiRelationEleveCompetence>(*d.Base);
  // ChercherRelation gives 0 when there is no such row. Starting from none proves that the
  // validation found later was made by this entry.
  ASSERT_EQ(validations.ChercherRelation(d.Lea, d.Competence, d.RelationPilierLea), 0u);
  auto commandes =
      AppliquerCompetencesDemo(EntreeCompetence(d, d.Dupont, d.Competence, 25, d.Acquis));
  ASSERT_TRUE(commandes);
  EXPECT_EQ(commandes->size(), 1u);
  const uint32_t validation =
      validations.ChercherRelation(d.Lea, d.Competence, d.RelationPilierLea);
  ASSERT_NE(validation, 0u);
  EXPECT_EQ(validations.Donnees(validation).NumeroNiveauDAcquisition, d.Acquis);
  EXPECT_EQ(validations.Donnees(validation).GenreIndividu, GIA_Professeur);
  EXPECT_EQ(validations.Donnees(validation).NumeroIndividu, d.Dupont);
  // Level 0 sends no NiveauDAcquisition. Besides testing the removal, this leaves the base without
  // the validation, as the next test requires.
  commandes = AppliquerCompetencesDemo(EntreeCompetence(d, d.Dupont, d.Competence, 25, 0));
  ASSERT_TRUE(commandes);
  EXPECT_EQ(commandes->size(), 1u);
  EXPECT_EQ(validations.ChercherRelation(d.Lea, d.Competence, d.RelationPilierLea), 0u);
}

// Another teacher's entry, a row the base lacks, or a competence row of another genre makes no
// validation.
TEST(CompetencesDemo, AnEntryThatDoesNotHoldTogetherMakesNoValidation) {
  const TLignesDemo d;
  auto& validations = TableDeBase<TXiRelationEleveCompetence>(*d.Base);
  // The genre of the user is fixed by EntreeCompetence, so the cases vary only the user's number
  // and the competence's number, genre and level.
  const struct {
    const char* Cas;
    uint32_t Utilisateur, Competence;
    int64_t Genre;
    uint32_t Niveau;
  } refus[] = {
      {"no teacher", 999999, d.Competence, 25, d.Acquis},
      {"a sub-item", d.Dupont, d.Competence, 28, d.Acquis},
      {"no competence", d.Dupont, 999999, 25, d.Acquis},
      {"no level", d.Dupont, d.Competence, 25, 999999},
  };
  for (const auto& cas : refus) {
    EXPECT_FALSE(AppliquerCompetencesDemo(
        EntreeCompetence(d, cas.Utilisateur, cas.Competence, cas.Genre, cas.Niveau)))
        << cas.Cas;
    // Zero is also the state before the loop, so any validation made for this pupil, competence
    // and relation would be seen.
    EXPECT_EQ(validations.ChercherRelation(d.Lea, d.Competence, d.RelationPilierLea), 0u)
        << cas.Cas;
  }
  for (const char* ligne : {"Eleve", "Pilier", "Palier", "Service"}) {
    // Built afresh at each pass, so that only one of the four rows is wrong at a time.
    J entree = EntreeCompetence(d, d.Dupont, d.Competence, 25, d.Acquis);
    // Replaces the whole row, genre included: a pupil sent with G 4 becomes N "999999" with G 0.
    entree["donnees"].as_object()[ligne] = Ligne(999999, 0);
    EXPECT_FALSE(AppliquerCompetencesDemo(entree)) << ligne;
    EXPECT_EQ(validations.ChercherRelation(d.Lea, d.Competence, d.RelationPilierLea), 0u) << ligne;
  }
}

}  // namespace
}  // namespace calvane
