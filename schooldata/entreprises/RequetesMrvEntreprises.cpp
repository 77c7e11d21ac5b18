/*
 * Supplies the companies' steps for building queries. Its one step takes the configuration, the
 * login table and the contacts' table from the factory and has it create the contacts' login
 * queries from them.
 */
#include "schooldata/contacts/Requetes_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/tables/DomainesRequetesMrv.h"
#include "schooldata/tables/FabriqueRequetesMrv.h"

namespace calvane {

namespace {

struct TEtapesRequetesMrvEntreprises {
  static void AuthentifiantMaitreDeStage(TFabriqueRequetesMrv& AFabrique) {
    auto& configuration = AFabrique.Parametres<TParametresConfiguration>();
    auto& authentifiants = AFabrique.Table<TXiAuthentifiant>();
    AFabrique.Creer<TRequetesAuthentifiantMaitreDeStage>(authentifiants, configuration,
                                                         AFabrique.Table<TXiMaitreDeStage>());
  }
};

constexpr TEtapeRequetesMrv kEtapesRequetesMrvEntreprises[] = {
    {TPhaseRequetesMrv::Requetes, 50, &TEtapesRequetesMrvEntreprises::AuthentifiantMaitreDeStage},
};

}  // namespace

// The span points into the array above, which has static storage, so it stays valid after the
// return.
std::span<const TEtapeRequetesMrv> EtapesRequetesMrvEntreprises() {
  return kEtapesRequetesMrvEntreprises;
}

}  // namespace calvane
