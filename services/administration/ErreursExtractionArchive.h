#pragma once

// The errors that the data server sends back when an archive cannot be
// extracted. This program never makes them: they are declared so that they
// can be rebuilt when they arrive.

#include <string>

#include "foundation/erreurs/Erreur.h"
#include "foundation/serialisation/Version.h"

namespace calvane {

class TErreurExtracteurArchiveInconnu : public TErreur {
  CALVANE_OBJET_SERIALISABLE(TErreurExtracteurArchiveInconnu, TErreur)

 public:
  TErreurExtracteurArchiveInconnu();
};

class TErreurExtracteurArchiveIdent : public TErreur {
  CALVANE_OBJET_SERIALISABLE(TErreurExtracteurArchiveIdent, TErreur)

 public:
  TErreurExtracteurArchiveIdent();
};

class TErreurExtracteurArchiveNumeroHebergement : public TErreur {
  CALVANE_OBJET_SERIALISABLE(TErreurExtracteurArchiveNumeroHebergement, TErreur)

 public:
  TErreurExtracteurArchiveNumeroHebergement();
};

// A file made by a later version than the hosted one: an error, with both versions.
class TErreurExtracteurVersionNonSupportee : public TResultat {
  CALVANE_OBJET_SERIALISABLE(TErreurExtracteurVersionNonSupportee, TResultat)

 public:
  TErreurExtracteurVersionNonSupportee() = default;
  TErreurExtracteurVersionNonSupportee(const TypeVersion& AVersionFichier,
                                       const TypeVersion& AVersionHebergee)
      : FVersionFichier(AVersionFichier), FVersionHebergee(AVersionHebergee) {}

  std::string GetMessage() override;
  bool EstErreur() override { return true; }
  // The result's part, then the file's version and the hosted one; read in that order too.
  void Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;
  void Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;

  const TypeVersion& VersionFichier() const { return FVersionFichier; }
  const TypeVersion& VersionHebergee() const { return FVersionHebergee; }

 private:
  TypeVersion FVersionFichier;
  TypeVersion FVersionHebergee;
};

// Declares the four classes and their texts. Called once at start-up.
void EnregistrerErreursExtractionArchive();

}  // namespace calvane
