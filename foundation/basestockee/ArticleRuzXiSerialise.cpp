#include "foundation/basestockee/ArticleRuzXiSerialise.h"

#include "foundation/basestockee/RuzXiClientServeur.h"

namespace calvane {

TArticleRuzXiSerialise::TArticleRuzXiSerialise(TRuzXiClientServeur_* ARuzXi,
                                               uint32_t ANumeroArticle)
    : FRuzXi(ARuzXi) {
  if (FRuzXi && ANumeroArticle != 0) FRuzXi->LireArticleSerialise(ANumeroArticle, FIdent, FLigne);
}

void TArticleRuzXiSerialise::Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation&) {
  EcrireEnTeteSerialisation(AFormateur);
  AFormateur.EcrireLongWord(FIdent);
  AFormateur.EcrireLongInt(static_cast<int32_t>(FLigne.size()));
  AFormateur.EcrireOctets(FLigne.data(), static_cast<int32_t>(FLigne.size()));
}

void TArticleRuzXiSerialise::Deserialiser(IFormatter& AFormateur,
                                          const TCustomFormatSerialisation&) {
  if (!FRuzXi) throw EReadError("Article sans table stockée");
  LireEnTeteSerialisation(AFormateur);
  AFormateur.LireLongWord(FIdent);
  int32_t taille = 0;
  AFormateur.LireLongInt(taille);  // not trusted: the row is read by its table
  try {
    FLigne = FRuzXi->LireLigneBrute(AFormateur);
  } catch (const EReadError&) {
    throw;
  } catch (const Exception& e) {
    throw EReadError(e.what());
  }
}

}  // namespace calvane
