/*
 * Gives six failures of an update operation a TErreur subclass each, so that code receiving an
 * error, or its serialised form, can tell the cause by class. The value that explains the failure
 * enters through the constructor and comes back out in the message and in the serialised form. The
 * default constructor gives the blank object that Deserialiser can then fill. Serialiser and
 * Deserialiser must stay in step: a field added to one has to be added to the other.
 */
#pragma once

#include <cstdint>
#include <string>

#include "foundation/erreurs/Erreur.h"
#include "shared/administration/I_ErreurTypeMimeNonValide.h"

namespace calvane {

// The errors that stop an operation of the update service. Each one serialises the TErreur part,
// then its own fields; its message is its own text formatted with its first field.

class TSvcMajErreurVersionInexistante : public TErreur {
  CALVANE_OBJET_SERIALISABLE(TSvcMajErreurVersionInexistante, TErreur)

 public:
  TSvcMajErreurVersionInexistante() = default;
  // The string is taken by value and moved into the field, so passing a temporary costs no copy;
  // explicit keeps a plain string from turning into an error by itself.
  explicit TSvcMajErreurVersionInexistante(std::string AVersion) : FVersion(std::move(AVersion)) {}
  std::string GetMessage() override;
  void Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;
  void Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;

 private:
  std::string FVersion;
};

// Holds just a version, like TSvcMajErreurVersionInexistante; the class itself is what tells the
// two cases apart.
class TSvcMajErreurVersionEnCours : public TErreur {
  CALVANE_OBJET_SERIALISABLE(TSvcMajErreurVersionEnCours, TErreur)

 public:
  TSvcMajErreurVersionEnCours() = default;
  explicit TSvcMajErreurVersionEnCours(std::string AVersion) : FVersion(std::move(AVersion)) {}
  std::string GetMessage() override;
  void Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;
  void Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;

 private:
  std::string FVersion;
};

class TSvcMajErreurConnecWinHttp : public TErreur {
  CALVANE_OBJET_SERIALISABLE(TSvcMajErreurConnecWinHttp, TErreur)

 public:
  TSvcMajErreurConnecWinHttp() = default;
  explicit TSvcMajErreurConnecWinHttp(int32_t ACodeErreur) : FCodeErreur(ACodeErreur) {}
  // The text of the journal event of the same code.
  std::string GetMessage() override;
  void Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;
  void Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;

 private:
  // Zero until a code is given or read back; without the initialiser a default-constructed error
  // would hold an indeterminate value.
  int32_t FCodeErreur = 0;
};

// Carries two strings: the type goes into the message, while the response body stays out of it and
// is reached through IErreurTypeMimeNonValide, without knowing this concrete class.
class TSvcMajErreurTypeMimeNonValide : public TErreur, public virtual IErreurTypeMimeNonValide {
  CALVANE_OBJET_SERIALISABLE(TSvcMajErreurTypeMimeNonValide, TErreur)
  CALVANE_INTERFACES(TErreur, IErreurTypeMimeNonValide)

 public:
  TSvcMajErreurTypeMimeNonValide() = default;
  TSvcMajErreurTypeMimeNonValide(std::string ATypeMime, std::string AContenuReponse)
      : FTypeMime(std::move(ATypeMime)), FContenuReponse(std::move(AContenuReponse)) {}
  std::string GetMessage() override;
  std::string GetContenuReponse() override { return FContenuReponse; }
  void Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;
  void Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;

 private:
  std::string FTypeMime;
  std::string FContenuReponse;
};

class TSvcMajErreurFichierNonSigne : public TErreur {
  CALVANE_OBJET_SERIALISABLE(TSvcMajErreurFichierNonSigne, TErreur)

 public:
  TSvcMajErreurFichierNonSigne() = default;
  explicit TSvcMajErreurFichierNonSigne(std::string ACodeErreur)
      : FCodeErreur(std::move(ACodeErreur)) {}
  std::string GetMessage() override;
  void Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;
  void Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;

 private:
  // Kept as text, unlike the int32_t FCodeErreur of TSvcMajErreurConnecWinHttp, so the message
  // needs a text placeholder here and a numeric one there.
  std::string FCodeErreur;
};

class TSvcMajErreurInstallation : public TErreur {
  CALVANE_OBJET_SERIALISABLE(TSvcMajErreurInstallation, TErreur)

 public:
  TSvcMajErreurInstallation() = default;
  explicit TSvcMajErreurInstallation(std::string AProcessus) : FProcessus(std::move(AProcessus)) {}
  std::string GetMessage() override;
  void Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;
  void Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;

 private:
  std::string FProcessus;
};

// Declares the texts and the six error classes, then the journal events. Called once at
// start-up.
void EnregistrerErreursSvcMaj();

}  // namespace calvane
