#pragma once

// Orders: serialisable objects that one peer sends to the other to have them
// run there. An order travels as its class name followed by its request part
// (to the receiver) or by its reply part (back to the sender).

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/collections/Ensemble.h"
#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/erreurs/I_Resultat.h"
#include "foundation/objet/ObjetSerialisable.h"
#include "foundation/serialisation/Formateur.h"
#include "foundation/basestockee/CommandeModification.h"
#include "foundation/basestockee/CommandeSerialisee.h"
#include "shared/communication/Interlocuteur.h"

namespace calvane {

struct IFSModeRequete : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{5B0E2D1A-8C47-4F3E-9A61-2E7D4C9B1F03}");
  virtual void EcrireRequete(IFormatter& AFormateur) = 0;
  virtual void LireRequete(IFormatter& AFormateur) = 0;
};

struct IFSModeReponse : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{A3C91F64-27B5-4D08-B8E2-6F14D0A7C925}");
  virtual void EcrireReponse(IFormatter& AFormateur) = 0;
  virtual void LireReponse(IFormatter& AFormateur) = 0;
};

// Request mode: objects that have a request part write (read) it; any other
// object is written whole.
class TFSModeRequete : public TCustomFormatSerialisation {
 public:
  static const TFSModeRequete& Format();
  void SerialiserInterface(IInterface& AObjet, IFormatter& AFormateur) const override;
  void DeserialiserInterface(IInterface& AObjet, IFormatter& AFormateur) const override;
};

class TFSModeReponse : public TCustomFormatSerialisation {
 public:
  static const TFSModeReponse& Format();
  void SerialiserInterface(IInterface& AObjet, IFormatter& AFormateur) const override;
  void DeserialiserInterface(IInterface& AObjet, IFormatter& AFormateur) const override;
};

// A byte string in an order: a 32-bit length, then the bytes. Reading refuses
// a negative length or one beyond a frame, and allocates no more than the
// stream gives.
void EcrireOctetsOrdre(IFormatter& AFormateur, const std::vector<uint8_t>& AOctets);
std::vector<uint8_t> LireOctetsOrdre(IFormatter& AFormateur);

// Served by the orders that change the base: while the base is being updated
// they wait aside and run once the update is over.
struct ICommandeModification : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{B1F6A2D4-5C83-4E97-8A0B-3D7E9C2F1A64}");
};

class TOrdreReseau : public TObjetSerialisable,
                     public virtual IFSModeRequete,
                     public virtual IFSModeReponse {
  CALVANE_OBJET_SERIALISABLE(TOrdreReseau, TObjetSerialisable)
  CALVANE_INTERFACES(TObjetSerialisable, IFSModeRequete, IFSModeReponse)

 public:
  // Runs the order on the receiving side.
  virtual TRef<IResultat> Traiter() = 0;
  // Request part: nothing. Reply part: the result as one object (nil allowed).
  void EcrireRequete(IFormatter&) override {}
  void LireRequete(IFormatter&) override {}
  void EcrireReponse(IFormatter& AFormateur) override;
  void LireReponse(IFormatter& AFormateur) override;
  virtual void AvantExecution() {}
  virtual void ApresExecution() {}
  // The reply of an order sent without waiting: nothing by default.
  virtual void TraiterReponseAsynchrone() {}

  // Before-execution hook, Traiter, the result kept, after-execution hook.
  void ExecuterLocalement();

  bool FReponseAttendue = true;
  // The peer on whose behalf the order travels; on the receiving side, ours.
  TRef<IInterlocuteur> FInterlocuteur;
  int32_t FIdentConnexion = 0;
  TRef<IResultat> FResultat;
};

class TRequeteReseau : public TOrdreReseau {
  CALVANE_OBJET_SERIALISABLE(TRequeteReseau, TOrdreReseau)
};

class TCommandeReseau : public TOrdreReseau {
  CALVANE_OBJET_SERIALISABLE(TCommandeReseau, TOrdreReseau)

 public:
  TCommandeReseau() { FReponseAttendue = false; }
};

// A service invocation: the invocation record out, the reply record back.
class TOrdreInvocationService final : public TRequeteReseau {
  CALVANE_OBJET_SERIALISABLE(TOrdreInvocationService, TRequeteReseau)

 public:
  // What runs the invocation record on the receiving side and answers the reply
  // record; without one, the interlocutor's dispatch.
  using TypeAiguillage = std::function<std::vector<uint8_t>(const std::vector<uint8_t>&)>;

  TRef<IResultat> Traiter() override;
  // A 32-bit length, then the bytes.
  void EcrireRequete(IFormatter& AFormateur) override;
  void LireRequete(IFormatter& AFormateur) override;
  // The result, then the reply bytes in the same form.
  void EcrireReponse(IFormatter& AFormateur) override;
  void LireReponse(IFormatter& AFormateur) override;

  std::vector<uint8_t> FOctetsRequete;
  std::vector<uint8_t> FOctetsReponse;
  TypeAiguillage FAiguillage;
};

// Carries an exception raised on the peer; running it raises it here.
class TOrdreDeclencherException final : public TCommandeReseau {
  CALVANE_OBJET_SERIALISABLE(TOrdreDeclencherException, TCommandeReseau)

 public:
  TOrdreDeclencherException() = default;
  // Any exception: one that is not serialisable travels as an
  // EExceptionSerialisable with the same message.
  explicit TOrdreDeclencherException(const std::exception& AException);

  TRef<IResultat> Traiter() override;
  void TraiterReponseAsynchrone() override { Traiter(); }
  void EcrireRequete(IFormatter& AFormateur) override;
  void LireRequete(IFormatter& AFormateur) override;
  void EcrireReponse(IFormatter& AFormateur) override;
  void LireReponse(IFormatter& AFormateur) override;

  const EExceptionSerialisable* Exception() const { return FException.get(); }

 private:
  std::unique_ptr<EExceptionSerialisable> FException;
};

// Modification commands pushed to the peer's copy of the base. Only the
// commands meant for the clients travel: their bytes back to back after their
// total length. The receiver replays them on the base of its serialisation
// context; without such a base the bytes are skipped. While the receiver's
// base is being loaded they wait, like every modification command, and are
// replayed on the loaded base once the load is over.
class TNotificationsReseau final : public TCommandeReseau, public virtual ICommandeModification {
  CALVANE_OBJET_SERIALISABLE(TNotificationsReseau, TCommandeReseau)
  CALVANE_INTERFACES(TCommandeReseau, ICommandeModification)

 public:
  TRef<IResultat> Traiter() override;
  // Empties the commands once written.
  void EcrireRequete(IFormatter& AFormateur) override;
  void LireRequete(IFormatter& AFormateur) override;
  void EcrireReponse(IFormatter&) override {}
  void LireReponse(IFormatter&) override {}

  std::vector<TypeCommandeSerialisee> FCommandes;
  const std::vector<uint8_t>& OctetsRecus() const { return FOctetsRecus; }

 private:
  std::vector<uint8_t> FOctetsRecus;
  TRef<IContexteSerialisation> FBase;
};

// Start-up step of the unit: makes the order classes creatable by name.
void EnregistrerClassesOrdreReseau();

}  // namespace calvane
