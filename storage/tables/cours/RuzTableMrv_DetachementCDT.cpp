/*
 * Picks the stored form of the detached lessons from the base's version and converts rows of the
 * older form, which lacks two week sets, into the current in-memory row.
 */
#include "storage/tables/cours/RuzTableMrv_DetachementCDT.h"

#include "schooldata/matieres/TableMrv_Matiere.h"

namespace calvane {

void TRuzDetachementCDTAvant2405::RuzVersArticle(const TypeRuzDetachementCDTAvant2405& ARuz,
                                                 TypeDetachementCDT& AArticle, uint8_t,
                                                 TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.Place = ARuz.Place;
  AArticle.Duree = ARuz.Duree;
  AArticle.Periode = ARuz.Periode;
  AArticle.DomaineDetachement = ARuz.DomaineDetachement;
  // The record names the subject by its Ident while the row holds its number in the subject table,
  // so that table must be filled before this conversion runs.
  AArticle.NumeroMatiere =
      IdentVersNumero(RuzBaseMrv().TableDeClasse<TXiMatiere>(), ARuz.IdentMatiere, true, AErreur);
  // The old record has nothing to copy here; assigning fresh sets keeps whatever AArticle held
  // before from showing through.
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
