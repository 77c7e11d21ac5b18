#include "services/relations/ImplServiceMrv_RelationObservationIndividu.h"

#include "schooldata/viescolaire/TableMrv_Observation.h"
#include "services/relations/FormesStandardLien.h"
#include "services/structure/TablesDuGenre.h"

namespace calvane {

namespace {

using TFormesRelationObservationIndividu = TFormesStandardLien<TXiRelationObservationIndividu>;

}  // namespace

const TDescripteurServiceLien& TServiceRelationObservationIndividu::DescripteurStatique() {
  using F = TypeFormeStandard;
  using T = TypeTestArticle;
  static const TDescripteurServiceLien descripteur{
      "TServiceRelationObservationIndividu",
      &IServiceRelationObservationIndividu::Table,
      &TableLien<TXiRelationObservationIndividu>,
      {{"CreerSurModele", F::CreationSurModele, "ARelationObservationIndividu"},
       // The table tests the references.
       {"Creer",
        F::Creation,
        "",
        {{"ANumeroIndividu", "NumeroIndividu", nullptr, false, false, "AGenreIndividu"},
         {"ANumeroObservation", "NumeroObservation", &TableLien<TXiObservation>, false, false}},
        T::Aucun,
        {"GenreIndividu", "NumeroIndividu", "NumeroObservation"}},
       {"CreerTableau",
        F::Tableau,
        "",
        {{"ANumeroIndividu", "", nullptr, false, false, "AGenreIndividu"},
         {"AObservations.Elements", "", &TableLien<TXiObservation>, false, false}},
        T::Aucun,
        {},
        "Creer",
        TypeVerbeTableau::Creation,
        true,
        TypeTransactionTableau::Toujours,
        &TableLien<TXiObservation>},
       {"SupprimerTableau",
        F::Tableau,
        "ATableauRelationObservationIndividu",
        {},
        T::Aucun,
        {},
        "Supprimer",
        TypeVerbeTableau::Suppression,
        true,
        TypeTransactionTableau::Toujours},
       {"Supprimer", F::Suppression, "ANumeroRelationObservationIndividu", {}, T::Supprimable}},
      &TablesDuGenre<TypeGenreIndividuAuteur, TXiClientServeur_>};
  return descripteur;
}

void TServiceRelationObservationIndividu::CreerSurModele(
    TypeRelationObservationIndividu& ARelationObservationIndividu, uint32_t& ANumeroCree) {
  ANumeroCree = TFormesRelationObservationIndividu(*this, Descripteur())
                    .CreerSurModele(ARelationObservationIndividu);
}

void TServiceRelationObservationIndividu::Creer(TypeGenreIndividuAuteur AGenreIndividu,
                                                uint32_t ANumeroIndividu,
                                                uint32_t ANumeroObservation,
                                                uint32_t& ANumeroCree) {
  ANumeroCree = TFormesRelationObservationIndividu(*this, Descripteur())
                    .Creer("Creer", AGenreIndividu, ANumeroIndividu, ANumeroObservation);
}

TRef<IResultat> TServiceRelationObservationIndividu::CreerTableau(
    TypeGenreIndividuAuteur AGenreIndividu, uint32_t ANumeroIndividu,
    const std::vector<uint32_t>& AObservations, TypeOptionOperationTableau AOption) {
  return TFormesRelationObservationIndividu(*this, Descripteur())
      .Tableau("CreerTableau", AObservations, AOption, [&](uint32_t AObservation) {
        uint32_t cree = 0;
        Creer(AGenreIndividu, ANumeroIndividu, AObservation, cree);
      });
}

TRef<IResultat> TServiceRelationObservationIndividu::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelationObservationIndividu,
    TypeOptionOperationTableau AOption) {
  return TFormesRelationObservationIndividu(*this, Descripteur())
      .Tableau("SupprimerTableau", ATableauRelationObservationIndividu, AOption,
               [&](uint32_t ALien) { Supprimer(ALien); });
}

void TServiceRelationObservationIndividu::Supprimer(uint32_t ANumeroRelationObservationIndividu) {
  TFormesRelationObservationIndividu(*this, Descripteur())
      .Supprimer("Supprimer", ANumeroRelationObservationIndividu);
}

}  // namespace calvane
