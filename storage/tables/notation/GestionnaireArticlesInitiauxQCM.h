#pragma once

// The installation of the quizzes that publishers deliver as files: one
// sub-folder per publisher under the root folder of the publishers' quizzes,
// one "*.xml" file per quiz. At each load where creation is allowed, each
// publisher gets its row, its quizzes whose file left its folder are deleted,
// and its new files (or those of which one installed quiz lost its copy on
// disk) are imported. The work goes through the quiz and publisher services and the
// quiz model's import.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/objet/Interface.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/notation/TableMrv_QCMEditeur.h"
#include "schooldata/qcm/I_ServiceQCM.h"

namespace calvane {

class TBaseXiMrv;

// The external-file kind whose root folder holds the publishers' folders.
inline constexpr int32_t kGenreFichierQCMEditeurs = 16;
// The external-file kind of the quizzes' content files.
inline constexpr int32_t kGenreFichierQCM = kGenreFichierContenuQCM;

// The quiz model's import of one XML quiz file as a quiz of an owner and a
// publisher, recording the name of the file it was installed from; false
// when the file could not be imported.
struct IImportQuestionnaire : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{E7B4C019-2A6D-4F35-B1C8-93D0E5A27F16}");
  virtual bool Importer(const std::string& AFichier,
                        TypeGenreProprietaireQuestionnaire AGenreProprietaire,
                        uint32_t ANumeroProprietaire, uint32_t ANumeroEditeur,
                        const std::string& ANomFichierInstall) = 0;
};

// The import through the quiz model of the base: a file is imported when at
// least one quiz was created from it; a file that fails, whatever the error,
// is refused so that it is tried again at the next load. A base without the
// quiz model (no school base) refuses every file.
class TImportQuestionnaireQCM : public TObjetInterfacable, public virtual IImportQuestionnaire {
  CALVANE_CLASSE(TImportQuestionnaireQCM, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IImportQuestionnaire)

 public:
  // AServiceQCM is used when the base's list of services gives none.
  TImportQuestionnaireQCM(TBaseXiMrv* ABaseXi, TRef<IServiceQCM> AServiceQCM)
      : FBaseXi(ABaseXi), FServiceQCM(std::move(AServiceQCM)) {}

  bool Importer(const std::string& AFichier, TypeGenreProprietaireQuestionnaire AGenreProprietaire,
                uint32_t ANumeroProprietaire, uint32_t ANumeroEditeur,
                const std::string& ANomFichierInstall) override;

 private:
  TBaseXiMrv* FBaseXi;
  TRef<IServiceQCM> FServiceQCM;
};

// The quiz and publisher services acting on the loaded tables themselves, for a base that
// lists no quiz service of its own; the other quiz operations are the data server's.
// The publishers' service acting on their table itself: a publisher is created or changed
// here; its deletion, which takes its quizzes, is the data server's.
class TServicesQCMEditeurLocaux : public TObjetInterfacable, public virtual IServiceQCMEditeur {
  CALVANE_CLASSE(TServicesQCMEditeurLocaux, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceQCMEditeur)

 public:
  explicit TServicesQCMEditeurLocaux(TXiQCMEditeur& AEditeurs) : FEditeurs(AEditeurs) {}

  void Creer(const std::string& ANomEditeur, uint32_t& ANumeroCree) override;
  void Modifier(uint32_t ANumeroQCMEditeur, TypeQCMEditeur& AQCMEditeur) override;
  void Supprimer(uint32_t ANumeroQCMEditeur) override;

 private:
  TXiQCMEditeur& FEditeurs;
};

class TServicesQCMLocaux : public TObjetInterfacable, public TServiceQCMCreationParArticle {
  CALVANE_CLASSE(TServicesQCMLocaux, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceQCM)

 public:
  using THorloge = std::function<TDateTime()>;

  TServicesQCMLocaux(TXiQCM& AQCMs, TXiQCMEditeur& AEditeurs);

  // The clock giving a new quiz's creation date; the system's by default.
  void FixerMaintenant(THorloge AMaintenant) { FMaintenant = std::move(AMaintenant); }

  // The publishers' service that goes with these quizzes.
  virtual TRef<IServiceQCMEditeur> ServiceEditeurs() const { return FEditeurs; }

  void Supprimer(uint32_t ANumeroQCM) override;
  // Goes on after a quiz that is refused, whatever the option.
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauQCMs,
                                   TypeOptionOperationTableau AOption) override;
  void Modifier(uint32_t ANumeroQCM, TypeQCM& AQCM) override;
  // Writes the quiz's content file, recreated where it went missing, and its size and checksum.
  void ModifierContenuSurLeServeur(uint32_t ANumeroQCM,
                                   const std::vector<uint8_t>& AStream) override;
  // The row's settings through Creer or CreerDepuisInstallation (an empty name); the new number.
  uint32_t CreerDepuisArticle(const TypeQCM& AQCM, const std::vector<uint8_t>& AContenu,
                              const std::string& ANomOriginal = {});

 protected:
  // A quiz of a label unique for its owner, with its content file in the owner's folder of
  // the quiz files, named by a new GUID or after the installed file (in a numbered sub-folder
  // when that name is taken).
  uint32_t CreerAvecFichier(TypeQCM AQCM, const std::vector<uint8_t>& AContenu,
                            const std::string& ANom) override;

 private:
  TXiQCM& FQCMs;
  TRef<TServicesQCMEditeurLocaux> FEditeurs;
  THorloge FMaintenant;
};

// The quiz service the base lists, ADefaut when it lists none (or for no base).
TRef<IServiceQCM> ServiceQCMDeBase(TBaseXiMrv* ABaseXi, TRef<IServiceQCM> ADefaut);

class TGestionnaireArticlesInitiauxQCM : public TGestionnaireArticlesInitiaux {
  CALVANE_CLASSE(TGestionnaireArticlesInitiauxQCM, TGestionnaireArticlesInitiaux)

 public:
  // ACreerQuestionnaire gives the quiz model of one run, asked once before
  // the first publisher. The quiz service ABaseXi lists, when it does, stands before
  // AServiceQCM.
  TGestionnaireArticlesInitiauxQCM(TXiQCM& AQCMs, TXiQCMEditeur& AEditeurs,
                                   TRef<IServiceQCM> AServiceQCM,
                                   TRef<IServiceQCMEditeur> AServiceEditeur,
                                   std::function<TRef<IImportQuestionnaire>()> ACreerQuestionnaire,
                                   TBaseXiMrv* ABaseXi = nullptr);

  // Installs the publishers' quizzes, only when creation is allowed.
  void InitialiserArticlesObligatoires(bool AInterdireCreation) override;

 private:
  void InstallerEditeur(const std::string& ARepertoire, const std::string& ANomEditeur,
                        IImportQuestionnaire& AQuestionnaire);

  TBaseXiMrv* FBaseXi;
  TXiQCM& FQCMs;
  TXiQCMEditeur& FEditeurs;
  TRef<IServiceQCM> FServiceQCM;
  TRef<IServiceQCMEditeur> FServiceEditeur;
  std::function<TRef<IImportQuestionnaire>()> FCreerQuestionnaire;
};

}  // namespace calvane
