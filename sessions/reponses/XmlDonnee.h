#pragma once

#include <boost/json/object.hpp>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "sessions/reponses/XmlUtilitaireProduit.h"
#include "sessions/reponses/XmlUtilitaireXi.h"

namespace calvane {

class TBaseXi;
struct ICryptageXml;

// The row kinds of the web protocol, carried as "G" of rows.
enum class TypeHttpRessource : uint8_t {
  HttpRessource_Aucune = 0,
  HttpRessource_Classe = 1,
  HttpRessource_Groupe = 2,
  HttpRessource_Enseignant = 3,
  HttpRessource_Eleve = 4,
  HttpRessource_Responsable = 5,
  HttpRessource_Niveau = 6,
  HttpRessource_Etablissement = 10,
  HttpRessource_Periode = 11,
  HttpRessource_Matiere = 16,
  HttpRessource_Salle = 17,
  HttpRessource_PilierDeCompetence = 23,
  HttpRessource_MaitreDeStage = 32,
  HttpRessource_InspecteurPedagogique = 33,
  HttpRessource_Personnel = 34,
  HttpRessource_PartieDeClasse = 58,
};
inline constexpr uint32_t KDernierTypeHttpRessource = 60;

// The request handlers' one entry to the reply builders of a school base: the typed-value
// builder and one row builder per table that the base holds, some reachable by row kind.
// It lends the session's row cipher to the row builders for the length of one call. Main
// thread only; one call at a time.
class TXmlDonnee {
 public:
  explicit TXmlDonnee(TBaseXi& ABase);
  ~TXmlDonnee();
  TXmlDonnee(const TXmlDonnee&) = delete;
  TXmlDonnee& operator=(const TXmlDonnee&) = delete;

  TXmlUtilitaireProduit& GetUtilitaire() { return FUtilitaire; }
  // Lends the cipher (or withdraws it with null).
  void SetCryptage(ICryptageXml* ACryptage) { FCryptage = ACryptage; }
  ICryptageXml* Cryptage() const { return FCryptage; }

  // The builder registered for the kind; null when none.
  const TXmlUtilitaireXi* UtilitaireParGenre(TypeHttpRessource AGenre) const;
  boost::json::object* CreerNoeudParGenre(boost::json::object& AParent, std::string_view ANom,
                                          uint32_t ANumero, TypeHttpRessource AGenre,
                                          std::string_view ALibelle = {},
                                          bool AAvecPosition = false) const;
  // Nothing when no builder is registered for the kind.
  std::optional<boost::json::object> ArticleToJSON(uint32_t ANumero, TypeHttpRessource AGenre,
                                                   std::string_view ALibelle = {},
                                                   int64_t APosition = -1,
                                                   bool AAvecLibelle = true) const;
  // "G" kept only between 0 and 60, then the row of "N" by the builder of that kind.
  bool GetNumeroEtGenreJSON(const boost::json::object* AObjet, uint32_t& ANumero,
                            TypeHttpRessource& AGenre) const;

  // Builders of the tables the base holds; null for a table it lacks.
  TXmlUtilitaireXi* FClasse = nullptr;
  TXmlUtilitaireXi* FGroupe = nullptr;
  TXmlUtilitaireXi* FEleve = nullptr;
  TXmlUtilitaireXi* FResponsable = nullptr;
  TXmlUtilitaireXi* FProfesseur = nullptr;
  TXmlUtilitaireXi* FInspecteurPedagogique = nullptr;
  TXmlUtilitaireXi* FMaitreDeStage = nullptr;
  TXmlUtilitaireXi* FPersonnel = nullptr;
  TXmlUtilitaireXi* FDiscipline = nullptr;
  TXmlUtilitaireXi* FMotifAbsenceEleve = nullptr;
  TXmlUtilitaireXi* FMotifRetard = nullptr;
  TXmlUtilitaireXi* FMatiere = nullptr;
  TXmlUtilitaireXi* FSalle = nullptr;
  TXmlUtilitaireXi* FNiveau = nullptr;
  TXmlUtilitaireXi* FEtablissement = nullptr;
  TXmlUtilitaireXi* FJourFerie = nullptr;
  TXmlUtilitaireXi* FPilierDeCompetence = nullptr;
  TXmlUtilitaireXi* FPeriodeNotation = nullptr;

 private:
  TXmlUtilitaireXi* Ajouter(std::unique_ptr<TXmlUtilitaireXi> AUtilitaire,
                            TypeHttpRessource AGenre);

  TXmlUtilitaireProduit FUtilitaire;
  ICryptageXml* FCryptage = nullptr;
  std::vector<std::unique_ptr<TXmlUtilitaireXi>> FListeXi;
  std::map<TypeHttpRessource, TXmlUtilitaireXi*> FDictionnaireRessources;
};

// Lends the session's cipher to the data builder for one call, withdrawn whatever happens.
class TPretCryptageXml {
 public:
  TPretCryptageXml(TXmlDonnee& AXmlDonnee, ICryptageXml* ACryptage) : FXmlDonnee(AXmlDonnee) {
    FXmlDonnee.SetCryptage(ACryptage);
  }
  ~TPretCryptageXml() { FXmlDonnee.SetCryptage(nullptr); }
  TPretCryptageXml(const TPretCryptageXml&) = delete;
  TPretCryptageXml& operator=(const TPretCryptageXml&) = delete;

 private:
  TXmlDonnee& FXmlDonnee;
};

}  // namespace calvane
