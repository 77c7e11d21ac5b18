/*
 * Swaps a file object's network file for one over an in-memory image, and swaps it back after the
 * read. Preparer asks the derived class's Copier for the image and keeps the replaced file in
 * FFichierGarde until Terminer. Only one file is kept, so each Preparer is to be paired with a
 * Terminer before the next.
 */
#include "foundation/basestockee/FournisseurFluxLecture.h"

#include "foundation/basestockee/ExceptionsRuz.h"
#include "foundation/basestockee/FluxLectureEnAvant.h"
#include "foundation/texte/ChaineRessource.h"
#include "foundation/texte/Format.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSFournisseurNonVerrouille{"RuzBase_SNonVerrouille", 61773,
                                                      "Fichier %s non verrouillé"};
constexpr TChaineRessource kSFournisseurCopieIncomplete{"RuzBase_SCopieIncomplete", 61774,
                                                        "Copie incomplète du fichier %s"};

[[noreturn]] void RefuserFluxFichier(const TChaineRessource& AChaine, const std::string& ANom) {
  throw EExceptionLectureFichier(Creer<TErreur>(Formater(ChaineRessource(AChaine), {ANom})));
}

}  // namespace

void EnregistrerFournisseurFluxLecture() {
  static constexpr TChaineRessource chaines[] = {kSFournisseurNonVerrouille,
                                                 kSFournisseurCopieIncomplete};
  DeclarerChainesRessources(chaines);
}

TFournisseurFluxLecture::~TFournisseurFluxLecture() = default;

void TFournisseurFluxLecture::Preparer(IFichierRuzBase& AFichier) {
  // The copy comes before the exchange: if Copier raises, AFichier still has its own network file
  // and FPrepare is unchanged.
  std::unique_ptr<TStream> image = Copier(AFichier);
  // Copier may leave the image's position at its end, as after filling a memory stream.
  image->SetPosition(0);
  auto fichier = std::make_unique<TFichierReseau>(std::move(image));
  FFichierGarde = AFichier.EchangerFichierReseau(std::move(fichier));
  FPrepare = true;
}

void TFournisseurFluxLecture::Terminer(IFichierRuzBase& AFichier) {
  // The flag, not FFichierGarde, tells whether there is something to undo, since the file kept may
  // itself be null. A call without Preparer, or a second one, does nothing.
  if (!FPrepare) return;
  FPrepare = false;
  AFichier.EchangerFichierReseau(std::move(FFichierGarde));
}

std::unique_ptr<TStream> TFournisseurFluxLectureFichiersVerrouilles::Copier(
    IFichierRuzBase& AFichier) {
  TFichierReseau* reseau = AFichier.GetFichierReseau();
  if (!reseau) RefuserFluxFichier(kSFournisseurNonVerrouille, AFichier.GetNomFichier());
  TStream& source = *reseau->Formateur().GetFlux();
  const int64_t taille = source.Size();
  // The copy starts at byte 0 wherever the source stood; that earlier position is not restored.
  source.SetPosition(0);
  auto copie = std::make_unique<TFluxLectureEnAvant>();
  if (copie->Remplir(source, taille) < taille)
    RefuserFluxFichier(kSFournisseurCopieIncomplete, AFichier.GetNomFichier());
  return copie;
}

std::unique_ptr<TStream> TFournisseurFluxLectureFluxAgglomere::Copier(IFichierRuzBase&) {
  // The image comes from the formatter alone, which is held by reference and must outlive this
  // provider.
  auto copie = std::make_unique<TMemoryStream>();
  FFormateur.LireFlux(*copie);
  return copie;
}

}  // namespace calvane
