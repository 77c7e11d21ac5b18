/*
 * Publishes the construction step of the message queries. When the step runs, it takes four tables
 * from the factory and creates a TRequetesMessage over them.
 */
#include "schooldata/courriers/RequetesCP_Message.h"
#include "schooldata/courriers/TableMrv_LettreEnvoyee.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/courriers/TableMrv_SMSType.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/tables/DomainesRequetesMrv.h"
#include "schooldata/tables/FabriqueRequetesMrv.h"

namespace calvane {

namespace {

struct TEtapesRequetesMrvCourriers {
  static void Message(TFabriqueRequetesMrv& AFabrique) {
    // The new object keeps references to these tables, so they must outlive it. The school's
    // TXiLettreType fits the first parameter because it derives from TXiLettreTypeCP.
    AFabrique.Creer<TRequetesMessage>(
        AFabrique.Table<TXiLettreType>(), AFabrique.Table<TXiLettreEnvoyee>(),
        AFabrique.Table<TXiFichierExterne>(), AFabrique.Table<TXiSMSType>());
  }
};

constexpr TEtapeRequetesMrv kEtapesRequetesMrvCourriers[] = {
    {TPhaseRequetesMrv::Requetes, 320, &TEtapesRequetesMrvCourriers::Message},
};

}  // namespace

// The span views a constant array of static storage, so it stays valid after the call.
std::span<const TEtapeRequetesMrv> EtapesRequetesMrvCourriers() {
  return kEtapesRequetesMrvCourriers;
}

}  // namespace calvane
