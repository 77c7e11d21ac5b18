#include "platform/services/TableServices.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "platform/dossiers/Dossiers.h"

namespace calvane {

namespace {

constexpr std::uintmax_t KTailleMaximaleFichier = 1 << 20;

std::string Echapper(const std::string& ATexte) {
  std::string resultat;
  for (const char c : ATexte) {
    if (c == '\\')
      resultat += "\\\\";
    else if (c == '\n')
      resultat += "\\n";
    else if (c == '\r')
      resultat += "\\r";
    else
      resultat += c;
  }
  return resultat;
}

std::string Desechapper(const std::string& ATexte) {
  std::string resultat;
  for (size_t i = 0; i < ATexte.size(); ++i) {
    char c = ATexte[i];
    if (c == '\\' && i + 1 < ATexte.size()) {
      c = ATexte[++i];
      if (c == 'n')
        c = '\n';
      else if (c == 'r')
        c = '\r';
    }
    resultat += c;
  }
  return resultat;
}

uint32_t Nombre(const std::string& ATexte) {
  return static_cast<uint32_t>(std::strtoul(ATexte.c_str(), nullptr, 10));
}

// A process that ended but was not reaped yet (a zombie) no longer runs.
bool ProcessusVivant(int32_t APid) {
  if (APid <= 0 || (::kill(APid, 0) != 0 && errno != EPERM)) return false;
  std::ifstream stat("/proc/" + std::to_string(APid) + "/stat");
  std::string ligne;
  std::getline(stat, ligne);
  const size_t fin = ligne.rfind(')');
  return fin == std::string::npos || fin + 2 >= ligne.size() || ligne[fin + 2] != 'Z';
}

class TVerrouTable {
 public:
  explicit TVerrouTable(const std::string& ADossier) {
    std::error_code erreur;
    std::filesystem::create_directories(ADossier, erreur);
    FDescripteur = ::open((ADossier + "/.verrou").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (FDescripteur < 0) throw ErreurServices("Table des services inaccessible : " + ADossier);
    while (::flock(FDescripteur, LOCK_EX) != 0 && errno == EINTR) {
    }
  }
  ~TVerrouTable() { ::close(FDescripteur); }
  TVerrouTable(const TVerrouTable&) = delete;
  TVerrouTable& operator=(const TVerrouTable&) = delete;

 private:
  int FDescripteur;
};

// The restart of a service after a failure, run by its watcher process. Only
// calls that are safe after a fork of a threaded process: no allocation.
struct TSurveillance {
  std::string Fichier;
  std::string Verrou;
  std::vector<uint32_t> Delais;
  uint64_t RazMs = 0;
};

void Dormir(uint32_t AMillisecondes) {
  timespec reste{static_cast<time_t>(AMillisecondes / 1000),
                 static_cast<long>(AMillisecondes % 1000) * 1000000};
  while (::nanosleep(&reste, &reste) != 0 && errno == EINTR) {
  }
}

uint64_t MaintenantMs() {
  timespec t{};
  ::clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<uint64_t>(t.tv_sec) * 1000 + static_cast<uint64_t>(t.tv_nsec) / 1000000;
}

// "\nPid=<APid>\n" in ADest; answers its length.
size_t LignePid(char* ADest, int32_t APid) {
  char chiffres[12];
  size_t n = 0;
  uint32_t valeur = static_cast<uint32_t>(APid);
  do {
    chiffres[n++] = static_cast<char>('0' + valeur % 10);
    valeur /= 10;
  } while (valeur != 0);
  size_t longueur = 0;
  for (const char c : {'\n', 'P', 'i', 'd', '='}) ADest[longueur++] = c;
  while (n > 0) ADest[longueur++] = chiffres[--n];
  ADest[longueur++] = '\n';
  return longueur;
}

bool Contient(const char* ATexte, size_t ALongueur, const char* AMotif, size_t ALongueurMotif) {
  for (size_t i = 0; i + ALongueurMotif <= ALongueur; ++i)
    if (std::memcmp(ATexte + i, AMotif, ALongueurMotif) == 0) return true;
  return false;
}

// The entry still names the failed process (or the first one, when the restarted
// ones never reported themselves) and is not to be removed: nobody stopped,
// removed or started the service meanwhile. Read under the table's lock.
bool EntreeNommeProcessus(const char* AFichier, int32_t APid, int32_t APremier) {
  const int descripteur = ::open(AFichier, O_RDONLY | O_CLOEXEC);
  if (descripteur < 0) return false;
  char texte[16384];
  size_t longueur = 0;
  for (ssize_t n; longueur < sizeof(texte) &&
                  (n = ::read(descripteur, texte + longueur, sizeof(texte) - longueur)) > 0;)
    longueur += static_cast<size_t>(n);
  ::close(descripteur);
  char ligne[24];
  char lignePremier[24];
  const size_t longueurLigne = LignePid(ligne, APid);
  const size_t longueurPremier = LignePid(lignePremier, APremier);
  static constexpr char KSansSuppression[] = "\nSuppressionDemandee=0";
  return (Contient(texte, longueur, ligne, longueurLigne) ||
          Contient(texte, longueur, lignePremier, longueurPremier)) &&
         Contient(texte, longueur, KSansSuppression, sizeof(KSansSuppression) - 1);
}

[[noreturn]] void Surveiller(const TSurveillance& ASurveillance, pid_t AService, char** AArguments,
                             char** AEnvironnement) {
  const int32_t premier = AService;
  size_t echecs = 0;
  uint64_t dernierEchec = 0;
  for (;;) {
    int statut = 0;
    while (::waitpid(AService, &statut, 0) < 0)
      if (errno != EINTR) ::_exit(0);
    // A clean end, or the end that a stop request asked for, is no failure.
    const bool echec = WIFEXITED(statut) ? WEXITSTATUS(statut) != 0
                                         : WIFSIGNALED(statut) && WTERMSIG(statut) != SIGTERM;
    if (!echec) ::_exit(0);
    const uint64_t maintenant = MaintenantMs();
    if (echecs > 0 && maintenant - dernierEchec > ASurveillance.RazMs) echecs = 0;
    dernierEchec = maintenant;
    const size_t rang = std::min(echecs, ASurveillance.Delais.size() - 1);
    ++echecs;
    Dormir(ASurveillance.Delais[rang]);
    const int verrou = ::open(ASurveillance.Verrou.c_str(), O_RDWR | O_CLOEXEC);
    if (verrou < 0) ::_exit(0);
    while (::flock(verrou, LOCK_EX) != 0 && errno == EINTR) {
    }
    const int32_t ancien = AService;
    if (!EntreeNommeProcessus(ASurveillance.Fichier.c_str(), ancien, premier)) ::_exit(0);
    AService = ::fork();
    if (AService == 0) {
      ::close(verrou);
      ::execve(AArguments[0], AArguments, AEnvironnement);
      ::_exit(127);
    }
    ::close(verrou);
    if (AService < 0) ::_exit(0);
  }
}

// A process that no longer runs leaves its service stopped.
void Actualiser(TypeEntreeService& AEntree) {
  if (AEntree.Etat != SERVICE_ARRETE && !ProcessusVivant(AEntree.Pid)) {
    AEntree.Etat = SERVICE_ARRETE;
    AEntree.Pid = 0;
  }
}

}  // namespace

std::vector<std::string> DecouperLigneDeCommande(const std::string& ALigne) {
  std::vector<std::string> mots;
  std::string mot;
  bool dansMot = false;
  bool entreGuillemets = false;
  for (const char c : ALigne) {
    if (c == '"') {
      entreGuillemets = !entreGuillemets;
      dansMot = true;
    } else if ((c == ' ' || c == '\t') && !entreGuillemets) {
      if (dansMot) mots.push_back(std::move(mot));
      mot.clear();
      dansMot = false;
    } else {
      mot += c;
      dansMot = true;
    }
  }
  if (dansMot) mots.push_back(std::move(mot));
  return mots;
}

std::string TTableServices::DossierParDefaut() {
  if (const char* dossier = std::getenv("CALVANE_TABLE_SERVICES"); dossier && *dossier)
    return dossier;
  return DossierDonneesProgramme() + "/services";
}

TTableServices::TTableServices(std::string ADossier) : FDossier(std::move(ADossier)) {}

bool TTableServices::IdentValide(const std::string& AIdent) {
  if (AIdent.empty() || AIdent.size() > 200 || AIdent == "." || AIdent == "..") return false;
  for (const char c : AIdent)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.'))
      return false;
  return true;
}

std::string TTableServices::Fichier(const std::string& AIdent) const {
  return FDossier + "/" + AIdent + ".service";
}

std::optional<TypeEntreeService> TTableServices::LireSansVerrou(const std::string& AIdent) const {
  if (!IdentValide(AIdent)) return std::nullopt;
  std::error_code erreur;
  const std::string fichier = Fichier(AIdent);
  if (!std::filesystem::exists(fichier, erreur) ||
      std::filesystem::file_size(fichier, erreur) > KTailleMaximaleFichier)
    return std::nullopt;
  std::ifstream flux(fichier, std::ios::binary);
  if (!flux) return std::nullopt;
  TypeEntreeService entree;
  entree.Ident = AIdent;
  std::string ligne;
  while (std::getline(flux, ligne)) {
    const size_t egal = ligne.find('=');
    if (egal == std::string::npos) continue;
    const std::string cle = ligne.substr(0, egal);
    const std::string valeur = Desechapper(ligne.substr(egal + 1));
    if (cle == "Titre")
      entree.Titre = valeur;
    else if (cle == "Description")
      entree.Description = valeur;
    else if (cle == "LigneDeCommande")
      entree.LigneDeCommande = valeur;
    else if (cle == "Groupe")
      entree.Groupe = valeur;
    else if (cle == "Dependance")
      entree.Dependances.push_back(valeur);
    else if (cle == "ModeDemarrage")
      entree.ModeDemarrage = Nombre(valeur);
    else if (cle == "DemarrageDiffere")
      entree.DemarrageDiffere = valeur == "1";
    else if (cle == "DelaiRedemarrage" && entree.DelaisRedemarrage.size() < KMaxDelaisRedemarrage)
      entree.DelaisRedemarrage.push_back(Nombre(valeur));
    else if (cle == "DelaiRazEchecs")
      entree.DelaiRazEchecs = Nombre(valeur);
    else if (cle == "Etat")
      entree.Etat = Nombre(valeur);
    else if (cle == "CodeSortie")
      entree.CodeSortie = Nombre(valeur);
    else if (cle == "CodeSortieSpecifique")
      entree.CodeSortieSpecifique = Nombre(valeur);
    else if (cle == "PointDeControle")
      entree.PointDeControle = Nombre(valeur);
    else if (cle == "IndicationAttente")
      entree.IndicationAttente = Nombre(valeur);
    else if (cle == "Pid")
      entree.Pid = static_cast<int32_t>(Nombre(valeur));
    else if (cle == "SuppressionDemandee")
      entree.SuppressionDemandee = valeur == "1";
  }
  Actualiser(entree);
  return entree;
}

void TTableServices::EcrireSansVerrou(const TypeEntreeService& AEntree) const {
  std::ostringstream texte;
  texte << "Titre=" << Echapper(AEntree.Titre) << '\n'
        << "Description=" << Echapper(AEntree.Description) << '\n'
        << "LigneDeCommande=" << Echapper(AEntree.LigneDeCommande) << '\n'
        << "Groupe=" << Echapper(AEntree.Groupe) << '\n';
  for (const auto& dependance : AEntree.Dependances)
    texte << "Dependance=" << Echapper(dependance) << '\n';
  texte << "ModeDemarrage=" << AEntree.ModeDemarrage << '\n'
        << "DemarrageDiffere=" << (AEntree.DemarrageDiffere ? 1 : 0) << '\n';
  for (size_t i = 0; i < AEntree.DelaisRedemarrage.size() && i < KMaxDelaisRedemarrage; ++i)
    texte << "DelaiRedemarrage=" << AEntree.DelaisRedemarrage[i] << '\n';
  texte << "DelaiRazEchecs=" << AEntree.DelaiRazEchecs << '\n'
        << "Etat=" << AEntree.Etat << '\n'
        << "CodeSortie=" << AEntree.CodeSortie << '\n'
        << "CodeSortieSpecifique=" << AEntree.CodeSortieSpecifique << '\n'
        << "PointDeControle=" << AEntree.PointDeControle << '\n'
        << "IndicationAttente=" << AEntree.IndicationAttente << '\n'
        << "Pid=" << AEntree.Pid << '\n'
        << "SuppressionDemandee=" << (AEntree.SuppressionDemandee ? 1 : 0) << '\n';
  const std::string temporaire = Fichier(AEntree.Ident) + ".nouveau";
  {
    std::ofstream flux(temporaire, std::ios::binary | std::ios::trunc);
    flux << texte.str();
    if (!flux) throw ErreurServices("Table des services non modifiable : " + FDossier);
  }
  if (::rename(temporaire.c_str(), Fichier(AEntree.Ident).c_str()) != 0)
    throw ErreurServices("Table des services non modifiable : " + FDossier);
}

bool TTableServices::Installer(const TypeEntreeService& AEntree) {
  if (!IdentValide(AEntree.Ident)) return false;
  TVerrouTable verrou(FDossier);
  if (LireSansVerrou(AEntree.Ident)) return false;
  TypeEntreeService entree = AEntree;
  entree.Etat = SERVICE_ARRETE;
  entree.Pid = 0;
  entree.SuppressionDemandee = false;
  EcrireSansVerrou(entree);
  return true;
}

bool TTableServices::Supprimer(const std::string& AIdent) {
  TVerrouTable verrou(FDossier);
  auto entree = LireSansVerrou(AIdent);
  if (!entree) return false;
  if (entree->Etat == SERVICE_ARRETE) {
    std::error_code erreur;
    std::filesystem::remove(Fichier(AIdent), erreur);
  } else {
    entree->SuppressionDemandee = true;
    EcrireSansVerrou(*entree);
  }
  return true;
}

std::optional<TypeEntreeService> TTableServices::Lire(const std::string& AIdent) const {
  TVerrouTable verrou(FDossier);
  return LireSansVerrou(AIdent);
}

std::vector<TypeEntreeService> TTableServices::Lister() const {
  TVerrouTable verrou(FDossier);
  std::vector<std::string> idents;
  std::error_code erreur;
  for (const auto& fichier : std::filesystem::directory_iterator(FDossier, erreur))
    if (fichier.path().extension() == ".service") idents.push_back(fichier.path().stem().string());
  std::sort(idents.begin(), idents.end());
  std::vector<TypeEntreeService> entrees;
  for (const auto& ident : idents)
    if (auto entree = LireSansVerrou(ident)) entrees.push_back(std::move(*entree));
  return entrees;
}

bool TTableServices::ChangerDescription(const std::string& AIdent,
                                        const std::string& ADescription) {
  TVerrouTable verrou(FDossier);
  auto entree = LireSansVerrou(AIdent);
  if (!entree) return false;
  entree->Description = ADescription;
  EcrireSansVerrou(*entree);
  return true;
}

bool TTableServices::Demarrer(const std::string& AIdent) {
  TVerrouTable verrou(FDossier);
  auto entree = LireSansVerrou(AIdent);
  if (!entree || entree->ModeDemarrage == 4 || entree->Etat != SERVICE_ARRETE ||
      entree->SuppressionDemandee)
    return false;
  const std::vector<std::string> mots = DecouperLigneDeCommande(entree->LigneDeCommande);
  if (mots.empty()) return false;
  std::vector<char*> arguments;
  for (const auto& mot : mots) arguments.push_back(const_cast<char*>(mot.c_str()));
  arguments.push_back(nullptr);
  // The environment is built before the fork: the child only calls what is safe there.
  std::vector<std::string> variables;
  for (char** v = environ; *v; ++v)
    if (!std::string_view(*v).starts_with("CALVANE_SERVICE=") &&
        !std::string_view(*v).starts_with("CALVANE_TABLE_SERVICES="))
      variables.emplace_back(*v);
  variables.push_back("CALVANE_SERVICE=" + AIdent);
  variables.push_back("CALVANE_TABLE_SERVICES=" + FDossier);
  std::vector<char*> environnement;
  for (auto& variable : variables) environnement.push_back(variable.data());
  environnement.push_back(nullptr);

  // What the watcher needs, made before the fork: between fork and exec only
  // calls that are safe in the child of a threaded process may run.
  TSurveillance surveillance;
  surveillance.Fichier = Fichier(AIdent);
  surveillance.Verrou = FDossier + "/.verrou";
  surveillance.Delais = entree->DelaisRedemarrage;
  if (surveillance.Delais.size() > KMaxDelaisRedemarrage)
    surveillance.Delais.resize(KMaxDelaisRedemarrage);
  surveillance.RazMs = uint64_t{entree->DelaiRazEchecs} * 1000;

  // Three levels: a short-lived child leaves the session, its child (the watcher)
  // starts the service and stays only when the service is to be restarted; both
  // are adopted by init, so nobody has to wait for them.
  int tubePid[2];
  int tubeErreur[2];
  if (::pipe2(tubePid, O_CLOEXEC) != 0) return false;
  if (::pipe2(tubeErreur, O_CLOEXEC) != 0) {
    ::close(tubePid[0]);
    ::close(tubePid[1]);
    return false;
  }
  const pid_t enfant = ::fork();
  if (enfant == 0) {
    ::setsid();
    if (::fork() != 0) ::_exit(0);
    const int nul = ::open("/dev/null", O_RDWR);
    if (nul >= 0) {
      ::dup2(nul, 0);
      ::dup2(nul, 1);
      ::dup2(nul, 2);
    }
    pid_t service = ::fork();
    if (service == 0) {
      // A service holds none of the descriptors of the program that started it (its sockets,
      // its files, the pipes its own parent reads until they close): each closes at the exec,
      // the error pipe among them, which stays open only when the exec fails.
      ::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
      ::execve(arguments[0], arguments.data(), environnement.data());
      const int code = errno;
      (void)!::write(tubeErreur[1], &code, sizeof(code));
      ::_exit(127);
    }
    const int32_t pid = service;
    (void)!::write(tubePid[1], &pid, sizeof(pid));
    if (service < 0 || surveillance.Delais.empty()) ::_exit(0);
    // Every inherited descriptor goes, the table's lock among them.
    ::close_range(3, ~0U, 0);
    Surveiller(surveillance, service, arguments.data(), environnement.data());
  }
  ::close(tubePid[1]);
  ::close(tubeErreur[1]);
  int32_t pid = -1;
  int code = 0;
  bool lance = false;
  if (enfant > 0) {
    ::waitpid(enfant, nullptr, 0);
    lance = ::read(tubePid[0], &pid, sizeof(pid)) == sizeof(pid) && pid > 0 &&
            ::read(tubeErreur[0], &code, sizeof(code)) != sizeof(code);
  }
  ::close(tubePid[0]);
  ::close(tubeErreur[0]);
  if (!lance) return false;
  entree->Etat = SERVICE_DEMARRAGE_EN_COURS;
  entree->Pid = pid;
  entree->CodeSortie = 0;
  entree->CodeSortieSpecifique = 0;
  entree->PointDeControle = 0;
  entree->IndicationAttente = 0;
  EcrireSansVerrou(*entree);
  return true;
}

bool TTableServices::Arreter(const std::string& AIdent) {
  TVerrouTable verrou(FDossier);
  auto entree = LireSansVerrou(AIdent);
  if (!entree || entree->Etat == SERVICE_ARRETE || entree->Pid <= 0) return false;
  if (::kill(entree->Pid, SIGTERM) != 0) return false;
  if (entree->Etat != SERVICE_ARRET_EN_COURS) {
    entree->Etat = SERVICE_ARRET_EN_COURS;
    EcrireSansVerrou(*entree);
  }
  return true;
}

void TTableServices::EcrireStatut(const std::string& AIdent, uint32_t AEtat, uint32_t ACodeSortie,
                                  uint32_t ACodeSortieSpecifique, uint32_t APointDeControle,
                                  uint32_t AIndicationAttente) {
  TVerrouTable verrou(FDossier);
  auto entree = LireSansVerrou(AIdent);
  if (!entree) return;
  if (AEtat == SERVICE_ARRETE && entree->SuppressionDemandee) {
    std::error_code erreur;
    std::filesystem::remove(Fichier(AIdent), erreur);
    return;
  }
  entree->Etat = AEtat;
  entree->Pid = AEtat == SERVICE_ARRETE ? 0 : ::getpid();
  entree->CodeSortie = ACodeSortie;
  entree->CodeSortieSpecifique = ACodeSortieSpecifique;
  entree->PointDeControle = APointDeControle;
  entree->IndicationAttente = AIndicationAttente;
  EcrireSansVerrou(*entree);
}

}  // namespace calvane
