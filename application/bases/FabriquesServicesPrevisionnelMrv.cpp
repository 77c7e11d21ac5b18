#include "application/bases/FabriquesServicesPrevisionnelMrv.h"

#include "application/bases/FabriqueServiceSurTableMrv.h"
#include "schooldata/niveaux/TableMrv_RelationMatiereMEF.h"
#include "schooldata/previsionnel/TableMrv_AlignementMatierePrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_AlignementPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_ClassePrev.h"
#include "schooldata/previsionnel/TableMrv_ProfesseurPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_RelationClassePrevMEF.h"
#include "schooldata/previsionnel/TableMrv_ServicePrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_StructureClassePrev.h"
#include "schooldata/previsionnel/TableMrv_StructurePRV.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/previsionnel/ImplServiceMrv_AlignementPrevisionnel.h"
#include "services/previsionnel/ImplServiceMrv_ClassePrev.h"
#include "services/previsionnel/ImplServiceMrv_ProfesseurPrevisionnel.h"
#include "services/previsionnel/ImplServiceMrv_RelationClassePrevMEF.h"
#include "services/previsionnel/ImplServiceMrv_RelationMatiereMEF.h"
#include "services/previsionnel/ImplServiceMrv_ServicePrevisionnel.h"
#include "services/previsionnel/ImplServiceMrv_StructureClassePrev.h"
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
  // The forecast services, their needs, alignments and teachers.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceStructureClassePrev",
      &CreerServiceSurTableMrv<TServiceStructureClassePrev, TXiStructureClassePrev>,
      {InterfaceServiceLocalMrv<IServiceStructureClassePrev>("IServiceStructureClassePrev")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceServicePrevisionnel",
      &CreerServiceSurTableMrv<TServiceServicePrevisionnel, TXiServicePrevisionnel>,
      {InterfaceServiceLocalMrv<IServiceServicePrevisionnel>("IServiceServicePrevisionnel")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceAlignementPrevisionnel",
      &CreerServiceSurTableMrv<TServiceAlignementPrevisionnel, TXiAlignementPrevisionnel>,
      {InterfaceServiceLocalMrv<IServiceAlignementPrevisionnel>("IServiceAlignementPrevisionnel")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceAlignementMatierePrevisionnel",
      &CreerServiceSurTableMrv<TServiceAlignementMatierePrevisionnel,
                               TXiAlignementMatierePrevisionnel>,
      {InterfaceServiceLocalMrv<IServiceAlignementMatierePrevisionnel>(
          "IServiceAlignementMatierePrevisionnel")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceProfesseurPrevisionnel",
      &CreerServiceSurTableMrv<TServiceProfesseurPrevisionnel, TXiProfesseurPrevisionnel>,
      {InterfaceServiceLocalMrv<IServiceProfesseurPrevisionnel>("IServiceProfesseurPrevisionnel")});
  // The subject–curriculum relations, whose mother the relations' links set.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRelationMatiereMEF",
      &CreerServiceSurTableMrv<TServiceRelationMatiereMEF, TXiRelationMatiereMEF>,
      {InterfaceServiceLocalMrv<IServiceRelationMatiereMEF>("IServiceRelationMatiereMEF")});
  // The forecast classes, which the base image's readers also ask for the empty class.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceClassePrev", &CreerServiceSurTableMrv<TServiceClassePrev, TXiClassePrev>,
      {InterfaceServiceLocalMrv<IServiceClassePrev>("IServiceClassePrev")});
  // The forecast classes' curricula, which keep the classes' services in step.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRelationClassePrevMEF",
      &CreerServiceSurTableMrv<TServiceRelationClassePrevMEF, TXiRelationClassePrevMEF>,
      {InterfaceServiceLocalMrv<IServiceRelationClassePrevMEF>("IServiceRelationClassePrevMEF")});
}

}  // namespace calvane
