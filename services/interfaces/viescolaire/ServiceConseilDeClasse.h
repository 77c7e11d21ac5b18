/*
 * Declares the interface that creates class councils, fills them with classes and people, moves or
 * unplaces them, and deletes them. The method list is the single source for the interface:
 * CALVANE_INTERFACE_INVOCABLE builds the class from it here, and the .cpp passes the same list to
 * the implementing macro. Calls that work on one council take its number; the array forms add an
 * AOption and return an IResultat. Where a call can create or unplace several councils, their
 * numbers come back in a TSortie vector beside that result.
 */
#pragma once

// The class councils of a school base: a council row, the course that stands for it in the
// weekly timetable and the convocations of the people who are no timetable resource. The slot
// numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "schooldata/viescolaire/TableMrv_ConseilDeClasse.h"
#include "storage/tables/viescolaire/Type_FicheConseil.h"

namespace calvane {

// NouveauxParClasseTableau makes one council per class, NouveauAvecClasses one council for them
// all: with classes 4 and 7, the first can return two numbers in AConseilsCrees, the second
// returns one in ANumeroConseilCree. AjouterClasses takes the same settings for an existing
// council. RendreObligatoireEnLAjoutantSiNecessaireProfesseurDansTableau has no
// ADepositionnerConseil flag, yet it too reports AConseilsDepositionnes, so callers must read that
// vector. A // comment cannot go between entries: the backslash joins the lines first, and the
// comment would swallow the rest of the list.
#define CALVANE_METHODES_IServiceConseilDeClasse(M)                                                \
  M(void, CreerSurModele, (TypeConseilDeClasse&, AConseilDeClasse),                                \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, Creer, (uint32_t, ANumeroSession), (uint32_t, ANumeroCours),                             \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(TRef<IResultat>, NouveauxParClasseTableau, (uint32_t, ANumeroSession),                         \
    (const std::vector<uint32_t>&, ATableauClasses),                                               \
    (const std::vector<uint32_t>&, ATableauPeriodesCalendrier),                                    \
    (uint32_t, ANumeroSessionPourPresence), (bool, AAvecTouteLEquipe),                             \
    (bool, AConserverCritereObligatoire), (TSortie<std::vector<uint32_t>>, AConseilsCrees),        \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, NouveauAvecClasses, (uint32_t, ANumeroSession),                                          \
    (const std::vector<uint32_t>&, ATableauClasses),                                               \
    (const std::vector<uint32_t>&, ATableauPeriodesCalendrier),                                    \
    (uint32_t, ANumeroSessionPourPresence), (bool, AAvecTouteLEquipe),                             \
    (bool, AConserverCritereObligatoire), (TSortie<uint32_t>, ANumeroConseilCree))                 \
  M(void, AjouterClasses, (uint32_t, ANumeroConseilDeClasse),                                      \
    (const std::vector<uint32_t>&, ATableauClasses),                                               \
    (const std::vector<uint32_t>&, ATableauPeriodesCalendrier),                                    \
    (uint32_t, ANumeroSessionPourPresence), (bool, AAvecTouteLEquipe),                             \
    (bool, AConserverCritereObligatoire))                                                          \
  M(void, ModifierClotureNotes, (uint32_t, ANumeroConseilDeClasse), (TDateTime, AClotureNotes))    \
  M(void, ModifierCouleurConseil, (uint32_t, ANumeroConseilDeClasse), (TColor, ACouleurConseil))   \
  M(void, TraiterSurModificationPlageDates, (uint32_t, ANumeroConseilDeClasse),                    \
    (TDateTime, ADateDebut), (TDateTime, ADateFin), (int32_t, AOffSetDateDebut),                   \
    (int32_t, AOffSetDateFin))                                                                     \
  M(void, TraiterSurChangementAnneeScolaire, (uint32_t, ANumeroConseilDeClasse),                   \
    (bool, ADepositionner), (uint32_t, APlacesDansSession))                                        \
  M(void, EnleverRessourceDuGenre, (uint32_t, ANumeroConseilDeClasse),                             \
    (uint32_t, ANumeroRessource), (TypeGenreRessource, AGenreRessource))                           \
  M(void, DupliquerDansSession, (uint32_t, ANumeroConseilDeClasse),                                \
    (uint32_t, ANumeroSessionCible), (bool, ADepositionnerConseils), (bool, ADupliquerIndispos),   \
    (TSortie<uint32_t>, ANumeroConseilCree))                                                       \
  M(TRef<IResultat>, SetObligatoireTableauPersonnelsDansTableau,                                   \
    (const std::vector<uint32_t>&, ATableauPersonnels),                                            \
    (const std::vector<uint32_t>&, ATableauConseilsDeClasse), (bool, AObligatoire),                \
    (TypeDiagnosticsConseil, AContraintesAPrendreEnCompte), (bool, ADepositionnerConseil),         \
    (TSortie<std::vector<uint32_t>>, AConseilsDepositionnes),                                      \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(TRef<IResultat>, SetObligatoireTableauProfsDansTableau,                                        \
    (const std::vector<uint32_t>&, ATableauProfesseurs),                                           \
    (const std::vector<uint32_t>&, ATableauConseils), (bool, AObligatoire),                        \
    (TypeDiagnosticsConseil, AContraintesAPrendreEnCompte), (bool, ADepositionnerConseil),         \
    (TSortie<std::vector<uint32_t>>, AConseilsDepositionnes),                                      \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(TRef<IResultat>, RendreObligatoireEnLAjoutantSiNecessaireProfesseurDansTableau,                \
    (const std::vector<uint32_t>&, ATableauConseilsDeClasse), (uint32_t, ANumeroProfesseur),       \
    (bool, AAjouterRessourceDansConseil), (TypeDiagnosticsConseil, AContraintesAPrendreEnCompte),  \
    (TSortie<std::vector<uint32_t>>, AConseilsDepositionnes),                                      \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(TRef<IResultat>, TraiterTableauSurModificationPlageDates,                                      \
    (const std::vector<uint32_t>&, ATableauConseilsDeClasse), (TDateTime, ADateDebut),             \
    (TDateTime, ADateFin), (int32_t, AOffSetDateDebut), (int32_t, AOffSetDateFin),                 \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(TRef<IResultat>, TraiterTableauSurChangementAnneeScolaire,                                     \
    (const std::vector<uint32_t>&, ATableauConseilsDeClasse), (bool, ADepositionner),              \
    (uint32_t, APlacesDansSession), (TypeOptionOperationTableau, AOption))                         \
  M(void, EnleverProfesseur, (uint32_t, ANumeroProfesseur), (uint32_t, ANumeroSession))            \
  M(void, Supprimer, (uint32_t, ANumeroConseilDeClasse))                                           \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauConseilsDeClasse),   \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(TRef<IResultat>, SupprimerTous, (TypeOptionOperationTableau, AOption))                         \
  M(TRef<IResultat>, EnleverProfesseurDesConseilsDeLaClasseAVenir, (uint32_t, ANumeroProfesseur),  \
    (uint32_t, ANumeroClasse), (TypeOptionOperationTableau, AOption))                              \
  M(void, DepositionnerSession, (uint32_t, ANumeroSession))                                        \
  M(void, SupprimerMaintiensDeCoursSousConseil, (uint32_t, ANumeroConseil))                        \
  M(void, SupprimerMaintiensDeCoursSousConseilPourRessource, (uint32_t, ANumeroConseil),           \
    (uint32_t, ANumeroRessource), (TypeGenreRessource, AGenreRessource))                           \
  M(void, CreerConseilMinimal, (uint32_t, ANumeroSession), (uint32_t, ANumeroClasse),              \
    (uint32_t, ADuree), (TSortie<uint32_t>, ANumeroCree))                                          \
  M(void, AjouterRessourceEx, (uint32_t, ANumeroConseil),                                          \
    (TypeGenreRessourceEx, AGenreRessourceEx), (uint32_t, ANumeroRessource), (bool, AObligatoire)) \
  M(void, AjouterPresident, (uint32_t, ANumeroConseil), (uint32_t, ANumeroPersonnel))
// Argument order differs between neighbouring methods, so check it at each call.
// EnleverRessourceDuGenre takes the resource number and then a TypeGenreRessource, while
// AjouterRessourceEx takes a TypeGenreRessourceEx first and the number after it.
// CreerConseilMinimal takes session, class and duration as three uint32_t, and a mix-up there
// compiles. The same holds for adjacent flags such as AAvecTouteLEquipe and
// AConserverCritereObligatoire. Reordering parameters in the list to even this out would change
// the signature for callers and implementers alike, and swapped arguments of the same type would
// still build.
CALVANE_INTERFACE_INVOCABLE(IServiceConseilDeClasse, ::calvane::IInterface,
                            "{450E046B-6AD4-4F70-B70A-7A02B95CAEF3}",
                            CALVANE_METHODES_IServiceConseilDeClasse);

// Registers the interface's description; called at start-up.
void EnregistrerServiceConseilDeClasse();

}  // namespace calvane
