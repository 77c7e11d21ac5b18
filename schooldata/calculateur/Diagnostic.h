/*
 * Names the reasons the engine can attach to a place, defines the set type over them and declares
 * the conversion of a few of them to and from an integer. The integer does not use the
 * enumerators' numeric values: the bit positions come from a separate table in the implementation.
 * The two conversions are inverses for sets made of the carried diagnostics alone; for any other
 * set, a round trip returns just its carried part.
 */
#pragma once

#include <cstdint>

#include "foundation/collections/Ensemble.h"

namespace calvane {

// Why the timetable engine finds a place impossible or costly.
enum TypeDiagnostic : uint8_t {
  // Also the lower bound of TypeDiagnostics, so it has to stay first.
  DiagAucun,
  DiagVoeuCours,
  DiagVoeuRessource,
  DiagRepartitionQuinzaine,
  DiagMaximumHoraireRessourceJourneeAB,
  DiagMaximumHoraireRessourceMatinAB,
  DiagMaximumHoraireRessourceSoirAB,
  DiagMaximumHoraireRessourceMatinOuSoirAB,
  DiagMaximumHoraireRessourceJourneeQ,
  DiagMaximumHoraireRessourceMatinQ,
  DiagMaximumHoraireRessourceSoirQ,
  DiagMaximumHoraireRessourceMatinOuSoirQ,
  DiagPlageHoraireGarantie,
  DiagDemiJourneeTravaillee,
  DiagSuccessionMatiere,
  DiagMatieresIncompatiblesJournee,
  DiagMatieresIncompatiblesMatin,
  DiagMatieresIncompatiblesSoir,
  DiagMatieresIncompatiblesMatinOuSoir,
  DiagMatieresIncompatiblesDeuxJours,
  DiagRecreation,
  DiagMaximumHoraireMatiereJourneeAB,
  DiagMaximumHoraireMatiereMatinAB,
  DiagMaximumHoraireMatiereSoirAB,
  DiagMaximumHoraireMatiereMatinOuSoirAB,
  DiagMaximumHoraireMatiereJourneeQ,
  DiagMaximumHoraireMatiereMatinQ,
  DiagMaximumHoraireMatiereSoirQ,
  DiagMaximumHoraireMatiereMatinOuSoirQ,
  DiagIndisponibiliteSoupleClasse,
  DiagIndisponibiliteSoupleProf,
  DiagIndisponibiliteSoupleSalle,
  DiagIndisponibiliteSoupleCours,
  DiagPoidsPedagogiquesJournee,
  DiagPoidsPedagogiquesMatin,
  DiagPoidsPedagogiquesSoir,
  DiagPoidsPedagogiquesMatinOuSoir,
  DiagSitesIncompatiblesHeureTransition,
  DiagSitesIncompatiblesDureeTrajet,
  DiagSitesIncompatiblesNbTransitionsJour,
  DiagDemiPensionPasDeService,
  DiagDemiPensionMaximaDepasses,
  DiagIndisponibiliteCours,
  DiagChoixSemaineCours,
  DiagIndisponibiliteDureRessource,
  DiagPicOccupation,
  DiagOccupeCoursPrioritaire,
  DiagOccupe,
  DiagOrdreHebdo,
  DiagOccupeVerrouilleDure,
  DiagProblemeSurSalle,
  DiagPeriodeCloturee,
  DiagIndisponibiliteEtablissement,
  DiagHorsGrille,
  DiagJoursEcourtesGarantis,
  DiagAbsenceRessource,
  DiagRemplacementHorsTrou,
  DiagRemplacementHorsJourneePresence,
  DiagRemplacementHorsDemiJourneePresence,
  DiagRemplacementHorsPriorite1,
  DiagRemplacementHorsPriorite2,
  DiagJourFerie,
  DiagPresenceConseil,
  DiagEnchainementImposeJournee,
  DiagEnchainementImposeDemiJournee,
  DiagChangementSemaineGAEV,
  DiagSitesIncompatiblesNbTransitionsHebdo,
  DiagRemplacementHorsMemeSitePresence,
  DiagConseilOccupeOO,
  DiagConseilOccupeOOVerrou,
  DiagConseilOccupeOF,
  DiagConseilOccupeFO,
  // Upper bound of TypeDiagnostics: an enumerator added after this one needs that bound moved too.
  DiagConseilOccupeFF
};

using TypeDiagnostics = TEnsemble<TypeDiagnostic, DiagAucun, DiagConseilOccupeFF>;

// The soft unavailabilities and the break, the only diagnostics that a base
// may tell the engine not to apply, carried as the five low bits of a 64-bit
// integer; any other diagnostic or bit is dropped.
struct TMethodesDiagnosticsANePasAppliquer {
  // For example, DiagIndisponibiliteSoupleProf (bit 1) with DiagRecreation (bit 4) gives 2 + 16 =
  // 18; adding DiagOccupe to the set still gives 18.
  static int64_t EnsembleEnInt64(const TypeDiagnostics& AEnsemble);
  // Reading 18 gives those two diagnostics back, while 32 sets a bit past the five and gives an
  // empty set.
  static TypeDiagnostics Int64EnEnsemble(int64_t AValeur);
};

}  // namespace calvane
