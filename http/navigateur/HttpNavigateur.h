#pragma once

#include <string>
#include <vector>

#include "http/navigateur/UtilitaireUserAgent.h"

namespace calvane {

// What the page of compatible browsers shows of the space and the school; the caller reads it
// from the base and the publication.
struct TypeDonneesPageNavigateurs {
  int32_t Theme = 0;
  bool EspaceCommun = false;
  bool EspaceMobile = false;
  bool EspacePublie = false;
  // The mobile counterpart of this desktop space is published.
  bool EspaceMobilePublie = false;
  std::string NomEspace;
  std::string NomEtablissement;
  // The page URL of the space ("professeur.html"...).
  std::string UrlPage;
  std::string TitreProduit;
  std::string DescriptionProduit;
  std::string MotsClesProduit;
  std::string NomEtVersionProduit;
  std::string AdresseSiteProduit;
};

// Which browsers the web client supports, and the page that lists them.
class THttpNavigateur {
 public:
  THttpNavigateur() = delete;
  // The lowest supported version; 0: not supported.
  static double VersionMinimale(TypeGenreNomNavigateur ANavigateur, TypeGenreNomSysteme ASysteme,
                                bool AEspaceMobile);
  static bool EstCompatible(const TypeUserAgent& AUserAgent, bool AEspaceMobile);
  static std::vector<TypeGenreNomNavigateur> GetEnsembleNomNavigateur(TypeGenreNomSysteme ASysteme);
  static std::string ComposeLigneNavigateurCompatible(bool AEspaceMobile,
                                                      TypeGenreNomSysteme ASysteme,
                                                      const std::string& ATitre);
  // AParametres: the request's query part, with or without its "?"; AChemin: its path.
  static std::string ComposeNavigateursCompatibles(const TypeDonneesPageNavigateurs& ADonnees,
                                                   const TypeUserAgent& AUserAgent,
                                                   bool ARedimensionnerCadres,
                                                   const std::string& AParametres,
                                                   const std::string& AChemin);
  // The light and dark colours of a theme ("#F5F5F5"...); theme 0's for an unknown one.
  static void CouleursTheme(int32_t ATheme, std::string& AClaire, std::string& AFoncee);
};

}  // namespace calvane
