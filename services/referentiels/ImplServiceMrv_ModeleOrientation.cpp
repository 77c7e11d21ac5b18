/*
 * Manages the orientation models through a descriptor that states the form of each operation. The
 * methods contain no table access of their own: each builds a short-lived TFormesModeleOrientation
 * from the service and its descriptor and passes the call on.
 */
#include "services/referentiels/ImplServiceMrv_ModeleOrientation.h"

#include "services/relations/FormesStandardLien.h"

namespace calvane {

namespace {

using TFormesModeleOrientation = TFormesStandardLien<TXiModeleOrientation>;
using F = TypeFormeStandard;

}  // namespace

// Built at the first call and shared afterwards, so the reference returned stays valid. An entry
// joins a method name with its form, the parameter holding the number or row, and its test: Creer
// asks for none and names Libelle as the field to fill, while Supprimer requires the row to be
// deletable.
const TDescripteurServiceLien& TServiceModeleOrientation::DescripteurStatique() {
  static const TDescripteurServiceLien descripteur{
      "TServiceModeleOrientation",
      &IServiceModeleOrientation::Table,
      &TableLien<TXiModeleOrientation>,
      {{"CreerSurModele", F::CreationSurModele, "AModeleOrientation"},
       {"Creer", F::Creation, "", {}, TypeTestArticle::Aucun, {"Libelle"}},
       {"Modifier",
        F::ModificationArticle,
        "ANumeroModeleOrientation",
        {{"AModeleOrientation", "", &TableLien<TXiModeleOrientation>, false, false, {}, true}}},
       {"Supprimer",
        F::Suppression,
        "ANumeroModeleOrientation",
        {},
        TypeTestArticle::Supprimable}}};
  return descripteur;
}

void TServiceModeleOrientation::CreerSurModele(TypeModeleOrientation& AModeleOrientation,
                                               uint32_t& ANumeroCree) {
  ANumeroCree = TFormesModeleOrientation(*this, Descripteur()).CreerSurModele(AModeleOrientation);
}

void TServiceModeleOrientation::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  // The text "Creer" repeats the name in the descriptor; change both together, as with "Modifier"
  // and "Supprimer" below.
  ANumeroCree = TFormesModeleOrientation(*this, Descripteur()).Creer("Creer", ALibelle);
}

void TServiceModeleOrientation::Modifier(uint32_t ANumeroModeleOrientation,
                                         TypeModeleOrientation& AModeleOrientation) {
  TFormesModeleOrientation(*this, Descripteur())
      .Modifier("Modifier", ANumeroModeleOrientation, AModeleOrientation);
}

void TServiceModeleOrientation::Supprimer(uint32_t ANumeroModeleOrientation) {
  TFormesModeleOrientation(*this, Descripteur()).Supprimer("Supprimer", ANumeroModeleOrientation);
}

}  // namespace calvane
