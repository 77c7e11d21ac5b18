/*
 * Describes the whole service as one macro list, from which the invocable interface and its
 * refusing implementation are both generated. An operation added to the list therefore appears in
 * the interface, in the class declaration and in the bodies the source file generates, with no
 * other edit to those places. Single-motive operations return void and take the motive's number
 * first, while those working on a table of numbers return an IResultat and take an option last.
 */
#pragma once

// The service of the pupil-absence motives, found in the base's list of service proxies. The
// slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/invocation/TypeParametre.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// Entries carry no explicit number, so their order is what sets the slots: inserting one before
// Supprimer, the sixteenth entry, would shift it and the two after it. Each parameter is a
// parenthesised (type, name) pair, so a type with a bare comma between template arguments would be
// split in two. Line comments cannot go between entries, because the trailing backslash would pull
// the next line into them. The number of a created motive comes back through TSortie, not as the
// return value.
#define CALVANE_METHODES_IServiceMotifAbsenceEleve(M)                                              \
  M(void, CreerSurModele, (TypeMotifAbsenceEleve&, AMotifAbsenceEleve),                            \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, Creer, (const std::string&, ALibelle), (TSortie<uint32_t>, ANumeroCree))                 \
  M(void, Modifier, (uint32_t, ANumeroMotifAbsenceEleve),                                          \
    (TypeMotifAbsenceEleve&, AMotifAbsenceEleve))                                                  \
  M(void, ModifierLibelle, (uint32_t, ANumeroMotifAbsenceEleve), (const std::string&, ALibelle))   \
  M(void, ModifierCode, (uint32_t, ANumeroMotifAbsenceEleve), (const std::string&, ACode))         \
  M(void, ModifierCouleur, (uint32_t, ANumeroMotifAbsenceEleve), (TColor, ACouleur))               \
  M(void, ModifierRecevable, (uint32_t, ANumeroMotifAbsenceEleve), (bool, ARecevable),             \
    (bool, APropager))                                                                             \
  M(void, ModifierHorsEtablissement, (uint32_t, ANumeroMotifAbsenceEleve),                         \
    (bool, AHorsEtablissement), (bool, APropager))                                                 \
  M(void, ModifierSante, (uint32_t, ANumeroMotifAbsenceEleve), (bool, ASante), (bool, APropager))  \
  M(void, ModifierLettreType, (uint32_t, ANumeroMotifAbsenceEleve), (uint32_t, ANumeroLettreType)) \
  M(TRef<IResultat>, ModifierLettreTypeTableau, (const std::vector<uint32_t>&, ATableauMotifs),    \
    (uint32_t, ANumeroLettreType), (TypeOptionOperationTableau, AOption))                          \
  M(void, ModifierDispense, (uint32_t, ANumeroMotifAbsenceEleve), (bool, ADispense))               \
  M(void, ModifierSMSType, (uint32_t, ANumeroMotifAbsenceEleve), (uint32_t, ANumeroSMSType))       \
  M(TRef<IResultat>, ModifierSMSTypeTableau, (const std::vector<uint32_t>&, ATableauMotifs),       \
    (uint32_t, ANumeroSMSType), (TypeOptionOperationTableau, AOption))                             \
  M(void, ModifierDisponibiliteParentale, (uint32_t, ANumeroMotifAbsenceEleve),                    \
    (bool, AEstDisponible))                                                                        \
  M(void, Supprimer, (uint32_t, ANumeroMotifAbsenceEleve))                                         \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauMotifs),             \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ForcerModifier, (uint32_t, ANumeroMotifAbsenceEleve),                                    \
    (TypeMotifAbsenceEleve&, AMotifAbsenceEleve))
// The list is passed by name, so the macro can expand it with an M of its own. The identifier
// differs from those of the neighbouring services.
CALVANE_INTERFACE_INVOCABLE(IServiceMotifAbsenceEleve, ::calvane::IInterface,
                            "{8102F935-0DC1-481C-9EB2-3F0DCD51F92F}",
                            CALVANE_METHODES_IServiceMotifAbsenceEleve);

// Turns one list entry into one member declaration. It is undefined after the class, so including
// files never see it.
#define CALVANE_PP_DECLARER_SURCHARGE_MOTIFABSENCEELEVE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;

// Every operation refuses with EOperationNonApplicable: the base of a stand-in that serves only
// some of them.
class TServiceMotifAbsenceEleveNonApplicable : public virtual IServiceMotifAbsenceEleve {
 public:
  // The override keyword makes the compiler reject a declaration that does not match the
  // interface.
  CALVANE_METHODES_IServiceMotifAbsenceEleve(CALVANE_PP_DECLARER_SURCHARGE_MOTIFABSENCEELEVE)
};

#undef CALVANE_PP_DECLARER_SURCHARGE_MOTIFABSENCEELEVE

// Registers the interface's description; called at start-up.
void EnregistrerServiceMotifAbsenceEleve();

}  // namespace calvane
