/*
 * Stamps an XML element with its object's class name before the object fills it in.
 */
#include "shared/xml/FSSerialisationXml.h"

#include "foundation/objet/ListeMetaInfo.h"

namespace calvane {

void TFSSerialisationXml::SerialiserDansXml(TNoeudXml ANoeudPere, const TRef<IInterface>& AObjet) {
  if (!AObjet) return;
  {
    // The inner block ends this lock before the object writes its fields.
    TVerrouMetaInfo verrou;
    const TRef<IAvecMetaInfoClasse> avecMetaInfo = Convertir<IAvecMetaInfoClasse>(AObjet);
    ANoeudPere.SetAttribut("metainfo", avecMetaInfo->GetMetaInfoClasse()->GetNom());
  }
  Convertir<IFSSerialisableXml>(AObjet)->SerialiserDansXml(ANoeudPere);
}

}  // namespace calvane
