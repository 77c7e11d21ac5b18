#pragma once

#include <exception>
#include <string>

#include "foundation/objet/Classe.h"

namespace calvane {

// Root of every error of the system. The message is UTF-8 text shown to users,
// so it is French like the rest of the vocabulary.
class Exception : public std::exception {
 public:
  explicit Exception(std::string message = {}) : FMessage(std::move(message)) {}

  static const TClasse& ClasseStatique() {
    static const TClasse classe{"Exception", nullptr};
    return classe;
  }
  virtual const TClasse& Classe() const { return ClasseStatique(); }

  const std::string& Message() const { return FMessage; }
  void SetMessage(std::string message) { FMessage = std::move(message); }
  const char* what() const noexcept override { return FMessage.c_str(); }

 private:
  std::string FMessage;
};

// Declares a plain exception class with the base's constructors.
#define CALVANE_EXCEPTION(NomClasse, ClasseParente) \
  class NomClasse : public ClasseParente {          \
    CALVANE_CLASSE(NomClasse, ClasseParente)        \
   public:                                          \
    using ClasseParente::ClasseParente;             \
  }

// A silent abort: ends an operation without any message being shown.
CALVANE_EXCEPTION(EAbort, Exception);
CALVANE_EXCEPTION(EListError, Exception);
CALVANE_EXCEPTION(ERangeError, Exception);
CALVANE_EXCEPTION(EConvertError, Exception);
CALVANE_EXCEPTION(EStreamError, Exception);
CALVANE_EXCEPTION(EReadError, EStreamError);
CALVANE_EXCEPTION(EWriteError, EStreamError);
CALVANE_EXCEPTION(EIntfCastError, Exception);
CALVANE_EXCEPTION(EInvalidCast, Exception);

}  // namespace calvane
