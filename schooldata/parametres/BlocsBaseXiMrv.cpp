/*
 * Creates the parameter blocks of a base, resets some of them to their defaults and looks up the
 * name a block is recorded under. Creation and reset are both driven by lists of block names
 * defined elsewhere, kBlocsBaseXiMrv and kReinitialisationBlocsBaseXiMrv, and it is their order
 * that counts. The base owns the blocks, while TBlocsParametresMrv keeps plain pointers to those
 * needed later, some of them by the blocks created next.
 */
#include "schooldata/parametres/BlocsBaseXiMrv.h"

#include <functional>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/calculateur/ParametresCalculateur.h"
#include "schooldata/dep/ParametresDEP.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/parametres/ParametresAbsenceEleve.h"
#include "schooldata/parametres/ParametresBrevet.h"
#include "schooldata/parametres/ParametresCPArchivage.h"
#include "schooldata/parametres/ParametresCPSauvegarde.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/parametres/ParametresContact.h"
#include "schooldata/parametres/ParametresDalvarin.h"
#include "schooldata/parametres/ParametresExportNotanet.h"
#include "schooldata/parametres/ParametresGEP.h"
#include "schooldata/parametres/ParametresIdentite.h"
#include "schooldata/parametres/ParametresImpression.h"
#include "schooldata/parametres/ParametresLibelle.h"
#include "schooldata/parametres/ParametresMonoposte.h"
#include "schooldata/parametres/ParametresNotation.h"
#include "schooldata/parametres/ParametresPrevisionnel.h"
#include "schooldata/parametres/ParametresPropriete.h"
#include "schooldata/parametres/ParametresRencontres.h"
#include "schooldata/parametres/ParametresRessources.h"
#include "schooldata/parametres/ParametresSite.h"
#include "schooldata/parametres/ParametresStatistiques.h"
#include "schooldata/parametres/ParametresTachesAuto.h"
#include "schooldata/parametresbase/ListeRuzParametresMrv.h"

namespace calvane {

namespace {
// Creates a block and gives it to the base. The plain pointer is taken before the move, which
// empties bloc, and it is usable only as long as the base keeps the block.
template <class T, class... A>
T* Enregistrer(TBaseXi& ABase, A&... AArguments) {
  auto bloc = CreerPossede<T>(AArguments...);
  T* resultat = bloc.get();
  ABase.AjouterParametres(std::move(bloc));
  return resultat;
}
}  // namespace

std::string_view NomEnregistrementBloc(std::string_view ABloc) {
  for (const TDescriptionRuzParametresMrv& e : kRuzParametresMrv)
    if (e.Bloc == ABloc) return e.Nom;
  // An unknown block gives an empty view, not an error.
  return {};
}

void TBlocsParametresMrv::Creer(TBaseXi& ABase) {
  using TCreation = std::function<void()>;
  // Pairs each block name with the action that creates it. Nothing runs while the array is built,
  // so the position of an entry has no effect, and *Grille and *Annee are read only when their
  // action is called. The lambdas capture ABase and this object by reference, which is fine
  // because they do not outlive the call.
  const std::pair<std::string_view, TCreation> creations[] = {
      {"TParametresAbsenceEleve", [&] { Enregistrer<TParametresAbsenceEleve>(ABase); }},
      {"TParametresArchivage", [&] { Enregistrer<TParametresArchivage>(ABase); }},
      {"TParametresArchivageMonoposte", [&] { Enregistrer<TParametresArchivageMonoposte>(ABase); }},
      {"TParametresBrevet", [&] { Enregistrer<TParametresBrevet>(ABase); }},
      {"TParametresContact", [&] { Enregistrer<TParametresContact>(ABase); }},
      {"TParametresDEP", [&] { Dep = Enregistrer<TParametresDEP>(ABase); }},
      {"TParametresExportNotanet", [&] { Enregistrer<TParametresExportNotanet>(ABase); }},
      {"TParametresGEP", [&] { Enregistrer<TParametresGEP>(ABase); }},
      {"TParametresGrille", [&] { Grille = Enregistrer<TParametresGrille>(ABase); }},
      {"TParametresAnnee", [&] { Annee = Enregistrer<TParametresAnnee>(ABase, *Grille); }},
      {"TParametresCalculateur",
       [&] { Calculateur = Enregistrer<TParametresCalculateur>(ABase, *Grille); }},
      {"TParametresConfiguration",
       [&] { Configuration = Enregistrer<TParametresConfiguration>(ABase, *Annee); }},
      {"TParametresIdentite", [&] { Enregistrer<TParametresIdentite>(ABase); }},
      {"TParametresImpression", [&] { Enregistrer<TParametresImpression>(ABase); }},
      {"TParametresLibelle", [&] { Enregistrer<TParametresLibelle>(ABase); }},
      {"TParametresMonoposte", [&] { Enregistrer<TParametresMonoposte>(ABase); }},
      {"TParametresNotation", [&] { Enregistrer<TParametresNotation>(ABase); }},
      {"TParametresPrevisionnel", [&] { Enregistrer<TParametresPrevisionnel>(ABase); }},
      {"TParametresDalvarin", [&] { Enregistrer<TParametresDalvarin>(ABase); }},
      {"TParametresPropriete", [&] { Propriete = Enregistrer<TParametresPropriete>(ABase); }},
      {"TParametresRencontres", [&] { Enregistrer<TParametresRencontres>(ABase); }},
      {"TParametresRessources", [&] { Enregistrer<TParametresRessources>(ABase); }},
      {"TParametresSauvegarde", [&] { Enregistrer<TParametresSauvegarde>(ABase); }},
      {"TParametresSauvegardeMonoposte",
       [&] { Enregistrer<TParametresSauvegardeMonoposte>(ABase); }},
      {"TParametresSite", [&] { Site = Enregistrer<TParametresSite>(ABase); }},
      {"TParametresStatistiques", [&] { Enregistrer<TParametresStatistiques>(ABase); }},
      {"TParametresTachesAuto", [&] { TachesAuto = Enregistrer<TParametresTachesAuto>(ABase); }},
  };
  // Creates the blocks in the order of kBlocsBaseXiMrv. That list must put TParametresGrille
  // before TParametresAnnee and TParametresCalculateur, and TParametresAnnee before
  // TParametresConfiguration, because the later ones dereference the pointer set by the earlier. A
  // name without an entry above creates nothing.
  for (std::string_view nom : kBlocsBaseXiMrv)
    for (const auto& [bloc, creer] : creations)
      if (bloc == nom) creer();
}

void TBlocsParametresMrv::Reinitialiser(TBaseXi& ABase) {
  // Stays null until the grid block has been reset, which is how the site block below knows
  // whether it can use it.
  const TParametresGrille* grille = nullptr;
  for (std::string_view nom : kReinitialisationBlocsBaseXiMrv)
    for (const auto& bloc : ABase.Parametres()) {
      // The outer loop goes through the names, so blocks are reset in the order of the list and
      // not in the order the base holds them. A block whose class is not listed keeps its values.
      if (bloc->Classe().Nom != nom) continue;
      bloc->NoterChangement();
      bloc->InitialiserValeursParDefaut();
      // Kept after the reset, so the places per day read below are the grid's default values.
      if (auto* g = dynamic_cast<const TParametresGrille*>(bloc.get())) grille = g;
      // The site depends on the grid: it first gets its own defaults, then the values that follow
      // from the places per day. This second step happens only if the list names the grid before
      // the site.
      if (auto* site = dynamic_cast<TParametresSite*>(bloc.get()); site && grille)
        site->InitialiserSelonPlacesParJour(static_cast<int32_t>(grille->GetPlacesParJour()));
    }
}

// Takes no base and creates no block; it calls the registration functions of four block types.
void EnregistrerBlocsBaseXiMrv() {
  EnregistrerParametresConfiguration();
  EnregistrerParametresRencontres();
  EnregistrerParametresRessources();
  EnregistrerParametresTachesAuto();
}

}  // namespace calvane
