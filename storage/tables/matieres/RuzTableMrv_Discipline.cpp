#include "storage/tables/matieres/RuzTableMrv_Discipline.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzDiscipline::RuzVersArticle(const TypeRuzDiscipline& ARuz, TypeDiscipline& AArticle,
                                    uint8_t, TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.Nom = ARuz.Nom;
  AArticle.NumeroDisciplineGEP = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiDisciplineGEP"),
                                                 ARuz.IdentDisciplineGEP, false, AErreur);
  AArticle.Libelle = ARuz.Libelle;
}

void TRuzDiscipline::ArticleVersRuz(const TypeDiscipline& AArticle, TypeRuzDiscipline& ARuz,
                                    uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.Nom = AArticle.Nom;
  ARuz.IdentDisciplineGEP = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiDisciplineGEP"),
                                            AArticle.NumeroDisciplineGEP, false, AErreur);
  ARuz.Libelle = AArticle.Libelle;
}

TRuzXi* TInstanciateurDisciplineGEP::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere = PremiereVersionSelonProduit(
      ARuzBase.ProduitLu(),
      {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}}, {PQS_CALVANE, TypeVersion{12, 0, 0, 0}}});
  return ARuzBase.AjouterTable<TRuzDisciplineGEP, TXiDisciplineGEP>(premiere, kNomTable);
}

TRuzXi* TInstanciateurDiscipline::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere = PremiereVersionSelonProduit(
      ARuzBase.ProduitLu(),
      {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}}, {PQS_CALVANE, TypeVersion{9, 0, 0, 0}}});
  return ARuzBase.AjouterTable<TRuzDiscipline, TXiDiscipline>(premiere, kNomTable);
}

}  // namespace calvane
