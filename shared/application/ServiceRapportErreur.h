#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/objet/ServicesApplication.h"
#include "foundation/serialisation/Version.h"

namespace calvane {

// What one error report says.
struct TypeDonneesRapportErreur {
  std::string NomProduit;
  std::string NomComposant;
  std::string PaysDistrib;
  TypeVersion Version;
  std::string AdresseErreur;
  std::string IdClient;
  std::string IdMachine;
  std::string Os;
  std::string ClassName;
  std::string CauseTechnique;
  std::string Commentaire;
  std::string FormatDecimal;
  std::string DateMachine;
  std::string AffichageCourant;
  bool Debug = false;
  bool DisqueDistant = false;
  bool Admin = false;
};

// The report document RapportErreur, UTF-8 with its declaration.
std::string ConstruireDocumentRapportErreur(const TypeDonneesRapportErreur& ADonnees);
// Each "<", ">" and "'" of a comment becomes a space.
std::string NettoyerCommentaireRapportErreur(std::string ACommentaire);
// A local date and time in XML form with the local offset ("2026-12-17T14:05:09+01:00").
std::string DateMachineRapportErreur(std::chrono::system_clock::time_point AInstant);

// The host of the maker's report endpoint, a setting; the path is "/rapport-erreur.php".
std::string AdresseServeurRapportErreur();
void DefinirAdresseServeurRapportErreur(std::string AAdresse);
// The endpoint: the common test option's address when it is on, otherwise the maker's.
std::string UrlRapportErreur();

// Posts one document to an address; any failure stays inside.
using TypeEnvoiRapportErreur =
    std::function<void(const std::string& AUrl, const std::string& ADocument)>;

// Builds one report and posts it by a secondary-thread HTTP request; no answer is read. The
// posts still running when it goes are interrupted.
class TServiceRapportErreur {
 public:
  // AEnvoi: null posts through the secondary-thread HTTP layer.
  explicit TServiceRapportErreur(TypeEnvoiRapportErreur AEnvoi = nullptr);
  ~TServiceRapportErreur();
  TServiceRapportErreur(const TServiceRapportErreur&) = delete;
  TServiceRapportErreur& operator=(const TServiceRapportErreur&) = delete;
  // Never raises.
  void Envoyer(const TypeDonneesRapportErreur& ADonnees);

 private:
  TypeEnvoiRapportErreur FEnvoi;
  std::vector<TRef<IServiceQuelm>> FEnvoisEnCours;
};

}  // namespace calvane
