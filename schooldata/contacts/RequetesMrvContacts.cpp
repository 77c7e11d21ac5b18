#include "schooldata/contacts/Requetes_Coordonnees.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/contacts/TableMrv_Departement.h"
#include "schooldata/contacts/TableMrv_Pays.h"
#include "schooldata/contacts/TableMrv_Ville.h"
#include "schooldata/tables/DomainesRequetesMrv.h"
#include "schooldata/tables/FabriqueRequetesMrv.h"

namespace calvane {

namespace {

struct TEtapesRequetesMrvContacts {
  static void Coordonnees(TFabriqueRequetesMrv& AFabrique) {
    auto& tableCoordonnees = AFabrique.Table<TXiCoordonnees>();
    auto& villes = AFabrique.Table<TXiVille>();
    auto& pays = AFabrique.Table<TXiPays>();
    auto& departements = AFabrique.Table<TXiDepartement>();
    AFabrique.Creer<TRequetesCoordonnees>(tableCoordonnees, villes, pays, departements);
  }
};

constexpr TEtapeRequetesMrv kEtapesRequetesMrvContacts[] = {
    {TPhaseRequetesMrv::Requetes, 140, &TEtapesRequetesMrvContacts::Coordonnees},
};

}  // namespace

std::span<const TEtapeRequetesMrv> EtapesRequetesMrvContacts() {
  return kEtapesRequetesMrvContacts;
}

}  // namespace calvane
