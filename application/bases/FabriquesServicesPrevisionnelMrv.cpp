#include "application/bases/FabriquesServicesPrevisionnelMrv.h"

#include "application/bases/FabriqueServiceSurTableMrv.h"
#include "schooldata/previsionnel/TableMrv_StructurePRV.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/previsionnel/ImplServiceMrv_StructurePRV.h"
#include "services/previsionnel/ServicesPrevisionnel.h"
#include "services/referentiels/ImplServiceMrv_Signature.h"

namespace calvane {

void EnregistrerFabriquesServicesPrevisionnelMrv() {
  EnregistrerServicesPrevisionnel();
  const auto enregistrer = []<class S>() {
    using I = typename S::TypeInterface;
    TFabriquesServicesLocauxMrv::Enregistrer(S::DescripteurStatique().Classe,
                                             &CreerServiceSurTableMrv<S, typename S::TypeTable>,
                                             {{I::Table().Nom, I::IID, &ProxyGeneriqueDe<I>}});
  };
  TServicesReferentielsMrv::PourChaque(enregistrer);
  TServicesPrevisionnelMrv::PourChaque(enregistrer);
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceStructurePRV", &CreerServiceSurTableMrv<TServiceStructurePRV, TXiStructurePRV>,
      {InterfaceServiceLocalMrv<IServiceStructurePRV>("IServiceStructurePRV")});
  // The school's signatures: only the school half of the pair is made.
  EnregistrerServiceSignature();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceSignature", &CreerServiceSurTableMrv<TServiceSignature, TXiSignature>,
      {InterfaceServiceLocalMrv<IServiceSignature>("IServiceSignature")});
}

}  // namespace calvane
