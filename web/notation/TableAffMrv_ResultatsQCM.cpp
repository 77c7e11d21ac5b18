/*
 * Builds one result row per run and pupil for a set of quiz runs, along with counts per question
 * and averages over the pupils who answered. The selection check says whether runs can be shown
 * together and gives the message otherwise; the fill does not call it, and takes the quiz, its
 * points and its solutions from the first run alone. Filling ends with a sort by date and pupil,
 * and the sort can then be called by itself to reorder the same rows. Grades are added as exact
 * fractions and become floating-point numbers only for averages and comparisons.
 */
#include "web/notation/TableAffMrv_ResultatsQCM.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "foundation/xi/IndexXi.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/notation/Requetes_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/notation/TableMrv_RelationExecutionQCMRepondant.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/visu/IndexTriVisu.h"

namespace calvane {

namespace {

constexpr const char* KAucunResultat = "Il n'y a aucun résultat à afficher";
constexpr const char* KRevision = "Aucun résultat n'est enregistré pour les exercices de révision";
constexpr const char* KUnSeulExercice =
    "Sélectionnez un seul exercice pour afficher ses informations";
constexpr const char* KMemesPoints =
    "Cette option n'est disponible que quand toutes les questions ont le même nombre de points";
constexpr const char* KMemeNotation = "Les exécutions doivent avoir le même type de notation";

// The value returned also selects one of the four counters kept per question, so it must stay
// within them. A result other than right, partial or wrong counts as no answer.
TypeQualificatifReponse Qualificatif(TypeResultatQuestion AResultat) {
  switch (AResultat) {
    case RQ_Juste:
      return qrBonne;
    case RQ_Partiel:
      return qrBonnePartielle;
    case RQ_Faux:
      return qrFausse;
    default:
      return qrSansReponse;
  }
}

}  // namespace

int32_t DureeEnMinutesQCM(TDateTime ADebut, TDateTime AFin) {
  // Counted in whole seconds first, so that a stored time a hair below its minute keeps it.
  const auto secondes = static_cast<int64_t>(std::llround((AFin - ADebut) * 86400.0));
  // Started minutes are dropped: 119 seconds give 1 and 120 give 2. An end at or before the start
  // gives 0 rather than a negative duration.
  return secondes <= 0 ? 0 : static_cast<int32_t>(secondes / 60);
}

// Puts the terms, one per denominator, over the product of the denominators, without reducing the
// result. For 1/2 and 3/4 the denominator is 8 and the numerator 1 × 4 + 3 × 2 = 10, so 10/8. No
// terms give 0/1. Denominators must not be zero, since each one divides the product.
TFraction SommeFractionsExacte(const TDictionnaireFractions& ATermes) {
  TFraction somme{0, 1};
  for (const auto& [denominateur, numerateur] : ATermes) somme.Denominateur *= denominateur;
  int64_t numerateur = 0;
  for (const auto& [denominateur, terme] : ATermes)
    numerateur +=
        static_cast<int64_t>(terme) * static_cast<int64_t>(somme.Denominateur / denominateur);
  somme.Numerateur = static_cast<int32_t>(numerateur);
  return somme;
}

TAffichageResultatsQCM::TAffichageResultatsQCM(TBaseXiMrv& ABase, bool ARessentiAvecEtoiles,
                                               TElevesConcernes AElevesConcernes)
    : FBase(ABase),
      FRessentiAvecEtoiles(ARessentiAvecEtoiles),
      FElevesConcernes(std::move(AElevesConcernes)) {
  // Without a function from the caller, the pupils come from the run queries, or there are none if
  // those queries are unavailable. The lambda holds the base by reference, so the base must
  // outlive this object.
  if (!FElevesConcernes)
    FElevesConcernes = [&ABase](uint32_t AExecution) {
      auto* requetes = ABase.Requetes<TRequetesExecutionQCM>();
      return requetes ? requetes->ElevesConcernes(AExecution) : std::vector<uint32_t>{};
    };
}

bool TAffichageResultatsQCM::EstNotee(uint32_t AExecution) const {
  auto& executions = TableDeBase<TXiExecutionQCM>(FBase);
  // A run that does not exist counts as ungraded, and the existence test must come first because
  // it guards the read.
  return executions.ArticleExiste(AExecution) &&
         executions.Donnees(AExecution).ModeQuestionnaire != MQZ_NoteSans;
}

bool TAffichageResultatsQCM::VerifierSelection(const std::vector<uint32_t>& AExecutions,
                                               std::string& AMessage) const {
  // Set in advance for the early refusals below. It is still there when the check succeeds, so
  // callers must go by the returned value and not by whether the message is empty.
  AMessage = KAucunResultat;
  auto& executions = TableDeBase<TXiExecutionQCM>(FBase);
  auto& questionnaires = TableDeBase<TXiQCM>(FBase);
  auto* requetes = FBase.Requetes<TRequetesExecutionQCM>();
  if (AExecutions.empty() || !requetes || !executions.ArticleExiste(AExecutions.front()))
    return false;
  // The first run is the reference that the others are compared with.
  const TypeExecutionQCM& reference = executions.Donnees(AExecutions.front());
  if (!questionnaires.ArticleExiste(reference.NumeroQCM) ||
      questionnaires.Donnees(reference.NumeroQCM).NombreQuestionsTotal == 0)
    return false;
  if (AExecutions.size() == 1) {
    if (!requetes->EstDeRevision(AExecutions.front())) return true;
    AMessage = KRevision;
    return false;
  }
  for (size_t indice = 1; indice < AExecutions.size(); ++indice) {
    const uint32_t numero = AExecutions[indice];
    // Runs that no longer exist do not refuse the selection; the fill passes over them too.
    if (!executions.ArticleExiste(numero)) continue;
    const TypeExecutionQCM& execution = executions.Donnees(numero);
    const char* refus = nullptr;
    // The first test that fails picks the message: a revision run of another quiz is reported as
    // revision, not as a second exercise.
    if (requetes->EstDeRevision(numero))
      refus = KRevision;
    else if (execution.NumeroQCM != reference.NumeroQCM)
      refus = KUnSeulExercice;
    else if (execution.NombreQuestionsSoumises != reference.NombreQuestionsSoumises)
      refus = KMemesPoints;
    else if ((execution.ModeQuestionnaire == MQZ_NoteSans) !=
             (reference.ModeQuestionnaire == MQZ_NoteSans))
      refus = KMemeNotation;
    if (refus) {
      AMessage = refus;
      return false;
    }
  }
  return true;
}

// Clears the rows and figures but not the current sort mode and question, which the sort sets.
void TAffichageResultatsQCM::Vider() {
  FLignes.clear();
  FTotaux.clear();
  FPoints.clear();
  FMoyenneNote = 0;
  FMoyenneDuree = FRessenti = FDureeMaxMinutes = FNombrePoints = FNombreEleves = 0;
  FPlusieursClasses = FAvecRessenti = false;
}

void TAffichageResultatsQCM::Remplir(const std::vector<uint32_t>& AExecutions) {
  Vider();
  auto& executions = TableDeBase<TXiExecutionQCM>(FBase);
  auto& questionnaires = TableDeBase<TXiQCM>(FBase);
  auto& repondants = TableDeBase<TXiRelationExecutionQCMRepondant>(FBase);
  auto& eleves = TableDeBase<TXiEleve>(FBase);
  auto& classes = TableDeBase<TXiClasse>(FBase);
  auto* requetes = FBase.Requetes<TRequetesExecutionQCM>();
  TRequetesEleve* requetesEleve = FBase.RequetesEleve();
  // Comes after the clearing, so a selection that cannot be shown leaves an empty table and not
  // the previous results.
  if (AExecutions.empty() || !requetes || !executions.ArticleExiste(AExecutions.front())) return;
  const uint32_t questionnaire = executions.Donnees(AExecutions.front()).NumeroQCM;
  if (!questionnaires.ArticleExiste(questionnaire)) return;
  FNombrePoints = requetes->TotalPointsExecution(AExecutions.front());
  FPoints = requetes->BaremesQCM(questionnaire);
  // The limit is stored as a fraction of a day and there are 1440 minutes in a day. Rounding
  // absorbs the inexact fraction: 0.0208333 × 1440 is just under 30 and gives 30.
  FDureeMaxMinutes = static_cast<int32_t>(
      std::lround(static_cast<double>(questionnaires.Donnees(questionnaire).DureeMaxQCM) * 1440));
  const std::vector<TNoeudXml> solutions = requetes->SolutionsQCM(questionnaire);
  // One set of four counters per solution, at the index the evaluation returns for a reply.
  FTotaux.assign(solutions.size(), {0, 0, 0, 0});
  // Sets, because a pupil concerned by two runs has two rows but counts once in the number of
  // pupils.
  std::set<uint32_t> elevesVus;
  std::set<uint32_t> classesVues;
  double sommeNotes = 0;
  int32_t nombreNotes = 0;
  int64_t sommeDurees = 0;
  int32_t nombreDurees = 0;
  int64_t sommeRessentis = 0;
  int32_t nombreRessentis = 0;
  for (uint32_t execution : AExecutions) {
    if (!executions.ArticleExiste(execution)) continue;
    const TypeExecutionQCM& ligneExecution = executions.Donnees(execution);
    const bool notee = ligneExecution.ModeQuestionnaire != MQZ_NoteSans;
    // A single run that asks for the pupils' feeling is enough to turn this on for the whole
    // table.
    if (ligneExecution.RessentiRepondant) FAvecRessenti = true;
    const TDateTime date = requetes->DateTravailExecution(execution);
    for (uint32_t eleve : FElevesConcernes(execution)) {
      TypeLigneResultat ligne;
      ligne.NumeroExecutionQCM = execution;
      ligne.NumeroEleve = eleve;
      if (eleves.ArticleExiste(eleve))
        ligne.NomPrenomEleve = eleves.Donnees(eleve).Nom + " " + eleves.Donnees(eleve).Prenom;
      ligne.DateExeQCM = date;
      // The class is the one the pupil had on the run's date, so a later change of class does not
      // move the result.
      ligne.NumeroClasse = requetesEleve ? requetesEleve->ClasseDEleveALaDate(eleve, date) : 0;
      if (classes.ArticleExiste(ligne.NumeroClasse))
        ligne.ClasseEleve = classes.Donnees(ligne.NumeroClasse).Nom;
      elevesVus.insert(eleve);
      classesVues.insert(ligne.NumeroClasse);
      const uint32_t relation = repondants.RelationDeRepondant(execution, GRQ_Eleve, eleve);
      // A pupil without a respondent record still gets a row, with default values, and enters none
      // of the averages.
      if (relation != 0) {
        const TypeRelationExecutionQCMRepondant& repondant = repondants.Donnees(relation);
        ligne.Ressenti = repondant.RessentiRepondant;
        const std::vector<TNoeudXml> reponses = requetes->ReponsesRepondant(relation);
        // Numerators are added up per denominator, which keeps the final sum exact and its product
        // small: 1/2, 1/2 and 1/4 become 2 over 2 and 1 over 4, then 10/8.
        TDictionnaireFractions termes;
        for (const TNoeudXml& reponse : reponses) {
          TypeResultatQuestion resultat = RQ_NonEvalue;
          int32_t indice = -1;
          uint16_t bareme = 0;
          TFraction fraction;
          TRequetesExecutionQCM::EvaluerReponse(reponse, solutions, resultat, indice, bareme,
                                                fraction);
          // The index starts at -1, so a reply that the evaluation ties to no question is left
          // out.
          if (indice < 0) continue;
          const TypeQualificatifReponse qualificatif = Qualificatif(resultat);
          ligne.InfosReponseParQuestion[indice] = TypeInfosReponse{fraction, qualificatif};
          // A zero denominator would make the sum divide by zero; a zero numerator adds nothing
          // and would only enlarge the common denominator.
          if (fraction.Numerateur != 0 && fraction.Denominateur != 0)
            termes[fraction.Denominateur] += fraction.Numerateur;
          // Questions beyond the solutions stay in the pupil's row but have no counter to add to.
          if (static_cast<size_t>(indice) < FTotaux.size()) ++FTotaux[indice][qualificatif];
        }
        // A record without replies adds nothing to the grade, duration or feeling figures, so a
        // pupil who answered nothing does not pull the averages down.
        if (!reponses.empty()) {
          ligne.DureeDeReponseMinutes = DureeEnMinutesQCM(repondant.DTDemarrage, repondant.DTArret);
          sommeDurees += ligne.DureeDeReponseMinutes;
          ++nombreDurees;
          ligne.NoteQCM = SommeFractionsExacte(termes);
          if (notee) {
            sommeNotes += ligne.NoteQCM.ToDouble();
          } else {
            // In an ungraded run the average is a number of right answers: three right and one
            // partly right add 3.
            for (const auto& [indice, infos] : ligne.InfosReponseParQuestion)
              if (infos.Qualificatif == qrBonne) sommeNotes += 1;
          }
          ++nombreNotes;
          // -1 stands for no feeling given. With stars the values are averaged, 0 included;
          // without them the positive ones are counted. Values 5, 0 and -1 give 5 / 2, rounded to
          // 3, with stars, and 1 without.
          if (ligne.Ressenti != -1) {
            if (FRessentiAvecEtoiles) {
              sommeRessentis += ligne.Ressenti;
              ++nombreRessentis;
            } else if (ligne.Ressenti > 0) {
              ++sommeRessentis;
            }
          }
        }
      }
      FLignes.push_back(std::move(ligne));
    }
  }
  FNombreEleves = static_cast<int32_t>(elevesVus.size());
  FPlusieursClasses = classesVues.size() > 1;
  // Nobody having answered gives 0 here and in the averages below, instead of a division by zero.
  FMoyenneNote = nombreNotes > 0 ? sommeNotes / nombreNotes : 0;
  FMoyenneDuree =
      nombreDurees > 0
          ? static_cast<int32_t>(std::lround(static_cast<double>(sommeDurees) / nombreDurees))
          : 0;
  FRessenti = FRessentiAvecEtoiles
                  ? (nombreRessentis > 0
                         ? static_cast<int32_t>(
                               std::lround(static_cast<double>(sommeRessentis) / nombreRessentis))
                         : 0)
                  : static_cast<int32_t>(sommeRessentis);
  // Must come last: it orders the finished rows, numbers them and sets the sort mode back to 0.
  Trier(0);
}

void TAffichageResultatsQCM::Trier(int32_t AMode, int32_t AQuestion) {
  // An unknown mode changes nothing, neither the rows nor the remembered mode and question.
  if (AMode < 0 || AMode > 5) return;
  FModeTri = AMode;
  FQuestionTri = AQuestion;
  TIndexComparaison_* ordreEleves =
      IndexSurChampsVisu(TableDeBase<TXiEleve>(FBase), {"Nom", "Prenom", "InfoNaissance.Date"});
  TIndexComparaison_* ordreClasses = IndexSurChampsVisu(TableDeBase<TXiClasse>(FBase), {"Nom"});
  // A missing index or the number 0 gives rank 0, so such rows compare equal to each other and
  // keep their relative order.
  auto rang = [](TIndexComparaison_* AIndex, uint32_t ANumero) {
    return AIndex && ANumero != 0 ? AIndex->RangDeNumero(ANumero) : 0;
  };
  // Points sort from high to low, so -1 places pupils with no result for the question after those
  // who scored 0.
  auto pointsQuestion = [AQuestion](const TypeLigneResultat& ALigne) {
    const auto trouvee = ALigne.InfosReponseParQuestion.find(AQuestion);
    return trouvee == ALigne.InfosReponseParQuestion.end() ? -1.0 : trouvee->second.Note.ToDouble();
  };
  // The key of a row in the mode: a smaller key comes first.
  auto avant = [&](const TypeLigneResultat& AUne, const TypeLigneResultat& AAutre) {
    // Dates and durations go upwards; points, grades and feelings go downwards, which is why those
    // comparisons are turned round. Each branch must stay strict, because the sort requires that a
    // row never precede itself.
    switch (AMode) {
      case 0:
        if (AUne.DateExeQCM != AAutre.DateExeQCM) return AUne.DateExeQCM < AAutre.DateExeQCM;
        return rang(ordreEleves, AUne.NumeroEleve) < rang(ordreEleves, AAutre.NumeroEleve);
      case 1:
        if (AUne.DateExeQCM != AAutre.DateExeQCM) return AUne.DateExeQCM < AAutre.DateExeQCM;
        return rang(ordreClasses, AUne.NumeroClasse) < rang(ordreClasses, AAutre.NumeroClasse);
      case 2:
        return pointsQuestion(AUne) > pointsQuestion(AAutre);
      case 3:
        return AUne.NoteQCM.ToDouble() > AAutre.NoteQCM.ToDouble();
      case 4:
        return AUne.DureeDeReponseMinutes < AAutre.DureeDeReponseMinutes;
      default:
        return AUne.Ressenti > AAutre.Ressenti;
    }
  };
  // Rows that tie keep the order of the previous sort: sorting by grade right after the fill
  // leaves equal grades by date and then by pupil.
  std::stable_sort(FLignes.begin(), FLignes.end(), avant);
  int32_t rangTri = 0;
  // The numbers follow the new row order from 0, so they are rewritten after each sort.
  for (TypeLigneResultat& ligne : FLignes) ligne.ChampTri = rangTri++;
}

}  // namespace calvane
