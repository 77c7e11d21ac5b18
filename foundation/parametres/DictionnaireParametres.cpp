/*
 * Stores parameters under their own names, finds them again, and raises the error for a name that
 * a Get does not find.
 */
#include "foundation/parametres/DictionnaireParametres.h"

#include "foundation/erreurs/Erreur.h"
#include "foundation/erreurs/ExceptionLectureFichier.h"
#include "foundation/texte/ChaineRessource.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSNomInconnu{"DictionnaireParametres_SNomParametresInconnu", 61101,
                                        "Nom de paramètres inconnu"};

}  // namespace

// AParametre must not be null, as its name gives the key; a second parameter of the same name
// replaces the first.
void TDictionnaireParametres::Ajouter(const TRef<ICustomParametre>& AParametre) {
  FParametres[AParametre->GetNom()] = AParametre;
}

TRef<ICustomParametre> TDictionnaireParametres::GetParametre(const std::string& ANom) const {
  auto i = FParametres.find(ANom);
  return i == FParametres.end() ? nullptr : i->second;
}

// Reached from the header's Get template, which needs only the declaration.
void TDictionnaireParametres::LeverNomInconnu() {
  throw EExceptionLectureFichier(Creer<TErreur>(ChaineRessource(kSNomInconnu)));
}

void EnregistrerDictionnaireParametres() {
  static constexpr TChaineRessource chaines[] = {kSNomInconnu};
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
