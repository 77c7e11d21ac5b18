/*
 * Lets an error hang itself under a parent that is created on demand, and saves an error as its
 * base fields followed by its message. The registration function declares the error classes to the
 * meta-information.
 */
#include "foundation/erreurs/Erreur.h"

namespace calvane {

void TErreur_::AttacherA(TRef<IErreur>& AParent, std::string_view AMessage) {
  // An existing parent keeps its own message; AMessage then goes unused.
  if (!AParent) AParent = Creer<TErreur>(std::string(AMessage));
  AParent->AjouterResultat(TRef<IResultat>(static_cast<IResultat*>(this)));
}

void TErreur_::AttacherA(const TRef<IErreur>& AErreur, TRef<IErreur>& AParent,
                         std::string_view AMessage) {
  if (AErreur) AErreur->AttacherA(AParent, AMessage);
}

void TErreur::Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) {
  TErreur_::Serialiser(AFormateur, AFormat);
  AFormateur.EcrireString(FMessage);
}

void TErreur::Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) {
  TErreur_::Deserialiser(AFormateur, AFormat);
  // Must mirror the order of Serialiser, or the message would be read from the sub-results' bytes.
  AFormateur.LireString(FMessage);
}

void EnregistrerClassesErreur() {
  TObjetSerialisable::DeclarerMetaInfo<TErreur_>();
  TObjetSerialisable::DeclarerMetaInfo<TErreur>();
  TObjetSerialisable::DeclarerMetaInfo<TErreurAnnulation>();
}

}  // namespace calvane
