#pragma once

#include <array>
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/xml/DocumentXml.h"

namespace calvane {

enum class TypeModePremiereConnexionCas : uint8_t {
  mpcChercherParIdentite,
  mpcChercherParIdProduit,
  mpcDoubleAuth,
  mpcRefuserAcces,
};
BOOST_DESCRIBE_ENUM(TypeModePremiereConnexionCas, mpcChercherParIdentite, mpcChercherParIdProduit,
                    mpcDoubleAuth, mpcRefuserAcces)

// The positions of the attribute names and of the populations' filters in TypeParamAuthCas.
enum TypeAttributUtilisateurCas : uint8_t {
  aucLogin,
  aucCategories,
  aucNom,
  aucPrenom,
  aucDateNaissance,
  aucCodePostal,
  aucIdProduit
};

enum TypeProfilUtilisateurCas : uint8_t {
  pucProfesseurs,
  pucEleves,
  pucParents,
  pucMaitresDeStage,
  pucInspecteurs,
  pucPersonnelsAdministratifs,
  pucPersonnelsTechniques
};
// Values of the categories attribute that select one population: sorted, without repeats.
using TypeFiltreCategoriesCas = std::vector<std::string>;

inline constexpr int KNombreAttributsCas = 7;
inline constexpr int KNombreCategoriesCas = 7;

// Single sign-on of the web spaces through a CAS server: where the server is, this server's
// public address as its client, the user attributes it returns and the category values of
// each population. Builds the addresses of the CAS dialogue; never raises.
// The record crosses the administration pipe, so both programs know it; its operations and
// the free functions below are the web server's, defined with its CAS dialogue.
struct TypeParamAuthCas {
  bool ParamRenseignes = false;
  bool ActiverAuth = false;
  bool LoginDirect = false;
  bool ConfigStandard = true;
  std::string UrlServeurCas;
  std::string UrlLoginCas;
  std::string UrlValidationCas;
  std::string ParamUrlBase;
  std::string UrlClientCas;
  bool UrlClientCasExplicite = false;
  TypeModePremiereConnexionCas ModePremiereConnexion =
      TypeModePremiereConnexionCas::mpcChercherParIdentite;
  bool UtiliserAttributLogin = false;
  std::array<std::string, KNombreAttributsCas> NomsAttributs;
  std::array<TypeFiltreCategoriesCas, KNombreCategoriesCas> FiltresCategories;

  std::string GetUrlAuthServeurCas(const std::string& AParamUrl) const;
  std::string GetUrlValidServeurCas(const std::string& AParamUrl, const std::string& AReqValidation,
                                    const std::string& ATicketCas) const;
  std::string GetConfigServeurCas(const std::string& AAdressePublic) const;
  std::string GetUrlLoginDirect(const std::string& AAdressePublic) const;
  std::string GetUrlLogoutServeurCas() const { return UrlServeurCas + "/logout"; }
  void GetReservationUrl() const {}
  bool UrlCasEstRenseignee() const;
  std::string GetMethodeValidation() const;
  // Completes and corrects the record; true when something changed that must be saved.
  bool Corriger(const std::string& AParamUrlBase, const std::string& AAdressePublic);
  void SerialiserDansXml(const TNoeudXml& ANoeud) const;
  void DeserialiserDepuisXml(const TNoeudXml& ANoeud);

  static const std::array<std::string, KNombreAttributsCas>& NomsAttributsParDefaut();
  static const std::array<TypeFiltreCategoriesCas, KNombreCategoriesCas>& FiltresParDefaut();

 private:
  std::string AdresseService(const std::string& AParamUrl) const;
};
// Described beside the type, so that every unit stores it and passes it over a link alike.
BOOST_DESCRIBE_STRUCT(TypeParamAuthCas, (),
                      (ParamRenseignes, ActiverAuth, LoginDirect, ConfigStandard, UrlServeurCas,
                       UrlLoginCas, UrlValidationCas, ParamUrlBase, UrlClientCas,
                       UrlClientCasExplicite, ModePremiereConnexion, UtiliserAttributLogin,
                       NomsAttributs, FiltresCategories))

std::string FiltresEnTexte(const TypeFiltreCategoriesCas& AFiltre);
TypeFiltreCategoriesCas TexteEnFiltres(const std::string& ATexte);
std::string LibelleCategorieCas(int AIndex);
std::string LibellesCategoriesCas(const std::set<int>& ACategories, const std::string& ASeparateur);

}  // namespace calvane
