#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/contacts/Requetes_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/groupes/Requetes_Groupe.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/personnels/Requetes_Personnel.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/personnels/TableMrv_RelationPersonnelRessource.h"
#include "schooldata/tables/DomainesRequetesMrv.h"
#include "schooldata/tables/FabriqueRequetesMrv.h"

namespace calvane {

namespace {

struct TEtapesRequetesMrvPersonnels {
  static void AuthentifiantPersonnel(TFabriqueRequetesMrv& AFabrique) {
    auto& configuration = AFabrique.Parametres<TParametresConfiguration>();
    auto& authentifiants = AFabrique.Table<TXiAuthentifiant>();
    AFabrique.Creer<TRequetesAuthentifiantPersonnel>(authentifiants, configuration,
                                                     AFabrique.Table<TXiPersonnel>());
  }
  static void Personnel(TFabriqueRequetesMrv& AFabrique) {
    auto& classes = AFabrique.Table<TXiClasse>();
    auto& groupes = AFabrique.Table<TXiGroupe>();
    auto& requetesGroupes = AFabrique.Faite<TRequetesGroupe>();
    AFabrique.Creer<TRequetesPersonnel>(
        requetesGroupes, AFabrique.Table<TXiRelationPersonnelRessource>(), groupes, classes);
  }
};

constexpr TEtapeRequetesMrv kEtapesRequetesMrvPersonnels[] = {
    {TPhaseRequetesMrv::Requetes, 60, &TEtapesRequetesMrvPersonnels::AuthentifiantPersonnel},
    {TPhaseRequetesMrv::Requetes, 400, &TEtapesRequetesMrvPersonnels::Personnel},
};

}  // namespace

std::span<const TEtapeRequetesMrv> EtapesRequetesMrvPersonnels() {
  return kEtapesRequetesMrvPersonnels;
}

}  // namespace calvane
