#include "shared/systeme/ServiceControlManager.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "foundation/texte/Chaine.h"
#include "foundation/texte/Format.h"
#include "platform/registre/MagasinCles.h"
#include "platform/services/TableServices.h"
#include "platform/texte/ComparaisonLocale.h"

namespace calvane {

namespace {

constexpr std::string_view KPrefixeTitre = "Quelm - ";
constexpr const char* KCleOrdreGroupes = "SYSTEM\\CurrentControlSet\\Control\\ServiceGroupOrder";

std::string Majuscules(std::string ATexte) {
  for (char& c : ATexte) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return ATexte;
}

std::string SansGuillemets(std::string ATexte) {
  std::erase(ATexte, '"');
  return ATexte;
}

void Attendre(const TServiceControlManager::TypeAttente& AAttente, uint32_t AMillisecondes) {
  if (AAttente)
    AAttente(AMillisecondes);
  else
    std::this_thread::sleep_for(std::chrono::milliseconds(AMillisecondes));
}

TypeInfosServiceNT Infos(const TypeEntreeService& AEntree) {
  TypeInfosServiceNT infos;
  infos.Ident = AEntree.Ident;
  infos.Titre = AEntree.Titre;
  infos.Description = AEntree.Description;
  infos.Executable = AEntree.LigneDeCommande;
  infos.Etat = AEntree.Etat;
  infos.ModeDemarrage = AEntree.ModeDemarrage;
  return infos;
}

bool EstEtatEnAttente(uint32_t AEtat) {
  return AEtat == 2 || AEtat == 3 || AEtat == 5 || AEtat == 6;
}

}  // namespace

std::string TypeInfosServiceNT::EtatEnClair() const {
  switch (Etat) {
    case 1:
      return "Arrêté";
    case 2:
      return "Démarrage en cours";
    case 3:
      return "Arrêt en cours";
    case 4:
      return "Démarré";
    case 5:
      return "Redémarrage en cours";
    case 6:
      return "Va être suspendu";
    case 7:
      return "Suspendu";
    default:
      return {};
  }
}

std::string TypeInfosServiceNT::ModeDemarrageEnClair() const {
  switch (ModeDemarrage) {
    case 0:
    case 1:
    case 2:
      return "Automatique";
    case 3:
      return "Manuel";
    case 4:
      return "Désactivé";
    default:
      return {};
  }
}

bool TListeServices::Charger(const TTableServices* AGestionnaire) {
  FServices.clear();
  if (!AGestionnaire) return false;
  try {
    for (const auto& entree : AGestionnaire->Lister()) FServices.push_back(Infos(entree));
  } catch (const std::exception&) {
    FServices.clear();
    return false;
  }
  return true;
}

const TypeInfosServiceNT* TListeServices::GetService(uint32_t ANumero) const {
  if (ANumero == 0 || ANumero > FServices.size()) return nullptr;
  return &FServices[ANumero - 1];
}

bool TServiceControlManager::InstallerServiceNT(
    const std::string& AIdentifiant, const std::string& ATitre, const std::string& ADescription,
    const std::string& AExecutable, const std::string& AParametresLigneDeCommande,
    const std::string& AGroupe, const std::vector<std::string>& ADependances) {
  return InstallerServiceNT(AIdentifiant, ATitre, ADescription, AExecutable,
                            AParametresLigneDeCommande, AGroupe, ADependances,
                            KVersionMajeureSysteme);
}

bool TServiceControlManager::InstallerServiceNT(
    const std::string& AIdentifiant, const std::string& ATitre, const std::string& ADescription,
    const std::string& AExecutable, const std::string& AParametresLigneDeCommande,
    const std::string& AGroupe, const std::vector<std::string>& ADependances,
    uint32_t AVersionMajeureSysteme) {
  // Load-order groups only serve the oldest systems; the later ones start the
  // service once the others have started instead.
  const std::string groupe = AVersionMajeureSysteme <= 5 ? AGroupe : std::string();
  TypeEntreeService entree;
  entree.Ident = AIdentifiant;
  entree.Titre = std::string(KPrefixeTitre) + ATitre;
  entree.Description = ADescription;
  entree.LigneDeCommande = "\"" + AExecutable + "\" " + AParametresLigneDeCommande + " -svc";
  entree.Groupe = groupe;
  entree.Dependances = ADependances;
  entree.ModeDemarrage = 2;
  entree.DemarrageDiffere = groupe.empty();
  // A failed server is started again after one minute, twice, then after a quarter
  // of an hour; the count starts again after half an hour without failure.
  entree.DelaisRedemarrage = {60000, 60000, 900000};
  entree.DelaiRazEchecs = 1800;
  try {
    if (!TTableServices().Installer(entree)) return false;
  } catch (const std::exception&) {
    return false;
  }
  if (!groupe.empty()) ModifierGroupeRegistre(groupe);
  return true;
}

void TServiceControlManager::ModifierGroupeRegistre(const std::string& AGroupe) {
  if (AGroupe.empty()) return;
  try {
    TMagasinCles magasin(FichierRacineRegistre("machine"));
    const auto liste = magasin.LireValeur(KCleOrdreGroupes, "List");
    if (!liste) return;
    std::vector<std::string> groupes = DecouperMultiChaine(*liste);
    if (std::find(groupes.begin(), groupes.end(), AGroupe) != groupes.end()) return;
    groupes.push_back(AGroupe);
    magasin.EcrireValeur(KCleOrdreGroupes, "List", ConcatenerMultiChaine(groupes));
  } catch (const std::exception&) {
    // Like every operation here, a failure is silent.
  }
}

std::vector<std::string> DecouperMultiChaine(const std::string& ATexte) {
  std::vector<std::string> elements;
  size_t debut = 0;
  while (debut < ATexte.size()) {
    size_t fin = ATexte.find('\n', debut);
    if (fin == std::string::npos) fin = ATexte.size();
    if (fin > debut) elements.push_back(ATexte.substr(debut, fin - debut));
    debut = fin + 1;
  }
  return elements;
}

std::string ConcatenerMultiChaine(const std::vector<std::string>& AElements) {
  std::string texte;
  for (const auto& element : AElements) {
    if (!texte.empty()) texte += '\n';
    texte += element;
  }
  return texte;
}

bool TServiceControlManager::DesinstallerServiceNT(const std::string& AIdentService) {
  try {
    return TTableServices().Supprimer(AIdentService);
  } catch (const std::exception&) {
    return false;
  }
}

bool TServiceControlManager::IlExisteUnServiceQuelm() {
  TTableServices table;
  TListeServices liste;
  if (!liste.Charger(&table)) return false;
  for (uint32_t i = 1; i <= liste.NombreServices(); ++i)
    if (liste.GetService(i)->Titre.starts_with(KPrefixeTitre)) return true;
  return false;
}

bool TServiceControlManager::IlExisteUnServiceQuelm(const std::string& ACritereTitre,
                                                    const std::string& AFichierExe) {
  return !ListerServicesQuelm(ACritereTitre, AFichierExe).empty();
}

bool TServiceControlManager::GetInfosServiceNT(const TTableServices* AHandleGestionnaire,
                                               const std::string& AIdentifiantServiceNT,
                                               TypeInfosServiceNT& AInfosServiceNT) {
  if (!AHandleGestionnaire) return false;
  try {
    const auto entree = AHandleGestionnaire->Lire(AIdentifiantServiceNT);
    if (!entree) return false;
    AInfosServiceNT = Infos(*entree);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

std::vector<TypeInfosServiceNT> TServiceControlManager::ListerServicesQuelm(
    const std::string& ACritereTitre, const std::string& AFichierExe) {
  TTableServices table;
  TListeServices liste;
  std::vector<TypeInfosServiceNT> resultat;
  if (!liste.Charger(&table)) return resultat;
  const std::string exe = Majuscules(AFichierExe);
  for (uint32_t i = 1; i <= liste.NombreServices(); ++i) {
    const TypeInfosServiceNT& service = *liste.GetService(i);
    if (!service.Titre.starts_with(KPrefixeTitre)) continue;
    if (!ACritereTitre.empty() && service.Titre.find(ACritereTitre) == std::string::npos) continue;
    TypeInfosServiceNT infos;
    if (!GetInfosServiceNT(&table, service.Ident, infos)) continue;
    if (!exe.empty() && !Majuscules(SansGuillemets(infos.Executable)).starts_with(exe)) continue;
    // Before the first one whose title is not smaller, without regard to case.
    const auto position =
        std::find_if(resultat.begin(), resultat.end(), [&](const TypeInfosServiceNT& AAutre) {
          return ComparerChainesSelon(AAutre.Titre, infos.Titre, kComparaisonIgnorerCasse) >= 0;
        });
    resultat.insert(position, std::move(infos));
  }
  return resultat;
}

std::vector<std::string> TServiceControlManager::ListerServicesWindowsDExe(
    const std::vector<std::string>& AExecutables) {
  TTableServices table;
  TListeServices liste;
  std::vector<std::string> resultat;
  if (!liste.Charger(&table)) return resultat;
  for (uint32_t i = 1; i <= liste.NombreServices(); ++i) {
    const TypeInfosServiceNT& service = *liste.GetService(i);
    const std::string ligne = Majuscules(SansGuillemets(service.Executable));
    for (const auto& executable : AExecutables)
      if (ligne.starts_with(Majuscules(executable))) resultat.push_back(service.Ident);
  }
  return resultat;
}

bool TServiceControlManager::ServiceNTEstInstalle(const std::string& AIdentService) {
  return EtatDuServiceNT(AIdentService) != 0;
}

uint32_t TServiceControlManager::EtatDuServiceNT(const std::string& AIdentService) {
  try {
    const auto entree = TTableServices().Lire(AIdentService);
    return entree ? entree->Etat : 0;
  } catch (const std::exception&) {
    return 0;
  }
}

void TServiceControlManager::DesinstallerServicesQuelm(const std::string& ACritereTitre,
                                                       std::string& AMessage,
                                                       const TypeAttente& AAttente) {
  static constexpr const char* KTextes[] = {
      "Le service %s a été supprimé, il n'est plus enregistré comme service Windows.",
      ("Le service %s est arrêté, vous devez fermer le gestionnaire des services Windows et "
       "recommencer l'opération ou redémarrer Windows."),
      "Le service %s est en cours de démarrage ...",
      "Le service %s est en cours d'arrêt ...",
      "Le service %s est lancé ...",
      "Le service %s est en cours de redémarrage ...",
      "Le service %s va être suspendu ...",
      "Le service %s est suspendu ...",
  };
  AMessage.clear();
  for (const auto& service : ListerServicesQuelm(ACritereTitre, {})) {
    DesinstallerServiceNT(service.Ident);
    Attendre(AAttente, 1000);
    const uint32_t etat = EtatDuServiceNT(service.Ident);
    if (etat < std::size(KTextes)) AjouterLigne(AMessage, Formater(KTextes[etat], {service.Titre}));
  }
}

bool TServiceControlManager::ChangerEtatServiceNT(const std::string& AIdentService,
                                                  uint32_t& ANouvelEtat,
                                                  uint32_t& AExitCodeSpecifique,
                                                  const TypeAttente& AAttente) {
  AExitCodeSpecifique = 0;
  try {
    TTableServices table;
    if (!table.Lire(AIdentService)) return false;
    bool accepte = false;
    switch (ANouvelEtat) {
      case 0:
        accepte = table.Supprimer(AIdentService);
        break;
      case 1:
        accepte = table.Arreter(AIdentService);
        break;
      case 4:
        accepte = table.Demarrer(AIdentService);
        break;
      default:
        return false;
    }
    if (!accepte) return false;
    Attendre(AAttente, 1000);
    // A service that no longer exists has state 0.
    auto lire = [&] {
      auto entree = table.Lire(AIdentService);
      if (entree) return *entree;
      TypeEntreeService absent;
      absent.Etat = 0;
      return absent;
    };
    TypeEntreeService statut = lire();
    auto debut = std::chrono::steady_clock::now();
    uint32_t pointDeControle = statut.PointDeControle;
    while (EstEtatEnAttente(statut.Etat)) {
      Attendre(AAttente, std::clamp<uint32_t>(statut.IndicationAttente / 10, 1000, 10000));
      statut = lire();
      if (statut.PointDeControle > pointDeControle) {
        debut = std::chrono::steady_clock::now();
        pointDeControle = statut.PointDeControle;
      } else if (std::chrono::steady_clock::now() - debut >
                 std::chrono::milliseconds(statut.IndicationAttente)) {
        break;
      }
    }
    const bool atteint = statut.Etat == ANouvelEtat;
    if (ANouvelEtat == 4 && !atteint) AExitCodeSpecifique = statut.CodeSortieSpecifique;
    ANouvelEtat = statut.Etat;
    return atteint;
  } catch (const std::exception&) {
    return false;
  }
}

bool TServiceControlManager::ChangerDescriptionServiceNT(const std::string& AIdentService,
                                                         const std::string& ADescription) {
  try {
    return TTableServices().ChangerDescription(AIdentService, ADescription);
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace calvane
