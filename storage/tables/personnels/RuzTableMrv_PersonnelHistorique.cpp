#include "storage/tables/personnels/RuzTableMrv_PersonnelHistorique.h"

namespace calvane {

void TRuzPersonnelHistorique::RuzVersArticle(const TypeRuzPersonnelHistorique& ARuz,
                                             TypePersonnelHistorique& AArticle, uint8_t,
                                             TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.Nom = ARuz.Nom;
  AArticle.Prenom = ARuz.Prenom;
  AArticle.NumeroCivilite = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiCivilite"),
                                            ARuz.IdentCivilite, false, AErreur);
  AArticle.NumeroFonction = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiFonctionPersonnel"),
                                            ARuz.IdentFonction, false, AErreur);
}

void TRuzPersonnelHistorique::ArticleVersRuz(const TypePersonnelHistorique& AArticle,
                                             TypeRuzPersonnelHistorique& ARuz, uint8_t, uint32_t,
                                             TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.Nom = AArticle.Nom;
  ARuz.Prenom = AArticle.Prenom;
  ARuz.IdentCivilite = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiCivilite"),
                                       AArticle.NumeroCivilite, false, AErreur);
  ARuz.IdentFonction = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiFonctionPersonnel"),
                                       AArticle.NumeroFonction, false, AErreur);
}

TRuzXi* TInstanciateurPersonnelHistorique::Instancier(TRuzBaseMrv& ARuzBase) {
  return ARuzBase.AjouterTable<TRuzPersonnelHistorique, TXiPersonnelHistorique>(
      TypeVersion{22, 0, 0, 0}, kNomTable);
}

}  // namespace calvane
