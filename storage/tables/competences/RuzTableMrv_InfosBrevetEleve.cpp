#include "storage/tables/competences/RuzTableMrv_InfosBrevetEleve.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzInfosBrevetEleve::RuzVersArticle(const TypeRuzInfosBrevetEleve& ARuz,
                                          TypeInfosBrevetEleve& AArticle, uint8_t,
                                          TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroEleve =
      IdentVersNumero(base.TableParNomClasse("TXiEleve"), ARuz.IdentEleve, true, AErreur);
  AArticle.NumeroPalier =
      IdentVersNumero(base.TableParNomClasse("TXiPalier"), ARuz.IdentPalier, true, AErreur);
  AArticle.NumeroRelationElevePilier =
      IdentVersNumero(base.TableParNomClasse("TXiRelationElevePilierDeCompetence"),
                      ARuz.IdentRelationElevePilier, false, AErreur);
  AArticle.EvaluationA2LangueRegionale = ARuz.EvaluationA2LangueRegionale;
  AArticle.NumeroAvisChefDEtablissement =
      IdentVersNumero(base.TableParNomClasse("TXiAvisChefDEtablissement"),
                      ARuz.IdentAvisChefDEtablissement, false, AErreur);
  AArticle.NumeroNiveauDAcquisitionSocle =
      IdentVersNumero(base.TableParNomClasse("TXiNiveauDAcquisition"),
                      ARuz.IdentNiveauDAcquisitionSocle, false, AErreur);
  AArticle.DateAttestationSocle = ARuz.DateAttestationSocle;
}

void TRuzInfosBrevetEleve::ArticleVersRuz(const TypeInfosBrevetEleve& AArticle,
                                          TypeRuzInfosBrevetEleve& ARuz, uint8_t, uint32_t,
                                          TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentEleve =
      NumeroVersIdent(base.TableParNomClasse("TXiEleve"), AArticle.NumeroEleve, true, AErreur);
  ARuz.IdentPalier =
      NumeroVersIdent(base.TableParNomClasse("TXiPalier"), AArticle.NumeroPalier, true, AErreur);
  ARuz.IdentRelationElevePilier =
      NumeroVersIdent(base.TableParNomClasse("TXiRelationElevePilierDeCompetence"),
                      AArticle.NumeroRelationElevePilier, false, AErreur);
  ARuz.EvaluationA2LangueRegionale = AArticle.EvaluationA2LangueRegionale;
  ARuz.IdentAvisChefDEtablissement =
      NumeroVersIdent(base.TableParNomClasse("TXiAvisChefDEtablissement"),
                      AArticle.NumeroAvisChefDEtablissement, false, AErreur);
  ARuz.IdentNiveauDAcquisitionSocle =
      NumeroVersIdent(base.TableParNomClasse("TXiNiveauDAcquisition"),
                      AArticle.NumeroNiveauDAcquisitionSocle, false, AErreur);
  ARuz.DateAttestationSocle = AArticle.DateAttestationSocle;
}

}  // namespace calvane
