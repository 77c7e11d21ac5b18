#include "schooldata/parametres/BlocsBaseXiMrv.h"

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/calculateur/ParametresCalculateur.h"
#include "schooldata/dep/ParametresDEP.h"
#include "schooldata/grille/ParametresGrille.h"

namespace calvane {

namespace {
template <class T, class... A>
T* Enregistrer(TBaseXi& ABase, A&... AArguments) {
  auto bloc = CreerPossede<T>(AArguments...);
  T* resultat = bloc.get();
  ABase.AjouterParametres(std::move(bloc));
  return resultat;
}
}  // namespace

void TBlocsParametresMrv::Creer(TBaseXi& ABase) {
  for (std::string_view nom : kBlocsBaseXiMrv) {
    if (nom == "TParametresDEP")
      Dep = Enregistrer<TParametresDEP>(ABase);
    else if (nom == "TParametresGrille")
      Grille = Enregistrer<TParametresGrille>(ABase);
    else if (nom == "TParametresAnnee")
      Annee = Enregistrer<TParametresAnnee>(ABase, *Grille);
    else if (nom == "TParametresCalculateur")
      Calculateur = Enregistrer<TParametresCalculateur>(ABase, *Grille);
  }
}

void TBlocsParametresMrv::Reinitialiser(TBaseXi& ABase) {
  for (std::string_view nom : kReinitialisationBlocsBaseXiMrv)
    for (const auto& bloc : ABase.Parametres())
      if (bloc->Classe().Nom == nom) bloc->InitialiserValeursParDefaut();
}

}  // namespace calvane
