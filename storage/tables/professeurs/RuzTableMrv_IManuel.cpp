/*
 * Converts digital textbooks between the stored record and the row in memory. The teacher is the
 * one field that is translated: storage holds the teacher's identifier and memory holds a row
 * number, and both directions resolve it against the same table. The other fields are copied
 * unchanged.
 */
#include "storage/tables/professeurs/RuzTableMrv_IManuel.h"

#include "foundation/base/BaseXi.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"

namespace calvane {

namespace {

// Returned as the general table type, since translating a link needs nothing specific to teachers.
TXiClientServeur_* ProfesseursIManuel(const TRuzBaseMrv& ABase) {
  return ABase.BaseXi().GetTableFromType(TXiProfesseur::ClasseStatique());
}

}  // namespace

void TRuzIManuel::RuzVersArticle(const TypeRuzIManuel& ARuz, TypeIManuel& AArticle, uint8_t,
                                 TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  // The flag is true here and in ArticleVersRuz; keep the two alike, so that the teacher link is
  // handled the same way when read and when written.
  AArticle.NumeroProfesseur =
      IdentVersNumero(ProfesseursIManuel(RuzBaseMrv()), ARuz.IdentProfesseur, true, AErreur);
  AArticle.Titre = ARuz.Titre;
  AArticle.EAN = ARuz.EAN;
  AArticle.UrlCouverture = ARuz.UrlCouverture;
  AArticle.ExistePourEleves = ARuz.ExistePourEleves;
  AArticle.DateDernierEnvoi = ARuz.DateDernierEnvoi;
  AArticle.Statut = ARuz.Statut;
}

void TRuzIManuel::ArticleVersRuz(const TypeIManuel& AArticle, TypeRuzIManuel& ARuz, uint8_t,
                                 uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.Titre = AArticle.Titre;
  ARuz.EAN = AArticle.EAN;
  ARuz.UrlCouverture = AArticle.UrlCouverture;
  ARuz.ExistePourEleves = AArticle.ExistePourEleves;
  ARuz.IdentProfesseur =
      NumeroVersIdent(ProfesseursIManuel(RuzBaseMrv()), AArticle.NumeroProfesseur, true, AErreur);
  ARuz.DateDernierEnvoi = AArticle.DateDernierEnvoi;
  ARuz.Statut = AArticle.Statut;
}

}  // namespace calvane
