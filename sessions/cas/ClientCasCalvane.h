#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "http/espaces/I_GestionPublicationServeurHttpEspacesMrv.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "sessions/cas/ClientCas.h"
#include "sessions/ent/MrvHttpEnt.h"

namespace calvane {

// The tables of persons that a CAS identifier can designate.
enum class TypeTablePersonnesCas : uint8_t {
  Professeurs,
  Personnels,
  Responsables,
  Eleves,
  MaitresDeStage,
  Inspecteurs
};

// One authentication row and the population it opens.
struct TypeAuthentifiantCas {
  uint32_t Numero = 0;
  TypeGenreConnexion GenreConnexion = GConnex_PersonnelProfs;
};

// A person met by the search by identity: its row, its CAS authentication row and its
// contact details.
struct TypeCandidatCas {
  TypeUtilisateurInternet TypeUtilisateur = UI_Aucun;
  uint32_t NumeroUtilisateur = 0;
  uint32_t NoAuthentifiant = 0;
  uint32_t NoCoordonnees = 0;
};

// What the CAS sign-on reads and asks of the loaded school base. Main thread.
struct IDonneesClientCas : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{B7D2E4A9-5C13-4F68-9A0E-3E61C8F27D45}");
  virtual bool BaseChargee() = 0;
  // The school's national code.
  virtual std::string CodeEtablissement() = 0;
  // The authentication rows of that kind whose login, enciphered with comparison mode 1,
  // equals it.
  virtual std::vector<TypeAuthentifiantCas> Authentifiants(const TypeLoginChiffre& ALogin,
                                                           TypeGenreAuthentifiant AGenre) = 0;
  // The persons of a table linked to the row by their account of that kind.
  virtual std::vector<uint32_t> PersonnesDeAuthentifiant(TypeTablePersonnesCas ATable,
                                                         uint32_t ANumeroAuthentifiant,
                                                         TypeGenreAuthentifiant AGenre) = 0;
  // The persons of a table of that name and first name: the table's search of the trimmed
  // texts, else a scan without spaces and hyphens; pupils also by birth date.
  virtual std::vector<TypeCandidatCas> CandidatsParIdentite(TypeTablePersonnesCas ATable,
                                                            const std::string& ANom,
                                                            const std::string& APrenom,
                                                            TDateTime ADateNaissance) = 0;
  // The clear login of an authentication row; empty when none.
  virtual std::string LoginAuthentifiant(uint32_t ANumeroAuthentifiant) = 0;
  virtual std::string CodePostal(uint32_t ANoCoordonnees) = 0;
  // Asks the data server to store the CAS identifier (its enciphered text form) of a person.
  virtual void ModifierLoginCAS(TypeUtilisateurInternet AGenre, uint32_t APersonne,
                                const std::string& AIdentifiantChiffre) = 0;
  // A connection token of the spaces (APersonne 0: for a pending double authentication,
  // which keeps on the server the enciphered CAS identifier AIdentifiantCasEnAttente).
  virtual void CreerJetonEspace(TypeUtilisateurInternet AGenre, uint32_t APersonne,
                                TypeGenreEspace AEspace, bool AConnexionParJeton,
                                const std::string& AIdentifiantCasEnAttente,
                                std::string& AIdentifiant, std::string& ACle) = 0;
  // An ENT token (row, space, key); empty when it cannot be made.
  virtual std::string CreerJetonENT(const std::string& AIdentifiantCas, uint32_t APersonne,
                                    TypeUtilisateurInternet AGenre) = 0;
  // The ENT home data of a parent or pupil.
  virtual std::string AccueilENT(TypeGenreEspace AEspace, uint32_t APersonne) = 0;

 protected:
  ~IDonneesClientCas() = default;
};

// The school's CAS client: finds the one user of the base that a validated CAS answer
// designates, applies the first-connection mode when nobody carries the identifier yet, and
// opens the space by a connection token. Main thread.
class TClientCasCalvane : public TObjetInterfacable, public virtual IClientCas, public TClientCas {
  CALVANE_CLASSE(TClientCasCalvane, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IClientCas)

 public:
  // AServeurAlternatif: the spaces are served by the alternative server.
  TClientCasCalvane(const TypeParamAuthCas& AParamAuthCas, TRef<IDonneesClientCas> ADonnees,
                    bool AServeurAlternatif = false,
                    std::function<void(const std::string&)> AJournal = nullptr,
                    TypeEchangeHttpCas AEchange = nullptr,
                    uint32_t ADureeMaxValidationMs = KDureeMaxValidationMs);

  void SetDonnees(TRef<IDonneesClientCas> ADonnees) { FDonnees = std::move(ADonnees); }

  // IClientCas
  bool RedirigerVersServeurCasSiNecessaire(IConnexionHttp& AConnexion,
                                           const std::string& ATitre) override;
  bool EstUnePageDeTest(IConnexionHttp& AConnexion) override;
  bool TraiterRequeteTRV(IConnexionHttp& AConnexion, std::string& AIdentifiant,
                         std::string& AMessage, uint32_t& AGenreEspace,
                         std::string& AService) override;
  std::string UrlClientCas() override { return ParamAuthCas().UrlClientCas; }
  void RepondreDonneesUtilisateur(IConnexionHttp& AConnexion) override;
  // The dedicated server's requests: "/donneesUtilisateur" answers the user's data, the others
  // the pages of the frameset.
  void TraiterRequete(IConnexionHttp& AConnexion) override;

  // The user kind that an address names by its space page; none when it names none.
  static TypeUtilisateurInternet GetUtilisateurInternetDepuisUrl(const std::string& AUrl);
  // "professeur.html"... and "professeur"...; empty for none.
  static std::string PageEspaceUtilisateur(TypeUtilisateurInternet AGenre);
  static std::string NomEspaceUtilisateur(TypeUtilisateurInternet AGenre);
  // The text form of the enciphered CAS identifier (comparison mode 1).
  static std::string IdentifiantCasChiffre(const std::string& AIdentifiantCas);

  // The person that a CAS (or product) identifier designates; none when the search by CAS
  // identifier finds nobody.
  std::optional<TypeCandidatCas> ChercherUtilisateurParAuthentifiant(
      const std::string& AIdentifiant, TypeGenreAuthentifiant AGenreAuthentifiant,
      TypeUtilisateurInternet AGenreAdresse);
  TypeCandidatCas ChercherUtilisateurParIdentite(const std::string& AIdentifiantCas,
                                                 TypeProfilsUtilisateurCas AProfils,
                                                 TDateTime ADateNaissance,
                                                 const std::string& ACodePostal,
                                                 const std::string& APrenom,
                                                 const std::string& ANom);

 protected:
  std::string NomClasse() const override { return "TClientCasCalvane"; }
  std::string GetCodeEtablissement() override;
  TypeResultatAuthentificationCas TraiterAuthentification(const std::string& AUrl,
                                                          const TDocumentXml& AReponse,
                                                          bool ASaml) override;
  std::string TraiterDonneesUtilisateur(const std::string& AUrl, const TDocumentXml& AReponse,
                                        bool ASaml) override;

 private:
  struct TypeIdentification {
    std::string Page;
    TypeCandidatCas Personne;
    std::string IdentifiantCas;
  };
  TypeIdentification IdentifierUtilisateur(const TDocumentXml& AReponse, bool ASaml,
                                           TypeUtilisateurInternet AGenreAdresse);
  std::vector<TypeAuthentifiantCas> ChercherAuthentifiants(
      const std::string& ALogin, TypeGenreAuthentifiant AGenre,
      TypeUtilisateurInternet AGenreUtilisateur);
  IDonneesClientCas& Donnees();

  TRef<IDonneesClientCas> FDonnees;
  bool FServeurAlternatif;
};

}  // namespace calvane
