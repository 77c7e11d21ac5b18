#include "foundation/invocation/SerialisateurSelonAppel.h"

#include "foundation/invocation/SerialisateursParametres.h"

namespace calvane {

namespace {

// Calls AAction on each serialiser of the list that depends on the call, and
// on those of the fields of record parameters; true when one was found. The
// depth of records is that of a description already read and bounded.
template <class TAction>
bool ParcourirSelonAppel(const TypeListeInfoParametresServiceInvocable& AListe,
                         const TAction& AAction) {
  bool trouve = false;
  for (const auto& p : AListe.FInfoParametres) {
    if (!p || !p->FSerialisateur) continue;
    if (auto* selon = dynamic_cast<ISerialisateurSelonAppel*>(p->FSerialisateur.get())) {
      AAction(*selon);
      trouve = true;
    }
    if (auto* record = dynamic_cast<TSerialisateurParametreRecord*>(p->FSerialisateur.get()))
      trouve = ParcourirSelonAppel(record->FInfoChamps, AAction) || trouve;
  }
  return trouve;
}

}  // namespace

bool MethodeSelonAppel(const TInfoMethodeServiceInvocable& AMethode) {
  return ParcourirSelonAppel(AMethode.FInfoParametres, [](ISerialisateurSelonAppel&) {});
}

void PreparerSerialisateursSelonAppel(const TInfoMethodeServiceInvocable& AMethode,
                                      const TCadreAppel& AAppel) {
  ParcourirSelonAppel(AMethode.FInfoParametres, [&](ISerialisateurSelonAppel& ASerialisateur) {
    ASerialisateur.PreparerSelonAppel(AMethode, AAppel);
  });
}

}  // namespace calvane
