#include "storage/tables/absences/RuzTableMrv_RelationAbsenceRessourceProf.h"

#include "foundation/objet/ProduitsQuelm.h"

namespace calvane {

void TRuzRelationAbsenceRessourceProf::RuzVersArticle(
    const TypeRuzRelationAbsenceRessourceProf& ARuz, TypeRelationAbsenceRessourceProf& AArticle,
    uint8_t, TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroAbsenceRessource =
      IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiAbsenceRessource"),
                      ARuz.IdentAbsenceRessource, true, AErreur);
  AArticle.NumeroProf = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiProfesseur"),
                                        ARuz.IdentProf, true, AErreur);
}

void TRuzRelationAbsenceRessourceProf::ArticleVersRuz(
    const TypeRelationAbsenceRessourceProf& AArticle, TypeRuzRelationAbsenceRessourceProf& ARuz,
    uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentAbsenceRessource =
      NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiAbsenceRessource"),
                      AArticle.NumeroAbsenceRessource, true, AErreur);
  ARuz.IdentProf = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiProfesseur"),
                                   AArticle.NumeroProf, true, AErreur);
}

TRuzXi* TInstanciateurRelationAbsenceRessourceProf::Instancier(TRuzBaseMrv& ARuzBase) {
  const uint8_t produit = ARuzBase.ProduitLu();
  const TypeVersion premiere =
      produit == PQS_MORVEX || produit == PQS_CALVANE ? TypeVersion{20, 0, 0, 0} : TypeVersion{};
  return ARuzBase.AjouterTable<TRuzRelationAbsenceRessourceProf, TXiRelationAbsenceRessourceProf>(
      premiere, kNomTable);
}

}  // namespace calvane
