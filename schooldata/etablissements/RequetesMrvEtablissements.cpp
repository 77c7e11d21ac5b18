/*
 * Lists the steps that build the two request objects for establishments. Each step takes its
 * tables and the request objects it depends on from the factory, then has the factory create one
 * new object from them. The steps are reached only through the span returned at the end, so a new
 * request object here needs both a function and a row in the array.
 */
#include "schooldata/contacts/Requetes_Coordonnees.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/contacts/TableMrv_Departement.h"
#include "schooldata/contacts/TableMrv_Pays.h"
#include "schooldata/contacts/TableMrv_Ville.h"
#include "schooldata/etablissements/Requetes_Etablissement.h"
#include "schooldata/etablissements/Requetes_EtablissementBase.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/tables/DomainesRequetesMrv.h"
#include "schooldata/tables/FabriqueRequetesMrv.h"

namespace calvane {

namespace {

struct TEtapesRequetesMrvEtablissements {
  static void Etablissement(TFabriqueRequetesMrv& AFabrique) {
    auto& tableCoordonnees = AFabrique.Table<TXiCoordonnees>();
    auto& villes = AFabrique.Table<TXiVille>();
    auto& pays = AFabrique.Table<TXiPays>();
    auto& departements = AFabrique.Table<TXiDepartement>();
    // Faite asks for a request object instead of creating it here, so the step that makes
    // TRequetesCoordonnees has to come before this one.
    auto& coordonnees = AFabrique.Faite<TRequetesCoordonnees>();
    auto& tableEtablissements = AFabrique.Table<TXiEtablissement>();
    AFabrique.Creer<TRequetesEtablissement>(tableEtablissements, tableCoordonnees, villes, pays,
                                            departements, coordonnees);
  }
  static void EtablissementBase(TFabriqueRequetesMrv& AFabrique) {
    auto& tableCoordonnees = AFabrique.Table<TXiCoordonnees>();
    auto& coordonnees = AFabrique.Faite<TRequetesCoordonnees>();
    auto& tableEtablissements = AFabrique.Table<TXiEtablissement>();
    auto& etablissements = AFabrique.Faite<TRequetesEtablissement>();
    AFabrique.Creer<TRequetesEtablissementBase>(tableEtablissements,
                                                AFabrique.Table<TXiEtablissementBase>(),
                                                tableCoordonnees, coordonnees, etablissements);
  }
};

// The second step fetches the TRequetesEtablissement that the first one creates, so its rank, 250,
// has to stay above 240.
constexpr TEtapeRequetesMrv kEtapesRequetesMrvEtablissements[] = {
    {TPhaseRequetesMrv::Requetes, 240, &TEtapesRequetesMrvEtablissements::Etablissement},
    {TPhaseRequetesMrv::Requetes, 250, &TEtapesRequetesMrvEtablissements::EtablissementBase},
};

}  // namespace

// The span points into a constant array with static storage, so it stays valid for the whole run.
std::span<const TEtapeRequetesMrv> EtapesRequetesMrvEtablissements() {
  return kEtapesRequetesMrvEtablissements;
}

}  // namespace calvane
