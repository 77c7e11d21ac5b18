#include "storage/tables/classes/RuzTableMrv_Partition.h"

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

TXiClientServeur_* ClassesPartition(const TRuzBaseMrv& ABase) {
  return ABase.BaseXi().GetTableFromType(TXiClasse::ClasseStatique());
}

}  // namespace

void TRuzPartition::RuzVersArticle(const TypeRuzPartition& ARuz, TypePartition& AArticle, uint8_t,
                                   TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.Nom = ARuz.Nom;
  AArticle.NumeroClasse =
      IdentVersNumero(ClassesPartition(RuzBaseMrv()), ARuz.IdentClasse, true, AErreur);
  AArticle.CouleurParties = ARuz.CouleurParties;
  AArticle.GenerationAutomatique = ARuz.GenerationAutomatique;
  AArticle.Gaev = ARuz.GAEV;
}

void TRuzPartition::ArticleVersRuz(const TypePartition& AArticle, TypeRuzPartition& ARuz, uint8_t,
                                   uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.Nom = AArticle.Nom;
  ARuz.IdentClasse =
      NumeroVersIdent(ClassesPartition(RuzBaseMrv()), AArticle.NumeroClasse, true, AErreur);
  ARuz.CouleurParties = AArticle.CouleurParties;
  ARuz.GenerationAutomatique = AArticle.GenerationAutomatique;
  ARuz.GAEV = AArticle.Gaev;
}

}  // namespace calvane
