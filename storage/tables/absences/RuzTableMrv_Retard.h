/*
 * Describes how a lateness row is laid out in the base and which class turns it into a TypeRetard
 * row and back. Three plain records hold the layouts, with 17, 16 and 14 fields from the newest to
 * the oldest. Four classes read them through RuzVersArticle; TRuzRetard alone also declares
 * ArticleVersRuz, so the other three add no writing of their own. All four sit on
 * TRuzRetardTables, which gives their shared base the function that looks up the referenced
 * tables.
 */
#pragma once

// The stored form of the table "RETARD": pupils' lateness. Older bases lack
// the reason's parent (before 23), the justification and the punishment
// (before 22); a lateness read from them without a reason gets the reason
// not yet known.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/absences/TableMrv_Retard.h"
#include "storage/cadre/RuzXiMrv.h"
#include "storage/cadre/TablesReferenceesParLecture.h"

namespace calvane {

// Layout shared by TRuzRetard and TRuzRetardMrvAvant24: a change to it reaches both the class that
// writes rows and the one that reads older ones.
struct TypeRuzRetard {
  uint32_t Ident = 0;
  uint32_t Place = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentMotif = 0;
  bool Regle = false;
  uint32_t IdentLettreType = 0;
  bool EnvoyerLettre = false;
  uint32_t IdentLettreTypeEntreprise = 0;
  bool EnvoyerLettreEntreprise = false;
  TDateTime DateEcheance = 0;
  uint32_t IdentSMSType = 0;
  bool EnvoyerSMS = false;
  uint32_t Duree = 0;
  uint32_t IdentProfesseur = 0;
  std::string Justification;
  uint32_t IdentPunition = 0;
  uint32_t IdentMotifParent = 0;
};
// Boost.Describe knows just the members named here: a field added to the struct but not to this
// list is skipped by code that walks the description.
BOOST_DESCRIBE_STRUCT(TypeRuzRetard, (),
                      (Ident, Place, IdentEleve, IdentMotif, Regle, IdentLettreType, EnvoyerLettre,
                       IdentLettreTypeEntreprise, EnvoyerLettreEntreprise, DateEcheance,
                       IdentSMSType, EnvoyerSMS, Duree, IdentProfesseur, Justification,
                       IdentPunition, IdentMotifParent))

struct TypeRuzRetardMrvAvant23_0_0 {
  uint32_t Ident = 0;
  uint32_t Place = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentMotif = 0;
  bool Regle = false;
  uint32_t IdentLettreType = 0;
  bool EnvoyerLettre = false;
  uint32_t IdentLettreTypeEntreprise = 0;
  bool EnvoyerLettreEntreprise = false;
  TDateTime DateEcheance = 0;
  uint32_t IdentSMSType = 0;
  bool EnvoyerSMS = false;
  uint32_t Duree = 0;
  uint32_t IdentProfesseur = 0;
  std::string Justification;
  uint32_t IdentPunition = 0;
};
// These 16 fields match the first 16 of TypeRuzRetard in name, type and order; IdentMotifParent
// alone is lacking.
BOOST_DESCRIBE_STRUCT(TypeRuzRetardMrvAvant23_0_0, (),
                      (Ident, Place, IdentEleve, IdentMotif, Regle, IdentLettreType, EnvoyerLettre,
                       IdentLettreTypeEntreprise, EnvoyerLettreEntreprise, DateEcheance,
                       IdentSMSType, EnvoyerSMS, Duree, IdentProfesseur, Justification,
                       IdentPunition))

struct TypeRuzRetardMrvAvant22_0_0 {
  uint32_t Ident = 0;
  uint32_t Place = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentMotif = 0;
  bool Regle = false;
  uint32_t IdentLettreType = 0;
  // The order differs from the later records: this date stands before EnvoyerLettre, and the two
  // Entreprise fields close the record instead of following EnvoyerLettre. Keep it so, since the
  // order is part of this old layout.
  TDateTime DateEcheance = 0;
  bool EnvoyerLettre = false;
  uint32_t IdentSMSType = 0;
  bool EnvoyerSMS = false;
  uint32_t Duree = 0;
  uint32_t IdentProfesseur = 0;
  uint32_t IdentLettreTypeEntreprise = 0;
  bool EnvoyerLettreEntreprise = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRetardMrvAvant22_0_0, (),
                      (Ident, Place, IdentEleve, IdentMotif, Regle, IdentLettreType, DateEcheance,
                       EnvoyerLettre, IdentSMSType, EnvoyerSMS, Duree, IdentProfesseur,
                       IdentLettreTypeEntreprise, EnvoyerLettreEntreprise))

// The tables a lateness refers to.
struct TTablesDUnRetard {
  // The pointers have no initialiser, so they hold no usable value until filled, and the struct
  // releases none of them.
  TXiClientServeur_* Eleves;
  TXiClientServeur_* Motifs;
  TXiClientServeur_* Lettres;
  TXiClientServeur_* SMS;
  TXiClientServeur_* Professeurs;
  TXiClientServeur_* Punitions;
};
// Passed by address as a template argument to TRuzRetardTables, so its signature must keep
// matching what that template expects.
TTablesDUnRetard TrouverTablesDUnRetard(const TRuzXiMrv& ATable);

// What the readers of every format share: the tables a lateness refers to, found once a read.
template <class TBase>
using TRuzRetardTables =
    TTablesReferenceesParLecture<TBase, TTablesDUnRetard, &TrouverTablesDUnRetard>;

class TRuzRetard : public TRuzRetardTables<TRuzXiMrvType<TXiRetard, TypeRuzRetard>> {
  CALVANE_CLASSE(TRuzRetard, TRuzXiMrv)

 public:
  using TTablesReferenceesParLecture::TTablesReferenceesParLecture;

 protected:
  void RuzVersArticle(const TypeRuzRetard& ARuz, TypeRetard& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRetard& AArticle, TypeRuzRetard& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

// The current record with optional reasons.
class TRuzRetardMrvAvant24
    : public TRuzRetardTables<TRuzXiMrvTypeAncien<TXiRetard, TypeRuzRetard>> {
  CALVANE_CLASSE(TRuzRetardMrvAvant24, TRuzXiMrv)

 public:
  using TTablesReferenceesParLecture::TTablesReferenceesParLecture;

 protected:
  // The record type is the same as for TRuzRetard, so what sets this format apart lies in this
  // conversion, not in the layout.
  void RuzVersArticle(const TypeRuzRetard& ARuz, TypeRetard& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
};

class TRuzRetardMrvAvant23_0_0
    : public TRuzRetardTables<TRuzXiMrvTypeAncien<TXiRetard, TypeRuzRetardMrvAvant23_0_0>> {
  CALVANE_CLASSE(TRuzRetardMrvAvant23_0_0, TRuzXiMrv)

 public:
  using TTablesReferenceesParLecture::TTablesReferenceesParLecture;

 protected:
  void RuzVersArticle(const TypeRuzRetardMrvAvant23_0_0& ARuz, TypeRetard& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
};

class TRuzRetardMrvAvant22_0_0
    : public TRuzRetardTables<TRuzXiMrvTypeAncien<TXiRetard, TypeRuzRetardMrvAvant22_0_0>> {
  CALVANE_CLASSE(TRuzRetardMrvAvant22_0_0, TRuzXiMrv)

 public:
  using TTablesReferenceesParLecture::TTablesReferenceesParLecture;

 protected:
  void RuzVersArticle(const TypeRuzRetardMrvAvant22_0_0& ARuz, TypeRetard& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
};

// The unnamed first parameter serves by its type: it lets overloads for other table classes share
// this name.
TRuzXi* InstancierTableStockee(const TXiRetard*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
