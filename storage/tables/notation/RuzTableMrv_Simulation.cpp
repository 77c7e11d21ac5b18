#include "storage/tables/notation/RuzTableMrv_Simulation.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzSimulation::RuzVersArticle(const TypeRuzSimulation& ARuz, TypeSimulation& AArticle,
                                    uint8_t AMode, TRef<IErreur>& AErreur) {
  if (AMode == kModeSuppression) return;
  AArticle.Ident = ARuz.Ident;
  AArticle.Libelle = ARuz.Libelle;
  AArticle.NumeroProfesseur = IdentVersNumero(RuzBaseMrv().TableDeClasse<TXiProfesseur>(),
                                              ARuz.IdentProfesseur, false, AErreur);
}

void TRuzSimulation::ArticleVersRuz(const TypeSimulation& AArticle, TypeRuzSimulation& ARuz,
                                    uint8_t AMode, uint32_t, TRef<IErreur>& AErreur) {
  if (AMode == kModeSuppression) return;
  ARuz.Ident = AArticle.Ident;
  ARuz.Libelle = AArticle.Libelle;
  ARuz.IdentProfesseur = NumeroVersIdent(RuzBaseMrv().TableDeClasse<TXiProfesseur>(),
                                         AArticle.NumeroProfesseur, false, AErreur);
}

void TRuzRelationClasseSimulation::RuzVersArticle(const TypeRuzRelationClasseSimulation& ARuz,
                                                  TypeRelationClasseSimulation& AArticle,
                                                  uint8_t AMode, TRef<IErreur>& AErreur) {
  if (AMode == kModeSuppression) return;
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroSimulation =
      IdentVersNumero(base.TableDeClasse<TXiSimulation>(), ARuz.IdentSimulation, true, AErreur);
  AArticle.NumeroClasse =
      IdentVersNumero(base.TableDeClasse<TXiClasse>(), ARuz.IdentClasse, true, AErreur);
}

void TRuzRelationClasseSimulation::ArticleVersRuz(const TypeRelationClasseSimulation& AArticle,
                                                  TypeRuzRelationClasseSimulation& ARuz,
                                                  uint8_t AMode, uint32_t, TRef<IErreur>& AErreur) {
  if (AMode == kModeSuppression) return;
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentSimulation = NumeroVersIdent(base.TableDeClasse<TXiSimulation>(),
                                         AArticle.NumeroSimulation, true, AErreur);
  ARuz.IdentClasse =
      NumeroVersIdent(base.TableDeClasse<TXiClasse>(), AArticle.NumeroClasse, true, AErreur);
}

}  // namespace calvane
