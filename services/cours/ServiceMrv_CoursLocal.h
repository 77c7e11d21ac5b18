#pragma once

// The writes of course rows made in the in-memory copy only, for the courses that live and
// die inside a transaction that is always cancelled (trials, free-slot searches): they bypass
// the table's modification delegate, so nothing of them is ever sent on.

#include <cstdint>

#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/cours/TableMrv_Cours.h"

namespace calvane {

struct IServiceCoursLocal : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{6D74E0B2-0CC5-4118-ADED-D6856E2377A2}");
  virtual uint32_t DoCreerCoursLocal(TypeCours& AContenuCours) = 0;
  virtual void DoModifierCoursLocal(uint32_t ANumeroCours, TypeCours& AContenuCours) = 0;
  // Refused while anything but its relations refers to the course.
  virtual void DoSupprimerCoursLocal(uint32_t ANumeroCours) = 0;
};

}  // namespace calvane
