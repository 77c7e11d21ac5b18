/*
 * Finds which known format a base file has and asks that format for the file's version. The list
 * reads the first 16-bit value, offers it with a file name or extension to its classes, and the
 * class that accepts makes a formatter on the same stream. Both the probe and the version read
 * move the stream and put its position back. The entry by path opens the file read-only and turns
 * failures into negative codes, while the entry by formatter lets exceptions through.
 */
#include "foundation/basestockee/RuzFormatter.h"

#include <filesystem>

#include "foundation/basestockee/FichierRuzBase.h"

namespace calvane {

namespace fs = std::filesystem;

namespace {

// Puts a stream back where it was on every exit.
struct TRestaurerPosition {
  TStream& Flux;
  int64_t Position;
  ~TRestaurerPosition() { Flux.SetPosition(Position); }
};

}  // namespace

TRuzFormatter::TRuzFormatter(TBinaryFormatter& AFormateur)
    : TBinaryFormatter(*AFormateur.GetFlux()) {}

std::unique_ptr<TRuzFormatter> TRuzFormatter::CreerSurFichier(const TClasseRuzFormatter& AClasse,
                                                              IFichierRuzBase& AFichier) {
  TFichierReseau* reseau = AFichier.GetFichierReseau();
  if (!reseau) return nullptr;
  std::unique_ptr<TRuzFormatter> formateur = AClasse.Creer(reseau->Formateur());
  formateur->SetFichier(&AFichier);
  return formateur;
}

const TClasseRuzFormatter* TListeRuzFormatterClass::ClassePourFichier(IFichierRuzBase& AFichier) {
  TFichierReseau* reseau = AFichier.GetFichierReseau();
  if (!reseau) return nullptr;
  return ClassePourFormateur(reseau->Formateur(), AFichier.GetNomFichier());
}

const TClasseRuzFormatter* TListeRuzFormatterClass::ClassePourFormateur(
    TBinaryFormatter& AFormateur, const std::string& ATexte) {
  uint16_t signature = 0;
  // Without a stream, or with fewer than two bytes, the signature stays 0 and the classes are
  // still asked, so they can judge by the text alone. The guard's scope ends before they are
  // asked, so they see the stream at its initial position.
  if (TStream* flux = AFormateur.GetFlux(); flux && flux->Size() >= 2) {
    TRestaurerPosition restaurer{*flux, flux->Position()};
    flux->SetPosition(0);
    AFormateur.LireWord(signature);
  }
  // The order of FClasses is a priority: when two classes would accept the same file, the one
  // listed first wins.
  for (const TClasseRuzFormatter* classe : FClasses)
    if (classe->Accepte(signature, ATexte, AFormateur)) return classe;
  return nullptr;
}

int32_t TListeRuzFormatterClass::LireVersionFormateur(TBinaryFormatter& AFormateur,
                                                      const std::string& AExtension,
                                                      uint8_t& AProduit, TypeVersion& AVersion,
                                                      const TClasseRuzFormatter*& AClasse) {
  AVersion = TypeVersion();
  AClasse = ClassePourFormateur(AFormateur, AExtension);
  if (!AClasse) return -1;
  TStream* flux = AFormateur.GetFlux();
  TRestaurerPosition restaurer{*flux, flux->Position()};
  std::unique_ptr<TRuzFormatter> formateur = AClasse->Creer(AFormateur);
  const int32_t code = formateur->LireVersion(AVersion, AProduit);
  // The class has the last word on the product: what LireVersion put in AProduit is overwritten.
  // When no class accepts, AProduit keeps the caller's value.
  AProduit = AClasse->GetProduit();
  return code;
}

int32_t TListeRuzFormatterClass::LireVersionFichier(const std::string& ANomFichier,
                                                    const TClasseRuzFormatter*& AClasse,
                                                    uint8_t& AProduit, TypeVersion& AVersion) {
  AClasse = nullptr;
  AVersion = TypeVersion();
  std::error_code code;
  // With the error code overload, a path that cannot be examined answers false instead of raising,
  // so it also gives -3.
  if (!fs::exists(ANomFichier, code)) return -3;
  try {
    TFichierReseau fichier(ANomFichier, false, false, false,
                           TypeModeOuvertureFichier::GOF_LectureSeule);
    return LireVersionFormateur(fichier.Formateur(), fs::path(ANomFichier).extension().string(),
                                AProduit, AVersion, AClasse);
  } catch (...) {
    // The class may have been found before the read failed; it is taken back so that -2 never
    // comes with a class.
    AClasse = nullptr;
    return -2;
  }
}

}  // namespace calvane
