/*
 * Settles which table a call works on: a table already bound wins, and otherwise the name is
 * looked up in the formatter's base, with no result kept between calls.
 */
#include "transport/services/TableDeLAppel.h"

#include "foundation/basestockee/RuzDonnee.h"
#include "foundation/basestockee/RuzXiClientServeur.h"
#include "platform/erreurs/Exception.h"

namespace calvane {

TRuzXiClientServeur_* RuzTableDuContexte(IFormatter& AFormateur, const std::string& ANom) {
  if (ANom.empty()) return nullptr;
  // A datum of another class under that name gives null, just like an empty name.
  return dynamic_cast<TRuzXiClientServeur_*>(RuzDonneeDuContexte(AFormateur, ANom));
}

TRuzXiClientServeur_& RuzTableDeLAppel(TRuzXiClientServeur_* ALiee, IFormatter& AFormateur,
                                       const std::string& ANom) {
  if (ALiee && ALiee->GetXi()) return *ALiee;
  TRuzXiClientServeur_* table = RuzTableDuContexte(AFormateur, ANom);
  // A table whose GetXi() is null is refused too, so callers can dereference it directly.
  if (!table || !table->GetXi()) throw Exception("Table inconnue : " + ANom);
  return *table;
}

TXiClientServeur_& TableDeLAppel(TXiClientServeur_* ALiee, IFormatter& AFormateur,
                                 const std::string& ANom) {
  return ALiee ? *ALiee : *RuzTableDeLAppel(nullptr, AFormateur, ANom).GetXi();
}

}  // namespace calvane
