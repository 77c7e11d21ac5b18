#include "storage/tables/professeurs/RuzTableMrv_RelationProgressionProfesseur.h"

#include "schooldata/cahierdetexte/TableMrv_Progression.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"

namespace calvane {

void TRuzRelationProgressionProfesseurAvant23::RuzVersArticle(
    const TypeRuzRelationProgressionProfesseurAvant23& ARuz,
    TypeRelationProgressionProfesseur& AArticle, uint8_t, TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroProgression = IdentVersNumero(RuzBaseMrv().TableDeClasse<TXiProgression>(),
                                               ARuz.IdentProgression, true, AErreur);
  AArticle.NumeroProfesseur = IdentVersNumero(RuzBaseMrv().TableDeClasse<TXiProfesseur>(),
                                              ARuz.IdentProfesseur, true, AErreur);
  AArticle.Proprietaire = true;
}

TRuzXi* InstancierTableStockee(const TXiRelationProgressionProfesseur*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  if (VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{23, 0, 0, 0}))
    return ARuzBase
        .AjouterTable<TRuzRelationProgressionProfesseurAvant23, TXiRelationProgressionProfesseur>(
            APremiereVersion, ANom);
  return ARuzBase.AjouterTable<TRuzRelationProgressionProfesseur, TXiRelationProgressionProfesseur>(
      APremiereVersion, ANom);
}

}  // namespace calvane
