#include "sessions/ent/MrvHttpEnt.h"

#include <algorithm>
#include <ctime>

#include "foundation/texte/Chaine.h"
#include "platform/aleatoire/OctetsAleatoires.h"

namespace calvane {

namespace {

constexpr std::string_view KAlphabetJetonENT =
    "23456789abcdefghjkmnpqrstuvwxyzABCDEFGHJKMNPQRSTUVWXYZ";

// The resource kind of the ENT settings for a user kind; -1 for the others.
int32_t GenreRessourceENT(TypeUtilisateurInternet AGenre) {
  switch (AGenre) {
    case UI_Professeur:
      return 0;
    case UI_Responsable:
      return 1;
    case UI_Eleve:
      return 2;
    default:
      return -1;
  }
}

std::string EchapperAttributJetonENT(std::string_view ATexte) {
  std::string resultat;
  for (const char c : ATexte) {
    switch (c) {
      case '&':
        resultat += "&amp;";
        break;
      case '<':
        resultat += "&lt;";
        break;
      case '>':
        resultat += "&gt;";
        break;
      case '"':
        resultat += "&quot;";
        break;
      default:
        resultat += c;
    }
  }
  return resultat;
}

std::vector<std::string> PartiesJetonENT(const std::string& ATexte) {
  std::vector<std::string> parties;
  size_t debut = 0;
  while (true) {
    const size_t fin = ATexte.find('%', debut);
    parties.push_back(ATexte.substr(debut, fin == std::string::npos ? fin : fin - debut));
    if (fin == std::string::npos) return parties;
    debut = fin + 1;
  }
}

}  // namespace

std::string LibelleUtilisateurInternet(TypeUtilisateurInternet AGenre) {
  switch (AGenre) {
    case UI_Professeur:
      return "Professeur";
    case UI_Responsable:
      return "Responsable";
    case UI_Eleve:
      return "Eleve";
    case UI_MaitreDeStage:
      return "MaitreDeStage";
    case UI_Inspecteur:
      return "Inspecteur";
    case UI_Personnel:
      return "Personnel";
    default:
      return {};
  }
}

TypeUtilisateurInternet UtilisateurDeLEspace(TypeGenreEspace AGenreEspace) {
  switch (AGenreEspace) {
    case TypeGenreEspace::Espace_Professeur:
    case TypeGenreEspace::Mobile_Professeur:
      return UI_Professeur;
    case TypeGenreEspace::Espace_Parent:
    case TypeGenreEspace::Mobile_Parent:
      return UI_Responsable;
    case TypeGenreEspace::Espace_Eleve:
    case TypeGenreEspace::Mobile_Eleve:
      return UI_Eleve;
    case TypeGenreEspace::Espace_Entreprise:
      return UI_MaitreDeStage;
    case TypeGenreEspace::Espace_Academie:
      return UI_Inspecteur;
    case TypeGenreEspace::Espace_Etablissement:
      return UI_Personnel;
    default:
      return UI_Aucun;
  }
}

TypeGenreEspace EspaceDeLUtilisateur(TypeUtilisateurInternet AGenre, bool AMobile) {
  switch (AGenre) {
    case UI_Professeur:
      return AMobile ? TypeGenreEspace::Mobile_Professeur : TypeGenreEspace::Espace_Professeur;
    case UI_Responsable:
      return AMobile ? TypeGenreEspace::Mobile_Parent : TypeGenreEspace::Espace_Parent;
    case UI_Eleve:
      return AMobile ? TypeGenreEspace::Mobile_Eleve : TypeGenreEspace::Espace_Eleve;
    case UI_MaitreDeStage:
      return TypeGenreEspace::Espace_Entreprise;
    case UI_Inspecteur:
      return TypeGenreEspace::Espace_Academie;
    case UI_Personnel:
      return TypeGenreEspace::Espace_Etablissement;
    default:
      return TypeGenreEspace::Espace_Commun;
  }
}

TMrvHttpEnt::TMrvHttpEnt(TRef<IUtilisateursENT> AUtilisateurs,
                         TRef<IGestionParametresENT> AParametresENT, TypeJournalConnexions AJournal,
                         std::function<std::string(TypeGenreEspace)> ALibelleEspace,
                         TypeHorloge AHorloge)
    : FUtilisateurs(std::move(AUtilisateurs)),
      FParametresENT(std::move(AParametresENT)),
      FJournal(std::move(AJournal)),
      FLibelleEspace(std::move(ALibelleEspace)),
      FHorloge(AHorloge ? std::move(AHorloge) : TypeHorloge(&std::chrono::system_clock::now)) {}

bool TMrvHttpEnt::LesParametresXitiSontRenseignes(const TypeMarquageXiti& AMarquage) {
  return AMarquage.ID_COLLECTIVITE > 0 && AMarquage.ID_PROJET > 0 && AMarquage.ID_ETAB > 0 &&
         AMarquage.ID_PLATEFORME > 0 && AMarquage.ID_PROFIL > 0 && !AMarquage.ID_PERSO.empty();
}

std::string TMrvHttpEnt::TirerCleJeton() {
  std::string cle;
  // Bytes above the largest multiple of 54 are drawn again: every character as likely.
  constexpr uint8_t KLimite = 256 - 256 % KAlphabetJetonENT.size();
  while (cle.size() < 16) {
    uint8_t octets[16];
    RemplirOctetsAleatoires(octets, sizeof(octets));
    for (const uint8_t octet : octets)
      if (octet < KLimite && cle.size() < 16)
        cle += KAlphabetJetonENT[octet % KAlphabetJetonENT.size()];
  }
  return cle;
}

const TMrvHttpEnt::TypeJetonconnectionUtilisateurENT* TMrvHttpEnt::Jeton(
    uint32_t ANumeroArticle) const {
  const auto jeton = FJetons.find(ANumeroArticle);
  return jeton == FJetons.end() ? nullptr : &jeton->second;
}

void TMrvHttpEnt::PurgerLePlusAncien() {
  const auto plusAncien = std::min_element(
      FJetons.begin(), FJetons.end(), [](const auto& AGauche, const auto& ADroite) {
        return AGauche.second.DateDeCreationDuJeton < ADroite.second.DateDeCreationDuJeton;
      });
  if (plusAncien == FJetons.end()) return;
  if (FHorloge() - plusAncien->second.DateDeCreationDuJeton > KAgePurge) FJetons.erase(plusAncien);
}

std::optional<TypeUtilisateurENT> TMrvHttpEnt::ChercherUtilisateur(const std::string& AIdentifiant,
                                                                   TypeUtilisateurInternet AGenre) {
  if (!FUtilisateurs || !FParametresENT) return std::nullopt;
  const uint32_t genreIdentifiant =
      FParametresENT->GetTypeIdentifiantRessourceENT(GenreRessourceENT(AGenre));
  if (genreIdentifiant == 1) return FUtilisateurs->UtilisateurDeLogin(AGenre, AIdentifiant);
  if (genreIdentifiant != 0) return std::nullopt;
  switch (AGenre) {
    case UI_Professeur: {
      const std::string numero(SansBlancs(AIdentifiant));
      if (numero.empty()) return std::nullopt;
      const std::vector<TypeUtilisateurENT> professeurs =
          FUtilisateurs->ProfesseursDeNumeroInsee(numero);
      if (professeurs.empty()) return std::nullopt;
      return *std::min_element(professeurs.begin(), professeurs.end(),
                               [](const auto& A, const auto& B) { return A.Numero < B.Numero; });
    }
    case UI_Responsable: {
      const std::vector<std::string> parties = PartiesJetonENT(AIdentifiant);
      if (parties.size() < 3) return std::nullopt;
      std::vector<std::string> codes;
      for (size_t i = 2; i < parties.size(); ++i)
        if (!parties[i].empty()) codes.push_back(parties[i]);
      if (codes.empty()) return std::nullopt;
      for (const TypeUtilisateurENT& responsable :
           FUtilisateurs->Responsables(parties[0], parties[1]))
        for (const std::string& numero : FUtilisateurs->NumerosNationauxEleves(responsable.Numero))
          if (std::find(codes.begin(), codes.end(), numero) != codes.end()) return responsable;
      return std::nullopt;
    }
    case UI_Eleve: {
      const std::vector<TypeUtilisateurENT> eleves =
          FUtilisateurs->ElevesDeNumeroNational(AIdentifiant);
      if (eleves.size() != 1) return std::nullopt;
      return eleves.front();
    }
    default:
      return std::nullopt;
  }
}

std::string TMrvHttpEnt::CreerUnJetonUtilisateurENT(const std::string& AIdentifiant,
                                                    const TypeMarquageXiti& AMarquageXiti,
                                                    TypeUtilisateurInternet AGenre) {
  PurgerLePlusAncien();
  if (AGenre != UI_Professeur && AGenre != UI_Responsable && AGenre != UI_Eleve) {
    AjouterConnexionDansJournal(AGenre, AIdentifiant, 0);
    return "Erreur Identification Genre Utilisateur Inconnu";
  }
  const std::optional<TypeUtilisateurENT> utilisateur = ChercherUtilisateur(AIdentifiant, AGenre);
  if (utilisateur && !AIdentifiant.empty()) {
    AjouterConnexionDansJournal(AGenre, AIdentifiant, utilisateur->Ident);
    uint32_t numeroJeton = 0;
    bool cree = false;
    return CreerUnJeton(AIdentifiant, utilisateur->Numero, AMarquageXiti, AGenre, numeroJeton,
                        cree);
  }
  AjouterConnexionDansJournal(AGenre, AIdentifiant, utilisateur ? utilisateur->Ident : 0);
  return "Erreur Identification " + LibelleUtilisateurInternet(AGenre);
}

std::string TMrvHttpEnt::CreerUnJeton(const std::string& AIdConnexion, uint32_t ANumero,
                                      const TypeMarquageXiti& AMarquageXiti,
                                      TypeUtilisateurInternet AGenre, uint32_t& ANumeroJeton,
                                      bool& ACree) {
  ACree = false;
  ANumeroJeton = 0;
  TypeJetonconnectionUtilisateurENT jeton;
  jeton.Jeton = TirerCleJeton();
  jeton.IdConnexion = AIdConnexion;
  jeton.Utilisateur = AGenre;
  jeton.NumeroArticleUtilisateur = ANumero;
  jeton.DateDeCreationDuJeton = FHorloge();
  jeton.MarquageXiti = AMarquageXiti;
  // Keys are unique: a key drawn twice (a one in 54^16 chance) is refused like a failed row.
  for (const auto& [numero, existant] : FJetons)
    if (existant.Jeton == jeton.Jeton)
      return "Erreur Identification " + LibelleUtilisateurInternet(AGenre);
  const uint32_t numero = ++FDernierNumero;
  FJetons.emplace(numero, jeton);
  ANumeroJeton = numero;
  ACree = true;
  return std::to_string(numero) + " " + jeton.Jeton;
}

void TMrvHttpEnt::AjouterConnexionDansJournal(TypeUtilisateurInternet AGenreUtilisateur,
                                              const std::string& AIdentifiant, uint32_t AIdent) {
  if (!FJournal) return;
  const std::time_t instant = std::chrono::system_clock::to_time_t(FHorloge());
  std::tm local{};
  localtime_r(&instant, &local);
  char heure[16] = {};
  std::strftime(heure, sizeof(heure), "%H:%M:%S", &local);
  std::string espace;
  if (FLibelleEspace && AGenreUtilisateur >= UI_Professeur && AGenreUtilisateur <= UI_Personnel)
    espace = FLibelleEspace(EspaceDeLUtilisateur(AGenreUtilisateur, false));
  FJournal("<Connexion D=\"" + std::string(heure) + "\" E=\"" + EchapperAttributJetonENT(espace) +
           "\" I=\"" + EchapperAttributJetonENT(AIdentifiant) + "\" N=\"" + std::to_string(AIdent) +
           "\"/>");
}

bool TMrvHttpEnt::EstUnNumeroArticleJetonValide(uint32_t ANumeroArticle) const {
  const TypeJetonconnectionUtilisateurENT* jeton = Jeton(ANumeroArticle);
  return jeton && FHorloge() - jeton->DateDeCreationDuJeton <= KDureeValidite;
}

bool TMrvHttpEnt::LeJetonEstDeLEspace(uint32_t ANumeroArticle, TypeGenreEspace AGenreEspace) const {
  const TypeJetonconnectionUtilisateurENT* jeton = Jeton(ANumeroArticle);
  return jeton && UtilisateurDeLEspace(AGenreEspace) == jeton->Utilisateur;
}

uint32_t TMrvHttpEnt::AccederNumeroArticleUtilisateurParNumeroArticleJeton(
    uint32_t ANumeroArticle) const {
  const TypeJetonconnectionUtilisateurENT* jeton = Jeton(ANumeroArticle);
  return jeton ? jeton->NumeroArticleUtilisateur : 0;
}

std::string TMrvHttpEnt::AccederJetonParNumeroArticleJeton(uint32_t ANumeroArticle) const {
  const TypeJetonconnectionUtilisateurENT* jeton = Jeton(ANumeroArticle);
  return jeton ? jeton->Jeton : std::string();
}

std::string TMrvHttpEnt::GetIdConnexion(uint32_t ANumeroArticle) const {
  const TypeJetonconnectionUtilisateurENT* jeton = Jeton(ANumeroArticle);
  return jeton ? jeton->IdConnexion : std::string();
}

TypeMarquageXiti TMrvHttpEnt::AccederMarquageXitiParNumeroArticleJeton(
    uint32_t ANumeroArticle) const {
  const TypeJetonconnectionUtilisateurENT* jeton = Jeton(ANumeroArticle);
  return jeton ? jeton->MarquageXiti : InitialiserMarqueurXiti();
}

void TMrvHttpEnt::DetruireLeJetonDeNumeroArticle(uint32_t ANumeroArticle) {
  FJetons.erase(ANumeroArticle);
}

}  // namespace calvane
