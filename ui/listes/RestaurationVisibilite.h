#pragma once

#include <QPointer>

#include "foundation/objet/Interface.h"
#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

class TQSSkinListe;

// Held while a skinned list is hidden for its columns to be made again: when the last
// reference goes, the list shows again if it was shown.
struct IRestaurationVisibilite : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{B8CDB785-2B61-4185-BC73-A640AD1BA4E8}");
};

class TRestaurationVisibilite : public TObjetInterfacable, public virtual IRestaurationVisibilite {
  CALVANE_CLASSE(TRestaurationVisibilite, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IRestaurationVisibilite)

 public:
  TRestaurationVisibilite(TQSSkinListe* AListe, bool AVisible);
  ~TRestaurationVisibilite() override;

 private:
  // The list may go first.
  QPointer<TQSSkinListe> FListe;
  bool FVisible;
};

}  // namespace calvane
