#include "storage/tables/fichiers/RuzLienExterne.h"

namespace calvane {

void LireLienExterne(const TRuzXiMrv& ATable, const TypeRuzLienExterne& ARuz,
                     TypeLienExterne& ALien, TRef<IErreur>& AErreur) {
  ALien.NatureDocument = static_cast<TypeNatureLienExterne>(ARuz.NatureDocument & 0xFF);
  ALien.LibellePublie = ARuz.LibellePublie;
  ALien.AdressePhysique = ARuz.AdressePhysique;
  ALien.NumeroFichierExterne =
      ATable.IdentVersNumero(ATable.RuzBaseMrv().TableParNomClasse("TXiFichierExterne"),
                             ARuz.IdentFichierExterne, false, AErreur);
}

void EcrireLienExterne(const TRuzXiMrv& ATable, const TypeLienExterne& ALien,
                       TypeRuzLienExterne& ARuz, TRef<IErreur>& AErreur) {
  ARuz.NatureDocument = static_cast<uint16_t>(ALien.NatureDocument);
  ARuz.LibellePublie = ALien.LibellePublie;
  ARuz.AdressePhysique = ALien.AdressePhysique;
  ARuz.IdentFichierExterne =
      ATable.NumeroVersIdent(ATable.RuzBaseMrv().TableParNomClasse("TXiFichierExterne"),
                             ALien.NumeroFichierExterne, false, AErreur);
}

}  // namespace calvane
