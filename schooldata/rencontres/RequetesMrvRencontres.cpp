/*
 * Describes how the meeting queries object is built. A single step takes its tables and two other
 * query objects from the factory, then creates TRequetesRencontres with them. The step sits in a
 * constant array that callers receive as a span.
 */
#include "schooldata/absences/Requetes_AbsenceRessource.h"
#include "schooldata/calendrier/TableMrv_PeriodeCalendrier.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/rencontres/Requetes_Rencontres.h"
#include "schooldata/rencontres/TableMrv_RelationClasseSessionRencontre.h"
#include "schooldata/rencontres/TableMrv_RelationRencontreResponsable.h"
#include "schooldata/rencontres/TableMrv_Rencontre.h"
#include "schooldata/rencontres/TableMrv_SessionRencontre.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "schooldata/tables/DomainesRequetesMrv.h"
#include "schooldata/tables/FabriqueRequetesMrv.h"

namespace calvane {

namespace {

struct TEtapesRequetesMrvRencontres {
  static void Rencontres(TFabriqueRequetesMrv& AFabrique) {
    auto& periodesCalendrier = AFabrique.Table<TXiPeriodeCalendrier>();
    // Faite asks for a query object, not a table. The constructor below takes both by reference,
    // so they have to be there before this step runs.
    auto& eleves = AFabrique.Faite<TRequetesEleve>();
    auto& requetesAbsencesRessources = AFabrique.Faite<TRequetesAbsenceRessource>();
    AFabrique.Creer<TRequetesRencontres>(
        AFabrique.Table<TXiRelationEleveResponsable>(), requetesAbsencesRessources, eleves,
        AFabrique.Table<TXiRencontre>(), periodesCalendrier,
        AFabrique.Table<TXiRelationRencontreResponsable>(), AFabrique.Table<TXiSessionRencontre>(),
        AFabrique.Table<TXiRelationClasseSessionRencontre>());
  }
};

// Only the function's address is stored: nothing is built until a caller runs the step with a
// factory.
constexpr TEtapeRequetesMrv kEtapesRequetesMrvRencontres[] = {
    {TPhaseRequetesMrv::Requetes, 610, &TEtapesRequetesMrvRencontres::Rencontres},
};

}  // namespace

std::span<const TEtapeRequetesMrv> EtapesRequetesMrvRencontres() {
  // The span owns nothing, but the array has static storage, so the view stays valid after the
  // return.
  return kEtapesRequetesMrvRencontres;
}

}  // namespace calvane
