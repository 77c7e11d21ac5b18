#include "storage/tables/viescolaire/RuzTableMrv_StructureAccueil.h"

namespace calvane {

void TRuzStructureAccueil::RuzVersArticle(const TypeRuzStructureAccueil& ARuz,
                                          TypeStructureAccueil& AArticle, uint8_t,
                                          TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.Nom = ARuz.Nom;
  AArticle.NumeroCoordonnees = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiCoordonnees"),
                                               ARuz.IdentCoordonnees, false, AErreur);
}

void TRuzStructureAccueil::ArticleVersRuz(const TypeStructureAccueil& AArticle,
                                          TypeRuzStructureAccueil& ARuz, uint8_t, uint32_t,
                                          TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.Nom = AArticle.Nom;
  ARuz.IdentCoordonnees = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiCoordonnees"),
                                          AArticle.NumeroCoordonnees, false, AErreur);
}

TRuzXi* TInstanciateurStructureAccueil::Instancier(TRuzBaseMrv& ARuzBase) {
  return ARuzBase.AjouterTable<TRuzStructureAccueil, TXiStructureAccueil>(TypeVersion{22, 0, 0, 0},
                                                                          kNomTable);
}

}  // namespace calvane
