#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "shared/application/I_RecuperateurConfiguration.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/parametres/I_PersistanceParametresApplicatif.h"
#include "foundation/serialisation/Version.h"
#include "platform/fichiers/VerrouNomme.h"
#include "platform/xml/DocumentXml.h"

namespace calvane {

// Loads one parameter file, gives its sections, saves it. Every load and save holds a lock
// shared by the processes of the server's account, named from the lowered path, so that no
// process reads a half-written file; the wait for it is bounded so that the main thread never
// hangs on another process.
//
// A file that cannot be read is never deleted:
//   - one that is not XML, or whose element is not ROOT, is renamed aside (its name followed by
//     ".illisible" and the time) and replaced by an empty document;
//   - one that cannot be read at all (a passing I/O error) is left as it is, and saves are
//     refused until a load succeeds, so that its settings are not overwritten.
// What happened is given by CompteRendu.
class TPersistanceParametresApplicatif : public TObjetInterfacable,
                                         public virtual IPersistanceParametresApplicatif {
  CALVANE_CLASSE(TPersistanceParametresApplicatif, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IPersistanceParametresApplicatif)

 public:
  static constexpr std::chrono::milliseconds KDelaiVerrou{2000};

  // AChemin: empty, the program's path with the extension ".xcfg"; a folder (ending with
  // "/"), that folder and the program's file name with the extension ".xcfg"; else the file.
  // ADossierVerrous: where the lock files live (empty: the "Verrous" folder of the program
  // data, created closed to other accounts).
  TPersistanceParametresApplicatif(const std::string& AChemin,
                                   TRef<IRecuperateurConfiguration> ARecuperateur,
                                   const std::string& ADossierVerrous = {});
  ~TPersistanceParametresApplicatif() override;

  // "Global\" and the MD5 of the lowered path in 32 upper-case hexadecimal digits.
  static std::string NomMutex(std::string_view AChemin);
  static std::string CheminFichier(const std::string& AChemin);

  bool Sauver() override;
  void Charger() override;
  TNoeudXml GetRacine() override;
  bool ChercherElement(std::string_view ATag, TNoeudXml& AElement, int32_t& AVersion,
                       bool& ADepuisDefauts) override;
  void ObtenirElement(std::string_view ATag, int32_t AVersion, TNoeudXml& AElement,
                      bool ARecreer) override;
  void GetVersion(TypeVersion& AVersion) override;
  void Reinitialiser() override;

  const std::string& Chemin() const { return FChemin; }
  // What the last load or save ran into; empty when all went well.
  const std::string& CompteRendu() const { return FCompteRendu; }

  // How long a load or a save waits for the file's lock.
  std::chrono::milliseconds FDelaiVerrou = KDelaiVerrou;

 private:
  void DocumentVide();

  TRef<IRecuperateurConfiguration> FRecuperateur;
  TDocumentXml FDocument;
  TDocumentXml FDocumentDefauts;
  bool FDefautsDemandes = false;
  std::string FChemin;
  TVerrouNomme FMutex;
  // The file is there but could not be read: saving would lose its settings.
  bool FLectureImpossible = false;
  std::string FCompteRendu;
};

// The instance registered in the interface registry; null when none.
TRef<IPersistanceParametresApplicatif> PersistanceParametresApplicatif();

}  // namespace calvane
