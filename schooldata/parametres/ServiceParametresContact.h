#pragma once

// The base service that changes the school's phone prefix, in one transaction with the
// contact rows that bore the old prefix when the caller asks for them to follow. Those rows
// belong to the contact-details service, given at creation. A client reaches it through the
// base's list of services, locally or across the link, by the method number of its list below.

#include <functional>
#include <string>

#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/parametres/ParametresContact.h"
#include "schooldata/parametres/TransactionParametres.h"

namespace calvane {

#define CALVANE_METHODES_IServiceParametresContact(M)                                  \
  M(void, ModifierIndicatifTelephonique, (const std::string&, AIndicatifTelephonique), \
    (bool, AMiseAjourDonnees))
CALVANE_INTERFACE_INVOCABLE(IServiceParametresContact, ::calvane::IInterface,
                            "{530FA07D-A477-4DE2-82CE-FE09F1DA631B}",
                            CALVANE_METHODES_IServiceParametresContact);

// Gives every phone number bearing the old prefix the new one; raises when one cannot be
// changed.
using TypeMettreAJourIndicatifs =
    std::function<void(const std::string& AAncienIndicatif, const std::string& ANouvelIndicatif)>;

class TServiceParametresContact : public TObjetInterfacable,
                                  public virtual IServiceParametresContact {
  CALVANE_CLASSE(TServiceParametresContact, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceParametresContact)

 public:
  TServiceParametresContact(IParametresContactRW& ABloc,
                            TypeMettreAJourIndicatifs AMettreAJourIndicatifs,
                            TTransactionParametres ATransaction = {});

  void ModifierIndicatifTelephonique(const std::string& AIndicatifTelephonique,
                                     bool AMiseAjourDonnees) override;

 private:
  IParametresContactRW& FBloc;
  TypeMettreAJourIndicatifs FMettreAJourIndicatifs;
  TTransactionParametres FTransaction;
};

// Declares the interface's description, which proxies and skeletons of the service are made
// from.
void EnregistrerServiceParametresContact();

}  // namespace calvane
