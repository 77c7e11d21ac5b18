#include "services/internet/ImplServiceMrv_Publication.h"

#include <cmath>

#include "foundation/temps/CustomTime.h"
#include "schooldata/calendrier/TableMrv_Calendrier.h"
#include "services/relations/FormesStandardLien.h"
#include "services/structure/TablesDuGenre.h"

namespace calvane {

namespace {

using TFormesPublication = TFormesStandardLien<TXiPublication>;

}  // namespace

const TDescripteurServiceLien& TServicePublication::DescripteurStatique() {
  using F = TypeFormeStandard;
  static const TDescripteurServiceLien descripteur{
      "TServicePublication",
      &IServicePublication::Table,
      &TableLien<TXiPublication>,
      {{"CreerSurModele", F::CreationSurModele, "APublication"},
       // No existence test: the rows only travel as rows.
       {"Creer",
        F::Creation,
        "",
        {{"ANumeroRessource", "NumeroRessource", nullptr, false, false, "AGenreRessourceEx"},
         {"ANumeroCalendrier", "NumeroCalendrier", &TableLien<TXiCalendrier>, true, false}}},
       {"ModifierDates", F::Propre, "ANumeroPublication"},
       {"ModifierDatesTableau",
        F::Tableau,
        "ATableauPublications",
        {},
        TypeTestArticle::Aucun,
        {},
        "ModifierDates",
        TypeVerbeTableau::Modification,
        false},
       {"Supprimer", F::Suppression, "ANumeroPublication", {}, TypeTestArticle::Existence},
       {"SupprimerTableau",
        F::Tableau,
        "ATableauPublications",
        {},
        TypeTestArticle::Aucun,
        {},
        "Supprimer",
        TypeVerbeTableau::Suppression,
        false}},
      &TablesDuGenre<TypeGenreRessourceEx, TXiClientServeur_>};
  return descripteur;
}

TDateTime TServicePublication::DateExecution(TDateTime ADate) const {
  if (!std::isinf(ADate)) return ADate;
  return FHorloge ? FHorloge() : TUtilitaireDateTime::DateTimeExecution(ADate);
}

void TServicePublication::FixerDates(TypePublication& APublication, TDateTime ADate,
                                     const TypeDomaine& ADomaine) const {
  const TDateTime date = DateExecution(ADate);
  for (int32_t semaine = 1; semaine <= static_cast<int32_t>(APublication.DatesPublication.size());
       ++semaine)
    if (ADomaine.Contient(semaine))
      APublication.DatesPublication[static_cast<size_t>(semaine - 1)] = date;
}

void TServicePublication::CreerSurModele(TypePublication& APublication, uint32_t& ANumeroCree) {
  for (double& date : APublication.DatesPublication) date = DateExecution(date);
  ANumeroCree = TFormesPublication(*this, Descripteur()).CreerSurModele(APublication);
}

void TServicePublication::Creer(TypeGenreRessourceEx AGenreRessourceEx, uint32_t ANumeroRessource,
                                TypeGenrePublication AGenrePublication, TDateTime ADate,
                                const TypeDomaine& ADomaine, uint32_t ANumeroCalendrier,
                                uint32_t& ANumeroCree) {
  auto& publications = TableDeBase<TXiPublication>(Base());
  TypePublication publication = publications.NouvelArticle();
  publication.GenreRessourceEx = AGenreRessourceEx;
  publication.NumeroRessource = ANumeroRessource;
  publication.GenrePublication = AGenrePublication;
  publication.NumeroCalendrier = ANumeroCalendrier;
  publication.DatesPublication.fill(0);
  FixerDates(publication, ADate, ADomaine);
  ANumeroCree = publications.Creer(publication);
}

void TServicePublication::ModifierDates(uint32_t ANumeroPublication, TDateTime ADate,
                                        const TypeDomaine& ADomaine) {
  ModifierChampService(
      *this, TableDeBase<TXiPublication>(Base()), ANumeroPublication,
      [&](TypePublication& APublication) { FixerDates(APublication, ADate, ADomaine); });
}

TRef<IResultat> TServicePublication::ModifierDatesTableau(
    const std::vector<uint32_t>& ATableauPublications, TDateTime ADate, const TypeDomaine& ADomaine,
    TypeOptionOperationTableau AOption) {
  return TFormesPublication(*this, Descripteur())
      .Tableau("ModifierDatesTableau", ATableauPublications, AOption,
               [&](uint32_t APublication) { ModifierDates(APublication, ADate, ADomaine); });
}

void TServicePublication::Supprimer(uint32_t ANumeroPublication) {
  TFormesPublication(*this, Descripteur()).Supprimer("Supprimer", ANumeroPublication);
}

TRef<IResultat> TServicePublication::SupprimerTableau(
    const std::vector<uint32_t>& ATableauPublications, TypeOptionOperationTableau AOption) {
  return TFormesPublication(*this, Descripteur())
      .Tableau("SupprimerTableau", ATableauPublications, AOption,
               [&](uint32_t APublication) { Supprimer(APublication); });
}

}  // namespace calvane
