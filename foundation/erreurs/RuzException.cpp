#include "foundation/erreurs/RuzException.h"

#include <exception>

#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/serialisation/Formateur.h"

namespace calvane {

bool EstArretServeurNecessaire(const std::exception& AException) {
  auto* objet = dynamic_cast<IInterface*>(const_cast<std::exception*>(&AException));
  return objet && Interroger<IArretServeurNecessaire>(objet);
}

void LeverExceptionDistante(IFormatter& AFormateur) {
  std::unique_ptr<EExceptionSerialisable> exception;
  try {
    exception = LireException(AFormateur);
  } catch (const std::exception&) {
    throw Exception(std::string(KReponseDistanteIncorrecte));
  }
  exception->Lever();
  std::terminate();  // not reached: Lever raises
}

}  // namespace calvane
