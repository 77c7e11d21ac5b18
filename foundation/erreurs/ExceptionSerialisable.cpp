/*
 * Carries exceptions through a formatter and builds exceptions from system error codes.
 * EcrireException writes one instance, replacing a non-serialisable exception with a serialisable
 * one of the same message, and LireException reads it back. Re-creation relies on the instantiator
 * that DeclarerMetaInfoClasse attaches to a class's meta-information, so classes must be declared
 * before they are read.
 */
#include "foundation/erreurs/ExceptionSerialisable.h"

#include <cerrno>
#include <cstring>

#include "foundation/objet/ListeMetaInfo.h"
#include "foundation/serialisation/Formateur.h"
#include "foundation/texte/Format.h"

namespace calvane {

THResult EExceptionSerialisable::QueryInterface(const TGUID& AIid, void** AObj) {
  *AObj = nullptr;
  // AObj was cleared first, so a caller that gets E_NOINTERFACE_ also holds a null pointer.
  return TrouverInterface(AIid, AObj) ? S_OK_ : E_NOINTERFACE_;
}

bool EExceptionSerialisable::TrouverInterface(const TGUID& AIid, void** AObj) {
  return detail::RepondreParmi<IInterface, IFSTout, IAvecMetaInfoClasse>(*this, AIid, AObj);
}

void EExceptionSerialisable::Serialiser(IFormatter& AFormateur) {
  AFormateur.EcrireString(Message());
}

void EExceptionSerialisable::Deserialiser(IFormatter& AFormateur) {
  std::string message;
  AFormateur.LireString(message);
  SetMessage(std::move(message));
}

TRef<IMetaInfoClasse> EExceptionSerialisable::GetMetaInfoClasse() {
  TVerrouMetaInfo verrou;
  // Classe() is virtual, so a descendant gets the meta-information of its own class, not of this
  // base.
  return TSingletonMetaInfo::GetMetaInfoClasse(&Classe());
}

TRef<IMetaInfoClasse> EExceptionSerialisable::DeclarerMetaInfoClasse(const TClasse& AClasse,
                                                                     TFabrique AFabrique) {
  // Held across both the look-up and the addition, so that the test for an instantiator and its
  // attachment form one step.
  TVerrouMetaInfo verrou;
  TRef<IMetaInfoClasse> metaInfo = TSingletonMetaInfo::GetMetaInfoClasse(&AClasse);
  // An instantiator already present is kept, which makes a repeated declaration harmless;
  // AFabrique is then ignored.
  if (!Interroger<IInstanciateur>(metaInfo)) {
    TRef<TInstanciateurExceptionSerialisable> instanciateur =
        Creer<TInstanciateurExceptionSerialisable>(AClasse, AFabrique);
    metaInfo->AjouterExtension(IInstanciateur::IID, instanciateur.get());
  }
  return metaInfo;
}

void EExceptionSerialisableAvecTitre::Serialiser(IFormatter& AFormateur) {
  EExceptionSerialisable::Serialiser(AFormateur);
  // The title follows the parent's message, and Deserialiser reads them in the same order.
  AFormateur.EcrireString(FTitre);
}

void EExceptionSerialisableAvecTitre::Deserialiser(IFormatter& AFormateur) {
  EExceptionSerialisable::Deserialiser(AFormateur);
  AFormateur.LireString(FTitre);
}

TRef<IInterface> TInstanciateurExceptionSerialisable::InstancierInterface() {
  std::unique_ptr<EExceptionSerialisable> exception = Instancier();
  if (!exception) return nullptr;
  // Ownership leaves the unique_ptr here. The exception's _Release frees nothing, so whoever
  // receives the reference must delete the object.
  return TRef<IInterface>(static_cast<IInterface*>(exception.release()));
}

void EnregistrerClassesExceptionSerialisable() {
  EExceptionSerialisable::DeclarerMetaInfoClasse<EExceptionSerialisable>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EExceptionSerialisableAvecTitre>();
}

void EcrireException(IFormatter& AFormateur, const std::exception& AException) {
  if (const auto* serialisable = dynamic_cast<const EExceptionSerialisable*>(&AException)) {
    AFormateur.EcrireInstance(serialisable, TFSTout{});
    return;
  }
  const auto* message = dynamic_cast<const Exception*>(&AException);
  // An Exception gives its message as a string; other exceptions give what(). The replacement is a
  // local object and lives until the write below is done.
  const EExceptionSerialisable remplacante(message ? message->Message() : AException.what());
  AFormateur.EcrireInstance(&remplacante, TFSTout{});
}

std::unique_ptr<EExceptionSerialisable> LireException(IFormatter& AFormateur) {
  std::unique_ptr<EExceptionSerialisable> exception =
      AFormateur.LireInstance<EExceptionSerialisable>(TFSTout{});
  // A null instance is refused here, so callers get a non-null exception or a raise.
  if (!exception) throw EInvalidCast("Transtypage de classe incorrect");
  return exception;
}

namespace {

std::string TexteErreurSysteme(uint32_t ACode) {
  char tampon[256];
  // The GNU strerror_r answers its text, in the buffer or not.
  return strerror_r(static_cast<int>(ACode), tampon, sizeof tampon);
}

}  // namespace

Exception ExceptionErreurSysteme(std::string_view AFormat, uint32_t ACode) {
  // With KFormatErreurInterne and code 2, the message holds 0x00000002 followed by the system's
  // text for 2.
  return Exception(Formater(AFormat, {ACode, TexteErreurSysteme(ACode)}));
}

Exception ExceptionDerniereErreurSysteme(std::string_view AFormat) {
  // errno is read before the formatting starts, since calls made there could change it.
  return ExceptionErreurSysteme(AFormat, static_cast<uint32_t>(errno));
}

}  // namespace calvane
