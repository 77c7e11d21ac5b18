/*
 * Defines how a teacher permission profile is laid out in each range of base versions, and the
 * classes that read those layouts. The current reader works in both directions, while the older
 * ones share a template that converts a row to the current article. Each older reader adds a
 * record type and the version under which its AutZav bytes are to be interpreted. The manager at
 * the end is independent of the formats: it finds, adopts or creates the fixed profiles on the
 * in-memory table.
 */
#pragma once

// The stored form of the table "AUTORISATIONPROFESSEUR": the current record,
// the five older ones with their readers, and the manager that ensures the
// two fixed profiles "Profil 1" and "Profil 2".

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/collections/Ensemble.h"
#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/profils/AutorisationsProfesseurAnciennes.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzAutorisationProfesseur {
  uint32_t Ident = 0;
  // Kept as a plain 32-bit number in the record; the readers reduce it to its low byte before
  // casting it to the enumeration.
  uint32_t OrigineCreation = 0;
  std::string Libelle;
  TypeAutorisationDalvarin AutDalvarin;
  TypeAutorisationModeEnseignant AutModeEnseignant;
  // Has the same type as AutModeEnseignant, here and in the older records, so one Convert() per
  // version covers both fields.
  TypeAutorisationModeEnseignant AutInternet;
  // A block of bytes whose meaning depends on the version. The current reader copies it untouched;
  // the older readers hand it to the IConversionDroitProfDeZAV extension with their version.
  std::vector<uint8_t> AutZav;
  // Exists in the current record alone. Rows from older forms get true from their reader, not this
  // default.
  bool AutZavActif = false;
  bool DeconnexionAuto = false;
  uint32_t DelaiDeconnexion = 0;
};
// Names the members in declaration order for code that walks the record. AutZavActif sits between
// AutZav and DeconnexionAuto, a position the older lists do not have.
BOOST_DESCRIBE_STRUCT(TypeRuzAutorisationProfesseur, (),
                      (Ident, OrigineCreation, Libelle, AutDalvarin, AutModeEnseignant, AutInternet,
                       AutZav, AutZavActif, DeconnexionAuto, DelaiDeconnexion))

// The published tabs of the older forms, read and ignored.
using TypeOngletsPubliesAvant22 = TEnsemble<uint8_t, 0, 71>;
using TypeOngletsPubliesAvant24 = TEnsemble<uint8_t, 0, 78>;

// The older forms: the same head, two rubrics of their time, no AutZavActif.
#define CALVANE_CHAMPS_AUTORISATION_PROFESSEUR_ANCIENNE(Rubrique) \
  uint32_t Ident = 0;                                             \
  uint32_t OrigineCreation = 0;                                   \
  std::string Libelle;                                            \
  TypeAutorisationDalvarinAvant24 AutDalvarin;                    \
  Rubrique AutModeEnseignant;                                     \
  Rubrique AutInternet;                                           \
  std::vector<uint8_t> AutZav;                                    \
  bool DeconnexionAuto = false;                                   \
  uint32_t DelaiDeconnexion = 0;

// Bases 23.x.
struct TypeRuzAutorisationProfesseurMRVAvant24_0_0 {
  // The one older form without OngletsPublies; the macro supplies all its fields.
  CALVANE_CHAMPS_AUTORISATION_PROFESSEUR_ANCIENNE(TypeAutorisationModeEnseignantAvant24)
};
BOOST_DESCRIBE_STRUCT(TypeRuzAutorisationProfesseurMRVAvant24_0_0, (),
                      (Ident, OrigineCreation, Libelle, AutDalvarin, AutModeEnseignant, AutInternet,
                       AutZav, DeconnexionAuto, DelaiDeconnexion))

// Bases from 22.0.1.1 to below 23.
struct TypeRuzAutorisationProfesseurMRVAvant23_0_0 {
  // The macro fields come first and the published tabs last, as in the described list. The shared
  // reader does not copy the tabs to the article.
  CALVANE_CHAMPS_AUTORISATION_PROFESSEUR_ANCIENNE(TypeAutorisationModeEnseignantAvant23)
  TypeOngletsPubliesAvant24 OngletsPublies;
};
BOOST_DESCRIBE_STRUCT(TypeRuzAutorisationProfesseurMRVAvant23_0_0, (),
                      (Ident, OrigineCreation, Libelle, AutDalvarin, AutModeEnseignant, AutInternet,
                       AutZav, DeconnexionAuto, DelaiDeconnexion, OngletsPublies))

// Bases from 22 to below 22.0.1.1: the layout of the 23.0.0 form.
struct TypeRuzAutorisationProfesseurMRVAvant22_0_1_1 {
  CALVANE_CHAMPS_AUTORISATION_PROFESSEUR_ANCIENNE(TypeAutorisationModeEnseignantAvant23)
  TypeOngletsPubliesAvant24 OngletsPublies;
};
BOOST_DESCRIBE_STRUCT(TypeRuzAutorisationProfesseurMRVAvant22_0_1_1, (),
                      (Ident, OrigineCreation, Libelle, AutDalvarin, AutModeEnseignant, AutInternet,
                       AutZav, DeconnexionAuto, DelaiDeconnexion, OngletsPublies))

// Bases 21.x.
struct TypeRuzAutorisationProfesseurMRVAvant22_0_0 {
  // Differs from the 22.x records in the teacher-mode rubric alone; the set of tabs keeps the
  // bounds 0 and 78.
  CALVANE_CHAMPS_AUTORISATION_PROFESSEUR_ANCIENNE(TypeAutorisationModeEnseignantAvant22)
  TypeOngletsPubliesAvant24 OngletsPublies;
};
BOOST_DESCRIBE_STRUCT(TypeRuzAutorisationProfesseurMRVAvant22_0_0, (),
                      (Ident, OrigineCreation, Libelle, AutDalvarin, AutModeEnseignant, AutInternet,
                       AutZav, DeconnexionAuto, DelaiDeconnexion, OngletsPublies))

// Bases below 21.
struct TypeRuzAutorisationProfesseurAvant21_0_0 {
  // Has both an older teacher-mode rubric and the smaller set of tabs, with 71 as its upper bound
  // instead of 78.
  CALVANE_CHAMPS_AUTORISATION_PROFESSEUR_ANCIENNE(TypeRuzAutorisationModeEnseignantAvant21)
  TypeOngletsPubliesAvant22 OngletsPublies;
};
BOOST_DESCRIBE_STRUCT(TypeRuzAutorisationProfesseurAvant21_0_0, (),
                      (Ident, OrigineCreation, Libelle, AutDalvarin, AutModeEnseignant, AutInternet,
                       AutZav, DeconnexionAuto, DelaiDeconnexion, OngletsPublies))

#undef CALVANE_CHAMPS_AUTORISATION_PROFESSEUR_ANCIENNE

class TRuzAutorisationProfesseur
    : public TRuzXiMrvType<TXiAutorisationProfesseur, TypeRuzAutorisationProfesseur> {
  // The reader for bases from 24 on. It converts in both directions, and its record matches the
  // article field for field.
  CALVANE_CLASSE(TRuzAutorisationProfesseur, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  // AMode and AErreur are part of the inherited signature; the conversion is plain copying and
  // uses neither.
  void RuzVersArticle(const TypeRuzAutorisationProfesseur& ARuz,
                      TypeAutorisationProfesseur& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  // The row number arrives apart in ANumero but is not used: Ident is taken from the article.
  void ArticleVersRuz(const TypeAutorisationProfesseur& AArticle,
                      TypeRuzAutorisationProfesseur& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

// The older readers convert alike; each gives the timetabling-rights
// converter the version of its format.
template <class TRuz>
class TRuzAutorisationProfesseurAncien_Base
    : public TRuzXiMrvTypeAncien<TXiAutorisationProfesseur, TRuz> {
  using TBase = TRuzXiMrvTypeAncien<TXiAutorisationProfesseur, TRuz>;

 public:
  using TBase::TBase;

 protected:
  // Defined in the source file and instantiated there for the five records, so another record type
  // compiles against this header but does not link until it is added to that list.
  void RuzVersArticle(const TRuz& ARuz, TypeAutorisationProfesseur& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  // Pure virtual, so an old reader cannot be created without stating its version. RuzVersArticle
  // passes the answer to the converter together with the stored bytes.
  virtual TypeVersion VersionDroitsZav() const = 0;
};

// The version is passed as the variadic tail because its parts are separated by commas: 22, 0, 1,
// 1 arrives as four macro arguments and __VA_ARGS__ puts them back together inside the braces as
// {22, 0, 1, 1}.
#define CALVANE_LECTEUR_AUTORISATION_PROFESSEUR(Nom, Enregistrement, ...)               \
  class Nom : public TRuzAutorisationProfesseurAncien_Base<Enregistrement> {            \
    CALVANE_CLASSE(Nom, TRuzXiMrv)                                                      \
                                                                                        \
   public:                                                                              \
    using TRuzAutorisationProfesseurAncien_Base::TRuzAutorisationProfesseurAncien_Base; \
                                                                                        \
   protected:                                                                           \
    TypeVersion VersionDroitsZav() const override { return {__VA_ARGS__}; }             \
  };

CALVANE_LECTEUR_AUTORISATION_PROFESSEUR(TRuzAutorisationProfesseurMRVAvant24_0_0,
                                        TypeRuzAutorisationProfesseurMRVAvant24_0_0, 24, 0, 0, 0)
CALVANE_LECTEUR_AUTORISATION_PROFESSEUR(TRuzAutorisationProfesseurMRVAvant23_0_0,
                                        TypeRuzAutorisationProfesseurMRVAvant23_0_0, 24, 0, 0, 0)
CALVANE_LECTEUR_AUTORISATION_PROFESSEUR(TRuzAutorisationProfesseurMRVAvant22_0_1_1,
                                        TypeRuzAutorisationProfesseurMRVAvant22_0_1_1, 22, 0, 1, 1)
CALVANE_LECTEUR_AUTORISATION_PROFESSEUR(TRuzAutorisationProfesseurMRVAvant22_0_0,
                                        TypeRuzAutorisationProfesseurMRVAvant22_0_0, 22, 0, 0, 0)
CALVANE_LECTEUR_AUTORISATION_PROFESSEUR(TRuzAutorisationProfesseurAvant21_0_0,
                                        TypeRuzAutorisationProfesseurAvant21_0_0, 22, 0, 0, 0)

#undef CALVANE_LECTEUR_AUTORISATION_PROFESSEUR

// Ensures the two fixed profiles. The profile services are not in this
// program yet: the changes are applied on the table itself and recorded.
class TGestionnaireArticlesInitiauxAutorisationProfesseur : public TGestionnaireArticlesInitiaux {
 public:
  // Keeps a reference to a table owned elsewhere; the manager must not be used after that table is
  // destroyed.
  explicit TGestionnaireArticlesInitiauxAutorisationProfesseur(TXiAutorisationProfesseur& ATable)
      : FTable(ATable) {}

  // The ban on creation is passed on as it is. It still lets an existing row with the right label
  // take over the fixed origin.
  void InitialiserArticlesObligatoires(bool ACreationInterdite) override {
    CreerArticlesSysteme(ACreationInterdite);
  }
  // Can be called again on the same table: once a row has the origin of a profile, that profile is
  // skipped and nothing is added to the journal.
  void CreerArticlesSysteme(bool ACreationInterdite);

  // "ModifierSurModele n" and "CreerSurModele n" lines, in the order of the changes.
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  // Handles one profile at a time and keeps standard exceptions to itself, so a failure on "Profil
  // 1" does not prevent the attempt on "Profil 2".
  void Assurer(const TypeAutorisationProfesseur& AProfil, bool ACreationInterdite);

  TXiAutorisationProfesseur& FTable;
  // Grows by at most one line per profile and call. A profile that was already present, was barred
  // from creation or failed leaves no line.
  std::vector<std::string> FJournal;
};

// The table is read by the base's version, given the manager of its default rows.
TRuzXi* InstancierTableStockee(const TXiAutorisationProfesseur*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
