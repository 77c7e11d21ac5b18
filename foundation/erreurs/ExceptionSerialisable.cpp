#include "foundation/erreurs/ExceptionSerialisable.h"

#include <cerrno>
#include <cstring>

#include "foundation/texte/Format.h"
#include "foundation/serialisation/Formateur.h"
#include "foundation/objet/ListeMetaInfo.h"

namespace calvane {

THResult EExceptionSerialisable::QueryInterface(const TGUID& iid, void** obj) {
  *obj = nullptr;
  return TrouverInterface(iid, obj) ? S_OK_ : E_NOINTERFACE_;
}

bool EExceptionSerialisable::TrouverInterface(const TGUID& iid, void** obj) {
  return detail::RepondreParmi<IInterface, IFSTout, IAvecMetaInfoClasse>(*this, iid, obj);
}

void EExceptionSerialisable::Serialiser(IFormatter& formateur) {
  formateur.EcrireString(Message());
}

void EExceptionSerialisable::Deserialiser(IFormatter& formateur) {
  std::string message;
  formateur.LireString(message);
  SetMessage(std::move(message));
}

TRef<IMetaInfoClasse> EExceptionSerialisable::GetMetaInfoClasse() {
  TVerrouMetaInfo verrou;
  return TSingletonMetaInfo::GetMetaInfoClasse(&Classe());
}

TRef<IMetaInfoClasse> EExceptionSerialisable::DeclarerMetaInfoClasse(const TClasse& classe,
                                                                     TFabrique fabrique) {
  TVerrouMetaInfo verrou;
  TRef<IMetaInfoClasse> metaInfo = TSingletonMetaInfo::GetMetaInfoClasse(&classe);
  if (!Interroger<IInstanciateur>(metaInfo)) {
    TRef<TInstanciateurExceptionSerialisable> instanciateur =
        Creer<TInstanciateurExceptionSerialisable>(classe, fabrique);
    metaInfo->AjouterExtension(IInstanciateur::IID, instanciateur.get());
  }
  return metaInfo;
}

void EExceptionSerialisableAvecTitre::Serialiser(IFormatter& formateur) {
  EExceptionSerialisable::Serialiser(formateur);
  formateur.EcrireString(FTitre);
}

void EExceptionSerialisableAvecTitre::Deserialiser(IFormatter& formateur) {
  EExceptionSerialisable::Deserialiser(formateur);
  formateur.LireString(FTitre);
}

TRef<IInterface> TInstanciateurExceptionSerialisable::InstancierInterface() {
  std::unique_ptr<EExceptionSerialisable> exception = Instancier();
  if (!exception) return nullptr;
  return TRef<IInterface>(static_cast<IInterface*>(exception.release()));
}

void EnregistrerClassesExceptionSerialisable() {
  EExceptionSerialisable::DeclarerMetaInfoClasse<EExceptionSerialisable>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EExceptionSerialisableAvecTitre>();
}

void EcrireException(IFormatter& formateur, const std::exception& exception) {
  if (const auto* serialisable = dynamic_cast<const EExceptionSerialisable*>(&exception)) {
    formateur.EcrireInstance(serialisable, TFSTout{});
    return;
  }
  const auto* message = dynamic_cast<const Exception*>(&exception);
  const EExceptionSerialisable remplacante(message ? message->Message() : exception.what());
  formateur.EcrireInstance(&remplacante, TFSTout{});
}

std::unique_ptr<EExceptionSerialisable> LireException(IFormatter& formateur) {
  std::unique_ptr<EExceptionSerialisable> exception =
      formateur.LireInstance<EExceptionSerialisable>(TFSTout{});
  if (!exception) throw EInvalidCast("Transtypage de classe incorrect");
  return exception;
}

namespace {

std::string TexteErreurSysteme(uint32_t code) {
  char tampon[256];
  // The GNU strerror_r answers its text, in the buffer or not.
  return strerror_r(static_cast<int>(code), tampon, sizeof tampon);
}

}  // namespace

Exception ExceptionErreurSysteme(std::string_view format, uint32_t code) {
  return Exception(Formater(format, {code, TexteErreurSysteme(code)}));
}

Exception ExceptionDerniereErreurSysteme(std::string_view format) {
  return ExceptionErreurSysteme(format, static_cast<uint32_t>(errno));
}

}  // namespace calvane
