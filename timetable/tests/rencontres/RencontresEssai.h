/*
 * Builds a small base on which meeting rules can run, and gives tests short calls to add rows to
 * it. The constructor lays down a period, a session and the people, and keeps their numbers in
 * public fields; later calls fall back on some of these when a number is left at 0. Rows take
 * their identifier from NouvelIdent and go in through TCustomXi::Creer, named explicitly so that a
 * table's own version is not the one called. The creating calls for sessions, people and meetings
 * return the row's number, to be used in the rows that refer to it.
 */
#pragma once

// A meeting session built in code for the meeting planner's tests: 17:00 to
// 19:00, one teacher, two guardians of one pupil, rows made without the
// tables' reference checks.

#include <initializer_list>
#include <string>

#include "schooldata/calendrier/TableMrv_PeriodeCalendrier.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/rencontres/TableMrv_DisponibiliteRencontre.h"
#include "schooldata/rencontres/TableMrv_RelationRencontreResponsable.h"
#include "schooldata/rencontres/TableMrv_Rencontre.h"
#include "schooldata/rencontres/TableMrv_SessionRencontre.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "timetable/tests/BaseCalculEssai.h"

namespace calvane::essai {

class TRencontresEssai : public TBaseCalculEssai {
 public:
  TRencontresEssai() {
    // The period comes first because Session copies Periode into its row; called earlier, it would
    // store 0.
    TypePeriodeCalendrier periode = Table<TXiPeriodeCalendrier>().NouvelArticle();
    periode.Ident = NouvelIdent();
    Periode = Table<TXiPeriodeCalendrier>().TCustomXi::Creer(&periode);
    SessionSoir = Session(1020, 120);
    Prof = Professeur("Martin");
    Eleve = NouvelEleve("Léa");
    Mere = Responsable("Mère");
    Pere = Responsable("Père");
  }

  uint32_t Session(uint32_t ADebut, uint32_t ADuree, uint32_t AEcartProfs = 0,
                   uint32_t AEcartResponsables = 0) {
    TypeSessionRencontre session;
    session.Ident = NouvelIdent();
    session.Libelle = "Session " + std::to_string(session.Ident);
    session.Jour = 46000;
    session.DebutSession = ADebut;
    session.Duree = ADuree;
    session.NumeroPeriodeCalendrier = Periode;
    session.DureeRencontreParDefaut = 10;
    session.DureeInterRencontresProfesseurs = AEcartProfs;
    session.DureeInterRencontresResponsables = AEcartResponsables;
    return Table<TXiSessionRencontre>().TCustomXi::Creer(&session);
  }
  uint32_t NouvelEleve(const std::string& ANom) {
    TypeEleve eleve = Table<TXiEleve>().NouvelArticle();
    eleve.Ident = NouvelIdent();
    eleve.Nom = ANom;
    return Table<TXiEleve>().TCustomXi::Creer(&eleve);
  }
  uint32_t Responsable(const std::string& ANom) {
    TypeResponsable responsable = Table<TXiResponsable>().NouvelArticle();
    responsable.Ident = NouvelIdent();
    responsable.Nom = ANom;
    return Table<TXiResponsable>().TCustomXi::Creer(&responsable);
  }
  // A meeting of the pupil with the teacher, attended by the guardians.
  uint32_t Rencontre(uint32_t ADuree, std::initializer_list<uint32_t> AResponsables,
                     TypeEtatCours AEtat = APoser, uint32_t APlace = 1440, uint32_t AProf = 0,
                     uint32_t ASession = 0) {
    TypeRencontre rencontre;
    rencontre.Ident = NouvelIdent();
    // Only 0 is replaced. Another number is stored as given, even if no session has it, which lets
    // a test build a broken reference.
    rencontre.NumeroSessionRencontre = ASession ? ASession : SessionSoir;
    rencontre.NumeroEleve = Eleve;
    rencontre.NumeroProfesseur = AProf ? AProf : Prof;
    rencontre.Duree = ADuree;
    rencontre.Etat = AEtat;
    rencontre.Place = APlace;
    const uint32_t numero = Table<TXiRencontre>().TCustomXi::Creer(&rencontre);
    for (uint32_t responsable : AResponsables) {
      // The link holds the meeting's number, so the meeting has to be created before it. An empty
      // list leaves the meeting without guardians.
      TypeRelationRencontreResponsable lien{NouvelIdent(), numero, responsable};
      Table<TXiRelationRencontreResponsable>().TCustomXi::Creer(&lien);
    }
    return numero;
  }
  void Indisponible(TypeGenreRencontre AGenre, uint32_t AElement,
                    std::initializer_list<uint32_t> AMinutes, uint32_t ASession = 0) {
    TypeDisponibiliteRencontre ligne;
    ligne.Ident = NouvelIdent();
    ligne.NumeroSessionRencontre = ASession ? ASession : SessionSoir;
    ligne.GenreElement = AGenre;
    ligne.NumeroElement = AElement;
    // Sets the minute's bit, counted from midnight: 1035 is bit 11 of word 32. Minutes that fall
    // in the same word add up, and a repeated one changes nothing.
    for (uint32_t minute : AMinutes) ligne.Indisponibilites[minute / 32] |= 1u << (minute % 32);
    Table<TXiDisponibiliteRencontre>().TCustomXi::Creer(&ligne);
  }
  const TypeRencontre& Ligne(uint32_t ARencontre) {
    return Table<TXiRencontre>().Donnees(ARencontre);
  }

  uint32_t Periode = 0;
  uint32_t SessionSoir = 0;
  uint32_t Prof = 0;
  uint32_t Eleve = 0;
  uint32_t Mere = 0;
  uint32_t Pere = 0;
};

}  // namespace calvane::essai
