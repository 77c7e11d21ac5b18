#pragma once

// Before a service deletes teachers, classes, parts, partitions, groups,
// subjects or rooms, it asks which of them may go and what goes or changes
// with them. Nothing here writes to the base.

#include <array>
#include <cstdint>
#include <vector>

#include "schooldata/cours/StatutCours.h"
#include "schooldata/professeurs/ServiceMrv_Professeur.h"

namespace calvane {

class TBaseXi;
class TBaseXiMrv;

// The kinds of data a deletion can meet; a mask holds bit k for kind k.
enum TypeDonneeSuppressionRessource : uint8_t {
  DSR_Notes,
  DSR_Evaluations,
  DSR_AppreciationsRang0,
  DSR_AutresAppreciations,
  DSR_AppreciationsAnnuelles,
  DSR_Historiques,
  DSR_EvaluationsHistoriques,
  DSR_Exercices,
  DSR_PartitionsSysteme,
  DSR_Eleves,
  DSR_CoursNormauxGardes,
  DSR_CoursNormauxSupprimes,
  DSR_CoursRemplacementGardes,
  DSR_CoursRemplacementSupprimes,
  DSR_CoursHistoriquesGardes,
  DSR_CoursHistoriquesSupprimes,
  DSR_ConseilsGardes,
  DSR_ConseilsSupprimes,
};
inline constexpr int32_t kNombreDonneesSuppression = 18;
inline constexpr uint32_t kToutesDonneesSuppression = (1u << kNombreDonneesSuppression) - 1;

constexpr uint32_t MasqueDonnee(TypeDonneeSuppressionRessource ADonnee) { return 1u << ADonnee; }

// The ignored masks the deleting services pass.
inline constexpr uint32_t kIgnoresSuppressionStandard = 0x15400;
inline constexpr uint32_t kIgnoresSuppressionGroupes = 0x35400;
inline constexpr uint32_t kIgnoresSuppressionMatieres = 0x30000;

struct TParametresAnalyseSuppression {
  // Neither collected nor blocking.
  uint32_t Ignores = 0;
  // A resource holding data of such a kind may not go.
  uint32_t Bloquants = 0;
  // A course of such a status goes with the resources, whatever else it holds.
  TypeEnsembleStatut StatutsForces;
  // False: a resource's analysis stops at its first blocking datum.
  bool Complete = false;
};

struct TResultatAnalyseSuppression {
  std::vector<uint32_t> Supprimables;
  // One sorted list of row numbers per kind.
  std::array<std::vector<uint32_t>, kNombreDonneesSuppression> Donnees;
  std::vector<uint32_t> Invalides;
  // Teachers only: the normal courses that would keep fewer than two teachers.
  std::vector<uint32_t> CoursAvecMoinsDeDeuxProfesseurs;
};

// The blocking mask a service builds from what its caller agrees to lose:
// kinds 0 to 8, less those the forced kinds cover.
uint32_t MasqueDonneesBloquantes(TypesForcageDonneesBloquantesSR AForcages);

TResultatAnalyseSuppression AnalyserSuppressionProfesseurs(
    TBaseXiMrv& ABase, const std::vector<uint32_t>& AProfesseurs,
    const TParametresAnalyseSuppression& AParametres);
TResultatAnalyseSuppression AnalyserSuppressionClasses(
    TBaseXiMrv& ABase, const std::vector<uint32_t>& AClasses,
    const TParametresAnalyseSuppression& AParametres);
TResultatAnalyseSuppression AnalyserSuppressionPartiesDeClasse(
    TBaseXiMrv& ABase, const std::vector<uint32_t>& AParties,
    const TParametresAnalyseSuppression& AParametres);
TResultatAnalyseSuppression AnalyserSuppressionPartitions(
    TBaseXiMrv& ABase, const std::vector<uint32_t>& APartitions,
    const TParametresAnalyseSuppression& AParametres);
TResultatAnalyseSuppression AnalyserSuppressionGroupes(
    TBaseXiMrv& ABase, const std::vector<uint32_t>& AGroupes,
    const TParametresAnalyseSuppression& AParametres);
// Without the course analysis (kinds 10 to 15 always ignored).
TResultatAnalyseSuppression AnalyserSuppressionGroupesSansCours(
    TBaseXiMrv& ABase, const std::vector<uint32_t>& AGroupes,
    const TParametresAnalyseSuppression& AParametres);
TResultatAnalyseSuppression AnalyserSuppressionMatieres(
    TBaseXiMrv& ABase, const std::vector<uint32_t>& AMatieres,
    const TParametresAnalyseSuppression& AParametres);
TResultatAnalyseSuppression AnalyserSuppressionSalles(
    TBaseXiMrv& ABase, const std::vector<uint32_t>& ASalles,
    const TParametresAnalyseSuppression& AParametres);

// The kinds of AConsideres both collected and blocking, no forced status,
// stopping at the first blocking datum; only the deletable resources.
std::vector<uint32_t> AnalyserSuppressionPartiesSelonDonnees(
    TBaseXiMrv& ABase, const std::vector<uint32_t>& AParties, uint32_t AConsideres);
std::vector<uint32_t> AnalyserSuppressionPartitionsSelonDonnees(
    TBaseXiMrv& ABase, const std::vector<uint32_t>& APartitions, uint32_t AConsideres);
std::vector<uint32_t> AnalyserSuppressionGroupesSelonDonnees(
    TBaseXiMrv& ABase, const std::vector<uint32_t>& AGroupes, uint32_t AConsideres);

using TAnalyseurSuppression = TResultatAnalyseSuppression (*)(TBaseXiMrv&,
                                                              const std::vector<uint32_t>&,
                                                              const TParametresAnalyseSuppression&);

// What a deleting service asks of one resource: AAnalyseur (one of the operations above) with
// the service's ignored kinds, the blocking kinds its caller does not agree to lose and the
// statuses it forces, stopping at the first blocking datum. A base that is no school base is
// refused ("Base scolaire attendue"): nothing could tell what the deletion takes.
TResultatAnalyseSuppression AnalyserSuppressionPourService(
    TBaseXi& ABase, TAnalyseurSuppression AAnalyseur, uint32_t ARessource, uint32_t AIgnores,
    TypesForcageDonneesBloquantesSR AForcages, TypeEnsembleStatut AStatutsForces);
bool EstSupprimable(const TResultatAnalyseSuppression& AAnalyse, uint32_t ARessource);

}  // namespace calvane
