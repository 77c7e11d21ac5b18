#pragma once

#include <cstdint>
#include <vector>

#include "foundation/basestockee/CommandeModification.h"

namespace calvane {

class TGestionnaireInvocateursMultiplesCS;

// A command that changes no data: one call of an event interface (its
// identifier, the method number, the serialised arguments), made on the
// base's subscribers when the command is applied. It travels among the data
// changes, so events keep their order with them. Written as "NO".
class TCommandeNotification : public TCommandeModification {
  CALVANE_OBJET_SERIALISABLE(TCommandeNotification, TCommandeModification)

 public:
  // "NO".
  static TRef<IMetaInfo> GetMetaInfoAlias();
  TCommandeNotification() = default;
  TCommandeNotification(TCustomRuzDonnee* ADonnee, const TGUID& AIIDInterface,
                        int32_t ANumeroMethode, std::vector<uint8_t> AParametres)
      : TCommandeModification(ADonnee),
        IIDInterface(AIIDInterface),
        NumeroMethode(ANumeroMethode),
        Parametres(std::move(AParametres)) {}

  // After the datum's name: the GUID, the method, the argument count, the
  // arguments. A count that is negative or runs past the stream is refused
  // (EReadError) before anything is allocated.
  void Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;
  void Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;

  // Runs the call through the proxy that the invokers' list holds for the
  // interface; "Service non recensé" when it holds none.
  void Invoquer(TGestionnaireInvocateursMultiplesCS& AInvocateurs);

  TGUID IIDInterface;
  int32_t NumeroMethode = 0;
  std::vector<uint8_t> Parametres;
};

// The stored datum "NOTIFICATIONS": no content of its own, it applies the
// notification commands on the invokers of the base object.
class TRuzDonneeNotification : public TCustomRuzDonnee {
  CALVANE_CLASSE(TRuzDonneeNotification, TCustomRuzDonnee)

 public:
  static constexpr const char* kNom = "NOTIFICATIONS";

  explicit TRuzDonneeNotification(TGestionnaireInvocateursMultiplesCS* AInvocateurs)
      : TCustomRuzDonnee(kNom), Invocateurs(AInvocateurs) {}

  // A command of another class is a programming error (EInvalidCast).
  void TraiterCommande(TCommandeModification& ACommande, TRef<IErreur>& AErreur) override;

  TGestionnaireInvocateursMultiplesCS* Invocateurs;

 protected:
  void LireEntete(IFormatter&, TRef<IErreur>& AErreur) override { AErreur.Reset(); }
  void LireDonnees(IFormatter&, TRef<IErreur>& AErreur) override { AErreur.Reset(); }
  void EcrireEntete(IFormatter&, TRef<IErreur>& AErreur) override { AErreur.Reset(); }
  void EcrireDonnees(IFormatter&, TRef<IErreur>& AErreur) override { AErreur.Reset(); }
};

// Declares the notification command (creatable by name).
void EnregistrerCommandeNotification();

}  // namespace calvane
