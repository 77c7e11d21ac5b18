#include "storage/tables/stages/RuzTableMrv_Stage.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/stages/TableMrv_OffreDeStage.h"
#include "schooldata/stages/TableMrv_SessionDeStage.h"
#include "schooldata/stages/TableMrv_SessionDeStageHistorique.h"
#include "schooldata/stages/TableMrv_SujetDeStage.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

TypeVersion PremiereVersionStage(uint8_t AProduit) {
  return PremiereVersionSelonProduit(AProduit, {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}},
                                                {PQS_ZAV, TypeVersion{20, 0, 0, 0}},
                                                {PQS_CALVANE, TypeVersion{10, 0, 0, 0}}});
}

}  // namespace

void TRuzStageMrvAvant22_0_0::RuzVersArticle(const TypeRuzStageMrvAvant22_0_0& ARuz,
                                             TypeStage& AArticle, uint8_t, TRef<IErreur>& AErreur) {
  TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroEleve =
      IdentVersNumero(base.TableParNomClasse("TXiEleve"), ARuz.IdentEleve, true, AErreur);
  AArticle.NumeroSessionDeStage = IdentVersNumero(base.TableParNomClasse("TXiSessionDeStage"),
                                                  ARuz.IdentSessionDeStage, false, AErreur);
  AArticle.NumeroOffreDeStage = IdentVersNumero(base.TableParNomClasse("TXiOffreDeStage"),
                                                ARuz.IdentOffreDeStage, false, AErreur);
  // The company and the subject were required then.
  AArticle.NumeroEntreprise =
      IdentVersNumero(base.TableParNomClasse("TXiEntreprise"), ARuz.IdentEntreprise, true, AErreur);
  AArticle.NumeroSujetDeStage = IdentVersNumero(base.TableParNomClasse("TXiSujetDeStage"),
                                                ARuz.IdentSujetDeStage, true, AErreur);
  AArticle.SujetDetaille = ARuz.SujetDetaille;
  AArticle.SignatureConvention = ARuz.SignatureConvention;
  AArticle.DateInterruption =
      static_cast<uint8_t>(ARuz.Etat) == kEtatInterrompu ? ARuz.DateInterruption : 0;
}

TRuzXi* TInstanciateurStage::Instancier(TRuzBaseMrv& ARuzBase) {
  if (VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{22}))
    return ARuzBase.AjouterTable<TRuzStageMrvAvant22_0_0, TXiStage>(
        PremiereVersionStage(ARuzBase.ProduitLu()), kNomTable);
  return ARuzBase.AjouterTable<TRuzStage, TXiStage>(PremiereVersionStage(ARuzBase.ProduitLu()),
                                                    kNomTable);
}

}  // namespace calvane
