#include "foundation/erreurs/RuzException.h"

#include <exception>

#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/serialisation/Formateur.h"

namespace calvane {

bool EstArretServeurNecessaire(const std::exception& exception) {
  auto* interface_ = dynamic_cast<IInterface*>(const_cast<std::exception*>(&exception));
  return interface_ && Interroger<IArretServeurNecessaire>(interface_);
}

void LeverExceptionDistante(IFormatter& formateur) {
  std::unique_ptr<EExceptionSerialisable> exception;
  try {
    exception = LireException(formateur);
  } catch (const std::exception&) {
    throw Exception(std::string(KReponseDistanteIncorrecte));
  }
  exception->Lever();
  std::terminate();  // not reached: Lever raises
}

}  // namespace calvane
