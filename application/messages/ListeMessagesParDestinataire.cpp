#include "application/messages/ListeMessagesParDestinataire.h"

namespace calvane {

void TListeMessagesParDestinataire::Serialiser(IFormatter& AFormateur,
                                               const TCustomFormatSerialisation& AFormat) {
  AFormateur.EcrireLongInt(static_cast<int32_t>(FMessages.size()));
  for (const TRef<IResultat>& message : FMessages) AFormateur.EcrireObjet(message.get(), AFormat);
}

void TListeMessagesParDestinataire::Deserialiser(IFormatter& AFormateur,
                                                 const TCustomFormatSerialisation& AFormat) {
  int32_t nombre = 0;
  AFormateur.LireLongInt(nombre);
  // Each object takes at least the length of its class name.
  if (nombre < 0 || nombre > AFormateur.GetFlux()->Restant() / 4)
    throw EReadError("Erreur de lecture du flux");
  for (int32_t i = 0; i < nombre; ++i)
    Ajouter(Interroger<IResultat>(LireObjetCompte(AFormateur, AFormat)));
}

void EnregistrerListeMessagesParDestinataire() {
  TObjetSerialisable::DeclarerMetaInfo<TListeMessagesParDestinataire>();
}

}  // namespace calvane
