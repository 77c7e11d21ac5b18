#pragma once

// The quiz service of a base: quizzes with their content file among the external files, and
// the sending of that file to the client. The data server runs it; a server in local mode
// keeps it for its own base. Main thread only.

#include <functional>

#include "foundation/erreurs/ExceptionSerialisable.h"
#include "schooldata/qcm/I_ServiceQCM.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

// A quiz may not be marked as paying: its author is no publisher of the base.
class EErreurPayantImpossible : public EExceptionSerialisable {
  CALVANE_EXCEPTION_SERIALISABLE(EErreurPayantImpossible, EExceptionSerialisable)

 public:
  using EExceptionSerialisable::EExceptionSerialisable;
};

class TServiceQCM : public TServiceMorvex,
                    public TServiceQCMCreationParArticle,
                    public virtual IServiceQCMServeur {
  CALVANE_CLASSE(TServiceQCM, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceQCM, IServiceQCMServeur)

 public:
  using THorloge = std::function<TDateTime()>;

  TServiceQCM(TListeProxiesServicesInvocables& AListe, TRuzBase& ARuzBase, TBaseXi& ABase);

  // The clock of the creation dates; the system's by default.
  void FixerMaintenant(THorloge AMaintenant) { FMaintenant = std::move(AMaintenant); }

  // Creer and CreerDepuisInstallation make the file before the row, both in the caller's
  // transaction; an installed name that would leave the owner's folder is refused before any
  // write.
  // Nothing, and ANumeroCree untouched, when the source or its file row is missing.
  void CreerPourCopieQCM(uint32_t ANumeroQCMSource,
                         TypeGenreProprietaireQuestionnaire AGenreNouveauProprietaire,
                         uint32_t ANumeroNouveauProprietaire, uint32_t& ANumeroCree) override;
  // The count of questions is the stored file's, whatever the row says.
  void Modifier(uint32_t ANumeroQCM, TypeQCM& AQCM) override;
  TRef<IResultat> ModifierMatieres(const std::vector<uint32_t>& ATableauQCMs,
                                   uint32_t ANumeroMatiere,
                                   TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierNiveaux(const std::vector<uint32_t>& ATableauQCMs, uint32_t ANumeroNiveau,
                                  TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierStatuts(const std::vector<uint32_t>& ATableauQCMs, bool APrive,
                                  TypeOptionOperationTableau AOption) override;
  // Only a quiz a publisher of the base wrote may be marked as paying.
  void ModifierStatutPayant(uint32_t ANumeroQCM, bool APayant) override;
  void ModifierContenuSurLeServeur(uint32_t ANumeroQCM,
                                   const std::vector<uint8_t>& AStream) override;
  // The quiz, its runs and its file.
  void Supprimer(uint32_t ANumeroQCM) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauQCMs,
                                   TypeOptionOperationTableau AOption) override;
  void RecupererContenuSurLeClient(uint32_t ANumeroQCM, std::vector<uint8_t>& AStream) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiQCM& QCMs() const;
  TDateTime Aujourdhui() const;
  uint32_t CreerAvecFichier(TypeQCM AQCM, const std::vector<uint8_t>& AStream,
                            const std::string& ANom) override;

  THorloge FMaintenant;
};

// The exception's class and the service's interfaces; called at start-up.
void EnregistrerServicesQCM();

}  // namespace calvane
