#pragma once

#include <string>

#include "foundation/invocation/InterfaceInvocable.h"

namespace calvane {

// Told, through a base's multicast invoker, when a long task on the base starts (with its
// title) and ends, so that whoever shows progress can say so; with no subscriber nothing
// happens. This server's own notification: its description is not registered for peers,
// so it never crosses a link.
#define CALVANE_METHODES_INotifieurCSTraitementLong(M)     \
  M(void, DebutTraitementLong, (const std::string&, AMsg)) \
  M(void, FinTraitementLong)
CALVANE_INTERFACE_INVOCABLE(INotifieurCSTraitementLong, ::calvane::IInterface,
                            "{51330435-E672-458A-8C0A-0D2416FB20CB}",
                            CALVANE_METHODES_INotifieurCSTraitementLong);

class TBaseXi;

// Frames a long task: announces its start when made and its end when left, also when an
// exception leaves it.
class TTraitementLongBase {
 public:
  TTraitementLongBase(TBaseXi& ABase, const std::string& ATitre);
  ~TTraitementLongBase();
  TTraitementLongBase(const TTraitementLongBase&) = delete;
  TTraitementLongBase& operator=(const TTraitementLongBase&) = delete;

 private:
  TBaseXi& FBase;
};

}  // namespace calvane
