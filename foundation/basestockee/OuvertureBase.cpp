/*
 * Holds the program-wide opening settings, and turns a file's version code and version into a
 * progress text or a refusal. The checks are layered: VerifierVersionFichier raises the text that
 * ErreurVersionFichier chooses, which itself asks AccepterFichier first.
 */
#include "foundation/basestockee/OuvertureBase.h"

#include "foundation/erreurs/Erreur.h"
#include "foundation/basestockee/ExceptionsRuz.h"
#include "foundation/texte/ChaineRessource.h"
#include "foundation/texte/Format.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSLectureBaseOuverture{"RuzBase_SLectureBase", 61781,
                                                  "Lecture de la base %s"};
constexpr TChaineRessource kSConversionBaseOuverture{"RuzBase_SConversionBase", 61782,
                                                     "Conversion de la base de %s en %s"};

TReglagesBasesProgramme& ReglagesBasesProgrammeModifiables() {
  // A local static is built at its first use, so the settings can be reached during the start-up
  // of other units. Readers get a reference to this same object and see later changes through it.
  static TReglagesBasesProgramme reglages;
  return reglages;
}

}  // namespace

const TReglagesBasesProgramme& ReglagesBasesProgramme() {
  return ReglagesBasesProgrammeModifiables();
}

void DefinirReglagesBasesProgramme(const TReglagesBasesProgramme& AReglages) {
  ReglagesBasesProgrammeModifiables() = AReglages;
}

void EnregistrerOuvertureBase() {
  static constexpr TChaineRessource chaines[] = {kSLectureBaseOuverture, kSConversionBaseOuverture};
  DeclarerChainesRessources(chaines);
}

std::string TexteProgressionOuverture(const std::string& ANomBase,
                                      const TypeVersion& AVersionFichier,
                                      const TypeVersion& AVersionProgramme,
                                      bool AConversionForcee) {
  // Both sides are cut to three numbers, so a difference further on is no conversion. A file at
  // 5.1.9 under a program at 5.2.0 shows the conversion text; at 5.2.0 it shows the reading text
  // unless the conversion is forced.
  if (AConversionForcee || TypeVersion(AVersionFichier, 3) < TypeVersion(AVersionProgramme, 3))
    return Formater(ChaineRessource(kSConversionBaseOuverture),
                    {AVersionFichier.EnChaine(), AVersionProgramme.EnChaine()});
  return Formater(ChaineRessource(kSLectureBaseOuverture), {ANomBase});
}

int32_t AccepterFichier(int32_t ACode, const TypeVersion& AVersionFichier,
                        const TypeVersion& AVersionProgramme, std::string& AErreur) {
  // The versions are compared for code 1 only; AErreur is written only on refusal and otherwise
  // keeps what the caller had in it.
  if (ACode == 1 && TypeVersion(AVersionFichier, 3) > TypeVersion(AVersionProgramme, 3)) {
    AErreur = "Lecture de base ultérieure impossible";
    return -1;
  }
  return 0;
}

std::string ErreurVersionFichier(int32_t ACode, const TypeVersion& AVersionFichier,
                                 const TypeVersion& AVersionProgramme) {
  std::string erreur;
  // Asked before the switch, because code 1 also has a general text there. With code 1 and a
  // program at 5.2.0, a file at 5.3.0 gets the text about a later base, and one at 5.2.0 gets
  // "Fichier invalide".
  if (AccepterFichier(ACode, AVersionFichier, AVersionProgramme, erreur) != 0) return erreur;
  switch (ACode) {
    case -3:
      return "Le fichier n'existe pas !";
    case -2:
      return "Le fichier est utilisé par un autre processus";
    case -1:
    case 1:
      return "Fichier invalide";
    default:
      // The empty string means no refusal, and VerifierVersionFichier raises on anything else.
      return {};
  }
}

void VerifierVersionFichier(int32_t ACode, const TypeVersion& AVersionFichier,
                            const TypeVersion& AVersionProgramme) {
  const std::string erreur = ErreurVersionFichier(ACode, AVersionFichier, AVersionProgramme);
  if (!erreur.empty()) throw EExceptionRuz(Creer<TErreur>(erreur));
}

}  // namespace calvane
