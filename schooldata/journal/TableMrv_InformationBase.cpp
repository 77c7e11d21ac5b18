#include "schooldata/journal/TableMrv_InformationBase.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/temps/CustomTime.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "shared/application/InformationApplication.h"

namespace calvane {

TypeInfoBaseVersion InfoBaseVersionDe(const TypeVersion& AVersion) {
  auto partie = [&AVersion](size_t ARang) -> uint32_t {
    return ARang < AVersion.Numeros.size() ? AVersion.Numeros[ARang] : 0;
  };
  return {partie(0), partie(1), partie(2), partie(3)};
}

TypeInfoBaseTypeApplication TypeInfoBaseTypeApplicationDe(uint8_t ACode) {
  if (ACode <= IBTA_ClientAdministration) return static_cast<TypeInfoBaseTypeApplication>(ACode);
  return ACode == 12 ? IBTA_Dalvarin : IBTA_NonDefini;
}

TypeInfoBasePaysDistribution TypeInfoBasePaysDistributionDe(uint8_t APays) {
  return APays <= IBP_MAROC ? static_cast<TypeInfoBasePaysDistribution>(APays) : IBP_FRANCE;
}

TXiInformationBase::TXiInformationBase() {
  FIndexDate = CreerIndex(false, {"!Date", "Operation", "ResultatOperation"});
}

void TXiInformationBase::InitialiserNouvelArticle(TypeInformationBase& AInformation) const {
  AInformation = TypeInformationBase{};
  AInformation.ResultatOperation = IBR_Ok;
  TypeInfoBaseApplication& application = AInformation.ApplicationInfo;
  application.TypeAppli = IBTA_NonDefini;
  if (TRef<IInformationApplication> information = InformationApplication()) {
    application.Version = InfoBaseVersionDe(information->Version());
    application.IDNomProduit = information->MotProduit();
    application.TypeAppli = TypeInfoBaseTypeApplicationDe(information->Genre());
    application.TitreApplication = information->Titre();
  }
  application.PaysDistribution = TypeInfoBasePaysDistributionDe(PaysDistribution());
  AInformation.Date = FMaintenant ? FMaintenant() : TUtilitaireDateTime::Maintenant();
}

TDateTime TXiInformationBase::DatePlusAncienneOperation() {
  const int32_t nombre = FIndexDate->Nombre();
  if (nombre == 0) return 0;
  TypeInformationBase information;
  // Ranks count from 1.
  if (!LireArticleSiExistant(FIndexDate->NumeroParRang(nombre), information)) return 0;
  return information.Date;
}

}  // namespace calvane
