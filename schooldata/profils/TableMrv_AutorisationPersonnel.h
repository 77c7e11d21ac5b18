/*
 * Declares the staff profile record as nested structs of plain flags, and the table that fills,
 * indexes and locks such records. The flags start false, and the table's initialiser then grants
 * the starting rights in each mode. Locking is driven from outside: code hands record numbers to
 * ProtegerProfil, and the modify and delete checks consult that set. The number of the default
 * profile is kept apart from the set, so emptying the table clears one and not the other.
 */
#pragma once

// Staff authorisation profiles: each staff member points to one, which holds a
// complete set of rights for each of the two ways staff connect (the desktop
// client and the web space) and the automatic-disconnection setting.

#include <array>
#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "foundation/collections/EnsembleCardinal.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

// OCAPe_Utilisateur is 0, the origin a fresh record carries. PredicatIndex leaves it out of the
// origin index, so a further predefined origin would have to be accepted there before
// ProfilDOrigine could find it.
enum TypeOrigineCreationAutorisationPersonnel : uint8_t { OCAPe_Utilisateur, OCAPe_Pre_Profil1 };
BOOST_DESCRIBE_ENUM(TypeOrigineCreationAutorisationPersonnel, OCAPe_Utilisateur, OCAPe_Pre_Profil1)

enum TypeModeConnectionPersonnel : uint8_t { MCP_Calvane, MCP_Trv };
// The values double as indexes into TypeModeAutorisationPersonnel: MCP_Calvane reads element 0 and
// MCP_Trv element 1. A third mode would need a larger array, and a place in the loop of
// InitialiserNouvelArticle.
BOOST_DESCRIBE_ENUM(TypeModeConnectionPersonnel, MCP_Calvane, MCP_Trv)

// The staff rights records; their own namespace keeps them apart from the
// teacher profile records of the same names.
namespace personnel {

// InitialiserRubriqueParDefaut resets this whole group. It then turns on
// AutoriserSaisie_AncienAppel in either mode, and the absence and meal-absence entry rights for
// MCP_Calvane alone.
struct TypeAutorisationAbsence {
  bool AutoriserSaisie_Absence = false;
  bool ModifierMotifs_Absence = false;
  bool AutoriserSaisie_AbsenceRepas = false;
  bool AutoriserSaisie_AbsenceInternat = false;
  bool ConsulterAbsence = false;
  bool AutoriserSaisie_Suivi = false;
  bool AutoriserSaisie_AncienAppel = false;
  bool SaisieSimplifiee_AncienAppel = false;
  bool AutoriserAppelAuNomDuProf_NouvelleFeuille = false;
  bool AutoriserAppelAuNomDuProf_DefautCarnet = false;
  bool AutoriserAppelAuNomDuProf_ObservationsParents = false;
  bool AutoriserAppelAuNomDuProf_AutresObservations = false;
  bool AutoriserEnvoi_Courrier = false;
  bool AutoriserEnvoi_SMS = false;
  bool ConsulterDispense = false;
  bool AutoriserSaisie_Dispense = false;
  bool AutoriserSaisieDecompteRepasAPreparer = false;
  bool AutoriserSaisieAbsencesDemiPension = false;
  // The defaulted comparison covers each field, so a new flag takes part in it at once. The
  // description below does not follow by itself: a new flag has to be added to its list by hand,
  // or code that walks the described members will not see it.
  friend bool operator==(const TypeAutorisationAbsence&, const TypeAutorisationAbsence&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeAutorisationAbsence, (),
                      (AutoriserSaisie_Absence, ModifierMotifs_Absence,
                       AutoriserSaisie_AbsenceRepas, AutoriserSaisie_AbsenceInternat,
                       ConsulterAbsence, AutoriserSaisie_Suivi, AutoriserSaisie_AncienAppel,
                       SaisieSimplifiee_AncienAppel, AutoriserAppelAuNomDuProf_NouvelleFeuille,
                       AutoriserAppelAuNomDuProf_DefautCarnet,
                       AutoriserAppelAuNomDuProf_ObservationsParents,
                       AutoriserAppelAuNomDuProf_AutresObservations, AutoriserEnvoi_Courrier,
                       AutoriserEnvoi_SMS, ConsulterDispense, AutoriserSaisie_Dispense,
                       AutoriserSaisieDecompteRepasAPreparer, AutoriserSaisieAbsencesDemiPension))

struct TypeAutorisationEleve {
  // This group is not touched by InitialiserRubriqueParDefaut, so its flags survive a return to
  // the default rights.
  bool ConsulterTrombinoscope = false;
  bool ConsulterMemosEleves = false;
  bool ModifierMemosEleves = false;
  friend bool operator==(const TypeAutorisationEleve&, const TypeAutorisationEleve&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeAutorisationEleve, (),
                      (ConsulterTrombinoscope, ConsulterMemosEleves, ModifierMemosEleves))

struct TypeAutorisationPunitionPersonnel {
  // Also kept when a rubric returns to its defaults, unlike the absence group.
  bool ConsulterRetenuesEtTIG = false;
  bool AutoriserSaisie_DefautCarnet = false;
  bool AutoriserSaisie_ObservationsParents = false;
  friend bool operator==(const TypeAutorisationPunitionPersonnel&,
                         const TypeAutorisationPunitionPersonnel&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeAutorisationPunitionPersonnel, (),
                      (ConsulterRetenuesEtTIG, AutoriserSaisie_DefautCarnet,
                       AutoriserSaisie_ObservationsParents))

struct TypeAutorisationVieEtablissement {
  // Reset with the default rights, after which this flag alone is turned on, in both modes.
  bool ConsulterActualites = false;
  bool SaisirActualites = false;
  bool ConsulterAgenda = false;
  bool UniquementMesEvenements = false;
  bool AutoriserSaisieAgendas = false;
  bool ConsulterMenus = false;
  friend bool operator==(const TypeAutorisationVieEtablissement&,
                         const TypeAutorisationVieEtablissement&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeAutorisationVieEtablissement, (),
                      (ConsulterActualites, SaisirActualites, ConsulterAgenda,
                       UniquementMesEvenements, AutoriserSaisieAgendas, ConsulterMenus))

struct TypeAutorisationCompetencePersonnel {
  // Reset with the default rights and given nothing back, so the whole group is false afterwards.
  bool AccesCompetences = false;
  bool AccesPilier1 = false;
  bool AccesPilier2 = false;
  bool AccesPilier3 = false;
  bool AccesPilier4 = false;
  bool AccesPilier5 = false;
  bool AccesPilier6 = false;
  bool AccesPilier7 = false;
  bool AccesPilierPerso = false;
  bool SaisirEvaluations = false;
  bool ValiderItems = false;
  bool ValiderCompetences = false;
  friend bool operator==(const TypeAutorisationCompetencePersonnel&,
                         const TypeAutorisationCompetencePersonnel&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeAutorisationCompetencePersonnel, (),
                      (AccesCompetences, AccesPilier1, AccesPilier2, AccesPilier3, AccesPilier4,
                       AccesPilier5, AccesPilier6, AccesPilier7, AccesPilierPerso,
                       SaisirEvaluations, ValiderItems, ValiderCompetences))

struct TypeAutorisationInfosPersonnel {
  // Left as it is by the default rights; in a bare record these four flags are false.
  bool ModifierFichePersonnel = false;
  bool AccesPageAccueil = false;
  bool EstAutoriseAEnvoyerMailEtablissement = false;
  bool EstAutoriseATelechargerClient = false;
  friend bool operator==(const TypeAutorisationInfosPersonnel&,
                         const TypeAutorisationInfosPersonnel&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeAutorisationInfosPersonnel, (),
                      (ModifierFichePersonnel, AccesPageAccueil,
                       EstAutoriseAEnvoyerMailEtablissement, EstAutoriseATelechargerClient))

struct TypeRubriqueAutorisation {
  // InitialiserNouvelArticle sets this to true for both modes before it calls
  // InitialiserRubriqueParDefaut, which does not write it. Restoring the default rights of an
  // existing profile therefore keeps the present value.
  bool SaisieAutorisee = false;
  TypeAutorisationAbsence AutAbsence;
  TypeAutorisationEleve AutEleve;
  TypeAutorisationPunitionPersonnel AutPunition;
  TypeAutorisationVieEtablissement AutVieEtablissement;
  TypeAutorisationCompetencePersonnel AutCompetence;
  TypeAutorisationInfosPersonnel AutInfos;
  // These three flags sit directly in the rubric and also keep their values when the default
  // rights are restored.
  bool AccesZAVSalles = false;
  bool AccesTravailAFaire = false;
  bool RechercherCreneau = false;
  // Compares the flags and the nested groups, so two rubrics are equal only if all their rights
  // match. The comparison of std::array builds on it to compare both modes at once.
  friend bool operator==(const TypeRubriqueAutorisation&,
                         const TypeRubriqueAutorisation&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeRubriqueAutorisation, (),
                      (SaisieAutorisee, AutAbsence, AutEleve, AutPunition, AutVieEtablissement,
                       AutCompetence, AutInfos, AccesZAVSalles, AccesTravailAFaire,
                       RechercherCreneau))

}  // namespace personnel

using TypeModeAutorisationPersonnel = std::array<personnel::TypeRubriqueAutorisation, 2>;

struct TypeAutorisationPersonnel {
  uint32_t Ident = 0;
  // The key of the origin index, and what decides whether the record enters that index.
  TypeOrigineCreationAutorisationPersonnel OrigineCreation = OCAPe_Utilisateur;
  // The key of the label index. ProfilDeLibelle searches with a temporary record in which only
  // this field is filled.
  std::string Libelle;
  // One rubric per connection mode, indexed by TypeModeConnectionPersonnel. The two are separate
  // values, so a right granted in one mode does not reach the other.
  TypeModeAutorisationPersonnel Autorisations{};
  bool DeconnexionAuto = false;
  // Stored whether or not DeconnexionAuto is on. A bare record has 0; a new profile gets 7200 with
  // DeconnexionAuto off, so the delay is already there when the option is switched on.
  uint32_t DelaiDeconnexion = 0;
};
BOOST_DESCRIBE_STRUCT(TypeAutorisationPersonnel, (),
                      (Ident, OrigineCreation, Libelle, Autorisations, DeconnexionAuto,
                       DelaiDeconnexion))

// The mode the web spaces read a staff member's rights in.
inline TypeModeConnectionPersonnel ModeConnectionPersonnelCourant() {
  // The answer is fixed, so callers that index Autorisations with it read element 1.
  return MCP_Trv;
}

class TXiAutorisationPersonnel : public TXiMrv<TypeAutorisationPersonnel> {
  CALVANE_CLASSE(TXiAutorisationPersonnel, TXiMrv<TypeAutorisationPersonnel>)

 public:
  TXiAutorisationPersonnel();

  // Returns modeUnique for OCAPe_Pre_Profil1 and modeNonIndexe otherwise. It serves both as the
  // filter of the origin index and as the guard in ProfilDOrigine, which keeps the two in
  // agreement.
  int32_t PredicatIndex(const TypeAutorisationPersonnel& AProfil) const;
  // 0 for the user origin, without searching.
  uint32_t ProfilDOrigine(TypeOrigineCreationAutorisationPersonnel AOrigine);
  // The profile with that label; 0 when there is none.
  uint32_t ProfilDeLibelle(const std::string& ALibelle);
  void InitialiserNouvelArticle(TypeAutorisationPersonnel& AArticle) const override;
  // The test looks at the protected set and not at OrigineCreation. A predefined profile can
  // therefore be changed until its number has been passed to ProtegerProfil.
  bool ArticleModifiable(uint32_t ANumero) override { return !FProfilsProteges.Contains(ANumero); }
  // Same rule as for changes, so protecting a number blocks both at once.
  bool ArticleSupprimable(uint32_t ANumero) override { return !FProfilsProteges.Contains(ANumero); }
  // Unprotects every profile; the default profile's number stays.
  void Vider() override;
  // Copies neither the protected profiles nor the default profile.
  void Assigner(const TXiAutorisationPersonnel&) {}

  // The default rights of one connection mode; the rubric's other fields stay.
  static void InitialiserRubriqueParDefaut(TypeModeAutorisationPersonnel& AAutorisations,
                                           TypeModeConnectionPersonnel AMode);
  // Vider removes the protection, so it has to be given again after the table is emptied and
  // refilled.
  void ProtegerProfil(uint32_t ANumero) { FProfilsProteges.Add(ANumero); }
  // Gives a view of the live set, not a copy: later calls to ProtegerProfil or Vider show through
  // the reference, which must not outlive the table.
  const TypeEnsembleCardinal& ProfilsProteges() const { return FProfilsProteges; }
  // Set by the loading layer once it has the predefined profile.
  uint32_t ProfilParDefaut() const { return FProfilParDefaut; }
  // Stores the number without checking that such a profile exists, and does not protect it; that
  // takes a separate call to ProtegerProfil.
  void SetProfilParDefaut(uint32_t ANumero) { FProfilParDefaut = ANumero; }

 private:
  TypeEnsembleCardinal FProfilsProteges;
  // 0 until SetProfilParDefaut is called. Vider leaves it alone, so after a reload it has to be
  // set again if the profile's number has changed.
  uint32_t FProfilParDefaut = 0;
  // Both indexes are obtained in the constructor, before any lookup can use them, and this class
  // does not delete them.
  TIndex* FIndexLibelle;
  TIndex* FIndexOrigine;
};

}  // namespace calvane
