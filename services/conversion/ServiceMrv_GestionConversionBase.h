#pragma once

// The conversion of a whole school base to a new weekly grid, from the record of the target
// grid. Reached through the invocation layer only; the slot number travels on the wire.

#include <array>
#include <boost/describe/class.hpp>
#include <cstdint>

#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/temps/Duree.h"
#include "schooldata/parametres/ParametresSelonPays.h"

namespace calvane {

struct TypeParametresGrilleConversion {
  // One per weekday position, counted from the grid's first weekday.
  std::array<bool, 7> JoursOuvres{};
  uint32_t PremierJourSemaine = 2;
  uint32_t PlacesParSequence = 1;
  // Sequences added before the day's first (negative: removed from the start).
  int32_t SequencesDebut = 0;
  // Sequences added after the day's last (negative: removed from the end).
  int32_t SequencesFin = 0;
  TypeDuree DureeSequence;
  double RapportPourConversionDuree = 1;
  // Carried, not read: the free half-days follow the old grid.
  TypeDemiJoursLibres JoursLibres{};
};
BOOST_DESCRIBE_STRUCT(TypeParametresGrilleConversion, (),
                      (JoursOuvres, PremierJourSemaine, PlacesParSequence, SequencesDebut,
                       SequencesFin, DureeSequence, RapportPourConversionDuree, JoursLibres))

#define CALVANE_METHODES_IServiceGestionConversionBase(M) \
  M(void, LancerConversion, (const TypeParametresGrilleConversion&, AParametre))
CALVANE_INTERFACE_INVOCABLE(IServiceGestionConversionBase, ::calvane::IInterface,
                            "{DBF6A65C-1076-4B1E-9CC7-F81AA8F5B7CA}",
                            CALVANE_METHODES_IServiceGestionConversionBase);

// A new first weekday asked while a course is not annual; raised without a message of its
// own, the caller tells it by its class.
class EExceptionCoursNonAnuelSurChgtPremJour : public EExceptionSerialisable {
  CALVANE_EXCEPTION_SERIALISABLE(EExceptionCoursNonAnuelSurChgtPremJour, EExceptionSerialisable)
 public:
  using EExceptionSerialisable::EExceptionSerialisable;
};

// Registers the interface's description and its exception; called at start-up.
void EnregistrerServiceGestionConversionBase();

}  // namespace calvane
