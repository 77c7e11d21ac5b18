#pragma once

// The login accounts of one kind of person: a person's account of a kind,
// the person who owns a login, unique logins built from a person's name or
// drawn at random, and generated passwords. One object per kind of person.

#include <array>
#include <boost/describe/enum.hpp>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "foundation/base/BaseXi.h"
#include "foundation/texte/ChaineRessource.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_InspecteurPedagogique.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/responsables/TableMrv_Responsable.h"

namespace calvane {

inline constexpr TChaineRessource kRSImpossibleGenererIdentifiantUnique{
    "Requetes_Authentifiant_RS_ImpossibleGenererIdentifiantUnique", 80000,
    "Impossible de générer un identifiant unique."};

enum TypeModeCalculLogin : uint8_t {
  MCL_Nom,
  MCL_3LettresNomEt2LettresPrenom,
  MCL_Aleatoire,
  MCL_InitialeNomEtPrenomEntier
};
BOOST_DESCRIBE_ENUM(TypeModeCalculLogin, MCL_Nom, MCL_3LettresNomEt2LettresPrenom, MCL_Aleatoire,
                    MCL_InitialeNomEtPrenomEntier)

class TRequetesAuthentifiant : public TRequetesXi {
  CALVANE_CLASSE(TRequetesAuthentifiant, TRequetesXi)

 public:
  // Draws a number in [0, ABorne).
  using TypeTirage = std::function<uint32_t(uint32_t ABorne)>;
  // Draws ALongueur distinct characters of AAlphabet.
  using TypeTirageChaine = std::function<std::string(int32_t ALongueur, bool AAvecChiffres)>;

  // Keeps the references for its whole life and owns none.
  TRequetesAuthentifiant(TXiAuthentifiant& AAuthentifiants,
                         const TParametresConfiguration& AConfiguration,
                         TypeGenreConnexion AGenreConnexion);

  // 0 when the person does not exist or cannot own an account of that kind.
  virtual uint32_t NumeroAuthentifiantDe(uint32_t APersonne, TypeGenreAuthentifiant AGenre) = 0;
  // The one person whose field of that kind holds the account; 0 when none or several.
  virtual uint32_t PersonneDeAuthentifiant(uint32_t AAuthentifiant,
                                           TypeGenreAuthentifiant AGenre) = 0;
  // Raises for a missing person.
  virtual std::pair<std::string, std::string> NomEtPrenom(uint32_t APersonne) = 0;

  void LireAuthentifiant(uint32_t APersonne, TypeGenreAuthentifiant AGenre,
                         TypeAuthentifiant& AAuthentifiant);
  void LireAuthentifiant(uint32_t APersonne, TypeAuthentifiant& AAuthentifiant) {
    LireAuthentifiant(APersonne, GAut_Morvex, AAuthentifiant);
  }
  // The person's login and password of a kind, still enciphered; those of a
  // new account (empty) when the person has none of that kind.
  void LoginDe(uint32_t APersonne, TypeGenreAuthentifiant AGenre, TypeLoginChiffre& ALogin);
  void LoginDe(uint32_t APersonne, TypeLoginChiffre& ALogin) {
    LoginDe(APersonne, GAut_Morvex, ALogin);
  }
  void LoginENTDe(uint32_t APersonne, TypeLoginChiffre& ALogin) {
    LoginDe(APersonne, GAut_ENT, ALogin);
  }
  void LoginIManuelDe(uint32_t APersonne, TypeLoginChiffre& ALogin) {
    LoginDe(APersonne, GAut_IManuel, ALogin);
  }
  void MotDePasseDe(uint32_t APersonne, TypeGenreAuthentifiant AGenre,
                    TypeMotDePasseChiffre& AMotDePasse);
  void MotDePasseDe(uint32_t APersonne, TypeMotDePasseChiffre& AMotDePasse) {
    MotDePasseDe(APersonne, GAut_Morvex, AMotDePasse);
  }
  void MotDePasseDalvarinDe(uint32_t APersonne, TypeMotDePasseChiffre& AMotDePasse) {
    MotDePasseDe(APersonne, GAut_Dalvarin, AMotDePasse);
  }
  uint32_t PersonneDeLogin(const TypeLoginChiffre& ALogin, TypeGenreAuthentifiant AGenre);
  uint32_t PersonneDeLoginENT(const TypeLoginChiffre& ALogin) {
    return PersonneDeLogin(ALogin, GAut_ENT);
  }
  bool PersonneDuCompte(uint32_t AAuthentifiant, uint32_t& APersonne);
  bool LoginUtiliseParAutre(const TypeLoginChiffre& ALogin, TypeGenreAuthentifiant AGenre,
                            uint32_t APersonne);
  bool LoginLibre(const TypeLoginChiffre& ALogin, TypeGenreAuthentifiant AGenre,
                  uint32_t APersonne) {
    return !LoginUtiliseParAutre(ALogin, AGenre, APersonne);
  }
  // Raises kRSImpossibleGenererIdentifiantUnique when no free login is found.
  void CalculerLogin(uint32_t APersonne, TypeModeCalculLogin AMode, TypeLoginChiffre& ALogin,
                     TypeGenreAuthentifiant AGenre);
  void CalculerLoginParDefaut(const std::string& ANom, const std::string& APrenom,
                              TypeGenreAuthentifiant AGenre, uint32_t APersonne,
                              TypeLoginChiffre& ALogin);
  // Raises when the classes cannot give the length without repeating a character.
  void GenererMotDePasse(int32_t ALongueur, TypeMotDePasseChiffre& AMotDePasse);
  void MotDePasseParDefaut(TypeGenreAuthentifiant AGenre, TypeMotDePasseChiffre& AMotDePasse);
  // A new account of that kind for a person of that name, with the default login and password;
  // its row number.
  uint32_t CreerCompteParDefaut(const std::string& ANom, const std::string& APrenom,
                                TypeGenreAuthentifiant AGenre);

  // The population of the persons whose accounts these are.
  TypeGenreConnexion GenreConnexion() const { return FGenreConnexion; }

  static int32_t LongueurMinimaleLogin(TypeGenreAuthentifiant AGenre) {
    return AGenre == GAut_ENT ? 16 : 5;
  }
  // The clear login of a name and first name by a mode other than the random one, before it is
  // made unique.
  std::string LoginDeNom(std::string ANom, std::string APrenom, TypeModeCalculLogin AMode,
                         TypeGenreAuthentifiant AGenre);

  // For tests: the sources of the random draws.
  void SetTirages(TypeTirage ATirage, TypeTirageChaine ATirageChaine) {
    FTirage = std::move(ATirage);
    FTirageChaine = std::move(ATirageChaine);
  }

 private:
  std::string LoginUnique(const std::string& ABase, TypeGenreAuthentifiant AGenre,
                          uint32_t APersonne);
  std::string LoginAleatoire(TypeGenreAuthentifiant AGenre);

  TXiAuthentifiant& FAuthentifiants;
  const TParametresConfiguration& FConfiguration;
  TypeGenreConnexion FGenreConnexion;
  TypeTirage FTirage;
  TypeTirageChaine FTirageChaine;
};

// The accounts of the persons of one table: the field of each kind, and the name fields.
template <class TTable, class TLigne>
class TRequetesAuthentifiantDe : public TRequetesAuthentifiant {
 public:
  using TypeChampCompte = uint32_t TLigne::*;
  // A std::string or a stored row's text, as the row holds its names.
  using TypeTexte = decltype(TLigne::Nom);
  TRequetesAuthentifiantDe(TXiAuthentifiant& AAuthentifiants,
                           const TParametresConfiguration& AConfiguration,
                           TypeGenreConnexion AGenreConnexion, TTable& APersonnes,
                           std::array<TypeChampCompte, 6> AChamps, TypeTexte TLigne::*ANom,
                           TypeTexte TLigne::*APrenom)
      : TRequetesAuthentifiant(AAuthentifiants, AConfiguration, AGenreConnexion),
        FPersonnes(APersonnes),
        FChamps(AChamps),
        FNom(ANom),
        FPrenom(APrenom) {}

  uint32_t NumeroAuthentifiantDe(uint32_t APersonne, TypeGenreAuthentifiant AGenre) override {
    const TypeChampCompte champ = FChamps[AGenre];
    if (champ == nullptr || !FPersonnes.ArticleExiste(APersonne)) return 0;
    return FPersonnes.Donnees(APersonne).*champ;
  }
  uint32_t PersonneDeAuthentifiant(uint32_t AAuthentifiant,
                                   TypeGenreAuthentifiant AGenre) override {
    const TypeChampCompte champ = FChamps[AGenre];
    if (champ == nullptr || AAuthentifiant == 0) return 0;
    uint32_t trouvee = 0;
    // Live rows may have gaps: stop once every live row was seen.
    uint32_t vues = 0;
    for (uint32_t numero = 1; vues < FPersonnes.NombreArticles(); ++numero) {
      if (!FPersonnes.ArticleExiste(numero)) continue;
      ++vues;
      if (FPersonnes.Donnees(numero).*champ != AAuthentifiant) continue;
      if (trouvee != 0) return 0;
      trouvee = numero;
    }
    return trouvee;
  }
  std::pair<std::string, std::string> NomEtPrenom(uint32_t APersonne) override {
    TLigne ligne;
    FPersonnes.LireArticle(APersonne, ligne);
    return {ligne.*FNom, ligne.*FPrenom};
  }

 private:
  TTable& FPersonnes;
  std::array<TypeChampCompte, 6> FChamps;
  TypeTexte TLigne::*FNom;
  TypeTexte TLigne::*FPrenom;
};

class TRequetesAuthentifiantProfesseur
    : public TRequetesAuthentifiantDe<TXiProfesseur, TypeProfesseur> {
  CALVANE_CLASSE(TRequetesAuthentifiantProfesseur, TRequetesAuthentifiant)

 public:
  TRequetesAuthentifiantProfesseur(TXiAuthentifiant& AAuthentifiants,
                                   const TParametresConfiguration& AConfiguration,
                                   TXiProfesseur& AProfesseurs)
      : TRequetesAuthentifiantDe(
            AAuthentifiants, AConfiguration, GConnex_PersonnelProfs, AProfesseurs,
            {&TypeProfesseur::NumeroAuthentifiant, &TypeProfesseur::NumeroAuthentifiantENT,
             &TypeProfesseur::NumeroAuthentifiantCAS, &TypeProfesseur::NumeroAuthentifiantDalvarin,
             &TypeProfesseur::NumeroAuthentifiantIManuel, nullptr},
            &TypeProfesseur::Nom, &TypeProfesseur::Prenom) {}
};

class TRequetesAuthentifiantPersonnel
    : public TRequetesAuthentifiantDe<TXiPersonnel, TypePersonnel> {
  CALVANE_CLASSE(TRequetesAuthentifiantPersonnel, TRequetesAuthentifiant)

 public:
  TRequetesAuthentifiantPersonnel(TXiAuthentifiant& AAuthentifiants,
                                  const TParametresConfiguration& AConfiguration,
                                  TXiPersonnel& APersonnels)
      : TRequetesAuthentifiantDe(
            AAuthentifiants, AConfiguration, GConnex_PersonnelProfs, APersonnels,
            {&TypePersonnel::NumeroAuthentifiant, &TypePersonnel::NumeroAuthentifiantENT,
             &TypePersonnel::NumeroAuthentifiantCAS, nullptr, nullptr,
             &TypePersonnel::NumeroAuthentifiantImportENT},
            &TypePersonnel::Nom, &TypePersonnel::Prenom) {}
};

class TRequetesAuthentifiantResponsable
    : public TRequetesAuthentifiantDe<TXiResponsable, TypeResponsable> {
  CALVANE_CLASSE(TRequetesAuthentifiantResponsable, TRequetesAuthentifiant)

 public:
  TRequetesAuthentifiantResponsable(TXiAuthentifiant& AAuthentifiants,
                                    const TParametresConfiguration& AConfiguration,
                                    TXiResponsable& AResponsables)
      : TRequetesAuthentifiantDe(
            AAuthentifiants, AConfiguration, GConnex_Resp, AResponsables,
            {&TypeResponsable::NumeroAuthentifiant, &TypeResponsable::NumeroAuthentifiantENT,
             &TypeResponsable::NumeroAuthentifiantCAS, nullptr, nullptr,
             &TypeResponsable::NumeroAuthentifiantImportENT},
            &TypeResponsable::Nom, &TypeResponsable::Prenoms) {}
};

class TRequetesAuthentifiantEleve : public TRequetesAuthentifiantDe<TXiEleve, TypeEleve> {
  CALVANE_CLASSE(TRequetesAuthentifiantEleve, TRequetesAuthentifiant)

 public:
  TRequetesAuthentifiantEleve(TXiAuthentifiant& AAuthentifiants,
                              const TParametresConfiguration& AConfiguration, TXiEleve& AEleves)
      : TRequetesAuthentifiantDe(AAuthentifiants, AConfiguration, GConnex_Eleves, AEleves,
                                 FChampsComptes, &TypeEleve::Nom, &TypeEleve::Prenom) {}

  // The pupil's field holding his account of a kind; null for a kind he holds none of.
  static TypeChampCompte ChampCompte(TypeGenreAuthentifiant AGenre) {
    const auto rang = static_cast<size_t>(AGenre);
    return rang < FChampsComptes.size() ? FChampsComptes[rang] : nullptr;
  }

 private:
  static constexpr std::array<TypeChampCompte, 6> FChampsComptes{
      &TypeEleve::NumeroAuthentifiant,        &TypeEleve::NumeroAuthentifiantENT,
      &TypeEleve::NumeroAuthentifiantCAS,     nullptr,
      &TypeEleve::NumeroAuthentifiantIManuel, &TypeEleve::NumeroAuthentifiantImportENT};
};

class TRequetesAuthentifiantMaitreDeStage
    : public TRequetesAuthentifiantDe<TXiMaitreDeStage, TypeMaitreDeStage> {
  CALVANE_CLASSE(TRequetesAuthentifiantMaitreDeStage, TRequetesAuthentifiant)

 public:
  TRequetesAuthentifiantMaitreDeStage(TXiAuthentifiant& AAuthentifiants,
                                      const TParametresConfiguration& AConfiguration,
                                      TXiMaitreDeStage& AMaitresDeStage)
      : TRequetesAuthentifiantDe(
            AAuthentifiants, AConfiguration, GConnex_MaitresStages, AMaitresDeStage,
            {&TypeMaitreDeStage::NumeroAuthentifiant, &TypeMaitreDeStage::NumeroAuthentifiantENT,
             &TypeMaitreDeStage::NumeroAuthentifiantCAS, nullptr, nullptr, nullptr},
            &TypeMaitreDeStage::Nom, &TypeMaitreDeStage::Prenoms) {}
};

class TRequetesAuthentifiantInspecteur
    : public TRequetesAuthentifiantDe<TXiInspecteurPedagogique, TypeInspecteurPedagogique> {
  CALVANE_CLASSE(TRequetesAuthentifiantInspecteur, TRequetesAuthentifiant)

 public:
  TRequetesAuthentifiantInspecteur(TXiAuthentifiant& AAuthentifiants,
                                   const TParametresConfiguration& AConfiguration,
                                   TXiInspecteurPedagogique& AInspecteurs)
      : TRequetesAuthentifiantDe(
            AAuthentifiants, AConfiguration, GConnex_Academie, AInspecteurs,
            {&TypeInspecteurPedagogique::NumeroAuthentifiant,
             &TypeInspecteurPedagogique::NumeroAuthentifiantENT,
             &TypeInspecteurPedagogique::NumeroAuthentifiantCAS, nullptr, nullptr,
             &TypeInspecteurPedagogique::NumeroAuthentifiantImportENT},
            &TypeInspecteurPedagogique::Nom, &TypeInspecteurPedagogique::Prenom) {}
};

}  // namespace calvane
