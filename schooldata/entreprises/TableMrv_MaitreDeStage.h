#pragma once

// The internship tutors and the responsible persons of the companies.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;

class TXiAuthentifiant;
class TXiCivilite;
class TXiCoordonnees;
class TXiEntreprise;
class TXiFonctionEntreprise;
struct TypeCoordonnees;

struct TypeMaitreDeStage {
  uint32_t Ident = 0;
  std::string Nom;
  std::string Prenoms;
  bool DestinataireBulletin = false;
  bool DestinataireLettre = false;
  bool EstResponsableEntreprise = false;
  bool EstMaitreDeStage = false;
  bool EstExtrait = false;
  uint32_t NumeroAuthentifiant = 0;
  uint32_t NumeroAuthentifiantENT = 0;
  uint32_t NumeroAuthentifiantCAS = 0;
  uint32_t NumeroCivilite = 0;
  uint32_t NumeroCoordonnees = 0;
  uint32_t NumeroFonctionEntreprise = 0;
  uint32_t NumeroEntreprise = 0;
};
BOOST_DESCRIBE_STRUCT(TypeMaitreDeStage, (),
                      (Ident, Nom, Prenoms, DestinataireBulletin, DestinataireLettre,
                       EstResponsableEntreprise, EstMaitreDeStage, EstExtrait, NumeroAuthentifiant,
                       NumeroAuthentifiantENT, NumeroAuthentifiantCAS, NumeroCivilite,
                       NumeroCoordonnees, NumeroFonctionEntreprise, NumeroEntreprise))

class TXiMaitreDeStage : public TXiMrv<TypeMaitreDeStage> {
  CALVANE_CLASSE(TXiMaitreDeStage, TXiMrv<TypeMaitreDeStage>)

 public:
  static std::unique_ptr<TXiMaitreDeStage> CreerDansBase(TBaseXi& ABase);
  TXiMaitreDeStage(TXiAuthentifiant& AAuthentifiants, TXiCivilite& ACivilites,
                   TXiCoordonnees& ACoordonnees, TXiFonctionEntreprise& AFonctions,
                   TXiEntreprise& AEntreprises);

  void DeclarerReferencements() override;
  // Receives report cards and letters, extracted, neither tutor nor
  // responsible person until set.
  void InitialiserNouvelArticle(TypeMaitreDeStage& AArticle) const override;

  // The company's contacts, by name then first names.
  std::vector<uint32_t> MaitresDeStageDEntreprise(uint32_t AEntreprise);
  // The first of the company's contacts, in that order, who is its
  // responsible person; 0 when none is.
  uint32_t ResponsableDEntreprise(uint32_t AEntreprise);
  // The contacts of any company of that name and first names, as the index
  // compares them.
  std::vector<uint32_t> MaitresDeStageDeNom(const std::string& ANom, const std::string& APrenoms);
  // The same with spaces and hyphens taken out of both sides and case and
  // accents ignored; in creation order.
  std::vector<uint32_t> MaitresDeStageDeNomSansAccents(const std::string& ANom,
                                                       const std::string& APrenoms);
  // The first of the company's contacts whose trimmed name and first names
  // match the given ones, trimmed and folded to ASCII, case and accents
  // ignored; 0 when none.
  uint32_t ChercherMaitreDeStage(uint32_t AEntreprise, const std::string& ANom,
                                 const std::string& APrenoms);
  // A copy of the contact's contact record; the defaults of a new record when
  // the contact or its record is missing.
  void CoordonneesDeMaitreDeStage(uint32_t AMaitre, TypeCoordonnees& ACoordonnees) const;
  // The contacts whose contact record's e-mail is the text, case ignored; by
  // row number.
  std::vector<uint32_t> MaitresDeStageDEmail(const std::string& AEmail) const;
  // The contacts whose login, workspace-portal or CAS account is the given one.
  std::vector<uint32_t> MaitresDeStageDAuthentifiant(uint32_t AAuthentifiant);
  std::vector<uint32_t> MaitresDeStageDAuthentifiantENT(uint32_t AAuthentifiant);
  std::vector<uint32_t> MaitresDeStageDAuthentifiantCAS(uint32_t AAuthentifiant);
  std::vector<uint32_t> MaitresDeStageDeCivilite(uint32_t ACivilite);

 private:
  TXiAuthentifiant& FAuthentifiants;
  TXiCivilite& FCivilites;
  TXiCoordonnees& FCoordonnees;
  TXiFonctionEntreprise& FFonctions;
  TXiEntreprise& FEntreprises;
  TIndex* FIndexEntreprise;
  TIndex* FIndexNom;
  TIndex* FIndexAuthentifiant;
  TIndex* FIndexAuthentifiantCAS;
  TIndex* FIndexAuthentifiantENT;
  TIndex* FIndexCivilite;
};

}  // namespace calvane
