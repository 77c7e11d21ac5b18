#include "storage/tables/cours/RuzTableMrv_InfosDemandeRemplacement.h"

namespace calvane {

void TRuzInfosDemandeRemplacement::RuzVersArticle(const TypeRuzInfosDemandeRemplacement& ARuz,
                                                  TypeInfosDemandeRemplacement& AArticle, uint8_t,
                                                  TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroAnnulation = IdentVersNumero(base.TableParNomClasse("TXiAnnulationCours"),
                                              ARuz.IdentAnnulation, true, AErreur);
  AArticle.SemaineRemplacement = ARuz.SemaineRemplacement;
  AArticle.NumeroProfesseur =
      IdentVersNumero(base.TableParNomClasse("TXiProfesseur"), ARuz.IdentProfesseur, true, AErreur);
  AArticle.EstProfesseurExclu = ARuz.EstProfesseurExclu;
  AArticle.NumeroLettreEnvoyee = IdentVersNumero(base.TableParNomClasse("TXiLettreEnvoyee"),
                                                 ARuz.IdentLettreEnvoyee, false, AErreur);
}

void TRuzInfosDemandeRemplacement::ArticleVersRuz(const TypeInfosDemandeRemplacement& AArticle,
                                                  TypeRuzInfosDemandeRemplacement& ARuz, uint8_t,
                                                  uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentAnnulation = NumeroVersIdent(base.TableParNomClasse("TXiAnnulationCours"),
                                         AArticle.NumeroAnnulation, true, AErreur);
  ARuz.SemaineRemplacement = AArticle.SemaineRemplacement;
  ARuz.IdentProfesseur = NumeroVersIdent(base.TableParNomClasse("TXiProfesseur"),
                                         AArticle.NumeroProfesseur, true, AErreur);
  ARuz.EstProfesseurExclu = AArticle.EstProfesseurExclu;
  ARuz.IdentLettreEnvoyee = NumeroVersIdent(base.TableParNomClasse("TXiLettreEnvoyee"),
                                            AArticle.NumeroLettreEnvoyee, false, AErreur);
}

}  // namespace calvane
