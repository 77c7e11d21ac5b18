#pragma once

// The school base file's own part: its extension, the refusal of a base
// written by a later program, and the parameter records of the file.

#include <functional>
#include <string>
#include <vector>

#include "foundation/basestockee/ExceptionsRuz.h"
#include "foundation/basestockee/FichierRuzBase.h"
#include "foundation/basestockee/RuzParametresBase.h"

namespace calvane {

class TObjetSerialisable;

// A base written by a later version of the program: nothing of it is read.
class EExceptionAbandonLectureVersionUlterieure : public EExceptionAbandonLecture {
  CALVANE_EXCEPTION_SERIALISABLE(EExceptionAbandonLectureVersionUlterieure,
                                 EExceptionAbandonLecture)
 public:
  EExceptionAbandonLectureVersionUlterieure() = default;
  EExceptionAbandonLectureVersionUlterieure(TypeVersion AVersionFichier, bool AMemeVersionMajeure,
                                            std::string ASiteWeb);

  const TypeVersion& VersionFichier() const { return FVersionFichier; }
  // The first two numbers are the program's: only a maintenance release differs.
  bool MemeVersionMajeure() const { return FMemeVersionMajeure; }
  const std::string& SiteWeb() const { return FSiteWeb; }

 private:
  TypeVersion FVersionFichier;
  bool FMemeVersionMajeure = false;
  std::string FSiteWeb;
};

// The file object of a school base: ".cvl" files, a base later than the
// program refused before any record, and the parameter records of the PARAM
// block, read as the base's version holds them and written whole.
class TRuzFichierParametresMorvex : public TFichierRuzBase {
  CALVANE_CLASSE(TRuzFichierParametresMorvex, TFichierRuzBase)

 public:
  explicit TRuzFichierParametresMorvex(TRuzBase& ABase)
      : TFichierRuzBase(ABase, ExtensionFichiers()) {}

  static std::string ExtensionFichiers() { return ".cvl"; }

  // The grade-book product's deletion lists, which travel with the records
  // when the base keeps them (null when it keeps none), and the support site
  // named when a later base is refused.
  void SetArticlesSupprimes(std::function<TObjetSerialisable*()> AArticlesSupprimes) {
    FArticlesSupprimes = std::move(AArticlesSupprimes);
  }
  void SetSiteWebSupport(std::string ASiteWeb) { FSiteWebSupport = std::move(ASiteWeb); }

  // The stored parameter records of the base, in their order in the file;
  // empty before the version is set or when the base read has none.
  std::vector<TRuzParametresBase*> RuzParametres();
  // The version check, then the records; the subscribers are told once they
  // are read.
  void LireParametres(IFormatter& AFormateur) override;
  void EcrireParametres(IFormatter& AFormateur) override;

  // Refuses a base later than the program: on the first two numbers when the
  // base keeps the grade-book deletion lists, else on the first three.
  static void VerifierVersion(const TypeVersion& AVersionBase, const TypeVersion& AVersionProgramme,
                              bool AArticlesSupprimes, const std::string& ASiteWeb);

  // The version check, then the records a base of AVersionBase holds. A
  // failure other than a refusal of the base becomes EExceptionLectureFichier
  // "Erreur lors de la lecture des paramètres de la base: " + its message.
  static void LireParametres(IFormatter& AFormateur,
                             const std::vector<TRuzParametresBase*>& ARecords,
                             const TypeVersion& AVersionBase, const TypeVersion& AVersionProgramme,
                             TObjetSerialisable* AArticlesSupprimes, const std::string& ASiteWeb);
  // Every record, in order, whatever the version.
  static void EcrireParametres(IFormatter& AFormateur,
                               const std::vector<TRuzParametresBase*>& ARecords,
                               TObjetSerialisable* AArticlesSupprimes);

 private:
  TObjetSerialisable* ArticlesSupprimes() const {
    return FArticlesSupprimes ? FArticlesSupprimes() : nullptr;
  }

  std::function<TObjetSerialisable*()> FArticlesSupprimes;
  std::string FSiteWebSupport;
};

// Declares the texts and the exception class of the school base file.
void EnregistrerRuzFichierParametresMorvex();

}  // namespace calvane
