#pragma once

// The service of the lateness motives, found in the base's list of service proxies. The slot
// numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/invocation/TypeParametre.h"
#include "schooldata/absences/TableMrv_MotifRetard.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// The order differs from that of the pupil-absence motives, so slots cannot be carried over from
// one service to the other: ModifierDispense is the eleventh entry here and the twelfth there.
// Append new operations after ForcerModifier to leave the existing slots in place. In
// ModifierLettreType and ModifierSMSType both parameters are uint32_t, motive first, and the
// compiler will not notice a swap.
#define CALVANE_METHODES_IServiceMotifRetard(M)                                                   \
  M(void, CreerSurModele, (TypeMotifRetard&, AMotifRetard), (TSortie<uint32_t>, ANumeroCree))     \
  M(void, Creer, (const std::string&, ALibelle), (TSortie<uint32_t>, ANumeroCree))                \
  M(void, Modifier, (uint32_t, ANumeroMotifRetard), (TypeMotifRetard&, AMotifRetard))             \
  M(void, ModifierLibelle, (uint32_t, ANumeroMotifRetard), (const std::string&, ALibelle))        \
  M(void, ModifierCode, (uint32_t, ANumeroMotifRetard), (const std::string&, ACode))              \
  M(void, ModifierCouleur, (uint32_t, ANumeroMotifRetard), (TColor, ACouleur))                    \
  M(void, ModifierLettreType, (uint32_t, ANumeroMotifRetard), (uint32_t, ANumeroLettreType))      \
  M(TRef<IResultat>, ModifierLettreTypeTableau, (const std::vector<uint32_t>&, ATableauMotifs),   \
    (uint32_t, ANumeroLettreType), (TypeOptionOperationTableau, AOption))                         \
  M(void, ModifierSMSType, (uint32_t, ANumeroMotifRetard), (uint32_t, ANumeroSMSType))            \
  M(TRef<IResultat>, ModifierSMSTypeTableau, (const std::vector<uint32_t>&, ATableauMotifs),      \
    (uint32_t, ANumeroSMSType), (TypeOptionOperationTableau, AOption))                            \
  M(void, ModifierDispense, (uint32_t, ANumeroMotifRetard), (bool, ADispense))                    \
  M(void, ModifierDisponibiliteParentale, (uint32_t, ANumeroMotifRetard), (bool, AEstDisponible)) \
  M(void, Supprimer, (uint32_t, ANumeroMotifRetard))                                              \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauMotifsRetard),      \
    (TypeOptionOperationTableau, AOption))                                                        \
  M(void, ForcerModifier, (uint32_t, ANumeroMotifRetard), (TypeMotifRetard&, AMotifRetard))
// Interface and identifier are bound together here, so the table built for the interface follows
// this very list.
CALVANE_INTERFACE_INVOCABLE(IServiceMotifRetard, ::calvane::IInterface,
                            "{8490AD12-CA46-49F6-B7F6-316AD50B4DA3}",
                            CALVANE_METHODES_IServiceMotifRetard);

// Keeps both the type and the name out of the entry itself; the shared parameter macro handles
// each pair.
#define CALVANE_PP_DECLARER_SURCHARGE_MOTIFRETARD(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;

// Every operation refuses with EOperationNonApplicable: the base of a stand-in that serves only
// some of them.
class TServiceMotifRetardNonApplicable : public virtual IServiceMotifRetard {
 public:
  CALVANE_METHODES_IServiceMotifRetard(CALVANE_PP_DECLARER_SURCHARGE_MOTIFRETARD)
};

#undef CALVANE_PP_DECLARER_SURCHARGE_MOTIFRETARD

// Registers the interface's description; called at start-up.
void EnregistrerServiceMotifRetard();

}  // namespace calvane
