/*
 * Defines the punishment operations in a single macro list that is expanded several times. One
 * expansion generates the interface, another the overrides of TServicePunitionNonApplicable, and
 * the source file uses the list again for the invocable implementation and the refusing bodies. A
 * class that serves part of the service derives from TServicePunitionNonApplicable and overrides
 * what it supports, while calls to the rest end in an exception. Adding an operation to the list
 * therefore reaches all these places without further edits.
 */
#pragma once

// The punishment service, found in the base's list of service proxies: the punishments given to
// pupils, the grid entry of exclusions from a course, their setters and deletions. The slot
// numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"

namespace calvane {

// Each entry gives the result type, the method name, then one parenthesised (type, name) pair per
// parameter; the parentheses keep a pair together as one macro argument. Many neighbouring
// parameters share the type uint32_t, so a swap compiles silently: ModifierDuree(7, 60) gives
// punishment 7 the duration 60, not the reverse. GererExclusionDeCoursPourLesEleves takes a list
// of pupils yet returns void and has no option, unlike the batch forms that return an IResultat.
// SupprimerToutes takes no list at all, so nothing in the call narrows what it covers.
#define CALVANE_METHODES_IServicePunition(M)                                                       \
  M(void, CreerSurModele, (TypePunition&, APunition), (bool, AAffecterDureeSelonCours),            \
    (uint32_t, ANumeroProfesseur), (TSortie<uint32_t>, ANumeroCree))                               \
  M(void, GererExclusionDeCoursPourLesEleves, (const std::vector<uint32_t>&, ATableauEleves),      \
    (uint32_t, APlaceDebut), (uint32_t, APlaceFinTheorique), (uint32_t, ANumeroMotif),             \
    (uint32_t, ANumeroProfesseur), (bool, APourTouteLExclusion), (bool, APublie))                  \
  M(void, Modifier, (uint32_t, ANumeroPunition), (TypePunition&, APunition))                       \
  M(void, ModifierPublicationWeb, (uint32_t, ANumeroPunition), (bool, APublicationWeb))            \
  M(void, ModifierNature, (uint32_t, ANumeroPunition), (uint32_t, ANumeroNaturePunition))          \
  M(void, ModifierObjetDossier, (uint32_t, ANumeroPunition), (uint32_t, ANumeroObjetDossier),      \
    (uint32_t, ANumeroProfesseur))                                                                 \
  M(void, ModifierLettreType, (uint32_t, ANumeroPunition), (uint32_t, ANumeroLettreType))          \
  M(TRef<IResultat>, ModifierLettreTypeTableau, (const std::vector<uint32_t>&, ATableauPunitions), \
    (uint32_t, ANumeroLettreType), (TypeOptionOperationTableau, AOption))                          \
  M(void, ModifierSMSType, (uint32_t, ANumeroPunition), (uint32_t, ANumeroSMSType))                \
  M(TRef<IResultat>, ModifierSMSTypeTableau, (const std::vector<uint32_t>&, ATableauPunitions),    \
    (uint32_t, ANumeroSMSType), (TypeOptionOperationTableau, AOption))                             \
  M(void, ModifierPlaceDemandee, (uint32_t, ANumeroPunition), (uint32_t, APlace))                  \
  M(void, ModifierDuree, (uint32_t, ANumeroPunition), (uint32_t, ADuree))                          \
  M(void, ModifierPlaceEtDureeExclusion, (uint32_t, ANumeroPunition), (uint32_t, APlace),          \
    (uint32_t, ADuree))                                                                            \
  M(void, ModifierDateDemande, (uint32_t, ANumeroPunition), (TDateTime, ADate))                    \
  M(void, ModifierCommentaireDemande, (uint32_t, ANumeroPunition),                                 \
    (const std::string&, ACommentaire))                                                            \
  M(void, ModifierCirconstance, (uint32_t, ANumeroPunition), (const std::string&, ACirconstance))  \
  M(void, ModifierRetenueMultiple, (uint32_t, ANumeroPunition), (bool, ARetenueMultiple))          \
  M(void, ModifierDemandeurs, (uint32_t, ANumeroPunition), (uint32_t, ANumeroPersonnelDemandeur),  \
    (uint32_t, ANumeroProfesseurDemandeur))                                                        \
  M(void, ModifierEtatLettreEnvoyee, (uint32_t, ANumeroPunition), (bool, ALettreEnvoyee))          \
  M(TRef<IResultat>, ModifierEtatLettreEnvoyeeDuTableau,                                           \
    (const std::vector<uint32_t>&, ATableauPunitions), (bool, ALettreEnvoyee),                     \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierEtatSMSEnvoye, (uint32_t, ANumeroPunition), (bool, ASMSEnvoye))                  \
  M(TRef<IResultat>, ModifierEtatSMSEnvoyeDuTableau,                                               \
    (const std::vector<uint32_t>&, ATableauPunitions), (bool, ASMSEnvoye),                         \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(TRef<IResultat>, DepersonnaliserTableau, (const std::vector<uint32_t>&, ATableauPunitions),    \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, Supprimer, (uint32_t, ANumeroPunition))                                                  \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauPunitions),          \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(TRef<IResultat>, SupprimerToutes, (TypeOptionOperationTableau, AOption))                       \
  M(void, SupprimerToutesLesPunitionsDePlusDUnAn)
// The interface must be generated before TServicePunitionNonApplicable, which derives from it and
// needs the complete type. The method list is passed by name, without arguments, so that the macro
// can apply it to its own per-method macro.
CALVANE_INTERFACE_INVOCABLE(IServicePunition, ::calvane::IInterface,
                            "{69702F09-599E-48DF-A287-33D49B6FBD73}",
                            CALVANE_METHODES_IServicePunition);

// Turns one list entry into the declaration of an override. ModifierNature, for instance, becomes
// a void method with two uint32_t parameters, the punishment number and the nature number. The
// override keyword makes the compiler reject a declaration whose signature differs from the one
// generated in the interface. The macro is needed for this class alone, hence the #undef after it.
#define CALVANE_PP_DECLARER_SURCHARGE_PUNITION(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;

// Every operation refuses with EOperationNonApplicable: the base of a stand-in that serves only
// some of them.
class TServicePunitionNonApplicable : public virtual IServicePunition {
 public:
  // Expands to one override per entry of the list, including the entry without parameters. The
  // matching bodies come from the same list in the source file, so an operation added there is
  // declared and refused without being written by hand. Because the base is virtual, a class that
  // also reaches IServicePunition by another virtual path holds a single copy of it.
  CALVANE_METHODES_IServicePunition(CALVANE_PP_DECLARER_SURCHARGE_PUNITION)
};

#undef CALVANE_PP_DECLARER_SURCHARGE_PUNITION

// Registers the interface's description; called at start-up.
void EnregistrerServicePunition();

}  // namespace calvane
