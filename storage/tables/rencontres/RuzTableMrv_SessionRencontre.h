/*
 * Declares the three stored layouts of a session, their classes, and the rule for the default
 * publication date. The current class converts in both directions, and the two older ones only
 * override reading, filling the same article type. The version of the base decides which class is
 * created, through InstancierTableStockee. The layouts begin with the same ten fields under the
 * same names, which the shared reading template depends on.
 */
#pragma once

// The stored form of the table "SESSIONRENCONTRE" (parent-teacher meeting
// sessions) and its readers of older bases: before 24 the publication windows
// were not stored (they open a month before the session, within the school
// year); before 22 neither the class choice nor the course options were.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/rencontres/TableMrv_SessionRencontre.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzSessionRencontre {
  uint32_t Ident = 0;
  std::string Libelle;
  TDateTime Jour = 0;
  // A plain number kept apart from Jour, which is the TDateTime of the session.
  uint32_t DebutSession = 0;
  uint32_t Duree = 0;
  // Becomes NumeroPeriodeCalendrier in the article, after a lookup in the table of calendar
  // periods.
  uint32_t IdentPeriode = 0;
  uint32_t DureeRencontreParDefaut = 0;
  uint32_t DureeInterRencontresProfesseurs = 0;
  uint32_t DureeInterRencontresResponsables = 0;
  // Last of the ten fields common to the three layouts; those that follow vary with the version.
  bool DoublerDureeRencontreParDefaut = false;
  bool AvecCoursExceptionnels = false;
  bool AvecCoursGAEV = false;
  bool SansProfesseurAbsent = false;
  TypeGenreChoixMatiereRencontre ChoixMatiereRencontre = GCMR_LaPlusEnseignee;
  TypeGenreChoixClasseRencontre ChoixClasseRencontre = GCCR_SelonContexte;
  // Kept apart from the dates: both converters copy the flag and the dates independently, so
  // switching publication off doesn't erase the window.
  bool PublicationDesiderata = false;
  TDateTime DebutPublicationDesiderata = 0;
  TDateTime FinPublicationDesiderata = 0;
  bool PublicationPlanning = false;
  // Has no matching end date in the layout.
  TDateTime DebutPublicationPlanning = 0;
};
// Keeps the declaration order. A member missing from this list would be unknown to code that works
// from the description, even if the converters copy it.
BOOST_DESCRIBE_STRUCT(TypeRuzSessionRencontre, (),
                      (Ident, Libelle, Jour, DebutSession, Duree, IdentPeriode,
                       DureeRencontreParDefaut, DureeInterRencontresProfesseurs,
                       DureeInterRencontresResponsables, DoublerDureeRencontreParDefaut,
                       AvecCoursExceptionnels, AvecCoursGAEV, SansProfesseurAbsent,
                       ChoixMatiereRencontre, ChoixClasseRencontre, PublicationDesiderata,
                       DebutPublicationDesiderata, FinPublicationDesiderata, PublicationPlanning,
                       DebutPublicationPlanning))

struct TypeRuzSessionRencontreAvant2400 {
  uint32_t Ident = 0;
  std::string Libelle;
  TDateTime Jour = 0;
  uint32_t DebutSession = 0;
  uint32_t Duree = 0;
  uint32_t IdentPeriode = 0;
  uint32_t DureeRencontreParDefaut = 0;
  uint32_t DureeInterRencontresProfesseurs = 0;
  uint32_t DureeInterRencontresResponsables = 0;
  bool DoublerDureeRencontreParDefaut = false;
  // Unlike in the current layout, the two choices follow directly; the GAEV and absent-teacher
  // options don't exist here and are set by the reader.
  bool AvecCoursExceptionnels = false;
  TypeGenreChoixMatiereRencontre ChoixMatiereRencontre = GCMR_LaPlusEnseignee;
  TypeGenreChoixClasseRencontre ChoixClasseRencontre = GCCR_SelonContexte;
};
BOOST_DESCRIBE_STRUCT(TypeRuzSessionRencontreAvant2400, (),
                      (Ident, Libelle, Jour, DebutSession, Duree, IdentPeriode,
                       DureeRencontreParDefaut, DureeInterRencontresProfesseurs,
                       DureeInterRencontresResponsables, DoublerDureeRencontreParDefaut,
                       AvecCoursExceptionnels, ChoixMatiereRencontre, ChoixClasseRencontre))

struct TypeRuzSessionRencontreZAVAvant2200 {
  uint32_t Ident = 0;
  std::string Libelle;
  TDateTime Jour = 0;
  uint32_t DebutSession = 0;
  uint32_t Duree = 0;
  uint32_t IdentPeriode = 0;
  uint32_t DureeRencontreParDefaut = 0;
  uint32_t DureeInterRencontresProfesseurs = 0;
  uint32_t DureeInterRencontresResponsables = 0;
  bool DoublerDureeRencontreParDefaut = false;
  // The only option this layout stores after the common fields; the reader supplies the class
  // choice and the three course and teacher options.
  TypeGenreChoixMatiereRencontre ChoixMatiereRencontre = GCMR_LaPlusEnseignee;
};
// Must describe this older layout as it is: adding newer members here would claim fields that
// bases before 22 don't hold.
BOOST_DESCRIBE_STRUCT(TypeRuzSessionRencontreZAVAvant2200, (),
                      (Ident, Libelle, Jour, DebutSession, Duree, IdentPeriode,
                       DureeRencontreParDefaut, DureeInterRencontresProfesseurs,
                       DureeInterRencontresResponsables, DoublerDureeRencontreParDefaut,
                       ChoixMatiereRencontre))

class TRuzSessionRencontre : public TRuzXiMrvType<TXiSessionRencontre, TypeRuzSessionRencontre> {
  CALVANE_CLASSE(TRuzSessionRencontre, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  // Copies everything from the stored record and computes no default; AMode is ignored.
  void RuzVersArticle(const TypeRuzSessionRencontre& ARuz, TypeSessionRencontre& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  // The only writing conversion for sessions in these classes, so the older layouts are never
  // produced by it.
  void ArticleVersRuz(const TypeSessionRencontre& AArticle, TypeRuzSessionRencontre& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

// Serves bases from 22 up to, but not including, 24.
class TRuzSessionRencontreAvant2400
    : public TRuzXiMrvTypeAncien<TXiSessionRencontre, TypeRuzSessionRencontreAvant2400> {
  CALVANE_CLASSE(TRuzSessionRencontreAvant2400, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  // Besides copying, derives the publication dates from Jour, with the help of the year parameters
  // when a table is attached.
  void RuzVersArticle(const TypeRuzSessionRencontreAvant2400& ARuz, TypeSessionRencontre& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
};

// Serves bases before 22, whose sessions store the fewest options of the three layouts.
class TRuzSessionRencontreZAVAvant2200
    : public TRuzXiMrvTypeAncien<TXiSessionRencontre, TypeRuzSessionRencontreZAVAvant2200> {
  CALVANE_CLASSE(TRuzSessionRencontreZAVAvant2200, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  // Needs no year parameters: beyond the period lookup, it only copies fields and sets constants.
  void RuzVersArticle(const TypeRuzSessionRencontreZAVAvant2200& ARuz,
                      TypeSessionRencontre& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
};

// The day one month before AJour (the same day of the month before, clipped
// to that month's length), raised to the first date of the school year, then
// lowered to its last date; without year parameters, not bounded.
TDateTime DebutPublicationRencontreParDefaut(TDateTime AJour, const IParametresAnnee* AAnnee);

// The table is read by the base's version.
TRuzXi* InstancierTableStockee(const TXiSessionRencontre*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
