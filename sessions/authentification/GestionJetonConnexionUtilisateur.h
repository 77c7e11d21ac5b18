#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "foundation/objet/ObjetInterfacable.h"
#include "sessions/horloge/HorlogeSessions.h"

namespace calvane {

enum class TypeHttpAcces : uint8_t {
  HttpAcces_Espace,
  HttpAcces_ConnexionEspace,
  HttpAcces_ConnexionDirect,
  HttpAcces_ConnexionJetonEspace,
  HttpAcces_ConnexionJetonDirect,
};

// One user connection token; in memory only.
struct TypeJetonconnexionUtilisateur {
  std::string JetonIdentification;
  std::string JetonAuthentification;
  TDateTime DateDeCreationDuJeton = 0;
  uint32_t NumeroUtilisateur = 0;
  uint32_t GenreUtilisateur = 0;
  uint32_t GenreEspace = 0;
  uint32_t GenreAcces = 0;
  uint32_t GenreAccesSecondaire = 0;
  TypeHttpAcces ModaliteAcces = TypeHttpAcces::HttpAcces_Espace;
  bool SeulementPourIdentification = false;
  bool IdentifiantValide = true;
  bool PageValide = true;
  // For a pending double authentication: the enciphered CAS identifier that the sign-on
  // bound to this token, given once to the session of the page it opens.
  std::string IdentifiantCasEnAttente;
};

// The short form the school side exchanges.
struct TypeMrvJetonConnexionUtilisateur {
  uint32_t NumeroArticleUtilisateur = 0;
  uint32_t GenreUtilisateur = 0;
  uint32_t GenreEspace = 0;
  TypeHttpAcces ModaliteAcces = TypeHttpAcces::HttpAcces_Espace;
  std::string Authentifiant;
  bool PageValide = false;
  std::string IdentifiantCasEnAttente;
};

// The tokens that let a user already recognised (by a CAS sign-on or a direct access) enter
// a space: two random texts of 16 characters, one naming the token, one keying the login
// challenge. A token lives DureeDeVie seconds, is found only by its exact text, and is
// consumed by its authentication. Main thread only.
struct IMrvGestionJetonConnexionUtilisateur : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{0E5B7C21-93A4-4D6F-8B12-C47A9E3F5D60}");
  virtual bool CreerJeton(const TypeJetonconnexionUtilisateur& ADescription,
                          std::string& AJetonIdentification,
                          std::string& AJetonAuthentification) = 0;
  virtual bool InvaliderIdentifiant(uint32_t ANumero) = 0;
  virtual bool VerifierJeton(const std::string& AJetonIdentification,
                             TypeJetonconnexionUtilisateur& AJeton, uint32_t& ANumero) = 0;
  virtual bool ConsommerJeton(const std::string& AJetonAuthentification) = 0;
  // A fresh random text, matching nothing, when the token is not live.
  virtual std::string GetJetonAuthentification(uint32_t ANumero) = 0;
  virtual bool EstJetonIdentificationValide(const std::string& AJetonIdentification) = 0;
  virtual bool EstJetonValide(uint32_t ANumero) = 0;
  virtual uint32_t NombreJetons() = 0;
  virtual uint32_t GetDureeDeVie() = 0;
  virtual void SetDureeDeVie(uint32_t ASecondes) = 0;
  virtual bool CreerJetonEspace(const TypeMrvJetonConnexionUtilisateur& AJeton,
                                std::string& AJetonIdentification,
                                std::string& AJetonAuthentification) = 0;
  virtual bool VerifierJetonEspace(const std::string& AJetonIdentification,
                                   TypeMrvJetonConnexionUtilisateur& AJeton, uint32_t& ANumero) = 0;
  // 0 when the token is not live.
  virtual uint32_t NumeroUtilisateurDuJeton(uint32_t ANumero) = 0;
  virtual bool ConsommerJetonEspace(const std::string& AJetonAuthentification) = 0;
  // Takes, once, the CAS identifier that a live token holds for a pending double
  // authentication, with the moment the token ends; false when no live token holds exactly
  // that text.
  virtual bool PrendreIdentifiantCasEnAttente(const std::string& AIdentifiantCas,
                                              TDateTime& AExpiration) = 0;

 protected:
  ~IMrvGestionJetonConnexionUtilisateur() = default;
};

class TGestionJetonconnexionUtilisateur : public TObjetInterfacable,
                                          public virtual IMrvGestionJetonConnexionUtilisateur {
  CALVANE_CLASSE(TGestionJetonconnexionUtilisateur, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IMrvGestionJetonConnexionUtilisateur)

 public:
  static constexpr uint32_t KDureeDeVieParDefaut = 120;

  explicit TGestionJetonconnexionUtilisateur(
      const THorlogeSessions& AHorloge = THorlogeSessions::Systeme());

  // 16 characters of the token alphabet (no 0, 1, i, l, o, I, L, O), from the
  // cryptographic generator.
  static std::string TexteAleatoireJeton();

  bool CreerJeton(const TypeJetonconnexionUtilisateur& ADescription,
                  std::string& AJetonIdentification, std::string& AJetonAuthentification) override;
  bool InvaliderIdentifiant(uint32_t ANumero) override;
  bool VerifierJeton(const std::string& AJetonIdentification, TypeJetonconnexionUtilisateur& AJeton,
                     uint32_t& ANumero) override;
  bool ConsommerJeton(const std::string& AJetonAuthentification) override;
  std::string GetJetonAuthentification(uint32_t ANumero) override;
  bool EstJetonIdentificationValide(const std::string& AJetonIdentification) override;
  bool EstJetonValide(uint32_t ANumero) override;
  uint32_t NombreJetons() override { return static_cast<uint32_t>(FJetons.size()); }
  uint32_t GetDureeDeVie() override { return FDureeDeVie; }
  void SetDureeDeVie(uint32_t ASecondes) override { FDureeDeVie = ASecondes; }
  bool CreerJetonEspace(const TypeMrvJetonConnexionUtilisateur& AJeton,
                        std::string& AJetonIdentification,
                        std::string& AJetonAuthentification) override;
  bool VerifierJetonEspace(const std::string& AJetonIdentification,
                           TypeMrvJetonConnexionUtilisateur& AJeton, uint32_t& ANumero) override;
  uint32_t NumeroUtilisateurDuJeton(uint32_t ANumero) override;
  bool ConsommerJetonEspace(const std::string& AJetonAuthentification) override {
    return ConsommerJeton(AJetonAuthentification);
  }
  bool PrendreIdentifiantCasEnAttente(const std::string& AIdentifiantCas,
                                      TDateTime& AExpiration) override;

 private:
  int64_t AgeEnSecondes(const TypeJetonconnexionUtilisateur& AJeton) const;
  bool EstVivant(const TypeJetonconnexionUtilisateur& AJeton) const;
  // 0 when no token holds exactly that text.
  uint32_t NumeroParIdentification(const std::string& ATexte) const;
  uint32_t NumeroParAuthentification(const std::string& ATexte) const;
  void Purger();

  const THorlogeSessions& FHorloge;
  uint32_t FDureeDeVie = KDureeDeVieParDefaut;
  // Rows numbered from 1; the numbers of destroyed rows are reused.
  std::map<uint32_t, TypeJetonconnexionUtilisateur> FJetons;
};

}  // namespace calvane
