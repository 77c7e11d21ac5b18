#pragma once

#include "foundation/erreurs/Resultat.h"

namespace calvane {

// An error that is a result rather than an exception, chainable under a parent error.
struct IErreur : virtual IResultat {
  static constexpr TGUID IID = TGUID::Depuis("{7EDE7C0D-59E9-48A2-9F86-DB5750D81117}");
  // Adds this error under `AParent`, first creating the parent as a TErreur with
  // `AMessage` when it is null.
  virtual void AttacherA(TRef<IErreur>& AParent, std::string_view AMessage) = 0;
};

class TErreur_ : public TResultat, public virtual IErreur {
  CALVANE_OBJET_SERIALISABLE(TErreur_, TResultat)
  CALVANE_INTERFACES(TResultat, IErreur)

 public:
  bool EstErreur() override { return true; }
  void AttacherA(TRef<IErreur>& AParent, std::string_view AMessage) override;
  // AttacherA on an error that may be null: nothing for null.
  static void AttacherA(const TRef<IErreur>& AErreur, TRef<IErreur>& AParent,
                        std::string_view AMessage);
};

class TErreur : public TErreur_ {
  CALVANE_OBJET_SERIALISABLE(TErreur, TErreur_)

 public:
  TErreur() = default;
  explicit TErreur(std::string AMessage) : FMessage(std::move(AMessage)) {}

  std::string GetMessage() override { return FMessage; }
  // The result's fields, then the message.
  void Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;
  void Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;

 private:
  std::string FMessage;
};

class TErreurAnnulation : public TErreur {
  CALVANE_OBJET_SERIALISABLE(TErreurAnnulation, TErreur)

 public:
  using TErreur::TErreur;
  bool EstAnnulation() override { return true; }
};

// Declares the error classes of this unit. Called once at start-up.
void EnregistrerClassesErreur();

}  // namespace calvane
