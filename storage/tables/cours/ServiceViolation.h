#pragma once

// The stored timetable violations and their links with the courses that cause them: the
// constraint engine computes them, this service writes, replaces and deletes them. The slot
// numbers travel on the wire.

#include <cstdint>

#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/invocation/TypeParametre.h"
#include "schooldata/calculateur/TableMrv_RelationViolationCours.h"
#include "schooldata/calculateur/TableMrv_Violation.h"

namespace calvane {

// A quantity is the constraint engine's record, kept and sent as its raw bytes.
template <>
inline const TTypeParametre& TypeParametre<TypeQuantiteViolation>() {
  static const TTypeParametre type = [] {
    TTypeParametre t =
        detail::Valeur<TypeQuantiteViolation>(TypeGenreParametre::RecordBrut, "record", 0, 1);
    t.Taille = TypeQuantiteViolation::kTaille;
    return t;
  }();
  return type;
}

#define CALVANE_METHODES_IServiceViolation(M)                                             \
  M(void, CreerSurModele, (TypeViolation&, AViolation), (TSortie<uint32_t>, ANumeroCree)) \
  M(void, CreerRelationCoursSurModele, (TypeRelationViolationCours&, ARelation),          \
    (TSortie<uint32_t>, ANumeroCree))                                                     \
  M(void, ModifierSurModele, (uint32_t, ANumeroViolation), (TypeViolation&, AViolation))  \
  M(void, ModifierRelationCoursSurModele, (uint32_t, ANumeroRelationViolationCours),      \
    (TypeRelationViolationCours&, ARelation))                                             \
  M(void, SupprimerRelationCours, (uint32_t, ANumeroRelationViolationCours))              \
  M(void, Supprimer, (uint32_t, ANumeroViolation))                                        \
  M(void, ToutSupprimer)
CALVANE_INTERFACE_INVOCABLE(IServiceViolation, ::calvane::IInterface,
                            "{CEC74EF5-DC1C-4F7B-9F90-AACCA64A4F4C}",
                            CALVANE_METHODES_IServiceViolation);

}  // namespace calvane
