#include "schooldata/contacts/Requetes_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/responsables/Requetes_Profession.h"
#include "schooldata/responsables/TableMrv_Profession.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/responsables/TableMrv_ResponsableGEP.h"
#include "schooldata/tables/DomainesRequetesMrv.h"
#include "schooldata/tables/FabriqueRequetesMrv.h"

namespace calvane {

namespace {

struct TEtapesRequetesMrvResponsables {
  static void AuthentifiantResponsable(TFabriqueRequetesMrv& AFabrique) {
    auto& configuration = AFabrique.Parametres<TParametresConfiguration>();
    auto& authentifiants = AFabrique.Table<TXiAuthentifiant>();
    AFabrique.Creer<TRequetesAuthentifiantResponsable>(authentifiants, configuration,
                                                       AFabrique.Table<TXiResponsable>());
  }
  static void Profession(TFabriqueRequetesMrv& AFabrique) {
    AFabrique.Creer<TRequetesProfession>(AFabrique.Table<TXiProfession>(),
                                         AFabrique.Table<TXiResponsableGEP>(),
                                         AFabrique.Table<TXiResponsable>());
  }
};

constexpr TEtapeRequetesMrv kEtapesRequetesMrvResponsables[] = {
    {TPhaseRequetesMrv::Requetes, 80, &TEtapesRequetesMrvResponsables::AuthentifiantResponsable},
    {TPhaseRequetesMrv::Requetes, 480, &TEtapesRequetesMrvResponsables::Profession},
};

}  // namespace

std::span<const TEtapeRequetesMrv> EtapesRequetesMrvResponsables() {
  return kEtapesRequetesMrvResponsables;
}

}  // namespace calvane
