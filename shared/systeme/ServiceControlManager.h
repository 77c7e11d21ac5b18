#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace calvane {

class TTableServices;

// The system's major version as the service rules see it: this one is later than
// the systems that ordered services by load-order groups.
inline constexpr uint32_t KVersionMajeureSysteme = 10;

// A multi-text value of the registry: its texts, one per line.
std::vector<std::string> DecouperMultiChaine(const std::string& ATexte);
std::string ConcatenerMultiChaine(const std::vector<std::string>& AElements);

// What is known of one installed service.
struct TypeInfosServiceNT {
  std::string Ident;
  std::string Titre;
  std::string Description;
  std::string Executable;
  uint32_t Etat = 0;
  uint32_t ModeDemarrage = 5;

  std::string EtatEnClair() const;
  std::string ModeDemarrageEnClair() const;
};

// One enumeration of the installed services.
class TListeServices {
 public:
  // False, and an empty list, without a table.
  bool Charger(const TTableServices* AGestionnaire);
  uint32_t NombreServices() const { return static_cast<uint32_t>(FServices.size()); }
  // Counted from 1; nullptr for 0 or beyond the count.
  const TypeInfosServiceNT* GetService(uint32_t ANumero) const;

 private:
  std::vector<TypeInfosServiceNT> FServices;
};

// Installs, removes, starts, stops and lists the services of the system's servers
// (display names beginning with "Quelm - "). Failures are results, never
// exceptions.
class TServiceControlManager {
 public:
  TServiceControlManager() = delete;

  // How the waits of ChangerEtatServiceNT pass (by default the calling thread
  // sleeps); a program with a main loop keeps it running meanwhile.
  using TypeAttente = std::function<void(uint32_t AMillisecondes)>;

  // Automatic start; the program gets the switch -svc; after a failure the service
  // is started again (twice after a minute, then after a quarter of an hour). The
  // load-order group serves only systems of major version 5 or less, and is then
  // added to the group order; later systems start it once the others have started.
  static bool InstallerServiceNT(const std::string& AIdentifiant, const std::string& ATitre,
                                 const std::string& ADescription, const std::string& AExecutable,
                                 const std::string& AParametresLigneDeCommande,
                                 const std::string& AGroupe,
                                 const std::vector<std::string>& ADependances);
  static bool InstallerServiceNT(const std::string& AIdentifiant, const std::string& ATitre,
                                 const std::string& ADescription, const std::string& AExecutable,
                                 const std::string& AParametresLigneDeCommande,
                                 const std::string& AGroupe,
                                 const std::vector<std::string>& ADependances,
                                 uint32_t AVersionMajeureSysteme);
  // Appends the group to the multi-text value "List" of the machine's key
  // "SYSTEM\CurrentControlSet\Control\ServiceGroupOrder" when that value exists
  // and does not hold it yet (exact text).
  static void ModifierGroupeRegistre(const std::string& AGroupe);
  static bool DesinstallerServiceNT(const std::string& AIdentService);
  static bool IlExisteUnServiceQuelm();
  static bool IlExisteUnServiceQuelm(const std::string& ACritereTitre,
                                     const std::string& AFichierExe);
  static void DesinstallerServicesQuelm(const std::string& ACritereTitre, std::string& AMessage,
                                        const TypeAttente& AAttente = {});
  static bool GetInfosServiceNT(const TTableServices* AHandleGestionnaire,
                                const std::string& AIdentifiantServiceNT,
                                TypeInfosServiceNT& AInfosServiceNT);
  static std::vector<TypeInfosServiceNT> ListerServicesQuelm(const std::string& ACritereTitre,
                                                             const std::string& AFichierExe);
  static std::vector<std::string> ListerServicesWindowsDExe(
      const std::vector<std::string>& AExecutables);
  static bool ServiceNTEstInstalle(const std::string& AIdentService);
  static uint32_t EtatDuServiceNT(const std::string& AIdentService);
  // ANouvelEtat: 0 delete, 1 stop, 4 start; receives the final state.
  static bool ChangerEtatServiceNT(const std::string& AIdentService, uint32_t& ANouvelEtat,
                                   uint32_t& AExitCodeSpecifique, const TypeAttente& AAttente = {});
  static bool ChangerDescriptionServiceNT(const std::string& AIdentService,
                                          const std::string& ADescription);
};

}  // namespace calvane
