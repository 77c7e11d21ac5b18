/*
 * Declares the staff record and the table that holds it. The record stores mostly numbers of rows
 * in other tables, where 0 is the initial value, and the table's methods follow those numbers to
 * give contact details, profile and function. Methods that go through CoordonneesDePersonnel raise
 * for a missing staff member, whereas NumeroFonction, NumeroFichierExternePhoto and the plain
 * EstDestinataireInfosParent answer 0 or false. A caller unsure of a number must therefore know
 * which path a method takes.
 */
#pragma once

// The non-teaching staff of the school: their function, login accounts,
// contact details, authorisation profile and link to a user account.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/utilisateurs/XiServeurs.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Civilite.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/personnels/TableMrv_FonctionPersonnel.h"
#include "schooldata/profils/TableMrv_AutorisationPersonnel.h"
#include "schooldata/utilisateurs/TableMrv_CopieUtilisateur.h"

namespace calvane {

// A forward declaration is enough, since this header uses TBaseXi by reference only.
class TBaseXi;

enum TypeOrigineCreationPersonnel : uint8_t {
  OCPe_Utilisateur,
  OCPe_Expl_ChefDEtab,
  OCPe_Expl_CPE,
  OCPe_Expl_AssSociale,
  OCPe_Expl_Surveillant,
  OCPe_Expl_ConseilDiscipline
};
BOOST_DESCRIBE_ENUM(TypeOrigineCreationPersonnel, OCPe_Utilisateur, OCPe_Expl_ChefDEtab,
                    OCPe_Expl_CPE, OCPe_Expl_AssSociale, OCPe_Expl_Surveillant,
                    OCPe_Expl_ConseilDiscipline)

enum TypeEtatLienUtilisateur : uint8_t {
  ELU_NonDetermine,
  ELU_Etabli,
  ELU_Aucun,
  ELU_Desynchronise
};
BOOST_DESCRIBE_ENUM(TypeEtatLienUtilisateur, ELU_NonDetermine, ELU_Etabli, ELU_Aucun,
                    ELU_Desynchronise)

struct TypePersonnel {
  uint32_t Ident = 0;
  // With this default a row stays out of the origin index; any other origin puts it there in
  // unique mode.
  TypeOrigineCreationPersonnel OrigineCreation = OCPe_Utilisateur;
  uint32_t NumeroCivilite = 0;
  std::string Nom;
  std::string Prenom;
  uint32_t NumeroFonction = 0;
  // This number and the three after it all refer to the same login table, one for each kind of
  // login.
  uint32_t NumeroAuthentifiant = 0;
  uint32_t NumeroAuthentifiantENT = 0;
  uint32_t NumeroAuthentifiantCAS = 0;
  uint32_t NumeroAuthentifiantImportENT = 0;
  uint32_t NumeroCoordonnees = 0;
  uint32_t NumeroAutorisation = 0;
  bool AutoriseSanction = false;
  bool PresidentConseil = false;
  bool DestinataireInfosGenerales = false;
  // Has no effect alone: the function must also allow parent information, which
  // EstDestinataireInfosParent checks.
  bool DestinataireInfosParent = false;
  bool EstExtrait = false;
  uint32_t NumeroLiveEdu = 0;
  uint32_t NumeroCopieUtilisateur = 0;
  TypeEtatLienUtilisateur EtatLienUtilisateur = ELU_NonDetermine;
  uint32_t NumeroFichierExternePhoto = 0;
};
// Boost.Describe sees just the members named here, so a field added to the record must be added to
// this list as well.
BOOST_DESCRIBE_STRUCT(TypePersonnel, (),
                      (Ident, OrigineCreation, NumeroCivilite, Nom, Prenom, NumeroFonction,
                       NumeroAuthentifiant, NumeroAuthentifiantENT, NumeroAuthentifiantCAS,
                       NumeroAuthentifiantImportENT, NumeroCoordonnees, NumeroAutorisation,
                       AutoriseSanction, PresidentConseil, DestinataireInfosGenerales,
                       DestinataireInfosParent, EstExtrait, NumeroLiveEdu, NumeroCopieUtilisateur,
                       EtatLienUtilisateur, NumeroFichierExternePhoto))

class TXiPersonnel : public TXiMrv<TypePersonnel> {
  CALVANE_CLASSE(TXiPersonnel, TXiMrv<TypePersonnel>)

 public:
  static std::unique_ptr<TXiPersonnel> CreerDansBase(TBaseXi& ABase);
  TXiPersonnel(TXiAuthentifiant& AAuthentifiants, TXiLiveEdu& ALiveEdu,
               TXiFonctionPersonnel& AFonctions, TXiFichierExterne& AFichiers,
               TXiCopieUtilisateur& ACopiesUtilisateur, TXiCoordonnees& ACoordonnees,
               TXiCivilite& ACivilites, TXiAutorisationPersonnel& AAutorisations);

  void DeclarerReferencements() override;
  // Receives the general messages, not the parents'; the predefined profile.
  void InitialiserNouvelArticle(TypePersonnel& AArticle) const override;
  // User rows are left out because many share that origin; each predefined origin is indexed in
  // unique mode.
  int32_t PredicatOrigine(const TypePersonnel& APersonnel) const {
    return APersonnel.OrigineCreation == OCPe_Utilisateur ? modeNonIndexe : modeUnique;
  }
  // Leaves out the rows without a photo, which would otherwise all collide on 0 in unique mode.
  // With photos 0, 0 and 7, only the row holding 7 is indexed.
  int32_t PredicatPhoto(const TypePersonnel& APersonnel) const {
    return APersonnel.NumeroFichierExternePhoto == 0 ? modeNonIndexe : modeUnique;
  }

  // For the reference fields that have a lookup; empty for another field.
  std::vector<uint32_t> PersonnelsParReference(std::string_view AChamp, uint32_t ANumero);
  std::vector<uint32_t> PersonnelsDeNomPrenom(std::string_view ANom, std::string_view APrenom);
  // Slower than the exact search, as it compares every row instead of using the index.
  std::vector<uint32_t> PersonnelsDeNomPrenomApproche(std::string_view ANom,
                                                      std::string_view APrenom) const;
  std::vector<uint32_t> PersonnelsDeVille(uint32_t ANumeroVille) const;
  // Virtual, so a derived class can replace the count without changing the list that
  // PersonnelsDeVille returns.
  virtual int32_t NombrePersonnelsDeVille(uint32_t ANumeroVille) const;
  std::vector<uint32_t> PersonnelsDEmail(std::string_view AEmail) const;
  // The emptied record when the staff member or the profile is missing.
  TypeAutorisationPersonnel AutorisationDePersonnel(uint32_t ANumero) const;
  // Raises EExceptionArticleInexistant for a missing staff member.
  TypeCoordonnees CoordonneesDePersonnel(uint32_t ANumero) const;
  // Reads the contact record again at each call, as do Email and EmailAutorise; a caller needing
  // several of these values can call CoordonneesDePersonnel once.
  uint32_t NumeroVille(uint32_t ANumero) const {
    return CoordonneesDePersonnel(ANumero).NumeroVille;
  }
  std::string Email(uint32_t ANumero) const { return CoordonneesDePersonnel(ANumero).Email; }
  bool EmailAutorise(uint32_t ANumero) const {
    return CoordonneesDePersonnel(ANumero).EmailAutorise;
  }
  bool EstDestinataireInfosParent(uint32_t ANumero) const;
  // Raises for a missing staff member.
  bool EstDestinataireInfosParentParEmail(uint32_t ANumero) const {
    // EmailAutorise is evaluated first, and that is what raises for a missing row; in the other
    // order the result would be a plain false.
    return EmailAutorise(ANumero) && EstDestinataireInfosParent(ANumero);
  }
  // Needs an existing function but not the staff member's own consent flag, unlike
  // EstDestinataireInfosParent.
  bool AFonctionPouvantRecevoirInfosParent(uint32_t ANumero) const;
  uint32_t NumeroFonction(uint32_t ANumero) const;
  uint32_t NumeroFichierExternePhoto(uint32_t ANumero) const;

  // The staff by name and first name.
  TIndex* IndexNomPrenom() const { return FIndexNomPrenom; }

 private:
  // These tables are borrowed, not owned: they must exist before this one is built and stay alive
  // as long as it does.
  TXiAuthentifiant& FAuthentifiants;
  TXiLiveEdu& FLiveEdu;
  TXiFonctionPersonnel& FFonctions;
  TXiFichierExterne& FFichiers;
  TXiCopieUtilisateur& FCopiesUtilisateur;
  TXiCoordonnees& FCoordonnees;
  TXiCivilite& FCivilites;
  TXiAutorisationPersonnel& FAutorisations;
  // The index pointers have no initial value here; the constructor body sets each of them from
  // CreerIndex or CreerIndexFiltre, so a new one must be set there too before use.
  TIndex* FIndexNomPrenom;
  TIndex* FIndexFonction;
  TIndex* FIndexExtrait;
  TIndex* FIndexSanction;
  TIndex* FIndexOrigine;
  TIndex* FIndexPhoto;
  TIndex* FIndexNumeroAuthentifiant;
  TIndex* FIndexNumeroAuthentifiantCAS;
  TIndex* FIndexNumeroAuthentifiantENT;
  TIndex* FIndexNumeroAuthentifiantImportENT;
  TIndex* FIndexNumeroAutorisation;
  TIndex* FIndexNumeroCivilite;
  TIndex* FIndexNumeroCoordonnees;
  TIndex* FIndexNumeroCopieUtilisateur;
  TIndex* FIndexNumeroLiveEdu;
};

}  // namespace calvane
