#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "http/espaces/I_GestionParametresENT.h"
#include "sessions/dialogue/GenreEspace.h"

namespace calvane {

// The audience-measurement tag of an ENT.
struct TypeMarquageXiti {
  int32_t ID_COLLECTIVITE = 0;
  int32_t ID_PROJET = 0;
  int32_t ID_ETAB = 0;
  int32_t ID_PLATEFORME = 0;
  int32_t ID_PROFIL = 0;
  std::string ID_PERSO;
  bool operator==(const TypeMarquageXiti&) const = default;
};

// The kinds of web user: 1 teacher, 2 responsible person, 3 pupil, 4 tutor, 5 inspector,
// 6 staff; 0 none.
enum TypeUtilisateurInternet : uint8_t {
  UI_Aucun = 0,
  UI_Professeur = 1,
  UI_Responsable = 2,
  UI_Eleve = 3,
  UI_MaitreDeStage = 4,
  UI_Inspecteur = 5,
  UI_Personnel = 6,
};

// "Professeur", "Responsable", "Eleve", "MaitreDeStage", "Inspecteur", "Personnel"; empty else.
std::string LibelleUtilisateurInternet(TypeUtilisateurInternet AGenre);
// The user kind of a space (the mobile spaces as their desktop ones); UI_Aucun for the others.
TypeUtilisateurInternet UtilisateurDeLEspace(TypeGenreEspace AGenreEspace);
// The space of a user kind, its mobile space with AMobile for the three kinds that have one;
// the common space for none.
TypeGenreEspace EspaceDeLUtilisateur(TypeUtilisateurInternet AGenre, bool AMobile);

// One user of the school base as the ENT tokens find it: its row and its permanent Ident.
struct TypeUtilisateurENT {
  uint32_t Numero = 0;
  uint32_t Ident = 0;
};

// What the tokens look up in the school base; each answers none when nothing matches.
struct IUtilisateursENT : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{A0E7C352-6B19-4D84-9F2E-71C5D08B3A46}");
  // The teachers whose national number equals it, the smallest row first.
  virtual std::vector<TypeUtilisateurENT> ProfesseursDeNumeroInsee(const std::string& ANumero) = 0;
  // The user of that kind whose account login (comparison mode 1) is the identifier.
  virtual std::optional<TypeUtilisateurENT> UtilisateurDeLogin(TypeUtilisateurInternet AGenre,
                                                               const std::string& ALogin) = 0;
  // The responsible persons of that name and first name (compared without accents), in order.
  virtual std::vector<TypeUtilisateurENT> Responsables(const std::string& ANom,
                                                       const std::string& APrenom) = 0;
  // The national numbers of a responsible person's pupils, in order.
  virtual std::vector<std::string> NumerosNationauxEleves(uint32_t AResponsable) = 0;
  // The pupils whose national number equals it.
  virtual std::vector<TypeUtilisateurENT> ElevesDeNumeroNational(const std::string& ANumero) = 0;
};

// The one-time tokens by which an ENT without CAS opens a web space for one of its users: the
// row number and a random key handed to the ENT, then shown by the browser at identification.
// Kept in memory only, one set per school base. Main thread.
class TMrvHttpEnt {
 public:
  using TypeHorloge = std::function<std::chrono::system_clock::time_point()>;
  // Writes one line of the journal "ConnexionsENTSansCAS"; null when it does not exist.
  using TypeJournalConnexions = std::function<void(const std::string& ALigne)>;

  struct TypeJetonconnectionUtilisateurENT {
    std::string Jeton;
    std::string IdConnexion;
    TypeUtilisateurInternet Utilisateur = UI_Aucun;
    uint32_t NumeroArticleUtilisateur = 0;
    std::chrono::system_clock::time_point DateDeCreationDuJeton;
    TypeMarquageXiti MarquageXiti;
  };

  static constexpr std::chrono::seconds KDureeValidite{300};
  static constexpr std::chrono::seconds KAgePurge{30};

  TMrvHttpEnt(TRef<IUtilisateursENT> AUtilisateurs, TRef<IGestionParametresENT> AParametresENT,
              TypeJournalConnexions AJournal = nullptr,
              std::function<std::string(TypeGenreEspace)> ALibelleEspace = nullptr,
              TypeHorloge AHorloge = nullptr);

  std::string CreerUnJetonUtilisateurENT(const std::string& AIdentifiant,
                                         const TypeMarquageXiti& AMarquageXiti,
                                         TypeUtilisateurInternet AGenre);
  std::string CreerUnJeton(const std::string& AIdConnexion, uint32_t ANumero,
                           const TypeMarquageXiti& AMarquageXiti, TypeUtilisateurInternet AGenre,
                           uint32_t& ANumeroJeton, bool& ACree);
  void AjouterConnexionDansJournal(TypeUtilisateurInternet AGenreUtilisateur,
                                   const std::string& AIdentifiant, uint32_t AIdent);

  bool EstUnNumeroArticleJetonValide(uint32_t ANumeroArticle) const;
  bool LeJetonEstDeLEspace(uint32_t ANumeroArticle, TypeGenreEspace AGenreEspace) const;
  uint32_t AccederNumeroArticleUtilisateurParNumeroArticleJeton(uint32_t ANumeroArticle) const;
  std::string AccederJetonParNumeroArticleJeton(uint32_t ANumeroArticle) const;
  std::string GetIdConnexion(uint32_t ANumeroArticle) const;
  TypeMarquageXiti AccederMarquageXitiParNumeroArticleJeton(uint32_t ANumeroArticle) const;
  void DetruireLeJetonDeNumeroArticle(uint32_t ANumeroArticle);
  size_t NombreJetons() const { return FJetons.size(); }

  static TypeMarquageXiti InitialiserMarqueurXiti() { return {}; }
  static bool LesParametresXitiSontRenseignes(const TypeMarquageXiti& AMarquage);
  // 16 characters drawn from the 54 that cannot be mistaken for one another.
  static std::string TirerCleJeton();

 private:
  std::optional<TypeUtilisateurENT> ChercherUtilisateur(const std::string& AIdentifiant,
                                                        TypeUtilisateurInternet AGenre);
  const TypeJetonconnectionUtilisateurENT* Jeton(uint32_t ANumeroArticle) const;
  void PurgerLePlusAncien();

  TRef<IUtilisateursENT> FUtilisateurs;
  TRef<IGestionParametresENT> FParametresENT;
  TypeJournalConnexions FJournal;
  std::function<std::string(TypeGenreEspace)> FLibelleEspace;
  TypeHorloge FHorloge;
  std::map<uint32_t, TypeJetonconnectionUtilisateurENT> FJetons;
  uint32_t FDernierNumero = 0;
};

}  // namespace calvane
