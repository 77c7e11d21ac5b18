#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/objet/Instanciateur.h"
#include "foundation/objet/MetaInfo.h"
#include "foundation/serialisation/FSTout.h"

namespace calvane {

// An exception that may cross a connection. It writes and reads its own fields,
// the message first, and the other side re-creates one of the same class from
// its meta-information name and raises it again. Only classes declared with
// DeclarerMetaInfoClasse (by their unit's registration function) can be
// re-created. Not counted: interface references never free it.
//
// A descendant starts its body with CALVANE_EXCEPTION_SERIALISABLE(Name,
// Parent), has a default constructor (the instantiator's empty message), and
// when it adds fields overrides Serialiser and Deserialiser, calling the
// parent's first.
class EExceptionSerialisable : public Exception,
                               public virtual IFSTout,
                               public virtual IAvecMetaInfoClasse {
  CALVANE_CLASSE(EExceptionSerialisable, Exception)

 public:
  explicit EExceptionSerialisable(std::string AMessage = {}) : Exception(std::move(AMessage)) {}
  EExceptionSerialisable(const EExceptionSerialisable&) = default;

  THResult QueryInterface(const TGUID& AIid, void** AObj) override;
  int32_t _AddRef() override { return 1; }
  int32_t _Release() override { return 1; }

  // The all-fields format: the exception writes (reads) its own fields.
  void Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation&) final {
    Serialiser(AFormateur);
  }
  void Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation&) final {
    Deserialiser(AFormateur);
  }
  virtual void Serialiser(IFormatter& AFormateur);
  virtual void Deserialiser(IFormatter& AFormateur);
  // The class's meta-information. It makes nothing creatable: that is the
  // declaration's job.
  TRef<IMetaInfoClasse> GetMetaInfoClasse() override;

  // Raises a copy of this exception as its own class.
  [[noreturn]] virtual void Lever() const { throw *this; }

  // Declares the class E to the meta-information registry with an instantiator,
  // so that an exception of that class read from a peer can be re-created.
  // Declaring a class again changes nothing.
  template <class E>
  static TRef<IMetaInfoClasse> DeclarerMetaInfoClasse() {
    static_assert(std::is_base_of_v<EExceptionSerialisable, E>);
    static_assert(std::is_same_v<decltype(&E::Lever), void (E::*)() const>,
                  "start the class with CALVANE_EXCEPTION_SERIALISABLE");
    return DeclarerMetaInfoClasse(E::ClasseStatique(),
                                  []() -> EExceptionSerialisable* { return new E(); });
  }

  using TFabrique = EExceptionSerialisable* (*)();
  static TRef<IMetaInfoClasse> DeclarerMetaInfoClasse(const TClasse& AClasse, TFabrique AFabrique);

 protected:
  // The class's own interfaces; CALVANE_INTERFACES in a descendant adds to them.
  virtual bool TrouverInterface(const TGUID& AIid, void** AObj);
};

}  // namespace calvane

// First in the body of a serialisable exception class: its class descriptor and
// its raise as its own class. Leaves the access at private.
#define CALVANE_EXCEPTION_SERIALISABLE(NomClasse, ClasseParente) \
  CALVANE_CLASSE(NomClasse, ClasseParente)                       \
 public:                                                         \
  [[noreturn]] void Lever() const override {                     \
    throw *this;                                                 \
  }                                                              \
                                                                 \
 private:

namespace calvane {

// A serialisable exception with a title, written after the message.
class EExceptionSerialisableAvecTitre : public EExceptionSerialisable {
  CALVANE_EXCEPTION_SERIALISABLE(EExceptionSerialisableAvecTitre, EExceptionSerialisable)

 public:
  EExceptionSerialisableAvecTitre() = default;
  EExceptionSerialisableAvecTitre(std::string AMessage, std::string ATitre)
      : EExceptionSerialisable(std::move(AMessage)), FTitre(std::move(ATitre)) {}

  const std::string& Titre() const { return FTitre; }
  void Serialiser(IFormatter& AFormateur) override;
  void Deserialiser(IFormatter& AFormateur) override;

 private:
  std::string FTitre;
};

// Creates exceptions of one declared class, with an empty message.
class TInstanciateurExceptionSerialisable : public TCustomInstanciateur {
  CALVANE_CLASSE(TInstanciateurExceptionSerialisable, TCustomInstanciateur)

 public:
  TInstanciateurExceptionSerialisable(const TClasse& AClasse,
                                      EExceptionSerialisable::TFabrique AFabrique)
      : TCustomInstanciateur(AClasse), FFabrique(AFabrique) {}

  std::unique_ptr<EExceptionSerialisable> Instancier() {
    return std::unique_ptr<EExceptionSerialisable>(FFabrique());
  }
  // The caller owns the new exception (it is not counted): the formatters hand
  // it over through LireInstance.
  TRef<IInterface> InstancierInterface() override;

 private:
  EExceptionSerialisable::TFabrique FFabrique;
};

// Declares the serialisable exception classes of this unit. Called once at
// start-up, in the order of the start-up registrations.
void EnregistrerClassesExceptionSerialisable();

// Writes an exception as it crosses a link: one object instance in the
// all-fields format. An exception that is not serialisable travels as an
// EExceptionSerialisable with the same message.
void EcrireException(IFormatter& AFormateur, const std::exception& AException);
// Reads back what EcrireException wrote: an exception of the class that was
// written, with its fields. Absent, unknown or not serialisable: raises.
std::unique_ptr<EExceptionSerialisable> LireException(IFormatter& AFormateur);

// The text of system errors: the code as eight hexadecimal digits, then the
// system's text for it.
inline constexpr std::string_view KFormatErreurInterne = "Erreur interne [0x%0:.8x] : %1:s";

// A new exception (not raised) whose message is `AFormat` applied to the code
// (argument 0, an unsigned 32-bit integer) and to the system's text for it
// (argument 1), in the syntax of Formater.
Exception ExceptionErreurSysteme(std::string_view AFormat, uint32_t ACode);
// The same with the calling thread's last system error (errno).
Exception ExceptionDerniereErreurSysteme(std::string_view AFormat);

}  // namespace calvane
