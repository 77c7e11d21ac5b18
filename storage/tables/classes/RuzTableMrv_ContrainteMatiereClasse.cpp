#include "storage/tables/classes/RuzTableMrv_ContrainteMatiereClasse.h"

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

TXiClientServeur_* ClassesContrainteMatiere(const TRuzBaseMrv& ABase) {
  return ABase.BaseXi().GetTableFromType(TXiClasse::ClasseStatique());
}

TXiClientServeur_* MatieresContrainteMatiere(const TRuzBaseMrv& ABase) {
  return ABase.BaseXi().GetTableFromType(TXiMatiere::ClasseStatique());
}

}  // namespace

void TRuzContrainteMatiereClasse::RuzVersArticle(const TypeRuzContrainteMatiereClasse& ARuz,
                                                 TypeContrainteMatiereClasse& AArticle, uint8_t,
                                                 TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroClasse =
      IdentVersNumero(ClassesContrainteMatiere(RuzBaseMrv()), ARuz.IdentClasse, false, AErreur);
  AArticle.NumeroMatiere1 =
      IdentVersNumero(MatieresContrainteMatiere(RuzBaseMrv()), ARuz.IdentMatiere1, true, AErreur);
  AArticle.NumeroMatiere2 =
      IdentVersNumero(MatieresContrainteMatiere(RuzBaseMrv()), ARuz.IdentMatiere2, true, AErreur);
  AArticle.Incompatibilite = ARuz.Incompatibilite;
  AArticle.MaxHeures = ARuz.MaxHeures;
  AArticle.GenreSuccessionImposee = ARuz.GenreSuccessionImposee;
}

void TRuzContrainteMatiereClasse::ArticleVersRuz(const TypeContrainteMatiereClasse& AArticle,
                                                 TypeRuzContrainteMatiereClasse& ARuz, uint8_t,
                                                 uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentClasse = NumeroVersIdent(ClassesContrainteMatiere(RuzBaseMrv()), AArticle.NumeroClasse,
                                     false, AErreur);
  ARuz.IdentMatiere1 = NumeroVersIdent(MatieresContrainteMatiere(RuzBaseMrv()),
                                       AArticle.NumeroMatiere1, true, AErreur);
  ARuz.IdentMatiere2 = NumeroVersIdent(MatieresContrainteMatiere(RuzBaseMrv()),
                                       AArticle.NumeroMatiere2, true, AErreur);
  ARuz.Incompatibilite = AArticle.Incompatibilite;
  ARuz.MaxHeures = AArticle.MaxHeures;
  ARuz.GenreSuccessionImposee = AArticle.GenreSuccessionImposee;
}

}  // namespace calvane
