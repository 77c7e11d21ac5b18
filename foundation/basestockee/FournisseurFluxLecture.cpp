#include "foundation/basestockee/FournisseurFluxLecture.h"

#include <algorithm>
#include <vector>

#include "foundation/basestockee/ExceptionsRuz.h"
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
  auto memoire = std::make_unique<TMemoryStream>();
  TMemoryStream& flux = *memoire;
  auto fichier = std::make_unique<TFichierReseau>(std::move(memoire));
  Remplir(AFichier, flux);
  flux.SetPosition(0);
  FFichierGarde = AFichier.EchangerFichierReseau(std::move(fichier));
  FPrepare = true;
}

void TFournisseurFluxLecture::Terminer(IFichierRuzBase& AFichier) {
  if (!FPrepare) return;
  FPrepare = false;
  AFichier.EchangerFichierReseau(std::move(FFichierGarde));
}

void TFournisseurFluxLectureFichiersVerrouilles::Remplir(IFichierRuzBase& AFichier,
                                                         TMemoryStream& AFlux) {
  TFichierReseau* reseau = AFichier.GetFichierReseau();
  if (!reseau) RefuserFluxFichier(kSFournisseurNonVerrouille, AFichier.GetNomFichier());
  TStream& source = *reseau->Formateur().GetFlux();
  const int64_t taille = source.Size();
  AFlux.SetSize(taille);
  AFlux.SetPosition(0);
  source.SetPosition(0);
  std::vector<char> tampon(64 * 1024);
  int64_t copies = 0;
  while (copies < taille) {
    const int64_t lus =
        source.Read(tampon.data(), std::min<int64_t>(taille - copies, tampon.size()));
    if (lus <= 0) break;
    AFlux.Write(tampon.data(), lus);
    copies += lus;
  }
  if (copies < taille) RefuserFluxFichier(kSFournisseurCopieIncomplete, AFichier.GetNomFichier());
}

void TFournisseurFluxLectureFluxAgglomere::Remplir(IFichierRuzBase&, TMemoryStream& AFlux) {
  FFormateur.LireFlux(AFlux);
}

}  // namespace calvane
