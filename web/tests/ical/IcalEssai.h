/*
 * Builds the school data on which the calendar tests rest: a dated year, the few grid hours they
 * check, one subject, and helpers that insert courses, enrolments and holidays. Each helper writes
 * straight to the tables of the shared FBase, so the rows are there for the next export. Week
 * numbers count from the year's first Monday, 1 September 2014.
 */
#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "printing/tests/ical/ZoneParisEssai.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "web/tests/cahierdetexte/CahierDeTexteEssai.h"
#include "web/tests/ical/LecteurIcalEssai.h"

namespace calvane {

// A school year from Monday 1 September 2014 to Friday 3 July 2015, ten slots a day from
// 08:30 (the first) to the last that ends at midnight; Monday slot 0 to Tuesday ... as the
// homework-book fixture lays them out.
class TBaseIcalEssai : public TCahierDeTexteEssai {
 public:
  // Only the hours that the tests compare are set; the other bounds keep what the grid already
  // holds.
  TBaseIcalEssai() {
    ParametresDeBase<TParametresAnnee>(*FBase).InitialiserDepuisDates(
        EncoderDate(2014, 9, 1), EncoderDate(2015, 7, 3), true);
    Horaire(0, TypePositionPlage::H_Debut, 8, 30);
    Horaire(1, TypePositionPlage::H_Fin, 10, 0);
    Horaire(9, TypePositionPlage::H_Fin, 0, 0);
    FMaths = Matiere("Mathématiques");
  }

  void Horaire(uint32_t APlace, TypePositionPlage APosition, int AHeure, int AMinute) {
    auto& horaires = TableDeBase<TXiLibelleHoraire>(*FBase);
    const uint32_t ligne = horaires.ArticleDePlace(APlace, APosition);
    TypeLibelleHoraire libelle = horaires.Donnees(ligne);
    // A time is a fraction of a day: 08:30 is 510 / 1440, about 0.354. The divisor is a double, as
    // an integer division would give 0.
    libelle.Horaire = (AHeure * 60 + AMinute) / 1440.0;
    libelle.StrHoraire = TXiLibelleHoraire::StrHoraireDeHeure(libelle.Horaire);
    horaires.Modifier(ligne, libelle);
  }
  // A course of ADuree slots at the week place, over the weeks.
  uint32_t CoursSemaines(uint32_t APlace, uint32_t ADuree, const TypeDomaine& ASemaines) {
    const uint32_t cours = Cours(APlace, FMaths);
    auto& table = TableDeBase<TXiCours>(*FBase);
    TypeCours ligne = table.Donnees(cours);
    // The course is created at its place first, then its length and weeks replace what creation
    // gave it.
    ligne.Duree = ADuree;
    ligne.DomaineCours = ASemaines;
    table.Modifier(cours, ligne);
    return cours;
  }
  void Inscrire(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource) {
    TypeRelationRessourceEleve relation;
    relation.GenreRessource = AGenre;
    relation.NumeroRessource = ARessource;
    relation.NumeroEleve = AEleve;
    TableDeBase<TXiRelationRessourceEleve>(*FBase).Creer(relation);
  }
  void Ferie(TDateTime ADebut, TDateTime AFin, const char* ALibelle) {
    TypeJourFerie ferie;
    ferie.DateDebut = ADebut;
    ferie.DateFin = AFin;
    ferie.Libelle = ALibelle;
    TableDeBase<TXiJourFerie>(*FBase).Creer(ferie);
  }

  uint32_t FMaths = 0;
};

// Both bounds are included: Semaines(1, 3) holds three weeks and Semaines(2, 2) one.
inline TypeDomaine Semaines(int32_t ADebut, int32_t AFin) {
  TypeDomaine domaine;
  domaine.AjouterIntervalle(ADebut, AFin);
  return domaine;
}

}  // namespace calvane
