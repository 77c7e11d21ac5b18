#include "web/impression/RapportMrv.h"

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/moyennes/RequetesDeBaseMrv.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/visu/RequetesVisu_Etablissement.h"
#include "shared/application/InformationApplication.h"
#include "storage/cadre/I_ListeRuzBases.h"

namespace calvane {

namespace {

// The name under which the server publishes the base, among the ranks before the first free
// one; empty when the server holds no list or the base is not there.
std::string NomBasePubliee(const TBaseXi& ABase) {
  const TRef<IListeRuzBases> liste = ListeRuzBases();
  if (!liste) return {};
  const int32_t fin = liste->PremierRangLibre(-1);
  for (int32_t rang = 0; rang < fin; ++rang)
    if (liste->GetBaseXi(rang) == &ABase) return liste->GetNomBase(rang);
  return {};
}

}  // namespace

TRapportMrv::TRapportMrv(TBaseXiMrv& ABaseXiMrv) : FBaseXiMrv(ABaseXiMrv) {
  TOptionsRapport& options = Options();
  if (const auto* etablissements = RequetesDeBaseMrv<TRequetesVisuEtablissement>(FBaseXiMrv))
    options.FEnteteGauche =
        etablissements->Nom(TableDeBase<TXiEtablissementBase>(FBaseXiMrv).EtablissementPrincipal());
  if (const TRef<IInformationApplication> information = InformationApplication())
    options.FNomProduit = information->MotProduit();
  options.FNomBase = NomBasePubliee(FBaseXiMrv);
}

}  // namespace calvane
