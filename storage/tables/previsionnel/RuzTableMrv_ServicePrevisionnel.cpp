#include "storage/tables/previsionnel/RuzTableMrv_ServicePrevisionnel.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzServicePrevisionnel::RuzVersArticle(const TypeRuzServicePrevisionnel& ARuz,
                                             TypeServicePrevisionnel& AArticle, uint8_t,
                                             TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.EstPere = ARuz.EstPere;
  AArticle.EstRegroupement = ARuz.EstRegroupement;
  AArticle.Desactive = ARuz.Desactive;
  AArticle.NombreDeFils = ARuz.NombreDeFils;
  AArticle.NumeroAlignementMatiere =
      IdentVersNumero(base.TableParNomClasse("TXiAlignementMatierePrevisionnel"),
                      ARuz.IdentAlignementMatiere, false, AErreur);
  AArticle.NumeroDiscipline = IdentVersNumero(base.TableParNomClasse("TXiDiscipline"),
                                              ARuz.IdentDiscipline, false, AErreur);
  AArticle.NumeroClassePrev =
      IdentVersNumero(base.TableParNomClasse("TXiClassePrev"), ARuz.IdentClassePrev, true, AErreur);
  AArticle.NumeroMatiere =
      IdentVersNumero(base.TableParNomClasse("TXiMatiere"), ARuz.IdentMatiere, true, AErreur);
  AArticle.NumeroServicePere = IdentVersNumero(Table(), ARuz.IdentServicePere, false, AErreur);
  AArticle.Effectif = ARuz.Effectif;
  AArticle.DureeClasse = ARuz.DureeClasse;
  AArticle.DureeDedoublee = ARuz.DureeDedoublee;
  AArticle.DureeReduite = ARuz.DureeReduite;
  AArticle.NumeroPonderation = IdentVersNumero(base.TableParNomClasse("TXiPonderation"),
                                               ARuz.IdentPonderation, false, AErreur);
  AArticle.ModaliteDElection = ARuz.ModaliteDElection;
  AArticle.CreationManuelle = ARuz.CreationManuelle;
}

void TRuzServicePrevisionnel::ArticleVersRuz(const TypeServicePrevisionnel& AArticle,
                                             TypeRuzServicePrevisionnel& ARuz, uint8_t, uint32_t,
                                             TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.EstPere = AArticle.EstPere;
  ARuz.EstRegroupement = AArticle.EstRegroupement;
  ARuz.Desactive = AArticle.Desactive;
  ARuz.NombreDeFils = AArticle.NombreDeFils;
  ARuz.IdentAlignementMatiere =
      NumeroVersIdent(base.TableParNomClasse("TXiAlignementMatierePrevisionnel"),
                      AArticle.NumeroAlignementMatiere, false, AErreur);
  ARuz.IdentDiscipline = NumeroVersIdent(base.TableParNomClasse("TXiDiscipline"),
                                         AArticle.NumeroDiscipline, false, AErreur);
  ARuz.IdentClassePrev = NumeroVersIdent(base.TableParNomClasse("TXiClassePrev"),
                                         AArticle.NumeroClassePrev, true, AErreur);
  ARuz.IdentMatiere =
      NumeroVersIdent(base.TableParNomClasse("TXiMatiere"), AArticle.NumeroMatiere, true, AErreur);
  ARuz.IdentServicePere = NumeroVersIdent(Table(), AArticle.NumeroServicePere, false, AErreur);
  ARuz.Effectif = AArticle.Effectif;
  ARuz.DureeClasse = AArticle.DureeClasse;
  ARuz.DureeDedoublee = AArticle.DureeDedoublee;
  ARuz.DureeReduite = AArticle.DureeReduite;
  ARuz.IdentPonderation = NumeroVersIdent(base.TableParNomClasse("TXiPonderation"),
                                          AArticle.NumeroPonderation, false, AErreur);
  ARuz.ModaliteDElection = AArticle.ModaliteDElection;
  ARuz.CreationManuelle = AArticle.CreationManuelle;
}

void TRuzServicePrevisionnel::ApresModification(uint8_t AModification, uint32_t ANumero) {
  TRuzXiMrvType::ApresModification(AModification, ANumero);
  if (AModification == kSuppression || FReecriture || !Table()) return;
  TypeServicePrevisionnel service;
  if (!Table()->LireArticleSiExistant(ANumero, service) || !service.EstPere) return;
  // The second write comes back here: it must not start a third.
  FReecriture = true;
  try {
    Table()->Modifier(ANumero, service);
  } catch (...) {
    FReecriture = false;
    throw;
  }
  FReecriture = false;
}

TRuzXi* TInstanciateurServicePrevisionnel::Instancier(TRuzBaseMrv& ARuzBase) {
  return ARuzBase.AjouterTable<TRuzServicePrevisionnel, TXiServicePrevisionnel>(
      PremiereVersionSelonProduit(ARuzBase.ProduitLu(), {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}},
                                                         {PQS_CALVANE, TypeVersion{20, 0, 0, 0}}}),
      kNomTable);
}

}  // namespace calvane
