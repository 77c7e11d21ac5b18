#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/erreurs/RuzException.h"
#include "foundation/serialisation/InfoType.h"

namespace calvane {

// Exceptions the services raise and send back to a remote caller. Each writes its message,
// then its own fields.

class EArgumentInvalide : public EExceptionSerialisable {
  CALVANE_EXCEPTION_SERIALISABLE(EArgumentInvalide, EExceptionSerialisable)
 public:
  using EExceptionSerialisable::EExceptionSerialisable;
};

class EOperationNonApplicable : public EExceptionSerialisable {
  CALVANE_EXCEPTION_SERIALISABLE(EOperationNonApplicable, EExceptionSerialisable)
 public:
  using EExceptionSerialisable::EExceptionSerialisable;
};

class EEtapeRefusee : public EOperationNonApplicable {
  CALVANE_EXCEPTION_SERIALISABLE(EEtapeRefusee, EOperationNonApplicable)
 public:
  using EOperationNonApplicable::EOperationNonApplicable;
};

class EDomaineRefusePourCours : public EExceptionSerialisable {
  CALVANE_EXCEPTION_SERIALISABLE(EDomaineRefusePourCours, EExceptionSerialisable)
 public:
  using EExceptionSerialisable::EExceptionSerialisable;
};

class ERessourceRefuseeDansCours : public EExceptionSerialisable {
  CALVANE_EXCEPTION_SERIALISABLE(ERessourceRefuseeDansCours, EExceptionSerialisable)
 public:
  using EExceptionSerialisable::EExceptionSerialisable;
};

// A row number that names no row of its table. The table's class and the number stay with
// the exception on this side; the message carries them over the link.
class EReferenceInvalide : public EExceptionSerialisable {
  CALVANE_EXCEPTION_SERIALISABLE(EReferenceInvalide, EExceptionSerialisable)
 public:
  EReferenceInvalide() = default;
  // "Référence <AClasseTable> <ANumero> invalide lors de : <APrefixe>".
  EReferenceInvalide(std::string AClasseTable, const std::string& APrefixe, uint32_t ANumero);

  const std::string& ClasseTable() const { return FClasseTable; }
  uint32_t Numero() const { return FNumero; }

 private:
  std::string FClasseTable;
  uint32_t FNumero = 0;
};

class EErreurAnormale : public EExceptionSerialisable {
  CALVANE_EXCEPTION_SERIALISABLE(EErreurAnormale, EExceptionSerialisable)
 public:
  using EExceptionSerialisable::EExceptionSerialisable;
};

// An operation meant to create one course created several. The courses stay created; their
// numbers stay with the exception on this side, only the message goes over the link.
class ETropCoursCrees : public EExceptionSerialisable {
  CALVANE_EXCEPTION_SERIALISABLE(ETropCoursCrees, EExceptionSerialisable)
 public:
  ETropCoursCrees() = default;
  ETropCoursCrees(std::vector<uint32_t> AListeCours, std::string AMessage)
      : EExceptionSerialisable(std::move(AMessage)), FListeCours(std::move(AListeCours)) {}

  const std::vector<uint32_t>& ListeCours() const { return FListeCours; }

 private:
  std::vector<uint32_t> FListeCours;
};

class TExceptionMauvaisGenreDeRessource : public EExceptionSerialisable {
  CALVANE_EXCEPTION_SERIALISABLE(TExceptionMauvaisGenreDeRessource, EExceptionSerialisable)
 public:
  TExceptionMauvaisGenreDeRessource() = default;
  // An empty message gives the standard one.
  explicit TExceptionMauvaisGenreDeRessource(const std::string& AMessage);
};

class TExceptionFichierExistant : public EExceptionSerialisable {
  CALVANE_EXCEPTION_SERIALISABLE(TExceptionFichierExistant, EExceptionSerialisable)
 public:
  TExceptionFichierExistant() = default;
  TExceptionFichierExistant(std::string AMessage, TDateTime ADateFichier)
      : EExceptionSerialisable(std::move(AMessage)), FDateFichier(ADateFichier) {}

  TDateTime DateFichier() const { return FDateFichier; }
  void Serialiser(IFormatter& AFormateur) override;
  void Deserialiser(IFormatter& AFormateur) override;

 private:
  TDateTime FDateFichier = 0;
};

// Marks the server as having to stop: raised again wherever a received invocation or order
// would otherwise turn it into an answer.
class EExceptionArretServeurNecessaire : public EExceptionSerialisable,
                                         public virtual IArretServeurNecessaire {
  CALVANE_EXCEPTION_SERIALISABLE(EExceptionArretServeurNecessaire, EExceptionSerialisable)
  CALVANE_INTERFACES(EExceptionSerialisable, IArretServeurNecessaire)
 public:
  using EExceptionSerialisable::EExceptionSerialisable;
};

// Declares the classes of this unit so that a peer's exception of these classes is re-created.
// Called once at start-up.
void EnregistrerClassesExceptionsServices();

}  // namespace calvane
