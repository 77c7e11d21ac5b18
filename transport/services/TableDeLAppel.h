#pragma once

// The table a row serialiser works on. A description read before its base was
// known (a peer's proxies fetched while the base is still loading) holds only
// the table's name: each call then takes the table of that name in the base
// it is made on.

#include <string>

namespace calvane {

struct IFormatter;
class TRuzXiClientServeur_;
class TXiClientServeur_;

// The stored table of that name in the formatter's base; null when there is none.
TRuzXiClientServeur_* RuzTableDuContexte(IFormatter& AFormateur, const std::string& ANom);

// ALiee when it is bound, else the formatter's base's table of that name;
// "Table inconnue : NOM" when neither.
TRuzXiClientServeur_& RuzTableDeLAppel(TRuzXiClientServeur_* ALiee, IFormatter& AFormateur,
                                       const std::string& ANom);
TXiClientServeur_& TableDeLAppel(TXiClientServeur_* ALiee, IFormatter& AFormateur,
                                 const std::string& ANom);

}  // namespace calvane
