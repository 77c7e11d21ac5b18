#include "schooldata/ressources/Requetes_ModificationRessource.h"

#include <algorithm>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/eleves/Requetes_Eleve.h"

namespace calvane {

namespace {

// Memberships as stored.
constexpr TypeModeGAEV kAppartenancesStockees = 0;

}  // namespace

TDateTime TRequetesModificationRessource::DerniereModificationDeLigne(
    TypeGenreRessourceEx AGenre, uint32_t ARessource, const TypeDomaine& ADomaine,
    TypeGenreModificationRessource AModification, TDateTime AMaximum) {
  const uint32_t ligne = FModifications.ModificationDeRessource(AGenre, ARessource, AModification);
  if (ligne == 0 || !FModifications.ArticleExiste(ligne)) return AMaximum;
  const TypeDatesParSemaine& dates = FModifications.Donnees(ligne).DatesModification;
  for (int32_t semaine = 1; semaine <= static_cast<int32_t>(dates.size()); ++semaine)
    if (ADomaine.Contient(semaine))
      AMaximum = std::max(AMaximum, dates[static_cast<size_t>(semaine - 1)]);
  return AMaximum;
}

TDateTime TRequetesModificationRessource::DerniereModification(
    TypeGenreRessourceEx AGenre, uint32_t ARessource, const TypeDomaine& ADomaine,
    TypeGenreModificationRessource AModification) {
  TDateTime maximum = 0;
  if (AGenre == EleveEx) {
    maximum = DerniereModificationDeLigne(EleveEx, ARessource, ADomaine, AModification, maximum);
    const TDateTime premiere = FAnnee.GetPremiereDate();
    const TDateTime derniere = FAnnee.GetDerniereDate();
    for (uint32_t classe : FEleves.ClassesDEleveSurDomaine(ARessource, ADomaine).Items()) {
      TypeDomaine semaines;
      FEleves.DomaineDEleveDansClasse(ARessource, classe, true, premiere, derniere, semaines);
      maximum = DerniereModificationDeLigne(ClasseEx, classe, semaines * ADomaine, AModification,
                                            maximum);
    }
    for (uint32_t partie :
         FEleves.PartiesDEleveSurDomaine(ARessource, ADomaine, kAppartenancesStockees).Items()) {
      TypeDomaine semaines;
      FEleves.DomaineDEleveDansPartie(ARessource, partie, kAppartenancesStockees, true, premiere,
                                      derniere, semaines);
      maximum = DerniereModificationDeLigne(PartieEx, partie, semaines * ADomaine, AModification,
                                            maximum);
    }
    return maximum;
  }
  if (AGenre > SalleEx) return 0;

  TypeDemandeRessourcesLiees demande;
  demande.Genre = TXiModificationRessource::GenreRessourceDeGenreEx(AGenre);
  demande.Numero = ARessource;
  demande.AvecParents = demande.Genre == PartieDivision;
  demande.AvecComposantes = demande.Genre == Groupe || demande.Genre == TypeGenreRessource::Classe;
  const TGenreRessourceEtNumeroDynArray liees =
      FRessourcesLiees ? FRessourcesLiees(demande)
                       : TGenreRessourceEtNumeroDynArray{{demande.Genre, ARessource}};
  for (const TypeGenreRessourceEtNumero& liee : liees)
    maximum =
        DerniereModificationDeLigne(TXiModificationRessource::GenreExDeGenreRessource(liee.Genre),
                                    liee.Numero, ADomaine, AModification, maximum);
  return maximum;
}

}  // namespace calvane
