#include "storage/tables/cours/RuzTableMrv_DetachementCDT.h"

#include "foundation/base/BaseXi.h"
#include "schooldata/matieres/TableMrv_Matiere.h"

namespace calvane {

namespace {

TXiClientServeur_* MatieresDetachementCDT(const TRuzBaseMrv& ARuzBase) {
  return ARuzBase.BaseXi().GetTableFromType(TXiMatiere::ClasseStatique());
}

}  // namespace

void TRuzDetachementCDT::RuzVersArticle(const TypeRuzDetachementCDT& ARuz,
                                        TypeDetachementCDT& AArticle, uint8_t,
                                        TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.Place = ARuz.Place;
  AArticle.Duree = ARuz.Duree;
  AArticle.Periode = ARuz.Periode;
  AArticle.DomaineDetachement = ARuz.DomaineDetachement;
  AArticle.NumeroMatiere =
      IdentVersNumero(MatieresDetachementCDT(RuzBaseMrv()), ARuz.IdentMatiere, true, AErreur);
  AArticle.DomaineAppel = ARuz.DomaineAppel;
  AArticle.DomaineAppelSaisieProf = ARuz.DomaineAppelSaisieProf;
}

void TRuzDetachementCDT::ArticleVersRuz(const TypeDetachementCDT& AArticle,
                                        TypeRuzDetachementCDT& ARuz, uint8_t, uint32_t,
                                        TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.Place = AArticle.Place;
  ARuz.Duree = AArticle.Duree;
  ARuz.Periode = AArticle.Periode;
  ARuz.DomaineDetachement = AArticle.DomaineDetachement;
  ARuz.IdentMatiere =
      NumeroVersIdent(MatieresDetachementCDT(RuzBaseMrv()), AArticle.NumeroMatiere, true, AErreur);
  ARuz.DomaineAppel = AArticle.DomaineAppel;
  ARuz.DomaineAppelSaisieProf = AArticle.DomaineAppelSaisieProf;
}

void TRuzDetachementCDTAvant2405::RuzVersArticle(const TypeRuzDetachementCDTAvant2405& ARuz,
                                                 TypeDetachementCDT& AArticle, uint8_t,
                                                 TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.Place = ARuz.Place;
  AArticle.Duree = ARuz.Duree;
  AArticle.Periode = ARuz.Periode;
  AArticle.DomaineDetachement = ARuz.DomaineDetachement;
  AArticle.NumeroMatiere =
      IdentVersNumero(MatieresDetachementCDT(RuzBaseMrv()), ARuz.IdentMatiere, true, AErreur);
  AArticle.DomaineAppel = TypeDomaine{};
  AArticle.DomaineAppelSaisieProf = TypeDomaine{};
}

TRuzXi* InstancierTableStockee(const TXiDetachementCDT*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  if (VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{24, 0, 5, 0}))
    return ARuzBase.AjouterTable<TRuzDetachementCDTAvant2405, TXiDetachementCDT>(APremiereVersion,
                                                                                 ANom);
  return ARuzBase.AjouterTable<TRuzDetachementCDT, TXiDetachementCDT>(APremiereVersion, ANom);
}

}  // namespace calvane
