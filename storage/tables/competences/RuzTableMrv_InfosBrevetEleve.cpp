#include "storage/tables/competences/RuzTableMrv_InfosBrevetEleve.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/competences/TableMrv_NiveauDAcquisition.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/notation/TableMrv_AvisChefDEtablissement.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzInfosBrevetEleve::RuzVersArticle(const TypeRuzInfosBrevetEleve& ARuz,
                                          TypeInfosBrevetEleve& AArticle, uint8_t,
                                          TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroEleve =
      IdentVersNumero(base.TableDeClasse<TXiEleve>(), ARuz.IdentEleve, true, AErreur);
  AArticle.NumeroPalier =
      IdentVersNumero(base.TableDeClasse<TXiPalier>(), ARuz.IdentPalier, true, AErreur);
  AArticle.NumeroRelationElevePilier =
      IdentVersNumero(base.TableDeClasse<TXiRelationElevePilierDeCompetence>(),
                      ARuz.IdentRelationElevePilier, false, AErreur);
  AArticle.EvaluationA2LangueRegionale = ARuz.EvaluationA2LangueRegionale;
  AArticle.NumeroAvisChefDEtablissement =
      IdentVersNumero(base.TableDeClasse<TXiAvisChefDEtablissement>(),
                      ARuz.IdentAvisChefDEtablissement, false, AErreur);
  AArticle.NumeroNiveauDAcquisitionSocle =
      IdentVersNumero(base.TableDeClasse<TXiNiveauDAcquisition>(),
                      ARuz.IdentNiveauDAcquisitionSocle, false, AErreur);
  AArticle.DateAttestationSocle = ARuz.DateAttestationSocle;
}

void TRuzInfosBrevetEleve::ArticleVersRuz(const TypeInfosBrevetEleve& AArticle,
                                          TypeRuzInfosBrevetEleve& ARuz, uint8_t, uint32_t,
                                          TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentEleve =
      NumeroVersIdent(base.TableDeClasse<TXiEleve>(), AArticle.NumeroEleve, true, AErreur);
  ARuz.IdentPalier =
      NumeroVersIdent(base.TableDeClasse<TXiPalier>(), AArticle.NumeroPalier, true, AErreur);
  ARuz.IdentRelationElevePilier =
      NumeroVersIdent(base.TableDeClasse<TXiRelationElevePilierDeCompetence>(),
                      AArticle.NumeroRelationElevePilier, false, AErreur);
  ARuz.EvaluationA2LangueRegionale = AArticle.EvaluationA2LangueRegionale;
  ARuz.IdentAvisChefDEtablissement =
      NumeroVersIdent(base.TableDeClasse<TXiAvisChefDEtablissement>(),
                      AArticle.NumeroAvisChefDEtablissement, false, AErreur);
  ARuz.IdentNiveauDAcquisitionSocle =
      NumeroVersIdent(base.TableDeClasse<TXiNiveauDAcquisition>(),
                      AArticle.NumeroNiveauDAcquisitionSocle, false, AErreur);
  ARuz.DateAttestationSocle = AArticle.DateAttestationSocle;
}

}  // namespace calvane
