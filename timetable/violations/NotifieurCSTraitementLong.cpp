/*
 * Tells the subscribers of a base when a long task starts and ends. The notifier is looked up
 * again at the end rather than kept, and the base must outlive the frame.
 */
#include "timetable/violations/NotifieurCSTraitementLong.h"

#include "foundation/base/BaseXi.h"
#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(INotifieurCSTraitementLong,
                                        CALVANE_METHODES_INotifieurCSTraitementLong)

namespace {

TRef<INotifieurCSTraitementLong> Notifieur(TBaseXi& ABase) {
  const TRef<IInvocateurMultipleInterface> invocateur =
      ABase.Invocateurs().InvocateurDe<INotifieurCSTraitementLong>();
  // Null means there is nobody to tell, and both callers then skip the call.
  if (!invocateur) return nullptr;
  return invocateur->Invocateur<INotifieurCSTraitementLong>();
}

}  // namespace

TTraitementLongBase::TTraitementLongBase(TBaseXi& ABase, const std::string& ATitre) : FBase(ABase) {
  // If this call throws, the object is never complete, so its destructor does not run and no end
  // is announced.
  if (const TRef<INotifieurCSTraitementLong> notifieur = Notifieur(FBase))
    notifieur->DebutTraitementLong(ATitre);
}

TTraitementLongBase::~TTraitementLongBase() {
  // A subscriber's failure must not replace the exception that may be leaving the task.
  try {
    if (const TRef<INotifieurCSTraitementLong> notifieur = Notifieur(FBase))
      notifieur->FinTraitementLong();
  } catch (const std::exception&) {
  }
}

}  // namespace calvane
