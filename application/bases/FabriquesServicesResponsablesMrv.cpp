#include "application/bases/FabriquesServicesResponsablesMrv.h"

#include "application/bases/FabriqueServiceSurTableMrv.h"
#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "schooldata/gep/TableMrv_RelationEleveGEPResponsableGEP.h"
#include "schooldata/responsables/TableMrv_LienParente.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/responsables/TableMrv_ResponsableGEP.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/responsables/ImplServiceMrv_LienParente.h"
#include "services/responsables/ImplServiceMrv_RelationEleveGEPResponsableGEP.h"
#include "services/responsables/ImplServiceMrv_RelationEleveResponsable.h"
#include "services/responsables/ImplServiceMrv_Responsable.h"
#include "services/responsables/ImplServiceMrv_ResponsableGEP.h"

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
  // The national database's mirrors serve the base's own process only.
  EnregistrerServiceResponsableGEP();
  EnregistrerServiceRelationEleveGEPResponsableGEP();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceResponsableGEP", &CreerServiceSurTableMrv<TServiceResponsableGEP, TXiResponsableGEP>,
      {{"IServiceResponsableGEP", IServiceResponsableGEP::IID}});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRelationEleveGEPResponsableGEP",
      &CreerServiceSurTableMrv<TServiceRelationEleveGEPResponsableGEP,
                               TXiRelationEleveGEPResponsableGEP>,
      {{"IServiceRelationEleveGEPResponsableGEP", IServiceRelationEleveGEPResponsableGEP::IID}});
  EnregistrerServiceLienParente();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceLienParente", &CreerServiceSurTableMrv<TServiceLienParente, TXiLienParente>,
      {InterfaceServiceLocalMrv<IServiceLienParente>("IServiceLienParente")});
}

}  // namespace calvane
