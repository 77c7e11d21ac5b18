#pragma once

// The folders of a base's external files hold its identifier: when the data
// server gives the base another identifier, the kinds' folders follow it.

#include <any>

#include "application/bases/RacinesFichiersExternes.h"
#include "foundation/evenements/Publisher.h"
#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

class TBaseXiMrv;
class TParametresPropriete;
class TPublisherParametresBase;

class TSuiviIdentificateurBaseFichiersExternes : public TObjetInterfacable {
  CALVANE_CLASSE(TSuiviIdentificateurBaseFichiersExternes, TObjetInterfacable)

 public:
  // Follows the base's property block, when it has one.
  TSuiviIdentificateurBaseFichiersExternes(TBaseXiMrv& ABase, TDossiersFichiersExternes ADossiers);
  ~TSuiviIdentificateurBaseFichiersExternes() override;

 private:
  TypeCallbackNotification Abonnement();
  void IdentificateurModifie(TPublisher&, const TypeSegments&, std::any&);

  TBaseXiMrv& FBase;
  TDossiersFichiersExternes FDossiers;
  TPublisherParametresBase* FPublisher = nullptr;
  TypeSegments FChemin;
};

}  // namespace calvane
