// The results of one quiz run of 30 short-answer questions answered by 300 pupils, as the
// results request fills its table (answers read, evaluated against the solutions, scores summed
// exactly, totals counted), beside reading and parsing those 300 answer documents alone.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/MesureLimite.h"
#include "platform/xml/DocumentXml.h"
#include "schooldata/notation/Requetes_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/notation/TableMrv_RelationExecutionQCMRepondant.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "web/notation/TableAffMrv_ResultatsQCM.h"

namespace {

// Seeds a test base with one quiz, one run of it and the compressed answers of each respondent,
// then times a complete fill of the results table against reading the same answers through the
// requests object. The ratio thus shows what evaluation, scores and totals cost on top of the
// reading. One fill before the timing checks the number of rows and of questions, so an empty
// table cannot pass for a fast one.
constexpr uint32_t kQuestionsBanc = 30;
constexpr uint32_t kRepondantsBanc = 300;

// The text is parsed into a document first, because the compressed field is written from a
// document and not from a string.
calvane::TypeXMLCompresse Champ(const std::string& ATexte) {
  calvane::TypeXMLCompresse champ;
  calvane::EcrireDocumentXMLCompresse(champ, calvane::TDocumentXml::Charger(ATexte));
  return champ;
}

struct TBaseResultatsBanc : calvane::essai::TBaseXiMrvEssai {
  TBaseResultatsBanc() {
    std::string solutions = "<solutions>";
    for (uint32_t question = 0; question < kQuestionsBanc; ++question)
      solutions += "<question id=\"" + std::to_string(question) +
                   "\" grade=\"2\" format=\"shortanswer\"><reponse value=\"R" +
                   std::to_string(question) + "\"/></question>";
    solutions += "</solutions>";
    // One counter serves the three tables, so no identifier repeats: the quiz gets 101, the run
    // 102 and the relations 103 to 402.
    uint32_t ident = 100;
    auto& questionnaires = Table<calvane::TXiQCM>();
    calvane::TypeQCM qcm = questionnaires.NouvelArticle();
    qcm.Ident = ++ident;
    qcm.Libelle = "Banc";
    qcm.NombreQuestionsTotal = kQuestionsBanc;
    qcm.Solutions = Champ(solutions);
    // The rows are created from parent to child, since the run stores the quiz's number and each
    // relation stores the run's.
    const uint32_t numeroQCM = questionnaires.TCustomXi::Creer(&qcm);
    auto& executions = Table<calvane::TXiExecutionQCM>();
    calvane::TypeExecutionQCM execution = executions.NouvelArticle();
    execution.Ident = ++ident;
    execution.NumeroQCM = numeroQCM;
    execution.ModeQuestionnaire = calvane::MQZ_NoteDevoir;
    execution.NombreQuestionsSoumises = kQuestionsBanc;
    Execution = executions.TCustomXi::Creer(&execution);
    auto& repondants = Table<calvane::TXiRelationExecutionQCMRepondant>();
    for (uint32_t eleve = 1; eleve <= kRepondantsBanc; ++eleve) {
      std::string reponses = "<reponses>";
      // An answer is wrong when pupil plus question is a multiple of 3: pupil 1 misses questions
      // 2, 5, 8 and so on up to 29. Each pupil therefore has 10 wrong answers out of 30, at places
      // that shift from one pupil to the next.
      for (uint32_t question = 0; question < kQuestionsBanc; ++question)
        reponses += "<question idpresente=\"" + std::to_string(question) + "\" idfichier=\"" +
                    std::to_string(question) + "\" etat=\"1\"><reponse>" +
                    ((eleve + question) % 3 == 0 ? "faux" : "R" + std::to_string(question)) +
                    "</reponse></question>";
      reponses += "</reponses>";
      calvane::TypeRelationExecutionQCMRepondant relation = repondants.NouvelArticle();
      relation.Ident = ++ident;
      relation.NumeroExecutionQCM = Execution;
      relation.NumeroRepondant = eleve;
      relation.DTDemarrage = 46000;
      // The divisor is a double, so the fraction of a day survives: pupil 30 stops 30/1440 of a
      // day, half an hour, after starting.
      relation.DTArret = 46000 + eleve / 1440.0;
      relation.RessentiRepondant = static_cast<int32_t>(eleve % 5);
      relation.Reponses = Champ(reponses);
      Relations.push_back(repondants.TCustomXi::Creer(&relation));
      Eleves.push_back(eleve);
    }
  }

  uint32_t Execution = 0;
  // Filled in the same loop as Relations, so an index designates the same respondent in both.
  std::vector<uint32_t> Eleves;
  std::vector<uint32_t> Relations;
};

void BM_ResultatsQCMContreLectureDesReponses(benchmark::State& AEtat) {
  TBaseResultatsBanc base;
  auto& requetes = base.Requetes<calvane::TRequetesExecutionQCM>();
  // The callback ignores its argument and returns the full list of pupils. It holds base by
  // reference, so base is declared before the table and outlives it.
  calvane::TAffichageResultatsQCM table(*base.FBase, false,
                                        [&base](uint32_t) { return base.Eleves; });
  table.Remplir({base.Execution});
  if (table.Lignes().size() != kRepondantsBanc ||
      table.TotauxParQuestion().size() != kQuestionsBanc) {
    AEtat.SkipWithError("the results table lacks rows or questions");
    return;
  }
  AEtat.counters["repondants"] = kRepondantsBanc;
  AEtat.counters["questions"] = kQuestionsBanc;
  calvane::banc::MesurerContreLimite(
      AEtat,
      [&] {
        // The same table is filled again at each iteration, so the timing includes replacing the
        // previous rows.
        table.Remplir({base.Execution});
        benchmark::DoNotOptimize(table.MoyenneNote());
      },
      [&] {
        // Goes through every relation of the run, the same answers that the fill has to read.
        for (uint32_t relation : base.Relations)
          benchmark::DoNotOptimize(requetes.ReponsesRepondant(relation));
      });
}
BENCHMARK(BM_ResultatsQCMContreLectureDesReponses)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
