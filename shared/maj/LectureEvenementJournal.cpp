#include "shared/maj/LectureEvenementJournal.h"

#include <exception>

#include "foundation/objet/Instanciateur.h"
#include "foundation/objet/ListeMetaInfo.h"

namespace calvane {

TRef<IEvenementJournal> LireEvenementJournal(const TNoeudXml& AElement) {
  if (!AElement || !AElement.AttributPresent("metainfo")) return nullptr;
  try {
    const TRef<IMetaInfo> metaInfo =
        TSingletonMetaInfo::GetMetaInfoParNom(AElement.Attribut("metainfo"));
    if (!metaInfo) return nullptr;
    const TRef<IInstanciateur> instanciateur = Interroger<IInstanciateur>(metaInfo);
    if (!instanciateur) return nullptr;
    TRef<IEvenementJournal> evenement =
        Interroger<IEvenementJournal>(instanciateur->InstancierInterface());
    if (!evenement) return nullptr;
    evenement->DeserialiserDepuisXml(AElement);
    return evenement;
  } catch (const std::exception&) {
    return nullptr;
  }
}

}  // namespace calvane
