/*
 * Converts internship rows written before version 22 into the current in-memory form, and picks
 * the stored format when the table is opened. InstancierTableStockee compares the base's version
 * with 22 and adds either the old reader or the current table class. The old reader then turns
 * each stored ident into a number of the matching in-memory table, reporting problems through
 * AErreur.
 */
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

void TRuzStageMrvAvant22_0_0::RuzVersArticle(const TypeRuzStageMrvAvant22_0_0& ARuz,
                                             TypeStage& AArticle, uint8_t, TRef<IErreur>& AErreur) {
  TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  // The flag before AErreur marks a required reference: true for the student, false for the
  // session and the offer, which an internship may lack.
  AArticle.NumeroEleve =
      IdentVersNumero(base.TableDeClasse<TXiEleve>(), ARuz.IdentEleve, true, AErreur);
  AArticle.NumeroSessionDeStage = IdentVersNumero(base.TableDeClasse<TXiSessionDeStage>(),
                                                  ARuz.IdentSessionDeStage, false, AErreur);
  AArticle.NumeroOffreDeStage = IdentVersNumero(base.TableDeClasse<TXiOffreDeStage>(),
                                                ARuz.IdentOffreDeStage, false, AErreur);
  // The company and the subject were required then.
  AArticle.NumeroEntreprise =
      IdentVersNumero(base.TableDeClasse<TXiEntreprise>(), ARuz.IdentEntreprise, true, AErreur);
  AArticle.NumeroSujetDeStage =
      IdentVersNumero(base.TableDeClasse<TXiSujetDeStage>(), ARuz.IdentSujetDeStage, true, AErreur);
  AArticle.SujetDetaille = ARuz.SujetDetaille;
  AArticle.SignatureConvention = ARuz.SignatureConvention;
  // The state has no field in the article, so it survives only through this date: with state 2 the
  // stored date is kept, with another state the date becomes 0. Only the low byte of the state is
  // compared.
  AArticle.DateInterruption =
      static_cast<uint8_t>(ARuz.Etat) == kEtatInterrompu ? ARuz.DateInterruption : 0;
}

// The unnamed pointer only selects the overload for this table.
TRuzXi* InstancierTableStockee(const TXiStage*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  if (VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{22}))
    return ARuzBase.AjouterTable<TRuzStageMrvAvant22_0_0, TXiStage>(APremiereVersion, ANom);
  return ARuzBase.AjouterTable<TRuzStage, TXiStage>(APremiereVersion, ANom);
}

}  // namespace calvane
