#pragma once

// Pedagogical inspectors, who inspect teachers.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Civilite.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"

namespace calvane {

class TBaseXi;

struct TypeInspecteurPedagogique {
  uint32_t Ident = 0;
  uint32_t NumeroCivilite = 0;
  std::string Nom;
  std::string Prenom;
  uint32_t NumeroAuthentifiant = 0;
  uint32_t NumeroAuthentifiantENT = 0;
  uint32_t NumeroAuthentifiantCAS = 0;
  uint32_t NumeroAuthentifiantImportENT = 0;
  uint32_t NumeroCoordonnees = 0;
  bool EstExtrait = false;
};
BOOST_DESCRIBE_STRUCT(TypeInspecteurPedagogique, (),
                      (Ident, NumeroCivilite, Nom, Prenom, NumeroAuthentifiant,
                       NumeroAuthentifiantENT, NumeroAuthentifiantCAS, NumeroAuthentifiantImportENT,
                       NumeroCoordonnees, EstExtrait))

class TXiInspecteurPedagogique : public TXiMrv<TypeInspecteurPedagogique> {
  CALVANE_CLASSE(TXiInspecteurPedagogique, TXiMrv<TypeInspecteurPedagogique>)

 public:
  static std::unique_ptr<TXiInspecteurPedagogique> CreerDansBase(TBaseXi& ABase);
  TXiInspecteurPedagogique(TXiAuthentifiant& AAuthentifiants, TXiCoordonnees& ACoordonnees,
                           TXiCivilite& ACivilites);

  void DeclarerReferencements() override;
  void InitialiserNouvelArticle(TypeInspecteurPedagogique& AArticle) const override;

  // For NumeroAuthentifiant, NumeroAuthentifiantCAS, NumeroAuthentifiantENT and
  // NumeroCivilite; empty for another field.
  std::vector<uint32_t> InspecteursParReference(std::string_view AChamp, uint32_t ANumero);
  std::vector<uint32_t> InspecteursDeVille(uint32_t ANumeroVille) const;
  virtual int32_t NombreInspecteursDeVille(uint32_t ANumeroVille) const;
  std::vector<uint32_t> InspecteursDeNomPrenom(std::string_view ANom, std::string_view APrenom);
  std::vector<uint32_t> InspecteursDeNomPrenomApproche(std::string_view ANom,
                                                       std::string_view APrenom) const;
  std::vector<uint32_t> InspecteursDEmail(std::string_view AEmail) const;
  // Raises EExceptionArticleInexistant for a missing inspector.
  TypeCoordonnees CoordonneesDInspecteur(uint32_t ANumero) const;
  uint32_t NumeroVille(uint32_t ANumero) const {
    return CoordonneesDInspecteur(ANumero).NumeroVille;
  }
  std::string Email(uint32_t ANumero) const { return CoordonneesDInspecteur(ANumero).Email; }

 private:
  TXiAuthentifiant& FAuthentifiants;
  TXiCoordonnees& FCoordonnees;
  TXiCivilite& FCivilites;
  TIndex* FIndexNomPrenom;
  TIndex* FIndexExtrait;
  TIndex* FIndexAuthentifiant;
  TIndex* FIndexAuthentifiantCAS;
  TIndex* FIndexAuthentifiantENT;
  TIndex* FIndexAuthentifiantImportENT;
  TIndex* FIndexCivilite;
  TIndex* FIndexCoordonnees;
};

}  // namespace calvane
