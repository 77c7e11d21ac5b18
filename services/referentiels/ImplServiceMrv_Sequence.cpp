#include "services/referentiels/ImplServiceMrv_Sequence.h"

#include "services/relations/FormesStandardLien.h"

namespace calvane {

namespace {

using TFormesSequence = TFormesStandardLien<TXiSequence>;
using F = TypeFormeStandard;

}  // namespace

const TDescripteurServiceLien& TServiceSequence::DescripteurStatique() {
  static const TDescripteurServiceLien descripteur{
      "TServiceSequence",
      &IServiceSequence::Table,
      &TableLien<TXiSequence>,
      {{"CreerSurModele", F::CreationSurModele, "ASequence"},
       {"Creer",
        F::Creation,
        "",
        {},
        TypeTestArticle::Aucun,
        {"CodeSequence", "PlaceDebut", "DureeSequence"}},
       {"Modifier",
        F::ModificationArticle,
        "ANumeroSequence",
        {{"ASequence", "", &TableLien<TXiSequence>, false, false, {}, true}}},
       {"Supprimer", F::Suppression, "ANumeroSequence", {}, TypeTestArticle::Existence}}};
  return descripteur;
}

void TServiceSequence::CreerSurModele(TypeSequence& ASequence, uint32_t& ANumeroCree) {
  ANumeroCree = TFormesSequence(*this, Descripteur()).CreerSurModele(ASequence);
}

void TServiceSequence::Creer(const std::string& ACode, uint32_t APlaceDebut, uint32_t ADuree,
                             uint32_t& ANumeroCree) {
  ANumeroCree = TFormesSequence(*this, Descripteur()).Creer("Creer", ACode, APlaceDebut, ADuree);
}

void TServiceSequence::Modifier(uint32_t ANumeroSequence, TypeSequence& ASequence) {
  TFormesSequence(*this, Descripteur()).Modifier("Modifier", ANumeroSequence, ASequence);
}

void TServiceSequence::Supprimer(uint32_t ANumeroSequence) {
  TFormesSequence(*this, Descripteur()).Supprimer("Supprimer", ANumeroSequence);
}

}  // namespace calvane
