#include "storage/tables/equipes/RuzTableMrv_HorsEquipePedagogiqueRestreinte.h"

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"

namespace calvane {

void TRuzHorsEquipePedagogiqueRestreinteAvant2400::RuzVersArticle(
    const TypeRuzHorsEquipePedagogiqueRestreinteAvant2400& ARuz,
    TypeHorsEquipePedagogiqueRestreinte& AArticle, uint8_t, TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroProfesseur = IdentVersNumero(RuzBaseMrv().TableDeClasse<TXiProfesseur>(),
                                              ARuz.IdentProfesseur, true, AErreur);
  AArticle.NumeroClasse =
      IdentVersNumero(RuzBaseMrv().TableDeClasse<TXiClasse>(), ARuz.IdentClasse, true, AErreur);
  AArticle.EstRemplacant = false;
}

TRuzXi* InstancierTableStockee(const TXiHorsEquipePedagogiqueRestreinte*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  if (VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{24}))
    return ARuzBase.AjouterTable<TRuzHorsEquipePedagogiqueRestreinteAvant2400,
                                 TXiHorsEquipePedagogiqueRestreinte>(APremiereVersion, ANom);
  return ARuzBase
      .AjouterTable<TRuzHorsEquipePedagogiqueRestreinte, TXiHorsEquipePedagogiqueRestreinte>(
          APremiereVersion, ANom);
}

}  // namespace calvane
