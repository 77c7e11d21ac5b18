#pragma once

#include <cstdint>
#include <string>

#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

// What a file operation on a base asks of the user.
struct IIHMGestionFichier : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{C4E8A1F2-7B3D-4E59-9A60-1D2F3B4C5E68}");
  virtual void* GetFenetreParente() = 0;
  virtual int32_t GetOptions() = 0;
  virtual void AfficherErreur(const std::string& AMessage, const std::string& ATitre) = 0;
  virtual bool ChoisirFichierOuverture(std::string& AChemin, const std::string& AFiltre,
                                       const std::string& ATitre) = 0;
  virtual bool ChoisirFichierEnregistrement(std::string& AChemin, const std::string& AFiltre,
                                            const std::string& ATitre) = 0;
};

// An error of a remote file operation, with its title; it travels back to the caller.
class EExceptionGestionFichierADistance : public EExceptionSerialisable {
  CALVANE_EXCEPTION_SERIALISABLE(EExceptionGestionFichierADistance, EExceptionSerialisable)

 public:
  EExceptionGestionFichierADistance() = default;
  EExceptionGestionFichierADistance(std::string AMessage, std::string ATitre)
      : EExceptionSerialisable(std::move(AMessage)), FTitre(std::move(ATitre)) {}
  // The base exception's fields, then the title.
  void Serialiser(IFormatter& AFormateur) override;
  void Deserialiser(IFormatter& AFormateur) override;

  std::string FTitre;
};

class EExceptionGFADDemandeEnregistrerSous : public EExceptionGestionFichierADistance {
  CALVANE_EXCEPTION_SERIALISABLE(EExceptionGFADDemandeEnregistrerSous,
                                 EExceptionGestionFichierADistance)

 public:
  using EExceptionGestionFichierADistance::EExceptionGestionFichierADistance;
};

// The server has nobody to ask: errors become exceptions, file choices answer the stored path.
class TIHMGestionFichierADistance : public TObjetInterfacable, public virtual IIHMGestionFichier {
  CALVANE_CLASSE(TIHMGestionFichierADistance, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IIHMGestionFichier)

 public:
  void* GetFenetreParente() override { return nullptr; }
  int32_t GetOptions() override { return 0; }
  [[noreturn]] void AfficherErreur(const std::string& AMessage, const std::string& ATitre) override;
  bool ChoisirFichierOuverture(std::string& AChemin, const std::string&,
                               const std::string&) override;
  bool ChoisirFichierEnregistrement(std::string& AChemin, const std::string&,
                                    const std::string&) override;

 private:
  std::string FChemin;
};

// Declares the two exception classes. Called once at start-up.
void EnregistrerExceptionsGestionFichierADistance();

}  // namespace calvane
