#include "services/referentiels/ImplServiceMrv_SequenceHoraire.h"

#include <functional>

#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/relations/FormesStandardLien.h"

namespace calvane {

namespace {

using TFormesSequenceHoraire = TFormesStandardLien<TXiSequenceHoraire>;
using F = TypeFormeStandard;

// The row at position ASequence, changed by AChanger and written back.
void ModifierSequence(const TServiceSequenceHoraire& AService, uint32_t ASequence,
                      const std::function<void(TypeSequenceHoraire&)>& AChanger) {
  TXiSequenceHoraire& table = TFormesSequenceHoraire(AService, AService.Descripteur()).Table();
  const uint32_t numero = table.TrouverSequenceHoraire(ASequence);
  if (numero == 0) throw Exception("Sequence incorrecte");
  TypeSequenceHoraire ligne = table.Donnees(numero);
  AChanger(ligne);
  table.Modifier(numero, ligne);
}

// Every row goes, then one per position of the day, filled by ARemplir.
void RefaireSequences(const TServiceSequenceHoraire& AService,
                      const std::function<void(uint32_t, TypeSequenceHoraire&)>& ARemplir) {
  TXiSequenceHoraire& table = TFormesSequenceHoraire(AService, AService.Descripteur()).Table();
  const auto* grille = ParametresDeBaseSiPresent<TParametresGrille>(AService.Base());
  const uint32_t sequences = grille ? grille->GetSequencesParJour() : 0;
  AService.EnTransaction([&]() -> TRef<IResultat> {
    for (uint32_t numero : table.ListeNumeros()) table.Supprimer(numero);
    for (uint32_t sequence = 0; sequence < sequences; ++sequence) {
      TypeSequenceHoraire ligne = table.NouvelArticle();
      ligne.Sequence = sequence;
      ARemplir(sequence, ligne);
      table.Creer(ligne);
    }
    return {};
  });
}

}  // namespace

const TDescripteurServiceLien& TServiceSequenceHoraire::DescripteurStatique() {
  static const TDescripteurServiceLien descripteur{
      "TServiceSequenceHoraire",
      &IServiceSequenceHoraire::Table,
      &TableLien<TXiSequenceHoraire>,
      {{"ModifierCode", F::Propre, ""},
       {"ModifierAffichageEcran", F::Propre, ""},
       {"ModifierAffichageImpression", F::Propre, ""},
       {"RemplirSequencesParDefaut", F::Propre, ""},
       {"InitialiserSequencesDepuis",
        F::Propre,
        "",
        {{"ASequences", "", &TableLien<TXiSequenceHoraire>, false, false, {}, true}}}}};
  return descripteur;
}

void TServiceSequenceHoraire::ModifierCode(uint32_t ASequence, const std::string& ACode) {
  ModifierSequence(*this, ASequence, [&](TypeSequenceHoraire& ALigne) { ALigne.Code = ACode; });
}

void TServiceSequenceHoraire::ModifierAffichageEcran(uint32_t ASequence, bool AAfficher) {
  ModifierSequence(*this, ASequence,
                   [&](TypeSequenceHoraire& ALigne) { ALigne.AffichageEcran = AAfficher; });
}

void TServiceSequenceHoraire::ModifierAffichageImpression(uint32_t ASequence, bool AAfficher) {
  ModifierSequence(*this, ASequence,
                   [&](TypeSequenceHoraire& ALigne) { ALigne.AffichageImpression = AAfficher; });
}

void TServiceSequenceHoraire::RemplirSequencesParDefaut() {
  RefaireSequences(*this, [](uint32_t ASequence, TypeSequenceHoraire& ALigne) {
    ALigne.Code = std::to_string(ASequence + 1);
    ALigne.AffichageEcran = true;
    ALigne.AffichageImpression = true;
  });
}

void TServiceSequenceHoraire::InitialiserSequencesDepuis(
    const std::vector<TypeSequenceHoraire>& ASequences) {
  RefaireSequences(*this, [&](uint32_t ASequence, TypeSequenceHoraire& ALigne) {
    if (ASequence >= ASequences.size()) return;
    ALigne.Code = ASequences[ASequence].Code;
    ALigne.AffichageEcran = ASequences[ASequence].AffichageEcran;
    ALigne.AffichageImpression = ASequences[ASequence].AffichageImpression;
  });
}

}  // namespace calvane
