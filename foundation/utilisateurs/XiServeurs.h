#pragma once

// The data servers of an installation, the secondary servers that publish
// them and the accounts of the outside identity service (LiveEdu), as tables
// of the users base.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/chiffrement/LoginChiffre.h"
#include "foundation/serialisation/InfoTypeRecord.h"
#include "foundation/xi/XiGenerique.h"

namespace calvane {

enum TypeEtatServeur : uint8_t { ES_Arrete, ES_Lance, ES_EnService };
BOOST_DESCRIBE_ENUM(TypeEtatServeur, ES_Arrete, ES_Lance, ES_EnService)

enum TypeGenreServeurSecondaire : uint8_t { GSS_ServeurHttp, GSS_ServeurServiceWeb, GSS_Relais };
BOOST_DESCRIBE_ENUM(TypeGenreServeurSecondaire, GSS_ServeurHttp, GSS_ServeurServiceWeb, GSS_Relais)

enum TypeEtatLiveEdu : uint8_t {
  ELE_DemandeCreation,
  ELE_EchecCreation,
  ELE_Normal,
  ELE_DemandeModification,
  ELE_EchecModification,
  ELE_Fantome,
  ELE_DemandeSuppression
};
BOOST_DESCRIBE_ENUM(TypeEtatLiveEdu, ELE_DemandeCreation, ELE_EchecCreation, ELE_Normal,
                    ELE_DemandeModification, ELE_EchecModification, ELE_Fantome,
                    ELE_DemandeSuppression)

// The label of a state (translated resource text; empty for the last four).
std::string LibelleEtatLiveEdu(TypeEtatLiveEdu AEtat);

// How a server is reached.
struct TypeParametresPublication {
  std::string AdresseIPEcoute;
  std::string PortTcpEcoute;
  std::string AdresseIPEcouteAdmin;
  std::string PortTcpAdmin;
  bool Chiffre = false;
  std::string Racine;
  std::vector<std::string> AdressesIPLocale;
  std::string NomMachineLocal;
  std::string AdressePublique;
  std::string PortTcpPublic;
  TDateTime DateDerniereUtilisation = 0;

  bool operator==(const TypeParametresPublication&) const = default;
};
BOOST_DESCRIBE_STRUCT(TypeParametresPublication, (),
                      (AdresseIPEcoute, PortTcpEcoute, AdresseIPEcouteAdmin, PortTcpAdmin, Chiffre,
                       Racine, AdressesIPLocale, NomMachineLocal, AdressePublique, PortTcpPublic,
                       DateDerniereUtilisation))

struct TypeServeurDonnees {
  uint32_t Ident = 0;
  std::string GUID;
  std::string NomSysteme;
  std::string NomPublie;
  std::string FichierBase;
  TypeParametresPublication ParametresPublication;
  TypeEtatServeur Etat = ES_Arrete;
  bool Synchronise = true;
};
BOOST_DESCRIBE_STRUCT(TypeServeurDonnees, (),
                      (Ident, GUID, NomSysteme, NomPublie, FichierBase, ParametresPublication, Etat,
                       Synchronise))

struct TypeServeurSecondaire {
  uint32_t Ident = 0;
  std::string GUID;
  std::string NomPublie;
  TypeGenreServeurSecondaire Genre = GSS_ServeurHttp;
  uint32_t NumeroServeurDonnees = 0;
  TypeParametresPublication ParametresPublication;
  TypeEtatServeur Etat = ES_Arrete;
  bool Synchronise = true;
};
BOOST_DESCRIBE_STRUCT(TypeServeurSecondaire, (),
                      (Ident, GUID, NomPublie, Genre, NumeroServeurDonnees, ParametresPublication,
                       Etat, Synchronise))

struct TypeLiveEdu {
  uint32_t Ident = 0;
  std::string Email;
  TypeMotDePasseChiffre MotDePasse;
  std::string Guid;
  TypeEtatLiveEdu Etat = ELE_DemandeCreation;
  std::string Details;
  bool Synchronise = true;
};
BOOST_DESCRIBE_STRUCT(TypeLiveEdu, (), (Ident, Email, MotDePasse, Guid, Etat, Details, Synchronise))

// Data servers: GUID and system name unique; a non-empty published name unique.
class TXiServeurDonnees : public TXiClientServeur<TypeServeurDonnees> {
  CALVANE_CLASSE(TXiServeurDonnees, TXiClientServeur<TypeServeurDonnees>)

 public:
  TXiServeurDonnees();

  bool ModeMonoServeur = false;
  uint32_t NumeroMonoServeur() const { return FNumeroMonoServeur; }
  void SetNumeroMonoServeur(uint32_t ANumero) { FNumeroMonoServeur = ANumero; }

  // The single data server cannot be deleted.
  bool SuppressionAutorisee(uint32_t ANumero) override;
  void Vider() override;
  // The single data server's number follows the table through its
  // transactions: a rollback gives back the number of the level's start.
  void DebutTransaction() override;
  void ValiderTransaction() override;
  void AnnulerTransaction() override;

  TIndex* FParGUID;
  TIndex* FParNomSysteme;
  TIndex* FParNomPublie;

 protected:
  // Only rows with a published name are in its index.
  virtual int32_t DeclarationNomPublie(const TypeServeurDonnees& AServeur) const;

 private:
  uint32_t FNumeroMonoServeur = 0;
  std::vector<uint32_t> FNumerosMonoServeurSauves;
};

// Secondary servers: GUID unique; kind and published name unique per data server.
class TXiServeurSecondaire : public TXiClientServeur<TypeServeurSecondaire> {
  CALVANE_CLASSE(TXiServeurSecondaire, TXiClientServeur<TypeServeurSecondaire>)

 public:
  explicit TXiServeurSecondaire(TXiServeurDonnees& AServeursDonnees);
  void DeclarerReferencements() override;

  TXiServeurDonnees& ServeursDonnees;
  TIndex* FParGUID;
  TIndex* FParServeurGenreNom;
};

class TXiLiveEdu : public TXiClientServeur<TypeLiveEdu> {
  CALVANE_CLASSE(TXiLiveEdu, TXiClientServeur<TypeLiveEdu>)

 public:
  TXiLiveEdu();

  // A missing row is not an error: empty text, the enciphered empty
  // password, ELE_DemandeCreation.
  std::string EmailLiveEdu(uint32_t ANumero) const;
  TypeMotDePasseChiffre MotDePasseLiveEdu(uint32_t ANumero) const;
  TypeEtatLiveEdu EtatLiveEdu(uint32_t ANumero) const;

  TIndex* FParEtat;
};

// Records that the client/server layer hands over on (de)activation live
// with the communication types (TypeContexteActivation, TypeContexteDesactivation).

// Declares the resource texts of these tables.
void EnregistrerXiServeurs();

}  // namespace calvane
