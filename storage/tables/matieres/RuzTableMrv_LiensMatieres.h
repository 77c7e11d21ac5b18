/*
 * Describes four link records and ties each to its table in memory. A record is a plain structure
 * whose Ident fields hold identifiers, its description lists the members for generic code, and a
 * class built on TRuzXiMrvGenerique pairs it with the table's class. The RuzDeTable overloads lead
 * from a table's type to that stored class.
 */
#pragma once

// The stored forms of the subjects followed by pupils ("RELATIONMATIEREELEVE",
// "RELATIONMATIEREELEVEGEP") and of the national database's subjects of
// subjects and MEF ("RELATIONMATIEREMATIEREGEP", "RELATIONMATIEREMEFGEP").
// Every reference is required; no older format.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/gep/TableMrv_MEFGEP.h"
#include "schooldata/gep/TableMrv_RelationMatiereEleveGEP.h"
#include "schooldata/matieres/TableMrv_MatiereGEP.h"
#include "schooldata/matieres/TableMrv_RelationMatiereEleve.h"
#include "schooldata/matieres/TableMrv_RelationMatiereMatiereGEP.h"
#include "schooldata/niveaux/TableMrv_RelationMatiereMEFGEP.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

// Link between one subject and one pupil; the initial values are those a record keeps when nothing
// fills the field.
struct TypeRuzRelationMatiereEleve {
  uint32_t Ident = 0;
  uint32_t IdentMatiere = 0;
  // Identifier of the pupil, not the row number used in memory; the same holds for the other Ident
  // references of these records.
  uint32_t IdentEleve = 0;
  uint32_t Ordre = 0;
  TypeGenreAnnee GenreAnnee = IA_EnCours;
  TypeModaliteDElection ModaliteDElection = SansModalite;
};
// Boost.Describe sees just the members listed here, so a member added to the structure but not to
// this list stays invisible to code that walks the description.
BOOST_DESCRIBE_STRUCT(TypeRuzRelationMatiereEleve, (),
                      (Ident, IdentMatiere, IdentEleve, Ordre, GenreAnnee, ModaliteDElection))

class TRuzRelationMatiereEleve
    : public TRuzXiMrvGenerique<TXiRelationMatiereEleve, TypeRuzRelationMatiereEleve> {
  // The parent named is TRuzXiMrv, not the template instance the class directly derives from.
  CALVANE_CLASSE(TRuzRelationMatiereEleve, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

// Same kind of link on the national side: both ends refer to GEP rows, and the position is held in
// Rang instead of Ordre.
struct TypeRuzRelationMatiereEleveGEP {
  uint32_t Ident = 0;
  uint32_t Rang = 0;
  uint32_t IdentEleveGEP = 0;
  uint32_t IdentMatiereGEP = 0;
  TypeModaliteDElection ModaliteDElection = SansModalite;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationMatiereEleveGEP, (),
                      (Ident, Rang, IdentEleveGEP, IdentMatiereGEP, ModaliteDElection))

class TRuzRelationMatiereEleveGEP
    : public TRuzXiMrvGenerique<TXiRelationMatiereEleveGEP, TypeRuzRelationMatiereEleveGEP> {
  CALVANE_CLASSE(TRuzRelationMatiereEleveGEP, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

// Carries two texts, code and matricule, beside the identifier of the national subject, so they
// are held in the link itself and not just reached through it.
struct TypeRuzRelationMatiereMatiereGEP {
  uint32_t Ident = 0;
  uint32_t IdentMatiere = 0;
  uint32_t IdentMatiereGEP = 0;
  std::string CodeMatiereGEP;
  std::string MatriculeMatiereGEP;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationMatiereMatiereGEP, (),
                      (Ident, IdentMatiere, IdentMatiereGEP, CodeMatiereGEP, MatriculeMatiereGEP))

class TRuzRelationMatiereMatiereGEP
    : public TRuzXiMrvGenerique<TXiRelationMatiereMatiereGEP, TypeRuzRelationMatiereMatiereGEP> {
  CALVANE_CLASSE(TRuzRelationMatiereMatiereGEP, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

// The four durations are unsigned and start at 0, so a negative value cannot be represented.
struct TypeRuzRelationMatiereMEFGEP {
  uint32_t Ident = 0;
  uint32_t IdentMatiereGEP = 0;
  uint32_t IdentMEFGEP = 0;
  uint32_t DureeService = 0;
  uint32_t DureeMinimum = 0;
  uint32_t DureeMaximum = 0;
  uint32_t DureeDedoublee = 0;
  TypeModaliteDElection ModaliteDElection = SansModalite;
};
// Names and types listed here must stay in step with the structure above, since the description is
// built from member pointers.
BOOST_DESCRIBE_STRUCT(TypeRuzRelationMatiereMEFGEP, (),
                      (Ident, IdentMatiereGEP, IdentMEFGEP, DureeService, DureeMinimum,
                       DureeMaximum, DureeDedoublee, ModaliteDElection))

class TRuzRelationMatiereMEFGEP
    : public TRuzXiMrvGenerique<TXiRelationMatiereMEFGEP, TypeRuzRelationMatiereMEFGEP> {
  CALVANE_CLASSE(TRuzRelationMatiereMEFGEP, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

// The pointer parameter serves to choose the overload; the answer is the return type, the stored
// class for that table.
TRuzRelationMatiereMatiereGEP RuzDeTable(const TXiRelationMatiereMatiereGEP*);

TRuzRelationMatiereMEFGEP RuzDeTable(const TXiRelationMatiereMEFGEP*);

TRuzRelationMatiereEleve RuzDeTable(const TXiRelationMatiereEleve*);

TRuzRelationMatiereEleveGEP RuzDeTable(const TXiRelationMatiereEleveGEP*);

}  // namespace calvane
