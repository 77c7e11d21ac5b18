/*
 * Groups the stored records that link inspectors and teachers to disciplines, establishments, GEP
 * teachers, subjects, poles and levels. Each record has its own Ident and the identifiers of the
 * two rows it joins, sometimes with data about the link itself. Six of the seven table classes
 * rely on TRuzXiMrvGenerique, while the teacher-level link declares its own conversion methods.
 * The RuzDeTable overloads lead from a table class to its stored form.
 */
#pragma once

// The stored forms of the teachers' links: disciplines of inspectors and
// teachers, establishments of school life, the national mirror of
// teachers, subjects, disciplinary poles and levels taught. No older format.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/matieres/TableMrv_Discipline.h"
#include "schooldata/professeurs/TableMrv_InspecteurPedagogique.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_RelationInspecteurDiscipline.h"
#include "schooldata/professeurs/TableMrv_RelationProfMatiere.h"
#include "schooldata/professeurs/TableMrv_RelationProfNiveau.h"
#include "schooldata/professeurs/TableMrv_RelationProfPoleDisciplinaire.h"
#include "schooldata/professeurs/TableMrv_RelationProfesseurDiscipline.h"
#include "schooldata/professeurs/TableMrv_RelationProfesseurEtablissementVS.h"
#include "schooldata/professeurs/TableMrv_RelationProfesseurProfesseurGEP.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

// A bare link: beyond its own identifier it holds nothing but its two ends.
struct TypeRuzRelationInspecteurDiscipline {
  uint32_t Ident = 0;
  uint32_t IdentInspecteur = 0;
  uint32_t IdentDiscipline = 0;
};
// The generic conversion has no hand-written code to fall back on here, so the member names in
// this list are all that Boost.Describe can offer it.
BOOST_DESCRIBE_STRUCT(TypeRuzRelationInspecteurDiscipline, (),
                      (Ident, IdentInspecteur, IdentDiscipline))

class TRuzRelationInspecteurDiscipline
    : public TRuzXiMrvGenerique<TXiRelationInspecteurDiscipline,
                                TypeRuzRelationInspecteurDiscipline> {
  CALVANE_CLASSE(TRuzRelationInspecteurDiscipline, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

// Teachers stored in the older forms had a single discipline in their own record; on reading, it
// is turned into a row of this table.
struct TypeRuzRelationProfesseurDiscipline {
  uint32_t Ident = 0;
  uint32_t IdentProfesseur = 0;
  uint32_t IdentDiscipline = 0;
  // The hours this discipline brings. For a discipline taken from an older teacher record, it
  // starts as that teacher's QuotiteService.
  TypeDuree ApportHoraire;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationProfesseurDiscipline, (),
                      (Ident, IdentProfesseur, IdentDiscipline, ApportHoraire))

class TRuzRelationProfesseurDiscipline
    : public TRuzXiMrvGenerique<TXiRelationProfesseurDiscipline,
                                TypeRuzRelationProfesseurDiscipline> {
  CALVANE_CLASSE(TRuzRelationProfesseurDiscipline, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

// Holds what the oldest teacher records kept as one establishment identifier, so a teacher can now
// be linked to several establishments.
struct TypeRuzRelationProfesseurEtablissementVS {
  uint32_t Ident = 0;
  uint32_t IdentProfesseur = 0;
  uint32_t IdentEtablissement = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationProfesseurEtablissementVS, (),
                      (Ident, IdentProfesseur, IdentEtablissement))

class TRuzRelationProfesseurEtablissementVS
    : public TRuzXiMrvGenerique<TXiRelationProfesseurEtablissementVS,
                                TypeRuzRelationProfesseurEtablissementVS> {
  CALVANE_CLASSE(TRuzRelationProfesseurEtablissementVS, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

// Overloads differ only in the pointer type, so a table class without its own overload does not
// silently get another one's stored form.
TRuzRelationProfesseurEtablissementVS RuzDeTable(const TXiRelationProfesseurEtablissementVS*);

// Joins a teacher to the matching GEP teacher row and keeps the individual's number beside the
// link.
struct TypeRuzRelationProfesseurProfesseurGEP {
  uint32_t Ident = 0;
  uint32_t IdentProfesseur = 0;
  uint32_t IdentProfesseurGEP = 0;
  // Kept as text, unlike the identifiers, so leading zeros and letters survive.
  std::string NumeroIndividuGEP;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationProfesseurProfesseurGEP, (),
                      (Ident, IdentProfesseur, IdentProfesseurGEP, NumeroIndividuGEP))

class TRuzRelationProfesseurProfesseurGEP
    : public TRuzXiMrvGenerique<TXiRelationProfesseurProfesseurGEP,
                                TypeRuzRelationProfesseurProfesseurGEP> {
  CALVANE_CLASSE(TRuzRelationProfesseurProfesseurGEP, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzRelationProfesseurProfesseurGEP RuzDeTable(const TXiRelationProfesseurProfesseurGEP*);

// One row per teacher and subject. The two flags describe the link and not the subject, so the
// same subject can be the main one for one teacher and not for another.
struct TypeRuzRelationProfMatiere {
  uint32_t Ident = 0;
  uint32_t IdentProf = 0;
  uint32_t IdentMatiere = 0;
  bool MatierePrincipale = false;
  bool CreationManuelle = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationProfMatiere, (),
                      (Ident, IdentProf, IdentMatiere, MatierePrincipale, CreationManuelle))

class TRuzRelationProfMatiere
    : public TRuzXiMrvGenerique<TXiRelationProfMatiere, TypeRuzRelationProfMatiere> {
  CALVANE_CLASSE(TRuzRelationProfMatiere, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

// Like the inspector-discipline link, this one has no data of its own.
struct TypeRuzRelationProfPoleDisciplinaire {
  uint32_t Ident = 0;
  uint32_t IdentProf = 0;
  uint32_t IdentPole = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationProfPoleDisciplinaire, (), (Ident, IdentProf, IdentPole))

class TRuzRelationProfPoleDisciplinaire
    : public TRuzXiMrvGenerique<TXiRelationProfPoleDisciplinaire,
                                TypeRuzRelationProfPoleDisciplinaire> {
  CALVANE_CLASSE(TRuzRelationProfPoleDisciplinaire, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

// The one link record here whose numbers are stored with another signedness than in the row, which
// is why its class does not use the generic conversion.
struct TypeRuzRelationProfNiveau {
  uint32_t Ident = 0;
  uint32_t IdentProf = 0;
  uint32_t IdentNiveau = 0;
  // Unsigned here but signed in TypeRelationProfNiveau, as is NombreMaxClasses below; a negative
  // value shows up in storage as a very large one.
  uint32_t Ordre = 0;
  uint32_t NombreMaxClasses = 0;
  bool CreationManuelle = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationProfNiveau, (),
                      (Ident, IdentProf, IdentNiveau, Ordre, NombreMaxClasses, CreationManuelle))

class TRuzRelationProfNiveau
    : public TRuzXiMrvType<TXiRelationProfNiveau, TypeRuzRelationProfNiveau> {
  // Derives from TRuzXiMrvType, which leaves both conversions to this class.
  CALVANE_CLASSE(TRuzRelationProfNiveau, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  // A field added to the record must be handled in this method and in ArticleVersRuz, as well as
  // in the description list above.
  void RuzVersArticle(const TypeRuzRelationProfNiveau& ARuz, TypeRelationProfNiveau& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationProfNiveau& AArticle, TypeRuzRelationProfNiveau& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

// These declarations come after all the record classes, since each one names its stored form as
// its return type.
TRuzRelationProfesseurDiscipline RuzDeTable(const TXiRelationProfesseurDiscipline*);

TRuzRelationInspecteurDiscipline RuzDeTable(const TXiRelationInspecteurDiscipline*);

TRuzRelationProfNiveau RuzDeTable(const TXiRelationProfNiveau*);

TRuzRelationProfMatiere RuzDeTable(const TXiRelationProfMatiere*);

TRuzRelationProfPoleDisciplinaire RuzDeTable(const TXiRelationProfPoleDisciplinaire*);

}  // namespace calvane
