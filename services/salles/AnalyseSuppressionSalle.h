#pragma once

// What the deletion of a room must clear first: the blocking kinds its caller has it check,
// the courses it deletes or strips and the council sessions it takes. A room holds none of the
// data that blocks a deletion (grades, appraisals, assessments, history, exercises, system
// partitions), so it is always deletable and the course lists stay empty: the withdrawal then
// takes the room out of every course on all weeks.

#include <cstdint>
#include <vector>

#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/professeurs/ServiceMrv_Professeur.h"

namespace calvane {

class TBaseXi;

struct TAnalyseSuppressionSalle {
  std::vector<uint32_t> SallesSupprimables;
  std::vector<uint32_t> CoursASupprimer;
  std::vector<uint32_t> SubstitutsAReduire;
  std::vector<uint32_t> HistoriquesASupprimer;
  std::vector<uint32_t> SessionsConseilASupprimer;
};

// The nine blocking kinds (0..8) to check, less those the caller allows to be lost: grades
// take kind 0, appraisals 2 to 4, assessments 1, history 5, history assessments 6, exercises
// 7 and system partitions 8.
uint16_t DonneesBloquantesAControler(TypesForcageDonneesBloquantesSR AForcages);

TAnalyseSuppressionSalle AnalyserSuppressionSalle(TBaseXi& ABase, uint32_t ASalle,
                                                  uint16_t ADonneesAControler,
                                                  TypeEnsembleStatut AStatutsSupprimables);

}  // namespace calvane
