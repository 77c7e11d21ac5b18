#include "foundation/erreurs/Erreur.h"

namespace calvane {

void TErreur_::AttacherA(TRef<IErreur>& parent, std::string_view message) {
  if (!parent) parent = Creer<TErreur>(std::string(message));
  parent->AjouterResultat(TRef<IResultat>(static_cast<IResultat*>(this)));
}

void TErreur_::AttacherA(const TRef<IErreur>& erreur, TRef<IErreur>& parent,
                         std::string_view message) {
  if (erreur) erreur->AttacherA(parent, message);
}

void TErreur::Serialiser(IFormatter& formateur, const TCustomFormatSerialisation& format) {
  TErreur_::Serialiser(formateur, format);
  formateur.EcrireString(FMessage);
}

void TErreur::Deserialiser(IFormatter& formateur, const TCustomFormatSerialisation& format) {
  TErreur_::Deserialiser(formateur, format);
  formateur.LireString(FMessage);
}

void EnregistrerClassesErreur() {
  TObjetSerialisable::DeclarerMetaInfo<TErreur_>();
  TObjetSerialisable::DeclarerMetaInfo<TErreur>();
  TObjetSerialisable::DeclarerMetaInfo<TErreurAnnulation>();
}

}  // namespace calvane
