#include "storage/tables/calendrier/RuzTableMrv_JourFerie.h"

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/calendrier/Requetes_Domaines.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzJourFerie::TerminerLectureTable(TRef<IErreur>& AErreur) {
  TRuzXiMrvType::TerminerLectureTable(AErreur);
  // The closed weeks were computed without the holidays just read.
  if (auto* domaines = dynamic_cast<TRequetesDomaines*>(
          BaseXiMrv().ObjetAttache(TRequetesDomaines::ClasseStatique())))
    domaines->ConsommerRecalcul();
}

}  // namespace calvane
