/*
 * Wires the news and agenda query objects into the query factory. Each has a step that takes the
 * query objects it depends on from the factory through Faite, then passes them with its stored
 * tables to Creer. The steps sit in a constant table, both in the phase Requetes, which
 * EtapesRequetesMrvInternet hands out as a span.
 */
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/equipes/Requetes_EquipePedagogique.h"
#include "schooldata/internet/Requetes_Actualite.h"
#include "schooldata/internet/Requetes_Agenda.h"
#include "schooldata/internet/TablesMrv_InternetActualites.h"
#include "schooldata/internet/TablesMrv_InternetAgenda.h"
#include "schooldata/personnels/TableMrv_RelationPersonnelRessource.h"
#include "schooldata/profils/Requetes_Autorisation.h"
#include "schooldata/tables/DomainesRequetesMrv.h"
#include "schooldata/tables/FabriqueRequetesMrv.h"
#include "schooldata/viescolaire/Requetes_Conseils.h"

namespace calvane {

namespace {

struct TEtapesRequetesMrvInternet {
  static void Actualite(TFabriqueRequetesMrv& AFabrique) {
    auto& eleves = AFabrique.Faite<TRequetesEleve>();
    AFabrique.Creer<TRequetesActualite>(AFabrique.Table<TXiInternetInfosDiverses>(),
                                        AFabrique.Table<TXiInternetRelationActualitePublic>(),
                                        AFabrique.Table<TXiInternetReponseQuest>(), eleves);
  }
  static void Agenda(TFabriqueRequetesMrv& AFabrique) {
    auto& eleves = AFabrique.Faite<TRequetesEleve>();
    auto& conseils = AFabrique.Faite<TRequetesConseils>();
    auto& equipes = AFabrique.Faite<TRequetesEquipePedagogique>();
    auto& autorisations = AFabrique.Faite<TRequetesAutorisation>();
    // The braces fill TSourcesRequetesAgenda in the order its fields are declared. The seven
    // reference types are all different, so a swapped pair does not compile.
    AFabrique.Creer<TRequetesAgenda>(
        TSourcesRequetesAgenda{AFabrique.Table<TXiInternetEvenement>(),
                               AFabrique.Table<TXiInternetRelationEvenementPublic>(),
                               AFabrique.Table<TXiRelationPersonnelRessource>(), conseils, eleves,
                               equipes, autorisations});
  }
};

constexpr TEtapeRequetesMrv kEtapesRequetesMrvInternet[] = {
    {TPhaseRequetesMrv::Requetes, 210, &TEtapesRequetesMrvInternet::Actualite},
    {TPhaseRequetesMrv::Requetes, 930, &TEtapesRequetesMrvInternet::Agenda},
};

}  // namespace

// The span points into a constexpr array of static storage, so it stays valid after the call.
std::span<const TEtapeRequetesMrv> EtapesRequetesMrvInternet() {
  return kEtapesRequetesMrvInternet;
}

}  // namespace calvane
