#pragma once

// The classic form of the checks a deletion of resources asks before it goes: the data the
// resources hold are weighed as in the newer form, their courses by the older rules (a
// candidate held by a course leaves the deletable set at once, a father course stands for its
// children, a class's council courses always go with it). Same parameters and answers as the
// newer form, so a deleting service takes either; nothing here writes to the base.

#include <cstdint>
#include <vector>

#include "schooldata/cours/StatutCours.h"
#include "schooldata/ressources/GenreRessource.h"
#include "storage/verificateurs/UtilitaireMrv_SuppressionRessource.h"

namespace calvane {

class TBaseXi;
class TBaseXiMrv;

// The courses of the candidates of kind AGenre: Bloquants' course kinds hold a candidate,
// Ignores' course kinds are not even listed, StatutsForces always count as deleted with it,
// Complete gathers every reason. Candidates missing or refused by their table are invalid.
TResultatAnalyseSuppression AnalyserCoursDesRessources(TBaseXiMrv& ABase, TypeGenreRessource AGenre,
                                                       const std::vector<uint32_t>& ACandidats,
                                                       const TParametresAnalyseSuppression& AParametres);
// The same for subjects: their courses and those of their teachers' relations in them; a course
// of the default subject always goes with it.
TResultatAnalyseSuppression AnalyserCoursDesMatieres(TBaseXiMrv& ABase,
                                                     const std::vector<uint32_t>& ACandidats,
                                                     const TParametresAnalyseSuppression& AParametres);

TResultatAnalyseSuppression AnalyserSuppressionProfesseursClassique(
    TBaseXiMrv& ABase, const std::vector<uint32_t>& AProfesseurs,
    const TParametresAnalyseSuppression& AParametres);
TResultatAnalyseSuppression AnalyserSuppressionSallesClassique(
    TBaseXiMrv& ABase, const std::vector<uint32_t>& ASalles,
    const TParametresAnalyseSuppression& AParametres);
TResultatAnalyseSuppression AnalyserSuppressionMatieresClassique(
    TBaseXiMrv& ABase, const std::vector<uint32_t>& AMatieres,
    const TParametresAnalyseSuppression& AParametres);
TResultatAnalyseSuppression AnalyserSuppressionGroupesClassique(
    TBaseXiMrv& ABase, const std::vector<uint32_t>& AGroupes,
    const TParametresAnalyseSuppression& AParametres);
TResultatAnalyseSuppression AnalyserSuppressionClassesClassique(
    TBaseXiMrv& ABase, const std::vector<uint32_t>& AClasses,
    const TParametresAnalyseSuppression& AParametres);
TResultatAnalyseSuppression AnalyserSuppressionPartiesDeClasseClassique(
    TBaseXiMrv& ABase, const std::vector<uint32_t>& AParties,
    const TParametresAnalyseSuppression& AParametres);
TResultatAnalyseSuppression AnalyserSuppressionPartitionsClassique(
    TBaseXiMrv& ABase, const std::vector<uint32_t>& APartitions,
    const TParametresAnalyseSuppression& AParametres);

// The deletable ones only, stopping at the first reason, nothing ignored: ACours the course
// kinds that hold (bit 9 the pupils), AStatuts those that always go, ASansDonnees the data
// kinds left aside.
std::vector<uint32_t> GroupesSupprimables(TBaseXiMrv& ABase, const std::vector<uint32_t>& AGroupes,
                                          uint32_t ACours, TypeEnsembleStatut AStatuts,
                                          uint32_t ASansDonnees);
std::vector<uint32_t> PartiesSupprimables(TBaseXiMrv& ABase, const std::vector<uint32_t>& AParties,
                                          uint32_t ACours, TypeEnsembleStatut AStatuts,
                                          uint32_t ASansDonnees);
std::vector<uint32_t> PartitionsSupprimables(TBaseXiMrv& ABase,
                                             const std::vector<uint32_t>& APartitions,
                                             uint32_t ACours, TypeEnsembleStatut AStatuts,
                                             uint32_t ASansDonnees);

// The form a deleting service of this base takes: the newer one unless the base's options ask
// for the classic one.
TAnalyseurSuppression AnalyseurSuppressionDeBase(TBaseXi& ABase, TAnalyseurSuppression ANouveau,
                                                 TAnalyseurSuppression AClassique);

}  // namespace calvane
