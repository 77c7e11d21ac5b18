#pragma once

// The display line a result graph takes for one grading service, built the way the report cards
// build theirs; the graphs then read their results along these lines. Main thread.

#include <cstdint>

#include "web/impression/CvlAffService.h"

namespace calvane {

class TBaseXiMrv;
class TOptionsGrapheResultat;

// What the line is asked for.
enum TypeGenreLigneGraphe : uint8_t {
  lgg_Service = 1,
  lgg_Professeur = 2,
  lgg_Classe = 3,
  lgg_Matiere = 4,
  lgg_Eleve = 5
};

// Adds the service's line to ATable under the current grading context, once; AGenres gathers the
// notation genres of the service's classes. In pupil mode only class services without
// sub-subject count for the results (EstInfo); in teacher mode every service does but for
// sub-subject ones. Service and teacher lines bring the lines they hang from.
void AjouterLigneService(TBaseXiMrv& ABase, const TOptionsGrapheResultat& AOptions,
                         uint32_t AService, TypeGenreLigneGraphe AGenre,
                         TXiAffichageService& ATable, bool AModeEleve,
                         TypeEnsembleGenreNotation& AGenres);

}  // namespace calvane
