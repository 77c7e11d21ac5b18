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

void TRuzJourFerie::RuzVersArticle(const TypeRuzJourFerie& ARuz, TypeJourFerie& AArticle, uint8_t,
                                   TRef<IErreur>&) {
  AArticle.Ident = ARuz.Ident;
  AArticle.DateDebut = ARuz.DateDebut;
  AArticle.DateFin = ARuz.DateFin;
  AArticle.Libelle = ARuz.Libelle;
}

void TRuzJourFerie::ArticleVersRuz(const TypeJourFerie& AArticle, TypeRuzJourFerie& ARuz, uint8_t,
                                   uint32_t, TRef<IErreur>&) {
  ARuz.Ident = AArticle.Ident;
  ARuz.DateDebut = AArticle.DateDebut;
  ARuz.DateFin = AArticle.DateFin;
  ARuz.Libelle = AArticle.Libelle;
}

}  // namespace calvane
