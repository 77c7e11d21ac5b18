/*
 * Pairs each stored layout of an absence with a plain record, a Boost.Describe list of its members
 * and a reader class. The current reader converts both ways, while the three older ones share a
 * template that only overrides reading. All of them turn references into table numbers through the
 * same set of tables. For older bases the converter then completes the loaded absences, once the
 * readers have filled the table.
 */
#pragma once

// The stored form of the table "ABSENCEELEVE": pupils' absences, the readers
// of the three older formats, and the converter that works out, after an
// older base is read, how each absence's report-card half-days were counted.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/basestockee/DictionnaireConvertisseurs.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "storage/cadre/RuzXiMrv.h"
#include "storage/cadre/TablesReferenceesParLecture.h"

namespace calvane {

// These fields open all four records, in this order. The layouts differ only after them, so a
// change here alters every format at once, including those of bases already written.
#define CALVANE_CHAMPS_RUZ_ABSENCE_ELEVE_COMMUNS \
  uint32_t Ident = 0;                            \
  uint32_t PlaceDebut = 0;                       \
  uint32_t PlaceFin = 0;                         \
  uint32_t IdentEleve = 0;                       \
  uint32_t IdentMotif = 0;                       \
  int32_t DemiJourneesBulletin = 0;

struct TypeRuzAbsenceEleve {
  // The counting mode comes straight after the common fields; it is what sets this layout apart
  // from the one just before it, whose remaining fields follow in the same order.
  CALVANE_CHAMPS_RUZ_ABSENCE_ELEVE_COMMUNS
  TypeModeCalculDJBulletin ModeCalculDJBulletin = TypeModeCalculDJBulletin::DJBrute;
  bool CauseSante = false;
  bool MotifRecevable = false;
  bool HorsEtablissement = false;
  bool Reglee = false;
  bool VuVieScolaire = false;
  // The letter, SMS and teacher references are optional both when reading and when writing, unlike
  // the pupil and the two motives.
  uint32_t IdentLettreType = 0;
  uint32_t IdentLettreTypeEntreprise = 0;
  TDateTime DateEcheance = 0;
  bool EnvoyerLettre = false;
  bool EnvoyerLettreEntreprise = false;
  uint32_t IdentSMSType = 0;
  bool EnvoyerSMS = false;
  uint32_t IdentProfesseur = 0;
  // The default matches what the oldest reader gives to absences whose format knew no signalling.
  TypeGenreSignalementAbsence StatutSignalement = AucunSignalement;
  TDateTime DTSignalementFamille = 0;
  TDateTime DTSignalementAcademie = 0;
  std::string Justification;
  // Mandatory in this format, whereas the preceding format holds the same field as optional.
  uint32_t IdentMotifParent = 0;
};
// Boost.Describe does not find members by itself: one left out of this list stays invisible to
// code that walks the description. The list follows the order of declaration, and a new field has
// to be added in both places.
BOOST_DESCRIBE_STRUCT(TypeRuzAbsenceEleve, (),
                      (Ident, PlaceDebut, PlaceFin, IdentEleve, IdentMotif, DemiJourneesBulletin,
                       ModeCalculDJBulletin, CauseSante, MotifRecevable, HorsEtablissement, Reglee,
                       VuVieScolaire, IdentLettreType, IdentLettreTypeEntreprise, DateEcheance,
                       EnvoyerLettre, EnvoyerLettreEntreprise, IdentSMSType, EnvoyerSMS,
                       IdentProfesseur, StatutSignalement, DTSignalementFamille,
                       DTSignalementAcademie, Justification, IdentMotifParent))

#define CALVANE_CHAMPS_RUZ_ABSENCE_ELEVE_AVANT24                    \
  CALVANE_CHAMPS_RUZ_ABSENCE_ELEVE_COMMUNS                          \
  bool CauseSante = false;                                          \
  bool MotifRecevable = false;                                      \
  bool HorsEtablissement = false;                                   \
  bool Reglee = false;                                              \
  bool VuVieScolaire = false;                                       \
  uint32_t IdentLettreType = 0;                                     \
  uint32_t IdentLettreTypeEntreprise = 0;                           \
  TDateTime DateEcheance = 0;                                       \
  bool EnvoyerLettre = false;                                       \
  bool EnvoyerLettreEntreprise = false;                             \
  uint32_t IdentSMSType = 0;                                        \
  bool EnvoyerSMS = false;                                          \
  uint32_t IdentProfesseur = 0;                                     \
  TypeGenreSignalementAbsence StatutSignalement = AucunSignalement; \
  TDateTime DTSignalementFamille = 0;                               \
  TDateTime DTSignalementAcademie = 0;                              \
  std::string Justification;

struct TypeRuzAbsenceEleveAvant24 {
  // The parent motive is all this record adds to the block it shares with the next one.
  CALVANE_CHAMPS_RUZ_ABSENCE_ELEVE_AVANT24
  uint32_t IdentMotifParent = 0;
};
// Same list as the current record without ModeCalculDJBulletin, which is why the converter has to
// work the mode out.
BOOST_DESCRIBE_STRUCT(TypeRuzAbsenceEleveAvant24, (),
                      (Ident, PlaceDebut, PlaceFin, IdentEleve, IdentMotif, DemiJourneesBulletin,
                       CauseSante, MotifRecevable, HorsEtablissement, Reglee, VuVieScolaire,
                       IdentLettreType, IdentLettreTypeEntreprise, DateEcheance, EnvoyerLettre,
                       EnvoyerLettreEntreprise, IdentSMSType, EnvoyerSMS, IdentProfesseur,
                       StatutSignalement, DTSignalementFamille, DTSignalementAcademie,
                       Justification, IdentMotifParent))

struct TypeRuzAbsenceEleveMrvAvant23_0_0 {
  // No parent motive here, so the reader starts from 0 and puts the not-yet-known motive in its
  // place.
  CALVANE_CHAMPS_RUZ_ABSENCE_ELEVE_AVANT24
};
BOOST_DESCRIBE_STRUCT(TypeRuzAbsenceEleveMrvAvant23_0_0, (),
                      (Ident, PlaceDebut, PlaceFin, IdentEleve, IdentMotif, DemiJourneesBulletin,
                       CauseSante, MotifRecevable, HorsEtablissement, Reglee, VuVieScolaire,
                       IdentLettreType, IdentLettreTypeEntreprise, DateEcheance, EnvoyerLettre,
                       EnvoyerLettreEntreprise, IdentSMSType, EnvoyerSMS, IdentProfesseur,
                       StatutSignalement, DTSignalementFamille, DTSignalementAcademie,
                       Justification))

#undef CALVANE_CHAMPS_RUZ_ABSENCE_ELEVE_AVANT24

struct TypeRuzAbsenceEleveMrvAvant22_0_0 {
  // The shared block cannot serve for this record: it has no VuVieScolaire and no signalling
  // fields, and it places some of the others differently.
  CALVANE_CHAMPS_RUZ_ABSENCE_ELEVE_COMMUNS
  bool CauseSante = false;
  bool MotifRecevable = false;
  bool HorsEtablissement = false;
  bool Reglee = false;
  uint32_t IdentLettreType = 0;
  TDateTime DateEcheance = 0;
  bool EnvoyerLettre = false;
  uint32_t IdentSMSType = 0;
  bool EnvoyerSMS = false;
  uint32_t IdentProfesseur = 0;
  // The two Entreprise fields come last here, whereas the later layouts put each beside its
  // ordinary counterpart. Moving them to match would change the order of this old format.
  uint32_t IdentLettreTypeEntreprise = 0;
  bool EnvoyerLettreEntreprise = false;
};
// The order is that of this record, with the Entreprise fields at the end, and not that of the
// later lists.
BOOST_DESCRIBE_STRUCT(TypeRuzAbsenceEleveMrvAvant22_0_0, (),
                      (Ident, PlaceDebut, PlaceFin, IdentEleve, IdentMotif, DemiJourneesBulletin,
                       CauseSante, MotifRecevable, HorsEtablissement, Reglee, IdentLettreType,
                       DateEcheance, EnvoyerLettre, IdentSMSType, EnvoyerSMS, IdentProfesseur,
                       IdentLettreTypeEntreprise, EnvoyerLettreEntreprise))

#undef CALVANE_CHAMPS_RUZ_ABSENCE_ELEVE_COMMUNS

class TXiMotifAbsenceEleve;

// The tables an absence refers to.
struct TTablesDUneAbsence {
  // Plain pointers to tables that belong to the base: this struct frees nothing. The order of the
  // members matters, since TrouverTablesDUneAbsence fills them by position.
  TXiClientServeur_* Eleves;
  // Kept under its own class, unlike the others, for the call to MotifNonEncoreConnu. It may be
  // null, and the older readers then leave missing motives at 0.
  TXiMotifAbsenceEleve* Motifs;
  TXiClientServeur_* Lettres;
  TXiClientServeur_* SMS;
  TXiClientServeur_* Professeurs;
};
// Declared ahead of the alias below because its address is a template argument there.
TTablesDUneAbsence TrouverTablesDUneAbsence(const TRuzXiMrv& ATable);

// What the readers of every format share: the tables an absence refers to, found once a read.
template <class TBase>
using TRuzAbsenceEleveTables =
    TTablesReferenceesParLecture<TBase, TTablesDUneAbsence, &TrouverTablesDUneAbsence>;

// Reader and writer for bases at 24 or above; the only class here that overrides both directions.
class TRuzAbsenceEleve
    : public TRuzAbsenceEleveTables<TRuzXiMrvType<TXiAbsenceEleve, TypeRuzAbsenceEleve>> {
  CALVANE_CLASSE(TRuzAbsenceEleve, TRuzXiMrv)

 public:
  using TTablesReferenceesParLecture::TTablesReferenceesParLecture;

 protected:
  void RuzVersArticle(const TypeRuzAbsenceEleve& ARuz, TypeAbsenceEleve& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  // ANumero and AMode are not used by the implementation; the row depends on the article and the
  // referenced tables alone.
  void ArticleVersRuz(const TypeAbsenceEleve& AArticle, TypeRuzAbsenceEleve& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

// The older readers: the motives are optional and a missing one becomes the
// motive not yet known; the counting mode stays raw until the converter runs.
template <class TRuz>
class TRuzAbsenceEleveAncien_Base
    : public TRuzAbsenceEleveTables<TRuzXiMrvTypeAncien<TXiAbsenceEleve, TRuz>> {
  using TBase = TRuzAbsenceEleveTables<TRuzXiMrvTypeAncien<TXiAbsenceEleve, TRuz>>;

 public:
  using TBase::TBase;

 protected:
  // Defined in the source file and instantiated there for the three old records only; using the
  // template with another record needs a further instantiation.
  void RuzVersArticle(const TRuz& ARuz, TypeAbsenceEleve& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
};

// Chosen for versions from 23 up to, but not including, 24, whatever the product.
class TRuzAbsenceEleveAvant24 : public TRuzAbsenceEleveAncien_Base<TypeRuzAbsenceEleveAvant24> {
  CALVANE_CLASSE(TRuzAbsenceEleveAvant24, TRuzXiMrv)

 public:
  using TRuzAbsenceEleveAncien_Base::TRuzAbsenceEleveAncien_Base;
};

// Chosen below 23, except for PQS_CALVANE below 22. Other products get it even for versions older
// than 22.
class TRuzAbsenceEleveMrvAvant23_0_0
    : public TRuzAbsenceEleveAncien_Base<TypeRuzAbsenceEleveMrvAvant23_0_0> {
  CALVANE_CLASSE(TRuzAbsenceEleveMrvAvant23_0_0, TRuzXiMrv)

 public:
  using TRuzAbsenceEleveAncien_Base::TRuzAbsenceEleveAncien_Base;
};

// Chosen only for PQS_CALVANE below 22. Its reader takes VuVieScolaire from Reglee and leaves the
// signalling fields empty.
class TRuzAbsenceEleveMrvAvant22_0_0
    : public TRuzAbsenceEleveAncien_Base<TypeRuzAbsenceEleveMrvAvant22_0_0> {
  CALVANE_CLASSE(TRuzAbsenceEleveMrvAvant22_0_0, TRuzXiMrv)

 public:
  using TRuzAbsenceEleveAncien_Base::TRuzAbsenceEleveAncien_Base;
};

// Older bases did not store how the report-card half-days were counted: each
// absence gets the mode whose value matches what was stored, "Personnalise"
// when neither does. The absence services are not in this program yet: each
// row is replaced on the table itself and recorded; one absence that fails
// does not stop the others.
class TConvertisseurAbsenceEleveAvant24 : public TObjetInterfacable,
                                          public virtual IConvertisseurPostLecture {
  CALVANE_CLASSE(TConvertisseurAbsenceEleveAvant24, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture)

 public:
  // Keeps a reference to the base, which must therefore outlive the converter.
  explicit TConvertisseurAbsenceEleveAvant24(TRuzBaseMrv& ABase) : FBase(ABase) {}
  // Does nothing when the base has no absence table or no half-day calculator. Otherwise it may
  // change the stored value as well as the mode: a value that matches the other way of counting is
  // replaced by the one the base's setting gives.
  void Executer(TRef<IErreur>& AErreur) override;
  // "Modifier n" lines, in the order of the changes.
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  TRuzBaseMrv& FBase;
  // Not emptied by Executer, so a second run would add its lines after those of the first.
  std::vector<std::string> FJournal;
};

// The key under which InstancierTableStockee registers the converter in the base's dictionary.
inline constexpr const char* kNomConvertisseurAbsenceEleve = "C_Cvt_AbsenceEleveAvant24";
TRuzXi* InstancierTableStockee(const TXiAbsenceEleve*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
