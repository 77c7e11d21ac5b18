#pragma once

// The rules that a class or a class part meets when it joins a group, shared by the services
// that change a group's composition. Plain routines over the school base, run inside the
// caller's transaction; they raise the composition refusals and reach the other services
// through the base. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/valeurs/DateEffet.h"

namespace calvane {

class TBaseXiMrv;

// Makes the component AComposante of genre AGenre join the group, after the refusals of a
// composition (wrong genre, already there, linked to a component, GAEV mismatch, no such
// group); with ASansLien only the checks and the courses' adaptation run. ARessourcesLiees
// (may be null) receives the resources linked to the component. Answers the group.
uint32_t TraiterAjoutComposante(TBaseXiMrv& ABase, const TypeDateEffet& ADateEffetAjout,
                                const TypeDateEffet& ADateEffetLiens,
                                std::vector<TypeGenreRessourceEtNumero>* ARessourcesLiees,
                                bool ASansAdaptationCours, bool AMiseAJourServices,
                                bool AAutoriserSuppressionSubstituts, bool ASansLien,
                                bool AParSemaines, TypeGenreRessource AGenre, uint32_t AComposante,
                                uint32_t AGroupe);

// Whether the component may join the group by their GAEV status: always into an empty group;
// otherwise with the same status, and a GAEV group takes no second part of one class.
bool ComposanteCompatibleGAEV(TBaseXiMrv& ABase, uint32_t AGroupe, TypeGenreRessource AGenre,
                              uint32_t AComposante);

// A partition name of the class made from AVoulu: AVoulu itself when no partition of the class
// holds it, otherwise numbered with ACompteur advanced until free (ACompteur stays advanced).
std::string NomDePartitionLibre(TBaseXiMrv& ABase, uint32_t AClasse, const std::string& AVoulu,
                                uint32_t& ACompteur);
// The same for a class part, from ACompteurInitial, against every part of the class.
std::string NomDePartieDeClasseLibre(TBaseXiMrv& ABase, uint32_t AClasse, const std::string& AVoulu,
                                     uint32_t ACompteurInitial);

// The group's courses take the component over the date range: its normal courses through the
// course service, its historical courses with room made for it, its substitutes through the
// substitute service; then, outside the range, its week-bound courses lose the group.
void AdapterCoursPourAjoutComposante(TBaseXiMrv& ABase, uint32_t AGroupe, TypeGenreRessource AGenre,
                                     uint32_t AComposante, bool AAutoriserSuppressionSubstituts,
                                     bool ASansLien, const TypeDateEffet& ADateEffet);
// Week mode (class parts placed in a group): the component's relations written beside the
// group's in its courses, then each of the component's courses probed for courses in its way.
void AjouterComposanteAuxCoursParSemaines(TBaseXiMrv& ABase, TypeGenreRessource AGenre,
                                          uint32_t AComposante,
                                          bool AAutoriserSuppressionSubstituts, uint32_t AGroupe);
void AjouterComposanteAuxCoursDuGroupe(TBaseXiMrv& ABase, const TypeDateEffet& ADateEffet,
                                       TypeGenreRessource AGenre, uint32_t AComposante,
                                       uint32_t AGroupe, bool AAutoriserSuppressionSubstituts,
                                       bool ASansLien);

// When a component leaves a group whose pupils keep grades from before: the group takes dated
// names (ADate, "dd/mm/yyyy") and keeps its past; a new group made on its row takes its names,
// with its components when asked, and its timetable correspondences (with its grading services
// and evaluations when AAvecNotes). Answers the new group, 0 for a missing one.
uint32_t DupliquerGroupe(TBaseXiMrv& ABase, uint32_t AGroupe, bool AAvecComposantes,
                         bool AAvecNotes, TDateTime ADate);
// The group's two names dated by ADate and made free among the groups' names.
void NomsDuGroupeArchive(TBaseXiMrv& ABase, uint32_t AGroupe, TDateTime ADate,
                         std::string& ANomCALVANE, std::string& ANomZAV);
// With AVerifier, whether a pupil graded or evaluated in the group would leave it on that date
// with the parts or classes removed: a pupil of a removed part and of no other part component,
// or of none of the removed parts but of a removed class.
bool ElevesNotesHorsComposantes(TBaseXiMrv& ABase, uint32_t AGroupe, bool AVerifier,
                                const std::vector<uint32_t>& APartiesRetirees,
                                const std::vector<uint32_t>& AClassesRetirees);

// Historical courses: split on the weeks (the given course keeps them, the answer is the
// course split off); a group put on or replaced on those weeks; a resource taken off them, the
// groups holding it too, the course's weeks deleted when nothing is left on them.
uint32_t FractionnerCoursHistorique(TBaseXiMrv& ABase, uint32_t ACours,
                                    const TypeDomaine& ASemaines);
uint32_t ChangerGroupeCoursHistorique(TBaseXiMrv& ABase, uint32_t ACours,
                                      const TypeDomaine& ASemaines, uint32_t AGroupeAjoute,
                                      uint32_t AGroupeRemplace);
uint32_t RetirerRessourceCoursHistorique(TBaseXiMrv& ABase, uint32_t ACours,
                                         const TypeDomaine& ASemaines, uint32_t ARessource,
                                         TypeGenreRessource AGenre);
// A class or a class part put on a historical course over the weeks, room made for it at the
// course's place (substitutes in the way going only when allowed), the course then cancelled
// where one of its resources is away. 0 when the course has it on some of the weeks already.
uint32_t AjouterRessourceCoursHistorique(TBaseXiMrv& ABase, uint32_t ACours,
                                         const TypeDomaine& ASemaines,
                                         bool AAutoriserSuppressionSubstituts, uint32_t ARessource,
                                         TypeGenreRessource AGenre);

// A placed course cancelled for absence on the weeks one of its resources is away at its
// place, each absence on its own weeks; nothing for an unplaced course.
void AnnulerCoursPourAbsences(TBaseXiMrv& ABase, uint32_t ACours);
// The weeks of the course's own weeks on which one of its resources is away at its place.
TypeDomaine SemainesAbsencesDuCours(TBaseXiMrv& ABase, uint32_t ACours);

}  // namespace calvane
