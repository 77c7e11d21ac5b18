#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace calvane {

class TTableServices;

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

  static bool InstallerServiceNT(const std::string& AIdentifiant, const std::string& ATitre,
                                 const std::string& ADescription, const std::string& AExecutable,
                                 const std::string& AParametresLigneDeCommande,
                                 const std::string& AGroupe,
                                 const std::vector<std::string>& ADependances);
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
