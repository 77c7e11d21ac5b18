#include "application/bases/FabriquesServicesResponsablesMrv.h"

#include "application/bases/FabriqueServiceSurTableMrv.h"
#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/responsables/ImplServiceMrv_RelationEleveResponsable.h"
#include "services/responsables/ImplServiceMrv_Responsable.h"

namespace calvane {

void EnregistrerFabriquesServicesResponsablesMrv() {
  EnregistrerServiceResponsable();
  EnregistrerServiceRelationEleveResponsable();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceResponsable", &CreerServiceSurTableMrv<TServiceResponsable, TXiResponsable>,
      {InterfaceServiceLocalMrv<IServiceResponsable>("IServiceResponsable")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRelationEleveResponsable",
      &CreerServiceSurTableMrv<TServiceRelationEleveResponsable, TXiRelationEleveResponsable>,
      {InterfaceServiceLocalMrv<IServiceRelationEleveResponsable>(
          "IServiceRelationEleveResponsable")});
}

}  // namespace calvane
