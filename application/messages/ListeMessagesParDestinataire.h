#pragma once

// The messages that wait on the data server for one user, as the data server hands them over.

#include "foundation/erreurs/Resultat.h"

namespace calvane {

struct IListeMessagesParDestinataire : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{5B1E0C7A-94D2-4F3B-8A61-2C7E9D04B8F3}");
  virtual const IResultats& Messages() = 0;
};

// Written as the number of messages, then each message as an object; objects that are not
// results are dropped on reading.
class TListeMessagesParDestinataire : public TObjetSerialisable,
                                      public virtual IListeMessagesParDestinataire {
  CALVANE_OBJET_SERIALISABLE(TListeMessagesParDestinataire, TObjetSerialisable)
  CALVANE_INTERFACES(TObjetSerialisable, IListeMessagesParDestinataire)

 public:
  static constexpr bool kToujoursCompte = true;

  const IResultats& Messages() override { return FMessages; }
  void Ajouter(TRef<IResultat> AMessage) {
    if (AMessage) FMessages.push_back(std::move(AMessage));
  }

  void Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;
  void Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;

 private:
  IResultats FMessages;
};

// Makes the list creatable by name; the messages it holds are declared by their own units.
void EnregistrerListeMessagesParDestinataire();

}  // namespace calvane
