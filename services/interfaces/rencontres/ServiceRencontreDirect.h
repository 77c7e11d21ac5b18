/*
 * Describes the meeting service once, as a macro list of signatures, and expands that list into an
 * invocable interface. Records go by number: the creating calls hand back ANumeroCree, and calls
 * on one meeting take such a number as ANumeroRencontre. Calls whose names end in Tableau take
 * many numbers and an option, and return an IResultat. Another group takes a session number and
 * works on that session for one pupil, one class or the whole of it. The option set declared here
 * also serves the in-process IServiceRencontre, which includes this header.
 */
#pragma once

// The record-level service of parent-teacher meetings: creating, deleting, placing and making
// room, wishes, locks and durations, and keeping a session's meetings in line with its
// classes, pupils and guardians. The slot numbers travel on the wire.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "foundation/collections/Ensemble.h"
#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/rencontres/TableMrv_Rencontre.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "storage/tables/rencontres/GuidsServicesRencontres.h"

namespace calvane {

// A locked meeting may be unplaced; a locked meeting may be moved.
enum TypeOptionPoseRencontre : uint8_t { cRencontreDeposerVerrous, cRencontreDeplacerVerrous };
// Reflection sees only the enumerators named here, so one added to the enum has to be added to
// this line as well. Without initialisers cRencontreDeposerVerrous is 0 and
// cRencontreDeplacerVerrous is 1; a new enumerator put first would renumber both. The macro has to
// stay in the enum's own namespace, because Boost.Describe finds the description by
// argument-dependent lookup.
BOOST_DESCRIBE_ENUM(TypeOptionPoseRencontre, cRencontreDeposerVerrous, cRencontreDeplacerVerrous)
using TypeOptionsPoseRencontre = TEnsemble<TypeOptionPoseRencontre>;

// A slot comes from an entry's place in the list. Placer is ninth; an entry inserted above it
// would make it tenth while callers still send the old number, so additions belong at the end.
// Type and name sit in parentheses so that their comma does not split M's arguments. Neighbours
// often share a type, such as APlace and ADuree or the two lists of ModifierMatieresUtilisateur,
// so a swapped pair still compiles. The EtValidation calls take a wish but no flag, and their
// Tableau forms also need the session number; ModifierValidationVoeuEleve and
// ModifierValidationVoeuProf take the flag alone.
#define CALVANE_METHODES_IServiceRencontreDirect(M)                                              \
  M(void, CreerSurModele, (TypeRencontre&, ARencontre), (TSortie<uint32_t>, ANumeroCree))        \
  M(void, Creer, (uint32_t, ANumeroSessionRencontre), (uint32_t, ANumeroEleve),                  \
    (uint32_t, ANumeroProfesseur), (TSortie<uint32_t>, ANumeroCree))                             \
  M(void, Dupliquer, (uint32_t, ANumeroRencontreSrc), (TSortie<uint32_t>, ANumeroCree))          \
  M(void, ModifierMatiere, (uint32_t, ANumeroRencontre), (uint32_t, ANumeroMatiere))             \
  M(TRef<IResultat>, ModifierMatiereTableau, (const std::vector<uint32_t>&, ATableauRencontres), \
    (uint32_t, ANumeroMatiere), (TypeOptionOperationTableau, AOption))                           \
  M(void, Verrouiller, (const std::vector<uint32_t>&, ARencontres))                              \
  M(void, Deverrouiller, (const std::vector<uint32_t>&, ARencontres))                            \
  M(void, ModifierDurees, (const std::vector<uint32_t>&, ARencontres), (uint32_t, ADuree),       \
    (TSortie<std::vector<uint32_t>>, ARefusees))                                                 \
  M(bool, Placer, (uint32_t, ANumeroRencontre), (TypeEtatCours, AEtat), (uint32_t, APlace),      \
    (uint32_t, ADuree), (const TypeOptionsPoseRencontre&, AOptions))                             \
  M(bool, FairePlace, (uint32_t, ANumeroRencontre), (uint32_t, APlace), (uint32_t, ADuree),      \
    (bool, AForcerVerrous))                                                                      \
  M(void, ModifierVoeuEleveEtValidation, (uint32_t, ANumeroRencontre),                           \
    (TypeVoeuRencontre, AVoeuEleve))                                                             \
  M(void, ModifierVoeuEleve, (uint32_t, ANumeroRencontre), (TypeVoeuRencontre, AVoeuEleve))      \
  M(TRef<IResultat>, ModifierVoeuEleveEtValidationTableau,                                       \
    (const std::vector<uint32_t>&, ATableauRencontres), (TypeVoeuRencontre, AVoeuEleve),         \
    (uint32_t, ANumeroSessionRencontre), (TypeOptionOperationTableau, AOption))                  \
  M(void, ModifierVoeuProfesseurEtValidation, (uint32_t, ANumeroRencontre),                      \
    (TypeVoeuRencontre, AVoeuProfesseur))                                                        \
  M(void, ModifierVoeuProfesseur, (uint32_t, ANumeroRencontre),                                  \
    (TypeVoeuRencontre, AVoeuProfesseur))                                                        \
  M(TRef<IResultat>, ModifierVoeuProfesseurEtValidationTableau,                                  \
    (const std::vector<uint32_t>&, ATableauRencontres), (TypeVoeuRencontre, AVoeuProfesseur),    \
    (uint32_t, ANumeroSessionRencontre), (TypeOptionOperationTableau, AOption))                  \
  M(void, ModifierValidationVoeuEleve, (uint32_t, ANumeroRencontre), (bool, AEstDefinitif))      \
  M(TRef<IResultat>, ModifierValidationVoeuEleveTableau,                                         \
    (const std::vector<uint32_t>&, ATableauRencontres), (bool, AEstDefinitif),                   \
    (TypeOptionOperationTableau, AOption))                                                       \
  M(void, ModifierValidationVoeuProf, (uint32_t, ANumeroRencontre), (bool, AEstDefinitif))       \
  M(TRef<IResultat>, ModifierValidationVoeuProfTableau,                                          \
    (const std::vector<uint32_t>&, ATableauRencontres), (bool, AEstDefinitif),                   \
    (TypeOptionOperationTableau, AOption))                                                       \
  M(void, ModifierEstIndispensable, (uint32_t, ANumeroRencontre), (bool, AEstIndispensable))     \
  M(void, ModifierCreationManuelle, (uint32_t, ANumeroRencontre), (bool, ACreationManuelle))     \
  M(void, ModifierMatiereUtilisateur, (uint32_t, ANumeroRencontre),                              \
    (uint32_t, ANumeroMatiereUtilisateur))                                                       \
  M(TRef<IResultat>, ModifierMatiereUtilisateurTableau,                                          \
    (const std::vector<uint32_t>&, ATableauRencontres), (uint32_t, ANumeroMatiereUtilisateur),   \
    (TypeOptionOperationTableau, AOption))                                                       \
  M(void, ModifierMatieresUtilisateur, (uint32_t, ANumeroRencontre),                             \
    (const std::vector<uint32_t>&, AMatieresUtilisateurs),                                       \
    (const std::vector<uint32_t>&, AMatieresUtilisateursAConserver))                             \
  M(TRef<IResultat>, ModifierMatieresUtilisateurTableau,                                         \
    (const std::vector<uint32_t>&, ATableauRencontres),                                          \
    (const std::vector<uint32_t>&, AMatieresUtilisateur),                                        \
    (const std::vector<uint32_t>&, AMatieresUtilisateursAConserver),                             \
    (TypeOptionOperationTableau, AOption))                                                       \
  M(void, RemplacerResponsableAVenirDEleve, (uint32_t, ANumeroEleve),                            \
    (uint32_t, ANumeroAncienResponsable), (uint32_t, ANumeroNouveauResponsable))                 \
  M(void, MAJDElevePourSession, (uint32_t, ANumeroEleve), (uint32_t, ANumeroSession),            \
    (uint32_t, AChoixResponsable))                                                               \
  M(void, ActualiserDeClassePourSession, (uint32_t, ANumeroClasse), (uint32_t, ANumeroSession))  \
  M(void, SeparerResponsablesDElevePourSession, (uint32_t, ANumeroEleve),                        \
    (uint32_t, ANumeroSession))                                                                  \
  M(void, ReunirResponsablesDElevePourSession, (uint32_t, ANumeroEleve),                         \
    (uint32_t, ANumeroSession))                                                                  \
  M(void, ActualiserDeSession, (uint32_t, ANumeroSession))                                       \
  M(void, DepositionnerHorsSession, (uint32_t, ANumeroSession))                                  \
  M(void, DepositionnerSession, (uint32_t, ANumeroSession))                                      \
  M(void, RecalerPlaceApresModifDebutSession, (uint32_t, ANumeroSession), (uint32_t, ADebut))    \
  M(void, Supprimer, (uint32_t, ANumeroRencontre))                                               \
  M(void, SupprimerOuDetacherResponsable, (uint32_t, ANumeroRencontre),                          \
    (uint32_t, ANumeroResponsable))                                                              \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauRencontres),       \
    (TypeOptionOperationTableau, AOption))                                                       \
  M(TRef<IResultat>, SupprimerOuDetacherResponsableTableau,                                      \
    (const std::vector<uint32_t>&, ATableauRencontre), (uint32_t, ANumeroResponsable),           \
    (TypeOptionOperationTableau, AOption))
// The list is passed by name, without parentheses, so it is expanded only when the interface macro
// applies it; it must stay defined for the .cpp, which passes it again. The five methods from
// Verrouiller to FairePlace have counterparts with the same parameters in IServiceRencontre, to be
// checked when a signature changes. ModifierDurees reports the meetings it refused in ARefusees,
// while Placer and FairePlace answer with a bool. The session service's setters leave meetings
// alone, so moving them after a change of start is a separate call,
// RecalerPlaceApresModifDebutSession.
CALVANE_INTERFACE_INVOCABLE(IServiceRencontreDirect, ::calvane::IInterface,
                            kGuidIServiceRencontreDirect, CALVANE_METHODES_IServiceRencontreDirect);

// Registers the interface's description; called at start-up.
void EnregistrerServiceRencontreDirect();

}  // namespace calvane
