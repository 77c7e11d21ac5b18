#include "application/bases/FabriquesServicesCompetencesMrv.h"

#include "application/bases/FabriqueServiceSurTableMrv.h"
#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "schooldata/competences/TableMrv_RelationEleveCompetence.h"
#include "services/competences/ImplServiceMrv_RelationEleveCompetence.h"

namespace calvane {

void EnregistrerFabriquesServicesCompetencesMrv() {
  EnregistrerServiceRelationEleveCompetence();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRelationEleveCompetence",
      &CreerServiceSurTableMrv<TServiceRelationEleveCompetence, TXiRelationEleveCompetence>,
      {InterfaceServiceLocalMrv<IServiceRelationEleveCompetence>(
          "IServiceRelationEleveCompetence")});
}

}  // namespace calvane
