/*
 * Serves the CAS services from whichever base the callback returns at the moment of the call, so
 * no base pointer is kept between calls. Reads come straight from the blocks and tables loaded in
 * that base, while writes go to a service found in its client list. The methods that need a base
 * get it through Base(), which turns a missing one into an exception.
 */
#include "application/bases/BaseCouranteCAS.h"

#include "platform/erreurs/Exception.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/etablissements/Requetes_EtablissementBase.h"
#include "schooldata/etablissements/ServiceEtablissement.h"
#include "schooldata/parametres/ParametresTachesAuto.h"
#include "schooldata/parametres/ServiceParametresTachesAuto.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "transport/client/AccesseursServices.h"

namespace calvane {

TBaseCouranteCAS::TBaseCouranteCAS(std::function<TBaseXiMrv*()> ABase,
                                   std::function<std::string()> AUrlPublique)
    : FBase(std::move(ABase)), FUrlPublique(std::move(AUrlPublique)) {}

// An unset callback counts as no base, the same as one that returns null.
TBaseXiMrv& TBaseCouranteCAS::Base() const {
  TBaseXiMrv* base = FBase ? FBase() : nullptr;
  if (!base) throw Exception("Aucune base affichée");
  return *base;
}

bool TBaseCouranteCAS::BaseChargee() {
  return FBase && FBase() != nullptr;
}

// Needs no displayed base: without a callback the address is empty text, not an exception.
std::string TBaseCouranteCAS::GetUrlPubliqueEspaces() {
  return FUrlPublique ? FUrlPublique() : std::string();
}

TypeInfoExportCasIdProduit TBaseCouranteCAS::GetInfoExportCasIdProduit() {
  TBaseXiMrv& base = Base();
  if (!base.Blocs().TachesAuto) throw Exception("Paramètres des tâches automatiques absents");
  return base.Blocs().TachesAuto->GetInfoExportCasIdProduit();
}

void TBaseCouranteCAS::ModifierInfoExportCasIdProduit(const TypeInfoExportCasIdProduit& AInfos) {
  const TRef<IServiceParametresTachesAuto> service =
      ServiceListeCliente<IServiceParametresTachesAuto>(Base());
  if (!service) throw Exception("Service non recensé " + IServiceParametresTachesAuto::IID.Texte());
  service->ModifierInfoExportCasIdProduit(AInfos);
}

std::string TBaseCouranteCAS::GetNumeroRNE() {
  const auto* requetes = Base().Requetes<TRequetesEtablissementBase>();
  // A base without these requests gives an empty number, whereas a missing base has already raised
  // in Base().
  return requetes ? requetes->NumeroRNEPrincipal() : std::string();
}

void TBaseCouranteCAS::ModifierNumeroRNE(const std::string& ANumero) {
  TBaseXiMrv& base = Base();
  auto& etablissementsBase = TableDeBase<TXiEtablissementBase>(base);
  const uint32_t ligne = etablissementsBase.EtablissementPrincipal();
  // Row 0 stands for no principal establishment and is not read. That case and a row whose number
  // is 0 both raise before the service is looked up. The service receives the establishment's
  // number, not its row.
  const uint32_t principal = ligne ? etablissementsBase.Donnees(ligne).NumeroEtablissement : 0;
  if (principal == 0) throw Exception("Aucun établissement principal dans la base");
  const TRef<IServiceEtablissement> service = ServiceListeCliente<IServiceEtablissement>(base);
  if (!service) throw Exception("Service non recensé " + IServiceEtablissement::IID.Texte());
  service->ModifierNumeroRNE(principal, ANumero);
}

}  // namespace calvane
