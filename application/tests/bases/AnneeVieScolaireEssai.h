#pragma once

// A year of school life sown from a seed on a base the server makes, its calls routed to the base's
// local list: placed and unplaced courses over runs of weeks, teachers' availability rows, pupils
// with closed and open absences, lateness and exemptions spread over the year. The same seed
// gives the same base; the whole-base operations are run on it.

#include <cstdint>
#include <random>
#include <string>

#include "application/tests/bases/LignesChargeesEssai.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_Disponibilite.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/viescolaire/TableMrv_Dispense.h"
#include "services/interfaces/cours/ServiceMrv_Disponibilite.h"
#include "storage/tables/absences/ServiceCours.h"

namespace calvane::essai {

struct TAnneeVieScolaireEssai {
  uint32_t Cours = 20;
  // Every course on the whole year, as a change of the first weekday requires.
  bool CoursAnnuels = false;
  uint32_t Eleves = 12;
  uint32_t AbsencesParEleve = 4;
  uint32_t RetardsParEleve = 3;
};

// Sows the year on ABase (whose services answer through its local list), the grid and the year
// dates already set. Rows the generator stores directly carry Idents from KIdentsCharges on.
inline void SemerAnneeVieScolaire(TBaseServeurEssai& ABase, uint32_t AGraine,
                                  const TAnneeVieScolaireEssai& AVolume = {}) {
  std::mt19937 hasard(AGraine);
  const auto tirer = [&](uint32_t AMin, uint32_t AMax) {
    return std::uniform_int_distribution<uint32_t>(AMin, AMax)(hasard);
  };
  TBaseXi& base = *ABase.FBase;
  const auto& grille = ParametresDeBase<TParametresGrille>(base);
  const auto& annee = ParametresDeBase<TParametresAnnee>(base);
  const uint32_t placesParJour = grille.GetPlacesParJour();
  const uint32_t placesParSequence = grille.GetPlacesParSequence();
  const uint32_t joursOuvres = 5;
  const auto derniere = static_cast<uint32_t>(annee.GetNumeroDerniereSemaine());
  uint32_t ident = KIdentsCharges;

  auto& professeurs = TableDeBase<TXiProfesseur>(base);
  TypeProfesseur professeur = professeurs.NouvelArticle();
  professeur.Ident = ++ident;
  professeur.Nom = "SEMEUR";
  const uint32_t semeur = professeurs.TCustomXi::Creer(&professeur);
  const TRef<IServiceDisponibilite> disponibilites =
      ABase.FLocale->GetProxyParInterface<IServiceDisponibilite>();
  for (uint32_t i = 0; i < 6; ++i) {
    const uint32_t debut = tirer(0, joursOuvres * placesParJour - 2);
    TypeDomaine semaines;
    const auto premiere = static_cast<int32_t>(tirer(1, derniere));
    semaines.AjouterIntervalle(premiere, static_cast<int32_t>(tirer(premiere, derniere)));
    uint32_t ligne = 0;
    disponibilites->Creer(GA_Professeur, semeur, i % 2 ? GD_Voeu : GD_IndisponibiliteDure, debut,
                          debut + 1, semaines, ligne);
  }

  // Courses of one or two sequences, each on a run of weeks, placed on a free sequence of a
  // working day or left to place.
  auto& cours = TableDeBase<TXiCours>(base);
  const TRef<IServiceCours> facade = ABase.FLocale->GetProxyParInterface<IServiceCours>();
  const uint32_t sequencesParJour = placesParJour / placesParSequence;
  for (uint32_t i = 0; i < AVolume.Cours; ++i) {
    TypeCours article = cours.NouvelArticle();
    article.Ident = ++ident;
    article.Duree = placesParSequence * tirer(1, 2);
    article.Etat = APoser;
    article.Periode = SemaineQ;
    if (AVolume.CoursAnnuels) {
      article.DomainePotentiel = TypeDomaine::Plein();
    } else {
      const auto premiere = static_cast<int32_t>(tirer(1, derniere));
      // A third of them run to the year's last week.
      const auto fin = tirer(0, 2) == 0 ? static_cast<int32_t>(derniere)
                                        : static_cast<int32_t>(tirer(premiere, derniere));
      article.DomainePotentiel.AjouterIntervalle(premiere, fin);
    }
    const uint32_t numero = cours.TCustomXi::Creer(&article);
    article = cours.Donnees(numero);
    article.NumeroCoursPere = numero;
    article.Place = grille.GetPlacesParSemaine();
    cours.Modifier(numero, article);
    if (tirer(0, 3) == 0) continue;
    // Each course on its own two sequences of the week, so that none overlaps another.
    const uint32_t jour = i % joursOuvres;
    const uint32_t sequence = 2 * ((i / joursOuvres) % (sequencesParJour / 2));
    TypeResultatPlacement resultat;
    facade->Placer(TypeDateEffet{}, numero, jour * placesParJour + sequence * placesParSequence,
                   SemaineAB, 0, TypeDomaine::Plein(), {}, resultat);
  }

  // Pupils, each with closed and open absences, lateness and an exemption.
  auto& eleves = TableDeBase<TXiEleve>(base);
  auto& absences = TableDeBase<TXiAbsenceEleve>(base);
  auto& retards = TableDeBase<TXiRetard>(base);
  auto& dispenses = TableDeBase<TXiDispense>(base);
  auto& matieres = TableDeBase<TXiMatiere>(base);
  TypeMatiere matiere = matieres.NouvelArticle();
  matiere.Ident = ++ident;
  matiere.Libelle = "EPS";
  const uint32_t eps = matieres.TCustomXi::Creer(&matiere);
  const uint32_t placesAnnee = derniere * 7 * placesParJour;
  for (uint32_t e = 0; e < AVolume.Eleves; ++e) {
    TypeEleve eleve = eleves.NouvelArticle();
    eleve.Ident = ++ident;
    eleve.Nom = "ELEVE " + std::to_string(e);
    const uint32_t numero = eleves.TCustomXi::Creer(&eleve);
    uint32_t depuis = 0;
    for (uint32_t a = 0; a < AVolume.AbsencesParEleve; ++a) {
      TypeAbsenceEleve absence = absences.NouvelArticle();
      absence.Ident = ++ident;
      absence.NumeroEleve = numero;
      absence.PlaceDebut = tirer(depuis, depuis + placesAnnee / (AVolume.AbsencesParEleve + 1));
      const bool derniereOuverte = a + 1 == AVolume.AbsencesParEleve && e % 3 == 0;
      absence.PlaceFin = derniereOuverte ? TXiAbsenceEleve::kPlaceFinOuverte
                                         : absence.PlaceDebut + tirer(0, 2 * placesParJour);
      depuis = derniereOuverte ? depuis : absence.PlaceFin + 1;
      absences.TCustomXi::Creer(&absence);
    }
    for (uint32_t r = 0; r < AVolume.RetardsParEleve; ++r) {
      TypeRetard retard = retards.NouvelArticle();
      retard.Ident = ++ident;
      retard.NumeroEleve = numero;
      retard.Place = tirer(0, placesAnnee - 1);
      retard.Duree = 5;
      retards.TCustomXi::Creer(&retard);
    }
    TypeDispense dispense = dispenses.NouvelArticle();
    dispense.Ident = ++ident;
    dispense.NumeroEleve = numero;
    dispense.NumeroMatiere = eps;
    dispense.DateDebut = annee.GetPremiereDate() + tirer(0, 200);
    dispense.DateFin = dispense.DateDebut + tirer(0, 60);
    dispenses.TCustomXi::Creer(&dispense);
  }
}

}  // namespace calvane::essai
