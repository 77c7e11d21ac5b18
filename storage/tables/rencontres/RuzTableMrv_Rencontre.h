/*
 * Declares three stored layouts of one table, each with the class that reads it. The current class
 * converts both ways, while the two older ones override reading alone. InstancierTableStockee
 * chooses among them from the version of the base, so the rest of the program meets a single
 * article type whatever the age of the data. Each struct comes with a description listing its
 * members in declaration order.
 */
#pragma once

// The stored form of the table "RENCONTRE": parent-teacher meetings. The room
// is stored but no longer read (written 0). Bases before 24 stored the best
// place and the non-urgency rank instead of the wish validations; bases
// before 22 also the class, and their non-urgency rank is kept.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/rencontres/TableMrv_Rencontre.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzRencontre {
  uint32_t Ident = 0;
  uint32_t IdentSessionRencontre = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentProfesseur = 0;
  // Still part of the layout, though no reader copies it into the article.
  uint32_t IdentSalle = 0;
  uint32_t Place = 0;
  uint32_t Duree = 0;
  // The initial values give a fresh record a definite state: EnEchec, with both wishes at
  // Facultatif.
  TypeEtatCours Etat = EnEchec;
  TypeVoeuRencontre VoeuEleve = Facultatif;
  TypeVoeuRencontre VoeuProfesseur = Facultatif;
  // The article calls these two ValidationVoeuEleve and ValidationVoeuProf, so they are matched by
  // hand in both converters.
  bool ValiderVoeuEleve = false;
  bool ValiderVoeuProf = false;
  bool EstIndispensable = false;
  bool CreationManuelle = false;
};
// Follows the declaration order of the struct; a change to the fields has to be made in both
// places.
BOOST_DESCRIBE_STRUCT(TypeRuzRencontre, (),
                      (Ident, IdentSessionRencontre, IdentEleve, IdentProfesseur, IdentSalle, Place,
                       Duree, Etat, VoeuEleve, VoeuProfesseur, ValiderVoeuEleve, ValiderVoeuProf,
                       EstIndispensable, CreationManuelle))

struct TypeRuzRencontreAvant2400 {
  uint32_t Ident = 0;
  uint32_t IdentSessionRencontre = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentProfesseur = 0;
  uint32_t IdentSalle = 0;
  uint32_t Place = 0;
  uint32_t Duree = 0;
  TypeEtatCours Etat = EnEchec;
  // Declared because bases of this age hold it; its reader doesn't use it.
  uint32_t MeilleurePlace = 0;
  // Signed, unlike the place and duration, so the rank may be negative. It is ignored when read
  // from this layout.
  int32_t NonUrgence = 0;
  TypeVoeuRencontre VoeuEleve = Facultatif;
  TypeVoeuRencontre VoeuProfesseur = Facultatif;
  bool EstIndispensable = false;
  bool CreationManuelle = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRencontreAvant2400, (),
                      (Ident, IdentSessionRencontre, IdentEleve, IdentProfesseur, IdentSalle, Place,
                       Duree, Etat, MeilleurePlace, NonUrgence, VoeuEleve, VoeuProfesseur,
                       EstIndispensable, CreationManuelle))

struct TypeRuzRencontreZAVAvant2200 {
  uint32_t Ident = 0;
  uint32_t IdentSessionRencontre = 0;
  uint32_t IdentEleve = 0;
  // Found in this layout alone, between the student and the teacher. It is declared to describe
  // the record fully, and its value isn't carried over.
  uint32_t IdentClasse = 0;
  uint32_t IdentProfesseur = 0;
  uint32_t IdentSalle = 0;
  uint32_t Place = 0;
  uint32_t Duree = 0;
  TypeEtatCours Etat = EnEchec;
  uint32_t MeilleurePlace = 0;
  // Same field as in the layout before 24, but here the reader does copy it into the article.
  int32_t NonUrgence = 0;
  TypeVoeuRencontre VoeuEleve = Facultatif;
  TypeVoeuRencontre VoeuProfesseur = Facultatif;
  bool EstIndispensable = false;
  bool CreationManuelle = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRencontreZAVAvant2200, (),
                      (Ident, IdentSessionRencontre, IdentEleve, IdentClasse, IdentProfesseur,
                       IdentSalle, Place, Duree, Etat, MeilleurePlace, NonUrgence, VoeuEleve,
                       VoeuProfesseur, EstIndispensable, CreationManuelle))

class TRuzRencontre : public TRuzXiMrvType<TXiRencontre, TypeRuzRencontre> {
  CALVANE_CLASSE(TRuzRencontre, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  // The definition ignores AMode, so the result depends only on the stored record and the tables
  // its references point to.
  void RuzVersArticle(const TypeRuzRencontre& ARuz, TypeRencontre& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  // Writes every field of the current layout, with the room forced to 0; AMode and ANumero are not
  // used.
  void ArticleVersRuz(const TypeRencontre& AArticle, TypeRuzRencontre& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

// Serves bases from 22 up to, but not including, 24. It has no ArticleVersRuz of its own.
class TRuzRencontreAvant2400 : public TRuzXiMrvTypeAncien<TXiRencontre, TypeRuzRencontreAvant2400> {
  CALVANE_CLASSE(TRuzRencontreAvant2400, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  void RuzVersArticle(const TypeRuzRencontreAvant2400& ARuz, TypeRencontre& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
};

// Serves bases before 22, and differs from the class above by the class ident in its layout and
// the rank it keeps.
class TRuzRencontreZAVAvant2200
    : public TRuzXiMrvTypeAncien<TXiRencontre, TypeRuzRencontreZAVAvant2200> {
  CALVANE_CLASSE(TRuzRencontreZAVAvant2200, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  void RuzVersArticle(const TypeRuzRencontreZAVAvant2200& ARuz, TypeRencontre& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
};

// The table is read by the base's version.
TRuzXi* InstancierTableStockee(const TXiRencontre*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
