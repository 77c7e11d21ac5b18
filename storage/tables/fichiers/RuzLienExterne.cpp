/*
 * Copies a document's link between its stored and in-memory forms, translating the external file's
 * reference between Ident and number through the table passed in.
 */
#include "storage/tables/fichiers/RuzLienExterne.h"

#include "schooldata/fichiers/TableCP_FichierExterne.h"

namespace calvane {

void LireLienExterne(const TRuzXiMrv& ATable, const TypeRuzLienExterne& ARuz,
                     TypeLienExterne& ALien, TRef<IErreur>& AErreur) {
  // Masking drops the high byte: a stored word of 0x0103 gives nature 3.
  ALien.NatureDocument = static_cast<TypeNatureLienExterne>(ARuz.NatureDocument & 0xFF);
  ALien.LibellePublie = ARuz.LibellePublie;
  ALien.AdressePhysique = ARuz.AdressePhysique;
  // The false goes with the file being optional, whereas the family links pass true for their
  // references.
  ALien.NumeroFichierExterne =
      ATable.IdentVersNumero(ATable.RuzBaseMrv().TableDeClasse<TXiFichierExterne>(),
                             ARuz.IdentFichierExterne, false, AErreur);
}

void EcrireLienExterne(const TRuzXiMrv& ATable, const TypeLienExterne& ALien,
                       TypeRuzLienExterne& ARuz, TRef<IErreur>& AErreur) {
  ARuz.NatureDocument = static_cast<uint16_t>(ALien.NatureDocument);
  ARuz.LibellePublie = ALien.LibellePublie;
  ARuz.AdressePhysique = ALien.AdressePhysique;
  ARuz.IdentFichierExterne =
      ATable.NumeroVersIdent(ATable.RuzBaseMrv().TableDeClasse<TXiFichierExterne>(),
                             ALien.NumeroFichierExterne, false, AErreur);
}

}  // namespace calvane
