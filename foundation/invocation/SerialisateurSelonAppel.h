#pragma once

// Serialisers whose value on the wire depends on another value of the same
// call: a row number whose table is chosen by a kind passed beside it. A value
// alone does not tell them what to write, so before a proxy writes the values
// of a call that go (and before it writes back, on the executing side, those
// that return) it shows the whole call to each such serialiser of the method,
// fields of record parameters included. Nothing else of the encoding changes:
// the bytes of every other call stay the same.

#include "foundation/invocation/TableServiceInvocable.h"
#include "foundation/serialisation/SerialisationGenerique.h"

namespace calvane {

struct ISerialisateurSelonAppel : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{E80581CB-5327-4C96-A61B-1B0909CB897A}");
  // Takes from the call what the next writes of its value need. AAppel holds
  // the address of each parameter's value, in the method's order.
  virtual void PreparerSelonAppel(const TInfoMethodeServiceInvocable& AMethode,
                                  const TCadreAppel& AAppel) = 0;
};

// True when a parameter of the method, or a field of one, has such a serialiser.
bool MethodeSelonAppel(const TInfoMethodeServiceInvocable& AMethode);
// Shows the call to each of them.
void PreparerSerialisateursSelonAppel(const TInfoMethodeServiceInvocable& AMethode,
                                      const TCadreAppel& AAppel);

}  // namespace calvane
